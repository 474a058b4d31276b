/*
 * Builds fonts from ordered family lists, of which Qt takes the first available; latinSerif copies
 * the given font and swaps only family and style hint.
 */
#include "common/fonts.h"

#include <QStringList>
#include <cmath>

namespace kovarel {

QFont songti(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    font.setStyleHint(QFont::Serif);
    // Rounded to whole pixels: 9 points give 12, 10.5 give 14.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont latinSerif(const QFont& songFont) {
    QFont font = songFont;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Times")});
    font.setStyleHint(QFont::Times);
    return font;
}

}  // namespace kovarel
