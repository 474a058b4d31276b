// Formulas of the oscillator timing pages `zddsdz` and `zddsdr`.

#include "common/calculations.h"

namespace kovarel::pfc {

namespace {

// zddsdz. Inputs: Text1 lowest AC input (V), Text2 Rvac (k). RSET sets the
// multiplier's largest output current, 3.75 V / (2 Iac), from the input current
// Iac = 1.414 Vmin / Rvac (mA) at the lowest line: the resistor comes out in k.
void calculateTimingResistor(Sheet& f) {
    f["Text3"] = 3.75 / 2 / (f["Text1"] * 1.414 / f["Text2"]);
}

// zddsdr. Inputs: Text1 switching frequency (kHz), Text2 timing resistor (k).
void calculateTimingCapacitor(Sheet& f) {
    f["Text3"] = 1000 / f["Text1"] / f["Text2"];  // timing capacitor (nF)
}

const CalculationRegistration zddsdz{{"zddsdz", "Command1", calculateTimingResistor}};
const CalculationRegistration zddsdr{{"zddsdr", "Command1", calculateTimingCapacitor}};

}  // namespace

}  // namespace kovarel::pfc
