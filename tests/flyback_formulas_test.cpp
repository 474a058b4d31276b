/*
 * Runs the flyback calculation on a bare Sheet, with no window, and compares the resulting field
 * texts. Most tests start from the same default sheet, change at most one field, pass it through
 * calculated() and look at the outputs; one calls the filter part by itself. The failure table
 * then shows how an undefined result spreads from formula to formula, because later formulas read
 * the texts that earlier ones wrote.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/calculations.h"
#include "common/number_text.h"
#include "switching/flyback_formulas.h"
#include "tests/flyback_example.h"

namespace kovarel {
namespace {

// The design conditions as the window opens, and its outputs as it opens them.
Sheet defaultFlybackSheet() {
    // Thirteen inputs hold numbers; the seventeen outputs hold one or two blanks, which would read
    // as 0 if a formula used them before they were written.
    return Sheet({{"Text1", "20"},  {"Text2", "12"},   {"Text3", "0.8"}, {"Text4", "175"},  {"Text20", "264"},
                  {"Text21", "150"}, {"Text5", "0.6"}, {"Text6", "0.3"}, {"Text7", "83"},   {"Text8", "50"},
                  {"Text9", "0.4"},  {"Text22", "3"},  {"Text27", "100"}, {"Text10", " "},  {"Text11", " "},
                  {"Text12", " "},  {"Text13", " "},   {"Text14", " "},  {"Text15", " "},   {"Text16", "  "},
                  {"Text24", " "},  {"Text17", " "},   {"Text18", "  "}, {"Text19", " "},   {"Text23", " "},
                  {"Text25", "  "}, {"Text26", " "},   {"Text28", "  "}, {"Text31", " "},   {"Text32", " "}});
}

// Serves twice: as the exact set of fields a calculation may write, and as the list each failure
// row is checked against. An output added to the window belongs here and in the worked example,
// and in the failure rows that reach it.
const std::set<std::string> kOutputs = {"Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
                                        "Text16", "Text17", "Text18", "Text19", "Text23", "Text24",
                                        "Text25", "Text26", "Text28", "Text31", "Text32"};

// Takes the sheet by value, so the caller's copy keeps its inputs. A fatal ASSERT needs a function
// returning void, so a missing calculation is reported by EXPECT and the null pointer is skipped
// by hand.
Sheet calculated(Sheet sheet) {
    const Calculation* calculation = findCalculation("反激变压器", "Command1");
    EXPECT_NE(calculation, nullptr);
    if (calculation) calculation->calculate(sheet);
    return sheet;
}

TEST(FlybackFormulas, DesignDefaultsGiveTheWorkedExample) {
    const Sheet f = calculated(defaultFlybackSheet());
    for (const auto& [field, text] : kFlybackWorkedExample) EXPECT_EQ(f.text(field), text) << field;
    // Equality works both ways: an output left unwritten fails, and so does an input that was
    // overwritten. The set is rebuilt with std::less<> because sets compare only when their types,
    // comparator included, are the same.
    EXPECT_EQ(f.written(), (std::set<std::string, std::less<>>(kOutputs.begin(), kOutputs.end())));
}

TEST(FlybackFormulas, FilterReadsTheRippleTextTheTransformerWrote) {
    Sheet f = defaultFlybackSheet();
    f.setText("Text28", "1000");  // as if the transformer part had shown 1000 mV
    flyback::calculateFilter(f);
    // Text32 is Text31 times Text28: 0.106157112526539 × 1000 here, and × 496.031746031747 =
    // 52.6572978802278 in the worked example.
    EXPECT_EQ(f.text("Text32"), "106.157112526539");
}

TEST(FlybackFormulas, TypedOutputsAreReplaced) {
    Sheet f = defaultFlybackSheet();
    f.setText("Text10", "999");
    // The 999 must have no part in the new value: Text10 is worked out from the inputs and earlier
    // results.
    EXPECT_EQ(calculated(f).text("Text10"), "5486.34262399999");
}

struct FailureRow {
    const char* field;
    const char* text;
    std::set<std::string> undefinedOutputs;
};

// Each row: one input that makes a formula undefined, and every output that is
// then undefined, directly or because it reads an undefined output. All other
// outputs must still be numbers.
const FailureRow kFailureRows[] = {
    {"Text3", "0", {"Text15", "Text16", "Text10", "Text11", "Text14", "Text23", "Text24", "Text25", "Text26",
                    "Text28", "Text32"}},
    {"Text4", "0", {"Text15", "Text16", "Text10", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23",
                    "Text24", "Text25", "Text26", "Text28", "Text32"}},
    {"Text9", "0", {"Text16", "Text10", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23", "Text24",
                    "Text25", "Text26", "Text28", "Text32"}},
    {"Text5", "2", {"Text16", "Text10", "Text11", "Text14", "Text23", "Text24", "Text25", "Text26", "Text28",
                    "Text32"}},
    {"Text8", "0", {"Text17", "Text10", "Text12", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23",
                    "Text25", "Text26", "Text28", "Text31", "Text32"}},
    {"Text1", "0", {"Text10", "Text11", "Text14"}},
    {"Text7", "0", {"Text12", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23", "Text25", "Text26",
                    "Text28", "Text32"}},
    {"Text6", "0", {"Text12", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23", "Text25", "Text26",
                    "Text28", "Text32"}},
    {"Text2", "0", {"Text19", "Text18", "Text23", "Text25", "Text26", "Text28", "Text32"}},
    {"Text9", "1", {"Text19", "Text18", "Text23", "Text25", "Text26", "Text28", "Text32"}},
    {"Text9", "-0.4", {"Text24"}},
    {"Text9", "1.5", {"Text25", "Text26"}},
    {"Text3", "2", {"Text26"}},  // secondary rms current below the output current
    {"Text22", "0", {"Text31", "Text32"}},
    {"Text22", " ", {"Text31", "Text32"}},  // a blank input reads as 0
    {"Text9", "未定义", {"Text16", "Text10", "Text13", "Text11", "Text14", "Text19", "Text18", "Text23", "Text24",
                         "Text25", "Text26", "Text28", "Text32", "Text17", "Text12"}},
};

class FlybackFailure : public testing::TestWithParam<FailureRow> {};

// Compares in both directions, so an output that is undefined without being listed fails as well
// as a listed one that shows a number. With Text22 at 0, for example, Text31 is undefined and
// takes Text32 with it, while the other fifteen stay numbers. An input that is itself 未定义 can
// reach further than a 0: for Text9 it adds Text12 and Text17.
TEST_P(FlybackFailure, MarksExactlyTheOutputsThatDependOnTheUndefinedFormula) {
    const FailureRow& row = GetParam();
    Sheet input = defaultFlybackSheet();
    input.setText(row.field, row.text);
    const Sheet f = calculated(input);
    for (const std::string& output : kOutputs) {
        const bool undefined = row.undefinedOutputs.count(output) > 0;
        EXPECT_EQ(f.text(output) == kUndefinedText, undefined)
            << row.field << " = \"" << row.text << "\": " << output << " shows " << f.text(output);
        if (!undefined) {
            EXPECT_TRUE(readNumber(f.text(output)).isDefined());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FlybackFailure, testing::ValuesIn(kFailureRows));

}  // namespace
}  // namespace kovarel
