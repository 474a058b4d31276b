#include "tests/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace kovarel::test {

void type(Window& window, std::string_view control, const QString& text) {
    QLineEdit* field = controlOf<QLineEdit>(window, control);
    // An editable combo box is typed into through its inner line edit; a non-editable one has none
    // and fails the check below.
    if (auto* combo = controlOf<QComboBox>(window, control)) field = combo->lineEdit();
    QVERIFY2(field, "no text field of that name");
    field->selectAll();
    field->insert(text);
}

void typeKeys(QWidget* editor, const QString& text) {
    for (qsizetype start = 0; start < text.size();) {
        const bool latin = text[start].unicode() < 0x80;
        qsizetype end = start;
        while (end < text.size() && (text[end].unicode() < 0x80) == latin) ++end;
        const QString run = text.mid(start, end - start);
        if (latin) {
            QTest::keyClicks(editor, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(editor, &commit);
        }
        start = end;
    }
}

void click(Window& window, std::string_view control) {
    if (auto* button = controlOf<QPushButton>(window, control)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto* label = controlOf<QLabel>(window, control)) {
        QTest::mouseClick(label, Qt::LeftButton);  // does what a user's click does: nothing on a plain label
    } else if (auto* option = controlOf<QRadioButton>(window, control)) {
        // On the round indicator itself: an option without a caption takes no click beside it.
        QStyleOptionButton look;
        look.initFrom(option);
        const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
        QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
    } else if (auto* action = qobject_cast<QAction*>(window.control(control))) {
        // Triggering a disabled action does nothing, so without this check the click would be lost
        // silently.
        QVERIFY2(action->isEnabled(), "menu item is disabled");
        action->trigger();
    } else {
        QFAIL("no button, option button, label or menu item of that name");
    }
}

void press(Window& window, std::string_view control, Qt::Key key) {
    auto* widget = qobject_cast<QWidget*>(window.control(control));
    QVERIFY2(widget, "no control of that name");
    QTest::keyClick(widget, key);
}

std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox&)> inspect) {
    auto answered = std::make_shared<bool>(false);
    // A modal box holds its caller in a nested event loop, so arm this before the action that
    // opens it; the zero timer then fires inside that loop. The flag stays false if no message box
    // is active by then.
    QTimer::singleShot(0, [answered, inspect = std::move(inspect)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        inspect(*box);
        *answered = true;
        // A box without an OK button is rejected instead, since leaving it open would block its
        // caller.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->reject();
    });
    return answered;
}

void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QSize clientSize(Window& window) {
    auto* client = window.findChild<QWidget*>(QStringLiteral("client"), Qt::FindDirectChildrenOnly);
    // The client's top edge lies below the menu bar, so its y is the height to subtract.
    return client ? QSize(window.width(), window.height() - client->y()) : QSize();
}

QRect inkBounds(const QImage& image, QRect area) {
    if (area.isNull()) area = image.rect();
    const QRgb background = image.pixel(0, 0);
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

Window& enterSwitchingModule(Program& program) {
    Window& ks = program.windows.show("ks");
    type(ks, "Combo1", "电源模块");
    click(ks, "Command1");
    return *program.windows.find(kMainMenuWindow);
}

void typeAll(Window& window, const Texts& texts) {
    for (const auto& [field, text] : texts) type(window, field, QString::fromStdString(text));
}

QString differences(Window& window, const Texts& expected) {
    QString found;
    for (const auto& [control, text] : expected) {
        const QString shown = window.text(control);
        // The comparison is exact, so "1" and "1.0" differ. The multi-argument arg() substitutes
        // in one pass, leaving a "%1" inside a shown text alone.
        if (shown != QString::fromStdString(text))
            found += QStringLiteral("%1 \"%2\" (expected \"%3\")\n").arg(QString::fromStdString(control), shown,
                                                                              QString::fromStdString(text));
    }
    return found;
}

}  // namespace kovarel::test
