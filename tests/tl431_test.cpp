// The TL431 window `TL431`, its three groups, and its formula window `gs431`.

#include <QTest>

#include "common/formula_picture.h"
#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// "返回" blanks the outputs after closing, which creates the window anew, hidden.
const test::CalculatorDesign kTl431[] = {
    {"TL431计算", "TL431", "TL431电阻计算", {432, 467}, {57, 25}, {133, 278},
     {{"Label1", "分压估计"},   {"CaptionText1", "输出电压(V)"}, {"Text1", "12"},    {"Command1", "计算"},
      {"CaptionText2", "R1(K)"}, {"Text2", " "},   {"CaptionText3", "R2(K)"},     {"Text3", " "},
      {"CaptionText4", "R3(K)"}, {"Text4", " "},   {"Label2", "分压验证"},        {"CaptionText5", "R1(K)"},
      {"Text5", "8.2"},          {"CaptionText6", "R2(K)"}, {"Text6", "1.5"},     {"CaptionText7", "R3(K)"},
      {"Text7", "1"},            {"Label4", "输出电压范围(V)"}, {"Command2", "计算"}, {"CaptionText8", "从"},
      {"Text8", " "},            {"CaptionText9", "到"}, {"Text9", " "},          {"Label3", "光耦电流"},
      {"CaptionText11", "输出电压(V)"}, {"Text11", "12"}, {"CaptionText10", "R5(K)"}, {"Text10", "0.47"},
      {"Command3", "计算"},      {"CaptionText12", "光耦电流(mA)"}, {"Text12", " "}, {"Command4", "返回"},
      {"Command5", "所用公式"}},
     true, "Command1", "Command4"},
};

const test::Example kWorkedExamples[] = {
    {"TL431", {}, {{"Text4", "1"}, {"Text3", "1.5"}, {"Text2", "9.5"}}},
    // R2 and R3 are written anew before R1 is computed from them.
    {"TL431", {{"Text3", "7"}, {"Text4", "8"}}, {{"Text4", "1"}, {"Text3", "1.5"}, {"Text2", "9.5"}}},
    {"TL431", {{"Text1", "2"}}, {{"Text2", "-0.5"}}},  // below the reference: a negative R1, as computed
    {"TL431", {}, {{"Text8", "10.7"}, {"Text9", "16.1666666666667"}}, "Command2"},
    // With R3 at 0 both ends of the range are one.
    {"TL431", {{"Text7", "0"}}, {{"Text8", "16.1666666666667"}, {"Text9", "16.1666666666667"}}, "Command2"},
    {"TL431", {}, {{"Text12", "16.3829787234043"}}, "Command3"},
};

// Each group's formulas written out; each gives its own group's outputs, so a
// row also checks that the other groups' outputs are left alone.
test::Texts model(std::string_view, std::string_view button, const test::FieldNumber& field) {
    if (button == "Command1")
        return {{"Text4", "1"}, {"Text3", "1.5"}, {"Text2", test::shown(field("Text1") - 1 - 1.5)},
                {"Text8", " "}, {"Text12", " "}};
    if (button == "Command2")
        return {{"Text8", test::shown((field("Text6") + field("Text5") + field("Text7")) * 2.5 /
                                      (field("Text7") + field("Text6")))},
                {"Text9", test::shown((field("Text6") + field("Text5")) * 2.5 / field("Text6"))},
                {"Text2", " "}, {"Text12", " "}};
    return {{"Text12", test::shown((field("Text11") - 4.3) / field("Text10"))}, {"Text2", " "}, {"Text8", " "}};
}

const test::ModelCase kFailureRows[] = {
    {"TL431", {{"Text7", "-1.5"}}, {"Text8"}, "Command2"},  // R2 + R3 = 0
    {"TL431", {{"Text6", "0"}}, {"Text9"}, "Command2"},
    {"TL431", {{"Text6", "0"}, {"Text7", "0"}}, {"Text8", "Text9"}, "Command2"},
    {"TL431", {{"Text6", "R2"}, {"Text7", " "}}, {"Text8", "Text9"}, "Command2"},  // no digits: 0
    {"TL431", {{"Text10", "0"}}, {"Text12"}, "Command3"},
    {"TL431", {{"Text10", " "}}, {"Text12"}, "Command3"},
    {"TL431", {{"Text1", "未定义"}}, {"Text2"}, "Command1"},
    {"TL431", {{"Text1", ""}}, {}, "Command1"},  // defined for every input: R1 = -2.5
    {"TL431", {{"Text5", "0"}, {"Text7", "4.7"}}, {}, "Command2"},
    {"TL431", {{"Text11", "5"}, {"Text10", "2.2"}}, {}, "Command3"},  // a low output: a small current
};

// Each group's "计算", the unnamed one of 光耦电流 among them, is as large as "返回".
const test::SizedControl kSizedControls[] = {
    {"TL431", "Command2", {57, 25}},
    {"TL431", "Command3", {57, 25}},
    {"TL431", "Command5", {97, 25}},
};

Window& openTl431(test::Program& program) {
    test::click(program.windows.show("开关Kovarel"), "TL431计算");
    return *program.windows.find("TL431");
}

class Tl431Test : public test::CalculatorTest {
    Q_OBJECT

public:
    Tl431Test() : CalculatorTest({kTl431, kWorkedExamples, kFailureRows, nullptr, kSizedControls, model}) {}

private slots:
    // Each group's "计算" writes its own outputs and leaves the others' as they were.
    void groupsLeaveEachOthersOutputsAlone() {
        test::Program program;
        Window& tl431 = openTl431(program);
        test::click(tl431, "Command2");
        QCOMPARE(tl431.text("Text8"), QStringLiteral("10.7"));
        QCOMPARE(tl431.text("Text9"), QStringLiteral("16.1666666666667"));
        for (const char* blank : {"Text2", "Text3", "Text4", "Text12"}) QCOMPARE(tl431.text(blank), QStringLiteral(" "));

        test::type(tl431, "Text5", "20");  // an input of 分压验证, not computed again
        test::click(tl431, "Command3");
        QCOMPARE(tl431.text("Text12"), QStringLiteral("16.3829787234043"));
        test::click(tl431, "Command1");
        QCOMPARE(tl431.text("Text2"), QStringLiteral("9.5"));
        QCOMPARE(tl431.text("Text8"), QStringLiteral("10.7"));
        QCOMPARE(tl431.text("Text9"), QStringLiteral("16.1666666666667"));
        QCOMPARE(tl431.text("Text12"), QStringLiteral("16.3829787234043"));
    }

    // The window that "返回" leaves behind, hidden, is the one the menu shows
    // next; the close box only closes.
    void menuShowsTheWindowThatBackLeftBehind() {
        test::Program program;
        test::click(openTl431(program), "Command4");
        Window* left = program.windows.find("TL431");
        QVERIFY(left && !left->isVisible());
        QCOMPARE(&openTl431(program), left);
        left->close();
        QCOMPARE(program.windows.find("TL431"), nullptr);
    }

    // With nothing else on screen, "返回" ends the program: the hidden window it
    // leaves keeps nothing alive.
    void backFromTheLastVisibleWindowEndsTheProgram() {
        test::Program program;
        Window& tl431 = program.windows.show("TL431");
        test::click(tl431, "Command4");
        QCOMPARE(program.ends, 1);
    }

    void formulaWindowExistsOnceAndOutlivesTl431() {
        test::Program program;
        Window& tl431 = openTl431(program);
        test::click(tl431, "Command5");
        Window* formulas = program.windows.find("gs431");
        QVERIFY(formulas && formulas->isVisible());
        QCOMPARE(formulas->windowTitle(), QStringLiteral("TL431公式 "));
        test::click(tl431, "Command5");
        QCOMPARE(program.windows.find("gs431"), formulas);
        test::click(tl431, "Command4");
        QCOMPARE(program.windows.find("gs431"), formulas);
        QVERIFY(formulas->isVisible());
        for (const char* picture : {"Image1", "Image2", "Image3"})
            QVERIFY(test::controlOf<FormulaPicture>(*formulas, picture)->isLoaded());
    }

    // "退出" of the main menu closes both formula windows, but not the ESR help
    // nor the calculators.
    void exitOfTheMainMenuClosesTheFormulaWindowsOnly() {
        test::Program program;
        Window& menu = program.windows.show("开关Kovarel");
        test::click(menu, "TL431计算");
        test::click(menu, "电流型控制环路");
        test::click(*program.windows.find("TL431"), "Command5");
        Window& loop = *program.windows.find("huanlu");
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        test::click(menu, "退出");
        QCOMPARE(program.windows.find("gs431"), nullptr);
        QCOMPARE(program.windows.find("环路公式"), nullptr);
        QVERIFY(program.windows.find("gongs") && program.windows.find("gongs")->isVisible());
        QVERIFY(program.windows.find("TL431")->isVisible());
        QVERIFY(program.windows.find("huanlu")->isVisible());
        QVERIFY(program.windows.find("ks")->isVisible());
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::Tl431Test)
#include "tl431_test.moc"
