// The EMI filter windows `chamo` and `gongm`.

#include <QTest>
#include <cmath>

#include "common/formula_picture.h"
#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

constexpr const char* kNote =
    "在现实设计中为了保证电容的漏电和交流容抗不超标，电容不一定选用软件的计算数值，但是为了保证EMI的特性，"
    "电容缩小几倍，则电相应感扩大几倍";

test::Texts opening(const char* attenuation, const std::string& note) {
    return {{"Label1", "开关频率(KHz)"}, {"Text1", "20"},     {"Label2", attenuation},
            {"Text2", "-24"},           {"Label5", "测试阻抗(R)"}, {"Text3", "50"},
            {"Label6", "阻尼因数"},       {"Text4", "0.707"},  {"Label3", "转折频率（KHz）"},
            {"Text5", ""},              {"Label4", "电感数值（uH）"}, {"Text6", ""},
            {"Label7", "电容数值（uF）"},   {"Label8", note},    {"Label10", "所用公式:"},
            {"Label9", "转折频率=开关频率*10^（衰减/40）"},        {"Command1", "计算"},
            {"Command2", "返回"}};
}

// The window names look swapped and are not: "差模扼流圈" opens `gongm`, captioned
// "差模电感", and "共模扼流圈" opens `chamo`, captioned "共模电感".
const test::CalculatorDesign kChokes[] = {
    {"共模扼流圈", "chamo", "共模电感", {425, 406}, {65, 25}, {228, 52},
     [] {
         test::Texts texts = opening("衰减(dB)", std::string("注意： ") + kNote);
         texts.push_back({"Text7", ""});
         return texts;
     }()},
    {"差模扼流圈", "gongm", "差模电感", {409, 409}, {65, 25}, {301, 93}, opening("衰减dB", std::string("注意：") + kNote)},
};

const test::Example kWorkedExamples[] = {
    {"chamo", {}, {{"Text5", "5.02377286301916"}, {"Text6", "2240.93765590225"}, {"Text7", "0.44832292470371"}}},
    {"gongm", {}, {{"Text5", "5.02377286301916"}, {"Text6", "1120.46882795112"}}},
    // The capacitance comes from the inductance as shown; unrounded it would end in ...353.
    {"chamo", {{"Text1", "25"}, {"Text2", "-40"}},
     {{"Text5", "2.5"}, {"Text6", "4503.1847133758"}, {"Text7", "0.900909017198352"}}},
    {"gongm", {{"Text1", "25"}, {"Text2", "-40"}}, {{"Text5", "2.5"}, {"Text6", "2251.5923566879"}}},
    {"chamo", {{"Text2", "0"}}, {{"Text5", "20"}, {"Text6", "562.898089171975"}}},  // no attenuation: the corner at fs
    {"gongm", {{"Text2", "+24"}}, {{"Text5", "79.6214341106994"}}},                // above fs
    {"chamo", {{"Text3", "-50"}}, {{"Text6", "-2240.93765590225"}, {"Text7", "-0.44832292470371"}}},
    {"chamo", {{"Text5", "999"}}, {{"Text5", "5.02377286301916"}}},  // a typed output is replaced
};

double shownAgain(double result) { return test::numberIn(test::shown(result)); }

// Both windows' formulas written out, each later one reading the results as shown.
test::Texts model(std::string_view window, const test::FieldNumber& field) {
    const double corner = shownAgain(field("Text1") * std::pow(10.0, field("Text2") / 40));
    if (window == "gongm")
        return {{"Text5", test::shown(corner)},
                {"Text6", test::shown(field("Text4") * 0.5 * field("Text3") * 1000 / 3.14 / corner)}};
    const double inductance = shownAgain(field("Text4") * field("Text3") * 1000 / 3.14 / corner);
    return {{"Text5", test::shown(corner)},
            {"Text6", test::shown(inductance)},
            {"Text7", test::shown(1000000 / 3.14 / 3.14 / 4 / corner / corner / inductance)}};
}

const test::ModelCase kFailureRows[] = {
    {"chamo", {{"Text1", "0"}}, {"Text6", "Text7"}},  // corner frequency 0
    {"chamo", {{"Text1", " "}}, {"Text6", "Text7"}},
    {"chamo", {{"Text3", "0"}}, {"Text7"}},  // inductance 0
    {"chamo", {{"Text4", "abc"}}, {"Text7"}},
    {"chamo", {{"Text2", "20000"}}, {"Text5", "Text6", "Text7"}},  // 10^500 is beyond a double
    {"chamo", {{"Text2", "-20000"}}, {"Text6", "Text7"}},          // 10^-500 is 0
    {"chamo", {{"Text1", "未定义"}}, {"Text5", "Text6", "Text7"}},
    {"gongm", {{"Text1", "0"}}, {"Text6"}},
    {"gongm", {{"Text2", "20000"}}, {"Text5", "Text6"}},
    {"gongm", {{"Text2", "-20000"}}, {"Text6"}},
    {"gongm", {{"Text3", "0"}}, {}},  // no capacitance to divide by the inductance
    // Defined results are shown as computed, with their sign.
    {"chamo", {{"Text4", "-1"}, {"Text1", "7"}}, {}},
    {"gongm", {{"Text4", "-1"}, {"Text2", "-3"}}, {}},
};

class EmiChokesTest : public test::CalculatorTest {
    Q_OBJECT

public:
    EmiChokesTest() : CalculatorTest({kChokes, kWorkedExamples, kFailureRows, model}) {}

private slots:
    // `gongm`'s note is hidden in its design and shown by each Load; its
    // capacitance caption stays hidden, as it computes no capacitance.
    void noteAndCaptionsShowAsEachLoadLeavesThem() {
        test::Program program;
        Window& menu = test::enterSwitchingModule(program);
        for (int opening = 0; opening < 2; ++opening) {
            test::click(menu, "差模扼流圈");
            Window& differentialMode = *program.windows.find("gongm");
            QVERIFY(differentialMode.isShown("Label8"));
            QVERIFY(!differentialMode.isShown("Label7"));
            QCOMPARE(differentialMode.control("Text7"), nullptr);
            test::click(differentialMode, "Command2");
            test::destroyClosedWindows();
        }
        test::click(menu, "共模扼流圈");
        Window& commonMode = *program.windows.find("chamo");
        QVERIFY(commonMode.isShown("Label7"));
        QVERIFY(commonMode.isShown("Label8"));
        QVERIFY(test::controlOf<FormulaPicture>(commonMode, "Image2")->isLoaded());
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::EmiChokesTest)
#include "emi_chokes_test.moc"
