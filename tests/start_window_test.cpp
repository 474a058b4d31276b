#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// Reads WindowText, the palette role in which a QLabel draws plain text. The name has to belong to
// a QLabel of that window, since the result is dereferenced at once.
QColor textColour(Window& window, std::string_view label) {
    return test::controlOf<QLabel>(window, label)->palette().color(QPalette::WindowText);
}

class StartWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Called after every test function and every data row, also when a failed QCOMPARE has
    // returned early. The Program is a local of the test, so it is already destroyed by then.
    void cleanup() { test::destroyClosedWindows(); }

    void opensAsDesigned() {
        test::Program program;
        Window& ks = program.windows.show("ks");
        QCOMPARE(ks.objectName(), QStringLiteral("ks"));
        QCOMPARE(ks.windowTitle(), QStringLiteral("欢迎使用Kovarel软件专业版    V15.0"));
        QCOMPARE(test::clientSize(ks), QSize(339, 306));
        QCOMPARE(ks.text("Combo1"), QStringLiteral(" "));
        auto* combo = test::controlOf<QComboBox>(ks, "Combo1");
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("电源模块"));
        QCOMPARE(combo->itemText(1), QStringLiteral("PFC模块"));
        QCOMPARE(combo->itemText(2), QStringLiteral("环路模块"));
        // The drop-down rows leave room above and below their text.
        for (int row = 0; row < combo->count(); ++row)
            QVERIFY(combo->view()->sizeHintForRow(row) >= combo->fontMetrics().height() + 4);
        QCOMPARE(ks.text("Label3"), QStringLiteral("请选择模块"));
        QCOMPARE(textColour(ks, "Label3"), QColor(0, 0, 255));
        QCOMPARE(ks.text("Label1"), QStringLiteral("*"));
        QCOMPARE(textColour(ks, "Label1"), QColor(255, 0, 0));
        QCOMPARE(ks.text("Command1"), QStringLiteral("登录"));
        QCOMPARE(test::controlOf<QLabel>(ks, "Label3")->geometry(), QRect(24, 192, 97, 17));
        QCOMPARE(test::controlOf<QPushButton>(ks, "Command1")->geometry(), QRect(128, 240, 73, 25));
        // 宋体 at 10.5, 12 and 15.75 points are 14, 16 and 21 pixels at 96 dpi
        QCOMPARE(ks.font().pixelSize(), 14);
        QCOMPARE(test::controlOf<QLabel>(ks, "Label3")->font().pixelSize(), 16);
        QCOMPARE(test::controlOf<QLabel>(ks, "Label1")->font().pixelSize(), 21);
        QCOMPARE(ks.font().families().first(), QStringLiteral("SimSun"));

        const Qt::WindowFlags flags = ks.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(ks.windowType(), Qt::Window);
        QVERIFY(!ks.windowIcon().isNull());

        auto* file = ks.findChild<QMenu*>(QStringLiteral("文件"));
        QVERIFY(file);
        QCOMPARE(file->title(), QStringLiteral("文件"));
        QCOMPARE(file->actions().size(), 1);
        QCOMPARE(file->actions().first()->text(), QStringLiteral("退出"));

        QApplication::setActiveWindow(&ks);
        QCOMPARE(QApplication::focusWidget(), combo);
    }

    void loginWithoutAChoiceAsksForOne() {
        test::Program program;
        Window& ks = program.windows.show("ks");
        auto answered = test::answerNextMessageBox([](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("请选择您要进入的模块"));
            QCOMPARE(box.windowTitle(), QStringLiteral("Kovarel专业版"));
            QCOMPARE(box.icon(), QMessageBox::NoIcon);
            QCOMPARE(box.buttons().size(), 1);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(box.isModal());
            // Room for the whole title beside a frame's buttons, the text centred,
            // and a plain OK without the style's icon.
            QVERIFY(box.width() >= 240);
            auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(text && text->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(box.button(QMessageBox::Ok)->icon().isNull());
        });
        test::click(ks, "Command1");
        QVERIFY(*answered);
        QVERIFY(ks.isVisible());
        QCOMPARE(ks.text("Combo1"), QStringLiteral(" "));
        QCOMPARE(program.ends, 0);
    }

    // Texts that are not exactly a module's text, nor the single blank, do nothing.
    void otherTextsDoNothing_data() {
        // Each row is a near miss. "PFC模块 " shows that the text is not trimmed, "pfc模块" that case
        // counts, "电源" that a beginning is not enough, and two blanks that only the single one
        // asks for a choice.
        QTest::addColumn<QString>("choice");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << QStringLiteral("pfc模块");
        QTest::newRow("trailing blank") << QStringLiteral("PFC模块 ");
        QTest::newRow("two blanks") << QStringLiteral("  ");
        QTest::newRow("a word") << QStringLiteral("电源");
    }
    void otherTextsDoNothing() {
        QFETCH(QString, choice);
        test::Program program;
        Window& ks = program.windows.show("ks");
        test::type(ks, "Combo1", choice);
        // No box is expected, yet a handler is set: an unexpected box then shows up in
        // `*answered`.
        auto answered = test::answerNextMessageBox([](QMessageBox&) {});
        test::click(ks, "Command1");
        // Runs the event loop for a moment, so that a box or window opened by a queued event would
        // be noticed as well.
        QTest::qWait(10);
        QVERIFY(!*answered);
        QVERIFY(ks.isVisible());
        for (const char* module : {"开关Kovarel", "PFC", "Quelmar"}) QCOMPARE(program.windows.find(module), nullptr);
    }

    void loginEntersTheChosenModule_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("mainWindow");
        QTest::addColumn<QString>("caption");
        QTest::newRow("switching") << QStringLiteral("电源模块") << QStringLiteral("开关Kovarel")
                                   << QStringLiteral("开关Kovarel专业版");
        QTest::newRow("pfc") << QStringLiteral("PFC模块") << QStringLiteral("PFC") << QStringLiteral("PFCKovarel");
        QTest::newRow("loop") << QStringLiteral("环路模块") << QStringLiteral("Quelmar")
                              << QStringLiteral("Kovarel-环路专题");
    }
    void loginEntersTheChosenModule() {
        QFETCH(QString, choice);
        QFETCH(QString, mainWindow);
        QFETCH(QString, caption);
        test::Program program;
        Window& ks = program.windows.show("ks");
        test::type(ks, "Combo1", choice);  // typed by hand, not picked from the list
        test::click(ks, "Command1");
        // toStdString() encodes as UTF-8, which a name like "开关Kovarel" needs to survive the
        // conversion.
        Window* module = program.windows.find(mainWindow.toStdString());
        QVERIFY(module && module->isVisible());
        QCOMPARE(module->windowTitle(), caption);
        QCOMPARE(test::clientSize(*module), QSize(521, 452));
        QVERIFY(!ks.isVisible());
        QCOMPARE(program.windows.find("ks"), &ks);  // hidden, not closed
        QCOMPARE(program.ends, 0);
    }

    // Keys into the combo box's own editor, then a mouse click on "登录" that takes
    // the focus from the editor, as a user's does: the text compared is exactly
    // what was typed, never completed from the list nor matched without case.
    void typedByKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressEnter");
        QTest::addColumn<QString>("mainWindow");  // empty: nothing happens
        QTest::newRow("start of a module's text") << QStringLiteral("电源") << false << QString();
        QTest::newRow("one character") << QStringLiteral("环") << false << QString();
        QTest::newRow("lower case") << QStringLiteral("pfc") << false << QString();
        QTest::newRow("lower case, Enter") << QStringLiteral("pfc") << true << QString();
        QTest::newRow("lower-case module text") << QStringLiteral("pfc模块") << true << QString();
        QTest::newRow("trailing blank") << QStringLiteral("PFC模块 ") << false << QString();
        QTest::newRow("in full") << QStringLiteral("PFC模块") << false << QStringLiteral("PFC");
        QTest::newRow("in full, Enter") << QStringLiteral("环路模块") << true << QStringLiteral("Quelmar");
    }
    void typedByKeys() {
        QFETCH(QString, typed);
        QFETCH(bool, pressEnter);
        QFETCH(QString, mainWindow);
        test::Program program;
        Window& ks = program.windows.show("ks");
        QApplication::setActiveWindow(&ks);
        QVERIFY(QTest::qWaitForWindowActive(&ks));
        auto* combo = test::controlOf<QComboBox>(ks, "Combo1");
        QLineEdit* editor = combo->lineEdit();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Backspace);  // the blank the Load wrote
        test::typeKeys(editor, typed);
        if (pressEnter) QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->text(), typed);

        auto answered = test::answerNextMessageBox([](QMessageBox&) {});
        test::click(ks, "Command1");
        QTest::qWait(10);
        QVERIFY(!*answered);
        QCOMPARE(combo->count(), 3);  // Enter adds nothing to the list
        for (const char* module : {"开关Kovarel", "PFC", "Quelmar"}) {
            Window* opened = program.windows.find(module);
            QCOMPARE(opened != nullptr, mainWindow == QLatin1String(module));
        }
        if (mainWindow.isEmpty()) {
            QVERIFY(ks.isVisible());
            QCOMPARE(ks.text("Combo1"), typed);
        } else {
            QVERIFY(program.windows.find(mainWindow.toStdString())->isVisible());
            QVERIFY(!ks.isVisible());
        }
    }

    void pickingFromTheListEntersToo() {
        test::Program program;
        Window& ks = program.windows.show("ks");
        auto* combo = test::controlOf<QComboBox>(ks, "Combo1");
        // Index 1 is "PFC模块". Choosing it also fills the edit field, so login sees the same text
        // as if it had been typed.
        combo->setCurrentIndex(1);
        test::click(ks, "Command1");
        QVERIFY(program.windows.find("PFC"));
        QVERIFY(!ks.isVisible());
    }

    void exitEndsTheProgramWithModuleWindowsOpen() {
        test::Program program;
        Window& ks = program.windows.show("ks");
        test::type(ks, "Combo1", "PFC模块");
        test::click(ks, "Command1");
        program.windows.hide("Quelmar");
        // `ks` has been hidden since the login, but its menu command still acts. All the windows
        // go, and the ending is counted once, not once per window.
        test::click(ks, "退出");
        QCOMPARE(program.ends, 1);
        for (const char* window : {"ks", "PFC", "Quelmar"}) QCOMPARE(program.windows.find(window), nullptr);
    }

    void closingTheLastVisibleWindowEndsTheProgram() {
        test::Program program;
        program.windows.show("ks");
        Window& calculator = program.windows.show("反激变压器");
        program.windows.hide("ks");
        // Hiding `ks` ends nothing as long as the calculator is visible. Visible windows decide,
        // not existing ones.
        QCOMPARE(program.ends, 0);
        calculator.close();  // the start window is only hidden
        QCOMPARE(program.ends, 1);
    }

    void closingTheStartWindowAloneEndsTheProgram() {
        test::Program program;
        program.windows.show("ks").close();
        // No event loop runs between close() and this check, so the ending has to be counted
        // during the call.
        QCOMPARE(program.ends, 1);
    }
};

}  // namespace
}  // namespace kovarel

// QTEST_MAIN creates the QApplication that widgets need before the first test. The .moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(kovarel::StartWindowTest)
#include "start_window_test.moc"
