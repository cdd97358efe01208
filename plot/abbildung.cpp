// World coordinates to pixels and back, in extended precision.
//
// A point far off the surface keeps its exact position, however far (even an
// infinite one, when the quotient overflowed): drawing clips it, nothing
// fails and nothing wraps around. Only a NaN position, which has no place at
// all, fails; and a view of zero size fails with the division by zero.
#include "UKomplexK.h"
#include "UKosK.h"

#include <cmath>

namespace {

// weg / spanne. The span of the view is checked like every other result;
// the way to the point may overflow, since that only puts it far off.
long double Anteil(long double weg, long double spanne)
{
    if (spanne == 0.0L)
        return Real::Div(weg, spanne);
    return weg / spanne;
}

// (pixel - 1) * anteil, rounded half to even.
long double Lage(int pixel, long double anteil)
{
    const long double lage = static_cast<long double>(pixel - 1) * anteil;
    if (std::isnan(lage))
        throw Rechenfehler(Fehlertext::UngueltigeOperation);
    return std::nearbyint(lage);
}

// Positions beyond this stay there, off the surface on the same side.
constexpr long double Grenze = 0x1p30L;

int AlsPixel(long double lage)
{
    if (lage > Grenze)
        return 1 << 30;
    if (lage < -Grenze)
        return -(1 << 30);
    return static_cast<int>(lage);
}

}  // namespace

long double PixelLageX(long double x, long double xmin, long double xmax)
{
    const long double spanne = Real::Sub(xmax, xmin);
    return Lage(CanvasBreite(), Anteil(x - xmin, spanne));
}

long double PixelLageY(long double y, long double ymin, long double ymax)
{
    const long double spanne = Real::Sub(ymax, ymin);
    return Lage(CanvasHoehe(), Anteil(ymax - y, spanne));
}

int PixelX(long double x, long double xmin, long double xmax)
{
    return AlsPixel(PixelLageX(x, xmin, xmax));
}

int PixelY(long double y, long double ymin, long double ymax)
{
    return AlsPixel(PixelLageY(y, ymin, ymax));
}

int PixelX(long double x, const TAnsicht& ansicht) { return PixelX(x, ansicht.xmin, ansicht.xmax); }

int PixelY(long double y, const TAnsicht& ansicht) { return PixelY(y, ansicht.ymin, ansicht.ymax); }

TPixelPunkt PixelPunkt(long double x, long double y, const TAnsicht& ansicht)
{
    return {PixelLageX(x, ansicht.xmin, ansicht.xmax), PixelLageY(y, ansicht.ymin, ansicht.ymax)};
}

long double WeltX(int p, long double xmin, long double xmax)
{
    const long double weg = Real::Mul(static_cast<long double>(p), Real::Sub(xmax, xmin));
    return Real::Add(xmin, Real::Div(weg, static_cast<long double>(CanvasBreite() - 1)));
}

long double WeltY(int p, long double ymin, long double ymax)
{
    const long double weg = Real::Mul(static_cast<long double>(p), Real::Sub(ymax, ymin));
    return Real::Sub(ymax, Real::Div(weg, static_cast<long double>(CanvasHoehe() - 1)));
}

long double WeltX(int p, const TAnsicht& ansicht) { return WeltX(p, ansicht.xmin, ansicht.xmax); }

long double WeltY(int p, const TAnsicht& ansicht) { return WeltY(p, ansicht.ymin, ansicht.ymax); }
