/*
 * Walks through the switching module: its main menu `开关Kovarel`, the calculators its items open,
 * and the way back to the start window. Tests that come in through the login get the menu from
 * enterSwitchingModule, click items by caption and look the opened window up by its name, which
 * often differs from the caption. A calculator lives on its own: it stays when the main menu
 * closes and goes with its own "返回". Leaving the module brings a new `ks` and does not end the
 * program.
 */
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "tests/flyback_example.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

using test::enterSwitchingModule;

// The menu bar from left to right: each menu with its items, or an empty list
// for a command of the bar itself.
const std::vector<std::pair<QString, QStringList>> kMenuBar = {
    {"变压器设计", {"反激电源", "正激电源", "半桥电源", "全桥电源", "驱动变压器"}},
    {"电感设计", {"PFC电感", "输出电感", "电感圈数计算", "电感气隙计算"}},
    {"电容设计", {"输入电容", "输出电容"}},
    {"环路控制", {"电流型控制环路"}},
    {"导线计算", {"铜线计算", "铜带计算"}},
    {"电阻计算", {"铜线电阻", "铜带电阻", "TL431计算", "集肤效应计算", "吸收回路计算"}},
    {"EMI设计", {"差模扼流圈", "共模扼流圈"}},
    {"散热器", {}},
    {"退出", {}},
};

// References to windows come from `windows.show` or `windows.find` and are good only until the
// window is closed. A test that closes one has to look it up again.
class SwitchingModuleTest : public QObject {
    Q_OBJECT

private slots:
    // Comes once per test function, so a test that runs several programs in a loop has to call the
    // helper itself.
    void cleanup() { test::destroyClosedWindows(); }

    void mainMenuAsDesigned() {
        test::Program program;
        Window& menu = enterSwitchingModule(program);
        QCOMPARE(menu.windowTitle(), QStringLiteral("开关Kovarel专业版"));
        QCOMPARE(test::clientSize(menu), QSize(521, 452));
        QCOMPARE(menu.windowType(), Qt::Dialog);
        QVERIFY(!menu.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(menu.minimumSize(), menu.maximumSize());

        const QList<QAction*> bar = menu.findChild<QMenuBar*>()->actions();
        // QCOMPARE returns from the test on a mismatch, so `bar[i]` below stays in range.
        QCOMPARE(bar.size(), qsizetype(kMenuBar.size()));
        for (std::size_t i = 0; i < kMenuBar.size(); ++i) {
            const auto& [caption, items] = kMenuBar[i];
            QCOMPARE(bar[i]->text(), caption);
            // A command of the bar itself has no submenu, so the list stays empty and matches the
            // `{}` in kMenuBar, as for "散热器".
            QStringList shown;
            if (QMenu* sub = bar[i]->menu())
                for (QAction* item : sub->actions()) shown << item->text();
            QCOMPARE(shown, items);
        }
        // All nine entries fit one row, "退出" included.
        QMenuBar* menuBar = menu.findChild<QMenuBar*>();
        // right() is the last pixel column inside the rectangle, left + width - 1. In a bar 521
        // pixels wide, 520 still passes and 521 fails.
        QVERIFY(menuBar->actionGeometry(bar.last()).right() < menuBar->width());
        QVERIFY(test::controlOf<QAction>(menu, "退出")->isEnabled());
    }

    // Each item opens its own window. "差模扼流圈" opens `gongm` and "共模扼流圈"
    // `chamo`: the names look swapped, the captions say which is which.
    void everyItemOpensItsWindow() {
        // Holds all 22 commands of kMenuBar except "退出": 21 items of submenus and "散热器" on the
        // bar. A command added to the bar needs a row here too, since nothing compares the two
        // tables.
        const std::pair<const char*, const char*> items[] = {
            {"反激电源", "反激变压器"}, {"正激电源", "正激变压器"}, {"半桥电源", "半桥变压器"},
            {"全桥电源", "全桥变压器"}, {"驱动变压器", "qudongbyq"}, {"PFC电感", "P"},
            {"输出电感", "lout"},       {"电感圈数计算", "diangq"}, {"电感气隙计算", "lg"},
            {"输入电容", "cin"},        {"输出电容", "cout"},       {"电流型控制环路", "huanlu"},
            {"铜线计算", "daoxian"},    {"铜带计算", "tongdai"},    {"铜线电阻", "tx"},
            {"铜带电阻", "td"},         {"TL431计算", "TL431"},     {"集肤效应计算", "jfxyjs"},
            {"吸收回路计算", "xshljs"}, {"差模扼流圈", "gongm"},    {"共模扼流圈", "chamo"},
            {"散热器", "srqwsjs"},
        };
        for (const auto& [item, window] : items) {
            // A new program for each item, so the window found can only come from this click and
            // not from an earlier round.
            test::Program program;
            Window& menu = enterSwitchingModule(program);
            auto* action = test::controlOf<QAction>(menu, item);
            // The loop has no data rows to name the case, so the caption goes along as the message
            // of a failure.
            QVERIFY2(action, item);
            QVERIFY2(action->isEnabled(), item);
            test::click(menu, item);
            Window* opened = program.windows.find(window);
            QVERIFY2(opened && opened->isVisible(), item);
            // Clears up after this round; cleanup() comes only after the last one.
            test::destroyClosedWindows();
        }
    }

    void flybackOpensWithDefaultsAndBlanks() {
        test::Program program;
        test::click(enterSwitchingModule(program), "反激电源");
        Window& flyback = *program.windows.find("反激变压器");
        QVERIFY(flyback.isVisible());
        QCOMPARE(flyback.windowTitle(), QStringLiteral("反激变压器"));
        QCOMPARE(test::clientSize(flyback), QSize(731, 508));
        // The first 13 fields open with numbers, the rest with blanks. Text16, Text18, Text25 and
        // Text28 hold two blanks and the others one; the comparison is exact, so the lengths must
        // not be evened out.
        const std::pair<const char*, const char*> opening[] = {
            {"Text1", "20"},   {"Text2", "12"},   {"Text3", "0.8"},  {"Text4", "175"},  {"Text20", "264"},
            {"Text21", "150"}, {"Text5", "0.6"},  {"Text6", "0.3"},  {"Text7", "83"},   {"Text8", "50"},
            {"Text9", "0.4"},  {"Text22", "3"},   {"Text27", "100"}, {"Text16", "  "},  {"Text18", "  "},
            {"Text25", "  "},  {"Text28", "  "},  {"Text10", " "},   {"Text11", " "},   {"Text12", " "},
            {"Text13", " "},   {"Text14", " "},   {"Text15", " "},   {"Text24", " "},   {"Text17", " "},
            {"Text19", " "},   {"Text23", " "},   {"Text26", " "},   {"Text31", " "},   {"Text32", " "},
        };
        for (const auto& [field, text] : opening) QCOMPARE(flyback.text(field), QString::fromUtf8(text));
        QCOMPARE(flyback.text("CaptionText26"), QStringLiteral("输出纹波电流rms(A)"));
        QCOMPARE(flyback.text("CaptionText22"), QStringLiteral("输出电感柱(uH)"));
        QCOMPARE(flyback.text("Label4"), QStringLiteral("次极参数："));
        QCOMPARE(flyback.text("Command1"), QStringLiteral("计算"));
        QCOMPARE(flyback.text("Command2"), QStringLiteral("返回"));
        // Command4 is disabled from the start and stays so after a calculation, as the next test
        // checks.
        QVERIFY(!test::controlOf<QPushButton>(flyback, "Command4")->isEnabled());
    }

    void flybackCalculatesTheWorkedExampleInTheWindow() {
        test::Program program;
        test::click(enterSwitchingModule(program), "反激电源");
        Window& flyback = *program.windows.find("反激变压器");
        test::type(flyback, "Text10", "999");  // a typed output is replaced
        test::click(flyback, "Command1");
        // Only Text10 was touched, so the expected results belong to the opening values. Changing
        // a default means changing kFlybackWorkedExample with it.
        for (const auto& [field, text] : kFlybackWorkedExample) QCOMPARE(flyback.text(field), QString::fromUtf8(text));
        QVERIFY(!test::controlOf<QPushButton>(flyback, "Command4")->isEnabled());

        // Text22 opened with 3. Only this input changes, so any difference from the first run
        // comes from the zero.
        test::type(flyback, "Text22", "0");  // no filter inductance: the filter is undefined, the rest still runs
        test::click(flyback, "Command1");
        QCOMPARE(flyback.text("Text31"), QStringLiteral("未定义"));
        QCOMPARE(flyback.text("Text32"), QStringLiteral("未定义"));
        // Stands for the results that do not depend on Text22: an undefined filter must not stop
        // the calculation or blank them.
        QCOMPARE(flyback.text("Text28"), QStringLiteral("496.031746031747"));
    }

    void menuChoiceKeepsAnOpenWindowAndBackForgetsIt() {
        test::Program program;
        Window& menu = enterSwitchingModule(program);
        test::click(menu, "反激电源");
        Window& flyback = *program.windows.find("反激变压器");
        test::type(flyback, "Text1", "30");
        test::click(menu, "反激电源");
        // The same address shows that no second window was made, and the "30" below that the open
        // one was not filled with its defaults again.
        QCOMPARE(program.windows.find("反激变压器"), &flyback);
        QCOMPARE(flyback.text("Text1"), QStringLiteral("30"));

        test::click(flyback, "Command2");  // 返回
        // From here on `flyback` refers to a closed window and must not be used; the next choice
        // makes a new one.
        QCOMPARE(program.windows.find("反激变压器"), nullptr);
        test::click(menu, "反激电源");
        Window& reopened = *program.windows.find("反激变压器");
        // Back to the default 20: the 30 typed before went with the closed window.
        QCOMPARE(reopened.text("Text1"), QStringLiteral("20"));
        QCOMPARE(reopened.text("Text16"), QStringLiteral("  "));
        QCOMPARE(program.ends, 0);
    }

    void exitLeavesCalculatorsOpenAndBringsBackAFreshStartWindow() {
        test::Program program;
        Window& menu = enterSwitchingModule(program);
        // The start window hidden by the login. The pointer is kept only for the comparison below
        // and is not dereferenced.
        Window* oldStart = program.windows.find("ks");
        test::click(menu, "反激电源");
        Window& flyback = *program.windows.find("反激变压器");
        test::type(flyback, "Text1", "30");
        test::click(menu, "退出");
        QCOMPARE(program.windows.find("开关Kovarel"), nullptr);
        QCOMPARE(program.windows.find("反激变压器"), &flyback);
        QVERIFY(flyback.isVisible());
        QCOMPARE(flyback.text("Text1"), QStringLiteral("30"));
        Window* start = program.windows.find("ks");
        // A visible `ks` alone would not do, since the old one could simply be shown again. The
        // different address proves that it was replaced.
        QVERIFY(start && start != oldStart && start->isVisible());
        QCOMPARE(start->text("Combo1"), QStringLiteral(" "));
        QCOMPARE(program.ends, 0);

        // Entering again creates the main menu anew.
        test::type(*start, "Combo1", "电源模块");
        test::click(*start, "Command1");
        QCOMPARE(program.windows.find("开关Kovarel")->windowTitle(), QStringLiteral("开关Kovarel专业版"));
    }

    void closeBoxOfTheMainMenuLeavesTheModule() {
        test::Program program;
        // The close box has to have the same effect as "退出". The login hid `ks`, so the main menu
        // is the last visible window, and closing such a window normally ends the program. Here a
        // new `ks` appears instead and `ends` stays 0.
        enterSwitchingModule(program).close();
        QCOMPARE(program.windows.find("开关Kovarel"), nullptr);
        Window* start = program.windows.find("ks");
        QVERIFY(start && start->isVisible());
        QCOMPARE(start->text("Combo1"), QStringLiteral(" "));
        QCOMPARE(program.ends, 0);
    }

    void shownOnItsOwnTheMainMenuBearsItsOwnCaption() {
        test::Program program;
        // This caption ends in a blank, while the one after a login does not. Both forms are
        // checked exactly, so the blank must stay.
        QCOMPARE(program.windows.show("开关Kovarel").windowTitle(), QStringLiteral("开关Kovarel专业版 "));
    }
};

}  // namespace
}  // namespace kovarel

// The macro stands outside kovarel and takes the qualified name; the unnamed namespace in between
// needs no mention.
QTEST_MAIN(kovarel::SwitchingModuleTest)
#include "switching_test.moc"
