// The skin-effect, heatsink and snubber windows `jfxyjs`, `srqwsjs` and `xshljs`.

#include <QTest>

#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// "返回" shows the main menu, created anew after "退出", and closes the window:
// nothing is left behind. The title label is named `jfxyjs` in all three windows.
const test::CalculatorDesign kWindows[] = {
    {"集肤效应计算", "jfxyjs", "集肤效应计算", {379, 283}, {65, 25}, {368, 47},
     {{"jfxyjs", "集肤效应计算"}, {"CaptionText1", "导线直流电阻（Ω）"}, {"Text1", "0.01"},
      {"CaptionText2", "导线直径(cm)"}, {"Text2", "0.1"}, {"CaptionText3", "交流电频率(Hz)"}, {"Text3", "200000"},
      {"CaptionText4", "导线等效交流电阻"}, {"Text4", ""}, {"Label1", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     false, "Command1", "Command2", true},
    {"散热器", "srqwsjs", "散热器温升计算", {306, 284}, {65, 25}, {289, 41},
     {{"jfxyjs", "散热器温升计算"}, {"CaptionText1", "散热功率（W）"}, {"Text1", "10"},
      {"CaptionText2", "室温（度）"}, {"Text2", "25"}, {"CaptionText3", "散热器热阻（度/W）"}, {"Text3", "0.2"},
      {"CaptionText4", "散热器温度"}, {"Text4", ""}, {"Label1", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     false, "Command1", "Command2", true},
    // 1 / (2π · 480 kHz · 1 nF) is 331.74 Ω: the result is captioned in ohms.
    {"吸收回路计算", "xshljs", "吸收回路计算", {440, 296}, {65, 25}, {225, 77},
     {{"jfxyjs", "吸收回路计算"}, {"CaptionText1", "第一步：未加任何吸收回路时的f(K)"}, {"Text1", "480"},
      {"CaptionText2", "第二步：加一个瓷片电容直接并联调整电容的数值使f1=3f,此时C电容值为（uF）"},
      {"Text2", "0.001"}, {"CaptionText3", "与电容串联电阻R的值为(Ω)"}, {"Text3", ""}, {"Label1", "所用公式:"},
      {"Command1", "计算"}, {"Command2", "返回"}},
     false, "Command1", "Command2", true},
};

const test::Example kWorkedExamples[] = {
    {"jfxyjs", {}, {{"Text4", "0.659997824238838"}}},
    {"jfxyjs", {{"Text3", "10000"}}, {{"Text4", "0.14758"}}},  // the root is of the frequency alone
    {"jfxyjs", {{"Text3", "0"}}, {{"Text4", "0"}}},
    {"srqwsjs", {}, {{"Text4", "27"}}},
    {"srqwsjs", {{"Text1", "0"}}, {{"Text4", "25"}}},  // nothing dissipated: room temperature
    {"xshljs", {}, {{"Text3", "331.740976645435"}}},
    {"xshljs", {{"Text2", "0.002"}}, {{"Text3", "165.870488322718"}}},  // twice C, half R
};

// The three formulas written out, with their parentheses, from left to right.
test::Texts model(std::string_view window, const test::FieldNumber& field) {
    if (window == "jfxyjs")
        return {{"Text4", test::shown(std::sqrt(field("Text3")) * (field("Text1") * 0.47 * 3.14 * field("Text2")))}};
    if (window == "srqwsjs") return {{"Text4", test::shown(field("Text2") + field("Text3") * field("Text1"))}};
    return {{"Text3", test::shown(1000 / (field("Text1") * 6.28 * field("Text2")))}};
}

const test::ModelCase kFailureRows[] = {
    {"jfxyjs", {{"Text3", "-1"}}, {"Text4"}},
    {"jfxyjs", {{"Text1", "未定义"}}, {"Text4"}},
    {"srqwsjs", {{"Text1", ""}, {"Text2", "度"}, {"Text3", " "}}, {}},  // defined for every input
    {"srqwsjs", {{"Text2", "-40"}, {"Text3", "-0.2"}}, {}},
    {"srqwsjs", {{"Text1", "1e300"}, {"Text3", "1e300"}}, {"Text4"}},  // beyond a double
    {"xshljs", {{"Text1", "0"}}, {"Text3"}},
    {"xshljs", {{"Text2", "uF"}}, {"Text3"}},
};

const test::SizedControl kSizedControls[] = {
    {"jfxyjs", "Text1", {113, 25}}, {"jfxyjs", "Text3", {113, 25}}, {"srqwsjs", "Text2", {113, 25}},
    {"xshljs", "Text1", {113, 25}}, {"xshljs", "Text2", {113, 25}},
    {"xshljs", "CaptionText2", {273, 33}},  // the long caption on two lines
};

class SkinHeatsinkSnubberTest : public test::CalculatorTest {
    Q_OBJECT

public:
    SkinHeatsinkSnubberTest() : CalculatorTest({kWindows, kWorkedExamples, kFailureRows, model, kSizedControls}) {}
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::SkinHeatsinkSnubberTest)
#include "skin_heatsink_snubber_test.moc"
