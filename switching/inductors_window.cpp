// The inductor windows: `P`, the boost inductor of a PFC stage, and the three
// steps of an output inductor design, `lout` (inductance), `diangq` (turns) and
// `lg` (air gap). The steps share no values: the user carries a result over by
// typing it into the next window. Their formulas are in inductors_formulas.cpp.

#include "common/window_kind.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

// The blue title that names a step of the inductor design.
ControlSpec stepTitle(std::string name, int x, std::string title) {
    return label(std::move(name), {x, 8, 300, 24}, std::move(title)).font(15).inColour(kBlue);
}

WindowKind pfcInductorWindow() {
    const RowLayout inputs{.captionX = 8, .captionWidth = 104, .fieldX = 114, .fieldWidth = 73, .top = 16};
    const RowLayout outputs{.captionX = 201, .captionWidth = 92, .fieldX = 295, .fieldWidth = 137, .top = 16};

    std::vector<ControlSpec> all;
    add(all, fieldRows(inputs, {{"Text1", "输出功率（W）", "150", Role::Input, "Label12"},
                                {"Text2", "效率", "0.92", Role::Input, "Label10"},
                                {"Text3", "输出电压（V）", "420", Role::Input, "Label11"},
                                {"Text4", "开关频率(Khz)", "100", Role::Input, "Label1"},
                                {"Text6", "最低交流输入（V）", "180", Role::Input, "Label9"}}));
    add(all, fieldRows(outputs, {{"Text7", "电感峰值电流(A)", "  ", Role::Output, "Label7"},
                                 {"Text8", "电感增量电流(A)", " ", Role::Output, "Label8"},
                                 {"Text5", "电感量(uH)", " ", Role::Output, "Label5"}}));
    // Level with the fifth input.
    add(all, calculateAndBack(outputs.fieldX + outputs.fieldWidth, inputs.top + 4 * inputs.pitch, 81));
    all.push_back(formulasLabel("Label2", 16, 178));
    // The ripple current's rule is a line of text over the picture, not part of it.
    all.push_back(label("Label3", {40, 200, 300, 18}, "电感增量电流=电感峰值电流*0.2").font(10.5));
    all.push_back(picture("Image1", {40, 222, 265, 94}, "fml").font(10.5));
    return calculatorWindow({.name = "P", .caption = "PFC电感", .clientWidth = 440, .clientHeight = 327, .controls = all},
                            closeThenBlankOutputs);
}

WindowKind outputInductanceWindow() {
    const RowLayout inputs{.captionX = 8, .captionWidth = 122, .fieldX = 132, .fieldWidth = 81, .top = 44};
    // The result's caption stands over its box, level with the second row.
    const Rect result{257, inputs.top + 2 * inputs.pitch, 153, 25};

    std::vector<ControlSpec> all;
    all.push_back(stepTitle("Label1", 16, "第一步：首先要确定电感量"));
    add(all, fieldRows(inputs, {{"Text6", "变压器变比（初：次）", "8", Role::Input, "Label6"},
                                {"Text1", "初级最低直流电压(V)", "280", Role::Input, "Label2"},
                                {"Text3", "直流输出电流(A)", "5", Role::Input, "Label3"},
                                {"Text4", "开关频率(Khz)", "20", Role::Input, "Label4"},
                                {"Text5", "最大占空比", "0.44", Role::Input, "Label5"}}));
    all.push_back(label("Label7", {result.x, inputs.top + inputs.pitch + 4, result.width, 21}, "所需要的电感量(uH)"));
    all.push_back(outputField("Text7", result, " "));
    add(all, calculateAndBack(result.x + result.width, inputs.top + 3 * inputs.pitch, 73));
    all.push_back(label("Label8", {8, 212, 410, 36}, "本程序适合正激式电源，半桥和全桥，计算半桥和全桥时要把最大占空比乘2"));
    all.push_back(formulasLabel("Label10", 16, 256));
    all.push_back(picture("Image1", {26, 280, 373, 52}, "fml").font(10.5));
    return calculatorWindow(
        {.name = "lout", .caption = "输出电感", .clientWidth = 426, .clientHeight = 372, .controls = all},
        closeThenBlankOutputs);
}

WindowKind inductorTurnsWindow() {
    const RowLayout inputs{.captionX = 16, .captionWidth = 118, .fieldX = 138, .fieldWidth = 73, .top = 44, .pitch = 24};
    constexpr int kButtonWidth = 49;
    const int buttonRow = inputs.top + 4 * inputs.pitch + 12;
    RowLayout turns = inputs;
    turns.top = buttonRow + 36;

    std::vector<ControlSpec> all;
    all.push_back(stepTitle("Label6", 16, "第二步：再要确定电感的圈数"));
    add(all, fieldRows(inputs, {{"Text1", "峰值电流（A）", "3", Role::Input, "Label1"},
                                {"Text2", "电感量（uH）", "30", Role::Input, "Label2"},
                                {"Text3", "有效面积（mm2）", "144", Role::Input, "Label3"},
                                {"Text4", "最大磁饱和强度（T）", "0.3", Role::Input, "Label4"}}));
    // "返回" stands a little to the left of the input column.
    add(all, calculateAndBack(inputs.fieldX - 20 + kButtonWidth, buttonRow, kButtonWidth));
    add(all, fieldRows(turns, {{"Text5", "圈数 ", "", Role::Output, "Label5"}}));
    all.push_back(formulasLabel("Label10", 16, turns.top + 38));
    all.push_back(picture("Image1", {20, turns.top + 62, 253, 62}, "fml").font(10.5));
    return calculatorWindow(
        {.name = "diangq", .caption = "电感圈数计算", .clientWidth = 293, .clientHeight = 377, .controls = all},
        closeThenBlankOutputs);
}

WindowKind airGapWindow() {
    const RowLayout inputs{.captionX = 8, .captionWidth = 106, .fieldX = 116, .fieldWidth = 73, .top = 44};
    const RowLayout gap{.captionX = 234, .captionWidth = 56, .fieldX = 292, .fieldWidth = 73, .top = inputs.top + inputs.pitch};
    constexpr int kButtonWidth = 73;

    std::vector<ControlSpec> all;
    all.push_back(stepTitle("Label5", 40, "第三步：最后确定电感气隙"));
    add(all, fieldRows(inputs, {{"Text1", "圈数", "20", Role::Input, "Label1"},
                                {"Text2", "有效截面积（mm2）", "144", Role::Input, "Label2"},
                                {"Text3", "电感量(uH)", "560", Role::Input, "Label3"}}));
    add(all, fieldRows(gap, {{"Text4", "气隙(mm)", " ", Role::Output, "Label4"}}));
    // "返回" under the result's caption, below the third row.
    add(all, calculateAndBack(gap.captionX + kButtonWidth, inputs.top + 3 * inputs.pitch, kButtonWidth));
    all.push_back(formulasLabel("Label10", 16, 184));
    all.push_back(picture("Image1", {40, 208, 241, 52}, "fml").font(10.5));
    // The only step that blanks its result before it closes, so nothing is left behind.
    return calculatorWindow(
        {.name = "lg", .caption = "电感气隙计算", .clientWidth = 381, .clientHeight = 334, .controls = all},
        blankOutputsThenClose);
}

const WindowKindRegistration pfcInductor{pfcInductorWindow()};
const WindowKindRegistration outputInductance{outputInductanceWindow()};
const WindowKindRegistration inductorTurns{inductorTurnsWindow()};
const WindowKindRegistration airGap{airGapWindow()};

}  // namespace

}  // namespace kovarel
