#pragma once

// Pieces that the switching-supply calculators share.

#include <string>
#include <vector>

#include "common/window_kind.h"

namespace kovarel {

// The red "所用公式:" over a calculator's formula pictures.
inline ControlSpec formulasLabel(std::string name, int x, int y, std::string text = "所用公式:") {
    return label(std::move(name), {x, y, 120, 18}, std::move(text)).font(10.5).inColour(kRed);
}

// "计算" and then "返回", of one size, side by side in one row, the pair ending at
// `right`. A "返回" that does more than close has a Click handler of its window.
inline std::vector<ControlSpec> calculateAndBack(int right, int y, int width, std::string backName = "Command2",
                                                 ButtonAction backAction = ButtonAction::None) {
    constexpr int kGap = 10;
    return {calculateButton({right - 2 * width - kGap, y, width, 25}),
            button(std::move(backName), {right - width, y, width, 25}, "返回", backAction)};
}

// A calculator window; `back`, when given, is the Click of its "返回".
inline WindowKind calculatorWindow(WindowSpec spec, Handler back = {}, std::string backName = "Command2") {
    WindowKind kind;
    kind.spec = std::move(spec);
    if (back) kind.clicks.emplace(std::move(backName), std::move(back));
    return kind;
}

}  // namespace kovarel
