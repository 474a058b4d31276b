// The copper windows `daoxian`, `tongdai`, `tx` and `td`.

#include <QLabel>
#include <QTest>

#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// daoxian, tx and td blank their outputs after closing, which creates them
// anew, hidden; tongdai blanks its result first and then closes.
const test::CalculatorDesign kCopperWindows[] = {
    {"铜线计算", "daoxian", "导线计算", {473, 537}, {65, 25}, {276, 62},
     {{"CaptionText1", "通过电流(A)"}, {"Text1", "2"}, {"CaptionText2", "导线直径(mm)"}, {"Text2", "0.64"},
      {"CaptionText4", "电流密度(A/mm2)"}, {"Text4", "7"}, {"CaptionText5", "导线根数"}, {"Text5", ""},
      {"CaptionText8", "集肤效应"}, {"Text8", ""}, {"CaptionText6", "导线电阻(R)"}, {"Text6", ""},
      {"CaptionText3", "开关频率(KHz)"}, {"Text3", "20"}, {"CaptionText7", "导线压降(V)"}, {"Text7", ""},
      {"CaptionText9", "导线长度(m)"}, {"Text9", "1"}, {"Label1", "所用公式:"}, {"Command3", "计算"},
      {"Command2", "返回"}},
     true, "Command3"},
    {"铜带计算", "tongdai", "铜带计算", {417, 276}, {65, 25}, {289, 52},
     {{"CaptionText1", "通过电流(A)"}, {"Text1", "2"}, {"CaptionText2", "铜带宽度(mm)"}, {"Text2", "23"},
      {"CaptionText3", "铜带厚度(mm)"}, {"Text3", "0.2"}, {"CaptionText4", "电流密度(A/mm2)"}, {"Text4", "7"},
      {"CaptionText5", "铜带层数"}, {"Text5", " "}, {"Label1", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     false},
    {"铜线电阻", "tx", "20℃时铜的电阻计算", {486, 371}, {73, 25}, {277, 52},
     {{"Label1", "在20℃时铜的电阻计算"}, {"CaptionText1", "铜线长度（m）"}, {"Text1", "1"},
      {"CaptionText4", "铜线直径(mm)"}, {"Text4", "0.64"}, {"CaptionText5", "并绕根数"}, {"Text5", "5"},
      {"CaptionText6", "通过电流(A)"}, {"Text6", "10"}, {"CaptionText2", "单根铜线面积(mm2)"}, {"Text2", " "},
      {"CaptionText8", "总根铜线面积(mm2)"}, {"Text8", " "}, {"CaptionText3", "铜线电阻值(mΩ)"}, {"Text3", " "},
      {"CaptionText7", "铜线电压降（V）"}, {"Text7", " "}, {"Label2", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     true},
    // Strip keeps the wire window's wording in its labels.
    {"铜带电阻", "td", "铜带电阻计算", {489, 240}, {73, 25}, {277, 52},
     {{"Label1", "在20℃时铜的电阻计算"}, {"CaptionText1", "铜带长度（m）"}, {"Text1", "10"},
      {"CaptionText5", "并绕层数"}, {"Text5", "1"}, {"CaptionText6", "通过电流(A)"}, {"Text6", "2"},
      {"CaptionText8", "总根铜线面积(mm2)"}, {"Text8", "0.5"}, {"CaptionText3", "铜线电阻值(mΩ)"}, {"Text3", ""},
      {"CaptionText7", "铜线电压降（V）"}, {"Text7", ""}, {"Label2", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     true},
};

// These texts are literals, independent of the model functions below. A unit after a number is
// ignored, so `2A` reads as 2, while `abc` reads as 0 and gives 0 layers. The 999 typed into the
// output Text5 is overwritten before the resistance reads that field.
const test::Example kWorkedExamples[] = {
    // The bundle's resistance with copper's 0.0175 Ω·mm²/m over the strands' true area.
    {"daoxian", {},
     {{"Text8", "12.6719582253857"}, {"Text5", "0.888591901728844"}, {"Text6", "0.06125"}, {"Text7", "0.1225"}},
     "Command3"},
    // No skin-effect figure at 0 kHz; the strands and the resistance do not depend on it.
    {"daoxian", {{"Text3", "0"}},
     {{"Text8", "0"}, {"Text5", "0.888591901728844"}, {"Text6", "0.06125"}, {"Text7", "0.1225"}}, "Command3"},
    // The resistance divides by the strand count as shown; the unrounded
    // 1.0366905520169851 would give 0.0525.
    {"daoxian", {{"Text1", "1"}, {"Text4", "3"}, {"Text5", "999"}},
     {{"Text5", "1.03669055201699"}, {"Text6", "0.0524999999999998"}, {"Text7", "0.0524999999999998"}}, "Command3"},
    {"daoxian", {{"Text1", "2A"}}, {{"Text5", "0.888591901728844"}, {"Text7", "0.1225"}}, "Command3"},
    {"tongdai", {}, {{"Text5", "0.062111801242236"}}},
    {"tongdai", {{"Text1", "abc"}}, {{"Text5", "0"}}},
    {"tx", {}, {{"Text2", "0.321536"}, {"Text3", "10.5742436305732"}, {"Text7", "0.105742436305732"},
                {"Text8", "1.60768"}}},
    // 15 significant digits, the trailing zero dropped.
    {"tx", {{"Text4", "1"}}, {{"Text2", "0.785"}, {"Text3", "4.3312101910828"}}},
    {"tx", {{"Text6", "10 A"}}, {{"Text7", "0.105742436305732"}}},
    {"td", {}, {{"Text3", "340"}, {"Text7", "0.68"}}},
    {"td", {{"Text5", "2"}}, {{"Text3", "170"}, {"Text7", "0.34"}}},  // two layers halve both
};

// The four windows' formulas written out, from left to right, results that a
// later line reads taken back from their texts.
test::Texts wireModel(const test::FieldNumber& field) {
    // At the design values, sqrt(20) * (0.64 * 0.14758) * 30 gives about 12.672. A negative Text3
    // makes the root NaN and so only this output undefined; 0 gives a plain 0. Keep the
    // parentheses: regrouping the products can change the last of the 15 digits compared.
    const std::string skin = test::shown(std::sqrt(field("Text3")) * (field("Text2") * (3.14 * 0.047)) * 30);
    // 2 * 4 / 7 / 3.14 / 0.64 / 0.64 gives about 0.8886. The count stays fractional; nothing
    // rounds it up to whole strands. Zero current gives 0, which is still a number, so the failure
    // appears only in the resistance that divides by it.
    const std::string strands = test::shown(field("Text1") * 4 / field("Text4") / 3.14 / field("Text2") / field("Text2"));
    // Reads the strand count back from its 15-digit text, as the unrounded value would change the
    // last digits. With the design values, 1 / 0.64 / 0.64 / 0.8886 * 0.0175 * 4 / 3.14 gives
    // 0.06125. An undefined count comes back as NaN and makes this undefined too.
    const std::string resistance = test::shown(field("Text9") / field("Text2") / field("Text2") /
                                               test::numberIn(strands) * 0.0175 * 4 / 3.14);
    // Uses the resistance as shown: 0.06125 * 2 gives 0.1225. It is therefore undefined whenever
    // the resistance is.
    const std::string drop = test::shown(test::numberIn(resistance) * field("Text1"));
    return {{"Text8", skin}, {"Text5", strands}, {"Text6", resistance}, {"Text7", drop}};
}
test::Texts stripModel(const test::FieldNumber& field) {
    // 2 / 23 / 7 / 0.2 gives about 0.0621. A zero in Text2, Text4 or Text3 leads to infinity, or
    // to NaN if the current is 0 as well, and both show as undefined.
    return {{"Text5", test::shown(field("Text1") / field("Text2") / field("Text4") / field("Text3"))}};
}
test::Texts wireResistanceModel(const test::FieldNumber& field) {
    // 0.64 * 0.5 * 0.5 * 0.64 * 3.14 gives 0.321536. A diameter of 1e200 overflows in this
    // product, which then makes all four outputs undefined.
    const std::string area = test::shown(field("Text4") * 0.5 * 0.5 * field("Text4") * 3.14);
    // Divides by the area as shown and then by the strands in parallel: 1 * 17 / 0.321536 / 5
    // gives about 10.574, in mΩ by its caption. The voltage drop below divides by 1000 for that
    // reason: 10 * 10.574 / 1000 is about 0.1057 V.
    const std::string resistance = test::shown(field("Text1") * 17 / test::numberIn(area) / field("Text5"));
    return {{"Text2", area},
            {"Text3", resistance},
            {"Text7", test::shown(field("Text6") * test::numberIn(resistance) / 1000)},
            {"Text8", test::shown(test::numberIn(area) * field("Text5"))}};
}
test::Texts stripResistanceModel(const test::FieldNumber& field) {
    // Text8, an output in `tx`, is an input here, so no area is computed: 10 * 17 / 0.5 / 1 gives
    // 340, and the drop is 2 * 340 / 1000 = 0.68. Zero area or zero layers makes both outputs
    // undefined.
    const std::string resistance = test::shown(field("Text1") * 17 / field("Text8") / field("Text5"));
    return {{"Text3", resistance}, {"Text7", test::shown(field("Text6") * test::numberIn(resistance) / 1000)}};
}

// The last return takes any name not matched above, so a window added to the tables needs its own
// branch or it will be judged by the `td` formulas.
test::Texts model(std::string_view window, const test::FieldNumber& field) {
    if (window == "daoxian") return wireModel(field);
    if (window == "tongdai") return stripModel(field);
    if (window == "tx") return wireResistanceModel(field);
    return stripResistanceModel(field);
}

// A row's set must be complete, because an output missing from it has to be a number. Failures
// follow the order of calculation: a zero diameter in `daoxian` spoils the strands, then the
// resistance and the drop, while the skin-effect figure is simply 0. Empty or blank text counts as
// 0, but a typed "未定义" is undefined from the start.
const test::ModelCase kFailureRows[] = {
    {"daoxian", {{"Text3", "-20"}}, {"Text8"}, "Command3"},
    {"daoxian", {{"Text4", "0"}}, {"Text5", "Text6", "Text7"}, "Command3"},
    {"daoxian", {{"Text2", "0"}}, {"Text5", "Text6", "Text7"}, "Command3"},
    {"daoxian", {{"Text1", "0"}}, {"Text6", "Text7"}, "Command3"},  // no strands to divide by
    {"daoxian", {{"Text1", ""}}, {"Text6", "Text7"}, "Command3"},
    {"daoxian", {{"Text2", "未定义"}}, {"Text8", "Text5", "Text6", "Text7"}, "Command3"},
    {"tongdai", {{"Text2", "0"}}, {"Text5"}},
    {"tongdai", {{"Text4", " "}}, {"Text5"}},
    {"tongdai", {{"Text3", "mm"}}, {"Text5"}},
    {"tx", {{"Text4", "0"}}, {"Text3", "Text7"}},  // no area to divide by
    {"tx", {{"Text5", "0"}}, {"Text3", "Text7"}},
    {"tx", {{"Text4", "1e200"}}, {"Text2", "Text3", "Text7", "Text8"}},  // beyond a double
    {"td", {{"Text8", "0"}}, {"Text3", "Text7"}},
    {"td", {{"Text5", ""}}, {"Text3", "Text7"}},
};

const test::SizedControl kSizedControls[] = {
    {"daoxian", "Text1", {65, 25}},  {"daoxian", "Text4", {65, 25}}, {"daoxian", "Text5", {121, 25}},
    {"daoxian", "Image2", {276, 62}}, {"tongdai", "Text4", {65, 25}}, {"tongdai", "Text5", {121, 25}},
    {"tx", "Text1", {105, 25}},       {"tx", "Text7", {105, 25}},      {"td", "Text8", {105, 25}},
    {"td", "Text3", {113, 25}},       {"td", "Text7", {113, 25}},
};

// Qt Test also runs the slots inherited from CalculatorTest, so the shared table tests need no
// mention here.
class CopperTest : public test::CalculatorTest {
    Q_OBJECT

public:
    // The arguments follow the member order of CalculatorTables. Its last member, groupModel,
    // keeps its null default, which is what makes `model` the one used.
    CopperTest() : CalculatorTest({kCopperWindows, kWorkedExamples, kFailureRows, model, kSizedControls}) {}

private slots:
    void titleAt10Point5AndTheWireWindowsOwnCalculateName() {
        for (const char* window : {"tx", "td"}) {
            test::Program program;
            // A size of 10.5 points is 14 pixels at 96 dots per inch: 10.5 * 96 / 72.
            QCOMPARE(test::controlOf<QLabel>(program.windows.show(window), "Label1")->font().pixelSize(), 14);
        }
        test::Program program;
        QVERIFY(!program.windows.show("daoxian").control("Command1"));  // its "计算" is Command3
    }

    // The window that "返回" leaves behind, hidden, is the one the menu then
    // shows, as it is: no further Load.
    void menuShowsTheWindowThatBackLeftBehind() {
        for (const test::CalculatorDesign& design : kCopperWindows) {
            // `tongdai` leaves no window behind, so there would be nothing to find after its "返回".
            if (!design.backLeavesItHidden) continue;
            test::Program program;
            Window& menu = test::enterSwitchingModule(program);
            test::click(menu, design.item);
            test::click(*program.windows.find(design.window), design.back);
            // Looked up again after "返回", since the window now registered under this name is a new
            // one and not the one that was clicked.
            Window* hidden = program.windows.find(design.window);
            QVERIFY(hidden && !hidden->isVisible());
            // A marker that no design has as its text. If the menu item loaded the window again,
            // the default would replace it.
            hidden->setText("Text1", QStringLiteral("kept"));
            test::click(menu, design.item);
            // The same pointer shows that no other window was created, and the surviving marker
            // below shows that this one was not reset.
            QCOMPARE(program.windows.find(design.window), hidden);
            QVERIFY(hidden->isVisible());
            QCOMPARE(hidden->text("Text1"), QStringLiteral("kept"));
        }
    }

    // That hidden window never keeps the program alive.
    void backOfTheLastVisibleWindowEndsTheProgram() {
        test::Program program;
        // Shown directly, without the start window or main menu, so "返回" closes the only visible
        // window. Blanking the outputs then creates a hidden one, which must neither hold back the
        // end nor cause a second: exactly 1 is expected.
        test::click(program.windows.show("daoxian"), "Command2");
        QCOMPARE(program.ends, 1);
    }
};

}  // namespace
}  // namespace kovarel

// The test class is declared in a source file, so the code moc generates for its Q_OBJECT has to
// be included after it, as below.
QTEST_MAIN(kovarel::CopperTest)
#include "copper_test.moc"
