#include "common/calculations.h"

// The capacitor windows' formulas.

namespace kovarel::capacitors {

namespace {

// Bulk capacitor behind the mains bridge: it carries the load for the part of
// each half cycle (500 / Text1 ms) that the bridge does not conduct (less Text2,
// its conduction time in ms), while falling from the peak of the lowest AC input
// Text5 (V) to the lowest DC output Text6 (V). Text3 load power (W), Text4
// efficiency; 1000 for ms and uF.
void calculateInputCapacitor(Sheet& f) {
    f["Text7"] = (500 / f["Text1"] - f["Text2"]) * 2 * f["Text3"] * 1000 / f["Text4"] /
                 (2 * f["Text5"] * f["Text5"] - f["Text6"] * f["Text6"]);  // capacitance (uF)
}

// Output capacitor: Text1 output current (A), Text2 output voltage (V), Text3
// largest duty cycle, Text4 switching frequency (kHz), Text5 allowed ripple (mV).
void calculateOutputCapacitor(Sheet& f) {
    f["Text6"] = (1 - f["Text3"]) * (f["Text1"] * 1000000) / f["Text4"] / f["Text5"];  // capacitance (uF)
    f["Text7"] = f["Text2"] * 1.8;                                                      // voltage rating (V)
}

const CalculationRegistration inputCapacitor{{"cin", "Command1", calculateInputCapacitor}};
const CalculationRegistration outputCapacitor{{"cout", "Command1", calculateOutputCapacitor}};

}  // namespace

}  // namespace kovarel::capacitors
