// The PFC module's main window, empty until its menu is built:
// the start window can already hand over to it and take the user back.

#include "common/window_kind.h"

namespace kovarel {

namespace {

WindowKind emptyMainWindow(std::string name, std::string caption, Icon icon) {
    WindowKind kind;
    kind.spec = {.name = std::move(name), .caption = std::move(caption), .clientWidth = 521, .clientHeight = 452,
                 .icon = icon};
    return kind;
}

const WindowKindRegistration pfc{emptyMainWindow("PFC", "PFCKovarel", Icon::Program)};

}  // namespace

}  // namespace kovarel
