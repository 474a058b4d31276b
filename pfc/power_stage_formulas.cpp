// Formulas of the power-stage pages `gl`, `xldz` and `XL`. Every output that a
// later line reads is read back from its field's text.

#include "common/calculations.h"

namespace kovarel::pfc {

namespace {

// gl. Inputs: Text1 output power (W), Text2 / Text11 lowest / highest AC input
// (V), Text5 output voltage (V). The peak current takes 1.414 for the root of
// two, the duty cycle 1.4.
void calculatePowerComponents(Sheet& f) {
    f["Text6"] = f["Text1"] * 1.414 / f["Text2"];           // inductor peak current (A)
    f["Text7"] = f["Text6"] / 5;                            // inductor ripple current (A)
    // A boost stage's largest duty, at the crest of the lowest line voltage:
    // (Vout - Vin,peak) / Vout.
    f["Text8"] = (f["Text5"] - f["Text2"] * 1.4) / f["Text5"];
    f["Text10"] = f["Text1"] * 1.7;                         // output capacitance (uF)
}

// xldz. Inputs: Text1 inductance (uH), Text2 switching frequency (kHz), Text3
// output voltage (V).
void calculateSenseResistor(Sheet& f) {
    f["Text4"] = f["Text1"] * f["Text2"] / f["Text3"] / 1000;  // sense resistor (ohm)
}

// XL. Input: Text1 upper resistor of the peak current-limit divider (k).
void calculateCurrentLimit(Sheet& f) {
    f["Text2"] = f["Text1"] / 6.5;  // lower resistor (k)
}

const CalculationRegistration gl{{"gl", "Command3", calculatePowerComponents}};
const CalculationRegistration xldz{{"xldz", "Command1", calculateSenseResistor}};
const CalculationRegistration xl{{"XL", "Command1", calculateCurrentLimit}};

}  // namespace

}  // namespace kovarel::pfc
