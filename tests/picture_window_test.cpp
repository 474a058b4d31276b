// A picture that shows another window's drawing, at its authored size, placed
// partly outside its window: the window shows only the part inside it. And the
// PFC circuit drawings that such windows crop, text by text.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// The program icon (32 x 32) seen through a 20 x 20 window, its top-left
// corner 8 pixels above and to the left of the window's.
WindowKind viewOntoTheIcon() {
    WindowKind kind;
    kind.spec = {.name = "窥图", .caption = "窥图", .clientWidth = 20, .clientHeight = 20,
                 .controls = {picture("program", {-8, -8, 32, 32}, "svg").fromAssetOf("icons")}};
    return kind;
}
const WindowKindRegistration registration{viewOntoTheIcon()};

QImage drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage rendered(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A text of a drawing and the pixels it inks, found by drawing the picture
// with that text alone and with no text at all.
struct DrawnText {
    QString element;  // as written in the drawing
    QString content;
    QRect ink;
};

struct CircuitDrawing {
    QImage lines;  // everything but the texts
    QList<DrawnText> texts;
};

CircuitDrawing takenApart(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression textElement(QStringLiteral("<text\\b[^>]*>([^<]*)</text>"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = textElement.globalMatch(svg); it.hasNext();) matches << it.next();
    const auto keepingOnly = [&](qsizetype kept) {
        QString text;
        qsizetype from = 0;
        for (qsizetype i = 0; i < matches.size(); ++i) {
            text += svg.mid(from, matches[i].capturedStart() - from);
            if (i == kept) text += matches[i].captured();
            from = matches[i].capturedEnd();
        }
        return (text + svg.mid(from)).toUtf8();
    };
    CircuitDrawing drawing{rendered(keepingOnly(-1)), {}};
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const QImage alone = rendered(keepingOnly(i));
        QRect ink;
        for (int y = 0; y < alone.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            const auto* bare = reinterpret_cast<const QRgb*>(drawing.lines.constScanLine(y));
            for (int x = 0; x < alone.width(); ++x)
                if (row[x] != bare[x]) ink |= QRect(x, y, 1, 1);
        }
        drawing.texts.append({matches[i].captured(), matches[i].captured(1), ink});
    }
    return drawing;
}

// Each drawing is taken apart once for all the tests that look at it.
const CircuitDrawing& circuitDrawing(const QString& resource) {
    static QHash<QString, CircuitDrawing> drawings;
    if (!drawings.contains(resource)) drawings.insert(resource, takenApart(resource));
    return drawings[resource];
}

// A line, a box or a symbol: anything but the faint edge of a smoothed stroke.
bool inked(QRgb pixel) { return qRed(pixel) < 215 || qGreen(pixel) < 215 || qBlue(pixel) < 215; }

constexpr int kClearance = 2;  // white pixels between a text and the nearest line

class PictureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::destroyClosedWindows(); }

    void showsThePartOfAnotherWindowsDrawingThatFallsInside() {
        test::Program program;
        Window& window = program.windows.show("窥图");
        auto* picture = test::controlOf<FormulaPicture>(window, "program");
        QVERIFY(picture && picture->isLoaded());
        QCOMPARE(picture->geometry(), QRect(-8, -8, 32, 32));
        QCOMPARE(picture->sizeHint(), picture->size());  // one to one, not scaled

        FormulaPicture whole(QStringLiteral(":/assets/icons/program.svg"));
        whole.resize(32, 32);
        const QImage expected = drawn(whole).copy(8, 8, 20, 20);
        auto* client = window.findChild<QWidget*>(QStringLiteral("client"));
        QCOMPARE(drawn(*client), expected);
    }

    // Labels, pin names and call-out texts stand clear of every wire, symbol
    // and box outline, and inside the drawing.
    void circuitTextsKeepClearOfLines_data() {
        QTest::addColumn<QString>("drawing");
        QTest::newRow("full circuit") << ":/assets/tu1/Image1.svg";
        QTest::newRow("upper half") << ":/assets/tu3/Image1.svg";
    }
    void circuitTextsKeepClearOfLines() {
        QFETCH(QString, drawing);
        const CircuitDrawing& circuit = circuitDrawing(drawing);
        QVERIFY(!circuit.texts.isEmpty());
        const QRect whole = circuit.lines.rect();
        for (const DrawnText& text : circuit.texts) {
            QVERIFY2(!text.ink.isEmpty() && whole.contains(text.ink), qPrintable(text.element));
            const QRect around = text.ink.adjusted(-kClearance, -kClearance, kClearance, kClearance) & whole;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    QVERIFY2(!inked(circuit.lines.pixel(x, y)),
                             qPrintable(QStringLiteral("%1 touches a line at %2,%3").arg(text.element).arg(x).arg(y)));
        }
    }

    // Each picture window shows a text whole or not at all.
    void noCircuitTextIsCutByItsWindow_data() {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QRect>("shownPart");
        QTest::newRow("tu1") << ":/assets/tu1/Image1.svg" << QRect(0, 0, 691, 575);
        QTest::newRow("tu2") << ":/assets/tu1/Image1.svg" << QRect(0, 56, 691, 574);
        QTest::newRow("tu3") << ":/assets/tu3/Image1.svg" << QRect(0, 40, 304, 378);
    }
    void noCircuitTextIsCutByItsWindow() {
        QFETCH(QString, drawing);
        QFETCH(QRect, shownPart);
        const CircuitDrawing& circuit = circuitDrawing(drawing);
        QVERIFY(!circuit.texts.isEmpty());
        for (const DrawnText& text : circuit.texts)
            if (text.ink.intersects(shownPart)) QVERIFY2(shownPart.contains(text.ink), qPrintable(text.element));
    }

    // In the upper-half drawing every name along the controller's top edge
    // starts just right of its own pin's line, so that no name stands nearer
    // another pin.
    void upperDrawingNamesEachPinAtItsOwnLine() {
        const QList<std::pair<QString, QString>> nameOfPin{
            {"6", "IAC"},   {"5", "Mult Out"}, {"11", "VSENSE"}, {"7", "VA Out"},
            {"2", "PKLMT"}, {"4", "ISENSE"},   {"3", "CA Out"},  {"16", "GT Drv"}};
        const CircuitDrawing& circuit = circuitDrawing(QStringLiteral(":/assets/tu3/Image1.svg"));
        const auto find = [&](const QString& content) -> const DrawnText* {
            for (const DrawnText& text : circuit.texts)
                if (text.content == content) return &text;
            return nullptr;
        };
        static const QRegularExpression xAttribute(QStringLiteral("\\bx=\"([0-9.]+)\""));
        for (const auto& [pin, name] : nameOfPin) {
            const DrawnText* number = find(pin);
            const DrawnText* label = find(name);
            QVERIFY2(number && label, qPrintable(name));
            const double line = xAttribute.match(number->element).captured(1).toDouble();  // the pin's centre
            const double offset = label->ink.left() - line;
            QVERIFY2(offset >= 2 && offset <= 6,
                     qPrintable(QStringLiteral("%1 starts %2 px from pin %3").arg(name).arg(offset).arg(pin)));
        }
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::PictureWindowTest)
#include "picture_window_test.moc"
