#pragma once

// A window's pictures never change while the program runs, so each file is read
// and parsed once and each picture drawn once for every way it is shown; a
// window opened again shows what was drawn, at the cost of a blit.

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "common/formula_picture.h"

namespace kovarel {

// The content of a picture file, read at the first asking and shared from then
// on by every picture of that file (a window may show another window's drawing).
std::shared_ptr<const PictureContent> sharedPictureContent(const QString& resource);

// A drawn picture, or the part of it drawn so far, and where its pixmap's
// top-left corner stands in the picture's coordinates.
struct DrawnPicture {
    QPixmap pixmap;
    QPointF topLeft;
};

// The file's content drawn on a transparent pixmap at that size, device pixel
// ratio and look, drawn at least over `area` (in the picture's coordinates) and
// kept. Each part is drawn when it is first asked for: a picture that its window
// cuts off costs only the part that shows, and two windows that show different
// parts of one drawing share one copy. Each copy is keyed by everything that
// reaches its pixels, so a picture in another font, ink or ground, or moved to a
// screen of another ratio, is drawn anew, never stretched. The copies kept are
// bounded in bytes, whatever the ratios: those shown longest ago are let go
// first, and drawn again if asked for again.
DrawnPicture drawnPicture(const QString& resource, const PictureContent& content, QSize size, qreal devicePixelRatio,
                          const PictureLook& look, const QRect& area);

}  // namespace kovarel
