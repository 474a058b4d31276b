#include "common/calculations.h"

// Turns of a gate-drive transformer winding, N = V / (4 f B Ae), from Text1 the
// voltage across the winding (V), Text2 the switching frequency (kHz), Text3 the
// largest flux density (T) and Text4 the core cross-section (mm2). With kHz and
// mm2 the units leave a factor 1000, as in the power transformers' turns; the
// 0.25 is the 1/4 of a square drive wave.

namespace kovarel::gate_drive {

namespace {

void calculate(Sheet& f) {
    f["Text5"] = f["Text1"] / f["Text3"] / f["Text4"] / f["Text2"] * 1000 * 0.25;  // turns
}

const CalculationRegistration registration{{"qudongbyq", "Command2", calculate}};

}  // namespace

}  // namespace kovarel::gate_drive
