#include "common/picture_cache.h"

#include <QHash>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace kovarel {

namespace {

// Everything that reaches a drawn copy's pixels. A drawing leaves font and ink
// empty: they do not change it.
struct DrawnKey {
    QString resource;
    int width = 0, height = 0;
    qreal ratio = 1;
    QString font;
    QRgb ink = 0;
    std::optional<QRgb> ground;
    bool dottedGrid = false;

    auto tied() const { return std::tie(resource, width, height, ratio, font, ink, ground, dottedGrid); }
    bool operator<(const DrawnKey& other) const { return tied() < other.tied(); }
};

DrawnKey keyOf(const QString& resource, const PictureContent& content, QSize size, qreal ratio,
               const PictureLook& look) {
    DrawnKey key{.resource = resource, .width = size.width(), .height = size.height(), .ratio = ratio,
                 .ground = look.ground ? std::optional(look.ground->rgba()) : std::nullopt,
                 .dottedGrid = look.ground && look.dottedGrid};
    if (content.isDrawnInText()) {
        key.font = look.font.key();
        key.ink = look.ink.rgba();
    }
    return key;
}

// The pixels kept: the pictures of the windows in use and of those opened last
// (the largest circuit drawing takes 1.7 MB at 96 dpi), while a program that has
// been through every window stays within half again of its memory at start.
constexpr qint64 kBudgetBytes = qint64(4) << 20;

// A picture drawn in part or whole. Its pixmap holds a rectangle of the
// picture's device pixels, no more than has been asked for, so that the parts of
// a drawing that its window cuts off cost neither drawing nor memory.
struct DrawnCopy {
    QPixmap pixmap;
    QRect held;      // in device pixels of the picture
    QRegion drawn;   // in the picture's own coordinates
    std::uint64_t lastShown = 0;

    QPointF topLeft() const { return QPointF(held.topLeft()) / pixmap.devicePixelRatio(); }
};

// The drawn copies; beyond the budget, the copies shown longest ago are let go.
// The copy in use stays even where it alone is larger, so that a picture is
// shown from a copy at any size.
class DrawnCopies {
public:
    // Found or made empty; from then on the copy in use.
    DrawnCopy& copyFor(const DrawnKey& key) {
        DrawnCopy& copy = copies_[key];
        copy.lastShown = ++clock_;
        return copy;
    }

    // Makes the copy hold those device pixels too, keeping what it has drawn.
    void hold(DrawnCopy& copy, const QRect& pixels, qreal ratio) {
        if (copy.held.contains(pixels)) return;
        const QRect held = copy.held | pixels;
        QPixmap pixmap(held.size());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        if (!copy.pixmap.isNull()) QPainter(&pixmap).drawPixmap(QPointF(copy.held.topLeft() - held.topLeft()) / ratio, copy.pixmap);
        bytes_ += bytesOf(pixmap) - bytesOf(copy.pixmap);
        copy.pixmap = pixmap;
        copy.held = held;
        while (bytes_ > kBudgetBytes && copies_.size() > 1) forget(oldest());
    }

private:
    static qint64 bytesOf(const QPixmap& pixmap) { return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8; }

    std::map<DrawnKey, DrawnCopy>::iterator oldest() {
        return std::min_element(copies_.begin(), copies_.end(),
                                [](const auto& a, const auto& b) { return a.second.lastShown < b.second.lastShown; });
    }
    void forget(std::map<DrawnKey, DrawnCopy>::iterator copy) {
        bytes_ -= bytesOf(copy->second.pixmap);
        copies_.erase(copy);
    }

    std::map<DrawnKey, DrawnCopy> copies_;
    std::uint64_t clock_ = 0;
    qint64 bytes_ = 0;
};

// The device pixels that show a part of a picture, whole pixels around it.
QRect devicePixels(const QRect& part, qreal ratio) {
    return QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect();
}

// Both stores live as long as the process: windows, and the pictures on them,
// may outlive any owner but the application.
QHash<QString, std::shared_ptr<const PictureContent>>& contents() {
    static auto* const contents = new QHash<QString, std::shared_ptr<const PictureContent>>;
    return *contents;
}

DrawnCopies& drawnCopies() {
    static auto* const copies = new DrawnCopies;
    return *copies;
}

}  // namespace

std::shared_ptr<const PictureContent> sharedPictureContent(const QString& resource) {
    std::shared_ptr<const PictureContent>& content = contents()[resource];
    if (!content) content = std::make_shared<const PictureContent>(resource);
    return content;
}

DrawnPicture drawnPicture(const QString& resource, const PictureContent& content, QSize size,
                          qreal devicePixelRatio, const PictureLook& look, const QRect& area) {
    const QRect part = area & QRect(QPoint(0, 0), size);
    if (part.isEmpty()) return {};
    DrawnCopy& copy = drawnCopies().copyFor(keyOf(resource, content, size, devicePixelRatio, look));
    const QRegion missing = QRegion(part) - copy.drawn;
    if (!missing.isEmpty()) {
        drawnCopies().hold(copy, devicePixels(missing.boundingRect(), devicePixelRatio), devicePixelRatio);
        QPainter painter(&copy.pixmap);
        painter.translate(-copy.topLeft());
        painter.setClipRegion(missing);
        content.draw(painter, size, look);
        copy.drawn += missing;
    }
    return {copy.pixmap, copy.topLeft()};
}

}  // namespace kovarel
