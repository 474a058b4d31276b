// The copper windows: strands of wire (`daoxian`) and layers of strip (`tongdai`)
// for a current, and the resistance and drop of wire (`tx`) and strip (`td`) at
// 20 ℃. Their formulas are in copper_formulas.cpp. "返回" of `tongdai` blanks its
// result and closes; the other three close and then blank theirs, which leaves
// them behind, hidden and fresh.

#include "common/window_kind.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

// The input rows at the upper left of `daoxian` and `tongdai`.
constexpr RowLayout kSizingInputs{.captionX = 16, .captionWidth = 100, .fieldX = 120, .fieldWidth = 65, .top = 16,
                                  .pitch = 40};
// Their result row at the upper right, "返回" under its box.
constexpr RowLayout kSizingResult{.captionX = 208, .captionWidth = 54, .fieldX = 264, .fieldWidth = 121, .top = 16};
constexpr int kSizingRight = kSizingResult.fieldX + kSizingResult.fieldWidth;
constexpr int kSizingButtonsY = 56;

// Upper group: strands for the current; lower group, under a line across the
// window: the skin-effect figure and the bundle's resistance and drop.
WindowKind wireWindow() {
    std::vector<ControlSpec> all;
    add(all, fieldRows(kSizingInputs, {{"Text1", "通过电流(A)", "2"},
                                       {"Text2", "导线直径(mm)", "0.64"},
                                       {"Text4", "电流密度(A/mm2)", "7"}}));
    add(all, fieldRows(kSizingResult, {{"Text5", "导线根数", "", Role::Output}}));
    all.push_back(button("Command2", {kSizingRight - 65, kSizingButtonsY, 65, 25}, "返回"));
    all.push_back(formulasLabel("Label1", 16, 138));
    all.push_back(picture("Image2", {16, 160, 276, 62}, "fml"));
    all.push_back(picture("Image1", {16, 228, 276, 62}, "fml"));

    all.push_back(line("Line1", 0, 304, 473, 304));
    add(all, fieldRows({.captionX = 16, .captionWidth = 100, .fieldX = 120, .fieldWidth = 121, .top = 320, .pitch = 40},
                       {{"Text8", "集肤效应", "", Role::Output},
                        {"Text6", "导线电阻(R)", "", Role::Output},
                        {"Text3", "开关频率(KHz)", "20"},
                        {"Text7", "导线压降(V)", "", Role::Output},
                        {"Text9", "导线长度(m)", "1"}}));
    all.push_back(button("Command3", {392, 480, 65, 25}, "计算", ButtonAction::Calculate));
    return calculatorWindow(
        {.name = "daoxian", .caption = "导线计算", .clientWidth = 473, .clientHeight = 537, .controls = all},
        closeThenBlankOutputs);
}

WindowKind stripWindow() {
    std::vector<ControlSpec> all;
    add(all, fieldRows(kSizingInputs, {{"Text1", "通过电流(A)", "2"},
                                       {"Text2", "铜带宽度(mm)", "23"},
                                       {"Text3", "铜带厚度(mm)", "0.2"},
                                       {"Text4", "电流密度(A/mm2)", "7"}}));
    add(all, fieldRows(kSizingResult, {{"Text5", "铜带层数", " ", Role::Output}}));
    add(all, calculateAndBack(kSizingRight, kSizingButtonsY, 65));
    all.push_back(formulasLabel("Label1", 16, 178));
    all.push_back(picture("Image1", {16, 200, 289, 52}, "fml"));
    return calculatorWindow(
        {.name = "tongdai", .caption = "铜带计算", .clientWidth = 417, .clientHeight = 276, .controls = all},
        blankOutputsThenClose);
}

// The resistance windows: a title, inputs on the left, outputs on the right,
// "计算" and "返回" (73 × 25) under the right end of the outputs.
ControlSpec resistanceTitle(int y) { return label("Label1", {173, y, 160, 20}, "在20℃时铜的电阻计算").font(10.5); }

WindowKind wireResistanceWindow() {
    const RowLayout outputs{.captionX = 232, .captionWidth = 130, .fieldX = 366, .fieldWidth = 105, .top = 44,
                            .pitch = 36};
    std::vector<ControlSpec> all{resistanceTitle(12)};
    add(all, fieldRows({.captionX = 16, .captionWidth = 90, .fieldX = 108, .fieldWidth = 105, .top = 44, .pitch = 36},
                       {{"Text1", "铜线长度（m）", "1"},
                        {"Text4", "铜线直径(mm)", "0.64"},
                        {"Text5", "并绕根数", "5"},
                        {"Text6", "通过电流(A)", "10"}}));
    add(all, fieldRows(outputs, {{"Text2", "单根铜线面积(mm2)", " ", Role::Output},
                                 {"Text8", "总根铜线面积(mm2)", " ", Role::Output},
                                 {"Text3", "铜线电阻值(mΩ)", " ", Role::Output},
                                 {"Text7", "铜线电压降（V）", " ", Role::Output}}));
    add(all, calculateAndBack(outputs.fieldX + outputs.fieldWidth, 192, 73));
    all.push_back(formulasLabel("Label2", 16, 226));
    all.push_back(picture("Image2", {16, 248, 300, 44}, "fml"));
    all.push_back(picture("Image1", {16, 296, 277, 52}, "fml"));
    return calculatorWindow(
        {.name = "tx", .caption = "20℃时铜的电阻计算", .clientWidth = 486, .clientHeight = 371, .controls = all},
        closeThenBlankOutputs);
}

// Strip: the wire window's twin, its labels keeping the wire wording.
WindowKind stripResistanceWindow() {
    const RowLayout outputs{.captionX = 246, .captionWidth = 110, .fieldX = 360, .fieldWidth = 113, .top = 36,
                            .pitch = 30};
    std::vector<ControlSpec> all{resistanceTitle(8)};
    add(all, fieldRows({.captionX = 16, .captionWidth = 106, .fieldX = 124, .fieldWidth = 105, .top = 36, .pitch = 30},
                       {{"Text1", "铜带长度（m）", "10"},
                        {"Text5", "并绕层数", "1"},
                        {"Text6", "通过电流(A)", "2"},
                        {"Text8", "总根铜线面积(mm2)", "0.5"}}));
    add(all, fieldRows(outputs, {{"Text3", "铜线电阻值(mΩ)", "", Role::Output},
                                 {"Text7", "铜线电压降（V）", "", Role::Output}}));
    add(all, calculateAndBack(outputs.fieldX + outputs.fieldWidth, 96, 73));
    all.push_back(formulasLabel("Label2", 16, 162));
    all.push_back(picture("Image1", {16, 182, 277, 52}, "fml"));
    return calculatorWindow(
        {.name = "td", .caption = "铜带电阻计算", .clientWidth = 489, .clientHeight = 240, .controls = all},
        closeThenBlankOutputs);
}

const WindowKindRegistration wire{wireWindow()};
const WindowKindRegistration strip{stripWindow()};
const WindowKindRegistration wireResistance{wireResistanceWindow()};
const WindowKindRegistration stripResistance{stripResistanceWindow()};

}  // namespace

}  // namespace kovarel
