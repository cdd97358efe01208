// The coordinate system: world <-> pixel mapping on ZeichenCanvas and the
// axes with names, ticks, labels and grid. The view is passed on every call.
#pragma once

#include "UGrafikK.h"
#include "ansicht.h"

#include <QString>
#include <QStringList>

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
// The same on the view's axis.
int PixelX(long double x, const TAnsicht& ansicht);
int PixelY(long double y, const TAnsicht& ansicht);
// The point (x, y) of the world as an exact surface position.
TPixelPunkt PixelPunkt(long double x, long double y, const TAnsicht& ansicht);

long double WeltX(int p, long double xmin, long double xmax);
long double WeltY(int p, long double ymin, long double ymax);
long double WeltX(int p, const TAnsicht& ansicht);
long double WeltY(int p, const TAnsicht& ansicht);

// Which ticks carry a label. Where the labels of every tick would come closer
// than 4 blank pixels, an axis labels only every k-th tick, the multiples of
// k times its spacing, k the smallest of 2, 5, 10, 20, 50, ... that keeps at
// least 4 blank pixels between neighbouring labels on the surface. Each axis
// chooses its own k; its ticks all stay. A label of the vertical axis whose
// ink comes closer than 2 blank pixels to a label of the horizontal one, near
// the origin, is left out. Uses the current font, as ZeichneKos sets it.
struct TBeschriftungsplan {
    int xTakt = 1, yTakt = 1;  // k of each axis: every k-th tick labelled
    QStringList xTexte, yTexte;  // the labels drawn, in the order of the ticks
};
TBeschriftungsplan PlaneBeschriftung(const TAnsicht& ansicht, long double xscl, long double yscl);

void ZeichneBeschriftung(int px, int py, bool horizontal, long double wert);
void ZeichneTeilung(const TAnsicht& ansicht, long double xscl, long double yscl);
void ZeichneRaster(const TAnsicht& ansicht, long double xscl, long double yscl);
void ZeichneXName(const QString& name, const TAnsicht& ansicht);
void ZeichneYName(const QString& name, const TAnsicht& ansicht);
void ZeichneKos(int schriftGroesse,
    bool teilung,
    bool raster,
    const TAnsicht& ansicht,
    long double xscl,
    long double yscl,
    const QString& xName,
    const QString& yName);

// ---------------------------------------------------------------- arrows and arcs

// An arrow from `von` to `bis` in surface pixels: the shaft with the pen
// style given (solid or dashed), the head always solid and filled, its tip
// exactly at `bis`. A shaft shorter than the head gets a head of its length.
void ZeichnePfeil(TPixelPunkt von, TPixelPunkt bis, QColor farbe, Qt::PenStyle stil);
// An arc around `mitte` of `radius` pixels from angle `von` to `bis` (radians,
// counter-clockwise as in the plane, whatever the pixel rows do), drawn as a
// polyline of steps of at most 3 pixels, so that it is a recorded line like
// every other and replays sharp at any scale.
void ZeichneBogen(
    TPixelPunkt mitte, long double radius, long double von, long double bis, QColor farbe);
// The point of that arc at angle `winkel`.
TPixelPunkt BogenPunkt(TPixelPunkt mitte, long double radius, long double winkel);
