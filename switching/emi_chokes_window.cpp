// The two EMI filter windows, opened from the menu "EMI设计": `chamo` (caption
// "共模电感") and `gongm` (caption "差模电感"). Both turn the switching frequency
// and the wanted attenuation into the filter's corner frequency and inductance;
// `chamo` also gives the matching capacitance. Their formulas are in
// emi_chokes_formulas.cpp.

#include "common/window.h"
#include "common/window_kind.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

constexpr int kPitch = 32;
constexpr int kInputsTop = 16;

// The four inputs of both windows, in a column on the left; only the caption of
// the attenuation differs.
std::vector<ControlSpec> inputs(const char* attenuationCaption) {
    return fieldRows({.captionX = 12, .captionWidth = 96, .fieldX = 108, .fieldWidth = 65, .top = kInputsTop},
                     {{"Text1", "开关频率(KHz)", "20", Role::Input, "Label1"},
                      {"Text2", attenuationCaption, "-24", Role::Input, "Label2"},
                      {"Text3", "测试阻抗(R)", "50", Role::Input, "Label5"},
                      {"Text4", "阻尼因数", "0.707", Role::Input, "Label6"}});
}

// The outputs in a column on the right, with wider fields, from `top` down.
std::vector<ControlSpec> outputs(int top, std::vector<FieldRow> rows) {
    return fieldRows({.captionX = 192, .captionWidth = 102, .fieldX = 296, .fieldWidth = 97, .top = top},
                     std::move(rows));
}

const FieldRow kCornerFrequency{"Text5", "转折频率（KHz）", "", Role::Output, "Label3"};
const FieldRow kInductance{"Text6", "电感数值（uH）", "", Role::Output, "Label4"};
constexpr const char* kCapacitanceCaption = "电容数值（uF）";
constexpr const char* kCornerFormula = "转折频率=开关频率*10^（衰减/40）";

// "计算" and "返回" side by side, centred on `middle`.
std::vector<ControlSpec> buttons(int middle, int y) {
    return calculateAndBack(middle + 70, y, 65, "Command2", ButtonAction::Close);
}

std::vector<ControlSpec> commonModeControls() {
    std::vector<ControlSpec> all = inputs("衰减(dB)");
    // Each output half a row below an input row.
    add(all, outputs(kInputsTop + kPitch / 2,
                     {kCornerFrequency, kInductance, {"Text7", kCapacitanceCaption, "", Role::Output, "Label7"}}));
    add(all, buttons(212, 152));
    all.push_back(label("Label8", {4, 186, 417, 44},
                        "注意： 在现实设计中为了保证电容的漏电和交流容抗不超标，电容不一定选用软件的计算数值，"
                        "但是为了保证EMI的特性，电容缩小几倍，则电相应感扩大几倍"));
    all.push_back(formulasLabel("Label10", 8, 236));
    all.push_back(label("Label9", {8, 258, 400, 18}, kCornerFormula).font(10.5));
    all.push_back(picture("Image1", {8, 280, 228, 52}, "fml").font(10.5));
    all.push_back(picture("Image2", {8, 338, 301, 52}, "fml").font(10.5));
    return all;
}

std::vector<ControlSpec> differentialModeControls() {
    std::vector<ControlSpec> all = inputs("衰减dB");
    // Level with the second and third input rows; the capacitance caption is
    // left in its place, hidden: this window computes no capacitance.
    add(all, outputs(kInputsTop + kPitch, {kCornerFrequency, kInductance}));
    all.push_back(label("Label7", {192, kInputsTop + 3 * kPitch + 4, 102, 21}, kCapacitanceCaption).hidden());
    add(all, buttons(204, 152));
    all.push_back(label("Label8", {4, 186, 401, 44},
                        "注意：在现实设计中为了保证电容的漏电和交流容抗不超标，电容不一定选用软件的计算数值，"
                        "但是为了保证EMI的特性，电容缩小几倍，则电相应感扩大几倍")
                      .hidden());
    all.push_back(formulasLabel("Label10", 8, 236));
    all.push_back(picture("Image1", {8, 258, 301, 93}, "fml").font(10.5));
    all.push_back(label("Label9", {8, 356, 390, 18}, kCornerFormula).font(10.5));
    return all;
}

WindowKind commonModeWindow() {
    return calculatorWindow({.name = "chamo", .caption = "共模电感", .clientWidth = 425, .clientHeight = 406,
                             .controls = commonModeControls()});
}

WindowKind differentialModeWindow() {
    WindowKind kind = calculatorWindow({.name = "gongm", .caption = "差模电感", .clientWidth = 409,
                                        .clientHeight = 409, .controls = differentialModeControls()});
    // The note is hidden in the design and shown by every Load.
    kind.load = [](Window& window) { window.setShown("Label8", true); };
    return kind;
}

const WindowKindRegistration commonMode{commonModeWindow()};
const WindowKindRegistration differentialMode{differentialModeWindow()};

}  // namespace

}  // namespace kovarel
