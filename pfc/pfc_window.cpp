// The PFC module's main window `PFC`: an empty window whose menu bar starts the
// design wizard, opens the three circuit pictures and leads back to the start
// window.

#include "common/window_steps.h"

namespace kovarel {

namespace {

WindowKind pfcWindow() {
    // The start window comes back as the user left it, still showing "PFC模块";
    // pages and pictures that are open stay open.
    const Handler leaveModule = taking({show("ks"), close("PFC")});
    WindowKind kind;
    kind.spec = {.name = "PFC",
                 .caption = "PFCKovarel",
                 .clientWidth = 521,
                 .clientHeight = 452,
                 .menus = {{"计算", "计算", {{"主功率元件计算", "主功率元件计算"}}},
                           // The pictures' items stand in the order 1, 3, 2.
                           {"看图说明", "看图说明",
                            {{"看图说明1", "看图说明1"}, {"看图说明3", "看图说明3"}, {"看图说明2", "看图说明2"}}},
                           {"退出", "退出", {}}}};
    kind.clicks = {{"主功率元件计算", showing("gl")},
                   {"看图说明1", showing("tu1")},
                   {"看图说明2", showing("tu2")},
                   {"看图说明3", showing("tu3")},
                   {"退出", leaveModule}};
    // Its close box leaves the module too, so that closing it never strands the
    // user with nothing but hidden windows.
    kind.closeBox = leaveModule;
    return kind;
}

const WindowKindRegistration registration{pfcWindow()};

}  // namespace

}  // namespace kovarel
