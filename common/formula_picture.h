#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/formula_markup.h"

class QPainter;
class QSvgRenderer;

namespace kovarel {

// A window's picture, from a compiled-in resource:
//  - .svg, drawn scaled into the widget, aspect kept, from the top-left corner;
//  - .fml formula markup (see formula_markup.h), drawn in the widget's own font
//    from the top-left corner, a few pixels in; what does not fit is clipped.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadSvg(const QString& resource);
    void loadFormula(const QString& resource);
    QRectF svgTarget() const;
    void paintFormula(QPainter& painter) const;

    void paintGround(QPainter& painter) const;

    std::optional<QColor> ground_;
    bool dottedGrid_ = false;
    std::unique_ptr<QSvgRenderer> svg_;
    std::optional<kovarel::fml::Formula> formula_;
};

}  // namespace kovarel
