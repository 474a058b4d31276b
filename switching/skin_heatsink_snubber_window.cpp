// Three one-result windows of one build: skin effect (`jfxyjs`), heatsink
// temperature (`srqwsjs`) and RC snubber (`xshljs`). From the top: a title, the
// inputs, "计算" and "返回" under the boxes, the result, the formula. "返回"
// brings the main menu back and closes the window. Their formulas are in
// skin_heatsink_snubber_formulas.cpp.

#include "common/window_kind.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

constexpr int kBoxWidth = 113;

// The title label bears the skin-effect window's name in all three windows.
ControlSpec title(int x, const char* text) { return label("jfxyjs", {x, 8, 100, 18}, text); }

// Three inputs in a column, "计算" and "返回" under the boxes, the result row,
// then the red label and the formula across the window.
std::vector<ControlSpec> columnOfInputs(RowLayout rows, const std::vector<FieldRow>& inputs, FieldRow result,
                                        Rect formula) {
    std::vector<ControlSpec> all;
    add(all, fieldRows(rows, inputs));
    const int buttonsY = rows.top + static_cast<int>(inputs.size()) * rows.pitch;
    add(all, calculateAndBack(rows.fieldX + rows.fieldWidth, buttonsY, 65));
    rows.top = buttonsY + 36;
    add(all, fieldRows(rows, {std::move(result)}));
    all.push_back(formulasLabel("Label1", rows.captionX, rows.top + 38));
    all.push_back(picture("Image1", formula, "fml"));
    return all;
}

WindowKind skinEffectWindow() {
    std::vector<ControlSpec> all{title(153, "集肤效应计算")};
    add(all, columnOfInputs({.captionX = 16, .captionWidth = 130, .fieldX = 150, .fieldWidth = kBoxWidth, .top = 32},
                            {{"Text1", "导线直流电阻（Ω）", "0.01"},
                             {"Text2", "导线直径(cm)", "0.1"},
                             {"Text3", "交流电频率(Hz)", "200000"}},
                            {"Text4", "导线等效交流电阻", "", Role::Output}, {5, 224, 368, 47}));
    return calculatorWindow(
        {.name = "jfxyjs", .caption = "集肤效应计算", .clientWidth = 379, .clientHeight = 283, .controls = all},
        showMainMenuThenClose);
}

WindowKind heatsinkWindow() {
    std::vector<ControlSpec> all{title(111, "散热器温升计算")};
    add(all, columnOfInputs({.captionX = 12, .captionWidth = 124, .fieldX = 140, .fieldWidth = kBoxWidth, .top = 32},
                            {{"Text1", "散热功率（W）", "10"},
                             {"Text2", "室温（度）", "25"},
                             {"Text3", "散热器热阻（度/W）", "0.2"}},
                            {"Text4", "散热器温度", "", Role::Output}, {8, 224, 289, 41}));
    return calculatorWindow(
        {.name = "srqwsjs", .caption = "散热器温升计算", .clientWidth = 306, .clientHeight = 284, .controls = all},
        showMainMenuThenClose);
}

// Long captions from the left edge, the boxes at the right; the formula stands
// to the right of its red label.
WindowKind snubberWindow() {
    constexpr int kBoxX = 311;
    std::vector<ControlSpec> all{
        title(184, "吸收回路计算"),
        label("CaptionText1", {8, 36, 290, 21}, "第一步：未加任何吸收回路时的f(K)"),
        inputField("Text1", {kBoxX, 32, kBoxWidth, 25}, "480"),
        label("CaptionText2", {8, 68, 273, 33}, "第二步：加一个瓷片电容直接并联调整电容的数值使f1=3f,此时C电容值为（uF）"),
        inputField("Text2", {kBoxX, 72, kBoxWidth, 25}, "0.001"),
    };
    add(all, calculateAndBack(kBoxX + kBoxWidth, 112, 65));
    // The result is in ohms: 1000 / (2π · kHz · uF).
    all.push_back(label("CaptionText3", {8, 152, 290, 21}, "与电容串联电阻R的值为(Ω)"));
    all.push_back(outputField("Text3", {kBoxX, 148, kBoxWidth, 25}, ""));
    all.push_back(formulasLabel("Label1", 8, 200));
    all.push_back(picture("Image1", {96, 192, 225, 77}, "fml"));
    return calculatorWindow(
        {.name = "xshljs", .caption = "吸收回路计算", .clientWidth = 440, .clientHeight = 296, .controls = all},
        showMainMenuThenClose);
}

const WindowKindRegistration skinEffect{skinEffectWindow()};
const WindowKindRegistration heatsink{heatsinkWindow()};
const WindowKindRegistration snubber{snubberWindow()};

}  // namespace

}  // namespace kovarel
