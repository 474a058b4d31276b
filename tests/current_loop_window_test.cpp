/*
 * Drives the real loop window `huanlu` through simulated clicks and checks what a user would see:
 * opening texts, calculated results, and how the formula window `环路公式` and the ESR window `gongs`
 * live beside it. Each test builds its own `test::Program`, so no window state passes from one
 * test to the next through it. Most tests reach `huanlu` by way of the menu window, then look
 * windows up by name, where a null result means that the window is not open.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// Takes the same route as a user, through the menu button. The click must have opened `huanlu` by
// the time it returns, because the lookup result is dereferenced at once. The reference belongs to
// `program` and must not be used after the loop window closes.
Window& openLoopWindow(test::Program& program) {
    test::click(program.windows.show("开关Kovarel"), "电流型控制环路");
    return *program.windows.find("huanlu");
}

class CurrentLoopWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot after every test function, including one that a failed check left
    // early.
    void cleanup() { test::destroyClosedWindows(); }

    void opensWithDefaultsBlanksAndItsOwnCaptions() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        QCOMPARE(loop.windowTitle(), QStringLiteral("环路控制"));
        QCOMPARE(loop.text("Text3"), QStringLiteral("300"));
        QCOMPARE(loop.text("Text13"), QStringLiteral("4.7"));
        // A null QString compares equal to an empty one, so this asks only that the outputs hold
        // no text before the first calculation.
        for (const char* output : {"Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text12", "Text1", "Text2"})
            QCOMPARE(loop.text(output), QString());
        QCOMPARE(loop.text("Label8"), QStringLiteral("变压器次级圈数((T)"));
        QCOMPARE(loop.text("Label17"), QStringLiteral("Rlaod(r)"));
        QCOMPARE(loop.text("Label1"), QStringLiteral("C1(nF)="));  // computed in nF, as C2
        QCOMPARE(loop.text("Label12"), QStringLiteral("C2(nF)="));
        // "计算" is as large as the window's other buttons.
        QCOMPARE(test::controlOf<QPushButton>(loop, "Command1")->size(), QSize(73, 25));
        QCOMPARE(test::controlOf<QPushButton>(loop, "Command2")->size(), QSize(73, 25));
        QCOMPARE(loop.text("Command3"), QStringLiteral("所用公式"));
    }

    void calculateFillsTheWindow() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        test::click(loop, "Command1");
        // With the defaults the gain is 295 * 295 * 3 / 300 / 60 / 2.5 = 5.80…, the crossover 50 *
        // 0.2 = 10 and the pole 0.1355…, so the boost is 10 / 0.1355… / 5.80… = 12.71…; R3 is that
        // times 4.7.
        QCOMPARE(loop.text("Text18"), QStringLiteral("12.7187589773054"));
        QCOMPARE(loop.text("Text1"), QStringLiteral("19.6560057821746"));
        QCOMPARE(loop.text("Text2"), QStringLiteral("59.7781671933354"));
    }

    // However often they are asked for, there is one formula window and one ESR
    // window; closing the loop window leaves both open.
    void formulaAndEsrWindowsExistOnceAndOutliveTheLoopWindow() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        Window* formulas = program.windows.find("环路公式");
        Window* esr = program.windows.find("gongs");
        // A failed QVERIFY returns from the slot, so the later uses of both pointers are reached
        // only when they are not null.
        QVERIFY(formulas && formulas->isVisible());
        QVERIFY(esr && esr->isVisible());
        QCOMPARE(esr->windowTitle(), QStringLiteral("公式"));
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        // Equal addresses show that the second request reused the open window instead of replacing
        // it.
        QCOMPARE(program.windows.find("环路公式"), formulas);
        QCOMPARE(program.windows.find("gongs"), esr);

        test::click(loop, "Command2");  // 返回
        QCOMPARE(program.windows.find("huanlu"), nullptr);
        QVERIFY(formulas->isVisible());
        QVERIFY(esr->isVisible());

        Window& again = openLoopWindow(program);
        test::click(again, "Command3");
        test::click(again, "Label22");
        // A newly opened loop window must find the companions that the earlier one left behind.
        QCOMPARE(program.windows.find("环路公式"), formulas);
        QCOMPARE(program.windows.find("gongs"), esr);

        test::click(*esr, "Command1");  // 返回 of gongs closes gongs only
        QCOMPARE(program.windows.find("gongs"), nullptr);
        QVERIFY(formulas->isVisible());
        QVERIFY(again.isVisible());
        QCOMPARE(program.ends, 0);
    }

    // Only a left click on the label opens the ESR window, and the label says so
    // with its cursor.
    void esrLabelAnswersTheLeftButtonOnly() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        auto* label = test::controlOf<QLabel>(loop, "Label22");
        QCOMPARE(label->text(), QStringLiteral("我怎样知道电容的ESR？请点击"));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        // The right click has to come first: after a left click the window would already be open
        // and the null check could prove nothing.
        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(program.windows.find("gongs"), nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(program.windows.find("gongs"));
    }

    void closeBoxOfTheLoopWindowLeavesItsCompanionsOpen() {
        test::Program program;
        Window& loop = openLoopWindow(program);
        test::click(loop, "Command3");
        test::click(loop, "Label22");
        program.windows.find("开关Kovarel")->hide();  // the companions alone keep the program going
        // Closes through the widget's own close event, a different path from the `Command2` button
        // used above.
        loop.close();
        QCOMPARE(program.windows.find("huanlu"), nullptr);
        QVERIFY(program.windows.find("环路公式")->isVisible());
        QVERIFY(program.windows.find("gongs")->isVisible());
        QCOMPARE(program.ends, 0);
    }

    void formulaWindowAsDesigned() {
        test::Program program;
        // Opened directly by name, so the window has to work without a loop window.
        Window& formulas = program.windows.show("环路公式");
        QCOMPARE(formulas.windowTitle(), QStringLiteral("环路公式"));
        QCOMPARE(formulas.text("Label1"), QStringLiteral("穿越频率=开关频率*0.2     R3=需要提升的增益* R1\r\n"));
        // The label is too narrow for both formulas: R3 stands on a line of its own.
        auto* label = test::controlOf<QLabel>(formulas, "Label1");
        QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing());
        QVERIFY(test::controlOf<FormulaPicture>(formulas, "Image1")->isLoaded());
        QVERIFY(test::controlOf<FormulaPicture>(program.windows.show("gongs"), "Image2")->isLoaded());
    }
};

}  // namespace
}  // namespace kovarel

// Supplies `main` with a QApplication, which the widgets need, and runs the private slots as
// tests.
QTEST_MAIN(kovarel::CurrentLoopWindowTest)
#include "current_loop_window_test.moc"
