// Pictures are drawn once and then shown from what was drawn. A window opened
// again paints its pictures pixel for pixel as the first time, and as a fresh
// drawing at the screen's pixel ratio would; a picture whose look changes after
// its first paint paints the new look. CTest runs this at scale 1 and, through
// QT_SCALE_FACTOR, at 2.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "common/fonts.h"
#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

QImage painted(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the picture's file shows in that look at the picture's size, drawn
// afresh for the screen it is on, over the window's background as a grab of
// the widget has it.
QImage freshDrawing(const QString& resource, const FormulaPicture& picture, const PictureLook& look) {
    const qreal ratio = picture.devicePixelRatio();
    QImage image(picture.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(picture.palette().color(QPalette::Window));
    QPainter painter(&image);
    PictureContent(resource).draw(painter, picture.size(), look);
    return image;
}

QString resourceOf(const Window& window, const ControlSpec& spec) {
    const std::string& assetWindow = spec.assetWindow.empty() ? window.kind().spec.name : spec.assetWindow;
    return QString::fromStdString(":/assets/" + assetWindow + "/" + spec.name + "." + spec.asset);
}

PictureLook lookOf(const FormulaPicture& picture, const ControlSpec& spec) {
    PictureLook look{picture.font(), picture.palette().color(picture.foregroundRole())};
    if (spec.ground) look.ground = QColor(spec.ground->red, spec.ground->green, spec.ground->blue);
    look.dottedGrid = spec.dottedGrid;
    return look;
}

// The same picture to the eye: the antialiased edges of text in a drawing may
// come out a few levels apart between two renderings, as Qt's glyph cache
// stands; a wrong ground, ink, font or a stretched copy is far beyond that.
bool alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio()) return false;
    constexpr int kShades = 8;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kShades || std::abs(qGreen(p) - qGreen(q)) > kShades ||
                std::abs(qBlue(p) - qBlue(q)) > kShades || std::abs(qAlpha(p) - qAlpha(q)) > kShades)
                return false;
        }
    }
    return true;
}

struct Shown {
    QString control;
    QImage image, fresh;
};

// Every picture that the window shows, as painted and as drawn afresh.
QList<Shown> picturesShown(Window& window) {
    QList<Shown> shown;
    for (const ControlSpec& spec : window.kind().spec.controls) {
        auto* picture = test::controlOf<FormulaPicture>(window, spec.name);
        if (!picture || !picture->isVisible()) continue;
        shown.append({QString::fromStdString(spec.name), painted(*picture),
                      freshDrawing(resourceOf(window, spec), *picture, lookOf(*picture, spec))});
    }
    return shown;
}

class PictureCacheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Runs at the scale that was asked for, not silently at 1.
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        QCOMPARE(screenRatio(), scale.isEmpty() ? 1.0 : scale.toDouble());
    }
    void cleanup() { test::destroyClosedWindows(); }

    void reopenedWindowPaintsItsPicturesAsAtFirst_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("a circuit drawing") << "tu1";
        QTest::newRow("the same drawing in another window") << "tu2";
        QTest::newRow("formulas and a drawing") << "fjhlsj";
        QTest::newRow("a formula sheet on a dotted ground") << "正激变压器";
        QTest::newRow("a page of text") << "hlzs";
    }

    void reopenedWindowPaintsItsPicturesAsAtFirst() {
        QFETCH(QString, window);
        test::Program program;
        const std::string kind = window.toStdString();
        const QList<Shown> first = picturesShown(program.windows.show(kind));
        QVERIFY(!first.isEmpty());
        program.windows.close(kind);
        test::destroyClosedWindows();
        const QList<Shown> again = picturesShown(program.windows.show(kind));

        QCOMPARE(again.size(), first.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            const QString& control = first[i].control;
            QCOMPARE(again[i].control, control);
            QVERIFY2(first[i].image.devicePixelRatio() == screenRatio(), qPrintable(control));
            QVERIFY2(alike(first[i].image, first[i].fresh), qPrintable(control + " at first"));
            QVERIFY2(again[i].image == first[i].image, qPrintable(control + " again"));
        }
    }

    // tu3 shows the left part of its drawing: its first paint draws that part,
    // and a later paint of the whole picture draws the rest beside it.
    void drawingCutOffByItsWindowIsDrawnOnWhereItShowsMore() {
        test::Program program;
        Window& window = program.windows.show("tu3");
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        const ControlSpec& spec = window.kind().spec.controls.front();
        auto* picture = test::controlOf<FormulaPicture>(window, spec.name);
        QVERIFY(picture && !picture->parentWidget()->rect().contains(picture->geometry()));
        QVERIFY(alike(painted(*picture), freshDrawing(resourceOf(window, spec), *picture, lookOf(*picture, spec))));
    }

    void pictureShowsALookChangedAfterItsFirstPaint() {
        const QString resource = QStringLiteral(":/assets/正激变压器/Image1.fml");
        QWidget window;
        auto* picture = new FormulaPicture(resource, &window);
        picture->setGeometry(0, 0, 380, 120);
        PictureLook look{songti(10.5), QColor(Qt::black)};
        picture->setFont(look.font);
        QPalette palette = picture->palette();  // the greyed ink left as it is
        palette.setColor(QPalette::Active, QPalette::WindowText, look.ink);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, look.ink);
        picture->setPalette(palette);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        const QColor grey(214, 211, 206);
        picture->setGround(grey, true);
        look.ground = grey;
        look.dottedGrid = true;
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        picture->setGround(grey, false);
        look.dottedGrid = false;
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        picture->setGround(QColor(255, 255, 225), false);
        look.ground = QColor(255, 255, 225);
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        picture->setEnabled(false);
        look.ink = picture->palette().color(QPalette::Disabled, QPalette::WindowText);
        QVERIFY(look.ink != QColor(Qt::black));
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        picture->setFont(songti(12));
        look.font = songti(12);
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));

        picture->resize(300, 100);
        QCOMPARE(painted(*picture), freshDrawing(resource, *picture, look));
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::PictureCacheTest)
#include "picture_cache_test.moc"
