/*
 * Builds control descriptions as plain values, which each page places by its own coordinates and
 * appends to its list.
 */
#include "pfc/page_parts.h"

namespace kovarel::pfc {

ControlSpec practicalValueHint(Rect rect, std::string text) {
    return label("Label13", rect, std::move(text)).font(12, true).inColour(kBlue);
}

ControlSpec formulaHeading(int x, int y) { return label("Label15", {x, y, 120, 20}, "所用公式：").font(12).inColour(kBlue); }

// 宋体 10.5 points keeps the longest formulas inside the pictures' boxes.
std::vector<ControlSpec> formulaColumn(int x, int top, const std::vector<PictureSize>& sizes, int overlap) {
    std::vector<ControlSpec> pictures;
    int y = top;
    for (const PictureSize& size : sizes) {
        // The number follows the position in `sizes`, so reordering the sizes pairs them with
        // other pictures.
        const std::string name = "Image" + std::to_string(pictures.size() + 1);
        pictures.push_back(picture(name, {x, y, size.width, size.height}, "fml").font(10.5));
        // From top 198 without overlap, heights 31 and 62 put the next pictures at 229 and 291.
        y += size.height - overlap;
    }
    return pictures;
}

}  // namespace kovarel::pfc
