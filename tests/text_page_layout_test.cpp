// Text pages as drawn: where lines wrap and where wrapped lines start, judged
// on the ink of a picture in the Song face.

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "common/fonts.h"
#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace {

using kovarel::test::inkBounds;

constexpr int kMargin = 3;          // the picture's, around the page
constexpr double kLinePitch = 1.3;  // a page line's height, in the font's

}  // namespace

class TextPageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(scratch_.isValid()); }
    void numberKeepsItsUnitOnItsLine_data();
    void numberKeepsItsUnitOnItsLine();
    void numberedRuleWrapsUnderItsText();
    void paragraphWrapsUnderItsStart();

private:
    struct Shot {
        QImage image;
        int lineAdvance = 0;
    };
    // The page drawn `lines` high and as wide as `firstLine` and a little more.
    Shot drawn(const QString& page, const QString& firstLine, int lines);
    QString written(const QString& page);

    QTemporaryDir scratch_;
    int files_ = 0;
    const QFont font_ = kovarel::songti(10.5);
};

QString TextPageLayoutTest::written(const QString& page) {
    const QString path = scratch_.filePath(QStringLiteral("page%1.txt").arg(++files_));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(page.toUtf8());
    return path;
}

TextPageLayoutTest::Shot TextPageLayoutTest::drawn(const QString& page, const QString& firstLine, int lines) {
    const QFontMetricsF metrics(font_);
    kovarel::FormulaPicture picture(written(page));
    picture.setFont(font_);
    const int lineAdvance = static_cast<int>(std::ceil(kLinePitch * metrics.height()));
    const int width = 2 * kMargin + static_cast<int>(std::ceil(metrics.horizontalAdvance(firstLine))) + 3;
    picture.resize(width, 2 * kMargin + lines * lineAdvance);
    return {picture.grab().toImage().convertToFormat(QImage::Format_RGB32), lineAdvance};
}

void TextPageLayoutTest::numberKeepsItsUnitOnItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits");        // what the picture's width holds
    QTest::addColumn<QString>("secondLine");  // where the line has to break instead
    QTest::newRow("unit and punctuation") << QStringLiteral("闭环相位不得超过-360度；")
                                          << QStringLiteral("闭环相位不得超过-360") << QStringLiteral("过-360度；");
    QTest::newRow("unit") << QStringLiteral("这类系统的LC滤波器相位滞后180度")
                          << QStringLiteral("这类系统的LC滤波器相位滞后180") << QStringLiteral("180度");
    // a blank parts them, and the line may break there
    QTest::newRow("blank between") << QStringLiteral("闭环相位不得超过-360 度；")
                                   << QStringLiteral("闭环相位不得超过-360 ") << QStringLiteral("度；");
}

// The page is just too narrow for the number's unit: the number goes down with it.
void TextPageLayoutTest::numberKeepsItsUnitOnItsLine() {
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QString, secondLine);
    const Shot shot = drawn(text, fits, 2);
    const int advance = shot.lineAdvance;
    const QRect second = inkBounds(shot.image, QRect(0, kMargin + advance, shot.image.width(), advance));
    const Shot alone = drawn(secondLine, secondLine + secondLine, 1);
    const QRect expected = inkBounds(alone.image, QRect(0, kMargin, alone.image.width(), advance));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(second.width(), expected.width());
}

// Every line starts with the same character, so that their ink starts alike.
void TextPageLayoutTest::numberedRuleWrapsUnderItsText() {
    const QString rule = QStringLiteral("12．") + QString(QStringLiteral("口")).repeated(40);
    const Shot shot = drawn(rule, rule.left(20), 3);
    const int advance = shot.lineAdvance;
    const QRect number = inkBounds(shot.image, QRect(0, kMargin, kMargin + 4, advance));
    QVERIFY2(!number.isEmpty(), "the number opens the first line at the margin");
    const int textStart = kMargin + static_cast<int>(QFontMetricsF(font_).horizontalAdvance(QStringLiteral("12．")));
    const QRect firstText = inkBounds(shot.image, QRect(textStart, kMargin, 20, advance));
    for (int line = 1; line < 3; ++line) {
        const QRect wrapped = inkBounds(shot.image, QRect(0, kMargin + line * advance, shot.image.width(), advance));
        QCOMPARE(wrapped.left(), firstText.left());
    }
}

void TextPageLayoutTest::paragraphWrapsUnderItsStart() {
    const QString paragraph = QString(QStringLiteral("口")).repeated(40);
    const Shot shot = drawn(paragraph, paragraph.left(18), 3);
    const int advance = shot.lineAdvance;
    const QRect first = inkBounds(shot.image, QRect(0, kMargin, shot.image.width(), advance));
    const QRect wrapped = inkBounds(shot.image, QRect(0, kMargin + advance, shot.image.width(), advance));
    QCOMPARE(wrapped.left(), first.left());
}

QTEST_MAIN(TextPageLayoutTest)
#include "text_page_layout_test.moc"
