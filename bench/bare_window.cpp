#include "bench/bare_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgWidget>
#include <optional>

#include "common/fonts.h"
#include "common/formula_picture.h"

namespace kovarel::bench {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString resourceOf(const WindowSpec& window, const ControlSpec& spec) { return qs(pictureResource(window, spec)); }

std::optional<QColor> groundOf(const ControlSpec& spec) {
    if (!spec.ground) return std::nullopt;
    return QColor(spec.ground->red, spec.ground->green, spec.ground->blue);
}

PictureLook lookOf(const QWidget& picture, const ControlSpec& spec) {
    return {picture.font(), picture.palette().color(picture.foregroundRole()), groundOf(spec), spec.dottedGrid};
}

// A formula or a text page read when its window is built and laid out anew at
// every paint: formula markup has no Qt form, so this is the live way to show it.
class LivePicture : public QWidget {
public:
    LivePicture(const QString& resource, const ControlSpec& spec, QWidget* parent)
        : QWidget(parent), content_(resource), spec_(spec) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        content_.draw(painter, size(), lookOf(*this, spec_));
    }

private:
    PictureContent content_;
    ControlSpec spec_;
};

// An SVG as Qt itself shows one.
QWidget* livePicture(const WindowSpec& window, const ControlSpec& spec, QWidget* client) {
    const QString resource = resourceOf(window, spec);
    if (spec.asset == "svg") return new QSvgWidget(resource, client);
    return new LivePicture(resource, spec, client);
}

// A picture as an image that a plain program loads: decoded once per process and
// kept in QPixmapCache, as QPixmap(fileName) keeps what it loads.
QPixmap readyPixmap(const QString& resource, const ControlSpec& spec, const QWidget& label) {
    const qreal ratio = label.devicePixelRatio();
    const QString key = QStringLiteral("%1 %2x%3@%4 %5")
                            .arg(resource)
                            .arg(spec.rect.width)
                            .arg(spec.rect.height)
                            .arg(ratio)
                            .arg(label.font().key());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const QSize size(spec.rect.width, spec.rect.height);
    pixmap = QPixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PictureContent(resource).draw(painter, size, lookOf(label, spec));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QWidget* bareControl(const WindowSpec& window, const ControlSpec& spec, Pictures pictures, QWidget* client) {
    QWidget* widget = nullptr;
    switch (spec.kind) {
    case ControlKind::NumberField: {
        auto* field = new QLineEdit(spec.role == Role::Output ? QString() : qs(spec.text), client);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(72, 72, 72));  // greyed, still legible
        field->setPalette(palette);
        widget = field;
        break;
    }
    case ControlKind::Button:
        widget = new QPushButton(qs(spec.text), client);
        break;
    case ControlKind::Option:
        widget = new QRadioButton(qs(spec.text), client);
        break;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(client);
        combo->setEditable(true);
        for (const std::string& item : spec.items) combo->addItem(qs(item));
        widget = combo;
        break;
    }
    case ControlKind::Picture:
        // A ready pixmap needs the label's font and ink: it is drawn once the look is set.
        widget = pictures == Pictures::Pixmaps ? new QLabel(client) : livePicture(window, spec, client);
        break;
    case ControlKind::Line: {
        auto* line = new QFrame(client);
        line->setFrameShape(spec.rect.height == 0 ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setForegroundRole(QPalette::Dark);
        line->setObjectName(qs(spec.name));
        line->setGeometry(QRect(QPoint(spec.rect.x, spec.rect.y),
                                QPoint(spec.rect.x + spec.rect.width, spec.rect.y + spec.rect.height))
                              .normalized()
                              .adjusted(0, 0, 1, 1));
        return line;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(qs(spec.text), client);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (spec.isClickable) label->setCursor(Qt::PointingHandCursor);
        widget = label;
        break;
    }
    }
    widget->setObjectName(qs(spec.name));
    widget->setGeometry(spec.rect.x, spec.rect.y, spec.rect.width, spec.rect.height);
    widget->setFont(songti(spec.points.value_or(window.points), spec.bold));
    if (spec.colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(spec.colour->red, spec.colour->green, spec.colour->blue));
        palette.setColor(QPalette::ButtonText, QColor(spec.colour->red, spec.colour->green, spec.colour->blue));
        widget->setPalette(palette);
    }
    widget->setEnabled(spec.enabled);
    widget->setVisible(spec.visible);
    if (spec.kind == ControlKind::Picture && pictures == Pictures::Pixmaps)
        static_cast<QLabel*>(widget)->setPixmap(readyPixmap(resourceOf(window, spec), spec, *widget));
    return widget;
}

QMenuBar* bareMenuBar(const WindowSpec& spec, QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 5px; }"));
    for (const MenuSpec& menu : spec.menus) {
        // A menu without items becomes an action directly in the bar, not an empty drop-down.
        if (menu.items.empty()) {
            bar->addAction(qs(menu.caption));
            continue;
        }
        QMenu* items = bar->addMenu(qs(menu.caption));
        for (const MenuItemSpec& item : menu.items) items->addAction(qs(item.caption));
    }
    return bar;
}

}  // namespace

QWidget* bareWindow(const WindowSpec& spec, Pictures pictures) {
    auto* window = new QWidget(nullptr, spec.frame == Frame::Sizable
                                            ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                  Qt::WindowMinimizeButtonHint
                                            : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(qs(spec.name));
    window->setWindowTitle(qs(spec.caption));
    // One icon of each kind for the whole process, as any Qt program with many
    // windows of one icon would hold it, so the ratio measures the window model
    // alone and not how often an icon is drawn.
    static const QIcon programIcon(QStringLiteral(":/assets/icons/program.svg"));
    static const QIcon loopIcon(QStringLiteral(":/assets/icons/loop.svg"));
    window->setWindowIcon(spec.icon == Icon::Loop ? loopIcon : programIcon);
    window->setFont(songti(spec.points));

    int menuHeight = 0;
    if (!spec.menus.empty()) {
        QMenuBar* bar = bareMenuBar(spec, window);
        menuHeight = bar->sizeHint().height();
        bar->setGeometry(0, 0, spec.clientWidth, menuHeight);
    }
    auto* client = new QWidget(window);
    client->setGeometry(0, menuHeight, spec.clientWidth, spec.clientHeight);
    for (const ControlSpec& control : spec.controls) bareControl(spec, control, pictures, client);

    if (spec.frame == Frame::Sizable) window->resize(spec.clientWidth, spec.clientHeight + menuHeight);
    else window->setFixedSize(spec.clientWidth, spec.clientHeight + menuHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    return window;
}

void makeChanges(QWidget& window, const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        // For "=Text1<tab>5" the tab is at 6, so the name is the 5 characters from 1 and the text
        // starts at 7. Without a tab the name runs to the end. An entry needs at least its sign
        // character.
        const std::size_t tab = change.find('\t');
        const QString name = qs(change.substr(1, tab == std::string::npos ? std::string::npos : tab - 1));
        auto* control = window.findChild<QWidget*>(name);
        // Names that match no control are skipped.
        if (!control) continue;
        if (change[0] == '=') {
            if (auto* field = qobject_cast<QLineEdit*>(control)) {
                field->setText(qs(change.substr(tab + 1)));
                // Setting the text leaves the cursor at its end; moving it back shows the start of
                // a text too long for the field.
                field->setCursorPosition(0);
            }
        } else {
            control->setVisible(change[0] == '+');
        }
    }
}

}  // namespace kovarel::bench
