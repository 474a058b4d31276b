/*
 * Checks the calculations of the "TL431" window through a Sheet of texts. calculated() starts from
 * the opening texts, applies a row's typed texts and runs one button. The worked examples compare
 * the shown texts and the exact set of fields written. The failure rows are computed a second time
 * by modelled(), so their expected texts follow from the equations, and each row also lists which
 * outputs must be undefined.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/number_text.h"
#include "tests/formula_test_support.h"

namespace kovarel {
namespace {

// Outputs start as a single space, so a button that skips one of its own outputs cannot match an
// expected number.
Sheet::Texts openingTexts() {
    return {{"Text1", "12"},  {"Text2", " "},  {"Text3", " "},   {"Text4", " "},     {"Text5", "8.2"},
            {"Text6", "1.5"}, {"Text7", "1"},  {"Text8", " "},   {"Text9", " "},     {"Text11", "12"},
            {"Text10", "0.47"}, {"Text12", " "}};
}

// Each group's button and the outputs it writes: no other.
const std::map<std::string, std::set<std::string>> kGroupOutputs = {
    {"Command1", {"Text2", "Text3", "Text4"}},
    {"Command2", {"Text8", "Text9"}},
    {"Command3", {"Text12"}},
};

using test::TypedTexts;

Sheet calculated(const std::string& button, const TypedTexts& typed) {
    return test::calculated("TL431", button, openingTexts(), typed);
}

// `shown` may name only some of the button's outputs, as the row with Text1 at 2 does; the set of
// written fields is still checked in full.
struct Example {
    const char* button;
    TypedTexts typed;
    TypedTexts shown;
};

// With the opening texts, Text8 is (1.5 + 8.2 + 1) * 2.5 / (1 + 1.5) = 10.7, Text9 is (1.5 + 8.2)
// * 2.5 / 1.5 = 16.17, and Text12 is (12 - 4.3) / 0.47 = 16.38.
const Example kExamples[] = {
    {"Command1", {}, {{"Text4", "1"}, {"Text3", "1.5"}, {"Text2", "9.5"}}},
    // R2 and R3 are written anew before R1 is computed from them.
    {"Command1", {{"Text3", "7"}, {"Text4", "8"}}, {{"Text4", "1"}, {"Text3", "1.5"}, {"Text2", "9.5"}}},
    {"Command1", {{"Text1", "2"}}, {{"Text2", "-0.5"}}},  // below the reference: a negative R1, as computed
    {"Command2", {}, {{"Text8", "10.7"}, {"Text9", "16.1666666666667"}}},
    {"Command2", {{"Text7", "0"}}, {{"Text8", "16.1666666666667"}, {"Text9", "16.1666666666667"}}},
    {"Command3", {}, {{"Text12", "16.3829787234043"}}},
};

TEST(Tl431Formulas, ShowTheWorkedExamplesAndWriteOnlyTheirGroup) {
    for (const Example& example : kExamples) {
        const Sheet f = calculated(example.button, example.typed);
        for (const auto& [field, text] : example.shown) EXPECT_EQ(f.text(field), text) << example.button << " " << field;
        EXPECT_EQ(std::set<std::string>(f.written().begin(), f.written().end()), kGroupOutputs.at(example.button))
            << example.button;
    }
}

// The design equations once more, group by group.
Sheet::Texts modelled(const std::string& button, Sheet::Texts texts) {
    test::ModelFields m(std::move(texts));
    if (button == "Command1") {
        // Text4 and Text3 have to be set first, because Text2 reads them back: 12 - 1 - 1.5 = 9.5.
        m.set("Text4", 1);
        m.set("Text3", 1.5);
        m.set("Text2", m["Text1"] - m["Text4"] - m["Text3"]);
    } else if (button == "Command2") {
        m.set("Text8", (m["Text6"] + m["Text5"] + m["Text7"]) * 2.5 / (m["Text7"] + m["Text6"]));
        m.set("Text9", (m["Text6"] + m["Text5"]) * 2.5 / m["Text6"]);
    } else {
        m.set("Text12", (m["Text11"] - 4.3) / m["Text10"]);
    }
    return m.texts();
}

struct FailureRow {
    const char* button;
    TypedTexts typed;
    // Outputs of the button that must show the undefined marker; its other outputs must not show
    // it.
    std::set<std::string> undefined;
};

const FailureRow kFailures[] = {
    {"Command2", {{"Text7", "-1.5"}}, {"Text8"}},  // R2 + R3 = 0
    {"Command2", {{"Text6", "0"}}, {"Text9"}},
    {"Command2", {{"Text6", "0"}, {"Text7", "0"}}, {"Text8", "Text9"}},
    {"Command2", {{"Text6", "R2"}, {"Text7", " "}}, {"Text8", "Text9"}},  // no digits read as 0
    {"Command3", {{"Text10", "0"}}, {"Text12"}},
    {"Command3", {{"Text10", " "}}, {"Text12"}},
    {"Command1", {{"Text1", "未定义"}}, {"Text2"}},
    {"Command1", {{"Text1", ""}}, {}},  // defined for every input: R1 = -2.5
};

TEST(Tl431Formulas, UndefinedResultsAgreeWithTheModel) {
    for (const FailureRow& row : kFailures) {
        Sheet::Texts typed = openingTexts();
        for (const auto& [field, text] : row.typed) typed[field] = text;
        const Sheet f = calculated(row.button, row.typed);
        const Sheet::Texts expected = modelled(row.button, typed);
        for (const std::string& output : kGroupOutputs.at(row.button)) {
            EXPECT_EQ(f.text(output), expected.at(output)) << row.button << ": " << output;
            // Comparing the two truth values catches both a listed output that got a number and an
            // unlisted one that did not. With Text7 at -1.5 only Text8 fails, since Text9 does not
            // read Text7.
            EXPECT_EQ(f.text(output) == kUndefinedText, row.undefined.contains(output)) << row.button << ": " << output;
        }
    }
}

}  // namespace
}  // namespace kovarel
