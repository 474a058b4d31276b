#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "common/number_text.h"
#include "tests/formula_test_support.h"

namespace kovarel {
namespace {

// Both windows open with the same inputs; `gongm` has no capacitance field.
Sheet::Texts openingTexts(std::string_view window) {
    Sheet::Texts texts{{"Text1", "20"}, {"Text2", "-24"}, {"Text3", "50"}, {"Text4", "0.707"},
                       {"Text5", ""},   {"Text6", ""}};
    if (window == "chamo") texts.emplace("Text7", "");
    return texts;
}

using test::TypedTexts;

Sheet calculated(std::string_view window, const TypedTexts& typed) {
    return test::calculated(window, "Command1", openingTexts(window), typed);
}

struct Example {
    const char* window;
    TypedTexts typed;
    TypedTexts shown;
};

// The design defaults, and the cases where a read-back or a factor shows in the
// last digit: the capacitance is computed from the inductance's displayed
// 4503.1847133758 (unrounded it would end in ...353), and `gongm` gives half of
// `chamo`'s inductance.
const Example kExamples[] = {
    {"chamo", {}, {{"Text5", "5.02377286301916"}, {"Text6", "2240.93765590225"}, {"Text7", "0.44832292470371"}}},
    {"gongm", {}, {{"Text5", "5.02377286301916"}, {"Text6", "1120.46882795112"}}},
    {"chamo", {{"Text1", "25"}, {"Text2", "-40"}},
     {{"Text5", "2.5"}, {"Text6", "4503.1847133758"}, {"Text7", "0.900909017198352"}}},
    {"gongm", {{"Text1", "25"}, {"Text2", "-40"}}, {{"Text5", "2.5"}, {"Text6", "2251.5923566879"}}},
    {"chamo", {{"Text2", "0"}}, {{"Text5", "20"}, {"Text6", "562.898089171975"}}},  // no attenuation: corner at fs
    {"gongm", {{"Text2", "+24"}}, {{"Text5", "79.6214341106994"}}},              // above fs
    {"chamo", {{"Text3", "-50"}}, {{"Text6", "-2240.93765590225"}, {"Text7", "-0.44832292470371"}}},
    {"chamo", {{"Text5", "999"}}, {{"Text5", "5.02377286301916"}}},  // a typed output is replaced
};

TEST(EmiChokeFormulas, ShowTheWorkedExamples) {
    for (const Example& example : kExamples) {
        const Sheet f = calculated(example.window, example.typed);
        for (const auto& [field, text] : example.shown) EXPECT_EQ(f.text(field), text) << example.window << " " << field;
    }
}

// The design equations once more, for the cases where some result is undefined.
Sheet::Texts modelled(std::string_view window, Sheet::Texts texts) {
    test::ModelFields m(std::move(texts));
    m.set("Text5", m["Text1"] * std::pow(10.0, m["Text2"] / 40));
    if (window == "gongm") {
        m.set("Text6", m["Text4"] * 0.5 * m["Text3"] * 1000 / 3.14 / m["Text5"]);
        return m.texts();
    }
    m.set("Text6", m["Text4"] * m["Text3"] * 1000 / 3.14 / m["Text5"]);
    m.set("Text7", 1000000 / 3.14 / 3.14 / 4 / m["Text5"] / m["Text5"] / m["Text6"]);
    return m.texts();
}

struct FailureRow {
    const char* window;
    const char* field;
    const char* text;
    std::set<std::string> undefined;
};

const FailureRow kFailures[] = {
    {"chamo", "Text1", "0", {"Text6", "Text7"}},       // corner frequency 0
    {"chamo", "Text1", " ", {"Text6", "Text7"}},       // a blank reads as 0
    {"chamo", "Text3", "0", {"Text7"}},                // inductance 0
    {"chamo", "Text4", "abc", {"Text7"}},
    {"chamo", "Text2", "20000", {"Text5", "Text6", "Text7"}},  // 10^500 overflows
    {"chamo", "Text2", "-20000", {"Text6", "Text7"}},          // 10^-500 is 0
    {"chamo", "Text1", "未定义", {"Text5", "Text6", "Text7"}},
    {"gongm", "Text1", "0", {"Text6"}},
    {"gongm", "Text2", "20000", {"Text5", "Text6"}},
    {"gongm", "Text2", "-20000", {"Text6"}},
    {"gongm", "Text3", "0", {}},  // no capacitance to divide by the inductance
};

TEST(EmiChokeFormulas, UndefinedResultsAgreeWithTheModel) {
    for (const FailureRow& row : kFailures) {
        Sheet::Texts typed = openingTexts(row.window);
        typed[row.field] = row.text;
        const Sheet f = calculated(row.window, {{row.field, row.text}});
        const Sheet::Texts expected = modelled(row.window, typed);
        for (const auto& [field, text] : expected) {
            EXPECT_EQ(f.text(field), text) << row.window << " " << row.field << "=" << row.text << ": " << field;
            if (field == row.field) continue;
            EXPECT_EQ(f.text(field) == kUndefinedText, row.undefined.contains(field))
                << row.window << " " << row.field << "=" << row.text << ": " << field;
        }
    }
}

}  // namespace
}  // namespace kovarel
