// The gate-drive transformer window `qudongbyq`: the turns of a drive winding
// from its voltage, the switching frequency, the flux density and the core.
// Its formula is in gate_drive_formulas.cpp.

#include "common/window_kind.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

std::vector<ControlSpec> controls() {
    const RowLayout inputs{.captionX = 8, .captionWidth = 104, .fieldX = 114, .fieldWidth = 73, .top = 16, .pitch = 32};
    // The turns stand on the right, level with the second row, the buttons under them.
    const RowLayout turns{.captionX = 234, .captionWidth = 30, .fieldX = 266, .fieldWidth = 113, .top = 48};

    std::vector<ControlSpec> all;
    add(all, fieldRows(inputs, {{"Text1", "电压（V）", "15", Role::Input, "Label1"},
                                {"Text2", "开关频率（KHz）", "20", Role::Input, "Label2"},
                                // The flux density in T, as in the transformer windows; its caption names no unit.
                                {"Text3", "最大磁饱和强度", "0.3", Role::Input, "Label3"},
                                {"Text4", "有效截面积（mm2）", "5", Role::Input, "Label4"}}));
    add(all, fieldRows(turns, {{"Text5", "圈数", " ", Role::Output, "Label5"}}));
    // This window's back button is Command1, so "计算" becomes Command2.
    add(all, calculateAndBack(turns.fieldX + turns.fieldWidth, 80, 73, "Command1"));
    all.push_back(formulasLabel("Label6", 16, 146));
    all.push_back(picture("Image1", {23, 170, 349, 52}, "fml").font(10.5));
    return all;
}

const WindowKindRegistration registration{calculatorWindow(
    {.name = "qudongbyq", .caption = "驱动变压器", .clientWidth = 395, .clientHeight = 239, .controls = controls()},
    closeThenBlankOutputs, "Command1")};

}  // namespace

}  // namespace kovarel
