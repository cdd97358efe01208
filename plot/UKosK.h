// The coordinate system: world <-> pixel mapping on ZeichenCanvas and the
// axes with names, ticks, labels and grid. The view is passed on every call.
#pragma once

#include "UGrafikK.h"

#include <QString>

inline constexpr int PfeilLaenge = 12;  // arrow head length, also the tick margin
inline constexpr int PfeilHalbbreite = 4;  // half the width of an arrow head

// World to pixel, rounded half to even. The exact position never wraps: far
// off the surface it stays far off. A view of zero size (NaN) fails with
// "Ungültige Gleitkommaoperation"; an infinite position is kept as infinite.
long double PixelLageX(long double x, long double xmin, long double xmax);
long double PixelLageY(long double y, long double ymin, long double ymax);
// The same as a pixel column or row, held within +-2^30 so that whatever
// lies beyond stays off the surface instead of wrapping.
int PixelX(long double x, long double xmin, long double xmax);
int PixelY(long double y, long double ymin, long double ymax);
// The point (x, y) of the world as an exact surface position.
TPixelPunkt PixelPunkt(long double x,
    long double y,
    long double xmin,
    long double xmax,
    long double ymin,
    long double ymax);

long double WeltX(int p, long double xmin, long double xmax);
long double WeltY(int p, long double ymin, long double ymax);

void ZeichneBeschriftung(int px, int py, bool horizontal, long double wert);
void ZeichneTeilung(long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    long double xscl,
    long double yscl);
void ZeichneRaster(long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    long double xscl,
    long double yscl);
void ZeichneXName(
    const QString& name, long double xmin, long double xmax, long double ymin, long double ymax);
void ZeichneYName(
    const QString& name, long double xmin, long double xmax, long double ymin, long double ymax);
void ZeichneKos(int schriftGroesse,
    bool teilung,
    bool raster,
    long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    long double xscl,
    long double yscl,
    const QString& xName,
    const QString& yName);
