// The capacitor windows: `cin`, the filter capacitor behind the mains bridge,
// and `cout`, the output filter capacitor with its voltage rating. Their
// formulas are in capacitors_formulas.cpp. "返回" closes either window.

#include "common/window_kind.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

WindowKind inputCapacitorWindow() {
    const RowLayout left{.captionX = 16, .captionWidth = 112, .fieldX = 130, .fieldWidth = 73, .top = 16};
    const RowLayout right{.captionX = 262, .captionWidth = 100, .fieldX = 364, .fieldWidth = 73, .top = 16};
    const RowLayout result{.captionX = 110, .captionWidth = 104, .fieldX = 216, .fieldWidth = 153, .top = 156};

    std::vector<ControlSpec> all;
    add(all, fieldRows(left, {{"Text1", "交流电网频率(Hz)", "50", Role::Input, "Label1"},
                              {"Text2", "整流桥响应时间(mS)", "3", Role::Input, "Label2"},
                              {"Text3", "带载功率(W)", "20", Role::Input, "Label3"}}));
    add(all, fieldRows(right, {{"Text4", "效率", "0.8", Role::Input, "Label4"},
                               {"Text5", "最低交流输入(V)", "85", Role::Input, "Label5"},
                               {"Text6", "最低直流输出(V)", "90", Role::Input, "Label6"}}));
    add(all, calculateAndBack(323, 116, 73, "Command2", ButtonAction::Close));  // near the middle
    add(all, fieldRows(result, {{"Text7", "整流滤电容波(uF)", "", Role::Output, "Label7"}}));
    all.push_back(formulasLabel("Label8", 16, 198, "所用公式: "));
    // As wide as the window; its last pixels fall beyond the edge.
    all.push_back(picture("Image1", {0, 222, 492, 62}, "fml").font(10.5));
    return calculatorWindow({.name = "cin", .caption = "输入电容", .clientWidth = 489, .clientHeight = 294, .controls = all});
}

WindowKind outputCapacitorWindow() {
    const RowLayout inputs{.captionX = 8, .captionWidth = 82, .fieldX = 92, .fieldWidth = 65, .top = 16, .pitch = 43};
    const RowLayout outputs{.captionX = 175, .captionWidth = 80, .fieldX = 257, .fieldWidth = 121,
                            .top = inputs.top + inputs.pitch, .pitch = inputs.pitch};

    std::vector<ControlSpec> all;
    add(all, fieldRows(inputs, {{"Text1", "输出电流(A)", "2", Role::Input, "Label1"},
                                {"Text2", "输出电压(V)", "12", Role::Input, "Label2"},
                                {"Text3", "最大占空比", "0.4", Role::Input, "Label3"},
                                {"Text4", "开关频率(KHz)", "100", Role::Input, "Label4"},
                                {"Text5", "输出纹波(mV)", "100", Role::Input, "Label5"}}));
    add(all, fieldRows(outputs, {{"Text6", "所需容量(uF)", "", Role::Output, "Label6"},
                                 {"Text7", "所需耐压(V)", "", Role::Output, "Label7"}}));
    // Under the outputs, level with the fifth input.
    add(all, calculateAndBack(outputs.fieldX + outputs.fieldWidth, inputs.top + 4 * inputs.pitch, 65, "Command2",
                              ButtonAction::Close));
    all.push_back(formulasLabel("Label9", 16, 222));
    // The voltage rating's rule is a line of text, the capacitance's a picture.
    all.push_back(label("Label8", {24, 244, 200, 18}, "所需耐压=1.8*输出电压").font(10.5));
    all.push_back(picture("Image1", {24, 266, 312, 52}, "fml").font(10.5));
    return calculatorWindow(
        {.name = "cout", .caption = "输出电容", .clientWidth = 394, .clientHeight = 328, .controls = all});
}

const WindowKindRegistration inputCapacitor{inputCapacitorWindow()};
const WindowKindRegistration outputCapacitor{outputCapacitorWindow()};

}  // namespace

}  // namespace kovarel
