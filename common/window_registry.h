#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kovarel {

class Window;

// The window that "close and show the main menu" buttons bring back.
inline constexpr std::string_view kMainMenuWindow = "开关Kovarel";

// Keeps the one instance of each kind of window and decides when it is created,
// shown, hidden and destroyed.
//
//   absent --show--> shown     created with its design values, Load runs
//   absent --hide/touch--> hidden   created the same way, stays hidden
//   hidden --show--> shown     values as they were, no Load
//   shown  --hide--> hidden    values kept
//   any    --close--> absent   instance and values destroyed
//   any    --end--> program ended
//
// The end of the program: it ends at once on end(); otherwise it ends when,
// after a handler has run to its end or after a close box, no window is
// visible, so hidden windows never keep an invisible process alive. It is
// judged only once the outermost handler has finished, so a handler that closes
// its own window and then shows another never ends the program.
//
// A handler runs to its end even after it closed its own window: close drops the
// instance from the registry at once (a later touch creates it anew) and leaves
// the widget's destruction to the event loop.
class WindowRegistry {
public:
    using EndAction = std::function<void()>;

    // onEnd runs when the program ends; by default it quits the application.
    explicit WindowRegistry(EndAction onEnd = {});
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    Window& show(std::string_view kind);
    Window& hide(std::string_view kind);
    Window& touch(std::string_view kind);
    void close(std::string_view kind);
    void end();

    // The instance of a kind, or nullptr when it is absent; creates nothing.
    Window* find(std::string_view kind) const;
    bool hasEnded() const { return ended_; }
    // Whether any window of the program is on screen.
    bool anyVisible() const;

    // Runs a click handler and then applies the end-of-program rule.
    void runHandler(const std::function<void()>& handler);
    // The title-bar close box of a window.
    void closedByUser(Window& window);

private:
    Window& create(std::string_view kind);
    void endIfNothingVisible();
    static void dispose(Window* window);

    std::map<std::string, QPointer<Window>, std::less<>> windows_;
    EndAction onEnd_;
    int runningHandlers_ = 0;
    bool ended_ = false;
};

}  // namespace kovarel
