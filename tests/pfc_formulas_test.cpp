// The formulas of the ten PFC pages, page by page: one table of cases each, the
// worked examples with their exact texts, the inputs that make a formula
// undefined, and the fields that must not matter. Every case is also checked,
// output by output, against a model of the design equations written out here
// in plain doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "common/calculations.h"
#include "common/number_text.h"

namespace kovarel {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// ---- The model -------------------------------------------------------------

// A number of the model: a double, with NaN for "undefined". Dividing by zero
// gives NaN (never an infinity that a later division would turn into 0); NaN
// spreads through everything else by itself, as do the roots of negatives.
struct N {
    // Left implicit on purpose: literals, plain doubles and kNaN turn into N wherever the formulas
    // mix them with fields.
    N(double value) : v(value) {}
    double v;
};
// The model's results are compared as texts, because a NaN would not even equal itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Free functions with both sides as N, so that a plain double may stand on the left, as in 1000 /
// 6.28 / pole. There 1000 / 6.28 is still ordinary division of doubles; the rule for zero divisors
// applies from the first N on.
N operator-(N a, N b) { return a.v - b.v; }
N operator*(N a, N b) { return a.v * b.v; }
// The comparison also catches -0.0, and 0 / 0 gives NaN like any other zero divisor. A NaN divisor
// fails the comparison and spreads through the ordinary division.
N operator/(N a, N b) { return b.v == 0 ? kNaN : a.v / b.v; }
N root(N x) { return std::sqrt(x.v); }

// A blank or lettered text reads as 0, so it becomes "undefined" only where a formula divides by
// it. A name missing from the texts makes at() throw instead of passing for a 0.
N read(const Texts& fields, const char* name) {
    const Value value = readNumber(fields.at(name));
    return value.isDefined() ? value.number() : kNaN;
}
std::string text(N x) { return writeNumber(x.v); }  // a NaN is not a finite Value: "未定义"
// A result as a later formula reads it: from the text its field shows.
N shown(N x) { return read({{"x", text(x)}}, "x"); }

using Model = std::function<Texts(const Texts&)>;

// With the design texts: 250 * 1.414 / 80 = 4.41875, a fifth of it is 0.88375, (400 - 80 * 1.4) /
// 400 = 0.72 and 250 * 1.7 = 425. Only Text6 and Text7 divide by the lowest input, so a 0 there
// leaves the other two defined.
Texts glModel(const Texts& f) {
    const N power = read(f, "Text1"), lowest = read(f, "Text2"), output = read(f, "Text5");
    // Rounded to its text before it is divided by 5, because Text7 is worked out from what Text6
    // shows. Dropping shown() can change the last digit of Text7.
    const N peak = shown(power * 1.414 / lowest);
    return {{"Text6", text(peak)},
            {"Text7", text(peak / 5)},
            {"Text8", text((output - lowest * 1.4) / output)},
            {"Text10", text(power * 1.7)}};
}

// With the design texts: 980 * 100 / 400 / 1000 = 0.245. Text5 is left out, so the model does not
// change when it is typed over.
Texts xldzModel(const Texts& f) {
    return {{"Text4", text(read(f, "Text1") * read(f, "Text2") / read(f, "Text3") / 1000)}};
}

// 10 / 6.5 shows 1.53846153846154. The divisor is fixed, so an empty Text1 gives 0 and not the
// undefined marker.
Texts xlModel(const Texts& f) { return {{"Text2", text(read(f, "Text1") / 6.5)}}; }

// Text5 and Text7 are intermediates as well as outputs: Text6 needs the pole, Text8 needs both. An
// undefined Text7 therefore takes Text8 with it but leaves Text5 and Text6 alone.
Texts qkcfModel(const Texts& f) {
    const N mains = read(f, "Text1"), rff2 = read(f, "Text3"), thd = read(f, "Text4"), lowest = read(f, "Text9");
    // Rounded twice, first the quotient and then the product. For 1.5 and 60 the quotient shows
    // 0.0226586102719033, and twice its root times 60 shows 18.0633326912673.
    const N pole = shown(N(2) * root(shown(thd / 66.2)) * mains);
    // For a lowest input of 80 this is 257.348 / 80 / 1.4 = 2.29775.
    const N rff1 = shown(257.348 / lowest / 1.4);
    return {{"Text5", text(pole)},
            {"Text6", text(1000 / 6.28 / pole / rff2)},
            {"Text7", text(rff1)},
            {"Text8", text(1000 / 6.28 / pole / rff1)}};
}

// 260 * 1.4 * 1000 / 600 shows 606.666666666667. Nothing divides by a field, so an empty input
// gives 0.
Texts qkcfqModel(const Texts& f) { return {{"Text2", text(read(f, "Text1") * 1.4 * 1000 / 600)}}; }

// 601 * 0.25 = 150.25, and an empty input gives 0.
Texts fxxpzModel(const Texts& f) { return {{"Text2", text(read(f, "Text1") * 0.25)}}; }

// The gain comes first and each other output depends on it, directly or through the crossover or
// the resistor. Once it is undefined, all five outputs are.
Texts dlbchModel(const Texts& f) {
    const N rs = read(f, "Text1"), fs = read(f, "Text2"), vout = read(f, "Text3"), l = read(f, "Text4"),
            rmo = read(f, "Text7");
    // With 0.25, 100, 400 and 180 the divisor is 0.25 * 400 / 100 / 180 * 1000 = 5.555..., which
    // gives 0.936. A zero Text1 or Text3 makes this divisor 0; a zero Text2 or Text4 makes it NaN
    // already inside. shown() keeps a NaN, as the marker reads back as undefined.
    const N gain = shown(5.2 / (rs * vout / fs / l * 1000));
    // Uses the gain's text, not the unrounded gain, so the last digit can differ from the shorter
    // fs / 6.28 that the formula reduces to.
    const N crossover = shown(rs * vout * gain * 1000 / (l * (6.28 * 5.2)));
    // 3.9 * 0.936 = 3.6504. A zero Text7 makes this a valid 0, and only the two outputs that
    // divide by it become undefined.
    const N resistor = shown(rmo * gain);
    return {{"Text5", text(gain)},
            {"Text6", text(crossover)},
            {"Text8", text(resistor)},
            {"Text9", text(1e6 / 6.28 / crossover / resistor)},
            {"Text10", text(1e6 / 6.28 / fs / resistor)}};
}

// The pole frequency divides by the output capacitance Text3.
Texts dybchModel(const Texts& f) {
    // Two chains start here: ripple, gain and Text10 on one side, pole and Text9 on the other.
    // Only the first uses the mains frequency, so a 0 there leaves Text8 and Text9 defined.
    const N power = read(f, "Text1"), mains = read(f, "Text2"), capacitance = read(f, "Text3"),
            vout = read(f, "Text4"), upper = read(f, "Text5");
    // With the first-pass texts 250 / 6.28 / 2 / 60 / 450 / 400 * 1e6 shows 1.84300542580797. No
    // power gives a ripple of 0, which makes the gain undefined.
    const N ripple = shown(power / 6.28 / 2 / mains / capacitance / vout * 1e6);
    const N gain = shown(0.06 / ripple);
    // Rounded under the root and again after it. With the first-pass texts the quotient is about
    // 2055.28 and its root shows 45.3352049252836. Negative power gives a negative quotient and so
    // no pole; no power gives a pole of 0, which Text9 cannot divide by.
    const N pole = shown(root(shown(power / 4 * 1e6 / vout / upper / 1000 / capacitance * 1e9 / 47 / 39.5)));
    return {{"Text6", text(ripple)},
            {"Text7", text(gain)},
            {"Text8", text(pole)},
            {"Text9", text(1 / 6.28 / pole * 1e6 / 47)},
            {"Text10", text(1e6 / 6.28 / 2 / mains / 1000 / upper / gain)}};
}

// RSET = 3.75 V / (2 Iac), Iac = 1.414 Vmin / Rvac.
Texts zddsdzModel(const Texts& f) {
    // With 80 and 601: 1.875 / (80 * 1.414 / 601) shows 9.96176626591231. A zero Text2 fails in
    // the inner division, a zero Text1 in the outer one; both end undefined.
    return {{"Text3", text(3.75 / 2 / (read(f, "Text1") * 1.414 / read(f, "Text2")))}};
}

// 1000 / 100 / 3.3 shows 3.03030303030303. Both fields are divisors, so a 0 or a blank in either
// gives the undefined marker.
Texts zddsdrModel(const Texts& f) { return {{"Text3", text(1000 / read(f, "Text1") / read(f, "Text2"))}}; }

// ---- The cases -------------------------------------------------------------

struct Case {
    // Follows the window's name in the trace of a failing check, so it should tell the cases of
    // one page apart.
    const char* what;
    Texts typed;     // replaces the page's texts of a first pass with every default
    Texts expected;  // exact output texts, where the case has them
};

// window and button together select the calculation. firstPass needs each field that a case types
// over, because check() refuses names it does not find there.
struct Page {
    const char* window;
    const char* button;
    Texts firstPass;  // the page's texts as a first pass with every default leaves them
    Model model;
};

// Returns inputs and outputs together, so the result can be fed straight back in as the texts of a
// second run.
Texts run(const Page& page, const Texts& fields) {
    const Calculation* calculation = findCalculation(page.window, page.button);
    // An EXPECT, because an ASSERT cannot return from a function that has a result. The null check
    // below then lets the unchanged texts go back, and the comparisons in check() fail as well.
    EXPECT_NE(calculation, nullptr) << page.window;
    Sheet sheet(fields);
    if (calculation) calculation->calculate(sheet);
    return sheet.texts();
}

// Runs each case on a fresh copy of the first-pass texts, so no case sees what an earlier one
// typed. The result is compared with the model for each output and then with the exact texts the
// case lists.
void check(const Page& page, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(page.window) + ": " + c.what);
        Texts fields = page.firstPass;
        for (const auto& [name, typed] : c.typed) {
            // Without this a misspelt name would be added by fields[name] as a new field, and the
            // case would quietly test the default texts. A failure leaves check() and skips the
            // page's remaining cases.
            ASSERT_TRUE(fields.count(name)) << name;
            fields[name] = typed;
        }
        const Texts shownTexts = run(page, fields);
        // The model gets the same inputs as the program, not the program's results, so it has to
        // work out its own intermediates.
        const Texts modelled = page.model(fields);
        // Texts must match to the last digit. The model therefore has to round the same
        // intermediates as the program, and reordering its factors can be enough to break a case.
        for (const auto& [name, expected] : modelled) EXPECT_EQ(shownTexts.at(name), expected) << name;
        // These texts are fixed here, so they also catch a mistake that the model and the program
        // share.
        for (const auto& [name, expected] : c.expected) EXPECT_EQ(shownTexts.at(name), expected) << name;
        // Pressing "计算" again on what it showed gives the same texts.
        EXPECT_EQ(run(page, shownTexts), shownTexts);
    }
}

// The marker as a std::string, the type that the case tables hold.
const std::string kUndefined(kUndefinedText);

// The zero cases show how far an undefined result spreads. Text2 at 0 takes Text6 and Text7 with
// it, while Text8 becomes (400 - 0) / 400 = 1. The last case starts with numbers already in two
// outputs, to show that old results do not leak into new ones.
TEST(PfcFormulas, PowerComponents) {
    const Page gl{"gl", "Command3",
                  {{"Text1", "250"}, {"Text2", "80"}, {"Text11", "260"}, {"Text3", "60"}, {"Text4", "100"},
                   {"Text5", "400"}, {"Text6", " "}, {"Text7", " "}, {"Text8", " "}, {"Text10", " "},
                   {"Text13", "450"}, {"Text12", "180"}},
                  glModel};
    check(gl, {
        {"design texts", {}, {{"Text6", "4.41875"}, {"Text7", "0.88375"}, {"Text8", "0.72"}, {"Text10", "425"}}},
        {"input range 90 to 264", {{"Text2", "90"}, {"Text11", "264"}},
         {{"Text6", "3.92777777777778"}, {"Text7", "0.785555555555556"}, {"Text8", "0.685"}, {"Text10", "425"}}},
        // Text7 from the text 4.15882352941177; the unrounded peak would give ...353.
        {"input range 85 to 265", {{"Text2", "85"}, {"Text11", "265"}},
         {{"Text6", "4.15882352941177"}, {"Text7", "0.831764705882354"}, {"Text8", "0.7025"}, {"Text10", "425"}}},
        {"output voltage 385", {{"Text5", "385"}},
         {{"Text6", "4.41875"}, {"Text7", "0.88375"}, {"Text8", "0.709090909090909"}, {"Text10", "425"}}},
        {"fields no formula reads", {{"Text3", "50"}, {"Text4", "65"}, {"Text11", "0"}, {"Text13", ""}, {"Text12", ""}},
         {{"Text6", "4.41875"}, {"Text7", "0.88375"}, {"Text8", "0.72"}, {"Text10", "425"}}},
        {"lowest input 0", {{"Text2", "0"}},
         {{"Text6", kUndefined}, {"Text7", kUndefined}, {"Text8", "1"}, {"Text10", "425"}}},
        {"lowest input blank", {{"Text2", " "}}, {{"Text6", kUndefined}, {"Text7", kUndefined}}},
        {"output voltage 0", {{"Text5", "0"}},
         {{"Text6", "4.41875"}, {"Text7", "0.88375"}, {"Text8", kUndefined}, {"Text10", "425"}}},
        {"output voltage in letters", {{"Text5", "abc"}}, {{"Text8", kUndefined}}},
        {"no power", {{"Text1", "0"}}, {{"Text6", "0"}, {"Text7", "0"}, {"Text8", "0.72"}, {"Text10", "0"}}},
        {"a typed output is replaced", {{"Text6", "999"}, {"Text8", "1"}}, {{"Text6", "4.41875"}, {"Text8", "0.72"}}},
    });
}

// An empty divisor must behave exactly like a typed 0. The second case is 400 * 65 / 385 / 1000.
TEST(PfcFormulas, SenseResistor) {
    const Page xldz{"xldz", "Command1",
                    {{"Text1", "980"}, {"Text2", "100"}, {"Text3", "400"}, {"Text4", ""}, {"Text5", ""}}, xldzModel};
    check(xldz, {
        {"design texts", {}, {{"Text4", "0.245"}}},
        {"400 uH, 65 kHz, 385 V", {{"Text1", "400"}, {"Text2", "65"}, {"Text3", "385"}},
         {{"Text4", "0.0675324675324675"}}},
        {"the practical value is not read", {{"Text5", "0.3"}}, {{"Text4", "0.245"}}},
        {"output voltage 0", {{"Text3", "0"}}, {{"Text4", kUndefined}}},
        {"output voltage empty", {{"Text3", ""}}, {{"Text4", kUndefined}}},
    });
}

// 13 / 6.5 is exactly 2 and must show no decimals. The empty input is the counterpart of the pages
// above: a blank in the numerator is a plain 0.
TEST(PfcFormulas, CurrentLimitDivider) {
    const Page xl{"XL", "Command1", {{"Text1", "10"}, {"Text2", " "}, {"Text3", "1.5"}}, xlModel};
    check(xl, {
        {"design texts", {}, {{"Text2", "1.53846153846154"}}},
        {"Rpk1 13", {{"Text1", "13"}}, {{"Text2", "2"}}},
        {"Rpk1 empty", {{"Text1", ""}}, {{"Text2", "0"}}},
        {"the practical value is not read", {{"Text3", "9"}}, {{"Text2", "1.53846153846154"}}},
    });
}

// Each input that can be 0 has its own case, because each one reaches different outputs: Text3
// only Text6, Text9 only Text7 and Text8, Text1 and Text4 the pole and both outputs that divide by
// it.
TEST(PfcFormulas, FeedForwardFilter) {
    const Page qkcf{"qkcf", "Command1",
                    {{"Text1", "60"}, {"Text2", "91"}, {"Text3", "91"}, {"Text4", "1.5"}, {"Text9", "80"},
                     {"Text5", " "}, {"Text6", " "}, {"Text8", " "}, {"Text7", " "}},
                    qkcfModel};
    // The pole comes from the root of %THD / 66.2 as its text shows it: from the
    // unrounded quotient it would be 18.0633326912674.
    check(qkcf, {
        {"first pass", {},
         {{"Text5", "18.0633326912673"}, {"Text6", "0.0968726283284194"}, {"Text7", "2.29775"},
          {"Text8", "3.83653973577898"}}},
        {"50 Hz, Rff2 91, 3 %THD, 85 V", {{"Text1", "50"}, {"Text3", "91"}, {"Text4", "3"}, {"Text9", "85"}},
         {{"Text5", "21.2878417280396"}, {"Text6", "0.0821991508828672"}, {"Text7", "2.16258823529412"},
          {"Text8", "3.45887516091273"}}},
        {"the input Rff1(k) is not read", {{"Text2", "5"}},
         {{"Text5", "18.0633326912673"}, {"Text8", "3.83653973577898"}}},
        {"negative %THD", {{"Text4", "-1.5"}},
         {{"Text5", kUndefined}, {"Text6", kUndefined}, {"Text7", "2.29775"}, {"Text8", kUndefined}}},
        {"%THD 0", {{"Text4", "0"}}, {{"Text5", "0"}, {"Text6", kUndefined}, {"Text7", "2.29775"}, {"Text8", kUndefined}}},
        {"mains frequency 0", {{"Text1", "0"}}, {{"Text5", "0"}, {"Text6", kUndefined}, {"Text8", kUndefined}}},
        {"Rff2 0", {{"Text3", "0"}},
         {{"Text5", "18.0633326912673"}, {"Text6", kUndefined}, {"Text7", "2.29775"}, {"Text8", "3.83653973577898"}}},
        {"lowest input 0", {{"Text9", "0"}},
         {{"Text5", "18.0633326912673"}, {"Text6", "0.0968726283284194"}, {"Text7", kUndefined}, {"Text8", kUndefined}}},
    });
}

// 264 * 1.4 * 1000 / 600 is exactly 616, while the default does not divide evenly and shows
// fifteen digits.
TEST(PfcFormulas, MultiplierInputResistor) {
    const Page qkcfq{"qkcfq", "Command1", {{"Text1", "260"}, {"Text2", " "}, {"Text3", "601"}}, qkcfqModel};
    check(qkcfq, {
        {"first pass", {}, {{"Text2", "606.666666666667"}}},
        {"264 V", {{"Text1", "264"}}, {{"Text2", "616"}}},
        {"empty", {{"Text1", ""}}, {{"Text2", "0"}}},
    });
}

// A quarter of a short decimal is exact, so these texts show no rounding: 620 gives 155 and 510
// gives 127.5.
TEST(PfcFormulas, NonlinearityBias) {
    const Page fxxpz{"fxxpz", "Command1", {{"Text1", "601"}, {"Text2", " "}}, fxxpzModel};
    check(fxxpz, {
        {"first pass", {}, {{"Text2", "150.25"}}},
        {"Rvac 620", {{"Text1", "620"}}, {{"Text2", "155"}}},
        {"Rvac 510", {{"Text1", "510"}}, {{"Text2", "127.5"}}},
    });
}

// Text1 is blank in the first-pass texts, so each case that expects numbers has to type it.
TEST(PfcFormulas, CurrentLoop) {
    const Page dlbch{"dlbch", "Command1",
                     {{"Text1", ""}, {"Text2", "100"}, {"Text3", "400"}, {"Text4", "180"}, {"Text7", "3.9"},
                      {"Text5", " "}, {"Text6", " "}, {"Text9", " "}, {"Text10", " "}, {"Text8", " "}},
                     dlbchModel};
    // Shared by the cases in which the gain is undefined, since no output can do without it.
    const Texts allUndefined = {{"Text5", kUndefined}, {"Text6", kUndefined}, {"Text8", kUndefined},
                                {"Text9", kUndefined}, {"Text10", kUndefined}};
    check(dlbch, {
        // The first pass with every default brings no sense resistor: nothing can be computed.
        {"first pass", {}, allUndefined},
        {"0.25 ohm", {{"Text1", "0.25"}},
         {{"Text5", "0.936"}, {"Text6", "15.9235668789809"}, {"Text8", "3.6504"}, {"Text9", "2739.42581634889"},
          {"Text10", "436.214301966384"}}},
        // Text6 is fs / 6.28 in exact arithmetic, but comes from the gain's text 0.585:
        // 50 / 6.28 itself would show 7.96178343949045.
        {"0.2 ohm, 50 kHz", {{"Text1", "0.2"}, {"Text2", "50"}},
         {{"Text5", "0.585"}, {"Text6", "7.96178343949044"}, {"Text8", "2.2815"}, {"Text9", "8766.16261231646"},
          {"Text10", "1395.88576629243"}}},
        {"switching frequency 0", {{"Text1", "0.25"}, {"Text2", "0"}}, allUndefined},
        {"output voltage 0", {{"Text1", "0.25"}, {"Text3", "0"}}, allUndefined},
        // An emptied practical inductance on page 1: never the 0 of 5.2 over an infinite quotient.
        {"inductance empty", {{"Text1", "0.25"}, {"Text4", ""}}, allUndefined},
        {"Rmo 0", {{"Text1", "0.25"}, {"Text7", "0"}},
         {{"Text5", "0.936"}, {"Text6", "15.9235668789809"}, {"Text8", "0"}, {"Text9", kUndefined},
          {"Text10", kUndefined}}},
    });
}

// Where a case lists fewer than five outputs, the model alone checks the others: all of them for
// 220 uF, Text7 and Text10 for negative power.
TEST(PfcFormulas, VoltageLoop) {
    const Page dybch{"dybch", "Command1",
                     {{"Text1", "250"}, {"Text2", "60"}, {"Text3", "450"}, {"Text4", "400"}, {"Text5", "91"},
                      {"Text6", " "}, {"Text7", " "}, {"Text8", " "}, {"Text9", " "}, {"Text10", " "}},
                     dybchModel};
    // Text3 and Text4 are the two fields that both the ripple and the pole divide by, so a 0 in
    // either leaves nothing defined.
    const Texts allUndefined = {{"Text6", kUndefined}, {"Text7", kUndefined}, {"Text8", kUndefined},
                                {"Text9", kUndefined}, {"Text10", kUndefined}};
    check(dybch, {
        {"first pass", {},
         {{"Text6", "1.84300542580797"}, {"Text7", "0.0325555200000001"}, {"Text8", "45.3352049252836"},
          {"Text9", "74.7320533470262"}, {"Text10", "0.44791239554606"}}},
        // The pole is the root of the quotient's text 498.74814216317; of the
        // quotient itself it would show 22.3326698395685.
        {"100 W, divider 150 k", {{"Text1", "100"}, {"Text5", "150"}},
         {{"Text6", "0.737202170323189"}, {"Text7", "0.0813888"}, {"Text8", "22.3326698395684"},
          {"Text9", "151.705683973884"}, {"Text10", "0.108693407985844"}}},
        // The pole follows the capacitor: sqrt(450 / 220) times the 450 uF pole.
        {"220 uF", {{"Text3", "220"}}, {}},
        {"capacitance 0", {{"Text3", "0"}}, allUndefined},
        {"output voltage 0", {{"Text4", "0"}}, allUndefined},
        {"mains frequency 0", {{"Text2", "0"}},
         {{"Text6", kUndefined}, {"Text7", kUndefined}, {"Text8", "45.3352049252836"}, {"Text9", "74.7320533470262"},
          {"Text10", kUndefined}}},
        {"no power", {{"Text1", "0"}},
         {{"Text6", "0"}, {"Text7", kUndefined}, {"Text8", "0"}, {"Text9", kUndefined}, {"Text10", kUndefined}}},
        {"divider 0", {{"Text5", "0"}},
         {{"Text6", "1.84300542580797"}, {"Text7", "0.0325555200000001"}, {"Text8", kUndefined},
          {"Text9", kUndefined}, {"Text10", kUndefined}}},
        {"negative power", {{"Text1", "-250"}},
         {{"Text6", "-1.84300542580797"}, {"Text8", kUndefined}, {"Text9", kUndefined}}},
    });
}

// Text3 grows with Text2 and falls with Text1: 620 instead of 601 raises it to 10.28, 90 instead
// of 80 lowers it to 8.85.
TEST(PfcFormulas, TimingResistor) {
    const Page zddsdz{"zddsdz", "Command1", {{"Text1", "80"}, {"Text2", "601"}, {"Text3", " "}, {"Text5", "3.3"}},
                      zddsdzModel};
    check(zddsdz, {
        {"first pass", {}, {{"Text3", "9.96176626591231"}}},
        {"Rvac 620", {{"Text2", "620"}}, {{"Text3", "10.2766973125884"}}},
        {"lowest input 90", {{"Text1", "90"}}, {{"Text3", "8.8549033474776"}}},
        {"Rvac 0", {{"Text2", "0"}}, {{"Text3", kUndefined}}},
        {"lowest input 0", {{"Text1", "0"}}, {{"Text3", kUndefined}}},
        {"the practical value is not read", {{"Text5", ""}}, {{"Text3", "9.96176626591231"}}},
    });
}

// 1000 / 100 / 15 shows 0.666666666666667. The two undefined cases cover both divisors, one left
// empty and one typed as 0.
TEST(PfcFormulas, TimingCapacitor) {
    const Page zddsdr{"zddsdr", "Command1", {{"Text1", "100"}, {"Text2", "3.3"}, {"Text3", " "}, {"Text4", "2.88"}},
                      zddsdrModel};
    check(zddsdr, {
        {"first pass", {}, {{"Text3", "3.03030303030303"}}},
        {"15 k", {{"Text2", "15"}}, {{"Text3", "0.666666666666667"}}},
        {"timing resistor empty", {{"Text2", ""}}, {{"Text3", kUndefined}}},
        {"switching frequency 0", {{"Text1", "0"}}, {{"Text3", kUndefined}}},
    });
}

// The pole tracks the capacitor the user fits, and RSET of the reference design comes out near its 15k.
TEST(PfcFormulas, MendedFormulasAgreeWithTheReferenceDesign) {
    // Goes round the model and tests a relation instead: the capacitance divides under the root,
    // so 220 in place of 450 must raise the pole by sqrt(450 / 220), about 1.43, from 45.34 to
    // about 64.84.
    Sheet dybch({{"Text1", "250"}, {"Text2", "60"}, {"Text3", "220"}, {"Text4", "400"}, {"Text5", "91"},
                 {"Text6", " "}, {"Text7", " "}, {"Text8", " "}, {"Text9", " "}, {"Text10", " "}});
    findCalculation("dybch", "Command1")->calculate(dybch);
    // Compared with a tolerance because the constant and the field's text are each rounded to
    // fifteen digits, so their last digits need not agree.
    EXPECT_NEAR(readNumber(dybch.text("Text8")).number(), 45.3352049252836 * std::sqrt(450.0 / 220.0), 1e-9);

    // 1.875 / (80 * 1.414 / 910) is about 15.08, which lies inside the 0.1 allowed around 15.1.
    Sheet zddsdz({{"Text1", "80"}, {"Text2", "910"}, {"Text3", " "}, {"Text5", "3.3"}});
    findCalculation("zddsdz", "Command1")->calculate(zddsdz);
    EXPECT_NEAR(readNumber(zddsdz.text("Text3")).number(), 15.1, 0.1);
}

}  // namespace
}  // namespace kovarel
