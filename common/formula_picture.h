#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/formula_markup.h"
#include "common/text_page.h"

class QPainter;
class QSvgRenderer;

namespace kovarel {

// A window's picture, from a compiled-in resource:
//  - .svg, drawn scaled into the widget, aspect kept, from the top-left corner;
//  - .fml formula markup (see formula_markup.h), drawn in the widget's own font
//    (and a Times-like serif where the file asks for it) from the top-left
//    corner, a few pixels in; what does not fit is clipped;
//  - .txt text pages (see text_page.h), wrapped inside the widget, in its font,
//    a few pixels in; what does not fit is clipped.
// A missing or unreadable resource leaves the picture empty.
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
    void loadSvg(const QString& resource);
    void loadFormula(const QString& resource);
    void loadText(const QString& resource);
    QRectF svgTarget() const;
    kovarel::fml::FormulaLayout formulaLayout() const;
    void paintFormula(QPainter& painter) const;
    double pageWidth() const;

    void paintGround(QPainter& painter) const;

    std::optional<QColor> ground_;
    bool dottedGrid_ = false;
    std::unique_ptr<QSvgRenderer> svg_;
    std::optional<kovarel::fml::Formula> formula_;
    std::optional<TextPage> page_;
};

}  // namespace kovarel
