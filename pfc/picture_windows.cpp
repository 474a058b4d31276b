// The three circuit picture windows of the PFC module. `tu1` and `tu2` show the
// one drawing of the whole reference circuit, each cut off differently by its
// window; `tu3` shows the left part of the drawing of the upper half. Each
// picture is drawn at its authored size, so the window is a view onto it.

#include "common/window_kind.h"

namespace kovarel {

namespace {

constexpr int kCircuitWidth = 691, kCircuitHeight = 630;  // assets/tu1/Image1.svg
constexpr int kUpperWidth = 595, kUpperHeight = 418;      // assets/tu3/Image1.svg

WindowKind pictureWindow(std::string name, std::string caption, int width, int height, ControlSpec drawing) {
    WindowKind kind;
    kind.spec = {.name = std::move(name), .caption = std::move(caption), .clientWidth = width,
                 .clientHeight = height, .controls = {std::move(drawing)}};
    return kind;
}

// The whole width and the top 575 rows; the lowest 55 rows lie below the window.
const WindowKindRegistration tu1{
    pictureWindow("tu1", "图1", 693, 575, picture("Image1", {0, 0, kCircuitWidth, kCircuitHeight}, "svg"))};

// The same drawing without its top 56 rows.
const WindowKindRegistration tu2{pictureWindow(
    "tu2", "图2", 708, 575,
    picture("Image1", {16, -56, kCircuitWidth, kCircuitHeight}, "svg").fromAssetOf("tu1"))};

// The left 304 columns from row 40 down, in the right half of the window.
const WindowKindRegistration tu3{
    pictureWindow("tu3", "图3", 592, 419, picture("Image1", {288, -40, kUpperWidth, kUpperHeight}, "svg"))};

}  // namespace

}  // namespace kovarel
