#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/number_text.h"
#include "tests/formula_test_support.h"

namespace kovarel {
namespace {

Sheet::Texts openingTexts() {
    return {{"Text3", "300"},  {"Text4", "5"},    {"Text5", "2.5"},  {"Text6", "50"},  {"Text7", "60"},
            {"Text8", "3"},    {"Text9", "150"},  {"Text10", "2"},   {"Text11", "470"}, {"Text13", "4.7"},
            {"Text14", ""},    {"Text15", ""},    {"Text16", ""},    {"Text17", ""},    {"Text18", ""},
            {"Text19", ""},    {"Text12", ""},    {"Text1", ""},     {"Text2", ""}};
}

const std::set<std::string> kOutputs = {"Text14", "Text15", "Text16", "Text17", "Text18",
                                        "Text19", "Text12", "Text1",  "Text2"};

using test::TypedTexts;

Sheet calculated(const TypedTexts& typed) { return test::calculated("huanlu", "Command1", openingTexts(), typed); }

struct Example {
    TypedTexts typed;
    TypedTexts shown;
};

const Example kExamples[] = {
    // The design defaults. R3 is computed from the gain as shown: the unrounded
    // gain would give 59.7781671933353.
    {{},
     {{"Text14", "5.80166666666667"}, {"Text15", "10"}, {"Text16", "0.135519718118986"}, {"Text17", "2.5"},
      {"Text18", "12.7187589773054"}, {"Text19", "2.25866196864977"}, {"Text12", "1.17936034693048"},
      {"Text1", "19.6560057821746"}, {"Text2", "59.7781671933354"}}},
    // The difference of the voltages is squared: an output above the input still gains.
    {{{"Text4", "400"}}, {{"Text14", "0.666666666666667"}}},
    // The crossover is a fifth of the switching frequency, whatever else.
    {{{"Text6", "120"}, {"Text3", "48"}, {"Text11", "1000"}}, {{"Text15", "24"}}},
    {{{"Text2", "999"}}, {{"Text2", "59.7781671933354"}}},  // a typed output is replaced
};

TEST(CurrentLoopFormulas, ShowTheWorkedExamples) {
    for (const Example& example : kExamples) {
        const Sheet f = calculated(example.typed);
        for (const auto& [field, text] : example.shown) EXPECT_EQ(f.text(field), text) << field;
        EXPECT_EQ(std::set<std::string>(f.written().begin(), f.written().end()), kOutputs);
    }
}

// The design equations once more, for the cases where some result is undefined.
Sheet::Texts modelled(Sheet::Texts texts) {
    test::ModelFields m(std::move(texts));
    m.set("Text14", (m["Text3"] - m["Text4"]) * (m["Text3"] - m["Text4"]) * m["Text8"] / m["Text3"] / m["Text7"] /
                        m["Text5"]);
    m.set("Text15", m["Text6"] * 0.2);
    m.set("Text17", m["Text4"] / m["Text10"]);
    m.set("Text16", 1000 / m["Text17"] / m["Text11"] / 6.28);
    m.set("Text18", m["Text15"] / m["Text16"] / m["Text14"]);
    m.set("Text19", 1000000 / m["Text11"] / m["Text9"] / 6.28);
    m.set("Text12", 1000 / m["Text13"] / m["Text18"] / 6.28 / m["Text19"]);
    m.set("Text2", m["Text18"] * m["Text13"]);
    m.set("Text1", 1000 / m["Text16"] / m["Text2"] / 6.28);
    return m.texts();
}

struct FailureRow {
    const char* field;
    const char* text;
    std::set<std::string> undefined;
};

const FailureRow kFailures[] = {
    {"Text3", "0", {"Text14", "Text18", "Text12", "Text2", "Text1"}},  // power stage gain
    {"Text7", "0", {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"Text5", "0", {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"Text3", "未定义", {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"Text10", "0", {"Text17", "Text16", "Text18", "Text12", "Text2", "Text1"}},  // load resistance
    {"Text4", "0", {"Text16", "Text18", "Text12", "Text2", "Text1"}},             // a load of 0 ohm: no pole
    {"Text11", "0", {"Text16", "Text19", "Text18", "Text12", "Text2", "Text1"}},
    {"Text9", "0", {"Text19", "Text12"}},                                        // no ESR zero
    {"Text3", "5", {"Text18", "Text12", "Text2", "Text1"}},                      // gain 0: input = output
    {"Text8", "0", {"Text18", "Text12", "Text2", "Text1"}},
    {"Text13", "0", {"Text12", "Text1"}},  // R3 = 0
    {"Text6", "0", {"Text12", "Text1"}},   // nothing to add at a crossover of 0
    {"Text6", " ", {"Text12", "Text1"}},
};

TEST(CurrentLoopFormulas, UndefinedResultsAgreeWithTheModel) {
    for (const FailureRow& row : kFailures) {
        Sheet::Texts typed = openingTexts();
        typed[row.field] = row.text;
        const Sheet f = calculated({{row.field, row.text}});
        const Sheet::Texts expected = modelled(typed);
        for (const std::string& output : kOutputs) {
            EXPECT_EQ(f.text(output), expected.at(output)) << row.field << "=" << row.text << ": " << output;
            EXPECT_EQ(f.text(output) == kUndefinedText, row.undefined.contains(output))
                << row.field << "=" << row.text << ": " << output;
        }
    }
}

}  // namespace
}  // namespace kovarel
