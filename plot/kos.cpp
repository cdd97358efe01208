// The coordinate system: axes as arrows through the world origin, their
// names, ticks with number labels and the optional grid.
//
// Tick labels never touch: a label whose ink would come closer than two blank
// pixels to a label already drawn, on its own axis or near the origin on the
// other, is left out (its tick stays), so dense ticks keep readable labels at
// every 2nd, 5th ... tick. Where no labels collide every label is drawn.
//
// The tick and grid runs accumulate their running value by repeated addition,
// so their pixels follow the rounding of that sum. A run that would draw more
// lines than the surface has pixels along its axis is left out: it would
// cover the surface anyway and keep a redraw busy for minutes (a spacing of
// 1E-9, or a view of +-2,3E9 with spacing 0,5).
#include "UKomplexK.h"
#include "UKosK.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int TeilstrichHalbeLaenge = 3;
constexpr int AbstandUnterAchse = 5;  // label of the horizontal axis
constexpr int AbstandLinksAchse = 8;  // label of the vertical axis
constexpr int XNameVomRand = 3;
constexpr int XNameUeberAchse = 5;
constexpr int YNameNebenAchse = 10;
const QString KosSchrift = QStringLiteral("Arial");

// A label laid out under or beside its tick: its top-left corner and its
// ink on the surface.
struct TBeschriftung {
    long double x, y;
    TCanvas::TSatz satz;
    QRect tinte;
};

TBeschriftung SetzeBeschriftung(int px, int py, bool horizontal, long double wert)
{
    QString text = QString::fromStdString(ZahlZuText(wert));
    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",0");
    TCanvas::TSatz satz = ZeichenCanvas->Setze(text);
    // Centring divides whole pixels: an odd width leaves the extra pixel
    // right. In long double, so that a label far off cannot overflow an int;
    // such a label has no ink on the surface.
    const int breite = satz.masse.width();
    const long double x =
        static_cast<long double>(px) - (horizontal ? breite / 2 : breite + AbstandLinksAchse);
    const long double y = static_cast<long double>(py) +
        (horizontal ? AbstandUnterAchse : -(satz.masse.height() / 2));
    QRect tinte;
    if (std::fabs(x) < 0x1p30L && std::fabs(y) < 0x1p30L)
        tinte = satz.tinte.translated(static_cast<int>(x), static_cast<int>(y));
    return {x, y, std::move(satz), tinte};
}

// The labels drawn so far, those that lie on the surface.
class TBeschriftungen {
public:
    void Zeichne(const TBeschriftung& b)
    {
        const QRect flaeche(0, 0, CanvasBreite(), CanvasHoehe());
        const bool sichtbar = b.tinte.intersects(flaeche);
        // Closer than two blank pixels in both directions is too close.
        const QRect nah = b.tinte.adjusted(-2, -2, 2, 2);
        if (sichtbar && std::any_of(gezeichnet_.cbegin(), gezeichnet_.cend(), [&](const QRect& r) {
                return nah.intersects(r);
            }))
            return;
        ZeichenCanvas->TextOut(b.x, b.y, b.satz);
        if (sichtbar)
            gezeichnet_.push_back(b.tinte);
    }

private:
    std::vector<QRect> gezeichnet_;
};

// True when the run t = start, start -+ schritt, ... while t stays on its
// side of stop would take more than `grenze` steps, or would never end.
bool ZuVieleStriche(
    long double start, long double stop, long double schritt, bool aufwaerts, int grenze)
{
    const bool laeuft = aufwaerts ? start < stop : start > stop;
    if (!laeuft)
        return false;
    if (!(schritt > 0.0L))
        return true;
    const long double schritte = (aufwaerts ? stop - start : start - stop) / schritt;
    // At most ceil(schritte) steps, and ceil(s) <= grenze exactly when s <= grenze.
    return !(schritte <= grenze);
}

void XTeilstrich(long double t,
    long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    TBeschriftungen& achse)
{
    const int c = PixelX(t, xmin, xmax);
    const int r = PixelY(0.0L, ymin, ymax);
    ZeichenCanvas->MoveTo(c, r - TeilstrichHalbeLaenge);
    ZeichenCanvas->LineTo(c, r + TeilstrichHalbeLaenge);
    achse.Zeichne(SetzeBeschriftung(c, r, true, t));
}

void YTeilstrich(long double t,
    long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    TBeschriftungen& achse)
{
    const int c = PixelX(0.0L, xmin, xmax);
    const int r = PixelY(t, ymin, ymax);
    ZeichenCanvas->MoveTo(c - TeilstrichHalbeLaenge, r);
    ZeichenCanvas->LineTo(c + TeilstrichHalbeLaenge, r);
    achse.Zeichne(SetzeBeschriftung(c, r, false, t));
}

void SenkrechteLinie(long double t, long double xmin, long double xmax)
{
    const int c = PixelX(t, xmin, xmax);
    ZeichenCanvas->MoveTo(c, 0);
    ZeichenCanvas->LineTo(c, CanvasHoehe());
}

void WaagrechteLinie(long double t, long double ymin, long double ymax)
{
    const int r = PixelY(t, ymin, ymax);
    ZeichenCanvas->MoveTo(0, r);
    ZeichenCanvas->LineTo(CanvasBreite(), r);
}

}  // namespace

void ZeichneBeschriftung(int px, int py, bool horizontal, long double wert)
{
    const TBeschriftung b = SetzeBeschriftung(px, py, horizontal, wert);
    ZeichenCanvas->TextOut(b.x, b.y, b.satz);
}

void ZeichneTeilung(long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    long double xscl,
    long double yscl)
{
    ZeichenCanvas->SetzeStiftFarbe(Farbe::Schwarz);
    const int breite = CanvasBreite();
    const int hoehe = CanvasHoehe();

    TBeschriftungen beschriftungen;
    if (!ZuVieleStriche(-xscl, xmin, xscl, false, breite))
        for (long double t = -xscl; t > xmin; t -= xscl)
            XTeilstrich(t, xmin, xmax, ymin, ymax, beschriftungen);

    // The positive runs stop short of the arrow heads.
    const long double xStop = WeltX(breite - PfeilLaenge + 1, xmin, xmax);
    if (!ZuVieleStriche(xscl, xStop, xscl, true, breite))
        for (long double t = xscl; t < xStop; t += xscl)
            XTeilstrich(t, xmin, xmax, ymin, ymax, beschriftungen);

    if (!ZuVieleStriche(-yscl, ymin, yscl, false, hoehe))
        for (long double t = -yscl; t > ymin; t -= yscl)
            YTeilstrich(t, xmin, xmax, ymin, ymax, beschriftungen);

    const long double yStop = WeltY(PfeilLaenge, ymin, ymax);
    if (!ZuVieleStriche(yscl, yStop, yscl, true, hoehe))
        for (long double t = yscl; t < yStop; t += yscl)
            YTeilstrich(t, xmin, xmax, ymin, ymax, beschriftungen);
}

void ZeichneRaster(long double xmin,
    long double xmax,
    long double ymin,
    long double ymax,
    long double xscl,
    long double yscl)
{
    const QColor vorher = ZeichenCanvas->StiftFarbe();
    ZeichenCanvas->SetzeStiftFarbe(Farbe::Silber);
    const int breite = CanvasBreite();
    const int hoehe = CanvasHoehe();

    if (!ZuVieleStriche(0.0L, xmax, xscl, true, breite))
        for (long double t = 0.0L; t < xmax; t += xscl)
            SenkrechteLinie(t, xmin, xmax);
    if (!ZuVieleStriche(-xscl, xmin, xscl, false, breite))
        for (long double t = -xscl; t > xmin; t -= xscl)
            SenkrechteLinie(t, xmin, xmax);
    if (!ZuVieleStriche(0.0L, ymax, yscl, true, hoehe))
        for (long double t = 0.0L; t < ymax; t += yscl)
            WaagrechteLinie(t, ymin, ymax);
    if (!ZuVieleStriche(-yscl, ymin, yscl, false, hoehe))
        for (long double t = -yscl; t > ymin; t -= yscl)
            WaagrechteLinie(t, ymin, ymax);

    ZeichenCanvas->SetzeStiftFarbe(vorher);
}

void ZeichneXName(
    const QString& name, long double xmin, long double xmax, long double ymin, long double ymax)
{
    const QSize masse = ZeichenCanvas->TextExtent(name);
    const long double x = PixelX(xmax, xmin, xmax);
    const long double y = PixelY(0.0L, ymin, ymax);
    ZeichenCanvas->TextOut(
        x - XNameVomRand - masse.width(), y - XNameUeberAchse - masse.height(), name);
}

void ZeichneYName(
    const QString& name, long double xmin, long double xmax, long double ymin, long double ymax)
{
    const long double x = PixelX(0.0L, xmin, xmax);
    const long double y = PixelY(ymax, ymin, ymax);
    ZeichenCanvas->TextOut(x + YNameNebenAchse, y, name);
}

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
    const QString& yName)
{
    TCanvas& c = *ZeichenCanvas;
    const QColor stiftFarbe = c.StiftFarbe();
    const int stiftBreite = c.StiftBreite();
    c.SetzeStiftFarbe(Farbe::Schwarz);
    c.SetzeStiftBreite(1);

    const int schriftGroesseVorher = c.SchriftGroesse();
    const QString schriftName = c.SchriftName();
    const bool schriftFett = c.SchriftFett();
    const QColor schriftFarbe = c.SchriftFarbe();
    c.SetzeSchriftGroesse(schriftGroesse);
    c.SetzeSchriftFarbe(Farbe::Schwarz);
    c.SetzeSchriftName(KosSchrift);
    c.SetzeSchriftFett(true);

    if (raster)
        ZeichneRaster(xmin, xmax, ymin, ymax, xscl, yscl);
    // Mapped one after the other, so that a failing view always fails at the same step.
    const int xAnfang = PixelX(xmin, xmin, xmax);
    const int xSpitze = PixelX(xmax, xmin, xmax);
    const int xAchse = PixelY(0.0L, ymin, ymax);
    ZeichnePfeilX(xAnfang,
        xSpitze,
        xAchse,
        Farbe::Schwarz,
        1,
        Qt::SolidLine,
        TPinselStil::Solid,
        PfeilLaenge,
        PfeilHalbbreite);
    ZeichneXName(xName, xmin, xmax, ymin, ymax);
    const int yAchse = PixelX(0.0L, xmin, xmax);
    const int yAnfang = PixelY(ymin, ymin, ymax);
    const int ySpitze = PixelY(ymax, ymin, ymax);
    ZeichnePfeilY(yAchse,
        yAnfang,
        ySpitze,
        Farbe::Schwarz,
        1,
        Qt::SolidLine,
        TPinselStil::Solid,
        PfeilLaenge,
        PfeilHalbbreite);
    ZeichneYName(yName, xmin, xmax, ymin, ymax);
    if (teilung)
        ZeichneTeilung(xmin, xmax, ymin, ymax, xscl, yscl);

    c.SetzeStiftFarbe(stiftFarbe);
    c.SetzeStiftBreite(stiftBreite);
    c.SetzeSchriftName(schriftName);
    c.SetzeSchriftFett(schriftFett);
    c.SetzeSchriftGroesse(schriftGroesseVorher);
    c.SetzeSchriftFarbe(schriftFarbe);
}
