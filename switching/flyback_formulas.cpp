#include "switching/flyback_formulas.h"

#include "common/calculations.h"

// Inputs: Text1 output power (W), Text2 output voltage (V), Text3 efficiency,
// Text4 / Text20 lowest / highest AC input (V), Text21 breakdown margin (V),
// Text5 current waveform factor (ripple / peak), Text6 saturation flux density (T),
// Text7 core cross-section (mm2), Text8 switching frequency (kHz), Text9 largest
// duty cycle, Text22 output filter inductance (uH), Text27 output capacitor ESR (mOhm).
//
// Every output that a later line reads is read back from its field's text. The
// constants are the design's own: 1.414 for the root of two, 1.4 on the switch
// rating, 3.14 for pi.

namespace kovarel::flyback {

void calculateTransformer(Sheet& f) {
    f["Text15"] = f["Text1"] / f["Text3"] / f["Text4"] / 1.414;                  // primary average current
    f["Text16"] = f["Text15"] / f["Text9"] / (1 - f["Text5"] * 0.5);             // primary peak current
    f["Text17"] = f["Text9"] / f["Text8"] * 1000;                                // on-time (us)
    f["Text10"] = f["Text17"] * f["Text4"] * 1.414 / f["Text16"];                // primary inductance (uH)
    f["Text12"] = f["Text4"] * f["Text17"] * 1.414 / f["Text7"] / f["Text6"];    // primary turns
    f["Text13"] = f["Text12"] * f["Text2"] * (1 - f["Text9"]) / 1.414 / f["Text4"] / f["Text9"];  // secondary turns
    f["Text11"] = f["Text13"] * f["Text13"] * f["Text10"] / f["Text12"] / f["Text12"];  // secondary inductance (uH)
    f["Text14"] = f["Text12"] * f["Text12"] * f["Text7"] / f["Text10"] * 0.4 * 3.14 * 0.001;  // air gap (mm)
    f["Text19"] = f["Text12"] * f["Text2"] / f["Text13"];                        // reflected voltage
    f["Text18"] = f["Text19"] + f["Text21"] + f["Text20"] * 1.4;                 // switch voltage rating
    f["Text23"] = f["Text16"] * f["Text12"] / f["Text13"];                       // secondary peak current
    f["Text24"] = sqrt((f["Text5"] * f["Text5"] / 3 - f["Text5"] + 1) * f["Text9"]) * f["Text16"];        // primary rms
    f["Text25"] = sqrt((f["Text5"] * f["Text5"] / 3 - f["Text5"] + 1) * (1 - f["Text9"])) * f["Text23"];  // secondary rms
    f["Text26"] = sqrt(f["Text25"] * f["Text25"] - f["Text1"] * f["Text1"] / f["Text2"] / f["Text2"]);     // capacitor ripple rms
    f["Text28"] = f["Text27"] * f["Text23"];                                     // output ripple voltage (mV)
}

void calculateFilter(Sheet& f) {
    f["Text31"] = f["Text27"] / f["Text22"] / f["Text8"] / 6.28;  // filter attenuation
    f["Text32"] = f["Text28"] * f["Text31"];                       // ripple after the filter (mV)
}

void calculate(Sheet& f) {
    calculateTransformer(f);
    calculateFilter(f);
}

namespace {
const CalculationRegistration registration{{"反激变压器", "Command1", calculate}};
}

}  // namespace kovarel::flyback
