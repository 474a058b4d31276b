#pragma once

// The pieces that every page of the PFC wizard shares: the hint over its
// practical values, the heading over its formulas and the formula pictures.

#include <string>

#include "common/window_spec.h"

namespace kovarel::pfc {

// The blue bold hint over the practical-value fields (`Label13`).
ControlSpec practicalValueHint(Rect rect, std::string text);
// "所用公式：" in blue (`Label15`), over the formula pictures.
ControlSpec formulaHeading(int x, int y);
// A formula picture, assets/<page>/<name>.fml, drawn on the page's own ground.
ControlSpec formula(std::string name, Rect rect);

}  // namespace kovarel::pfc
