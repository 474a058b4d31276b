#include "common/window_builder.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <functional>

#include "common/fonts.h"
#include "common/formula_picture.h"
#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QColor colourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

const QColor kGreyedText(72, 72, 72);

// A straight line between two points of the client area.
class LineShape : public QWidget {
public:
    LineShape(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {
        setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Lines frame groups of fields in the desktop's colour; the palette's dark
        // shade is the closest portable stand-in.
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_, to_;
};

// A label that answers a click like a button: pressed and released over it with
// the left mouse button.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The drop-down rows of a combo box, with room above and below their text: the
// list's own rows are only as tall as the font, so glyphs touch the row edges.
class RoomyListRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * kPadding);
    }

private:
    static constexpr int kPadding = 3;
};

// Runs the window's Click of a control through the registry, so that the end of
// the program is judged once the handler has finished.
std::function<void()> clickOf(Window& window, const std::string& name) {
    return [&window, name] { window.registry().runHandler([&window, name] { window.click(name); }); };
}

// Qt's SVG icon engine draws the icon crisply at whatever size the frame asks
// for. One icon of each kind serves every window, so that its engine reads the
// file once and keeps what it has drawn; a fresh icon per window would parse
// and draw it again each time a window opens. Never destroyed: windows may
// outlive any owner but the application.
const QIcon& iconOf(Icon icon) {
    static const QIcon* const program = new QIcon(QStringLiteral(":/assets/icons/program.svg"));
    static const QIcon* const loop = new QIcon(QStringLiteral(":/assets/icons/loop.svg"));
    return icon == Icon::Loop ? *loop : *program;
}

void applyLook(QWidget* widget, const ControlSpec& spec, const WindowSpec& window) {
    widget->setObjectName(qs(spec.name));
    widget->setGeometry(spec.rect.x, spec.rect.y, spec.rect.width, spec.rect.height);
    widget->setFont(songti(spec.points.value_or(window.points), spec.bold));
    if (spec.colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colourOf(*spec.colour));
        palette.setColor(QPalette::ButtonText, colourOf(*spec.colour));
        widget->setPalette(palette);
    }
    widget->setEnabled(spec.enabled);
    widget->setVisible(spec.visible);
}

QWidget* createControl(Window& window, const WindowSpec& windowSpec, const ControlSpec& spec, QWidget* client) {
    QWidget* widget = nullptr;
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = spec.isClickable ? new ClickableLabel(qs(spec.text), clickOf(window, spec.name), client)
                                       : new QLabel(qs(spec.text), client);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case ControlKind::NumberField: {
        // Inputs show their design default at once; outputs get their blank text
        // from the Load.
        auto* field = new QLineEdit(spec.role == Role::Output ? QString() : qs(spec.text), client);
        // A greyed field still shows a value the user reads (one carried from
        // another window): dark grey text on the greyed ground, not the faint default.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, kGreyedText);
        field->setPalette(palette);
        widget = field;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(qs(spec.text), client);
        button->setAutoDefault(false);  // Enter never presses a button
        QObject::connect(button, &QPushButton::clicked, &window, clickOf(window, spec.name));
        widget = button;
        break;
    }
    case ControlKind::Option: {
        // Radio buttons of one parent exclude each other: every option of the
        // window sits on its client area, so they form the window's one group.
        auto* option = new QRadioButton(qs(spec.text), client);
        QObject::connect(option, &QRadioButton::clicked, &window, clickOf(window, spec.name));
        widget = option;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(client);
        combo->setEditable(true);
        // The text is exactly what the user typed or picked: no completion from
        // the list, and with no completer the box matches its items with case
        // when the editor loses the focus. Enter adds nothing to the list.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setItemDelegate(new RoomyListRows(combo));
        for (const std::string& item : spec.items) combo->addItem(qs(item));
        combo->setEditText(qs(spec.text));
        widget = combo;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new FormulaPicture(qs(pictureResource(windowSpec, spec)), client);
        if (spec.ground) picture->setGround(colourOf(*spec.ground), spec.dottedGrid);
        widget = picture;
        break;
    }
    case ControlKind::Line: {
        const QPoint from(spec.rect.x, spec.rect.y);
        auto* shape = new LineShape(from, from + QPoint(spec.rect.width, spec.rect.height), client);
        shape->setObjectName(qs(spec.name));
        shape->setVisible(spec.visible);
        return shape;
    }
    }
    applyLook(widget, spec, windowSpec);
    return widget;
}

QAction* menuAction(Window& window, QAction* action, const std::string& name) {
    action->setObjectName(qs(name));
    QObject::connect(action, &QAction::triggered, &window, clickOf(window, name));
    return action;
}

QMenuBar* createMenuBar(Window& window, const WindowSpec& spec) {
    if (spec.menus.empty()) return nullptr;
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setNativeMenuBar(false);
    // Tight items, as in the menu bars these windows were laid out for: the
    // switching-supply module's nine entries must fit one row of 521 pixels.
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 5px; }"));
    for (const MenuSpec& menuSpec : spec.menus) {
        if (menuSpec.items.empty()) {
            menuAction(window, bar->addAction(qs(menuSpec.caption)), menuSpec.name);
            continue;
        }
        QMenu* menu = bar->addMenu(qs(menuSpec.caption));
        menu->setObjectName(qs(menuSpec.name));
        menu->menuAction()->setObjectName(qs(menuSpec.name));
        for (const MenuItemSpec& item : menuSpec.items) menuAction(window, menu->addAction(qs(item.caption)), item.name);
    }
    return bar;
}

Qt::WindowFlags flagsOf(Frame frame) {
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Plain widgets in both cases, never QDialog: Enter and Escape must not close
    // a window and lose what the user typed.
    if (frame == Frame::Sizable) return Qt::Window | common | Qt::WindowMinimizeButtonHint;
    return Qt::Dialog | common;
}

void centreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace

BuiltWindow buildWindow(Window& window, const WindowSpec& spec) {
    window.setObjectName(qs(spec.name));
    window.setWindowTitle(qs(spec.caption));
    window.setWindowIcon(iconOf(spec.icon));
    window.setWindowFlags(flagsOf(spec.frame));
    window.setFont(songti(spec.points));

    BuiltWindow built;
    built.menuBar = createMenuBar(window, spec);
    const int menuHeight = built.menuBar ? built.menuBar->sizeHint().height() : 0;
    if (built.menuBar) built.menuBar->setGeometry(0, 0, spec.clientWidth, menuHeight);

    built.client = new QWidget(&window);
    built.client->setObjectName(QStringLiteral("client"));
    built.client->setGeometry(0, menuHeight, spec.clientWidth, spec.clientHeight);
    for (const ControlSpec& control : spec.controls) createControl(window, spec, control, built.client);

    const QSize size(spec.clientWidth, spec.clientHeight + menuHeight);
    if (spec.frame == Frame::FixedDialog)
        window.setFixedSize(size);
    else
        window.resize(size);
    centreOnScreen(window);
    return built;
}

}  // namespace kovarel
