#include "common/window_steps.h"

#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel {

WindowStep show(std::string_view window) { return {WindowStep::Move::Show, std::string(window)}; }
WindowStep hide(std::string_view window) { return {WindowStep::Move::Hide, std::string(window)}; }
WindowStep close(std::string_view window) { return {WindowStep::Move::Close, std::string(window)}; }

void take(WindowRegistry& windows, const WindowStep& step) {
    switch (step.move) {
    case WindowStep::Move::Show: windows.show(step.window); break;
    case WindowStep::Move::Hide: windows.hide(step.window); break;
    case WindowStep::Move::Close: windows.close(step.window); break;
    }
}

void take(WindowRegistry& windows, const std::vector<WindowStep>& steps) {
    for (const WindowStep& step : steps) take(windows, step);
}

Handler taking(std::vector<WindowStep> steps) {
    return [steps = std::move(steps)](Window& from) { take(from.registry(), steps); };
}

Handler showing(std::string_view window) { return taking({show(window)}); }

}  // namespace kovarel
