#include "pfc/page_parts.h"

namespace kovarel::pfc {

ControlSpec practicalValueHint(Rect rect, std::string text) {
    return label("Label13", rect, std::move(text)).font(12, true).inColour(kBlue);
}

ControlSpec formulaHeading(int x, int y) { return label("Label15", {x, y, 120, 20}, "所用公式：").font(12).inColour(kBlue); }

// 宋体 10.5 points keeps the longest formulas inside the pictures' boxes.
ControlSpec formula(std::string name, Rect rect) { return picture(std::move(name), rect, "fml").font(10.5); }

}  // namespace kovarel::pfc
