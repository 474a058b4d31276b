#include "common/picture_cache.h"

#include <QHash>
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

// The drawn copies; beyond the budget, the copies shown longest ago are let go.
// The copy just drawn stays even where it alone is larger, so that a picture is
// shown from a copy at any size.
class DrawnCopies {
public:
    QPixmap find(const DrawnKey& key) {
        const auto found = copies_.find(key);
        if (found == copies_.end()) return {};
        found->second.lastShown = ++clock_;
        return found->second.pixmap;
    }

    // For a key not found.
    QPixmap keep(const DrawnKey& key, const QPixmap& pixmap) {
        bytes_ += bytesOf(pixmap);
        copies_.emplace(key, Copy{pixmap, ++clock_});
        while (bytes_ > kBudgetBytes && copies_.size() > 1) forget(oldest());
        return pixmap;
    }

private:
    struct Copy {
        QPixmap pixmap;
        std::uint64_t lastShown = 0;
    };

    static qint64 bytesOf(const QPixmap& pixmap) { return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8; }

    std::map<DrawnKey, Copy>::iterator oldest() {
        return std::min_element(copies_.begin(), copies_.end(),
                                [](const auto& a, const auto& b) { return a.second.lastShown < b.second.lastShown; });
    }
    void forget(std::map<DrawnKey, Copy>::iterator copy) {
        bytes_ -= bytesOf(copy->second.pixmap);
        copies_.erase(copy);
    }

    std::map<DrawnKey, Copy> copies_;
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
                     const PictureLook& look) {
    if (size.isEmpty()) return {};
    const DrawnKey key = keyOf(resource, content, size, devicePixelRatio, look);
    if (QPixmap shown = drawnCopies().find(key); !shown.isNull()) return shown;
    return drawnCopies().keep(key, content.drawn(size, devicePixelRatio, look));
}

}  // namespace kovarel
