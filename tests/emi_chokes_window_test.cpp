/*
 * Drives the choke windows `chamo` and `gongm` the way a user does: each test starts its own
 * test::Program, opens windows by name or from the menu, clicks and types by control name, and
 * compares the texts shown. Because the program is new in each test, nothing typed in one reaches
 * the next.
 */
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

class EmiChokesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it after each test function, even one that
    // failed.
    void cleanup() { test::destroyClosedWindows(); }

    // The window names look swapped and are not: the captions say which is which.
    void menuItemsOpenTheWindowsTheirCaptionsName() {
        test::Program program;
        Window& menu = program.windows.show("开关Kovarel");
        test::click(menu, "差模扼流圈");
        test::click(menu, "共模扼流圈");
        QCOMPARE(program.windows.find("gongm")->windowTitle(), QStringLiteral("差模电感"));
        QCOMPARE(program.windows.find("chamo")->windowTitle(), QStringLiteral("共模电感"));
        QVERIFY(program.windows.find("gongm")->isVisible());
        QVERIFY(program.windows.find("chamo")->isVisible());
    }

    void captionsAndNotesAsDesigned() {
        test::Program program;
        Window& commonMode = program.windows.show("chamo");
        Window& differentialMode = program.windows.show("gongm");
        QCOMPARE(commonMode.text("Label2"), QStringLiteral("衰减(dB)"));
        QCOMPARE(differentialMode.text("Label2"), QStringLiteral("衰减dB"));
        QVERIFY(commonMode.text("Label8").startsWith(QStringLiteral("注意： 在现实")));
        QVERIFY(differentialMode.text("Label8").startsWith(QStringLiteral("注意：在现实")));
        QVERIFY(commonMode.text("Label8").endsWith(QStringLiteral("电容缩小几倍，则电相应感扩大几倍")));
        QCOMPARE(commonMode.text("Label9"), QStringLiteral("转折频率=开关频率*10^（衰减/40）"));
        QCOMPARE(commonMode.text("Label10"), QStringLiteral("所用公式:"));
        // Text7 exists in `chamo` alone, where the calculation fills it; looking it up in `gongm`
        // has to give null.
        QCOMPARE(differentialMode.control("Text7"), nullptr);
        for (const char* picture : {"Image1", "Image2"})
            QVERIFY(test::controlOf<FormulaPicture>(commonMode, picture)->isLoaded());
        QVERIFY(test::controlOf<FormulaPicture>(differentialMode, "Image1")->isLoaded());
    }

    // `gongm`'s note is hidden in its design and shown by each Load; its
    // capacitance caption stays hidden, as it has no capacitance.
    void loadShowsTheNoteOfGongmAfterEveryOpening() {
        test::Program program;
        Window& menu = program.windows.show("开关Kovarel");
        // The second pass is the real check: the note must be shown again, and Text1 must be back
        // at 20 although 30 was typed in the first.
        for (int opening = 0; opening < 2; ++opening) {
            test::click(menu, "差模扼流圈");
            // Looked up afresh in each pass, since Command2 closes the window and find then gives
            // null.
            Window& differentialMode = *program.windows.find("gongm");
            QVERIFY(differentialMode.isShown("Label8"));
            QVERIFY(!differentialMode.isShown("Label7"));
            QCOMPARE(differentialMode.text("Text5"), QString());
            QCOMPARE(differentialMode.text("Text1"), QStringLiteral("20"));
            test::type(differentialMode, "Text1", "30");
            test::click(differentialMode, "Command1");
            test::click(differentialMode, "Command2");  // 返回: what was typed is lost
            QCOMPARE(program.windows.find("gongm"), nullptr);
            // cleanup() runs only after the whole function, so the loop has to do this itself
            // between two openings.
            test::destroyClosedWindows();
        }
        Window& commonMode = program.windows.show("chamo");
        QVERIFY(commonMode.isShown("Label7"));
        QVERIFY(commonMode.isShown("Label8"));
        // Going back from a window must not count as ending the program.
        QCOMPARE(program.ends, 0);
    }

    void calculateFillsTheWindow() {
        test::Program program;
        Window& commonMode = program.windows.show("chamo");
        test::click(commonMode, "Command1");
        QCOMPARE(commonMode.text("Text5"), QStringLiteral("5.02377286301916"));
        QCOMPARE(commonMode.text("Text6"), QStringLiteral("2240.93765590225"));
        QCOMPARE(commonMode.text("Text7"), QStringLiteral("0.44832292470371"));
        test::type(commonMode, "Text1", "0");
        test::click(commonMode, "Command1");
        // The second click works on a window that already shows results: Text5 becomes a plain 0,
        // and Text6 must turn to 未定义 instead of keeping 2240.93765590225.
        QCOMPARE(commonMode.text("Text5"), QStringLiteral("0"));
        QCOMPARE(commonMode.text("Text6"), QStringLiteral("未定义"));
    }
};

}  // namespace
}  // namespace kovarel

// Names in an unnamed namespace are visible in the enclosing one, so the qualified name works
// here. Q_OBJECT in a .cpp file needs the code moc generates, hence the include that follows.
QTEST_MAIN(kovarel::EmiChokesWindowTest)
#include "emi_chokes_window_test.moc"
