/*
 * Runs a window that is described by data: the constructor has its controls built, load() fills
 * the outputs, and click() answers buttons, options and menu items. A click runs the handler
 * registered under the control's name or, failing that, the action in its description. To
 * calculate, the number fields' texts are copied into a Sheet, the formulas work on that copy, and
 * the fields they wrote are copied back. Closing and showing windows is left to the registry.
 */
#include "common/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "common/calculations.h"
#include "common/window_builder.h"
#include "common/window_registry.h"

namespace kovarel {

namespace {

const ControlSpec* specOf(const WindowSpec& window, std::string_view name) {
    // Menu items are not in this list, so one without a registered handler does nothing when
    // clicked.
    for (const ControlSpec& control : window.controls)
        if (control.name == name) return &control;
    return nullptr;
}

}  // namespace

Window::Window(const WindowKind& kind, WindowRegistry& registry) : kind_(kind), registry_(registry) {
    // The controls become children of this window, so Qt owns them and the two pointers kept here
    // delete nothing; menuBar_ is null for a window without menus.
    const BuiltWindow built = buildWindow(*this, kind.spec);
    menuBar_ = built.menuBar;
    client_ = built.client;
}

QObject* Window::control(std::string_view name) const {
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Searching direct children only keeps out widgets nested inside a control, such as the line
    // edit within an editable combo box.
    if (QWidget* widget = client_->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly)) return widget;
    return menuBar_ ? menuBar_->findChild<QAction*>(objectName) : nullptr;
}

QString Window::text(std::string_view name) const {
    QObject* object = control(name);
    if (auto* field = qobject_cast<QLineEdit*>(object)) return field->text();
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->currentText();
    if (auto* action = qobject_cast<QAction*>(object)) return action->text();
    return {};
}

void Window::setText(std::string_view name, const QString& text) {
    QObject* object = control(name);
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        field->setText(text);
        // A result longer than its box shows its leading digits, never a tail
        // that reads as another number (".888888888889" for 213.888888888889).
        field->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        // Changes the edit line without choosing or adding an item; it works because the builder
        // makes combo boxes editable.
        combo->setEditText(text);
    }
}

void Window::setShown(std::string_view name, bool shown) {
    if (auto* widget = qobject_cast<QWidget*>(control(name))) widget->setVisible(shown);
}

// Whether the control itself is set to show, whether or not its window is on screen.
bool Window::isShown(std::string_view name) const {
    auto* widget = qobject_cast<QWidget*>(control(name));
    return widget && !widget->isHidden();
}

bool Window::isSelected(std::string_view name) const {
    auto* option = qobject_cast<QRadioButton*>(control(name));
    return option && option->isChecked();
}

Sheet Window::sheet() const {
    Sheet::Texts texts;
    // Only number fields go in, so a formula that reads a label or combo box by name gets the
    // exception from Sheet::text.
    for (const ControlSpec& control : kind_.spec.controls)
        if (control.kind == ControlKind::NumberField) texts.emplace(control.name, text(control.name).toStdString());
    return Sheet(std::move(texts));
}

void Window::apply(const Sheet& sheet) {
    for (const std::string& name : sheet.written()) setText(name, QString::fromStdString(sheet.text(name)));
}

void Window::load() {
    QWidget* firstEntry = nullptr;
    for (const ControlSpec& control : kind_.spec.controls) {
        if (control.role == Role::Output) setText(control.name, QString::fromStdString(control.text));
        const bool takesEntry = control.role == Role::Input || control.kind == ControlKind::ComboBox;
        // Focus goes to the first entry, in the description's order, that the user can see and
        // change.
        if (!firstEntry && takesEntry && control.enabled && control.visible)
            firstEntry = qobject_cast<QWidget*>(this->control(control.name));
    }
    if (firstEntry) firstEntry->setFocus();
    // Runs last, so the window's handler can replace the output texts and the focus set above.
    if (kind_.load) kind_.load(*this);
}

void Window::click(const std::string& name) {
    // setChecked does not emit clicked, the signal the builder connects, so this cannot start a
    // second click; after a user's click the option is already checked.
    if (auto* option = qobject_cast<QRadioButton*>(control(name))) option->setChecked(true);
    auto handler = kind_.clicks.find(name);
    // A handler replaces the described action: a Calculate button that has one calculates only if
    // the handler calls calculate().
    if (handler != kind_.clicks.end()) {
        handler->second(*this);
    } else if (const ControlSpec* spec = specOf(kind_.spec, name)) {
        runAction(*spec);
    }
}

void Window::calculate(std::string_view button) {
    if (const Calculation* calculation = findCalculation(name(), button)) {
        Sheet fields = sheet();
        // If a formula throws, apply() is not reached and the fields keep their old texts.
        calculation->calculate(fields);
        apply(fields);
    }
}

void Window::runAction(const ControlSpec& control) {
    switch (control.action) {
    case ButtonAction::None:
        break;
    case ButtonAction::Calculate:
        calculate(control.name);
        break;
    case ButtonAction::Close:
        registry_.close(name());
        break;
    case ButtonAction::CloseAndShowMainMenu:
        registry_.close(name());
        // Reads registry_ from this window after close(), so the window must still exist at this
        // point.
        registry_.show(kMainMenuWindow);
        break;
    }
}

void Window::closeEvent(QCloseEvent* event) {
    event->accept();
    registry_.closedByUser(*this);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A sizable window moves none of its controls; only the bar and the client
    // area follow the frame.
    const int menuHeight = menuBar_ ? menuBar_->height() : 0;
    if (menuBar_) menuBar_->resize(width(), menuHeight);
    // The client area grows but never shrinks: with a 20-pixel bar, a 400-pixel client becomes 480
    // in a 500-pixel window and stays 480 when the window drops to 300, where its lower part is
    // cut off.
    client_->resize(std::max(client_->width(), width()), std::max(client_->height(), height() - menuHeight));
}

}  // namespace kovarel
