// The inductor windows `P`, `lout`, `diangq` and `lg`.

#include <QTest>

#include "tests/calculator_test_support.h"

namespace kovarel {
namespace {

// P, lout and diangq blank their outputs after closing, which creates them anew,
// hidden; lg blanks its result first and then closes, leaving nothing behind.
const test::CalculatorDesign kInductors[] = {
    {"PFC电感", "P", "PFC电感", {440, 327}, {81, 25}, {265, 94},
     {{"Label12", "输出功率（W）"}, {"Text1", "150"}, {"Label10", "效率"}, {"Text2", "0.92"},
      {"Label11", "输出电压（V）"}, {"Text3", "420"}, {"Label1", "开关频率(Khz)"}, {"Text4", "100"},
      {"Label9", "最低交流输入（V）"}, {"Text6", "180"}, {"Label7", "电感峰值电流(A)"}, {"Text7", "  "},
      {"Label8", "电感增量电流(A)"}, {"Text8", " "}, {"Label5", "电感量(uH)"}, {"Text5", " "},
      {"Label2", "所用公式:"}, {"Label3", "电感增量电流=电感峰值电流*0.2"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     true},
    {"输出电感", "lout", "输出电感", {426, 372}, {73, 25}, {373, 52},
     {{"Label1", "第一步：首先要确定电感量"}, {"Label6", "变压器变比（初：次）"}, {"Text6", "8"},
      {"Label2", "初级最低直流电压(V)"}, {"Text1", "280"}, {"Label3", "直流输出电流(A)"}, {"Text3", "5"},
      {"Label4", "开关频率(Khz)"}, {"Text4", "20"}, {"Label5", "最大占空比"}, {"Text5", "0.44"},
      {"Label7", "所需要的电感量(uH)"}, {"Text7", " "},
      {"Label8", "本程序适合正激式电源，半桥和全桥，计算半桥和全桥时要把最大占空比乘2"},
      {"Label10", "所用公式:"}, {"Command1", "计算"}, {"Command2", "返回"}},
     true},
    {"电感圈数计算", "diangq", "电感圈数计算", {293, 377}, {49, 25}, {253, 62},
     {{"Label6", "第二步：再要确定电感的圈数"}, {"Label1", "峰值电流（A）"}, {"Text1", "3"},
      {"Label2", "电感量（uH）"}, {"Text2", "30"}, {"Label3", "有效面积（mm2）"}, {"Text3", "144"},
      {"Label4", "最大磁饱和强度（T）"}, {"Text4", "0.3"}, {"Label5", "圈数 "}, {"Text5", ""},
      {"Label10", "所用公式:"}, {"Command1", "计算"}, {"Command2", "返回"}},
     true},
    {"电感气隙计算", "lg", "电感气隙计算", {381, 334}, {73, 25}, {241, 52},
     {{"Label5", "第三步：最后确定电感气隙"}, {"Label1", "圈数"}, {"Text1", "20"},
      {"Label2", "有效截面积（mm2）"}, {"Text2", "144"}, {"Label3", "电感量(uH)"}, {"Text3", "560"},
      {"Label4", "气隙(mm)"}, {"Text4", " "}, {"Label10", "所用公式:"}, {"Command1", "计算"},
      {"Command2", "返回"}},
     false},
};

const test::Example kWorkedExamples[] = {
    // Text5 reads the ripple current as shown; the unrounded one would give 4099.0099009901.
    {"P", {}, {{"Text7", "1.28079710144928"}, {"Text8", "0.256159420289856"}, {"Text5", "4099.00990099008"}}},
    {"P", {{"Text7", "999"}, {"Text8", "5"}},
     {{"Text7", "1.28079710144928"}, {"Text8", "0.256159420289856"}, {"Text5", "4099.00990099008"}}},
    {"lout", {}, {{"Text7", "770"}}},
    {"lout", {{"Text5", "0.88"}}, {{"Text7", "1540"}}},  // a half or full bridge's doubled duty cycle
    {"diangq", {}, {{"Text5", "2.08333333333333"}}},
    {"lg", {}, {{"Text4", "0.130628571428571"}}},
    {"lg", {{"Text1", "40"}}, {{"Text4", "0.522514285714286"}}},  // four times the gap for twice the turns
};

// The four windows' formulas written out, each quotient and product from left to
// right, results that a later line reads taken back from their texts.
test::Texts pfcInductorModel(const test::FieldNumber& field) {
    const std::string peak = test::shown(field("Text1") / field("Text2") / field("Text6") * 1.414);
    const std::string ripple = test::shown(test::numberIn(peak) * 0.2);
    const std::string inductance =
        test::shown(field("Text3") / field("Text4") / test::numberIn(ripple) / 4 * 1000);
    return {{"Text7", peak}, {"Text8", ripple}, {"Text5", inductance}};
}
test::Texts outputInductanceModel(const test::FieldNumber& field) {
    return {{"Text7", test::shown(field("Text1") / field("Text6") * 5000 * field("Text5") / field("Text4") /
                                  field("Text3"))}};
}
test::Texts turnsModel(const test::FieldNumber& field) {
    return {{"Text5", test::shown(field("Text1") * field("Text2") / field("Text3") / field("Text4"))}};
}
test::Texts airGapModel(const test::FieldNumber& field) {
    return {{"Text4", test::shown(field("Text1") * 1.27 * 0.001 * field("Text1") * field("Text2") / field("Text3"))}};
}

test::Texts model(std::string_view window, const test::FieldNumber& field) {
    if (window == "P") return pfcInductorModel(field);
    if (window == "lout") return outputInductanceModel(field);
    if (window == "diangq") return turnsModel(field);
    return airGapModel(field);
}

const test::ModelCase kFailureRows[] = {
    {"P", {{"Text2", "0"}}, {"Text7", "Text8", "Text5"}},
    {"P", {{"Text6", ""}}, {"Text7", "Text8", "Text5"}},
    {"P", {{"Text4", "0"}}, {"Text5"}},
    {"P", {{"Text1", "0"}}, {"Text5"}},  // no power: no peak and no ripple current, so no inductance
    {"P", {{"Text3", "-420"}}, {}},
    {"lout", {{"Text6", "0"}}, {"Text7"}},
    {"lout", {{"Text4", " "}}, {"Text7"}},
    {"lout", {{"Text3", "A"}}, {"Text7"}},
    {"lout", {{"Text1", "0"}}, {}},
    {"diangq", {{"Text3", "0"}}, {"Text5"}},
    {"diangq", {{"Text4", "  "}}, {"Text5"}},
    {"diangq", {{"Text1", "-3"}}, {}},
    {"lg", {{"Text3", "0"}}, {"Text4"}},
    {"lg", {{"Text1", "-20"}}, {}},
    {"lg", {{"Text1", "1e200"}}, {"Text4"}},  // beyond a double
};

class InductorsTest : public test::CalculatorTest {
    Q_OBJECT

public:
    InductorsTest() : CalculatorTest({kInductors, kWorkedExamples, kFailureRows, model}) {}
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::InductorsTest)
#include "inductors_test.moc"
