// Arrows between any two points and arcs around a point, built from the
// canvas's lines and polygons only, so that they are recorded steps.
#include "UKosK.h"

#include <algorithm>
#include <cmath>

namespace {

// No more segments than this, however large the arc.
constexpr int HoechstensBogenschritte = 720;
constexpr long double BogenschrittPixel = 3.0L;

}  // namespace

void ZeichnePfeil(TPixelPunkt von, TPixelPunkt bis, QColor farbe, Qt::PenStyle stil)
{
    const long double dx = bis.x - von.x;
    const long double dy = bis.y - von.y;
    const long double laenge = std::hypot(dx, dy);
    if (!(laenge > 0.0L) || !std::isfinite(laenge))
        return;
    const long double ux = dx / laenge, uy = dy / laenge;
    const long double kopf = std::min<long double>(PfeilLaenge, laenge);
    const long double halb = PfeilHalbbreite * kopf / PfeilLaenge;
    const TPixelPunkt basis{bis.x - ux * kopf, bis.y - uy * kopf};
    TCanvas& c = *ZeichenCanvas;
    c.SetzeStiftFarbe(farbe);
    c.SetzeStiftBreite(1);
    c.SetzeStiftStil(stil);
    c.MoveTo(von);
    c.LineTo(basis);
    c.SetzeStiftStil(Qt::SolidLine);
    c.SetzePinselFarbe(farbe);
    c.SetzePinselStil(TPinselStil::Voll);
    c.Polygon(QVector<TPixelPunkt>{bis,
        {basis.x - uy * halb, basis.y + ux * halb},
        {basis.x + uy * halb, basis.y - ux * halb}});
    c.MoveTo(bis);
}

TPixelPunkt BogenPunkt(TPixelPunkt mitte, long double radius, long double winkel)
{
    // Pixel rows grow downwards: the plane's y is subtracted.
    return {mitte.x + radius * std::cos(winkel), mitte.y - radius * std::sin(winkel)};
}

void ZeichneBogen(
    TPixelPunkt mitte, long double radius, long double von, long double bis, QColor farbe)
{
    const long double spanne = bis - von;
    if (!(radius > 0.0L) || !(std::fabs(spanne) > 0.0L))
        return;
    const long double schritte = std::ceil(std::fabs(spanne) * radius / BogenschrittPixel);
    const int n =
        static_cast<int>(std::clamp<long double>(schritte, 2.0L, HoechstensBogenschritte));
    TCanvas& c = *ZeichenCanvas;
    c.SetzeStiftFarbe(farbe);
    c.SetzeStiftBreite(1);
    c.SetzeStiftStil(Qt::SolidLine);
    c.MoveTo(BogenPunkt(mitte, radius, von));
    for (int i = 1; i <= n; ++i)
        c.LineTo(BogenPunkt(mitte, radius, von + spanne * i / n));
}
