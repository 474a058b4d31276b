// The formulas of the loop module's computing pages: the worked examples and the
// cases of the design texts to the character, and every entry against a model
// of the formulas written out here in plain doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "common/calculations.h"
#include "common/number_text.h"
#include "tests/loop_example.h"

namespace kovarel {
namespace {

using test::Fields;

// A page's fields as the page holds them: its entries, and its results blank.
Fields calculated(const char* window, const char* button, const Fields& entries) {
    // The blank results are added with emplace, which leaves a name already present alone. Text4
    // is an entry on sjms, so its 220 stays there, but on 补偿计算 it is a result and starts blank.
    Sheet::Texts texts(entries.begin(), entries.end());
    for (const char* result : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        texts.emplace(result, "");  // entries of the same name win
    Sheet sheet(std::move(texts));
    const Calculation* calculation = findCalculation(window, button);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void. The
    // test goes on after a null calculation, so the next line guards the call and the caller gets
    // an empty map.
    EXPECT_NE(calculation, nullptr) << window;
    if (calculation) calculation->calculate(sheet);
    // Only the fields that the calculation wrote are returned, not the whole sheet, so comparing
    // whole maps also notices a result left out or one written in excess.
    Fields written;
    for (const std::string& field : sheet.written()) written.emplace(field, sheet.text(field));
    return written;
}

// The texts come by value, so the shared defaults stay as they are. A change replaces the entry of
// its name, or adds it if there is none.
Fields with(Fields texts, const Fields& changes) {
    for (const auto& [field, text] : changes) texts[field] = text;
    return texts;
}

// ---- The model -------------------------------------------------------------

constexpr const char* kUndefined = "未定义";

// A result that is no finite number (a zero divisor, the log of a number not
// positive, the root of a negative one) shows 未定义.
std::string shown(double result) { return std::isfinite(result) ? writeNumber(result) : kUndefined; }

// strtod reads the leading number and gives 0 where there is none: "2k" is 2, "" and " " are 0.
// The at() throws for a field not in the map, so a model may read only what its page's defaults
// hold.
double in(const Fields& texts, const char* field) { return std::strtod(texts.at(field).c_str(), nullptr); }

// NAN carries an undefined step on to shown(): comparisons with NAN are false, so the log and the
// root of NAN give NAN again.
double log10OrNan(double x) { return x > 0 ? std::log10(x) : NAN; }
double sqrtOrNan(double x) { return x >= 0 ? std::sqrt(x) : NAN; }
// A zero divisor must give NAN and not infinity, because a later division by infinity would give
// 0, which looks like a proper result. A NAN in either operand passes through the division.
double over(double a, double b) { return b == 0 ? NAN : a / b; }

// With the defaults, 10 * 300 / 100 / 1.7 is 17.647 and 20 log10 of it 24.93; 860 * 220 * 1e-12
// has the root 4.35e-4, and 1 over that over 6.28 is 366.08; 1e6 / 6.28 / 860 / 0.03 is 6171.9.
// The divisions go one by one, so that each divisor is tested for zero on its own.
Fields forwardModel(const Fields& t) {
    const double n2 = in(t, "Text1"), n1 = in(t, "Text2"), vin = in(t, "Text3"), ramp = in(t, "Text10");
    const double l = in(t, "Text4"), c = in(t, "Text5"), esr = in(t, "Text6");
    return {{"Text7", shown(20 * log10OrNan(over(over(n2 * vin, n1), ramp)))},
            {"Text8", shown(over(1, sqrtOrNan(c * l * 1e-12)) / 6.28)},
            {"Text9", shown(over(over(1e6 / 6.28, c), esr))}};
}

// Text4 is a resistance here, where the forward page has its inductance, and fp has no root. With
// the defaults the gain is of 297 * 297 * 10 / (300 * 100 * 1.7), which is 17.296 or 24.76 dB, and
// fp is 1 / (470 * 3 * 1e-6) / 6.28, which is 112.93. The square makes the sign of vin - vo
// irrelevant; only equality leaves the log undefined.
Fields flybackModel(const Fields& t) {
    const double n2 = in(t, "Text1"), n1 = in(t, "Text2"), vin = in(t, "Text3"), ramp = in(t, "Text10");
    const double vo = in(t, "Text11"), r = in(t, "Text4"), c = in(t, "Text5"), esr = in(t, "Text6");
    return {{"Text7", shown(20 * log10OrNan(over((vin - vo) * (vin - vo) * n2, vin * n1 * ramp)))},
            {"Text8", shown(over(1, c * r * 1e-6) / 6.28)},
            {"Text9", shown(over(over(1e6 / 6.28, c), esr))}};
}

// Shared by the three compensator models. With r 1 and c 2 it gives 159.2357 / 1 / 2 = 79.6178;
// with r 10 and c 2 it gives 7.96178. A zero in either operand makes it undefined.
double zeroOrPole(double r, double c) { return over(over(1000.0 / 2 / 3.14, r), c); }

// The gain entry is itself the ratio, so 300 gives 49.54 dB. The pole is a fixed text that no
// entry can make undefined.
Fields type1Model(const Fields& t) {
    return {{"Text4", shown(20 * log10OrNan(in(t, "Text1")))},
            {"Text5", shown(zeroOrPole(in(t, "Text2"), in(t, "Text3")))},
            {"Text6", "无极点"}};
}

// The gain is the ratio Text4 / Text2, 10 / 1 or 20 dB by default. Text2 also sets the zero, so a
// zero there makes both results undefined.
Fields type2Model(const Fields& t) {
    return {{"Text5", shown(20 * log10OrNan(over(in(t, "Text4"), in(t, "Text2"))))},
            {"Text6", shown(zeroOrPole(in(t, "Text2"), in(t, "Text3")))},
            {"Text7", "无极点"}};
}

// Text2 is shared by the gain and the zero, Text4 by the gain and the pole. A negative Text4
// spoils only the gain, since the pole is then just a negative number.
Fields type3Model(const Fields& t) {
    return {{"Text6", shown(20 * log10OrNan(over(in(t, "Text4"), in(t, "Text2"))))},
            {"Text7", shown(zeroOrPole(in(t, "Text2"), in(t, "Text3")))},
            {"Text8", shown(zeroOrPole(in(t, "Text4"), in(t, "Text5")))}};
}

struct Page {
    const char* window;
    const char* button;
    const Fields* defaults;
    std::function<Fields(const Fields&)> model;
};

// The pages before the compensators compute on Command3, the compensators on Command1. Window and
// button must both match for findCalculation to give the right calculation.
const std::vector<Page> kPages = {
    {"sjms", "Command3", &test::kForwardDefaults, forwardModel},
    {"fjhlsj", "Command3", &test::kFlybackDefaults, flybackModel},
    {"补偿计算", "Command1", &test::kType1Defaults, type1Model},
    {"bcjs2", "Command1", &test::kType2Defaults, type2Model},
    {"bcjs3", "Command1", &test::kType3Defaults, type3Model},
};

// ---- Worked examples and the cases of the design texts ---------------------

struct Case {
    const char* window;
    const char* button;
    // The full set of entries and not just the changes: calculated() adds no defaults.
    Fields entries;
    Fields results;  // the results that the case names; the others as the model gives them
};

class ComputingPage : public testing::TestWithParam<Case> {};

// Texts are compared, not numbers, so the rounding and the number format are checked along with
// the formula.
TEST_P(ComputingPage, GivesTheTextsToTheLastDigit) {
    const Case& c = GetParam();
    const Fields results = calculated(c.window, c.button, c.entries);
    // The at() throws if the page did not write a field that the case names, which fails the test
    // as well.
    for (const auto& [field, text] : c.results) EXPECT_EQ(results.at(field), text) << c.window << " " << field;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ComputingPage, testing::Values(
    Case{"sjms", "Command3", test::kForwardDefaults, test::kForwardExample},
    Case{"fjhlsj", "Command3", test::kFlybackDefaults, test::kFlybackExample},
    Case{"补偿计算", "Command1", test::kType1Defaults, test::kType1Example},
    Case{"bcjs2", "Command1", test::kType2Defaults, test::kType2Example},
    Case{"bcjs3", "Command1", test::kType3Defaults, test::kType3Example}));

// With 200 for Text3 the forward ratio falls to 11.765, or 21.41 dB, while fp and fesr do not read
// it. Flyback entries 299 and 301 for Text11 are both 1 away from 300, so they give the same
// -74.15. "2k" counts as 2 and gives the same zero as "2".
INSTANTIATE_TEST_SUITE_P(Entries, ComputingPage, testing::Values(
    Case{"sjms", "Command3", with(test::kForwardDefaults, {{"Text3", "200"}}),
         {{"Text7", "21.4116214857141"}, {"Text8", "366.083192573012"}, {"Text9", "6171.92514689182"}}},
    // log10 of 1 is 0 no longer: the gain is of (Vin - Vo)^2 Ns / (Vin Np Vramp)
    Case{"fjhlsj", "Command3", with(test::kFlybackDefaults, {{"Text11", "299"}}), {{"Text7", "-74.1514035219587"}}},
    Case{"fjhlsj", "Command3", with(test::kFlybackDefaults, {{"Text11", "301"}}), {{"Text7", "-74.1514035219587"}}},
    Case{"fjhlsj", "Command3", with(test::kFlybackDefaults, {{"Text11", "12"}}), {{"Text7", "24.2242959884105"}}},
    // the amplifier's gain is a ratio, not decibels
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "1"}}), {{"Text4", "0"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "10"}}), {{"Text4", "20"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "1000"}}), {{"Text4", "60"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "0.5"}}), {{"Text4", "-6.02059991327962"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text2", "2"}}), {{"Text5", "0.142174704276615"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text2", "2k"}}), {{"Text5", "0.142174704276615"}}},
    Case{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "0"}, {"Text2", "0"}}), {{"Text6", "无极点"}}},
    Case{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text4", "1"}}), {{"Text5", "0"}, {"Text7", "无极点"}}},
    Case{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text4", "100"}}), {{"Text5", "40"}}},
    Case{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text4", "1"}}), {{"Text6", "0"}}},
    Case{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text4", "100"}}), {{"Text6", "40"}}},
    Case{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text5", "1"}}), {{"Text8", "15.9235668789809"}}},
    // the gain entry of types 2 and 3 is read by no formula
    Case{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text1", "0"}}), test::kType2Example},
    Case{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text1", "-5"}}), test::kType3Example}));

// ---- Failure rows ----------------------------------------------------------

struct FailureRow {
    const char* window;
    const char* button;
    Fields entries;
    std::set<std::string> undefined;  // every other result is a number
};

class UndefinedResult : public testing::TestWithParam<FailureRow> {};

// The loop runs over the results written, so each row checks both sides: the named fields show 未定义
// and the others do not. The fixed text 无极点 counts among the others.
TEST_P(UndefinedResult, ShowsUndefinedAndTheOthersStillCompute) {
    const FailureRow& row = GetParam();
    for (const auto& [field, text] : calculated(row.window, row.button, row.entries)) {
        if (row.undefined.count(field))
            EXPECT_EQ(text, kUndefined) << row.window << " " << field;
        else
            EXPECT_NE(text, kUndefined) << row.window << " " << field;
    }
}

const Fields& kFwd = test::kForwardDefaults;
const Fields& kFly = test::kFlybackDefaults;

// The gain fails on a zero divisor (Text2, Text10, and the flyback page's Text3) or on a ratio
// that is zero or negative. The forward fp also fails on a negative Text4, because of its root.
// Text5 divides in both fp and fesr, so a zero there spoils two results.
INSTANTIATE_TEST_SUITE_P(ControlToOutput, UndefinedResult, testing::Values(
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text2", "0"}}), {"Text7"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text10", ""}}), {"Text7"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text1", "0"}}), {"Text7"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text3", "-300"}}), {"Text7"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text4", "0"}}), {"Text8"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text4", "-220"}}), {"Text8"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text5", "0"}}), {"Text8", "Text9"}},
    FailureRow{"sjms", "Command3", with(kFwd, {{"Text6", "0"}}), {"Text9"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text11", "300"}}), {"Text7"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text1", "0"}}), {"Text7"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text1", "-10"}}), {"Text7"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text3", "0"}, {"Text11", "3"}}), {"Text7"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text2", "0"}}), {"Text7"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text10", " "}}), {"Text7"}},
    // an input voltage below the output voltage is a defined ratio now
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text11", "400"}}), {}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text4", "0"}}), {"Text8"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text5", "0"}}), {"Text8", "Text9"}},
    FailureRow{"fjhlsj", "Command3", with(kFly, {{"Text6", "0"}}), {"Text9"}}));

// A blank entry acts as 0. In bcjs3 a zero Text4 hits twice, as the log of 0 in Text6 and as a
// divisor in Text8, while a negative Text4 in bcjs2 spoils the gain alone.
INSTANTIATE_TEST_SUITE_P(Compensators, UndefinedResult, testing::Values(
    FailureRow{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "0"}}), {"Text4"}},
    FailureRow{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", "-300"}}), {"Text4"}},
    FailureRow{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text1", ""}}), {"Text4"}},
    FailureRow{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text2", "0"}}), {"Text5"}},
    FailureRow{"补偿计算", "Command1", with(test::kType1Defaults, {{"Text3", ""}}), {"Text5"}},
    FailureRow{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text2", ""}}), {"Text5", "Text6"}},
    FailureRow{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text4", "0"}}), {"Text5"}},
    FailureRow{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text4", "-10"}}), {"Text5"}},
    FailureRow{"bcjs2", "Command1", with(test::kType2Defaults, {{"Text3", "0"}}), {"Text6"}},
    FailureRow{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text2", "0"}}), {"Text6", "Text7"}},
    FailureRow{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text4", "0"}}), {"Text6", "Text8"}},
    FailureRow{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text5", ""}}), {"Text8"}},
    FailureRow{"bcjs3", "Command1", with(test::kType3Defaults, {{"Text3", "0"}}), {"Text7"}}));

// ---- Every entry against the model -----------------------------------------

// Each entry, and each pair of entries, set to texts that make formulas
// undefined or turn signs, the others at their defaults.
TEST(ComputingPages, AgreeWithTheModelForEveryEntryAndPairOfEntries) {
    // Zero and blank test the divisors, -2 the signs, "2k" the reading of a number with a tail,
    // and "1e-3" that of an exponent. The 300 equals the default Text3 of the control-to-output
    // pages, so setting Text11 to it makes the flyback difference zero.
    const std::vector<std::string> texts = {"0", "-2", "0.5", "", "2k", "1e-3", "300"};
    for (const Page& page : kPages) {
        std::vector<std::string> fields;
        for (const auto& [field, text] : *page.defaults) fields.push_back(field);
        // Whole maps are compared, so the set of fields written must match the model's as well as
        // their texts.
        const auto check = [&](const Fields& entries) {
            EXPECT_EQ(calculated(page.window, page.button, entries), page.model(entries)) << page.window;
        };
        // Starting j at i takes each pair once. Where i equals j both changes name one field and
        // the map keeps one of them, so a single entry is changed. The flyback page's 8 entries
        // give 36 pairs of 49 text combinations, 1764 checks.
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = i; j < fields.size(); ++j)
                for (const std::string& first : texts)
                    for (const std::string& second : texts)
                        check(with(*page.defaults, {{fields[i], first}, {fields[j], second}}));
    }
}

}  // namespace
}  // namespace kovarel
