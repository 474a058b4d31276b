/*
 * Click handlers that pair a window's close with blanking its outputs, showing the main menu, or
 * both; their order decides whether blank texts reach the open window or a new hidden one.
 */
#include "switching/back_buttons.h"

#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel {

namespace {

// Writes each output's blank text into the kind's instance, touching it into
// existence first if it is closed.
void blankOutputs(WindowRegistry& windows, const WindowKind& kind) {
    // Blank means the design text, such as " " for Text5 of `tongdai`; inputs are skipped, and a
    // kind without outputs touches nothing.
    for (const ControlSpec& control : kind.spec.controls)
        if (control.role == Role::Output) windows.touch(kind.spec.name).setText(control.name, QString::fromStdString(control.text));
}

}  // namespace

void closeThenBlankOutputs(Window& window) {
    WindowRegistry& windows = window.registry();
    windows.close(window.name());
    blankOutputs(windows, window.kind());
}

void closeShowMainMenuThenBlankOutputs(Window& window) {
    WindowRegistry& windows = window.registry();
    windows.close(window.name());
    windows.show(kMainMenuWindow);
    blankOutputs(windows, window.kind());
}

// The window is still open when touch looks it up, so the close leaves no hidden instance behind.
void blankOutputsThenClose(Window& window) {
    blankOutputs(window.registry(), window.kind());
    window.registry().close(window.name());
}

void showMainMenuThenClose(Window& window) {
    window.registry().show(kMainMenuWindow);
    window.registry().close(window.name());
}

}  // namespace kovarel
