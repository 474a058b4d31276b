#pragma once

#include <QWidget>

#include "common/window_spec.h"

class QMenuBar;

namespace kovarel {

class Window;

// Turns a description into widgets: frame, icon, font, menu bar (nullptr when the
// window has none) and the client area with every control, created in
// description order so that the tab order follows the reading order.
struct BuiltWindow {
    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
};
BuiltWindow buildWindow(Window& window, const WindowSpec& spec);

}  // namespace kovarel
