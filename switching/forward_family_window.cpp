// The forward, half-bridge and full-bridge transformer windows `正激变压器`,
// `半桥变压器` and `全桥变压器`: one family of windows with the same fields, the
// primary side on the left of a dividing line and the secondary side on its
// right, and the turns formulas under them. The members differ only in the
// values of their Member below, and in the factor K of their primary turns
// (forward_family_formulas.cpp).

#include "common/window_kind.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

struct Member {
    const char* name;  // also its caption
    int clientWidth;
    int clientHeight;
    int pictureWidth;
    int pictureHeight;
    Rgb pictureGround;
    bool dottedGrid;
    Handler back;
};

// Only the forward converter's "返回" leads back to the main menu.
const Member kForward{"正激变压器", 428, 490, 374, 112, kDialogGrey, true, closeShowMainMenuThenBlankOutputs};
const Member kHalfBridge{"半桥变压器", 449, 451, 376, 106, kDialogGrey, true, closeThenBlankOutputs};
const Member kFullBridge{"全桥变压器", 412, 463, 379, 107, kWhite, false, closeThenBlankOutputs};

constexpr int kTop = 16;
constexpr int kPitch = 40;

std::vector<ControlSpec> controls(const Member& member) {
    // The dividing line stands in the middle of each member's own width; the
    // secondary side keeps to the right of it.
    const int middle = member.clientWidth / 2;
    const RowLayout primary{.captionX = 4, .captionWidth = 114, .fieldX = 120, .fieldWidth = 49, .top = kTop, .pitch = kPitch};
    const RowLayout secondary{.captionX = middle + 8, .captionWidth = 84, .fieldX = middle + 94, .fieldWidth = 73,
                              .top = kTop, .pitch = kPitch};
    RowLayout primaryTurns = primary;
    primaryTurns.fieldWidth = 81;
    primaryTurns.top = kTop + 6 * kPitch;  // after the five inputs and one empty row
    RowLayout secondaryTurns = secondary;
    secondaryTurns.top = kTop + kPitch;

    std::vector<ControlSpec> all;
    add(all, fieldRows(primary, {{"Text1", "输入电压（V）", "420", Role::Input, "Label1"},
                                 {"Text2", "开关频率（KHz）", "20", Role::Input, "Label2"},
                                 {"Text3", "最大占空比", "0.44", Role::Input, "Label3"},
                                 {"Text4", "最大磁饱和强度（T）", "0.3", Role::Input, "Label4"},
                                 {"Text5", "磁材有效截面（mm2）", "144", Role::Input, "Label6"}}));
    add(all, fieldRows(secondary, {{"Text7", "输出电压（V）", "48", Role::Input, "Label7"}}));
    add(all, fieldRows(primaryTurns, {{"Text6", "初级圈数", " ", Role::Output, "Label5"}}));
    add(all, fieldRows(secondaryTurns, {{"Text8", "次级圈数", " ", Role::Output, "Label8"}}));

    add(all, calculateAndBack(secondary.fieldX + secondary.fieldWidth, kTop + 2 * kPitch, 65));

    const int formulasTop = primaryTurns.top + 44;
    all.push_back(line("Line1", middle, 8, middle, formulasTop - 8));
    all.push_back(formulasLabel("Label10", 16, formulasTop));
    all.push_back(picture("Image1",
                          {(member.clientWidth - member.pictureWidth) / 2, formulasTop + 24, member.pictureWidth,
                           member.pictureHeight},
                          "fml")
                      .font(10.5)
                      .onGround(member.pictureGround, member.dottedGrid));
    return all;
}

WindowKind familyWindow(const Member& member) {
    return calculatorWindow({.name = member.name, .caption = member.name, .clientWidth = member.clientWidth,
                             .clientHeight = member.clientHeight, .controls = controls(member)},
                            member.back);
}

const WindowKindRegistration forward{familyWindow(kForward)};
const WindowKindRegistration halfBridge{familyWindow(kHalfBridge)};
const WindowKindRegistration fullBridge{familyWindow(kFullBridge)};

}  // namespace

}  // namespace kovarel
