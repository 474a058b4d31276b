// The current-mode loop window `huanlu` with its formula window `环路公式` and
// its ESR help window `gongs`.

#include <QLabel>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

const test::CalculatorDesign kLoop[] = {
    {"电流型控制环路", "huanlu", "环路控制", {531, 554}, {73, 25}, {302, 325},
     {{"Label3", "初级直流电压(v)"}, {"Text3", "300"},   {"Label4", "输出电压(v)"},   {"Text4", "5"},
      {"Label5", "运放参考电压(V)"}, {"Text5", "2.5"},   {"Label6", "开关频率(kHz)"}, {"Text6", "50"},
      {"Label7", "变压器初级圈数(T)"}, {"Text7", "60"},  {"Label8", "变压器次级圈数((T)"}, {"Text8", "3"},
      {"Label9", "输出电容esr(mR)"}, {"Text9", "150"},   {"Label10", "输出电流(A)"},  {"Text10", "2"},
      {"Label11", "输出电容总容量(uF)"}, {"Text11", "470"}, {"Label13", "R1(K)"},    {"Text13", "4.7"},
      {"Label14", "电源增益"},        {"Text14", ""},     {"Label15", "穿越频率(khz)"}, {"Text15", ""},
      {"Label16", "极点(khz)"},       {"Text16", ""},     {"Label17", "Rlaod(r)"},     {"Text17", ""},
      {"Label18", "需要提升的增益"},   {"Text18", ""},     {"Label19", "零点(khz)"},    {"Text19", ""},
      // C1 is computed with the ×1000 of C2, so it is in nF as C2 is.
      {"Label12", "C2(nF)="},         {"Text12", ""},     {"Label1", "C1(nF)="},       {"Text1", ""},
      {"Label2", "R3(K)="},           {"Text2", ""},      {"Command2", "返回"},         {"Command3", "所用公式"},
      {"Command1", "计算"},           {"Label22", "我怎样知道电容的ESR？请点击"},
      {"Label21", "注意：本软件的计算适用于电流型控制的变换器。"}}},
};

const test::Example kWorkedExamples[] = {
    // R3 comes from the gain as shown: the unrounded gain would give 59.7781671933353.
    {"huanlu", {},
     {{"Text14", "5.80166666666667"}, {"Text15", "10"}, {"Text16", "0.135519718118986"}, {"Text17", "2.5"},
      {"Text18", "12.7187589773054"}, {"Text19", "2.25866196864977"}, {"Text12", "1.17936034693048"},
      {"Text1", "19.6560057821746"}, {"Text2", "59.7781671933354"}}},
    // The difference of the voltages is squared: an output above the input still gains.
    {"huanlu", {{"Text4", "400"}}, {{"Text14", "0.666666666666667"}}},
    // The crossover is a fifth of the switching frequency, whatever else.
    {"huanlu", {{"Text6", "120"}, {"Text3", "48"}, {"Text11", "1000"}}, {{"Text15", "24"}}},
    {"huanlu", {{"Text2", "999"}}, {{"Text2", "59.7781671933354"}}},  // a typed output is replaced
};

// The formulas written out, each later one reading the results as shown.
test::Texts model(std::string_view, const test::FieldNumber& field) {
    test::Texts shown;
    auto result = [&shown](const char* output, double value) {
        shown.push_back({output, test::shown(value)});
        return test::numberIn(shown.back().second);
    };
    const double gain = result("Text14", (field("Text3") - field("Text4")) * (field("Text3") - field("Text4")) *
                                             field("Text8") / field("Text3") / field("Text7") / field("Text5"));
    const double crossover = result("Text15", field("Text6") * 0.2);
    const double load = result("Text17", field("Text4") / field("Text10"));
    const double pole = result("Text16", 1000 / load / field("Text11") / 6.28);
    const double boost = result("Text18", crossover / pole / gain);
    const double zero = result("Text19", 1000000 / field("Text11") / field("Text9") / 6.28);
    result("Text12", 1000 / field("Text13") / boost / 6.28 / zero);
    const double r3 = result("Text2", boost * field("Text13"));
    result("Text1", 1000 / pole / r3 / 6.28);
    return shown;
}

const test::ModelCase kFailureRows[] = {
    {"huanlu", {{"Text3", "0"}}, {"Text14", "Text18", "Text12", "Text2", "Text1"}},  // power stage gain
    {"huanlu", {{"Text7", "0"}}, {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"huanlu", {{"Text5", "0"}}, {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"huanlu", {{"Text3", "未定义"}}, {"Text14", "Text18", "Text12", "Text2", "Text1"}},
    {"huanlu", {{"Text10", "0"}}, {"Text17", "Text16", "Text18", "Text12", "Text2", "Text1"}},  // load resistance
    {"huanlu", {{"Text4", "0"}}, {"Text16", "Text18", "Text12", "Text2", "Text1"}},  // a load of 0 ohm: no pole
    {"huanlu", {{"Text11", "0"}}, {"Text16", "Text19", "Text18", "Text12", "Text2", "Text1"}},
    {"huanlu", {{"Text9", "0"}}, {"Text19", "Text12"}},                  // no ESR zero
    {"huanlu", {{"Text3", "5"}}, {"Text18", "Text12", "Text2", "Text1"}},  // gain 0: input equal to output
    {"huanlu", {{"Text8", "0"}}, {"Text18", "Text12", "Text2", "Text1"}},
    {"huanlu", {{"Text13", "0"}}, {"Text12", "Text1"}},  // R3 = 0
    {"huanlu", {{"Text6", "0"}}, {"Text12", "Text1"}},   // nothing to add at a crossover of 0
    {"huanlu", {{"Text6", " "}}, {"Text12", "Text1"}},
    {"huanlu", {{"Text4", "12"}, {"Text9", "30"}, {"Text13", "10"}}, {}},
};

Window& openLoopWindow(test::Program& program) {
    test::click(program.windows.show("开关Kovarel"), "电流型控制环路");
    return *program.windows.find("huanlu");
}

class CurrentLoopTest : public test::CalculatorTest {
    Q_OBJECT

public:
    CurrentLoopTest() : CalculatorTest({kLoop, kWorkedExamples, kFailureRows, model}) {}

private slots:
    // However often they are asked for, there is one formula window and one ESR
    // window; closing the loop window leaves both open.
    void formulaAndEsrWindowsExistOnceAndOutliveTheLoopWindow() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        Window* formulas = program.windows.find("环路公式");
        Window* esr = program.windows.find("gongs");
        QVERIFY(formulas && formulas->isVisible());
        QVERIFY(esr && esr->isVisible());
        QCOMPARE(esr->windowTitle(), QStringLiteral("公式"));
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        QCOMPARE(program.windows.find("环路公式"), formulas);
        QCOMPARE(program.windows.find("gongs"), esr);

        test::click(loop, "Command2");  // 返回
        QCOMPARE(program.windows.find("huanlu"), nullptr);
        QVERIFY(formulas->isVisible());
        QVERIFY(esr->isVisible());

        Window& again = openLoopWindow(program);
        test::click(again, "Command3");
        test::click(again, "Label22");
        QCOMPARE(program.windows.find("环路公式"), formulas);
        QCOMPARE(program.windows.find("gongs"), esr);

        test::click(*esr, "Command1");  // 返回 of gongs closes gongs only
        QCOMPARE(program.windows.find("gongs"), nullptr);
        QVERIFY(formulas->isVisible());
        QVERIFY(again.isVisible());
        QCOMPARE(program.ends, 0);
    }

    // Only a left click on the label opens the ESR window, and the label says so
    // with its cursor.
    void esrLabelAnswersTheLeftButtonOnly() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        auto* label = test::controlOf<QLabel>(loop, "Label22");
        QCOMPARE(label->text(), QStringLiteral("我怎样知道电容的ESR？请点击"));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(program.windows.find("gongs"), nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(program.windows.find("gongs"));
    }

    void closeBoxOfTheLoopWindowLeavesItsCompanionsOpen() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        program.windows.find("开关Kovarel")->hide();  // the companions alone keep the program going
        loop.close();
        QCOMPARE(program.windows.find("huanlu"), nullptr);
        QVERIFY(program.windows.find("环路公式")->isVisible());
        QVERIFY(program.windows.find("gongs")->isVisible());
        QCOMPARE(program.ends, 0);
    }

    void formulaWindowAsDesigned() {
        test::Program program;
        Window& formulas = program.windows.show("环路公式");
        QCOMPARE(formulas.windowTitle(), QStringLiteral("环路公式"));
        QCOMPARE(formulas.text("Label1"), QStringLiteral("穿越频率=开关频率*0.2     R3=需要提升的增益* R1\r\n"));
        // The label is too narrow for both formulas: R3 stands on a line of its own.
        auto* label = test::controlOf<QLabel>(formulas, "Label1");
        QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing());
        QVERIFY(test::controlOf<FormulaPicture>(formulas, "Image1")->isLoaded());
        QVERIFY(test::controlOf<FormulaPicture>(program.windows.show("gongs"), "Image2")->isLoaded());
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::CurrentLoopTest)
#include "current_loop_test.moc"
