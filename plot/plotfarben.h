// The colours of the plot.
#pragma once

#include <QColor>

namespace Farbe {
inline const QColor Schwarz{0, 0, 0};
inline const QColor Weiss{255, 255, 255};
inline const QColor Rot{255, 0, 0};
inline const QColor Blau{0, 0, 255};
inline const QColor Gruen{0, 128, 0};
inline const QColor Grau{128, 128, 128};
inline const QColor Silber{192, 192, 192};
}  // namespace Farbe
