// The PFC and loop modules' main windows, empty until their menus are built:
// the start window can already hand over to them and take the user back.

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
const WindowKindRegistration loop{emptyMainWindow("Quelmar", "Kovarel-环路专题", Icon::Loop)};

}  // namespace

}  // namespace kovarel
