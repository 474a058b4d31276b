#include "common/calculations.h"

// The inductor windows' formulas. Each window has its own inputs; none reads
// another's.

namespace kovarel::inductors {

namespace {

// PFC boost inductor. Inputs: Text1 output power (W), Text2 efficiency, Text3
// output voltage (V), Text4 switching frequency (kHz), Text6 lowest AC input (V).
// The ripple is taken as a fifth of the peak current; each result is read back
// from its text by the next line.
void calculatePfcInductor(Sheet& f) {
    f["Text7"] = f["Text1"] / f["Text2"] / f["Text6"] * 1.414;      // inductor peak current (A)
    f["Text8"] = f["Text7"] * 0.2;                                   // ripple current (A)
    f["Text5"] = f["Text3"] / f["Text4"] / f["Text8"] / 4 * 1000;   // inductance (uH)
}

// Output inductor of a forward-type converter. Inputs: Text6 turns ratio, Text1
// lowest primary DC voltage (V), Text3 DC output current (A), Text4 switching
// frequency (kHz), Text5 largest duty cycle (doubled by the user for half and
// full bridges). 5000 is 1e6 (H to uH) / 1000 (kHz) / 0.2, a ripple of a fifth
// of the output current.
void calculateOutputInductance(Sheet& f) {
    f["Text7"] = f["Text1"] / f["Text6"] * 5000 * f["Text5"] / f["Text4"] / f["Text3"];  // inductance (uH)
}

// Turns of an inductor: Text1 peak current (A), Text2 inductance (uH), Text3 core
// cross-section (mm2), Text4 largest flux density (T); not rounded to whole turns.
void calculateInductorTurns(Sheet& f) {
    f["Text5"] = f["Text1"] * f["Text2"] / f["Text3"] / f["Text4"];  // turns
}

// Air gap: Text1 turns, Text2 core cross-section (mm2), Text3 inductance (uH); the
// gap grows with the square of the turns.
void calculateAirGap(Sheet& f) {
    f["Text4"] = f["Text1"] * 1.27 * 0.001 * f["Text1"] * f["Text2"] / f["Text3"];  // air gap (mm)
}

const CalculationRegistration pfcInductor{{"P", "Command1", calculatePfcInductor}};
const CalculationRegistration outputInductance{{"lout", "Command1", calculateOutputInductance}};
const CalculationRegistration inductorTurns{{"diangq", "Command1", calculateInductorTurns}};
const CalculationRegistration airGap{{"lg", "Command1", calculateAirGap}};

}  // namespace

}  // namespace kovarel::inductors
