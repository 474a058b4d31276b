// The current-mode loop window `huanlu` (caption "环路控制") sizes the error
// amplifier's compensation from the power stage, and its two companions, which
// compute nothing: `环路公式`, the formulas it uses, and `gongs`, how to find the
// ESR of a capacitor. Both stay open when `huanlu` closes. Its formulas are in
// current_loop_formulas.cpp.

#include "common/window_kind.h"
#include "common/window_steps.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

constexpr int kButtonWidth = 73;

std::vector<ControlSpec> loopControls() {
    std::vector<ControlSpec> all =
        fieldRows({.captionX = 8, .captionWidth = 118, .fieldX = 128, .fieldWidth = 65, .top = 8},
                  {{"Text3", "初级直流电压(v)", "300", Role::Input, "Label3"},
                   {"Text4", "输出电压(v)", "5", Role::Input, "Label4"},
                   {"Text5", "运放参考电压(V)", "2.5", Role::Input, "Label5"},
                   {"Text6", "开关频率(kHz)", "50", Role::Input, "Label6"},
                   {"Text7", "变压器初级圈数(T)", "60", Role::Input, "Label7"},
                   {"Text8", "变压器次级圈数((T)", "3", Role::Input, "Label8"},
                   {"Text9", "输出电容esr(mR)", "150", Role::Input, "Label9"},
                   {"Text10", "输出电流(A)", "2", Role::Input, "Label10"},
                   {"Text11", "输出电容总容量(uF)", "470", Role::Input, "Label11"},
                   {"Text13", "R1(K)", "4.7", Role::Input, "Label13"}});
    // The error amplifier whose parts R3, C1 and C2 the window computes.
    all.push_back(picture("Image1", {212, 8, 302, 325}, "svg"));

    const RowLayout left{.captionX = 8, .captionWidth = 90, .fieldX = 100, .fieldWidth = 153, .top = 344};
    const RowLayout right{.captionX = 272, .captionWidth = 96, .fieldX = 370, .fieldWidth = 153, .top = 344};
    add(all, fieldRows(left, {{"Text14", "电源增益", "", Role::Output, "Label14"},
                              {"Text15", "穿越频率(khz)", "", Role::Output, "Label15"},
                              {"Text16", "极点(khz)", "", Role::Output, "Label16"}}));
    add(all, fieldRows(right, {{"Text17", "Rlaod(r)", "", Role::Output, "Label17"},
                               {"Text18", "需要提升的增益", "", Role::Output, "Label18"},
                               {"Text19", "零点(khz)", "", Role::Output, "Label19"}}));
    RowLayout parts = right;
    parts.top = 448;
    // C1 is computed with the same ×1000 as C2, so it is in nF too.
    add(all, fieldRows(parts, {{"Text12", "C2(nF)=", "", Role::Output, "Label12"},
                               {"Text1", "C1(nF)=", "", Role::Output, "Label1"},
                               {"Text2", "R3(K)=", "", Role::Output, "Label2"}}));

    all.push_back(button("Command2", {8, 448, kButtonWidth, 25}, "返回", ButtonAction::Close));
    all.push_back(button("Command3", {88, 448, 81, 25}, "所用公式").font(10.5));
    all.push_back(calculateButton({176, 448, kButtonWidth, 25}));
    all.push_back(label("Label22", {8, 490, 250, 16}, "我怎样知道电容的ESR？请点击").clickable());
    all.push_back(label("Label21", {8, 536, 400, 16}, "注意：本软件的计算适用于电流型控制的变换器。"));
    return all;
}

WindowKind loopWindow() {
    WindowKind kind = calculatorWindow(
        {.name = "huanlu", .caption = "环路控制", .clientWidth = 531, .clientHeight = 554, .controls = loopControls()});
    kind.clicks.emplace("Command3", showing("环路公式"));
    kind.clicks.emplace("Label22", showing("gongs"));
    return kind;
}

WindowKind loopFormulasWindow() {
    WindowKind kind;
    kind.spec = {.name = "环路公式", .caption = "环路公式", .clientWidth = 433, .clientHeight = 394,
                 .controls = {formulasLabel("Label10", 8, 8),
                              // Too narrow for both formulas: R3 wraps onto a second line.
                              label("Label1", {8, 30, 177, 33}, "穿越频率=开关频率*0.2     R3=需要提升的增益* R1\r\n")
                                  .font(10.5),
                              picture("Image1", {18, 68, 397, 302}, "fml").font(10.5)}};
    return kind;
}

WindowKind esrHelpWindow() {
    WindowKind kind;
    kind.spec = {
        .name = "gongs", .caption = "公式", .clientWidth = 356, .clientHeight = 397,
        .controls = {label("Label1", {41, 16, 273, 81},
                           "电容的esr可以用LCR数字电桥测试，测出电容的Q值就可以，或者查电容生产厂家提供的损耗角正切值")
                         .font(12),
                     picture("Image2", {34, 108, 287, 220}, "fml").font(15).inColour(kBlack).onGround(kDialogGrey),
                     button("Command1", {146, 356, 65, 25}, "返回", ButtonAction::Close)}};
    return kind;
}

const WindowKindRegistration loop{loopWindow()};
const WindowKindRegistration loopFormulas{loopFormulasWindow()};
const WindowKindRegistration esrHelp{esrHelpWindow()};

}  // namespace

}  // namespace kovarel
