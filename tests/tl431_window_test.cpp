/*
 * Drives the "TL431" window by clicks and typing, mostly after opening it from the main menu, and
 * checks what the user would see. Each slot builds its own test::Program, whose `windows` registry
 * finds windows by name and whose `ends` counts how often the program ended. The slots cover the
 * opening state, the independence of the three calculations, and what closing, "返回" and "退出" leave
 * open. Since windows are looked up by name, comparing pointers tells a kept window from one
 * created anew.
 */
#include <QPushButton>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// The outputs of all three groups; each holds one space, not an empty text, until its button is
// clicked.
const char* const kOutputs[] = {"Text2", "Text3", "Text4", "Text8", "Text9", "Text12"};

// May be called again within a slot: the click on the menu then brings up whichever "TL431" window
// the registry holds at that time.
Window& openTl431(test::Program& program) {
    test::click(program.windows.show("开关Kovarel"), "TL431计算");
    return *program.windows.find("TL431");
}

class Tl431WindowTest : public QObject {
    Q_OBJECT

private slots:
    // A closed window is deleted only later, so the leftovers of one slot are destroyed here
    // before the next slot starts.
    void cleanup() { test::destroyClosedWindows(); }

    void opensWithDefaultsBlanksAndItsButtons() {
        test::Program program;
        Window& tl431 = openTl431(program);
        QCOMPARE(tl431.windowTitle(), QStringLiteral("TL431电阻计算"));
        for (const char* output : kOutputs) QCOMPARE(tl431.text(output), QStringLiteral(" "));
        QCOMPARE(tl431.text("Text1"), QStringLiteral("12"));
        QCOMPARE(tl431.text("Text10"), QStringLiteral("0.47"));
        // Each group's "计算", the unnamed one of 光耦电流 included, and "返回" are 57 wide.
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
            QCOMPARE(test::controlOf<QPushButton>(tl431, name)->size(), QSize(57, 25));
        QCOMPARE(tl431.text("Command3"), QStringLiteral("计算"));
        QCOMPARE(tl431.text("Command4"), QStringLiteral("返回"));
        QCOMPARE(test::controlOf<QPushButton>(tl431, "Command5")->size(), QSize(97, 25));
        QVERIFY(test::controlOf<QPushButton>(tl431, "Command5")->isEnabled());
    }

    // Each group's "计算" writes its own outputs and leaves the others' as they were.
    void groupsLeaveEachOthersOutputsAlone() {
        test::Program program;
        Window& tl431 = openTl431(program);
        test::click(tl431, "Command2");
        QCOMPARE(tl431.text("Text8"), QStringLiteral("10.7"));
        QCOMPARE(tl431.text("Text9"), QStringLiteral("16.1666666666667"));
        for (const char* blank : {"Text2", "Text3", "Text4", "Text12"}) QCOMPARE(tl431.text(blank), QStringLiteral(" "));

        test::type(tl431, "Text5", "20");  // an input of 分压验证, not computed again
        test::click(tl431, "Command3");
        QCOMPARE(tl431.text("Text12"), QStringLiteral("16.3829787234043"));
        test::click(tl431, "Command1");
        QCOMPARE(tl431.text("Text2"), QStringLiteral("9.5"));
        // Text8 and Text9 still belong to Text5 at 8.2. Had a click on another group computed them
        // again with 20, Text8 would be (1.5 + 20 + 1) * 2.5 / 2.5 = 22.5.
        QCOMPARE(tl431.text("Text8"), QStringLiteral("10.7"));
        QCOMPARE(tl431.text("Text9"), QStringLiteral("16.1666666666667"));
        QCOMPARE(tl431.text("Text12"), QStringLiteral("16.3829787234043"));
    }

    void dividerEstimateRewritesR2AndR3BeforeComputingR1() {
        test::Program program;
        Window& tl431 = openTl431(program);
        test::type(tl431, "Text3", "7");
        test::type(tl431, "Text4", "8");
        test::click(tl431, "Command1");
        QCOMPARE(tl431.text("Text3"), QStringLiteral("1.5"));
        QCOMPARE(tl431.text("Text4"), QStringLiteral("1"));
        // Had the typed 7 and 8 been used, this would be 12 - 8 - 7 = -3.
        QCOMPARE(tl431.text("Text2"), QStringLiteral("9.5"));
    }

    // "返回" closes the window, then its blanking creates it anew, hidden, with
    // the design defaults; the menu shows that one. The close box only closes.
    void backLeavesAFreshHiddenWindowForTheNextOpening() {
        test::Program program;
        Window& tl431 = openTl431(program);
        // The typed 15 and the computed outputs mark the old window: the fresh one must show 12
        // and blanks again.
        test::type(tl431, "Text1", "15");
        test::click(tl431, "Command1");
        test::click(tl431, "Command4");
        Window* fresh = program.windows.find("TL431");
        // The old window is closed but not yet deleted, so its address cannot have been reused and
        // the comparison is sound.
        QVERIFY(fresh && fresh != &tl431);
        QVERIFY(!fresh->isVisible());
        QCOMPARE(fresh->text("Text1"), QStringLiteral("12"));
        for (const char* output : kOutputs) QCOMPARE(fresh->text(output), QStringLiteral(" "));
        // The main menu is still visible, so "返回" here does not end the program.
        QCOMPARE(program.ends, 0);

        QCOMPARE(&openTl431(program), fresh);
        QVERIFY(fresh->isVisible());
        // Unlike "返回", close() runs no blanking afterwards, so nothing creates the window again
        // and the lookup finds none.
        fresh->close();
        QCOMPARE(program.windows.find("TL431"), nullptr);
    }

    // With nothing else on screen, "返回" ends the program: the hidden window it
    // leaves keeps nothing alive.
    void backFromTheLastVisibleWindowEndsTheProgram() {
        test::Program program;
        // Shown directly and not through the main menu, so this is the only visible window.
        Window& tl431 = program.windows.show("TL431");
        test::click(tl431, "Command4");
        QCOMPARE(program.ends, 1);
    }

    // A second click on "Command5" must find the same window rather than make another, and "返回" on
    // the calculator must leave it visible.
    void formulaWindowExistsOnceAndOutlivesTl431() {
        test::Program program;
        Window& tl431 = openTl431(program);
        test::click(tl431, "Command5");
        Window* formulas = program.windows.find("gs431");
        QVERIFY(formulas && formulas->isVisible());
        // The space at the end is part of the caption.
        QCOMPARE(formulas->windowTitle(), QStringLiteral("TL431公式 "));
        test::click(tl431, "Command5");
        QCOMPARE(program.windows.find("gs431"), formulas);
        test::click(tl431, "Command4");
        QCOMPARE(program.windows.find("gs431"), formulas);
        QVERIFY(formulas->isVisible());
        for (const char* picture : {"Image1", "Image2", "Image3"})
            QVERIFY(test::controlOf<FormulaPicture>(*formulas, picture)->isLoaded());
    }

    // "退出" of the main menu closes both formula windows, but not the ESR help
    // nor the calculators.
    void exitOfTheMainMenuClosesTheFormulaWindowsOnly() {
        test::Program program;
        Window& menu = program.windows.show("开关Kovarel");
        test::click(menu, "TL431计算");
        test::click(menu, "电流型控制环路");
        test::click(*program.windows.find("TL431"), "Command5");
        Window& loop = *program.windows.find("huanlu");
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        test::click(menu, "退出");
        QCOMPARE(program.windows.find("gs431"), nullptr);
        QCOMPARE(program.windows.find("环路公式"), nullptr);
        // find() gives null for a window that is not there, so the pointer is tested before
        // isVisible() is called on it.
        QVERIFY(program.windows.find("gongs") && program.windows.find("gongs")->isVisible());
        QVERIFY(program.windows.find("TL431")->isVisible());
        QVERIFY(program.windows.find("huanlu")->isVisible());
        QVERIFY(program.windows.find("ks")->isVisible());
    }
};

}  // namespace
}  // namespace kovarel

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, as the next line does.
QTEST_MAIN(kovarel::Tl431WindowTest)
#include "tl431_window_test.moc"
