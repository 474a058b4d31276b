#include "common/calculations.h"

// The TL431 window: three independent groups, each with its own "计算".
// Resistances in kOhm, voltages in V, the LED current in mA; 2.5 V is the
// TL431's reference.

namespace kovarel::tl431 {

namespace {

// 分压估计, from the output voltage Text1: a divider current of 1 mA, so that
// R2 + R3 = 2.5 kOhm carries the reference and R1 takes the rest.
void calculateDividerEstimate(Sheet& f) {
    f["Text4"] = 1;                                     // R3, rewritten at every run
    f["Text3"] = 1.5;                                   // R2, rewritten at every run
    f["Text2"] = f["Text1"] - f["Text4"] - f["Text3"];  // R1
}

// 分压验证, from R1 Text5, R2 Text6 and the adjustable R3 Text7: the output
// voltage with R3 at its full value and at zero.
void calculateDividerCheck(Sheet& f) {
    f["Text8"] = (f["Text6"] + f["Text5"] + f["Text7"]) * 2.5 / (f["Text7"] + f["Text6"]);  // from
    f["Text9"] = (f["Text6"] + f["Text5"]) * 2.5 / f["Text6"];                               // to
}

// 光耦电流, from the output voltage Text11 and R5 Text10: 4.3 V is what the LED
// and the TL431 take of it.
void calculateOptocouplerCurrent(Sheet& f) {
    f["Text12"] = (f["Text11"] - 4.3) / f["Text10"];  // LED current (mA)
}

const CalculationRegistration dividerEstimate{{"TL431", "Command1", calculateDividerEstimate}};
const CalculationRegistration dividerCheck{{"TL431", "Command2", calculateDividerCheck}};
const CalculationRegistration optocouplerCurrent{{"TL431", "Command3", calculateOptocouplerCurrent}};

}  // namespace

}  // namespace kovarel::tl431
