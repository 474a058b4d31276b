// The control-to-output characteristic of the two converter classes: the gain
// from the error voltage to the output in dB, the output filter's pole fp and
// the output capacitor's ESR zero fesr, both in Hz. 6.28 stands for two pi.

#include "common/calculations.h"

namespace kovarel::loop {

namespace {

// Forward class: Text1 secondary turns, Text2 primary turns, Text3 input voltage
// (V), Text10 PWM triangle amplitude (V), Text4 output inductance (uH), Text5
// output capacitance (uF), Text6 capacitor ESR (ohm).
void calculateForward(Sheet& f) {
    f["Text7"] = 20 * log10(f["Text1"] * f["Text3"] / f["Text2"] / f["Text10"]);
    // The LC pole: uH times uF is 1e-12 s^2.
    f["Text8"] = 1 / sqrt(f["Text5"] * f["Text4"] * 1e-12) / 6.28;
    f["Text9"] = 1e6 / 6.28 / f["Text5"] / f["Text6"];
}

// Flyback: as the forward class, with Text11 output voltage (V) and Text4 load
// resistance (ohm) in place of the inductance.
void calculateFlyback(Sheet& f) {
    // 20 log10 of the power stage's gain (Vin - Vo)^2 Ns / (Vin Np Vramp).
    f["Text7"] = 20 * log10((f["Text3"] - f["Text11"]) * (f["Text3"] - f["Text11"]) * f["Text1"] /
                            (f["Text3"] * f["Text2"] * f["Text10"]));
    // The RC pole of the load and the output capacitor: ohm times uF is 1e-6 s.
    f["Text8"] = 1 / (f["Text5"] * f["Text4"] * 1e-6) / 6.28;
    f["Text9"] = 1e6 / 6.28 / f["Text5"] / f["Text6"];
}

const CalculationRegistration forward{{"sjms", "Command3", calculateForward}};
const CalculationRegistration flyback{{"fjhlsj", "Command3", calculateFlyback}};

}  // namespace

}  // namespace kovarel::loop
