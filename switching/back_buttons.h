#pragma once

// "返回" buttons that do more than close their window: they put the blank texts
// back into the window's outputs, before or after closing it, or bring the main
// menu back. A write after the close goes through the registry's touch, so it
// creates the window anew, hidden, with its design defaults; the next opening
// shows those, and a hidden window never keeps the program running on its own.

namespace kovarel {

class Window;

// Closes the window, then blanks its outputs.
void closeThenBlankOutputs(Window& window);
// Closes the window, shows the switching-supply main menu (created anew if
// "退出" closed it), then blanks the window's outputs.
void closeShowMainMenuThenBlankOutputs(Window& window);
// Blanks the window's outputs, then closes it.
void blankOutputsThenClose(Window& window);
// Shows the switching-supply main menu (created anew if "退出" closed it), then
// closes the window.
void showMainMenuThenClose(Window& window);

}  // namespace kovarel
