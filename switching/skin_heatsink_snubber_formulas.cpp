// Three one-line calculators: the AC resistance of a wire under skin effect
// (`jfxyjs`), a heatsink's temperature (`srqwsjs`) and the resistor of an RC
// snubber (`xshljs`).

#include "common/calculations.h"

namespace kovarel {

namespace {

// Text1 DC resistance (Ω), Text2 wire diameter (cm), Text3 frequency (Hz).
void calculateSkinEffect(Sheet& f) {
    f["Text4"] = sqrt(f["Text3"]) * (f["Text1"] * 0.47 * 3.14 * f["Text2"]);  // equivalent AC resistance
}

// Text1 dissipated power (W), Text2 room temperature, Text3 thermal resistance (per W).
void calculateHeatsink(Sheet& f) {
    f["Text4"] = f["Text2"] + f["Text3"] * f["Text1"];  // heatsink temperature
}

// Text1 the ringing frequency f measured with no snubber (kHz), Text2 the
// capacitance C found in the second step (uF). With kHz and uF, 1000 / (2πfC)
// is in ohms.
void calculateSnubber(Sheet& f) {
    f["Text3"] = 1000 / (f["Text1"] * 6.28 * f["Text2"]);  // series resistor (Ω)
}

const CalculationRegistration skinEffect{{"jfxyjs", "Command1", calculateSkinEffect}};
const CalculationRegistration heatsink{{"srqwsjs", "Command1", calculateHeatsink}};
const CalculationRegistration snubber{{"xshljs", "Command1", calculateSnubber}};

}  // namespace

}  // namespace kovarel
