#include "common/formula_picture.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>

namespace kovarel {

namespace {

constexpr int kMargin = 3;
constexpr int kGridPitch = 8;  // pixels between the dots of a dotted ground

// Script sizes relative to the text size, one per level.
constexpr std::array<double, fml::kSmallestLevel + 1> kLevelScale{1.0, 0.75, 0.6};

QFont scaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    return font;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The formula layout's measuring, done with the widget's font at each size level.
class FontLevels final : public fml::TextMetrics {
public:
    explicit FontLevels(const QFont& textFont) {
        for (std::size_t level = 0; level < kLevelScale.size(); ++level) {
            fonts_[level] = scaledFont(textFont, kLevelScale[level]);
            boldFonts_[level] = fonts_[level];
            boldFonts_[level].setBold(true);
            metrics_.emplace_back(fonts_[level]);
            boldMetrics_.emplace_back(boldFonts_[level]);
        }
    }

    const QFont& font(int level, bool bold) const { return (bold ? boldFonts_ : fonts_)[clamped(level)]; }

    double width(std::string_view utf8, int level) const override {
        return metrics_[clamped(level)].horizontalAdvance(fromUtf8(utf8));
    }
    double boldWidth(std::string_view utf8, int level) const override {
        return boldMetrics_[clamped(level)].horizontalAdvance(fromUtf8(utf8));
    }
    double ascent(int level) const override { return metrics_[clamped(level)].ascent(); }
    double descent(int level) const override { return metrics_[clamped(level)].descent(); }
    // The strike-out line runs through the middle of the lower-case letters, where a minus sits.
    double axisHeight(int level) const override { return metrics_[clamped(level)].strikeOutPos(); }

private:
    static std::size_t clamped(int level) { return static_cast<std::size_t>(std::clamp(level, 0, fml::kSmallestLevel)); }

    std::array<QFont, kLevelScale.size()> fonts_, boldFonts_;
    std::vector<QFontMetricsF> metrics_, boldMetrics_;
};

QPointF toQt(fml::Point point) { return {point.x, point.y}; }

}  // namespace

FormulaPicture::FormulaPicture(const QString& resource, QWidget* parent) : QWidget(parent) {
    if (resource.endsWith(".svg", Qt::CaseInsensitive))
        loadSvg(resource);
    else if (resource.endsWith(".fml", Qt::CaseInsensitive))
        loadFormula(resource);
}

FormulaPicture::~FormulaPicture() = default;

bool FormulaPicture::isLoaded() const { return svg_ || formula_; }

void FormulaPicture::setGround(const QColor& colour, bool dottedGrid) {
    ground_ = colour;
    dottedGrid_ = dottedGrid;
    update();
}

void FormulaPicture::paintGround(QPainter& painter) const {
    if (!ground_) return;
    painter.fillRect(rect(), *ground_);
    if (!dottedGrid_) return;
    // Faint dots, so the grid stays behind the formula and never reads as ink.
    painter.setPen(ground_->darker(118));
    for (int y = kGridPitch / 2; y < height(); y += kGridPitch)
        for (int x = kGridPitch / 2; x < width(); x += kGridPitch) painter.drawPoint(x, y);
}

void FormulaPicture::loadSvg(const QString& resource) {
    if (!QFile::exists(resource)) return;
    auto renderer = std::make_unique<QSvgRenderer>(resource);
    if (renderer->isValid() && !renderer->defaultSize().isEmpty()) svg_ = std::move(renderer);
}

void FormulaPicture::loadFormula(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray markup = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(markup);
    if (utf8.hasError()) return;
    formula_ = fml::parseFormula(std::string_view(markup.constData(), static_cast<std::size_t>(markup.size())));
}

QRectF FormulaPicture::svgTarget() const {
    const QSizeF authored = svg_->defaultSize();
    const double scale = std::min(width() / authored.width(), height() / authored.height());
    return QRectF(QPointF(0, 0), authored * scale);
}

QSize FormulaPicture::sizeHint() const {
    if (svg_) return svg_->defaultSize();
    if (!formula_) return QWidget::sizeHint();
    const fml::FormulaLayout layout = fml::layOut(*formula_, FontLevels(font()));
    return QSize(static_cast<int>(std::ceil(layout.width)), static_cast<int>(std::ceil(layout.height))) +
           QSize(2 * kMargin, 2 * kMargin);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGround(painter);
    if (!isLoaded()) return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (svg_)
        svg_->render(&painter, svgTarget());
    else
        paintFormula(painter);
}

void FormulaPicture::paintFormula(QPainter& painter) const {
    const FontLevels levels(font());
    // Centred lines are centred across the picture, inside its margins.
    const fml::FormulaLayout layout = fml::layOut(*formula_, levels, width() - 2 * kMargin);
    const QColor ink = palette().color(foregroundRole());
    painter.translate(kMargin, kMargin);
    painter.setPen(ink);
    for (const fml::TextRun& run : layout.commands.texts) {
        painter.setFont(levels.font(run.level, run.bold));
        painter.drawText(toQt(run.baselineStart), fromUtf8(run.text));
    }
    for (const fml::Bar& bar : layout.commands.bars) painter.fillRect(QRectF(bar.x, bar.y, bar.width, bar.height), ink);
    for (const fml::Stroke& stroke : layout.commands.strokes) {
        painter.setPen(QPen(ink, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF line;
        for (const fml::Point& point : stroke.points) line << toQt(point);
        painter.drawPolyline(line);
    }
}

}  // namespace kovarel
