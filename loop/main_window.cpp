// The loop module's main window `Quelmar`: its menu leads into the design mode
// and the teaching mode, and "退出" back to the start window.

#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

WindowKind mainWindow() {
    WindowKind kind = loopWindow({.name = "Quelmar",
                                  .caption = "Kovarel-环路专题",
                                  .clientWidth = 521,
                                  .clientHeight = 452,
                                  .menus = {{"设计部分", "设计部分", {{"设计模式", "设计模式"}}},
                                            {"教学部分", "教学部分", {{"教学模式", "教学模式"}}},
                                            {"退出", "退出", {}}}});
    // Its close box leaves the module as "退出" does, rather than stranding the
    // user with nothing but hidden windows.
    kind.closeBox = kind.clicks.at("退出");
    return kind;
}

const WindowKindRegistration registration{mainWindow()};

}  // namespace

}  // namespace kovarel::loop
