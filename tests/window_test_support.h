#pragma once

// Small helpers so that a window test reads as what a user does: find a window
// and a control by name, type, click, read back.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/window.h"
#include "common/window_registry.h"

class QImage;
class QMessageBox;

namespace kovarel::test {

// A program whose end is counted instead of quitting the test.
struct Program {
    int ends = 0;
    WindowRegistry windows{[this] { ++ends; }};
};

// The control of that name in the window, as the given widget type (nullptr if absent).
template <typename T>
T* controlOf(Window& window, std::string_view name) {
    return qobject_cast<T*>(window.control(name));
}

// Replaces the text of a field or an editable combo box as typing would.
void type(Window& window, std::string_view control, const QString& text);
// Types into a control that has the focus as a user's keyboard does: Latin
// characters as key presses, every run of other characters (Chinese) committed
// at once by an input method. Completion and the like see what a user's typing
// passes them.
void typeKeys(QWidget* editor, const QString& text);
// Clicks a button, an option button or a label with the mouse, or triggers a menu item.
void click(Window& window, std::string_view control);
// Presses a key in a control, as the user would with the focus there.
void press(Window& window, std::string_view control, Qt::Key key);

// Arranges for the next modal message box to be inspected and then closed with
// its OK button; returns a flag that becomes true once that happened.
std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox&)> inspect);

// Lets the event loop run the deferred deletions of closed windows.
void destroyClosedWindows();

// The client area's size: the window without its menu bar.
QSize clientSize(Window& window);

// The rectangle around every pixel in the area (the whole image if none) that
// differs from the image's top-left corner, which pictures leave as background.
QRect inkBounds(const QImage& image, QRect area = {});

// Texts of a window's controls, by control name.
using Texts = std::vector<std::pair<std::string, std::string>>;

// The switching-supply main menu, entered from a fresh start window.
Window& enterSwitchingModule(Program& program);
// Types each text into its field, in order.
void typeAll(Window& window, const Texts& texts);
// Each control that does not show its expected text, as `Text6 "1" (expected "2")`;
// empty when all agree.
QString differences(Window& window, const Texts& expected);

}  // namespace kovarel::test
