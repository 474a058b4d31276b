#pragma once

#include <QFont>

namespace kovarel {

// 宋体 at a size in points at 96 dpi. Windows that are laid out in pixels keep
// their texts inside their boxes only if the font is sized in pixels too, so
// the size is converted here once. SimSun is asked for first; on Linux a CJK
// serif (Ming) face stands in for it.
QFont songti(double points, bool bold = false);

// The Times-like serif that sets Latin text beside a Song font, at its size and
// weight. Liberation Serif, with the metrics of Times New Roman, stands in for it.
QFont latinSerif(const QFont& songFont);

}  // namespace kovarel
