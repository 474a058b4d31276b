// Developer tool: shows one window of the program on a real X server and saves
// a screenshot of it, so that its pictures and texts can be looked at as a user
// sees them. Run it through scripts/screenshot.
//
//   window_shot OUT.png WINDOW [STEP...]
//
// WINDOW is shown through the program's registry, as a menu item would show it
// (its Load runs). The steps then run in order, each like a user's action:
//   type:CONTROL=TEXT   replace a field's or combo box's text
//   click:CONTROL       click a button, option button, label or menu item
//   show:OTHER          show another window; later steps and the shot address it
// A CONTROL may be written OTHER/CONTROL to address another window.

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "common/fonts.h"
#include "common/window.h"
#include "common/window_registry.h"

namespace {

using kovarel::Window;
using kovarel::WindowRegistry;

int fail(const char* message, const QString& detail = {}) {
    std::fprintf(stderr, "window_shot: %s %s\n", message, qPrintable(detail));
    return 2;
}

// Waits until the window is mapped and has painted, letting the event loop run.
void settle(QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    window.repaint();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(kovarel::songti(9));
    if (argc < 3) return fail("usage: window_shot OUT.png WINDOW [type:C=TEXT | click:C | show:W]...");

    WindowRegistry windows([] {});
    std::string current = argv[2];
    windows.show(current);

    for (int i = 3; i < argc; ++i) {
        const QString step = QString::fromUtf8(argv[i]);
        const qsizetype colon = step.indexOf(':');
        if (colon < 0) return fail("a step needs a verb:", step);
        const QString verb = step.left(colon);
        QString target = step.mid(colon + 1);
        QString text;
        if (verb == "type") {
            const qsizetype equals = target.indexOf('=');
            if (equals < 0) return fail("type needs CONTROL=TEXT:", step);
            text = target.mid(equals + 1);
            target = target.left(equals);
        }
        if (verb == "show") {
            current = target.toStdString();
            windows.runHandler([&] { windows.show(current); });
            continue;
        }
        std::string window = current;
        if (const qsizetype slash = target.indexOf('/'); slash >= 0) {
            window = target.left(slash).toStdString();
            target = target.mid(slash + 1);
        }
        Window& addressed = windows.touch(window);
        const std::string control = target.toStdString();
        if (!addressed.control(control)) return fail("no such control:", QString::fromStdString(window) + "/" + target);
        if (verb == "type")
            addressed.setText(control, text);
        else if (verb == "click")
            windows.runHandler([&] { addressed.click(control); });
        else
            return fail("unknown verb:", verb);
        if (windows.hasEnded()) return fail("the program ended at", step);
    }

    Window* shown = windows.find(current);
    if (!shown || !shown->isVisible()) return fail("the window is not on screen:", QString::fromStdString(current));
    settle(*shown);
    const QPixmap shot = shown->screen()->grabWindow(shown->winId());
    if (shot.isNull() || !shot.save(QString::fromUtf8(argv[1]))) return fail("could not save", QString::fromUtf8(argv[1]));
    std::printf("%s: %dx%d\n", argv[1], shot.width(), shot.height());
    return 0;
}
