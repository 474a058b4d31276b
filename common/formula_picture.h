#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/formula_markup.h"
#include "common/text_page.h"

class QPainter;
class QSvgRenderer;

namespace kovarel {

// What a picture is painted with besides its file: the font and ink of text
// drawn in place, and the picture's own ground (none: transparent).
struct PictureLook {
    QFont font;
    QColor ink;
    std::optional<QColor> ground;
    bool dottedGrid = false;
};

// A picture file, read and parsed:
//  - .svg, drawn scaled into the picture, aspect kept, from the top-left corner;
//  - .fml formula markup (see formula_markup.h), drawn in the look's font
//    (and a Times-like serif where the file asks for it) from the top-left
//    corner, a few pixels in; what does not fit is clipped;
//  - .txt text pages (see text_page.h), wrapped inside the picture, in the
//    look's font, a few pixels in; what does not fit is clipped.
// A missing or unreadable file leaves it empty.
class PictureContent {
public:
    explicit PictureContent(const QString& resource);
    ~PictureContent();
    PictureContent(const PictureContent&) = delete;
    PictureContent& operator=(const PictureContent&) = delete;

    bool isLoaded() const;
    // Whether the look's font and ink reach its pixels: they do for text drawn
    // in place, not for a drawing.
    bool isDrawnInText() const;
    // An SVG's authored size; for text, contentSize() in a picture of that width.
    QSize naturalSize(const QFont& font, int width) const;
    // The size that a formula or a text page takes in the font and, for a page,
    // in a picture of that width, margins included; empty for a drawing.
    QSize contentSize(const QFont& font, int width) const;
    // Paints a picture of that size: the ground, then the content.
    void draw(QPainter& painter, QSize size, const PictureLook& look) const;

private:
    void loadSvg(const QString& resource);
    void loadFormula(const QString& resource);
    void loadText(const QString& resource);
    QRectF svgTarget(QSize size) const;
    void paintFormula(QPainter& painter, QSize size, const PictureLook& look) const;

    std::unique_ptr<QSvgRenderer> svg_;
    std::optional<kovarel::fml::Formula> formula_;
    std::optional<TextPage> page_;
};

// A window's picture, from a compiled-in resource (see PictureContent). The file
// is read once per process and each picture drawn once for each size, device
// pixel ratio and look it is shown in (see picture_cache.h); a paint shows what
// was drawn.
class FormulaPicture : public QWidget {
    Q_OBJECT

public:
    explicit FormulaPicture(const QString& resource, QWidget* parent = nullptr);
    ~FormulaPicture() override;

    bool isLoaded() const;
    // Paints the whole widget in `colour` under the content, with a dotted grid if asked.
    void setGround(const QColor& colour, bool dottedGrid);
    QSize sizeHint() const override;
    // The size that a formula or a text page takes at the widget's font and, for
    // a page, its width, margins included: what fits in size() is drawn whole.
    QSize contentSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureContent& content() const;
    PictureLook look() const;

    QString resource_;
    mutable std::shared_ptr<const PictureContent> content_;
    std::optional<QColor> ground_;
    bool dottedGrid_ = false;
};

}  // namespace kovarel
