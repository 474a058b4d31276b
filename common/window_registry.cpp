/*
 * Maps each kind's name to its one live window. Show, hide and touch create an absent window on
 * the way, while close removes the entry and leaves the deletion to the event loop. Click handlers
 * pass through runHandler, whose count of running handlers postpones the end-of-program check
 * until the outermost returns.
 */
#include "common/window_registry.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/window.h"

namespace kovarel {

WindowRegistry::WindowRegistry(EndAction onEnd) : onEnd_(std::move(onEnd)) {
    if (!onEnd_) onEnd_ = [] { QCoreApplication::quit(); };
}

WindowRegistry::~WindowRegistry() {
    for (auto& [name, window] : windows_) delete window.data();
}

Window* WindowRegistry::find(std::string_view kind) const {
    auto found = windows_.find(kind);
    return found == windows_.end() ? nullptr : found->second.data();
}

Window& WindowRegistry::create(std::string_view kind) {
    const WindowKind* windowKind = findWindowKind(kind);
    if (!windowKind) qFatal("no window of the kind %.*s", static_cast<int>(kind.size()), kind.data());
    auto* window = new Window(*windowKind, *this);
    // Entered before load runs, so a Load that touches its own kind finds this instance instead of
    // creating another without end.
    windows_.insert_or_assign(std::string(kind), QPointer<Window>(window));
    window->load();
    return *window;
}

Window& WindowRegistry::touch(std::string_view kind) {
    Window* window = find(kind);
    return window ? *window : create(kind);
}

Window& WindowRegistry::show(std::string_view kind) {
    Window& window = touch(kind);
    if (window.isVisible()) {
        // Already on screen, perhaps behind others: bring it to the front, so that
        // a menu choice never seems to do nothing.
        window.raise();
        window.activateWindow();
    } else {
        window.show();
    }
    return window;
}

Window& WindowRegistry::hide(std::string_view kind) {
    Window& window = touch(kind);
    window.hide();
    return window;
}

void WindowRegistry::dispose(Window* window) {
    if (!window) return;
    window->hide();
    window->deleteLater();
}

void WindowRegistry::close(std::string_view kind) {
    auto found = windows_.find(kind);
    if (found == windows_.end()) return;
    Window* window = found->second.data();
    // The entry goes first, so find already reports the kind absent while the window is being
    // hidden.
    windows_.erase(found);
    dispose(window);
}

void WindowRegistry::end() {
    if (ended_) return;
    // Set first, because a handler that called end() still returns into runHandler, whose final
    // check must not end the program twice.
    ended_ = true;
    for (auto& [name, window] : windows_) dispose(window.data());
    windows_.clear();
    onEnd_();
}

void WindowRegistry::runHandler(const std::function<void()>& handler) {
    if (ended_) return;
    ++runningHandlers_;
    handler();
    --runningHandlers_;
    // With a handler started inside another the count runs 1, 2, 1, 0, and only the 0 leads to the
    // check.
    if (runningHandlers_ == 0) endIfNothingVisible();
}

void WindowRegistry::closedByUser(Window& window) {
    if (find(window.name()) != &window) return;  // already closed by the program
    if (const Handler& closeBox = window.kind().closeBox) {
        // Runs in place of closing: the window stays registered unless the handler closes it.
        runHandler([&] { closeBox(window); });
        return;
    }
    close(window.name());
    if (runningHandlers_ == 0) endIfNothingVisible();
}

bool WindowRegistry::anyVisible() const {
    // A QPointer turns null once its window is destroyed, hence the test before isVisible.
    return std::any_of(windows_.begin(), windows_.end(),
                       [](const auto& entry) { return entry.second && entry.second->isVisible(); });
}

void WindowRegistry::endIfNothingVisible() {
    if (!ended_ && !anyVisible()) end();
}

}  // namespace kovarel
