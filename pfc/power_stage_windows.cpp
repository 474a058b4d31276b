// Pages 1 to 3 of the PFC wizard, which size the power stage: `gl` (inductor
// currents, largest duty cycle, output capacitance), `xldz` (current-sense
// resistor) and `XL` (peak current-limit divider). Formulas in
// power_stage_formulas.cpp.

#include "pfc/page_parts.h"
#include "pfc/wizard.h"

namespace kovarel {

namespace {

using pfc::formulaColumn;
using pfc::formulaHeading;
using pfc::practicalValueHint;

// Inputs on the left, outputs on the right, then the practical values that
// later pages copy: the output capacitance and the boost inductance.
std::vector<ControlSpec> glControls() {
    const RowLayout left{.captionX = 8, .captionWidth = 112, .fieldX = 120, .fieldWidth = 129, .top = 16, .pitch = 24};
    const RowLayout right{.captionX = 264, .captionWidth = 132, .fieldX = 396, .fieldWidth = 129, .top = 16, .pitch = 24};
    auto row = [](RowLayout layout, int index) {
        layout.top += index * layout.pitch;
        return layout;
    };

    std::vector<ControlSpec> all;
    add(all, fieldRows(left, {{"Text1", "输出功率（W）", "250"}}));
    // The AC input range: two narrow boxes, lowest and highest, with "到" between.
    all.push_back(label("CaptionText2", {8, 44, 112, 21}, "输入电压范围（V）"));
    all.push_back(inputField("Text2", {120, 40, 49, 25}, "80"));
    all.push_back(label("Label1", {176, 44, 20, 21}, "到"));
    all.push_back(inputField("Text11", {200, 40, 49, 25}, "260"));
    add(all, fieldRows(row(left, 2), {{"Text3", "电网频率（Hz）", "60"},
                                      {"Text4", "开关频率（KHz）", "100"},
                                      {"Text5", "输出电压（V）", "400"}}));

    add(all, fieldRows(right, {{"Text6", "电感最大电流（A）", " ", Role::Output},
                               {"Text7", "电感增量电流（A）", " ", Role::Output},
                               {"Text8", "最大占空比", " ", Role::Output}}));
    // The inductance itself is designed in the inductor calculator.
    all.push_back(label("Label2", {264, 92, 132, 21}, "所需要电感（uH）"));
    all.push_back(label("Label3", {396, 92, 129, 21}, "请参见《电感计算》"));
    add(all, fieldRows(row(right, 4), {{"Text10", "所需要电容（uF）", " ", Role::Output}}));

    add(all, pfc::navigationButtons("gl", {.x = 314, .y = 148}));

    all.push_back(practicalValueHint({8, 184, 260, 20}, "根据以上计算请填入实际可行数值"));
    // The inductance the user really fits, so that page 7 computes the current
    // loop for that inductor and not for a fixed 180 uH.
    add(all, fieldRows({.captionX = 8, .captionWidth = 112, .fieldX = 120, .fieldWidth = 129, .top = 208},
                       {{"Text13", "实际电容量（uF）", "450"}}));
    add(all, fieldRows({.captionX = 264, .captionWidth = 132, .fieldX = 396, .fieldWidth = 129, .top = 208},
                       {{"Text12", "实际电感量（uH）", "180"}}));

    all.push_back(formulaHeading(8, 240));
    add(all, formulaColumn(8, 260, {{333, 62}, {257, 62}, {449, 62}, {425, 62}, {240, 31}}));
    return all;
}

std::vector<ControlSpec> xldzControls() {
    const RowLayout column{.captionX = 16, .captionWidth = 136, .fieldX = 160, .fieldWidth = 113, .top = 16};
    std::vector<ControlSpec> all;
    add(all, fieldRows(column, {{"Text1", "电感量(uH)", "980"},
                                {"Text2", "开关频率(KHZ)", "100"},
                                {"Text3", "输出电压(V)", "400"}}));
    RowLayout lower = column;
    lower.top = 128;
    add(all, fieldRows(lower, {{"Text4", "限流电阻Rs(R)", "", Role::Output}}));
    all.push_back(practicalValueHint({16, 164, 280, 20}, "根据以上计算请填入实际可行数值"));
    // Empty until the user writes the resistor chosen; page 7 copies it as it stands.
    lower.top = 188;
    add(all, fieldRows(lower, {{"Text5", "实际限流电阻Rs(R)", ""}}));
    add(all, pfc::navigationButtons("xldz", {.x = 50, .y = 232}));
    all.push_back(formulaHeading(16, 272));
    add(all, formulaColumn(16, 292, {{277, 62}}));
    return all;
}

std::vector<ControlSpec> xlControls() {
    std::vector<ControlSpec> all;
    add(all, fieldRows({.captionX = 16, .captionWidth = 100, .fieldX = 120, .fieldWidth = 129, .top = 16},
                       {{"Text1", "Rpk1(K)", "10"}}));
    const RowLayout column{.captionX = 16, .captionWidth = 100, .fieldX = 136, .fieldWidth = 113, .top = 56};
    add(all, fieldRows(column, {{"Text2", "Rpk2(K)", " ", Role::Output}}));
    all.push_back(practicalValueHint({16, 92, 260, 20}, "根据以上计算请填如实际可行数值"));
    RowLayout practical = column;
    practical.top = 116;
    add(all, fieldRows(practical, {{"Text3", "实际Rpk2(K)", "1.5"}}));
    add(all, pfc::navigationButtons("XL", {.x = 38, .y = 160}));
    all.push_back(formulaHeading(16, 200));
    add(all, formulaColumn(16, 220, {{192, 31}}));
    return all;
}

const WindowKindRegistration gl{pfc::wizardPage("gl", 536, 543, glControls())};
const WindowKindRegistration xldz{pfc::wizardPage("xldz", 311, 400, xldzControls())};
const WindowKindRegistration xl{pfc::wizardPage("XL", 288, 313, xlControls())};

}  // namespace

}  // namespace kovarel
