#pragma once

#include "common/sheet.h"

namespace kovarel::flyback {

// Transformer, primary and secondary values from the eleven design conditions.
void calculateTransformer(Sheet& f);
// Output ripple after the LC filter, from the transformer's ripple voltage.
void calculateFilter(Sheet& f);
// The "计算" button: the transformer, then the filter.
void calculate(Sheet& f);

}  // namespace kovarel::flyback
