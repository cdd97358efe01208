// The coordinate system: axes as arrows through the world origin, their
// names, ticks with number labels and the optional grid.
//
// Tick labels read as a scale: where the labels of every tick would come
// closer than 4 blank pixels, an axis labels every k-th tick only (k = 2, 5,
// 10, 20, 50, ...), so dense ticks read 0,2 0,4 ... or 0,5 1,0 ... Where no
// labels collide every label is drawn. The choice is made on the surface in
// surface pixels, so a replay at any scale shows the same labels.
//
// The tick and grid runs accumulate their running value by repeated addition,
// so their pixels follow the rounding of that sum. A run that would draw more
// lines than the surface has pixels along its axis is left out: it would
// cover the surface anyway and keep a redraw busy for minutes (a spacing of
// 1E-9, or a view of +-2,3E9 with spacing 0,5).
#include "UKomplexK.h"
#include "UKosK.h"

#include <algorithm>
#include <array>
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
// The least blank between two neighbouring labels of an axis, in surface
// pixels, and between labels of the two axes near the origin.
constexpr int MindestLuecke = 4;
constexpr int MindestLueckeQuer = 2;

// A tick label laid out under or beside its tick: its top-left corner and
// its ink on the surface.
struct TMarke {
    long double x, y;
    TCanvas::TGesetzterText satz;
    QRect tinte;
};

TMarke SetzeMarke(int px, int py, bool horizontal, long double wert)
{
    QString text = QString::fromStdString(ZahlZuText(wert));
    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",0");
    TCanvas::TGesetzterText satz = ZeichenCanvas->SetzeText(text);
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

// The run t = start, start -+ schritt, ... while t stays on its side of
// stop, by repeated addition; nothing when it would be too long.
template <typename Zeichne>
void Lauf(long double start,
    long double stop,
    long double schritt,
    bool aufwaerts,
    int grenze,
    Zeichne zeichne)
{
    if (ZuVieleStriche(start, stop, schritt, aufwaerts, grenze))
        return;
    if (aufwaerts)
        for (long double t = start; t < stop; t += schritt)
            zeichne(t);
    else
        for (long double t = start; t > stop; t -= schritt)
            zeichne(t);
}

// One tick: its number along the axis (-1, -2, ... and 1, 2, ...), its value
// as the run accumulated it, its pixel and its label.
struct TStrich {
    long long nummer;
    long double wert;
    int c, r;
    TMarke marke;
    bool sichtbar;  // the label has ink on the surface
};

// The ticks of one axis in drawing order: the negative run, then the
// positive one, which stops short of the arrow head.
std::vector<TStrich> Striche(const TAnsicht& a, long double abstand, bool horizontal)
{
    std::vector<TStrich> striche;
    const QRect flaeche(0, 0, CanvasBreite(), CanvasHoehe());
    auto neu = [&](long long nummer, long double t) {
        const int c = horizontal ? PixelX(t, a) : PixelX(0.0L, a);
        const int r = horizontal ? PixelY(0.0L, a) : PixelY(t, a);
        TMarke marke = SetzeMarke(c, r, horizontal, t);
        const bool sichtbar = marke.tinte.intersects(flaeche);
        striche.push_back({nummer, t, c, r, std::move(marke), sichtbar});
    };
    const int grenze = horizontal ? flaeche.width() : flaeche.height();
    const long double min = horizontal ? a.xmin : a.ymin;
    long long nummer = -1;
    Lauf(-abstand, min, abstand, false, grenze, [&](long double t) { neu(nummer--, t); });
    const long double stop =
        horizontal ? WeltX(flaeche.width() - PfeilLaenge + 1, a) : WeltY(PfeilLaenge, a);
    nummer = 1;
    Lauf(abstand, stop, abstand, true, grenze, [&](long double t) { neu(nummer++, t); });
    return striche;
}

// Blank pixels between two ink boxes along one direction; negative when
// they overlap.
int Luecke(int a0, int a1, int b0, int b1) { return std::max(b0 - a1, a0 - b1) - 1; }

bool ZuNah(const QRect& a, const QRect& b)
{
    return Luecke(a.left(), a.right(), b.left(), b.right()) < MindestLueckeQuer &&
        Luecke(a.top(), a.bottom(), b.top(), b.bottom()) < MindestLueckeQuer;
}

// The smallest k of 1, 2, 5, 10, 20, 50, ... for which the visible labels of
// the ticks numbered k, 2k, ... keep their distance along the axis.
int Takt(const std::vector<TStrich>& striche, bool horizontal)
{
    std::vector<QRect> tinte;
    for (long long k = 1;; k *= 10)
        for (const long long faktor : {1, 2, 5}) {
            const long long schritt = k * faktor;
            tinte.clear();
            for (const TStrich& s : striche)
                if (s.sichtbar && s.nummer % schritt == 0)
                    tinte.push_back(s.marke.tinte);
            // Fewer than two labels cannot collide; the numbers are bounded
            // by the run's limit, so this ends.
            if (tinte.size() < 2)
                return static_cast<int>(schritt);
            std::sort(tinte.begin(), tinte.end(), [&](const QRect& a, const QRect& b) {
                return horizontal ? a.left() < b.left() : a.top() < b.top();
            });
            bool frei = true;
            for (std::size_t i = 1; i < tinte.size() && frei; ++i)
                frei = horizontal ? Luecke(tinte[i - 1].left(),
                                        tinte[i - 1].right(),
                                        tinte[i].left(),
                                        tinte[i].right()) >= MindestLuecke
                                  : Luecke(tinte[i - 1].top(),
                                        tinte[i - 1].bottom(),
                                        tinte[i].top(),
                                        tinte[i].bottom()) >= MindestLuecke;
            if (frei)
                return static_cast<int>(schritt);
        }
}

// Both axes' ticks with the labels to draw marked.
struct TTeilung {
    std::vector<TStrich> x, y;
    int xTakt = 1, yTakt = 1;
    std::vector<bool> xBeschriftet, yBeschriftet;
};

TTeilung Plane(const TAnsicht& a, long double xscl, long double yscl)
{
    TTeilung t;
    t.x = Striche(a, xscl, true);
    t.y = Striche(a, yscl, false);
    t.xTakt = Takt(t.x, true);
    t.yTakt = Takt(t.y, false);
    std::vector<QRect> xTinte;
    for (const TStrich& s : t.x) {
        const bool beschriftet = s.nummer % t.xTakt == 0;
        t.xBeschriftet.push_back(beschriftet);
        if (beschriftet && s.sichtbar)
            xTinte.push_back(s.marke.tinte);
    }
    for (const TStrich& s : t.y) {
        const bool beschriftet = s.nummer % t.yTakt == 0 &&
            !(s.sichtbar && std::any_of(xTinte.cbegin(), xTinte.cend(), [&](const QRect& r) {
                return ZuNah(s.marke.tinte, r);
            }));
        t.yBeschriftet.push_back(beschriftet);
    }
    return t;
}

void SenkrechteLinie(long double t, const TAnsicht& a)
{
    const int c = PixelX(t, a);
    ZeichenCanvas->MoveTo(c, 0);
    ZeichenCanvas->LineTo(c, CanvasHoehe());
}

void WaagrechteLinie(long double t, const TAnsicht& a)
{
    const int r = PixelY(t, a);
    ZeichenCanvas->MoveTo(0, r);
    ZeichenCanvas->LineTo(CanvasBreite(), r);
}

}  // namespace

void ZeichneBeschriftung(int px, int py, bool horizontal, long double wert)
{
    const TMarke m = SetzeMarke(px, py, horizontal, wert);
    ZeichenCanvas->TextOut(m.x, m.y, m.satz);
}

TBeschriftungsplan PlaneBeschriftung(const TAnsicht& ansicht, long double xscl, long double yscl)
{
    const TTeilung t = Plane(ansicht, xscl, yscl);
    TBeschriftungsplan plan;
    plan.xTakt = t.xTakt;
    plan.yTakt = t.yTakt;
    for (std::size_t i = 0; i < t.x.size(); ++i)
        if (t.xBeschriftet[i] && t.x[i].sichtbar)
            plan.xTexte << t.x[i].marke.satz.text;
    for (std::size_t i = 0; i < t.y.size(); ++i)
        if (t.yBeschriftet[i] && t.y[i].sichtbar)
            plan.yTexte << t.y[i].marke.satz.text;
    return plan;
}

void ZeichneTeilung(const TAnsicht& ansicht, long double xscl, long double yscl)
{
    ZeichenCanvas->SetzeStiftFarbe(Farbe::Schwarz);
    const TTeilung t = Plane(ansicht, xscl, yscl);
    for (std::size_t i = 0; i < t.x.size(); ++i) {
        const TStrich& s = t.x[i];
        ZeichenCanvas->MoveTo(s.c, s.r - TeilstrichHalbeLaenge);
        ZeichenCanvas->LineTo(s.c, s.r + TeilstrichHalbeLaenge);
        if (t.xBeschriftet[i])
            ZeichenCanvas->TextOut(s.marke.x, s.marke.y, s.marke.satz);
    }
    for (std::size_t i = 0; i < t.y.size(); ++i) {
        const TStrich& s = t.y[i];
        ZeichenCanvas->MoveTo(s.c - TeilstrichHalbeLaenge, s.r);
        ZeichenCanvas->LineTo(s.c + TeilstrichHalbeLaenge, s.r);
        if (t.yBeschriftet[i])
            ZeichenCanvas->TextOut(s.marke.x, s.marke.y, s.marke.satz);
    }
}

void ZeichneRaster(const TAnsicht& a, long double xscl, long double yscl)
{
    const TStift vorher = ZeichenCanvas->Stift();
    ZeichenCanvas->SetzeStiftFarbe(Farbe::Silber);
    const int breite = CanvasBreite();
    const int hoehe = CanvasHoehe();

    auto senkrecht = [&](long double t) { SenkrechteLinie(t, a); };
    auto waagrecht = [&](long double t) { WaagrechteLinie(t, a); };
    Lauf(0.0L, a.xmax, xscl, true, breite, senkrecht);
    Lauf(-xscl, a.xmin, xscl, false, breite, senkrecht);
    Lauf(0.0L, a.ymax, yscl, true, hoehe, waagrecht);
    Lauf(-yscl, a.ymin, yscl, false, hoehe, waagrecht);

    ZeichenCanvas->SetzeStift(vorher);
}

void ZeichneXName(const QString& name, const TAnsicht& a)
{
    const QSize masse = ZeichenCanvas->TextExtent(name);
    const long double x = PixelX(a.xmax, a);
    const long double y = PixelY(0.0L, a);
    ZeichenCanvas->TextOut(
        x - XNameVomRand - masse.width(), y - XNameUeberAchse - masse.height(), name);
}

void ZeichneYName(const QString& name, const TAnsicht& a)
{
    const long double x = PixelX(0.0L, a);
    const long double y = PixelY(a.ymax, a);
    ZeichenCanvas->TextOut(x + YNameNebenAchse, y, name);
}

void ZeichneKos(int schriftGroesse,
    bool teilung,
    bool raster,
    const TAnsicht& a,
    long double xscl,
    long double yscl,
    const QString& xName,
    const QString& yName)
{
    // The pen and the font come back as they were; the arrows leave their
    // brush behind.
    TCanvas& c = *ZeichenCanvas;
    const TStift stift = c.Stift();
    const TCanvas::TSchriftart schrift = c.Schriftart();
    c.SetzeStift({Farbe::Schwarz, 1, stift.stil, stift.modus});
    c.SetzeSchriftart({PlotSchrift, schriftGroesse, true, Farbe::Schwarz});

    if (raster)
        ZeichneRaster(a, xscl, yscl);
    // Mapped one after the other, so that a failing view always fails at the same step.
    const int xAnfang = PixelX(a.xmin, a);
    const int xSpitze = PixelX(a.xmax, a);
    const int xAchse = PixelY(0.0L, a);
    ZeichnePfeilX(xAnfang,
        xSpitze,
        xAchse,
        Farbe::Schwarz,
        1,
        Qt::SolidLine,
        TPinselStil::Voll,
        PfeilLaenge,
        PfeilHalbbreite);
    ZeichneXName(xName, a);
    const int yAchse = PixelX(0.0L, a);
    const int yAnfang = PixelY(a.ymin, a);
    const int ySpitze = PixelY(a.ymax, a);
    ZeichnePfeilY(yAchse,
        yAnfang,
        ySpitze,
        Farbe::Schwarz,
        1,
        Qt::SolidLine,
        TPinselStil::Voll,
        PfeilLaenge,
        PfeilHalbbreite);
    ZeichneYName(yName, a);
    if (teilung)
        ZeichneTeilung(a, xscl, yscl);

    c.SetzeStift(stift);
    c.SetzeSchriftart(schrift);
}
