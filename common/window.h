#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "common/sheet.h"
#include "common/window_kind.h"

class QMenuBar;

namespace kovarel {

class WindowRegistry;

// A live window of some kind: built from its description, its controls found by
// their names, its clicks dispatched through its registry so that the end-of-
// program rule is judged once each handler has finished.
class Window : public QWidget {
    Q_OBJECT

public:
    Window(const WindowKind& kind, WindowRegistry& registry);

    const std::string& name() const { return kind_.spec.name; }
    const WindowKind& kind() const { return kind_; }
    WindowRegistry& registry() const { return registry_; }

    // The control (or menu action) of that name, or nullptr.
    QObject* control(std::string_view name) const;

    // The text of a field, label, button or combo box: what "the text of Text1" means.
    QString text(std::string_view control) const;
    void setText(std::string_view control, const QString& text);
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Shows or hides one control of the window (a field, label or picture).
    void setShown(std::string_view control, bool shown);
    bool isShown(std::string_view control) const;

    // Option buttons. Selecting one from code does what the user's click does:
    // it becomes the one selected option of the window and its Click runs.
    void select(std::string_view option) { click(std::string(option)); }
    bool isSelected(std::string_view option) const;

    // The number fields' texts, for formulas, and back.
    Sheet sheet() const;
    void apply(const Sheet& sheet);

    // The Load: blank texts into the outputs, then the window's own load handler.
    void load();
    // The Click of a button, option button or menu item, as the registry
    // dispatches it; an option button is selected first.
    void click(const std::string& control);
    // Runs the formulas registered for a button of this window, as its "计算" does.
    void calculate(std::string_view button);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void runAction(const ControlSpec& control);

    const WindowKind& kind_;
    WindowRegistry& registry_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
};

}  // namespace kovarel
