#pragma once

// The pieces that every page of the PFC wizard shares: the hint over its
// practical values, the heading over its formulas and the formula pictures.

#include <string>
#include <vector>

#include "common/window_spec.h"

namespace kovarel::pfc {

// The blue bold hint over the practical-value fields (`Label13`).
ControlSpec practicalValueHint(Rect rect, std::string text);
// "所用公式：" in blue (`Label15`), over the formula pictures.
ControlSpec formulaHeading(int x, int y);
// The formula pictures `Image1`, `Image2`, ... (assets/<page>/ImageN.fml) one
// under another from (x, top), each of its own size, each reaching `overlap`
// pixels down over the next. Their grounds are transparent, so an overlap
// hides nothing as long as no formula reaches into it.
struct PictureSize {
    int width, height;
};
std::vector<ControlSpec> formulaColumn(int x, int top, const std::vector<PictureSize>& sizes, int overlap = 0);

}  // namespace kovarel::pfc
