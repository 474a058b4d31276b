// The gate-drive transformer window `qudongbyq`. Its turns use the factor 1000
// of kHz and mm2 (as the power transformers' turns do), so the design defaults
// give 125 turns.

#include <QTest>

#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// Its back button is Command1, so "计算" is Command2.
const test::CalculatorDesign kDesign[] = {{
    "驱动变压器", "qudongbyq", "驱动变压器", {395, 239}, {73, 25}, {349, 52},
    {{"Label1", "电压（V）"}, {"Text1", "15"}, {"Label2", "开关频率（KHz）"}, {"Text2", "20"},
     {"Label3", "最大磁饱和强度"}, {"Text3", "0.3"}, {"Label4", "有效截面积（mm2）"}, {"Text4", "5"},
     {"Label5", "圈数"}, {"Text5", " "}, {"Command1", "返回"}, {"Command2", "计算"}, {"Label6", "所用公式:"}},
    true,  // "返回" blanks the turns after closing, creating the window anew, hidden
    "Command2", "Command1"}};

const test::Example kWorkedExamples[] = {
    {"qudongbyq", {}, {{"Text5", "125"}}, "Command2"},
    {"qudongbyq", {{"Text2", "30"}}, {{"Text5", "83.3333333333333"}}, "Command2"},  // not made a whole number
    {"qudongbyq", {{"Text1", ""}}, {{"Text5", "0"}}, "Command2"},
    {"qudongbyq", {{"Text1", "15V"}}, {{"Text5", "125"}}, "Command2"},
    {"qudongbyq", {{"Text5", "7"}}, {{"Text5", "125"}}, "Command2"},  // a typed result is replaced
};

// N = V / B / Ae / f · 1000 · 0.25, from left to right.
test::Texts model(std::string_view, const test::FieldNumber& field) {
    return {{"Text5", test::shown(field("Text1") / field("Text3") / field("Text4") / field("Text2") * 1000 * 0.25)}};
}

const test::ModelCase kFailureRows[] = {
    {"qudongbyq", {{"Text2", "0"}}, {"Text5"}, "Command2"},
    {"qudongbyq", {{"Text3", " "}}, {"Text5"}, "Command2"},
    {"qudongbyq", {{"Text4", "mm2"}}, {"Text5"}, "Command2"},
    {"qudongbyq", {{"Text1", "1e308"}}, {"Text5"}, "Command2"},  // beyond a double
    {"qudongbyq", {{"Text1", "-15"}, {"Text3", "-0.3"}}, {}, "Command2"},
};

class GateDriveTest : public test::CalculatorTest {
    Q_OBJECT

public:
    GateDriveTest() : CalculatorTest({kDesign, kWorkedExamples, kFailureRows, model}) {}
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::GateDriveTest)
#include "gate_drive_test.moc"
