// The flyback transformer window `反激变压器`: design conditions in the left
// column, transformer and primary values in the middle, secondary and output
// filter values on the right. Its formulas are in flyback_formulas.cpp.

#include "common/window_kind.h"

namespace kovarel {

namespace {

constexpr int kOutputWidth = 113;

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> all;
    // A group: its blue bold title just above the four lines that frame it.
    int nextLine = 1;
    auto group = [&](const char* titleName, const char* title, Rect box) {
        all.push_back(label(titleName, {box.x + 4, box.y - 22, 150, 20}, title).font(12, true).inColour(kBlue));
        add(all, frameLines(nextLine, box));
        nextLine += 4;
    };

    group("Label1", "设计条件：", {8, 32, 208, 416});
    add(all, fieldRows({.captionX = 14, .captionWidth = 134, .fieldX = 150, .fieldWidth = 57, .top = 44},
                       {{"Text1", "输出功率（W）", "20"},
                        {"Text2", "输出电压（V）", "12"},
                        {"Text3", "效率", "0.8"},
                        {"Text4", "最低交流输入（V）", "175"},
                        {"Text20", "最高交流输入（V）", "264"},
                        {"Text21", "安全击穿电压余量（V）", "150"},
                        {"Text5", "电流波形系数", "0.6"},
                        {"Text6", "磁材饱和强度(T)", "0.3"},
                        {"Text7", "磁材横截面积(mm2)", "83"},
                        {"Text8", "开关频率(Khz)", "50"},
                        {"Text9", "最大占空比", "0.4"}}));

    group("Label2", "变压器参数：", {224, 32, 246, 176});
    add(all, fieldRows({.captionX = 230, .captionWidth = 118, .fieldX = 350, .fieldWidth = kOutputWidth, .top = 44},
                       {{"Text10", "初级电感量(uH)", " ", Role::Output},
                        {"Text11", "次级电感量(uH)", " ", Role::Output},
                        {"Text12", "初级圈数(T)", " ", Role::Output},
                        {"Text13", "次级圈数(T)", " ", Role::Output},
                        {"Text14", "磁隙宽度(mm)", " ", Role::Output}}));

    group("Label3", "初级参数：", {224, 240, 246, 208});
    add(all, fieldRows({.captionX = 230, .captionWidth = 118, .fieldX = 350, .fieldWidth = kOutputWidth, .top = 252},
                       {{"Text15", "初级电流平均值(A)", " ", Role::Output},
                        {"Text16", "初级电流峰值(A)", "  ", Role::Output},
                        {"Text24", "初级电流有效值(A)", " ", Role::Output},
                        {"Text17", "导通时间(us)", " ", Role::Output},
                        {"Text18", "开关管耐压>(V)", "  ", Role::Output},
                        {"Text19", "反射电压(V)", " ", Role::Output}}));

    group("Label4", "次极参数：", {478, 32, 246, 176});
    add(all, fieldRows({.captionX = 484, .captionWidth = 118, .fieldX = 604, .fieldWidth = kOutputWidth, .top = 44},
                       {{"Text23", "次级电流值峰(A)", " ", Role::Output},
                        {"Text25", "次级电流有效峰(A)", "  ", Role::Output},
                        // The rms value of the capacitor's ripple current, the figure its
                        // ripple-current rating is chosen by.
                        {"Text26", "输出纹波电流rms(A)", " ", Role::Output},
                        {"Text28", "输出纹波电压p-p(mV)", "  ", Role::Output}}));

    group("Label5", "滤波器参数：", {478, 240, 246, 208});
    add(all, fieldRows({.captionX = 484, .captionWidth = 118, .fieldX = 604, .fieldWidth = 49, .top = 252},
                       {{"Text22", "输出电感柱(uH)", "3"}, {"Text27", "输出电容ESR(moh)", "100"}}));
    add(all, fieldRows({.captionX = 484, .captionWidth = 104, .fieldX = 590, .fieldWidth = 129, .top = 316},
                       {{"Text31", "衰减倍数", " ", Role::Output},
                        {"Text32", "衰减后纹波p-p(mV)", " ", Role::Output}}));

    all.push_back(calculateButton({300, 464, 65, 25}));
    all.push_back(button("Command2", {420, 464, 65, 25}, "返回", ButtonAction::Close));
    // The formula window of this calculator was never made; its button stays greyed.
    all.push_back(button("Command4", {560, 460, 89, 33}, "所用公式").font(10.5).disabled());
    return all;
}

WindowKind flybackWindow() {
    WindowKind kind;
    kind.spec = {.name = "反激变压器", .caption = "反激变压器", .clientWidth = 731, .clientHeight = 508,
                 .controls = controls()};
    return kind;
}

const WindowKindRegistration registration{flybackWindow()};

}  // namespace

}  // namespace kovarel
