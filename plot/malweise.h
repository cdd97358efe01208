// What the painters of the plot share: the raster's 96 dpi without
// smoothing, and the brush patterns.
#pragma once

#include "stift.h"

#include <QPainter>

namespace Malweise {

inline constexpr int PunkteProMeter = 3780;  // 96 dpi

inline void Einrichten(QPainter& maler)
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

inline Qt::BrushStyle QtMuster(TPinselStil stil)
{
    switch (stil) {
    case TPinselStil::Voll:
        return Qt::SolidPattern;
    case TPinselStil::Klar:
        return Qt::NoBrush;
    case TPinselStil::DiagonalKreuz:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

}  // namespace Malweise
