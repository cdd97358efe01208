// Clipping in long double: the far-off positions of a runaway orbit are cut
// to a margin around the surface before anything reaches Qt, which
// rasterises in fixed point.
#pragma once

#include "canvas.h"

#include <QRect>
#include <QVector>

namespace Zuschnitt {

struct TRahmen {
    long double links, oben, rechts, unten;
    bool Enthaelt(TPixelPunkt p) const
    {
        return p.x >= links && p.x <= rechts && p.y >= oben && p.y <= unten;
    }
};

// The clip rectangle widened by a margin: whatever is cut off there (a wide
// pen's end, the new edge of a clipped polygon) stays out of sight.
TRahmen Rand(const QRect& clip, int stiftBreite);

// An infinite position (a quotient that overflowed) keeps its side but gets
// a finite size, so that the direction towards it stays defined.
long double Endlich(long double v);
TPixelPunkt Endlich(TPixelPunkt p);

// How far a point lies from the surface, roughly. Intersections are measured
// from the nearer end, where long double still resolves single pixels.
long double Ferne(TPixelPunkt p);

// The segment a-b cut to the box; false when nothing is left.
bool SchneideZu(const TRahmen& k, TPixelPunkt& a, TPixelPunkt& b);
// The polygon cut to the box, one side after the other.
QVector<TPixelPunkt> SchneideZu(const TRahmen& k, QVector<TPixelPunkt> ecken);

}  // namespace Zuschnitt
