#include "common/formula_picture.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/fonts.h"
#include "common/picture_cache.h"

namespace kovarel {

namespace {

constexpr int kMargin = 3;
constexpr int kGridPitch = 8;  // pixels between the dots of a dotted ground

// Script sizes relative to the text size, one per level.
constexpr std::array<double, fml::kSmallestLevel + 1> kLevelScale{1.0, 0.75, 0.6};

// Text pages: Chinese reads best with air between its lines; a heading stands
// out by size and weight and keeps a little distance from the text under it.
constexpr double kLineAdvance = 1.3;  // times the font's height
constexpr double kHeadingScale = 1.3;
constexpr double kHeadingGap = 0.4;  // times a body line

QFont scaledFont(QFont font, double scale) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    return font;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The formula layout's measuring, done with the widget's font at each size level,
// in its bold weight for headings, and with its serif counterpart for ASCII text
// where the formula asks for it.
class FontLevels final : public fml::TextMetrics {
public:
    FontLevels(const QFont& textFont, bool withSerif) : latinSerif_(withSerif) {
        for (bool bold : {false, true}) {
            for (std::size_t level = 0; level < kLevelScale.size(); ++level) {
                QFont song = scaledFont(textFont, kLevelScale[level]);
                song.setBold(bold);
                song_[bold].push_back(Face(song));
                serif_[bold].push_back(Face(latinSerif(song)));
            }
        }
    }

    double width(std::string_view utf8, int level) const override { return measure(utf8, level, false); }
    double boldWidth(std::string_view utf8, int level) const override { return measure(utf8, level, true); }
    // The ink as the face that draws the character sets it.
    fml::InkSpan ink(std::string_view character, int level) const override {
        const std::vector<fml::FaceRun> runs = pieces(character);
        if (runs.empty()) return {};
        const QRectF inked = face(runs.front().face, level, false).metrics.tightBoundingRect(fromUtf8(character));
        return {inked.left(), inked.right()};
    }
    double ascent(int level) const override { return highest(level, &QFontMetricsF::ascent); }
    double descent(int level) const override { return highest(level, &QFontMetricsF::descent); }
    // The strike-out line runs through the middle of the lower-case letters and
    // of "=", where fraction bars sit: the face of the Latin text decides.
    double axisHeight(int level) const override {
        return face(latinSerif_ ? fml::Face::Serif : fml::Face::Song, level, false).metrics.strikeOutPos();
    }

    // Draws a run from the left end of its baseline, face by face.
    void draw(QPainter& painter, const fml::TextRun& run, QPointF baselineStart) const {
        for (const fml::FaceRun& piece : pieces(run.text)) {
            const Face& used = face(piece.face, run.level, run.bold);
            const QString text = fromUtf8(piece.text);
            painter.setFont(used.font);
            painter.drawText(baselineStart, text);
            baselineStart.rx() += used.metrics.horizontalAdvance(text);
        }
    }

private:
    struct Face {
        explicit Face(const QFont& f) : font(f), metrics(f) {}
        QFont font;
        QFontMetricsF metrics;
    };

    static std::size_t clamped(int level) { return static_cast<std::size_t>(std::clamp(level, 0, fml::kSmallestLevel)); }
    const Face& face(fml::Face which, int level, bool bold) const {
        return (which == fml::Face::Serif ? serif_ : song_)[bold][clamped(level)];
    }
    // Without the serif choice a run is set whole in the picture's own font.
    std::vector<fml::FaceRun> pieces(std::string_view utf8) const {
        if (latinSerif_) return fml::faceRuns(utf8);
        return {fml::FaceRun{utf8, fml::Face::Song}};
    }
    double measure(std::string_view utf8, int level, bool bold) const {
        double sum = 0;
        for (const fml::FaceRun& piece : pieces(utf8))
            sum += face(piece.face, level, bold).metrics.horizontalAdvance(fromUtf8(piece.text));
        return sum;
    }
    double highest(int level, qreal (QFontMetricsF::*measure)() const) const {
        const double song = (face(fml::Face::Song, level, false).metrics.*measure)();
        return latinSerif_ ? std::max(song, (face(fml::Face::Serif, level, false).metrics.*measure)()) : song;
    }

    bool latinSerif_;
    std::array<std::vector<Face>, 2> song_, serif_;  // by weight: plain, bold
};

QPointF toQt(fml::Point point) { return {point.x, point.y}; }

// A text page laid out in a width: each block a QTextLayout, which breaks
// Chinese between characters and keeps punctuation off the start of a line,
// stacked from the top down. A number keeps what follows it on its line, which
// QTextLayout alone would not do before an ideograph ("-360度"), and a rule's
// wrapped lines hang under its text.
class PageLayout {
public:
    PageLayout(const TextPage& page, const QFont& font, double width) {
        const QFont heading = scaledFont(font, kHeadingScale);
        QFont headingBold = heading;
        headingBold.setBold(true);
        const double bodyAdvance = advanceOf(font, page.pitch);
        for (const TextBlock& block : page.blocks) {
            switch (block.kind) {
            case TextBlock::Kind::Space:
                height_ += bodyAdvance;
                break;
            case TextBlock::Kind::Paragraph:
                add({}, block.text, font, Qt::AlignLeft, width, bodyAdvance);
                break;
            case TextBlock::Kind::Rule:
                add(block.number, block.text, font, Qt::AlignLeft, width, bodyAdvance);
                break;
            case TextBlock::Kind::Heading:
                add({}, block.text, headingBold, Qt::AlignHCenter, width, advanceOf(headingBold, page.pitch));
                height_ += std::round(kHeadingGap * bodyAdvance);
                break;
            }
        }
    }

    QSizeF size() const { return {width_, height_}; }
    void draw(QPainter& painter, QPointF origin) const {
        for (const auto& layout : layouts_) layout->draw(&painter, origin);
    }

private:
    static double advanceOf(const QFont& font, std::optional<int> pitch) {
        return pitch ? *pitch : std::ceil(kLineAdvance * QFontMetricsF(font).height());
    }

    // A block; a rule's `number` opens it, and the lines after the first start
    // under the end of the number.
    void add(const std::string& number, const std::string& text, const QFont& font, Qt::Alignment alignment,
             double width, double advance) {
        const QString numbering = QString::fromStdString(number);
        const QString whole = numbering + QString::fromStdString(text);
        auto layout = std::make_unique<QTextLayout>(whole, font);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        double indent = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            fill(line, whole, width - indent);
            // Each line centred in its advance, so that a pitch wider than the
            // font puts the text in the middle of its row.
            line.setPosition(QPointF(indent, std::round(height_ + (advance - line.height()) / 2)));
            height_ += advance;
            width_ = std::max(width_, indent + line.naturalTextWidth());
            // A picture too narrow for a hanging indent wraps under the number.
            if (line.lineNumber() == 0) {
                const double underText = line.cursorToX(static_cast<int>(numbering.size()));
                if (underText < width / 2) indent = underText;
            }
        }
        layout->endLayout();
        layouts_.push_back(std::move(layout));
    }

    // Lays out a line up to `width`, ending it at an earlier break where it
    // would part a number from what follows it.
    static void fill(QTextLine& line, const QString& text, double width) {
        line.setLineWidth(width);
        const auto partsAt = [&](qsizetype pos) {
            return pos > 0 && pos < text.size() && keptTogether(text[pos - 1].unicode(), text[pos].unicode());
        };
        if (!partsAt(line.textStart() + line.textLength())) return;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        breaks.setPosition(line.textStart() + line.textLength());
        for (qsizetype pos = breaks.toPreviousBoundary(); pos > line.textStart(); pos = breaks.toPreviousBoundary()) {
            if (partsAt(pos)) continue;
            line.setNumColumns(static_cast<int>(pos - line.textStart()), width);
            return;
        }
    }

    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    double width_ = 0, height_ = 0;
};

QByteArray utf8Resource(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(content);
    return utf8.hasError() ? QByteArray() : content;
}

std::string_view viewOf(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

double pageWidth(int pictureWidth) { return std::max(1, pictureWidth - 2 * kMargin); }

void paintGround(QPainter& painter, QSize size, const PictureLook& look) {
    if (!look.ground) return;
    painter.fillRect(QRect(QPoint(0, 0), size), *look.ground);
    if (!look.dottedGrid) return;
    // Faint dots, so the grid stays behind the formula and never reads as ink.
    painter.setPen(look.ground->darker(118));
    for (int y = kGridPitch / 2; y < size.height(); y += kGridPitch)
        for (int x = kGridPitch / 2; x < size.width(); x += kGridPitch) painter.drawPoint(x, y);
}

}  // namespace

PictureContent::PictureContent(const QString& resource) {
    if (resource.endsWith(".svg", Qt::CaseInsensitive))
        loadSvg(resource);
    else if (resource.endsWith(".fml", Qt::CaseInsensitive))
        loadFormula(resource);
    else if (resource.endsWith(".txt", Qt::CaseInsensitive))
        loadText(resource);
}

PictureContent::~PictureContent() = default;

bool PictureContent::isLoaded() const { return svg_ || formula_ || page_; }

bool PictureContent::isDrawnInText() const { return formula_ || page_; }

void PictureContent::loadSvg(const QString& resource) {
    if (!QFile::exists(resource)) return;
    auto renderer = std::make_unique<QSvgRenderer>(resource);
    if (renderer->isValid() && !renderer->defaultSize().isEmpty()) svg_ = std::move(renderer);
}

void PictureContent::loadFormula(const QString& resource) {
    const QByteArray markup = utf8Resource(resource);
    if (!markup.isNull()) formula_ = fml::parseFormula(viewOf(markup));
}

void PictureContent::loadText(const QString& resource) {
    const QByteArray markup = utf8Resource(resource);
    if (!markup.isNull()) page_ = parseTextPage(viewOf(markup));
}

QRectF PictureContent::svgTarget(QSize size) const {
    const QSizeF authored = svg_->defaultSize();
    const double scale = std::min(size.width() / authored.width(), size.height() / authored.height());
    return QRectF(QPointF(0, 0), authored * scale);
}

QSize PictureContent::contentSize(const QFont& font, int width) const {
    QSizeF content;
    if (formula_) {
        const fml::FormulaLayout layout = fml::layOut(*formula_, FontLevels(font, formula_->latinSerif));
        content = QSizeF(layout.width, layout.height);
    } else if (page_) {
        content = PageLayout(*page_, font, pageWidth(width)).size();
    } else {
        return {};
    }
    return QSize(static_cast<int>(std::ceil(content.width())), static_cast<int>(std::ceil(content.height()))) +
           QSize(2 * kMargin, 2 * kMargin);
}

QSize PictureContent::naturalSize(const QFont& font, int width) const {
    if (svg_) return svg_->defaultSize();
    return contentSize(font, width);
}

void PictureContent::draw(QPainter& painter, QSize size, const PictureLook& look) const {
    paintGround(painter, size, look);
    if (!isLoaded()) return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (svg_) {
        svg_->render(&painter, svgTarget(size));
    } else if (formula_) {
        paintFormula(painter, size, look);
    } else {
        painter.setPen(look.ink);
        PageLayout(*page_, look.font, pageWidth(size.width())).draw(painter, QPointF(kMargin, kMargin));
    }
}

void PictureContent::paintFormula(QPainter& painter, QSize size, const PictureLook& look) const {
    const FontLevels levels(look.font, formula_->latinSerif);
    // Centred lines are centred across the picture, inside its margins.
    const fml::FormulaLayout layout = fml::layOut(*formula_, levels, size.width() - 2 * kMargin);
    const QColor& ink = look.ink;
    painter.translate(kMargin, kMargin);
    painter.setPen(ink);
    for (const fml::TextRun& run : layout.commands.texts) levels.draw(painter, run, toQt(run.baselineStart));
    for (const fml::Bar& bar : layout.commands.bars) painter.fillRect(QRectF(bar.x, bar.y, bar.width, bar.height), ink);
    for (const fml::Stroke& stroke : layout.commands.strokes) {
        painter.setPen(QPen(ink, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF line;
        for (const fml::Point& point : stroke.points) line << toQt(point);
        painter.drawPolyline(line);
    }
}

FormulaPicture::FormulaPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

FormulaPicture::~FormulaPicture() = default;

// Read at the first need: a picture that its window keeps hidden costs nothing.
const PictureContent& FormulaPicture::content() const {
    if (!content_) content_ = sharedPictureContent(resource_);
    return *content_;
}

bool FormulaPicture::isLoaded() const { return content().isLoaded(); }

void FormulaPicture::setGround(const QColor& colour, bool dottedGrid) {
    ground_ = colour;
    dottedGrid_ = dottedGrid;
    update();
}

PictureLook FormulaPicture::look() const {
    return {.font = font(), .ink = palette().color(foregroundRole()), .ground = ground_, .dottedGrid = dottedGrid_};
}

QSize FormulaPicture::contentSize() const { return content().contentSize(font(), width()); }

QSize FormulaPicture::sizeHint() const {
    if (!isLoaded()) return QWidget::sizeHint();
    return content().naturalSize(font(), width());
}

void FormulaPicture::paintEvent(QPaintEvent* event) {
    if (!isLoaded() && !ground_) return;
    const DrawnPicture drawn = drawnPicture(resource_, content(), size(), devicePixelRatio(), look(), event->rect());
    QPainter(this).drawPixmap(drawn.topLeft, drawn.pixmap);
}

}  // namespace kovarel
