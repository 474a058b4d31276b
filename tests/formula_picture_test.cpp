#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/fonts.h"
#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace {

using kovarel::test::inkBounds;

const QRgb kTitleBlue = qRgb(0, 0, 128);

QFont songTypeface(int points) { return QFont(QStringLiteral("AR PL UMing CN"), points); }

// Format_RGB32 reads back every pixel with alpha 255, as qRgb builds colours, so the helpers can
// compare pixels with == against a constant or another grab.
QImage grabbed(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool isDark(QRgb pixel) { return qGray(pixel) < 96; }

struct DarkRun {
    int row = -1, left = 0, length = 0;
};

// The longest run of dark pixels along each row that has one of at least minLength, top to bottom.
QList<DarkRun> longDarkRuns(const QImage& image, int minLength) {
    QList<DarkRun> runs;
    for (int y = 0; y < image.height(); ++y) {
        DarkRun longest{y, 0, 0};
        // x goes one past the last column so that a run touching the right edge is closed too. In
        // a row 5 wide with dark pixels 2 to 4, start is 2 when x reaches 5, and the run {y, 2, 3}
        // is recorded.
        for (int x = 0, start = 0; x <= image.width(); ++x) {
            if (x < image.width() && isDark(image.pixel(x, y))) continue;
            // The strict comparison keeps the leftmost of equally long runs. A row yields one run
            // at most, so two bars side by side on the same row count once.
            if (x - start > longest.length) longest = {y, start, x - start};
            start = x + 1;
        }
        if (longest.length >= minLength) runs.append(longest);
    }
    return runs;
}

QSet<QRgb> colours(const QImage& image, const QRect& area) {
    QSet<QRgb> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) found.insert(image.pixel(x, y));
    return found;
}

// The comparison adds 1 for a match and 0 otherwise; the match is exact, so a pixel blended with
// its neighbours is not counted.
int pixelsOf(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

}  // namespace

using kovarel::FormulaPicture;

class FormulaPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void formulaDrawsInkFromTheTopLeftInsideAMargin();
    void fractionBarIsADarkRowBetweenNumeratorAndDenominator();
    void formulaFollowsTheWidgetFont();
    void formulaBeyondTheWidgetIsClipped();
    void unusableResourceIsNotLoadedAndDrawsNothing_data();
    void unusableResourceIsNotLoadedAndDrawsNothing();
    void iconRendersAWindowWithADarkBlueTitleBar_data();
    void iconRendersAWindowWithADarkBlueTitleBar();
    void svgKeepsItsAspectFromTheTopLeft();
    void groundFillsThePictureUnderItsFormula();
    void serifChoiceSetsLatinInTheSerifAndChineseInSong();
    void serifChoiceDrawsBothFaces();
    void textPageWrapsInsideItsWidth();
    void textPageHeadingIsCentredAndLarger();
    void textPagePitchSetsEveryLine();
    void textPageBeyondThePictureIsClipped();

private:
    // The directory and the files in it are removed when the test object is destroyed, so nothing
    // carries over to another run.
    QTemporaryDir scratch_;
};

// Qt Test calls this before the other slots, including the _data ones, so the files exist when
// their paths are put into rows.
void FormulaPictureTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    // QVERIFY leaves its function with a plain return by default, so the lambda has to return
    // void. The QFile is flushed and closed as it goes out of scope, before any picture reads the
    // file.
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(scratch_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The markup stops in the middle of an attribute, which no XML parser can accept.
    write(QStringLiteral("broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
    // The byte b5 continues a UTF-8 sequence that was never begun, so the text is invalid UTF-8.
    // The hex escape ends at H because H is not a hex digit.
    write(QStringLiteral("latin1.fml"), "L_{p} = \\frac{\xb5H}{A}");
    write(QStringLiteral("latin1.txt"), "# \xb5H");
    // This file and song.fml differ only in the \serif line, so a difference between their
    // pictures comes from that choice alone.
    write(QStringLiteral("serif.fml"), "\\serif\nfp = 2∏");
    write(QStringLiteral("song.fml"), "fp = 2∏");
    write(QStringLiteral("latin.fml"), "\\serif\nWWW");
    write(QStringLiteral("chinese.fml"), "\\serif\n零点极点");
    // The sentence is repeated without a line break, giving one paragraph of 84 full-width
    // characters that has to be wrapped. The blank line separates it from the closing paragraph.
    write(QStringLiteral("page.txt"), "# 前言\n" + QByteArray("负反馈环路是一切线性电源和开关电源的核心，").repeated(4) + "\n\n末段。");
    write(QStringLiteral("heading.txt"), "# 前言");
    write(QStringLiteral("pitch.txt"), "\\pitch{28}\n增益\n\n零点");
}

void FormulaPictureTest::formulaDrawsInkFromTheTopLeftInsideAMargin() {
    FormulaPicture picture(QStringLiteral(":/fixtures/sample.fml"));
    picture.setFont(songTypeface(9));
    QVERIFY(picture.isLoaded());
    const QSize hint = picture.sizeHint();
    QVERIFY2(hint.width() > 200 && hint.height() > 40, qPrintable(QStringLiteral("%1x%2").arg(hint.width()).arg(hint.height())));

    // The extra 100 pixels each way let ink that overshoots the size hint show up in the grab; at
    // exactly the hint's size it would be cut off and the checks below could not fail.
    picture.resize(hint + QSize(100, 100));
    const QRect ink = inkBounds(grabbed(picture));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 1 && ink.left() <= 8, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.top() >= 1 && ink.top() <= 8, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.right() < hint.width());
    QVERIFY(ink.bottom() < hint.height());
}

void FormulaPictureTest::fractionBarIsADarkRowBetweenNumeratorAndDenominator() {
    FormulaPicture picture(QStringLiteral(":/fixtures/sample.fml"));
    picture.setFont(songTypeface(9));
    picture.resize(picture.sizeHint());
    const QImage image = grabbed(picture);

    // two fraction bars and the root's overbar, each a single unbroken row
    const QList<DarkRun> bars = longDarkRuns(image, 60);
    // longDarkRuns reports rows, not bars, so a count of 3 also means that each bar is one pixel
    // thick; a bar two pixels thick would be reported twice.
    QCOMPARE(bars.size(), 3);
    const DarkRun& first = bars.front();
    QVERIFY(isDark(image.pixel(first.left + first.length / 2, first.row)));
    QVERIFY(!isDark(image.pixel(first.left + first.length / 2, first.row - 1)));
    QVERIFY(!isDark(image.pixel(first.left + first.length / 2, first.row + 1)));
    // Both areas keep a small gap from the bar so that its own pixels cannot pass for ink. For a
    // bar on row 20 the numerator is sought in rows 4 to 17 and the denominator in rows 22 to 35.
    const QRect numerator(first.left, first.row - 16, first.length, 14);
    const QRect denominator(first.left, first.row + 2, first.length, 14);
    QVERIFY(!inkBounds(image, numerator).isEmpty());
    QVERIFY(!inkBounds(image, denominator).isEmpty());
}

void FormulaPictureTest::formulaFollowsTheWidgetFont() {
    FormulaPicture small(QStringLiteral(":/fixtures/sample.fml"));
    FormulaPicture large(QStringLiteral(":/fixtures/sample.fml"));
    small.setFont(songTypeface(9));
    large.setFont(songTypeface(18));
    // The point size doubles, but only a factor above one and a half is asked for, which leaves
    // room for font rounding and for parts that do not grow with the font.
    QVERIFY(large.sizeHint().width() > small.sizeHint().width() * 3 / 2);
    QVERIFY(large.sizeHint().height() > small.sizeHint().height() * 3 / 2);
}

void FormulaPictureTest::formulaBeyondTheWidgetIsClipped() {
    FormulaPicture picture(QStringLiteral(":/fixtures/sample.fml"));
    picture.setFont(songTypeface(9));
    const QSize half = picture.sizeHint() / 2;
    picture.resize(half);
    const QImage image = grabbed(picture);
    // The grab keeps the size that was set, so the formula neither enlarges the widget nor
    // vanishes for lack of room.
    QCOMPARE(image.size(), half);
    QVERIFY(!inkBounds(image).isEmpty());
}

void FormulaPictureTest::unusableResourceIsNotLoadedAndDrawsNothing_data() {
    QTest::addColumn<QString>("resource");
    QTest::newRow("missing formula") << QStringLiteral(":/fixtures/missing.fml");
    QTest::newRow("missing svg") << QStringLiteral(":/assets/icons/missing.svg");
    QTest::newRow("no resource") << QString();
    QTest::newRow("unknown kind") << QStringLiteral(":/fixtures/sample.png");
    QTest::newRow("broken svg") << scratch_.filePath(QStringLiteral("broken.svg"));
    QTest::newRow("formula not in UTF-8") << scratch_.filePath(QStringLiteral("latin1.fml"));
    QTest::newRow("text not in UTF-8") << scratch_.filePath(QStringLiteral("latin1.txt"));
    QTest::newRow("missing text") << QStringLiteral(":/fixtures/missing.txt");
}

void FormulaPictureTest::unusableResourceIsNotLoadedAndDrawsNothing() {
    QFETCH(QString, resource);
    FormulaPicture picture(resource);
    QVERIFY(!picture.isLoaded());
    // An explicit size gives the grab real pixels to examine, whatever size hint an unloaded
    // picture reports. Empty ink bounds then mean that all of them have the corner's colour.
    picture.resize(80, 40);
    QVERIFY(inkBounds(grabbed(picture)).isEmpty());
}

void FormulaPictureTest::iconRendersAWindowWithADarkBlueTitleBar_data() {
    QTest::addColumn<QString>("resource");
    QTest::newRow("program") << QStringLiteral(":/assets/icons/program.svg");
    QTest::newRow("loop") << QStringLiteral(":/assets/icons/loop.svg");
}

void FormulaPictureTest::iconRendersAWindowWithADarkBlueTitleBar() {
    QFETCH(QString, resource);
    FormulaPicture icon(resource);
    QVERIFY(icon.isLoaded());
    QCOMPARE(icon.sizeHint(), QSize(32, 32));
    icon.resize(32, 32);
    const QImage image = grabbed(icon);
    QCOMPARE(image.size(), QSize(32, 32));

    const QRect titleBar(0, 0, 32, 9);
    // The area holds 32 × 9 = 288 pixels; 100 of exactly this blue are enough, so other details
    // may share the bar. The next check covers rows 12 to 31 and leaves rows 9 to 11 open.
    QVERIFY2(pixelsOf(image, titleBar, kTitleBlue) >= 100, qPrintable(QString::number(pixelsOf(image, titleBar, kTitleBlue))));
    QCOMPARE(pixelsOf(image, QRect(0, 12, 32, 20), kTitleBlue), 0);
    // a white client area with coloured squares in it
    const QRect client(3, 16, 26, 13);
    // Of the area's 26 × 13 = 338 pixels, over 100 must be pure white. White is itself one of the
    // ten or more colours required next.
    QVERIFY(pixelsOf(image, client, qRgb(255, 255, 255)) > 100);
    QVERIFY(colours(image, client).size() >= 10);
}

void FormulaPictureTest::svgKeepsItsAspectFromTheTopLeft() {
    FormulaPicture icon(QStringLiteral(":/assets/icons/program.svg"));
    icon.resize(32, 32);
    const QImage authored = grabbed(icon);

    icon.resize(80, 32);
    const QImage wide = grabbed(icon);
    // The scale is the smaller of the two side ratios. For 80×32 that is min(2.5, 1) = 1, so the
    // left 32 columns match the first grab exactly and the other 48 stay blank.
    QCOMPARE(wide.copy(0, 0, 32, 32), authored);
    QCOMPARE(inkBounds(wide, QRect(32, 0, 48, 32)), QRect());

    icon.resize(64, 80);
    const QImage doubled = grabbed(icon);
    // At 64×80 the scale is min(2, 2.5) = 2, so the authored pixel (5, 4) lands on (10, 8), and
    // the 16 rows below the 64×64 drawing stay blank.
    QCOMPARE(doubled.pixel(2 * 5, 2 * 4), authored.pixel(5, 4));
    QCOMPARE(doubled.pixel(2 * 20, 2 * 24), authored.pixel(20, 24));
    QCOMPARE(inkBounds(doubled, QRect(0, 64, 64, 16)), QRect());
}

void FormulaPictureTest::groundFillsThePictureUnderItsFormula() {
    const QColor grey(214, 211, 206);
    FormulaPicture plain(QStringLiteral(":/fixtures/sample.fml"));
    plain.setFont(songTypeface(9));
    // The 40 spare pixels put the bottom right corner outside the formula, so the pixel read there
    // can only be ground.
    plain.resize(plain.sizeHint() + QSize(40, 40));
    plain.setGround(grey, false);
    const QImage image = grabbed(plain);
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), grey);  // beyond the ink: ground only
    QVERIFY(pixelsOf(image, image.rect(), grey.rgb()) > image.width() * image.height() / 2);
    QVERIFY(!longDarkRuns(image, 60).isEmpty());  // the formula still draws on top

    FormulaPicture dotted(QStringLiteral(":/fixtures/none.fml"));  // a ground even without content
    dotted.resize(64, 64);
    dotted.setGround(grey, true);
    const QImage dots = grabbed(dotted);
    QCOMPARE(colours(dots, dots.rect()).size(), 2);  // the ground and the dots, nothing else
    QCOMPARE(QColor(dots.pixel(5, 5)), grey);
    QVERIFY(qGray(dots.pixel(4, 4)) < qGray(grey.rgb()));  // a dot on the 8-pixel pitch
    // 44 is 4 + 5 × 8, so this point is five steps along the dot grid in both directions.
    QCOMPARE(dots.pixel(44, 44), dots.pixel(4, 4));
}

namespace {

QString scratchFile(const QTemporaryDir& dir, const char* name) { return dir.filePath(QString::fromUtf8(name)); }

}  // namespace

void FormulaPictureTest::serifChoiceSetsLatinInTheSerifAndChineseInSong() {
    const QFont song = kovarel::songti(10.5);
    // The stand-in that is installed is the one found.
    QCOMPARE(QFontInfo(kovarel::latinSerif(song)).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(kovarel::latinSerif(song).pixelSize(), song.pixelSize());

    // contentSize includes a margin of 3 pixels on each side, hence the 6 taken off.
    const auto widthOf = [&](const char* file) {
        FormulaPicture picture(scratchFile(scratch_, file));
        picture.setFont(song);
        return picture.contentSize().width() - 6;  // without the margins
    };
    // The content width is in whole pixels, so the fractional advance is rounded up: a text 41.3
    // pixels wide needs 42.
    const auto advance = [](const QFont& font, const QString& text) {
        return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    };
    QCOMPARE(widthOf("latin.fml"), advance(kovarel::latinSerif(song), QStringLiteral("WWW")));
    QCOMPARE(widthOf("chinese.fml"), advance(song, QStringLiteral("零点极点")));
    // Without a difference between the two faces, the check on latin.fml would pass even if \serif
    // had no effect.
    QVERIFY(advance(kovarel::latinSerif(song), QStringLiteral("WWW")) != advance(song, QStringLiteral("WWW")));
}

void FormulaPictureTest::serifChoiceDrawsBothFaces() {
    FormulaPicture serif(scratchFile(scratch_, "serif.fml"));
    FormulaPicture song(scratchFile(scratch_, "song.fml"));
    // Font and size are the same for both, since comparing two QImages also compares their
    // dimensions.
    for (FormulaPicture* picture : {&serif, &song}) {
        picture->setFont(kovarel::songti(10.5));
        picture->resize(120, 30);
    }
    const QImage withSerif = grabbed(serif);
    const QImage withoutSerif = grabbed(song);
    QVERIFY(!inkBounds(withSerif).isEmpty());
    QVERIFY(withSerif != withoutSerif);
    // ∏ is drawn in Song in both: the ink right of "fp = 2" exists in each.
    const int serifPrefix = static_cast<int>(QFontMetricsF(kovarel::latinSerif(kovarel::songti(10.5))).horizontalAdvance("fp = 2"));
    // The searched strip starts one pixel after the left margin of 3 and the Latin prefix, so ink
    // found in it belongs to what follows "fp = 2".
    QVERIFY(!inkBounds(withSerif, QRect(3 + serifPrefix + 1, 0, 20, 30)).isEmpty());
}

void FormulaPictureTest::textPageWrapsInsideItsWidth() {
    FormulaPicture page(scratchFile(scratch_, "page.txt"));
    QVERIFY(page.isLoaded());
    page.setFont(kovarel::songti(10.5));
    page.resize(200, 400);
    const QSize narrow = page.contentSize();
    QVERIFY2(narrow.width() <= 200, qPrintable(QString::number(narrow.width())));
    page.resize(400, 400);
    const QSize wide = page.contentSize();
    QVERIFY(wide.width() <= 400);
    QVERIFY2(wide.width() > 300, qPrintable(QString::number(wide.width())));  // the paragraph fills its lines
    // Halving the width roughly doubles the paragraph's lines, but the heading and the closing
    // paragraph do not wrap further, so the whole page grows by less than two.
    QVERIFY(narrow.height() > wide.height() * 3 / 2);

    // With the height set to what contentSize reported, ink reaching the last row or column would
    // show that the report was too small.
    page.resize(200, narrow.height());
    const QRect ink = inkBounds(grabbed(page));
    QVERIFY(ink.right() < 200 - 1);
    QVERIFY(ink.bottom() < narrow.height() - 1);
    QVERIFY(ink.top() >= 1);
}

void FormulaPictureTest::textPageHeadingIsCentredAndLarger() {
    FormulaPicture heading(scratchFile(scratch_, "heading.txt"));
    heading.setFont(kovarel::songti(10.5));
    heading.resize(300, 40);
    const QRect ink = inkBounds(grabbed(heading));
    QVERIFY(!ink.isEmpty());
    const int leftGap = ink.left();
    const int rightGap = 300 - 1 - ink.right();
    // right() is the last ink column, so ink from 128 to 171 leaves 128 on both sides. The 4
    // pixels of tolerance absorb the uneven blank space inside the glyphs.
    QVERIFY2(std::abs(leftGap - rightGap) <= 4, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
    // two characters, wider than at the body's size
    QVERIFY2(ink.width() > 2 * 14, qPrintable(QString::number(ink.width())));
}

void FormulaPictureTest::textPagePitchSetsEveryLine() {
    FormulaPicture captions(scratchFile(scratch_, "pitch.txt"));
    captions.setFont(kovarel::songti(10.5));
    captions.resize(200, 100);
    // Three lines count, the empty one included: 3 × 28 = 84, plus 3 pixels of margin above and
    // below, makes 90. The widget's 100 rows hold them all.
    QCOMPARE(captions.contentSize().height(), 3 * 28 + 6);
    const QImage image = grabbed(captions);
    // each line's text in the middle of its 28 pixels, the second line empty
    const QRect first = inkBounds(image, QRect(0, 3, 200, 28));
    const QRect third = inkBounds(image, QRect(0, 3 + 56, 200, 28));
    QVERIFY(!first.isEmpty() && !third.isEmpty());
    // The second line covers rows 31 to 58; two rows at each end are left out, so rows 33 to 56
    // are checked.
    QVERIFY(inkBounds(image, QRect(0, 3 + 28 + 2, 200, 24)).isEmpty());
    QCOMPARE(third.top() - first.top(), 56);
    // The ink must keep within rows 7 to 27 of the line's 3 to 30, so text set against the top or
    // bottom of its pitch fails.
    QVERIFY(first.top() >= 3 + 4 && first.bottom() <= 3 + 28 - 4);
}

void FormulaPictureTest::textPageBeyondThePictureIsClipped() {
    FormulaPicture page(scratchFile(scratch_, "page.txt"));
    page.setFont(kovarel::songti(10.5));
    page.resize(200, 30);
    // contentSize reports the full wrapped height even when the widget is lower, which makes sure
    // here that there is something to clip.
    QVERIFY(page.contentSize().height() > 30);
    const QImage image = grabbed(page);
    QCOMPARE(image.size(), QSize(200, 30));
    QVERIFY(!inkBounds(image).isEmpty());
}

// QTEST_MAIN creates the application object before the test object; widgets and fonts cannot be
// used without one.
QTEST_MAIN(FormulaPictureTest)
#include "formula_picture_test.moc"
