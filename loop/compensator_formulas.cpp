// The compensation networks of types 1 to 3: the error amplifier's gain in dB,
// and the zero and pole of the network in Hz. Resistances are in kOhm and
// capacitances in uF, so 1000 / (2 pi R C) with pi taken as 3.14. Type 4 has no
// formulas.

#include <string>

#include "common/calculations.h"
#include "loop/design_path.h"

namespace kovarel::loop {

namespace {

// Text1 the amplifier's gain as a ratio, Text2 R, Text3 C.
void calculateSinglePole(Sheet& f) {
    f["Text4"] = 20 * log10(f["Text1"]);
    f["Text5"] = 1000 / 2 / 3.14 / f["Text2"] / f["Text3"];
    f.setText("Text6", std::string(kNoPole));
}

// Text2 R, Text3 C, Text4 R1 across C: the gain is limited to R1 / R. Text1 is
// taken but read by no formula.
void calculateLimitedSinglePole(Sheet& f) {
    f["Text5"] = 20 * log10(f["Text4"] / f["Text2"]);
    f["Text6"] = 1000 / 2 / 3.14 / f["Text2"] / f["Text3"];
    f.setText("Text7", std::string(kNoPole));
}

// As type 2, with Text5 C1 in series with R1 giving the pole.
void calculateZeroPole(Sheet& f) {
    f["Text6"] = 20 * log10(f["Text4"] / f["Text2"]);
    f["Text7"] = 1000 / 2 / 3.14 / f["Text2"] / f["Text3"];
    f["Text8"] = 1000 / 2 / 3.14 / f["Text4"] / f["Text5"];
}

const CalculationRegistration type1{{"补偿计算", "Command1", calculateSinglePole}};
const CalculationRegistration type2{{"bcjs2", "Command1", calculateLimitedSinglePole}};
const CalculationRegistration type3{{"bcjs3", "Command1", calculateZeroPole}};

}  // namespace

}  // namespace kovarel::loop
