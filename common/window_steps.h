#pragma once

// What a Click does to windows through the registry, as data: a list of steps,
// each on one named window, taken in the order the list gives them.

#include <string>
#include <string_view>
#include <vector>

#include "common/window_kind.h"

namespace kovarel {

class WindowRegistry;

// One step on one window: showing creates an absent window (its Load runs) and
// puts it on screen; hiding keeps it with its values, creating an absent one
// hidden; closing destroys it. A Click may close its own window and then show
// another: its handler runs on, since the registry deletes the closed window
// only later.
struct WindowStep {
    enum class Move { Show, Hide, Close };
    Move move;
    std::string window;
};
WindowStep show(std::string_view window);
WindowStep hide(std::string_view window);
WindowStep close(std::string_view window);

void take(WindowRegistry& windows, const WindowStep& step);
void take(WindowRegistry& windows, const std::vector<WindowStep>& steps);

// A Click that takes the steps in order.
Handler taking(std::vector<WindowStep> steps);
// A Click that shows another window, creating it first if it is absent.
Handler showing(std::string_view window);

}  // namespace kovarel
