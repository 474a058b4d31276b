// The TL431 window `TL431` (caption "TL431电阻计算"): the divider from the
// output to the TL431's reference, the output range an adjustable R3 gives, and
// the optocoupler LED current, each group with its own "计算". Its button
// "所用公式" shows the formula window `gs431`. Formulas in tl431_formulas.cpp.

#include "common/window_kind.h"
#include "common/window_steps.h"
#include "switching/back_buttons.h"
#include "switching/calculator_controls.h"

namespace kovarel {

namespace {

constexpr int kButtonWidth = 57;
constexpr int kTitleWidth = 56;  // the group title's share of its frame's top line

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> all;
    int nextLine = 1;
    // A group: its title on the top-left corner of the four lines that frame it.
    auto group = [&](const char* titleName, const char* title, Rect box) {
        all.push_back(label(titleName, {box.x + 4, box.y - 7, kTitleWidth - 6, 16}, title));
        add(all, frameLines(nextLine, box, kTitleWidth));
        nextLine += 4;
    };
    const RowLayout left{.captionX = 16, .captionWidth = 80, .fieldX = 100, .fieldWidth = 113};
    auto leftRows = [&](int top, std::vector<FieldRow> rows) {
        RowLayout layout = left;
        layout.top = top;
        add(all, fieldRows(layout, std::move(rows)));
    };

    group("Label1", "分压估计", {8, 12, 212, 172});
    leftRows(24, {{"Text1", "输出电压(V)", "12"}});
    all.push_back(button("Command1", {100, 56, kButtonWidth, 25}, "计算", ButtonAction::Calculate));
    leftRows(88, {{"Text2", "R1(K)", " ", Role::Output},
                  {"Text3", "R2(K)", " ", Role::Output},
                  {"Text4", "R3(K)", " ", Role::Output}});

    group("Label2", "分压验证", {8, 204, 212, 208});
    leftRows(216, {{"Text5", "R1(K)", "8.2"}, {"Text6", "R2(K)", "1.5"}, {"Text7", "R3(K)", "1"}});
    all.push_back(label("Label4", {16, 316, 100, 21}, "输出电压范围(V)"));
    all.push_back(button("Command2", {124, 312, kButtonWidth, 25}, "计算", ButtonAction::Calculate));
    leftRows(344, {{"Text8", "从", " ", Role::Output}, {"Text9", "到", " ", Role::Output}});
    all.push_back(button("Command5", {65, 424, 97, 25}, "所用公式").font(10.5));

    group("Label3", "光耦电流", {226, 12, 200, 142});
    const RowLayout right{.captionX = 232, .captionWidth = 78, .fieldX = 310, .fieldWidth = 113, .top = 24};
    add(all, fieldRows(right, {{"Text11", "输出电压(V)", "12"}, {"Text10", "R5(K)", "0.47"}}));
    all.push_back(calculateButton({310, 88, kButtonWidth, 25}));
    RowLayout current = right;
    current.top = 120;
    add(all, fieldRows(current, {{"Text12", "光耦电流(mA)", " ", Role::Output}}));

    all.push_back(button("Command4", {298, 160, kButtonWidth, 25}, "返回"));
    // The feedback circuit: LED, R5 and TL431 on the left, the divider on the right.
    all.push_back(picture("Image1", {259, 188, 133, 278}, "svg"));
    return all;
}

WindowKind tl431Window() {
    // "返回" closes the window and then blanks its results, which leaves it
    // created anew and hidden for the next "TL431计算".
    WindowKind kind = calculatorWindow(
        {.name = "TL431", .caption = "TL431电阻计算", .clientWidth = 432, .clientHeight = 467, .controls = controls()},
        closeThenBlankOutputs, "Command4");
    kind.clicks.emplace("Command5", showing("gs431"));
    return kind;
}

WindowKind formulasWindow() {
    WindowKind kind;
    kind.spec = {.name = "gs431", .caption = "TL431公式 ", .clientWidth = 311, .clientHeight = 309,
                 .controls = {formulasLabel("Label1", 8, 8),
                              picture("Image1", {8, 30, 295, 84}, "fml"),
                              line("Line1", 0, 118, 311, 118),
                              picture("Image3", {8, 122, 295, 24}, "fml"),
                              picture("Image2", {8, 148, 265, 135}, "fml")}};
    return kind;
}

const WindowKindRegistration tl431{tl431Window()};
const WindowKindRegistration formulas{formulasWindow()};

}  // namespace

}  // namespace kovarel
