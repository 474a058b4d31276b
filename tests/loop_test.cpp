// The loop module as a user walks it: which windows exist, hidden or shown,
// after every button, what the option buttons show, what the result window
// copies, and where the close boxes lead. The expected tables are written
// here from the design, not taken from the program's own route data.

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/loop_example.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// Every window that a walk can create: the start window and the module's fourteen.
const std::vector<std::string> kWindows = {"ks",     "Quelmar", "hlsj",  "sjms",  "fjhlsj", "sjbchl", "补偿计算", "bcjs2",
                                           "bcjs3",  "bcjs4",   "xsjg",  "hlzs",  "zs1",    "zs2",    "zs3"};

// Stands in a Move where a control's name would be; perform() closes the window instead of
// clicking when it finds this text.
constexpr const char* kCloseBox = "close box";

// A click (or the close box) of a visible window, and the windows that then
// exist: the one shown (none once the program has ended) and those hidden;
// every other window is absent.
struct Move {
    const char* window;
    const char* control;
    // Null means that the program has ended: expectWindows() then wants no window at all and one
    // end counted.
    const char* shown;
    // Must be complete, since a window that exists but is neither shown nor listed here fails the
    // check.
    std::vector<std::string> hidden;
};
using Walk = std::vector<Move>;

// The start window with "环路模块" chosen, ready for its "登录".
test::Program* startWithTheLoopModuleChosen(test::Program& program) {
    // The window must be shown before its combo box can be set. The choice stays in ks, so the
    // walks that come back to ks need not choose again.
    Window& ks = program.windows.show("ks");
    test::type(ks, "Combo1", QStringLiteral("环路模块"));
    return &program;
}

// QVERIFY2 returns from this function only. The callers have to ask QTest::currentTestFailed()
// before they go on, as walk() and go() do.
void perform(test::Program& program, const char* windowName, const char* control) {
    Window* window = program.windows.find(windowName);
    // A user can only click what is on screen, so a window that exists but is hidden is a failure
    // too. The check also keeps a null pointer from being used below.
    QVERIFY2(window && window->isVisible(), windowName);
    // The string_view compares the characters; a plain == on two char pointers would compare
    // addresses.
    if (std::string_view(control) == kCloseBox)
        window->close();
    else
        test::click(*window, control);
    // Closed windows have to be gone before the state is checked, because expectWindows() tells
    // absent from hidden by whether find() still returns a window. The window pointer must not be
    // used after this.
    test::destroyClosedWindows();
}

// Checks every window's state; exactly the one named is on screen.
void expectWindows(test::Program& program, const Move& move) {
    // Opens each failure message, so that a long walk tells which move went wrong, for example
    // "after sjms Command3: sjbchl not shown".
    const QString where = QStringLiteral("after %1 %2: ").arg(QString::fromUtf8(move.window), QString::fromUtf8(move.control));
    int visible = 0;
    for (const std::string& name : kWindows) {
        Window* window = program.windows.find(name);
        const QString what = where + QString::fromStdString(name);
        const bool hidden = std::find(move.hidden.begin(), move.hidden.end(), name) != move.hidden.end();
        // The test for null comes first, because comparing a std::string with a null char pointer
        // is undefined behaviour.
        if (move.shown && name == move.shown)
            QVERIFY2(window && window->isVisible(), qPrintable(what + " not shown"));
        else if (hidden)
            QVERIFY2(window && !window->isVisible(), qPrintable(what + " not hidden"));
        else
            QVERIFY2(!window, qPrintable(what + " not absent"));
        // The condition counts as 0 or 1, and an absent window as 0.
        visible += window && window->isVisible();
    }
    QCOMPARE(visible, move.shown ? 1 : 0);
    // The program may end just once, and only on a move that leaves nothing shown. An end counted
    // too early fails at the move that caused it.
    QCOMPARE(program.ends, move.shown ? 0 : 1);
}

// Stops at the first failed move, since each later move starts from the state that this one should
// have left and would only add misleading failures.
void walk(test::Program& program, const Walk& moves) {
    for (const Move& move : moves) {
        perform(program, move.window, move.control);
        // A failed QVERIFY2 left perform() but not this loop. Without this test the windows would
        // be checked after a click that never happened.
        if (QTest::currentTestFailed()) return;
        expectWindows(program, move);
        if (QTest::currentTestFailed()) return;
    }
}

// Clicks in turn, each on a visible window, without checking the states between.
void go(test::Program& program, const std::vector<std::pair<const char*, const char*>>& clicks) {
    // For reaching a starting point quickly. Each window must still be visible when its turn
    // comes, so a wrong route fails at the first click that it makes impossible.
    for (const auto& [window, control] : clicks) {
        perform(program, window, control);
        if (QTest::currentTestFailed()) return;
    }
}

// Returns a reference, so it can't fail softly: QVERIFY only works in a function returning void. A
// missing window therefore aborts the whole run with its name. Visibility is not asked for, so
// hidden pages can be read as well.
Window& find(test::Program& program, const char* name) {
    Window* window = program.windows.find(name);
    if (!window) qFatal("no window %s", name);
    return *window;
}

// The second click is on a menu entry, named by its text and not by a control name. Both lead from
// ks to hlsj, whether or not hlsj already exists.
const std::vector<std::pair<const char*, const char*>> kToClassChoice = {{"ks", "Command1"}, {"Quelmar", "设计模式"}};

// The six rows of the result window, the fields of the class that it shows.
QStringList resultRows(Window& results) {
    // The window holds separate fields for the two classes, and whether Text1 is shown decides
    // which three are read. The compensator's Text7 to Text9 follow for both, so the list has the
    // order gain, fp, fesr and then the compensator's results.
    QStringList rows;
    const bool forward = results.isShown("Text1");
    for (const char* field : forward ? std::vector<const char*>{"Text1", "Text2", "Text3"}
                                     : std::vector<const char*>{"Text4", "Text5", "Text6"})
        rows << results.text(field);
    for (const char* field : {"Text7", "Text8", "Text9"}) rows << results.text(field);
    return rows;
}

// The order is that of the map's keys, as strings. This suits the example maps, whose names have
// one digit each; a "Text10" would sort before "Text2".
QStringList texts(const test::Fields& fields) {
    QStringList list;
    for (const auto& [field, text] : fields) list << QString::fromStdString(text);
    return list;
}

// The walks, each from the start window with "环路模块" chosen.
const std::vector<std::pair<const char*, Walk>>& walks() {
    // Built once, on the first call, and kept until the program ends, so the references and the
    // row names taken from it stay valid.
    static const std::vector<std::pair<const char*, Walk>> table = [] {
        std::vector<std::pair<const char*, Walk>> all;
        // The two windows hidden behind each page of the module: the start window and the main
        // menu.
        const std::vector<std::string> module = {"ks", "Quelmar"};
        // Takes the list by value and returns a longer copy, so module and inHlsj can be used
        // again for each move.
        auto plus = [](std::vector<std::string> windows, std::initializer_list<std::string> more) {
            windows.insert(windows.end(), more);
            return windows;
        };
        // What is hidden once hlsj has been left by its next button: ks, Quelmar and hlsj.
        const auto inHlsj = plus(module, {"hlsj"});

        // Going back hides a page and does not close it, so sjms joins the hidden list when hlsj
        // shows again and leaves it when sjms returns. The last click ends the program: no window
        // may be left, hidden ones included.
        all.emplace_back("forward class, type 1, back and forth", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Command2", "sjms", inHlsj},
            {"sjms", "Command2", "hlsj", plus(module, {"sjms"})},
            {"hlsj", "Command2", "sjms", inHlsj},
            {"sjms", "Command3", "sjbchl", plus(inHlsj, {"sjms"})},
            {"sjbchl", "Command1", "sjms", plus(inHlsj, {"sjbchl"})},
            {"sjms", "Command3", "sjbchl", plus(inHlsj, {"sjms"})},
            {"sjbchl", "Command2", "补偿计算", plus(inHlsj, {"sjms", "sjbchl"})},
            {"补偿计算", "Command2", "sjbchl", plus(inHlsj, {"sjms", "补偿计算"})},
            {"sjbchl", "Command2", "补偿计算", plus(inHlsj, {"sjms", "sjbchl"})},
            // the result window reads the flyback page too, which is created hidden
            {"补偿计算", "Command1", "xsjg", plus(inHlsj, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
            {"xsjg", "Command1", nullptr, {}},
        });
        // Clicking an option changes no window, so its move expects the same state as before. The
        // types are taken in the order 3, 2, 4, and each page visited stays hidden behind the
        // next. At the end sjms appears among the hidden ones without having been visited, since
        // it is the other class's page here.
        all.emplace_back("flyback class, every type chosen in turn", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Option2", "hlsj", module},
            {"hlsj", "Command2", "fjhlsj", inHlsj},
            {"fjhlsj", "Command3", "sjbchl", plus(inHlsj, {"fjhlsj"})},
            {"sjbchl", "Command1", "fjhlsj", plus(inHlsj, {"sjbchl"})},
            {"fjhlsj", "Command3", "sjbchl", plus(inHlsj, {"fjhlsj"})},
            {"sjbchl", "Option3", "sjbchl", plus(inHlsj, {"fjhlsj"})},
            {"sjbchl", "Command2", "bcjs3", plus(inHlsj, {"fjhlsj", "sjbchl"})},
            {"bcjs3", "Command2", "sjbchl", plus(inHlsj, {"fjhlsj", "bcjs3"})},
            {"sjbchl", "Option2", "sjbchl", plus(inHlsj, {"fjhlsj", "bcjs3"})},
            {"sjbchl", "Command2", "bcjs2", plus(inHlsj, {"fjhlsj", "sjbchl", "bcjs3"})},
            {"bcjs2", "Command2", "sjbchl", plus(inHlsj, {"fjhlsj", "bcjs3", "bcjs2"})},
            {"sjbchl", "Option4", "sjbchl", plus(inHlsj, {"fjhlsj", "bcjs3", "bcjs2"})},
            {"sjbchl", "Command2", "bcjs4", plus(inHlsj, {"fjhlsj", "sjbchl", "bcjs3", "bcjs2"})},
            {"bcjs4", "Command1", "xsjg", plus(inHlsj, {"fjhlsj", "sjbchl", "bcjs3", "bcjs2", "bcjs4", "sjms"})},
        });
        // The choice page sjbchl already exists when the flyback page leads to it. Its back button
        // must then go to fjhlsj, although its first visit came from sjms, so what it remembers
        // has to change on each arrival.
        all.emplace_back("switching class: the marker leads back to the page it came from", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Command2", "sjms", inHlsj},
            {"sjms", "Command3", "sjbchl", plus(inHlsj, {"sjms"})},
            {"sjbchl", "Command1", "sjms", plus(inHlsj, {"sjbchl"})},
            {"sjms", "Command2", "hlsj", plus(module, {"sjms", "sjbchl"})},
            {"hlsj", "Option2", "hlsj", plus(module, {"sjms", "sjbchl"})},
            {"hlsj", "Command2", "fjhlsj", plus(inHlsj, {"sjms", "sjbchl"})},
            {"fjhlsj", "Command3", "sjbchl", plus(inHlsj, {"sjms", "fjhlsj"})},
            {"sjbchl", "Command1", "fjhlsj", plus(inHlsj, {"sjms", "sjbchl"})},
            {"fjhlsj", "Command2", "hlsj", plus(module, {"sjms", "sjbchl", "fjhlsj"})},
            {"hlsj", "Command1", "Quelmar", plus({"ks"}, {"hlsj", "sjms", "sjbchl", "fjhlsj"})},
        });
        // Each of the four pages has its own way home, and all are tried. Coming home hides the
        // page left, and 教学模式 then starts at hlzs again, not at the page last read.
        all.emplace_back("teaching pages forward, back and home", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "教学模式", "hlzs", module},
            {"hlzs", "Command2", "zs1", plus(module, {"hlzs"})},
            {"zs1", "Command1", "zs2", plus(module, {"hlzs", "zs1"})},
            {"zs2", "Command1", "zs3", plus(module, {"hlzs", "zs1", "zs2"})},
            {"zs3", "Command3", "zs2", plus(module, {"hlzs", "zs1", "zs3"})},
            {"zs2", "Command3", "zs1", plus(module, {"hlzs", "zs2", "zs3"})},
            {"zs1", "Command3", "hlzs", plus(module, {"zs1", "zs2", "zs3"})},
            {"hlzs", "Command1", "Quelmar", {"ks", "hlzs", "zs1", "zs2", "zs3"}},
            {"Quelmar", "教学模式", "hlzs", plus(module, {"zs1", "zs2", "zs3"})},
            {"hlzs", "Command2", "zs1", plus(module, {"hlzs", "zs2", "zs3"})},
            {"zs1", "Command2", "Quelmar", {"ks", "hlzs", "zs1", "zs2", "zs3"}},
            {"Quelmar", "教学模式", "hlzs", plus(module, {"zs1", "zs2", "zs3"})},
            {"hlzs", "Command2", "zs1", plus(module, {"hlzs", "zs2", "zs3"})},
            {"zs1", "Command1", "zs2", plus(module, {"hlzs", "zs1", "zs3"})},
            {"zs2", "Command2", "Quelmar", {"ks", "hlzs", "zs1", "zs2", "zs3"}},
            {"Quelmar", "教学模式", "hlzs", plus(module, {"zs1", "zs2", "zs3"})},
            {"hlzs", "Command2", "zs1", plus(module, {"hlzs", "zs2", "zs3"})},
            {"zs1", "Command1", "zs2", plus(module, {"hlzs", "zs1", "zs3"})},
            {"zs2", "Command1", "zs3", plus(module, {"hlzs", "zs1", "zs2"})},
            {"zs3", "Command2", "Quelmar", {"ks", "hlzs", "zs1", "zs2", "zs3"}},
        });
        // Leaving by 退出 removes Quelmar but keeps hlsj hidden, so the expected list there is hlsj
        // alone. The next Command1 on ks brings Quelmar back with hlsj still behind it.
        all.emplace_back("leaving the module and coming back", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Command1", "Quelmar", {"ks", "hlsj"}},
            {"Quelmar", "退出", "ks", {"hlsj"}},
            {"ks", "Command1", "Quelmar", {"ks", "hlsj"}},
            {"Quelmar", "教学模式", "hlzs", plus(module, {"hlsj"})},
            {"hlzs", "Command1", "Quelmar", {"ks", "hlsj", "hlzs"}},
            {"Quelmar", "设计模式", "hlsj", plus(module, {"hlzs"})},
        });
        // Each close box closes its window alone; with nothing of the program
        // left on screen, the start window comes back as it was left.
        all.emplace_back("close boxes", Walk{
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", kCloseBox, "ks", {}},
            {"ks", "Command1", "Quelmar", {"ks"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Command2", "sjms", inHlsj},
            {"sjms", kCloseBox, "ks", {"Quelmar", "hlsj"}},
            {"ks", "Command1", "Quelmar", {"ks", "hlsj"}},
            {"Quelmar", "设计模式", "hlsj", module},
            {"hlsj", "Command2", "sjms", inHlsj},
            {"sjms", "Command3", "sjbchl", plus(inHlsj, {"sjms"})},
            {"sjbchl", "Command2", "补偿计算", plus(inHlsj, {"sjms", "sjbchl"})},
            {"补偿计算", "Command1", "xsjg", plus(inHlsj, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
            {"xsjg", kCloseBox, "ks", plus({"Quelmar", "hlsj"}, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
            {"ks", "Command1", "Quelmar", plus(inHlsj, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
            {"Quelmar", "教学模式", "hlzs", plus(inHlsj, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
            {"hlzs", kCloseBox, "ks", plus({"Quelmar", "hlsj"}, {"sjms", "sjbchl", "补偿计算", "fjhlsj"})},
        });
        // In the last walk, closing sjms takes away sjms alone: ks comes on screen while Quelmar
        // and hlsj stay hidden. The next Command1 on ks shows Quelmar with hlsj still there, and
        // Command2 on hlsj shows sjms anew. Closing the result window works the same way, where
        // its Command1 would have ended the program.
        return all;
    }();
    return table;
}

class LoopModuleTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one. The test's
    // own Program has gone out of scope by then, and no closed window is left over for the next
    // test.
    void cleanup() { test::destroyClosedWindows(); }

    void walksLeaveOneWindowOfTheModuleOnScreen_data() {
        QTest::addColumn<int>("index");
        // The row carries only the walk's index, and the test looks the walk up again; the walk's
        // title names the row in the output.
        for (std::size_t i = 0; i < walks().size(); ++i) QTest::newRow(walks()[i].first) << static_cast<int>(i);
    }

    void walksLeaveOneWindowOfTheModuleOnScreen() {
        QFETCH(int, index);
        // Each row gets a Program of its own, so no window, choice or count of ends carries over
        // from one walk to the next.
        test::Program program;
        startWithTheLoopModuleChosen(program);
        walk(program, walks()[static_cast<std::size_t>(index)].second);
    }


    void windowsAsDesigned() {
        struct Designed {
            const char* window;
            const char* caption;
            // Control names don't tell the direction: Command1 goes back on hlsj but forward on
            // 补偿计算. The caption listed with each name settles which is which.
            std::vector<std::pair<const char*, const char*>> buttons;  // left to right, or top to bottom
        };
        // Captions are compared exactly, so the space at the end of "下一步 " on the compensator
        // pages belongs to the expected text. Quelmar lists no buttons because it is worked by its
        // menu bar, which is checked after the loop.
        const Designed windows[] = {
            {"Quelmar", "Kovarel-环路专题", {}},
            {"hlsj", "选择环路", {{"Command1", "上一步"}, {"Command2", "下一步"}}},
            {"sjbchl", "设计补偿环路", {{"Command1", "上一步"}, {"Command2", "下一步"}}},
            {"sjms", "正激环路设计", {{"Command2", "上一步"}, {"Command3", "下一步"}}},
            {"fjhlsj", "反激设计模式", {{"Command2", "上一步"}, {"Command3", "下一步"}}},
            {"补偿计算", "补偿计算1", {{"Command2", "上一步"}, {"Command1", "下一步 "}}},
            {"bcjs2", "补偿计算2", {{"Command2", "上一步"}, {"Command1", "下一步 "}}},
            {"bcjs3", "补偿计算3", {{"Command2", "上一步"}, {"Command1", "下一步 "}}},
            {"bcjs4", "补偿计算4", {{"Command2", "上一步"}, {"Command1", "下一步 "}}},
            {"xsjg", "显示结果", {{"Command1", "关闭"}}},
            {"hlzs", "教学模式", {{"Command1", "上一步"}, {"Command2", "下一步"}}},
            {"zs1", "知识1", {{"Command3", "上一步"}, {"Command1", "下一步"}, {"Command2", "返回主菜单"}}},
            {"zs2", "知识2", {{"Command3", "上一步"}, {"Command1", "下一步"}, {"Command2", "返回主菜单"}}},
            {"zs3", "知识3", {{"Command3", "上一步"}, {"Command2", "返回主菜单"}}},
        };
        for (const Designed& designed : windows) {
            // Each window is shown directly in a fresh Program, without the walk that leads to it,
            // so its design is checked apart from the routes.
            test::Program program;
            Window& window = program.windows.show(designed.window);
            QCOMPARE(window.windowTitle(), QString::fromUtf8(designed.caption));
            QCOMPARE(window.kind().spec.icon, Icon::Loop);
            // Lies above and to the left of any place inside the window, so that a first button at
            // (0, 0) would pass too.
            QPoint last(-1, -1);
            for (const auto& [name, caption] : designed.buttons) {
                QCOMPARE(window.text(name), QString::fromUtf8(caption));
                const QPoint place = test::controlOf<QPushButton>(window, name)->pos();
                // One coordinate has to grow from button to button, which accepts both a row and a
                // column. Buttons listed in the wrong order or lying on the same spot fail.
                QVERIFY2(place.x() > last.x() || place.y() > last.y(), name);
                last = place;
            }
        }

        test::Program program;
        Window& main = program.windows.show("Quelmar");
        // Each bar entry becomes "title:first item", or just its title if it has no menu, as with
        // 退出. The titles, their order and each menu's first item are thus compared in one go.
        QStringList bar;
        for (QAction* entry : main.findChild<QMenuBar*>()->actions())
            bar << entry->text() + (entry->menu() ? ":" + entry->menu()->actions().first()->text() : QString());
        QCOMPARE(bar, (QStringList{"设计部分:设计模式", "教学部分:教学模式", "退出"}));
        // the gain is entered as a ratio: no "(db)" on its caption
        QCOMPARE(program.windows.show("补偿计算").text("CaptionText1"), QStringLiteral("误差放大器增益"));
    }

    void everyPictureOfTheModuleIsFoundAndFitsItsBox() {
        for (const std::string& name : kWindows) {
            // The start window is in kWindows for the walks but does not belong to the module, so
            // its pictures are not looked at here.
            if (name == "ks") continue;
            test::Program program;
            Window& window = program.windows.show(name);
            // The pictures come from the window's own specification and not from a list in this
            // test, so one added to a page later is checked without a change here.
            for (const ControlSpec& control : window.kind().spec.controls) {
                if (control.kind != ControlKind::Picture) continue;
                const QString what = QString::fromStdString(name + " " + control.name);
                auto* picture = test::controlOf<FormulaPicture>(window, control.name);
                QVERIFY2(picture->isLoaded(), qPrintable(what));
                if (control.asset == "svg") continue;  // drawn scaled into its box
                // Pictures other than svg are measured at their own size, so both width and height
                // must be within the box. The failure message gives the size found.
                const QSize content = picture->contentSize();
                QVERIFY2(content.width() <= control.rect.width && content.height() <= control.rect.height,
                         qPrintable(what + QStringLiteral(" %1x%2").arg(content.width()).arg(content.height())));
            }
        }
    }

    void optionsShowTheirOwnPictures() {
        test::Program program;
        startWithTheLoopModuleChosen(program);
        go(program, kToClassChoice);
        Window& classes = find(program, "hlsj");
        // Option1 is the choice of a new page. Each check below looks at both options and both
        // pictures, so two selected or two shown at once would fail.
        QVERIFY(classes.isSelected("Option1") && !classes.isSelected("Option2"));
        QVERIFY(classes.isShown("Image1") && !classes.isShown("Image2"));
        test::click(classes, "Option2");
        QVERIFY(classes.isSelected("Option2") && !classes.isSelected("Option1"));
        QVERIFY(classes.isShown("Image2") && !classes.isShown("Image1"));
        test::click(classes, "Option1");
        QVERIFY(classes.isShown("Image1") && !classes.isShown("Image2"));
        // chosen with the arrow keys, as a keyboard user does
        classes.activateWindow();
        // Keyboard focus takes effect only in the active window, and activation may come some time
        // after the request. Without the wait the key press could miss the option button.
        QVERIFY(QTest::qWaitForWindowActive(&classes));
        test::controlOf<QWidget>(classes, "Option1")->setFocus();
        // The arrow key moves the selection to the next option button, without a click. The
        // picture must follow the selection itself and not just the mouse.
        test::press(classes, "Option1", Qt::Key_Down);
        QVERIFY(classes.isSelected("Option2"));
        QVERIFY(classes.isShown("Image2") && !classes.isShown("Image1"));
        // Back to the forward class, because the next clicks go through sjms; with Option2 chosen,
        // Command2 would lead to fjhlsj.
        test::click(classes, "Option1");

        go(program, {{"hlsj", "Command2"}, {"sjms", "Command3"}});
        Window& types = find(program, "sjbchl");
        // Gathers all the pictures shown among the eight, so comparing the list also catches one
        // that should have been hidden. Option n goes with Image n and Image n + 4: Option3 shows
        // Image3 and Image7.
        const auto shownPictures = [&] {
            QStringList shown;
            for (int i = 1; i <= 8; ++i)
                if (types.isShown("Image" + std::to_string(i))) shown << QStringLiteral("Image%1").arg(i);
            return shown;
        };
        QVERIFY(types.isSelected("Option1"));
        QCOMPARE(shownPictures(), (QStringList{"Image1", "Image5"}));
        // The options are taken out of order, so that each change has to hide the pair shown
        // before, whichever it was. Option3 comes last because the check after the loop needs a
        // choice other than the initial Option1.
        const std::pair<const char*, QStringList> choices[] = {{"Option3", {"Image3", "Image7"}},
                                                               {"Option4", {"Image4", "Image8"}},
                                                               {"Option2", {"Image2", "Image6"}},
                                                               {"Option3", {"Image3", "Image7"}}};
        for (const auto& [option, pictures] : choices) {
            test::click(types, option);
            QCOMPARE(shownPictures(), pictures);
        }
        // back and forward again: type 3 is kept, its Load does not run again
        go(program, {{"sjbchl", "Command1"}, {"sjms", "Command3"}});
        // The page was hidden and shown again in between, so both the selection and the pictures
        // must have outlived that.
        QVERIFY(types.isSelected("Option3"));
        QCOMPARE(shownPictures(), (QStringList{"Image3", "Image7"}));
    }

    void markerNamesThePageThatLedToTheCompensatorChoice() {
        test::Program program;
        startWithTheLoopModuleChosen(program);
        go(program, kToClassChoice);
        go(program, {{"hlsj", "Command2"}, {"sjms", "Command3"}});
        // Text1 of sjbchl holds the page of origin: 0 for sjms and 1 for fjhlsj. It is a working
        // field of the program and must not be on screen, as the next check asks.
        QCOMPARE(find(program, "sjbchl").text("Text1"), QStringLiteral("0"));
        QVERIFY(!find(program, "sjbchl").isShown("Text1"));
        // The second arrival meets a sjbchl that already exists with 0 in its marker. This shows
        // that the marker is written each time a page leads there, not only when the window is
        // created.
        go(program, {{"sjbchl", "Command1"}, {"sjms", "Command2"}, {"hlsj", "Option2"}, {"hlsj", "Command2"},
                     {"fjhlsj", "Command3"}});
        QCOMPARE(find(program, "sjbchl").text("Text1"), QStringLiteral("1"));
    }

    void resultWindowShowsTheWorkedExamples_data() {
        // A plain step such as "sjms/Command3" is a click; "type:sjms/Text3=200" puts 200 into a
        // field.
        QTest::addColumn<QStringList>("clicks");  // window/control pairs after the class choice shows
        QTest::addColumn<QStringList>("rows");
        // The page of the class that the clicks never visit. The result window must have created
        // it hidden, with the results of its default entries.
        QTest::addColumn<QString>("otherClassPage");
        QTest::addColumn<QStringList>("otherClassResults");
        const QStringList forward = texts(test::kForwardExample);
        const QStringList flyback = texts(test::kFlybackExample);
        // The first three rows come from the class's example and the last three from the
        // compensator's, joined in the order in which resultRows() reads them.
        QTest::newRow("forward class, type 1")
            << QStringList{"hlsj/Command2", "sjms/Command3", "sjbchl/Command2", "补偿计算/Command1"}
            << forward + texts(test::kType1Example) << "fjhlsj" << flyback;
        QTest::newRow("flyback class, type 3")
            << QStringList{"hlsj/Option2", "hlsj/Command2", "fjhlsj/Command3", "sjbchl/Option3", "sjbchl/Command2",
                           "bcjs3/Command1"}
            << flyback + texts(test::kType3Example) << "sjms" << forward;
        QTest::newRow("forward class, type 2: no pole")
            << QStringList{"hlsj/Command2", "sjms/Command3", "sjbchl/Option2", "sjbchl/Command2", "bcjs2/Command1"}
            << forward + texts(test::kType2Example) << "fjhlsj" << flyback;
        // Type 4 has entries but computes nothing, so its three rows stay blank while the flyback
        // rows are filled as usual.
        QTest::newRow("flyback class, type 4: nothing computed, whatever is typed")
            << QStringList{"hlsj/Option2", "hlsj/Command2", "fjhlsj/Command3", "sjbchl/Option4", "sjbchl/Command2",
                           "type:bcjs4/Text1=300", "type:bcjs4/Text2=1", "type:bcjs4/Text3=2", "bcjs4/Command1"}
            << flyback + QStringList{"", "", ""} << "sjms" << forward;
        // No page is asked to compute apart from its next button. Text3 at 200 gives the gain
        // 21.41 in place of 24.93, and Text2 at 2 halves the zero from 0.2843 to 0.1422; the
        // others keep their default results.
        QTest::newRow("entries taken over by each 下一步")
            << QStringList{"hlsj/Command2", "type:sjms/Text3=200", "sjms/Command3", "sjbchl/Command2",
                           "type:补偿计算/Text2=2", "补偿计算/Command1"}
            << QStringList{"21.4116214857141", "366.083192573012", "6171.92514689182", "49.5424250943933",
                           "0.142174704276615", "无极点"}
            << "fjhlsj" << flyback;
        // Text11 at 300 equals the default Text3, so the flyback gain is the log of 0; Text6 at 0
        // is a divisor of fesr, while fp reads neither. The last typing step has nothing after
        // "=", which blanks Text3, a divisor of the compensator's zero.
        QTest::newRow("undefined results still move on and are copied as they stand")
            << QStringList{"hlsj/Option2", "hlsj/Command2", "type:fjhlsj/Text11=300", "type:fjhlsj/Text6=0",
                           "fjhlsj/Command3", "sjbchl/Command2", "type:补偿计算/Text3=", "补偿计算/Command1"}
            << QStringList{"未定义", "112.933098432489", "未定义", "49.5424250943933", "未定义", "无极点"}
            << "sjms" << forward;
    }

    void resultWindowShowsTheWorkedExamples() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, rows);
        QFETCH(QString, otherClassPage);
        QFETCH(QStringList, otherClassResults);
        test::Program program;
        startWithTheLoopModuleChosen(program);
        go(program, kToClassChoice);
        for (const QString& click : clicks) {
            const bool typing = click.startsWith("type:");
            const QString target = typing ? click.mid(5) : click;
            const QString window = target.section('/', 0, 0);
            const QString control = target.section('/', 1).section('=', 0, 0);
            if (typing)
                test::type(find(program, qPrintable(window)), control.toStdString(), target.section('=', 1));
            else
                perform(program, qPrintable(window), qPrintable(control));
        }
        Window& results = find(program, "xsjg");
        QVERIFY(results.isVisible());
        QCOMPARE(resultRows(results), rows);
        const bool forward = otherClassPage == "fjhlsj";
        for (const char* field : {"Text1", "Text2", "Text3"}) QCOMPARE(results.isShown(field), forward);
        for (const char* field : {"Text4", "Text5", "Text6"}) QCOMPARE(results.isShown(field), !forward);
        // The shown fields stand apart, each with its own border; the forward
        // class's rows 1 and 2 are 8 pixels above the flyback ones, row 3 level.
        const QList<QLineEdit*> fields = results.findChildren<QLineEdit*>();
        for (QLineEdit* one : fields)
            for (QLineEdit* other : fields)
                if (one != other && one->isVisibleTo(&results) && other->isVisibleTo(&results))
                    QVERIFY2(!one->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry()),
                             qPrintable(one->objectName() + " touches " + other->objectName()));
        const auto top = [&](const char* field) { return test::controlOf<QLineEdit>(results, field)->y(); };
        QCOMPARE((QList<int>{top("Text4") - top("Text1"), top("Text5") - top("Text2"), top("Text6") - top("Text3")}),
                 (QList<int>{8, 8, 0}));
        // the page of the class not chosen exists, hidden, with the results of its defaults
        Window& other = find(program, qPrintable(otherClassPage));
        QVERIFY(!other.isVisible());
        QCOMPARE((QStringList{other.text("Text7"), other.text("Text8"), other.text("Text9")}), otherClassResults);
        for (const char* picture : {"Image1", "Image2"})
            QVERIFY(test::controlOf<FormulaPicture>(results, picture)->isLoaded());

        test::click(results, "Command1");
        QCOMPARE(program.ends, 1);
        for (const std::string& name : kWindows) QVERIFY(!program.windows.find(name));
    }

    // Pages are only hidden: leaving the module and entering it again finds them as they were.
    void pagesKeepTheirChoicesAndEntriesAcrossLeavingTheModule() {
        test::Program program;
        startWithTheLoopModuleChosen(program);
        go(program, kToClassChoice);
        go(program, {{"hlsj", "Command2"}});
        // Text3 is changed but left by the back button, so the page keeps the entry 200 beside
        // results that still belong to 300. The checks below rely on this difference.
        test::type(find(program, "sjms"), "Text3", QStringLiteral("200"));
        // Option2 is chosen just before leaving, so that the return can tell a kept choice from
        // the Option1 of a new page.
        go(program, {{"sjms", "Command2"}, {"hlsj", "Option2"}, {"hlsj", "Command1"}, {"Quelmar", "退出"}});
        Window& ks = find(program, "ks");
        QVERIFY(ks.isVisible());
        QCOMPARE(ks.text("Combo1"), QStringLiteral("环路模块"));  // shown as it was left
        // The main menu is the one window of the module that 退出 takes away; the pages behind it
        // stay.
        QCOMPARE(program.windows.find("Quelmar"), nullptr);

        go(program, kToClassChoice);
        Window& classes = find(program, "hlsj");
        // The selection and its picture must agree after the return, not just the selection.
        QVERIFY(classes.isSelected("Option2") && classes.isShown("Image2") && !classes.isShown("Image1"));
        go(program, {{"hlsj", "Option1"}, {"hlsj", "Command2"}});
        Window& forward = find(program, "sjms");
        QCOMPARE(forward.text("Text3"), QStringLiteral("200"));
        // a change followed by "上一步" computed nothing; "下一步" computes first
        QCOMPARE(forward.text("Text7"), QString::fromStdString(test::kForwardExample.at("Text7")));
        go(program, {{"sjms", "Command3"}});
        // Now computed from 200: 10 * 200 / 100 / 1.7 is 11.765, or 21.41 dB. The reference is
        // still good, because sjms was only hidden. Text8 does not depend on Text3 and keeps its
        // value.
        QCOMPARE(forward.text("Text7"), QStringLiteral("21.4116214857141"));
        QCOMPARE(forward.text("Text8"), QStringLiteral("366.083192573012"));
    }

    // A page closed by its box comes back with its design defaults and its Load.
    void pageClosedByItsBoxComesBackWithItsDefaults() {
        test::Program program;
        startWithTheLoopModuleChosen(program);
        go(program, kToClassChoice);
        go(program, {{"hlsj", "Command2"}, {"sjms", "Command3"}, {"sjbchl", "Command2"}});
        test::type(find(program, "补偿计算"), "Text2", QStringLiteral("2"));
        // The click on Command1 computes and opens the result window with the values for Text2 at
        // 2. The close box then removes that window alone, and the compensator page stays hidden.
        go(program, {{"补偿计算", "Command1"}, {"xsjg", kCloseBox}});
        QCOMPARE(find(program, "ks").text("Combo1"), QStringLiteral("环路模块"));
        // Closing the result window by its box only leads back to ks; it is the window's own
        // Command1 that ends the program.
        QCOMPARE(program.ends, 0);

        // a new result window copies afresh
        go(program, kToClassChoice);
        go(program, {{"hlsj", "Command2"}, {"sjms", "Command3"}, {"sjbchl", "Command2"}});
        // Another value than before, so that results left from the first window can be told from
        // new ones.
        test::type(find(program, "补偿计算"), "Text2", QStringLiteral("4"));
        go(program, {{"补偿计算", "Command1"}});
        // This is 159.2357 / 4 / 560. A window still holding the first copy would show
        // 0.142174704276615, the zero for Text2 at 2.
        QCOMPARE(find(program, "xsjg").text("Text8"), QStringLiteral("0.0710873521383075"));

        // the compensator page closed by its box: its defaults and its Load's results again
        go(program, {{"xsjg", kCloseBox}, {"ks", "Command1"}, {"Quelmar", "设计模式"}, {"hlsj", "Command2"},
                     {"sjms", "Command3"}, {"sjbchl", "Command2"}, {"补偿计算", kCloseBox}, {"ks", "Command1"},
                     {"Quelmar", "设计模式"}, {"hlsj", "Command2"}, {"sjms", "Command3"}, {"sjbchl", "Command2"}});
        // Looked up only now, because the earlier window was destroyed by its close box and a
        // reference taken before that would no longer be valid.
        Window& type1 = find(program, "补偿计算");
        // The 4 typed before is gone, unlike the 200 in the test above, where the page was only
        // hidden.
        QCOMPARE(type1.text("Text2"), QStringLiteral("1"));
        // Command1 has not been clicked on the new page, so this result was computed when the page
        // was created.
        QCOMPARE(type1.text("Text5"), QString::fromStdString(test::kType1Example.at("Text5")));
    }
};

}  // namespace
}  // namespace kovarel

// Supplies main(): it creates the application object and runs the slots of the class. The class
// with Q_OBJECT is defined in this source and not in a header, so the moc output has to be
// included below it.
QTEST_MAIN(kovarel::LoopModuleTest)
#include "loop_test.moc"
