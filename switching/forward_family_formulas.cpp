#include "common/calculations.h"

// Primary and secondary turns of the power transformer of the forward family.
// Inputs: Text1 input voltage (V), Text2 switching frequency (kHz), Text3 largest
// duty cycle, Text4 largest flux density (T), Text5 core cross-section (mm2),
// Text7 output voltage (V).
//
// K carries the units (kHz, mm2) into turns: 1000 for the forward and full-bridge
// converters; the half-bridge primary sees only half the input voltage, so its
// windows use 500. The secondary divides by the whole input voltage in every
// member, and reads the primary turns back from the text shown.

namespace kovarel::forward_family {

namespace {

template <int K>
void calculate(Sheet& f) {
    f["Text6"] = f["Text1"] * K * f["Text3"] / f["Text2"] / f["Text4"] / f["Text5"];  // primary turns
    f["Text8"] = f["Text7"] * f["Text6"] / f["Text1"] / f["Text3"];                    // secondary turns
}

const CalculationRegistration forward{{"正激变压器", "Command1", calculate<1000>}};
const CalculationRegistration halfBridge{{"半桥变压器", "Command1", calculate<500>}};
const CalculationRegistration fullBridge{{"全桥变压器", "Command1", calculate<1000>}};

}  // namespace

}  // namespace kovarel::forward_family
