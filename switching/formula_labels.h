#pragma once

#include <string>

#include "common/window_spec.h"

namespace kovarel {

// The red label "所用公式:" that stands over a calculator's formula pictures.
inline ControlSpec usedFormulasLabel(std::string name, Rect rect) {
    return label(std::move(name), rect, "所用公式:").font(10.5).inColour(kRed);
}

}  // namespace kovarel
