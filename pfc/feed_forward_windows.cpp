// Pages 4 to 6 of the PFC wizard, the parts around the multiplier's inputs:
// `qkcf` (the feed-forward filter of the squarer input), `qkcfq` (the
// multiplier's input resistor Rvac) and `fxxpz` (the nonlinearity bias
// resistor). Formulas in feed_forward_formulas.cpp.

#include "pfc/page_parts.h"
#include "pfc/wizard.h"

namespace kovarel {

namespace {

using pfc::formulaColumn;
using pfc::formulaHeading;
using pfc::practicalValueHint;

std::vector<ControlSpec> qkcfControls() {
    std::vector<ControlSpec> all;
    add(all, fieldRows({.captionX = 8, .captionWidth = 116, .fieldX = 124, .fieldWidth = 137, .top = 12, .pitch = 24},
                       {{"Text1", "电网频率（Hz）", "60", Role::Carried},
                        {"Text2", "Rff1(k)", "91"},
                        {"Text3", "Rff2(k)", "91"},
                        {"Text4", "%THD", "1.5"},
                        {"Text9", "最低输入交流（V）", "80", Role::Carried}}));
    // Rff1 is a resistance in k: the Cff2 formula divides by it as it divides by Rff2.
    add(all, fieldRows({.captionX = 284, .captionWidth = 128, .fieldX = 412, .fieldWidth = 137, .top = 12, .pitch = 24},
                       {{"Text5", "前馈滤波器极点（Hz）", " ", Role::Output},
                        {"Text6", "Cff1(uF)", " ", Role::Output},
                        {"Text8", "Cff2(uF)", " ", Role::Output},
                        {"Text7", "Rff1(k)", " ", Role::Output}}));
    add(all, pfc::navigationButtons("qkcf", {.x = 300, .y = 144, .forwardGap = 46}));
    all.push_back(formulaHeading(8, 178));
    add(all, formulaColumn(8, 198, {{372, 31}, {261, 62}, {261, 62}, {261, 62}}));
    return all;
}

std::vector<ControlSpec> qkcfqControls() {
    const RowLayout column{.captionX = 16, .captionWidth = 112, .fieldX = 128, .fieldWidth = 113, .top = 16};
    std::vector<ControlSpec> all;
    add(all, fieldRows(column, {{"Text1", "最高交流输入(V)", "260", Role::Carried},
                                {"Text2", "Rvac(K)", " ", Role::Output}}));
    all.push_back(practicalValueHint({16, 84, 280, 20}, "根据以上计算请填如实际可行数值"));
    add(all, fieldRows({.captionX = 16, .captionWidth = 112, .fieldX = 128, .fieldWidth = 89, .top = 108},
                       {{"Text3", "实际可行Rvac(K)", "601"}}));
    // 601k is made of two standard values in series.
    all.push_back(label("Label1", {224, 116, 60, 17}, "510串91"));
    add(all, pfc::navigationButtons("qkcfq", {.x = 51, .y = 148}));
    all.push_back(formulaHeading(16, 186));
    add(all, formulaColumn(16, 206, {{261, 62}}));
    return all;
}

std::vector<ControlSpec> fxxpzControls() {
    std::vector<ControlSpec> all;
    add(all, fieldRows({.captionX = 16, .captionWidth = 80, .fieldX = 104, .fieldWidth = 113, .top = 16},
                       {{"Text1", "Rvac(K)", "620", Role::Carried}, {"Text2", "Rb1(K)", " ", Role::Output}}));
    add(all, pfc::navigationButtons("fxxpz", {.x = 21, .y = 92, .width = 73}));
    all.push_back(formulaHeading(16, 132));
    add(all, formulaColumn(16, 156, {{188, 31}}));
    return all;
}

const WindowKindRegistration qkcf{pfc::wizardPage("qkcf", 568, 431, qkcfControls())};
const WindowKindRegistration qkcfq{pfc::wizardPage("qkcfq", 313, 291, qkcfqControls())};
const WindowKindRegistration fxxpz{pfc::wizardPage("fxxpz", 278, 236, fxxpzControls())};

}  // namespace

}  // namespace kovarel
