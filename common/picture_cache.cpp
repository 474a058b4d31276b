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
constexpr qint64 kBudgetBytes = qint64(6) << 20;

// A picture drawn in part or whole, and when it was last shown.
struct DrawnCopy {
    QPixmap pixmap;
    QRegion drawn;
    std::uint64_t lastShown = 0;
};

// The drawn copies; beyond the budget, the copies shown longest ago are let go.
// The copy in use stays even where it alone is larger, so that a picture is
// shown from a copy at any size.
class DrawnCopies {
public:
    // Found or made, blank until drawn; from then on the copy in use.
    DrawnCopy& copyFor(const DrawnKey& key, QSize size) {
        const auto [copy, isNew] = copies_.try_emplace(key);
        copy->second.lastShown = ++clock_;
        if (isNew) {
            copy->second.pixmap = blankPixmap(size, key.ratio);
            bytes_ += bytesOf(copy->second.pixmap);
            while (bytes_ > kBudgetBytes && copies_.size() > 1) forget(oldest());
        }
        return copy->second;
    }

private:
    static QPixmap blankPixmap(QSize size, qreal ratio) {
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }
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

QPixmap drawnPicture(const QString& resource, const PictureContent& content, QSize size, qreal devicePixelRatio,
                     const PictureLook& look, const QRect& area) {
    if (size.isEmpty()) return {};
    DrawnCopy& copy = drawnCopies().copyFor(keyOf(resource, content, size, devicePixelRatio, look), size);
    const QRegion missing = QRegion(area & QRect(QPoint(0, 0), size)) - copy.drawn;
    if (!missing.isEmpty()) {
        QPainter painter(&copy.pixmap);
        painter.setClipRegion(missing);
        content.draw(painter, size, look);
        copy.drawn += missing;
    }
    return copy.pixmap;
}

}  // namespace kovarel
