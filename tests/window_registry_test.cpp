/*
 * Checks the life cycle of windows in WindowRegistry, using two small kinds registered here. The
 * registry keeps at most one window per kind: show, touch and hide create it when absent, and its
 * load runs once per creation. Closing takes a window out of the registry at once but deletes it
 * later, so a running handler can still use it. When a close or a handler leaves no window
 * visible, the program ends. The slots tell reuse from re-creation by pointers, typed texts and
 * the shared counter `loads`.
 */
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/window_kind.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

int loads = 0;  // Loads of the fixture window "甲"

// Two small windows: "甲" counts its Loads and its button closes itself, then
// touches and shows itself again within the same handler; "乙" only closes.
WindowKind fixtureA() {
    WindowKind kind;
    // The two spaces in Text2 are its design text, so they are there after each creation, whatever
    // was typed before.
    kind.spec = {.name = "甲", .caption = "甲窗", .clientWidth = 200, .clientHeight = 120,
                 .controls = {inputField("Text1", {10, 10, 60, 25}, "20"),
                              outputField("Text2", {10, 40, 60, 25}, "  "),
                              button("Command1", {10, 80, 65, 25}, "重开"),
                              button("Command2", {90, 80, 65, 25}, "返回", ButtonAction::Close)}};
    kind.load = [](Window&) { ++loads; };
    // Expects Text1 to hold "typed", so a slot has to type that before it clicks "Command1". A
    // failed check returns only from this lambda, but the slot is still reported as failed.
    kind.clicks = {{"Command1", [](Window& self) {
                        WindowRegistry& windows = self.registry();
                        windows.close("甲");
                        // The handler runs on: its own closed window is still readable...
                        QCOMPARE(self.text("Text1"), QStringLiteral("typed"));
                        // ...and touching the kind creates it anew, hidden, with its defaults.
                        Window& fresh = windows.touch("甲");
                        QVERIFY(&fresh != &self);
                        QVERIFY(!fresh.isVisible());
                        QCOMPARE(fresh.text("Text1"), QStringLiteral("20"));
                        // Shows the window that touch has just created, so the whole handler adds
                        // one Load, not two.
                        windows.show("甲");
                    }}};
    return kind;
}

WindowKind fixtureB() {
    WindowKind kind;
    kind.spec = {.name = "乙", .caption = "乙窗", .clientWidth = 200, .clientHeight = 120,
                 .controls = {button("Command1", {10, 80, 65, 25}, "返回", ButtonAction::Close)}};
    return kind;
}

// Registered during static initialisation, before main() runs, so both kinds are known when the
// first slot asks for them.
const WindowKindRegistration registrationA{fixtureA()};
const WindowKindRegistration registrationB{fixtureB()};

class WindowRegistryTest : public QObject {
    Q_OBJECT

private slots:
    // `loads` outlives each slot, and the slots compare it with exact counts, so it starts again
    // from 0.
    void init() { loads = 0; }
    void cleanup() { test::destroyClosedWindows(); }

    void showCreatesOnceAndRunsLoadOnce() {
        test::Program program;
        Window& first = program.windows.show("甲");
        QVERIFY(first.isVisible());
        QCOMPARE(loads, 1);
        QCOMPARE(first.text("Text1"), QStringLiteral("20"));
        QCOMPARE(first.text("Text2"), QStringLiteral("  "));  // the blank text the Load writes
        test::type(first, "Text1", "33");
        QCOMPARE(&program.windows.show("甲"), &first);
        QCOMPARE(loads, 1);
        // A window created anew would show 20 here.
        QCOMPARE(first.text("Text1"), QStringLiteral("33"));
    }

    void hideKeepsValuesAndShowDoesNotReload() {
        test::Program program;
        Window& window = program.windows.show("甲");
        test::type(window, "Text1", "33");
        // Hiding keeps the window and its texts, whereas closing would drop both.
        program.windows.hide("甲");
        QVERIFY(!window.isVisible());
        QCOMPARE(&program.windows.show("甲"), &window);
        QCOMPARE(window.text("Text1"), QStringLiteral("33"));
        QCOMPARE(loads, 1);
    }

    void touchCreatesHiddenWithLoadOnce() {
        test::Program program;
        Window& touched = program.windows.touch("甲");
        QVERIFY(!touched.isVisible());
        QCOMPARE(loads, 1);
        QCOMPARE(touched.text("Text2"), QStringLiteral("  "));
        // The second touch reaches the same window, so the new caption must still be there once it
        // is shown.
        program.windows.touch("甲").setCaption("改");
        QCOMPARE(&program.windows.show("甲"), &touched);
        QCOMPARE(touched.windowTitle(), QStringLiteral("改"));
        QCOMPARE(loads, 1);
        // hide of an absent kind creates it too, and it stays hidden
        QVERIFY(!program.windows.hide("乙").isVisible());
    }

    void closeDestroysAndShowRecreatesWithDefaults() {
        test::Program program;
        Window& window = program.windows.show("甲");
        // Keeps a window visible while "甲" is closed, so the program goes on and `ends` stays 0.
        program.windows.show("乙");
        test::type(window, "Text1", "33");
        // QPointer turns null when the window is deleted. That tells the two stages apart: out of
        // the registry right after close, destroyed only by destroyClosedWindows().
        QPointer<Window> old(&window);
        program.windows.close("甲");
        QCOMPARE(program.windows.find("甲"), nullptr);
        program.windows.close("甲");  // closing an absent kind does nothing
        test::destroyClosedWindows();
        QVERIFY(old.isNull());
        Window& again = program.windows.show("甲");
        QCOMPARE(again.text("Text1"), QStringLiteral("20"));
        QCOMPARE(loads, 2);
        QCOMPARE(program.ends, 0);
    }

    void handlerOutlivesItsClosedWindow() {
        test::Program program;
        Window& window = program.windows.show("甲");
        test::type(window, "Text1", "typed");
        QPointer<Window> old(&window);
        test::click(window, "Command1");
        QVERIFY(!old.isNull());  // deletion waits for the event loop
        Window* fresh = program.windows.find("甲");
        // The old window still exists at this point, so the fresh one cannot have got the same
        // address.
        QVERIFY(fresh && fresh != old && fresh->isVisible());
        QCOMPARE(loads, 2);
        QCOMPARE(program.ends, 0);  // a handler that closes its window and shows another never ends the program
        test::destroyClosedWindows();
        QVERIFY(old.isNull());
        QCOMPARE(program.windows.find("甲"), fresh);
    }

    void programEndsWhenAHandlerLeavesNoWindowVisible() {
        test::Program program;
        // Creates "甲" without showing it: a hidden window must not keep the program running.
        program.windows.hide("甲");
        Window& b = program.windows.show("乙");
        // The handler closes the last visible window, and the end follows without any further
        // call.
        test::click(b, "Command1");
        QCOMPARE(program.ends, 1);
        QVERIFY(program.windows.hasEnded());
        QCOMPARE(program.windows.find("甲"), nullptr);  // the hidden window went with it
    }

    void programEndsWhenTheCloseBoxLeavesNoWindowVisible() {
        test::Program program;
        Window& a = program.windows.show("甲");
        Window& b = program.windows.show("乙");
        b.close();
        QCOMPARE(program.windows.find("乙"), nullptr);
        // "甲" is still visible; only closing it as well ends the program, and it ends once.
        QCOMPARE(program.ends, 0);
        a.close();
        QCOMPARE(program.ends, 1);
    }

    void endClosesEverythingAndRunsNoFurtherHandler() {
        test::Program program;
        Window& a = program.windows.show("甲");
        // A hidden window, to see that end() closes those too.
        program.windows.hide("乙");
        program.windows.end();
        QCOMPARE(program.ends, 1);
        QCOMPARE(program.windows.find("甲"), nullptr);
        QCOMPARE(program.windows.find("乙"), nullptr);
        // Reading through the reference is still valid, because the closed window is not deleted
        // until later.
        QVERIFY(!a.isVisible());
        bool ran = false;
        // After the end the registry drops the handler without calling it.
        program.windows.runHandler([&] { ran = true; });
        QVERIFY(!ran);
    }

    void enterAndEscapeNeverCloseAWindow() {
        test::Program program;
        Window& window = program.windows.show("甲");
        test::type(window, "Text1", "33");
        // A Qt dialog by default takes Escape as a request to close, and Return may press a
        // button. Both a field and a button get the keys. Here "Command2" would close the window
        // and "Command1" would replace it, which the pointer and the load count below would
        // reveal.
        for (const char* control : {"Text1", "Command1"}) {
            test::press(window, control, Qt::Key_Return);
            test::press(window, control, Qt::Key_Enter);
            test::press(window, control, Qt::Key_Escape);
        }
        QCOMPARE(program.windows.find("甲"), &window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.text("Text1"), QStringLiteral("33"));
        QCOMPARE(loads, 1);
    }

    void focusStartsOnTheFirstInput() {
        test::Program program;
        Window& window = program.windows.show("甲");
        // focusWidget() reports the focus of the active window only, so this window is activated
        // first. Text1 is its only input, since Text2 is an output field.
        QApplication::setActiveWindow(&window);
        QCOMPARE(QApplication::focusWidget(), window.control("Text1"));
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::WindowRegistryTest)
#include "window_registry_test.moc"
