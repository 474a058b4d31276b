#include "common/calculations.h"

// The current-mode loop window `huanlu`. Inputs: Text3 primary DC voltage (V),
// Text4 output voltage (V), Text5 error amplifier reference (V), Text6 switching
// frequency (kHz), Text7 / Text8 primary / secondary turns, Text9 output
// capacitor ESR (mOhm), Text10 output current (A), Text11 output capacitance
// (uF), Text13 R1 (kOhm).
//
// The loop crosses over at a fifth of the switching frequency; the amplifier
// makes up the gain the power stage lacks there (R3 = gain × R1), C2 puts a pole
// on the ESR zero and C1 a zero on the output pole. 6.28 is two pi, as in the
// design; 1000 and 1000000 carry kHz, uF, mOhm, kOhm and nF.

namespace kovarel::current_loop {

namespace {

void calculate(Sheet& f) {
    f["Text14"] = (f["Text3"] - f["Text4"]) * (f["Text3"] - f["Text4"]) * f["Text8"] / f["Text3"] / f["Text7"] /
                  f["Text5"];                                                   // power stage gain
    f["Text15"] = f["Text6"] * 0.2;                                             // crossover (kHz)
    f["Text17"] = f["Text4"] / f["Text10"];                                     // load resistance (ohm)
    f["Text16"] = 1000 / f["Text17"] / f["Text11"] / 6.28;                      // output pole (kHz)
    f["Text18"] = f["Text15"] / f["Text16"] / f["Text14"];                      // gain to add at crossover
    f["Text19"] = 1000000 / f["Text11"] / f["Text9"] / 6.28;                    // ESR zero (kHz)
    f["Text12"] = 1000 / f["Text13"] / f["Text18"] / 6.28 / f["Text19"];        // C2 (nF)
    f["Text2"] = f["Text18"] * f["Text13"];                                     // R3 (kOhm)
    f["Text1"] = 1000 / f["Text16"] / f["Text2"] / 6.28;                        // C1 (nF)
}

const CalculationRegistration registration{{"huanlu", "Command1", calculate}};

}  // namespace

}  // namespace kovarel::current_loop
