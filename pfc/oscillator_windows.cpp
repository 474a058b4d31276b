// Pages 9 and 10 of the PFC wizard, the oscillator's timing parts: `zddsdz`
// (the timing resistor RSET from the multiplier's input current) and `zddsdr`
// (the timing capacitor CT from the switching frequency). Formulas in
// oscillator_formulas.cpp.

#include "pfc/page_parts.h"
#include "pfc/wizard.h"

namespace kovarel {

namespace {

using pfc::formulaColumn;
using pfc::formulaHeading;
using pfc::practicalValueHint;

std::vector<ControlSpec> zddsdzControls() {
    const RowLayout column{.captionX = 16, .captionWidth = 128, .fieldX = 144, .fieldWidth = 113, .top = 16};
    RowLayout lower = column;
    lower.top = 96;
    RowLayout practical = column;
    practical.top = 156;
    std::vector<ControlSpec> all;
    add(all, fieldRows(column, {{"Text1", "最低交流输入(V)", "80", Role::Carried},
                                {"Text2", "Rvac（K）", "620", Role::Carried}}));
    add(all, fieldRows(lower, {{"Text3", "定时电阻（K）", " ", Role::Output}}));
    all.push_back(practicalValueHint({8, 132, 273, 20}, "根据以上计算请填如实际可行数值"));
    add(all, fieldRows(practical, {{"Text5", "实际定时电阻（K）", "3.3"}}));
    add(all, pfc::navigationButtons("zddsdz", {.x = 39, .y = 200}));
    all.push_back(formulaHeading(8, 240));
    // RSET's formula, two fractions deep, is taller than the others.
    add(all, formulaColumn(8, 260, {{273, 68}}));
    return all;
}

// The capacitor comes out in nF: 1000 / (kHz x k).
std::vector<ControlSpec> zddsdrControls() {
    const RowLayout column{.captionX = 16, .captionWidth = 136, .fieldX = 152, .fieldWidth = 121, .top = 16};
    RowLayout lower = column;
    lower.top = 96;
    std::vector<ControlSpec> all;
    add(all, fieldRows(column, {{"Text1", "开关频率(KHZ)", "100"},
                                {"Text2", "振荡定时电阻(K)", "15", Role::Carried}}));
    add(all, fieldRows(lower, {{"Text3", "振荡定时电容(nF)", " ", Role::Output}}));
    all.push_back(practicalValueHint({8, 132, 273, 20}, "根据以上计算请填如实际可行数值"));
    add(all, fieldRows({.captionX = 16, .captionWidth = 136, .fieldX = 152, .fieldWidth = 73, .top = 156},
                       {{"Text4", "实际定时电容（nF）", "2.88"}}));
    add(all, pfc::navigationButtons("zddsdr", {.x = 55, .y = 200}));
    all.push_back(formulaHeading(8, 240));
    add(all, formulaColumn(0, 260, {{321, 62}}));
    return all;
}

const WindowKindRegistration zddsdz{pfc::wizardPage("zddsdz", 289, 349, zddsdzControls())};
const WindowKindRegistration zddsdr{pfc::wizardPage("zddsdr", 321, 380, zddsdrControls())};

}  // namespace

}  // namespace kovarel
