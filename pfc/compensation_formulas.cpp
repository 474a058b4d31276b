// Formulas of the compensation-loop pages `dlbch` and `dybch`. Every output
// that a later line reads is read back from its field's text; 6.28 stands for
// two pi.

#include "common/calculations.h"
#include "common/number_text.h"

namespace kovarel::pfc {

namespace {

// 6.28 x 5.2 as the double product, which is not the double nearest 32.656.
constexpr double kTwoPiTimesGain = 32.656000000000006;

// dlbch. Inputs: Text1 sense resistor (ohm), Text2 switching frequency (kHz),
// Text3 output voltage (V), Text4 boost inductance (uH), Text7 Rmo (k).
void calculateCurrentLoop(Sheet& f) {
    f["Text5"] = 5.2 / (f["Text1"] * f["Text3"] / f["Text2"] / f["Text4"] * 1000);          // loop gain
    f["Text6"] = f["Text1"] * f["Text3"] * f["Text5"] * 1000 / (f["Text4"] * kTwoPiTimesGain);  // crossover (kHz)
    f["Text8"] = f["Text7"] * f["Text5"];                                                   // gain resistor (k)
    f["Text9"] = 1e6 / 6.28 / f["Text6"] / f["Text8"];                                      // zero capacitor (pF)
    f["Text10"] = 1e6 / 6.28 / f["Text2"] / f["Text8"];                                     // pole capacitor (pF)
}

// dybch. Inputs: Text1 output power (W), Text2 mains frequency (Hz), Text3
// output capacitance (uF), Text4 output voltage (V), Text5 upper divider
// resistor (k). The pole follows the output capacitor the user fits.
void calculateVoltageLoop(Sheet& f) {
    f["Text6"] = f["Text1"] / 6.28 / 2 / f["Text2"] / f["Text3"] / f["Text4"] * 1e6;  // output ripple (V)
    f["Text7"] = 0.06 / f["Text6"];                                                  // loop gain
    const Value pole = f["Text1"] / 4 * 1e6 / f["Text4"] / f["Text5"] / 1000 / f["Text3"] * 1e9 / 47 / 39.5;
    f["Text8"] = sqrt(asShown(pole));                            // pole frequency (Hz), root of the shown quotient
    f["Text9"] = 1 / 6.28 / f["Text8"] * 1e6 / 47;                                   // feedback resistor (k)
    f["Text10"] = 1e6 / 6.28 / 2 / f["Text2"] / 1000 / f["Text5"] / f["Text7"];      // feedback capacitor (uF)
}

const CalculationRegistration dlbch{{"dlbch", "Command1", calculateCurrentLoop}};
const CalculationRegistration dybch{{"dybch", "Command1", calculateVoltageLoop}};

}  // namespace

}  // namespace kovarel::pfc
