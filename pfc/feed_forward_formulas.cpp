// Formulas of the feed-forward and multiplier pages `qkcf`, `qkcfq` and
// `fxxpz`. Every output that a later line reads is read back from its field's
// text; 6.28 stands for two pi and 1.4 for the root of two.

#include "common/calculations.h"
#include "common/number_text.h"

namespace kovarel::pfc {

namespace {

// qkcf. Inputs: Text1 mains frequency (Hz), Text3 Rff2 (k), Text4 allowed %THD,
// Text9 lowest AC input (V). Text2, the Rff1 the user has in mind, enters no
// formula: Rff1 is computed.
void calculateFeedForwardFilter(Sheet& f) {
    const Value thdRatio = asShown(f["Text4"] / 66.2);  // rounded to its 15 digits before the root
    f["Text5"] = 2 * sqrt(thdRatio) * f["Text1"];                   // filter pole (Hz)
    f["Text6"] = 1000 / 6.28 / f["Text5"] / f["Text3"];             // Cff1 (uF)
    f["Text7"] = 257.348 / f["Text9"] / 1.4;                        // Rff1 (k)
    f["Text8"] = 1000 / 6.28 / f["Text5"] / f["Text7"];             // Cff2 (uF)
}

// qkcfq. Input: Text1 highest AC input (V).
void calculateMultiplierInput(Sheet& f) {
    f["Text2"] = f["Text1"] * 1.4 * 1000 / 600;  // Rvac (k), for 600 uA at the crest
}

// fxxpz. Input: Text1 Rvac (k).
void calculateNonlinearityBias(Sheet& f) {
    f["Text2"] = f["Text1"] * 0.25;  // Rb1 (k)
}

const CalculationRegistration qkcf{{"qkcf", "Command1", calculateFeedForwardFilter}};
const CalculationRegistration qkcfq{{"qkcfq", "Command1", calculateMultiplierInput}};
const CalculationRegistration fxxpz{{"fxxpz", "Command1", calculateNonlinearityBias}};

}  // namespace

}  // namespace kovarel::pfc
