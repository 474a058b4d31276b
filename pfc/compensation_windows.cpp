// Pages 7 and 8 of the PFC wizard, the compensation loops: `dlbch` (the current
// loop: its gain, crossover and compensation parts) and `dybch` (the voltage
// loop: output ripple, loop gain, pole and feedback parts). The four fields at
// the top of each left column are carried from earlier pages. Formulas in
// compensation_formulas.cpp.

#include "pfc/page_parts.h"
#include "pfc/wizard.h"

namespace kovarel {

namespace {

using pfc::formulaColumn;
using pfc::formulaHeading;

// The captions are Label1 to Label10, the inputs' first, then the outputs'.
std::vector<ControlSpec> dlbchControls() {
    std::vector<ControlSpec> all;
    add(all, fieldRows({.captionX = 8, .captionWidth = 104, .fieldX = 112, .fieldWidth = 137, .top = 12, .pitch = 28},
                       {{"Text1", "限流电阻(Ω)", "0.25", Role::Carried, "Label1"},
                        {"Text2", "开关频率(KHZ)", "100", Role::Carried, "Label2"},
                        {"Text3", "输出电压(V)", "400", Role::Carried, "Label3"},
                        {"Text4", "升压电感感量(uH)", "980", Role::Carried, "Label4"},
                        {"Text7", "Rmo(K)", "3.9", Role::Input, "Label5"}}));
    add(all, fieldRows({.captionX = 264, .captionWidth = 136, .fieldX = 400, .fieldWidth = 137, .top = 12, .pitch = 28},
                       {{"Text5", "电流环增益", " ", Role::Output, "Label6"},
                        {"Text6", "电流环穿越频率(KHZ)", " ", Role::Output, "Label7"},
                        {"Text9", "零点补偿电容(PF)", " ", Role::Output, "Label8"},
                        {"Text10", "极点补偿电容(PF)", " ", Role::Output, "Label9"},
                        {"Text8", "增益补偿电阻(K)", " ", Role::Output, "Label10"}}));
    add(all, pfc::navigationButtons("dlbch", {.x = 326, .y = 158}));
    all.push_back(formulaHeading(8, 188));
    add(all, formulaColumn(8, 206, {{325, 62}, {397, 62}, {240, 32}, {397, 62}, {397, 62}}));
    return all;
}

// The five formula pictures overlap, each the next by 14 pixels.
std::vector<ControlSpec> dybchControls() {
    std::vector<ControlSpec> all;
    add(all, fieldRows({.captionX = 8, .captionWidth = 104, .fieldX = 112, .fieldWidth = 113, .top = 12},
                       {{"Text1", "输出功率(W)", "150", Role::Carried, "Label1"},
                        {"Text2", "输入电网频率(Hz)", "50", Role::Carried, "Label2"},
                        {"Text3", "输出滤波电容(uF)", "250", Role::Carried, "Label3"},
                        {"Text4", "输出电压(V)", "400", Role::Carried, "Label4"},
                        {"Text5", "分压电阻上端(K)", "91", Role::Input, "Label5"}}));
    add(all, fieldRows({.captionX = 288, .captionWidth = 120, .fieldX = 408, .fieldWidth = 113, .top = 12},
                       {{"Text6", "输出电压纹波(V)", " ", Role::Output, "Label6"},
                        {"Text7", "电压控制环增益(倍)", " ", Role::Output, "Label7"},
                        {"Text8", "极点频率(Hz)", " ", Role::Output, "Label8"},
                        {"Text9", "反馈补偿电阻(K)", " ", Role::Output, "Label9"},
                        {"Text10", "反馈补偿电容(uF)", " ", Role::Output, "Label10"}}));
    add(all, pfc::navigationButtons("dybch", {.x = 310, .y = 176}));
    all.push_back(formulaHeading(8, 212));
    add(all, formulaColumn(8, 232, {{457, 62}, {277, 62}, {536, 62}, {297, 62}, {489, 62}}, 14));
    return all;
}

const WindowKindRegistration dlbch{pfc::wizardPage("dlbch", 549, 488, dlbchControls())};
const WindowKindRegistration dybch{pfc::wizardPage("dybch", 553, 528, dybchControls())};

}  // namespace

}  // namespace kovarel
