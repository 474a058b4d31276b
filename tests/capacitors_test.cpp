// The capacitor windows `cin` and `cout`.

#include <QTest>

#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// "返回" only closes: nothing is left behind.
const test::CalculatorDesign kCapacitors[] = {
    {"输入电容", "cin", "输入电容", {489, 294}, {73, 25}, {492, 62},  // the picture runs past the edge
     {{"Label1", "交流电网频率(Hz)"}, {"Text1", "50"}, {"Label2", "整流桥响应时间(mS)"}, {"Text2", "3"},
      {"Label3", "带载功率(W)"}, {"Text3", "20"}, {"Label4", "效率"}, {"Text4", "0.8"},
      {"Label5", "最低交流输入(V)"}, {"Text5", "85"}, {"Label6", "最低直流输出(V)"}, {"Text6", "90"},
      {"Label7", "整流滤电容波(uF)"}, {"Text7", ""}, {"Label8", "所用公式: "}, {"Command1", "计算"},
      {"Command2", "返回"}}},
    {"输出电容", "cout", "输出电容", {394, 328}, {65, 25}, {312, 52},
     {{"Label1", "输出电流(A)"}, {"Text1", "2"}, {"Label2", "输出电压(V)"}, {"Text2", "12"},
      {"Label3", "最大占空比"}, {"Text3", "0.4"}, {"Label4", "开关频率(KHz)"}, {"Text4", "100"},
      {"Label5", "输出纹波(mV)"}, {"Text5", "100"}, {"Label6", "所需容量(uF)"}, {"Text6", ""},
      {"Label7", "所需耐压(V)"}, {"Text7", ""}, {"Label9", "所用公式:"}, {"Label8", "所需耐压=1.8*输出电压"},
      {"Command1", "计算"}, {"Command2", "返回"}}},
};

const test::Example kWorkedExamples[] = {
    {"cin", {}, {{"Text7", "55.1181102362205"}}},
    {"cin", {{"Text1", "50Hz"}}, {{"Text7", "55.1181102362205"}}},
    {"cout", {}, {{"Text6", "120"}, {"Text7", "21.6"}}},
    {"cout", {{"Text3", "1"}}, {{"Text6", "0"}, {"Text7", "21.6"}}},  // the rating follows the voltage alone
};

// Both windows' formulas written out, with their parentheses, from left to right.
test::Texts inputCapacitorModel(const test::FieldNumber& field) {
    return {{"Text7", test::shown((500 / field("Text1") - field("Text2")) * 2 * field("Text3") * 1000 /
                                  field("Text4") /
                                  (2 * field("Text5") * field("Text5") - field("Text6") * field("Text6")))}};
}
test::Texts outputCapacitorModel(const test::FieldNumber& field) {
    return {{"Text6", test::shown((1 - field("Text3")) * (field("Text1") * 1000000) / field("Text4") / field("Text5"))},
            {"Text7", test::shown(field("Text2") * 1.8)}};
}
test::Texts model(std::string_view window, const test::FieldNumber& field) {
    return window == "cin" ? inputCapacitorModel(field) : outputCapacitorModel(field);
}

const test::ModelCase kFailureRows[] = {
    {"cin", {{"Text1", "0"}}, {"Text7"}},
    {"cin", {{"Text4", ""}}, {"Text7"}},
    {"cin", {{"Text5", "0"}, {"Text6", "0"}}, {"Text7"}},  // twice the AC input squared equals the DC output squared
    {"cin", {{"Text6", "200"}}, {}},                       // a negative capacitance, shown as computed
    {"cout", {{"Text4", "0"}}, {"Text6"}},
    {"cout", {{"Text5", " "}}, {"Text6"}},
    {"cout", {{"Text2", "V"}}, {}},
    {"cout", {{"Text1", "1e303"}}, {"Text6"}},  // beyond a double
};

class CapacitorsTest : public test::CalculatorTest {
    Q_OBJECT

public:
    CapacitorsTest() : CalculatorTest({kCapacitors, kWorkedExamples, kFailureRows, model}) {}
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::CapacitorsTest)
#include "capacitors_test.moc"
