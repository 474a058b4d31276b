#pragma once

// Every button and menu item of the loop module as data: each a route of steps
// that run in order, so that exactly one window of the module is on screen
// after any of them.

#include <string_view>
#include <variant>
#include <vector>

#include "common/window_kind.h"
#include "common/window_steps.h"

namespace kovarel::loop {

// When a conditional step runs: when an option of a window is selected, or when
// the origin marker of `sjbchl` reads a number. Reading a window absent so far
// creates it, as any read of one of its controls does.
struct Condition {
    enum class On { Selected, MarkerReads };
    On on;
    std::string_view window;
    std::string_view option;
    int marker = 0;
};
Condition selected(std::string_view window, std::string_view option);
Condition markerReads(int marker);

// A step of a route: a window step, one taken only when its condition holds, or
// one of the module's own.
struct ConditionalStep {
    Condition when;
    WindowStep step;
};
struct CalculatePage {};           // runs the formulas of the clicked button's own window
struct SetMarker { int marker; };  // writes which page led to `sjbchl`
struct EndProgram {};              // ends the program at once; later steps do not run
using Step = std::variant<WindowStep, ConditionalStep, CalculatePage, SetMarker, EndProgram>;

ConditionalStep onlyIf(Condition condition, WindowStep step);
Step calculate();
Step setMarker(int marker);
Step endProgram();

// What a button or menu item of a window does.
struct Route {
    std::string_view window;
    std::string_view control;
    std::vector<Step> steps;
};
const std::vector<Route>& routes();
void follow(const Route& route, Window& from);

// A window of the module: the loop icon, the Clicks of its routes, and a close
// box that closes it alone and, where that leaves no window of the program on
// screen, brings back the start window as it was left.
WindowKind loopWindow(WindowSpec spec);

// Option buttons that each show pictures of their own: a click on one shows its
// pictures and hides those of every other option of the table.
struct OptionPictures {
    std::string_view option;
    std::vector<std::string_view> pictures;
};
void showPicturesByOption(WindowKind& kind, const std::vector<OptionPictures>& options);

}  // namespace kovarel::loop
