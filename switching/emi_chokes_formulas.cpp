#include "common/calculations.h"

// The EMI filter windows. Inputs: Text1 switching frequency (kHz), Text2 wanted
// attenuation at the switching frequency (dB, negative), Text3 test impedance
// (ohm), Text4 damping factor. An LC filter falls by 40 dB a decade, so its
// corner lies at fs · 10^(attenuation / 40). The constants are the design's own:
// 3.14 for pi, 1000 and 1000000 for kHz, uH and uF.

namespace kovarel::emi_chokes {

namespace {

// The common-mode window `chamo`: corner, inductance (uH), capacitance (uF).
void calculateCommonMode(Sheet& f) {
    f["Text5"] = f["Text1"] * pow(10, f["Text2"] / 40);                                  // corner frequency (kHz)
    f["Text6"] = f["Text4"] * f["Text3"] * 1000 / 3.14 / f["Text5"];                     // inductance (uH)
    f["Text7"] = 1000000 / 3.14 / 3.14 / 4 / f["Text5"] / f["Text5"] / f["Text6"];       // capacitance (uF)
}

// The differential-mode window `gongm`: the same corner, half the inductance.
void calculateDifferentialMode(Sheet& f) {
    f["Text5"] = f["Text1"] * pow(10, f["Text2"] / 40);               // corner frequency (kHz)
    f["Text6"] = f["Text4"] * 0.5 * f["Text3"] * 1000 / 3.14 / f["Text5"];  // inductance (uH)
}

const CalculationRegistration commonMode{{"chamo", "Command1", calculateCommonMode}};
const CalculationRegistration differentialMode{{"gongm", "Command1", calculateDifferentialMode}};

}  // namespace

}  // namespace kovarel::emi_chokes
