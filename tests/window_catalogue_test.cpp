// Checks that hold for every window of the program, so that each new window is
// covered the moment it is registered.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/calculations.h"
#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

class WindowCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::destroyClosedWindows(); }

    void everyWindowIsBuiltAsDescribed() {
        // With no kinds registered, the loops in these slots would pass without checking anything.
        QVERIFY(!allWindowKinds().empty());
        for (const WindowKind* kind : allWindowKinds()) {
            const WindowSpec& spec = kind->spec;
            test::Program program;
            Window& window = program.windows.show(spec.name);
            const QString name = QString::fromStdString(spec.name);
            QCOMPARE(window.objectName(), name);
            QCOMPARE(test::clientSize(window), QSize(spec.clientWidth, spec.clientHeight));
            QVERIFY2(!window.windowIcon().pixmap(32).isNull(), qPrintable(name));  // the icon file is found and drawn
            // Only a sizable frame gives an ordinary top-level window; every other frame value has
            // to come out as a dialog.
            QCOMPARE(window.windowType(), spec.frame == Frame::Sizable ? Qt::Window : Qt::Dialog);
            for (const ControlSpec& control : spec.controls) {
                // Controls, menus and menu items are all found through the same lookup by name,
                // which the handlers also depend on. The object name must match as well.
                QObject* object = window.control(control.name);
                QVERIFY2(object, qPrintable(name + " " + QString::fromStdString(control.name)));
                QCOMPARE(object->objectName(), QString::fromStdString(control.name));
            }
            for (const MenuSpec& menu : spec.menus) {
                QVERIFY(window.control(menu.name));
                for (const MenuItemSpec& item : menu.items) QVERIFY(window.control(item.name));
            }
        }
    }

    // A label answers clicks exactly when it is clickable, and then shows the
    // pointing hand; a handler named after a plain label could never run.
    void clickableLabelsHaveAHandlerAndAPointingHand() {
        for (const WindowKind* kind : allWindowKinds()) {
            test::Program program;
            Window& window = program.windows.show(kind->spec.name);
            for (const ControlSpec& control : kind->spec.controls) {
                if (control.kind != ControlKind::Label) continue;
                const QString where = QString::fromStdString(kind->spec.name + " " + control.name);
                // Equality checks both directions: a clickable label without a handler fails, and
                // so does a handler under the name of a plain label.
                QVERIFY2(kind->clicks.contains(control.name) == control.isClickable, qPrintable(where));
                const Qt::CursorShape cursor = test::controlOf<QLabel>(window, control.name)->cursor().shape();
                QVERIFY2(cursor == (control.isClickable ? Qt::PointingHandCursor : Qt::ArrowCursor), qPrintable(where));
            }
        }
    }

    void tabOrderFollowsTheReadingOrderOfTheFields() {
        for (const WindowKind* kind : allWindowKinds()) {
            test::Program program;
            Window& window = program.windows.show(kind->spec.name);
            QList<QWidget*> described;
            // The order of the controls in the spec is the reading order. Only number fields and
            // combo boxes are compared, so buttons may sit anywhere in the chain.
            for (const ControlSpec& control : kind->spec.controls)
                if (control.kind == ControlKind::NumberField || control.kind == ControlKind::ComboBox)
                    described << qobject_cast<QWidget*>(window.control(control.name));
            QList<QWidget*> chain;
            // Qt's focus chain is a ring, so the walk starts after the window and stops on coming
            // back to it. It passes through other widgets too, hence the filter. Comparing the
            // lists then catches a wrong order as well as a missing field.
            for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain())
                if (described.contains(next)) chain << next;
            QCOMPARE(chain, described);
        }
    }

    // Formulas that read a field their window does not have fail here, not in a user's hands.
    void everyCalculateButtonRunsOnTheDesignDefaults() {
        for (const WindowKind* kind : allWindowKinds()) {
            test::Program program;
            Window& window = program.windows.show(kind->spec.name);
            for (const ControlSpec& control : kind->spec.controls) {
                if (control.action != ButtonAction::Calculate) continue;
                const Calculation* calculation = findCalculation(kind->spec.name, control.name);
                QVERIFY(calculation);
                // The formulas run first on a sheet held here, which tells which fields they
                // write; the click further down runs the button in the window itself. Reading a
                // field the sheet lacks throws.
                Sheet fields = window.sheet();
                calculation->calculate(fields);
                // Writing to a field the sheet lacks raises no error, so the written names have to
                // be checked against the window's controls.
                for (const std::string& written : fields.written())
                    QVERIFY2(window.control(written), qPrintable(QString::fromStdString(kind->spec.name + " " + written)));
                test::click(window, control.name);
                // A result longer than its box shows its leading digits.
                for (const std::string& written : fields.written())
                    if (auto* field = test::controlOf<QLineEdit>(window, written)) QCOMPARE(field->cursorPosition(), 0);
            }
        }
    }

    // One group per window: the option the user clicks is the only one selected,
    // and a window's Load selects at most one.
    void everyOptionClickedIsTheOnlySelectedOneOfItsWindow() {
        for (const WindowKind* kind : allWindowKinds()) {
            std::vector<std::string> options;
            for (const ControlSpec& control : kind->spec.controls)
                if (control.kind == ControlKind::Option) options.push_back(control.name);
            // Windows without options have nothing to check and are not opened.
            if (options.empty()) continue;
            test::Program program;
            Window& window = program.windows.show(kind->spec.name);
            const auto selectedOnes = [&] {
                std::vector<std::string> selected;
                for (const std::string& option : options)
                    if (window.isSelected(option)) selected.push_back(option);
                return selected;
            };
            // Nothing has been clicked yet, so this sees the selection as the window's Load left
            // it; none selected is allowed.
            QVERIFY(selectedOnes().size() <= 1);
            // Goes from the last option to the first. With options A, B, C and A selected at the
            // start, the clicks C, B, A each move the selection, while a first click on A would
            // change nothing.
            for (auto clicked = options.rbegin(); clicked != options.rend(); ++clicked) {
                test::click(window, *clicked);
                QCOMPARE(selectedOnes(), std::vector<std::string>{*clicked});
            }
        }
    }

    // A page of text that does not fit its box loses its last lines unseen, a
    // formula its right or bottom edge.
    void everyTextAndFormulaPictureFitsItsBox() {
        for (const WindowKind* kind : allWindowKinds()) {
            test::Program program;
            Window& window = program.windows.show(kind->spec.name);
            for (const ControlSpec& control : kind->spec.controls) {
                if (control.kind != ControlKind::Picture || (control.asset != "txt" && control.asset != "fml")) continue;
                const QString name = QString::fromStdString(kind->spec.name + " " + control.name);
                auto* picture = test::controlOf<FormulaPicture>(window, control.name);
                QVERIFY2(picture && picture->isLoaded(), qPrintable(name));
                const QSize content = picture->contentSize();
                QVERIFY2(content.width() <= control.rect.width && content.height() <= control.rect.height,
                         qPrintable(name + QStringLiteral(": %1x%2").arg(content.width()).arg(content.height())));
            }
        }
    }

    // Checks the pairing from both ends. The first loop finds a button without formulas; the
    // second finds formulas whose window or button is not there, for example after a control was
    // renamed on one side only.
    void everyCalculateButtonHasItsFormulasAndEveryFormulaItsButton() {
        for (const WindowKind* kind : allWindowKinds())
            for (const ControlSpec& control : kind->spec.controls)
                if (control.action == ButtonAction::Calculate)
                    QVERIFY2(findCalculation(kind->spec.name, control.name),
                             qPrintable(QString::fromStdString(kind->spec.name + " " + control.name)));
        for (const Calculation& calculation : allCalculations()) {
            const WindowKind* kind = findWindowKind(calculation.window);
            // Must come before the loop, which reads kind->spec.
            QVERIFY2(kind, calculation.window.data());
            bool found = false;
            // The name alone is not enough: a button with the right name but another action would
            // never run these formulas, so it does not count.
            for (const ControlSpec& control : kind->spec.controls)
                found = found || (control.name == calculation.button && control.action == ButtonAction::Calculate);
            QVERIFY2(found, calculation.button.data());
        }
    }
};

}  // namespace
}  // namespace kovarel

// Supplies a main() that creates the application object before the slots run; widgets cannot be
// built without one.
QTEST_MAIN(kovarel::WindowCatalogueTest)
#include "window_catalogue_test.moc"
