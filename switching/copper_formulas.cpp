// Copper conductors: strands in parallel for a current (`daoxian`), strip layers
// (`tongdai`), and the resistance and voltage drop of wire (`tx`) and strip (`td`)
// at 20 ℃. Every output that a later line reads is read back from its field's
// text. Pi is 3.14, as in the pictures' ∏.

#include "common/calculations.h"

namespace kovarel {

namespace {

// `daoxian` inputs: Text1 current (A), Text2 wire diameter (mm), Text4 current
// density (A/mm2), Text3 switching frequency (kHz), Text9 wire length (m).

// The skin-effect figure and the strands needed to carry the current.
void calculateStrandCount(Sheet& f) {
    // 3.14 × 0.047 as the double it evaluates to, one unit in the last place
    // above 0.14758.
    constexpr double kSkinFactor = 0.14758000000000002;
    f["Text8"] = sqrt(f["Text3"]) * (f["Text2"] * kSkinFactor) * 30;     // skin-effect figure
    f["Text5"] = f["Text1"] * 4 / f["Text4"] / 3.14 / f["Text2"] / f["Text2"];  // strands
}

// Resistance and drop of the bundle: copper's 0.0175 Ω·mm²/m over the strands'
// total area, each strand π/4 · d².
void calculateResistance(Sheet& f) {
    f["Text6"] = f["Text9"] / f["Text2"] / f["Text2"] / f["Text5"] * 0.0175 * 4 / 3.14;  // resistance (Ω)
    f["Text7"] = f["Text6"] * f["Text1"];                                                // voltage drop (V)
}

void calculateWire(Sheet& f) {
    calculateStrandCount(f);
    calculateResistance(f);
}

// `tongdai`: Text1 current (A), Text2 strip width (mm), Text3 thickness (mm),
// Text4 current density (A/mm2).
void calculateStrip(Sheet& f) {
    f["Text5"] = f["Text1"] / f["Text2"] / f["Text4"] / f["Text3"];  // layers
}

// `tx`: Text1 length (m), Text4 diameter (mm), Text5 strands, Text6 current (A).
// Copper's resistivity as 17 mΩ·mm²/m, so the resistance comes out in mΩ.
void calculateWireResistance(Sheet& f) {
    f["Text2"] = f["Text4"] * 0.5 * 0.5 * f["Text4"] * 3.14;  // area of one strand (mm2)
    f["Text3"] = f["Text1"] * 17 / f["Text2"] / f["Text5"];   // resistance (mΩ)
    f["Text7"] = f["Text6"] * f["Text3"] / 1000;              // voltage drop (V)
    f["Text8"] = f["Text2"] * f["Text5"];                     // area of all strands (mm2)
}

// `td`: Text1 length (m), Text5 layers, Text6 current (A), Text8 total area (mm2).
void calculateStripResistance(Sheet& f) {
    f["Text3"] = f["Text1"] * 17 / f["Text8"] / f["Text5"];  // resistance (mΩ)
    f["Text7"] = f["Text6"] * f["Text3"] / 1000;             // voltage drop (V)
}

const CalculationRegistration wire{{"daoxian", "Command3", calculateWire}};
const CalculationRegistration strip{{"tongdai", "Command1", calculateStrip}};
const CalculationRegistration wireResistance{{"tx", "Command1", calculateWireResistance}};
const CalculationRegistration stripResistance{{"td", "Command1", calculateStripResistance}};

}  // namespace

}  // namespace kovarel
