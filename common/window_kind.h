#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/window_spec.h"

namespace kovarel {

class Window;
using Handler = std::function<void(Window&)>;

// One kind of window: its description and its handlers. A control or menu item
// without a handler of its own does what its description's action says.
struct WindowKind {
    WindowSpec spec;
    Handler load;                                        // runs after the outputs are blanked
    std::map<std::string, Handler, std::less<>> clicks;  // by control or menu item name
    Handler closeBox;  // what the title-bar close box does instead of closing, if anything
};

const WindowKind* findWindowKind(std::string_view name);
std::vector<const WindowKind*> allWindowKinds();

// Each window unit registers its kind at start-up:
//     const WindowKindRegistration registration{flybackWindow()};
// Unnamed "计算" buttons get their names here, so the description that tests
// and the builder see is final.
struct WindowKindRegistration {
    explicit WindowKindRegistration(WindowKind kind);
};

}  // namespace kovarel
