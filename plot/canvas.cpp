// The canvas: drawing state beside the exact raster, and the note of each
// step for the replay (wiedergabe.cpp). Text and its glyph cache live in
// glyphen.cpp, clipping in zuschnitt.cpp.
//
// Thin solid lines are rasterised here: Qt's stroker leaves out the pixel at
// the larger coordinate rather than the end pixel, so a line drawn upwards or
// to the left would lose its start. Everything else goes to QPainter, but
// only after it has been clipped to a margin around the image: Qt rasterises
// in fixed point and must never see the far-off positions of a runaway orbit.
#include "canvas.h"
#include "glyphenschrift.h"
#include "malweise.h"
#include "schriften.h"
#include "zeichenliste.h"
#include "zuschnitt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

using Zuschnitt::Endlich;
using Zuschnitt::Ferne;
using Zuschnitt::Rand;
using Zuschnitt::SchneideZu;
using Zuschnitt::TRahmen;

using Malweise::Einrichten;
using Malweise::PunkteProMeter;
using Malweise::QtMuster;

namespace {

// Ellipses on the image with every corner within this many pixels go to Qt
// as they are (the replay has a limit of its own in device units).
constexpr long double BildEllipsenGrenze = 0x1p15L;

// Integer lines up to this size are rasterised with exact integer rounding.
constexpr long double GanzGrenze = 0x1p40L;

bool IstGanzUndKlein(long double v)
{
    return std::fabs(v) <= GanzGrenze &&
        static_cast<long double>(static_cast<std::int64_t>(v)) == v;
}

// A position as the replay keeps it: in double, far off but finite.
double Dbl(long double v) { return static_cast<double>(std::clamp(v, -1e300L, 1e300L)); }

// The pen as the image is drawn with: at least one pixel wide, flat ends.
QPen BildStift(const TStift& stift)
{
    if (stift.stil == Qt::NoPen)
        return QPen(Qt::NoPen);
    return QPen(stift.farbe, std::max(stift.breite, 1), stift.stil, Qt::FlatCap, Qt::MiterJoin);
}

}  // namespace

TCanvas::TCanvas(QSize groesse)
    : bild_(groesse, QImage::Format_RGB32), clip_(QPoint(0, 0), groesse),
      liste_(std::make_unique<TZeichenliste>())
{
    bild_.setDotsPerMeterX(PunkteProMeter);
    bild_.setDotsPerMeterY(PunkteProMeter);
    bild_.fill(Qt::white);
    // The blank surface is the first step, as after a clear (the brush
    // starts white and solid).
    liste_->schritte.push_back(
        Schritt(zeug_, TZeichenschritt::TArt::Fuellung, 0, 0, groesse.width(), groesse.height()));
}

TCanvas::~TCanvas() = default;

std::size_t TCanvas::Schrittzahl() const { return liste_->schritte.size(); }

// Only the part within the margin is kept: beyond it nothing shows at any
// scale, and the replay never sees a far-off position.
void TCanvas::NotiereLinie(TPixelPunkt a, TPixelPunkt b)
{
    a = Endlich(a);
    b = Endlich(b);
    if (!SchneideZu(Rand(clip_, zeug_.stift.breite), a, b))
        return;
    liste_->schritte.push_back(
        Schritt(zeug_, TZeichenschritt::TArt::Linie, Dbl(a.x), Dbl(a.y), Dbl(b.x), Dbl(b.y)));
}

void TCanvas::NotiereEllipse(long double l, long double t, long double r, long double b)
{
    liste_->schritte.push_back(
        Schritt(zeug_, TZeichenschritt::TArt::Ellipse, Dbl(l), Dbl(t), Dbl(r), Dbl(b)));
}

void TCanvas::Geaendert() const
{
    mitHintergrundAktuell_ = false;
    if (geaendert_)
        geaendert_();
}

int TCanvas::PunktZuPixel(int pt) { return std::max(1, (pt * 96 + 36) / 72); }

QFont TCanvas::Schrift(const QString& name, qreal pixel, bool fett)
{
    QFont schrift =
        Schriften::Schrift(name, std::max(1, qRound(pixel)), Schriften::TEinheit::Pixel, fett);
    // Plain Latin labels need no shaping: no kerning, no ligatures.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

QFont TCanvas::Schrift() const
{
    QFont schrift = Schrift(schriftName_, PunktZuPixel(schriftGroesse_), schriftFett_);
    schrift.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return schrift;
}

void TCanvas::LineTo(TPixelPunkt p)
{
    const TPixelPunkt von = position_;
    position_ = p;
    if (zeug_.stift.stil == Qt::NoPen)
        return;
    if (zeug_.stift.breite <= 1 && zeug_.stift.stil == Qt::SolidLine)
        DuenneLinie(von, p);
    else
        StiftLinie(von, p);
    NotiereLinie(von, p);
    Geaendert();
}

// A thin line as the steps along its longer side u, the other coordinate v
// across it; only the steps inside the image are visited.
struct TCanvas::TLinienlauf {
    bool waagrecht;  // u is x
    long double ua, va, ub, vb;
    int erstes, letztes;  // the steps drawn, inside the image
    int vAnfang, vEnde;  // the image across the line, vEnde exclusive
};

// One pixel per step along the longer side, the other coordinate rounded from
// the true line; the start pixel is drawn, the end pixel is not.
void TCanvas::DuenneLinie(TPixelPunkt a, TPixelPunkt b)
{
    a = Endlich(a);
    b = Endlich(b);
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    if (!(dx != 0.0L || dy != 0.0L))
        return;
    TLinienlauf lauf{};
    lauf.waagrecht = std::fabs(dx) >= std::fabs(dy);
    lauf.ua = lauf.waagrecht ? a.x : a.y;
    lauf.va = lauf.waagrecht ? a.y : a.x;
    lauf.ub = lauf.waagrecht ? b.x : b.y;
    lauf.vb = lauf.waagrecht ? b.y : b.x;
    const int uAnfang = lauf.waagrecht ? clip_.left() : clip_.top();
    const int uEnde = uAnfang + (lauf.waagrecht ? clip_.width() : clip_.height());
    lauf.vAnfang = lauf.waagrecht ? clip_.top() : clip_.left();
    lauf.vEnde = lauf.vAnfang + (lauf.waagrecht ? clip_.height() : clip_.width());

    const bool ganz = IstGanzUndKlein(lauf.ua) && IstGanzUndKlein(lauf.va) &&
        IstGanzUndKlein(lauf.ub) && IstGanzUndKlein(lauf.vb);
    const long double u0 = ganz ? lauf.ua : std::nearbyint(lauf.ua);
    const long double u1 = ganz ? lauf.ub : std::nearbyint(lauf.ub);
    long double von = u1 > u0 ? u0 : u1 + 1.0L;
    long double bis = u1 > u0 ? u1 - 1.0L : u0;
    von = std::max<long double>(von, uAnfang);
    bis = std::min<long double>(bis, uEnde - 1);
    if (!(von <= bis))
        return;
    lauf.erstes = static_cast<int>(von);
    lauf.letztes = static_cast<int>(bis);

    if (ganz)
        GanzeLinie(lauf);
    else
        FerneLinie(lauf);
}

// Both ends whole and near: v = va + floor((2 (u - ua) dv + du) / (2 du))
// with du > 0, kept as quotient and remainder from one step to the next.
void TCanvas::GanzeLinie(const TLinienlauf& lauf)
{
    const QRgb farbe = zeug_.stift.farbe.rgb();
    uchar* const bits = bild_.bits();
    const qsizetype zeilenLaenge = bild_.bytesPerLine();
    const auto iua = static_cast<std::int64_t>(lauf.ua);
    const auto iva = static_cast<std::int64_t>(lauf.va);
    std::int64_t du = static_cast<std::int64_t>(lauf.ub) - iua;
    std::int64_t dv = static_cast<std::int64_t>(lauf.vb) - iva;
    if (du < 0) {
        du = -du;
        dv = -dv;
    }
    const __int128 nenner = 2 * static_cast<__int128>(du);
    const __int128 zaehler = 2 * static_cast<__int128>(lauf.erstes - iua) * dv + du;
    __int128 q = zaehler / nenner;
    __int128 rest = zaehler % nenner;
    if (rest < 0) {
        rest += nenner;
        --q;
    }
    auto v = static_cast<std::int64_t>(q) + iva;
    auto r = static_cast<std::int64_t>(rest);
    const auto n = static_cast<std::int64_t>(nenner);
    for (int u = lauf.erstes; u <= lauf.letztes; ++u) {
        if (v >= lauf.vAnfang && v < lauf.vEnde) {
            const int x = lauf.waagrecht ? u : static_cast<int>(v);
            const int y = lauf.waagrecht ? static_cast<int>(v) : u;
            reinterpret_cast<QRgb*>(bits + y * zeilenLaenge)[x] = farbe;
        }
        // |dv| <= du, so one correction at most.
        r += 2 * dv;
        if (r >= n) {
            r -= n;
            ++v;
        } else if (r < 0) {
            r += n;
            --v;
        }
    }
}

// An end far off or between pixels: from the nearer end along the true
// slope, each v rounded half up.
void TCanvas::FerneLinie(const TLinienlauf& lauf)
{
    const QRgb farbe = zeug_.stift.farbe.rgb();
    uchar* const bits = bild_.bits();
    const qsizetype zeilenLaenge = bild_.bytesPerLine();
    const bool vonB = Ferne({lauf.ua, lauf.va}) > Ferne({lauf.ub, lauf.vb});
    const long double steigung = (lauf.vb - lauf.va) / (lauf.ub - lauf.ua);
    for (int u = lauf.erstes; u <= lauf.letztes; ++u) {
        const long double v = std::floor(
            (vonB ? lauf.vb + (u - lauf.ub) * steigung : lauf.va + (u - lauf.ua) * steigung) +
            0.5L);
        if (!(v >= lauf.vAnfang && v < lauf.vEnde))
            continue;
        const int x = lauf.waagrecht ? u : static_cast<int>(v);
        const int y = lauf.waagrecht ? static_cast<int>(v) : u;
        reinterpret_cast<QRgb*>(bits + y * zeilenLaenge)[x] = farbe;
    }
}

// Wide or patterned pens: cut to the margin in long double, then Qt.
void TCanvas::StiftLinie(TPixelPunkt a, TPixelPunkt b)
{
    a = Endlich(a);
    b = Endlich(b);
    if (a.x == b.x && a.y == b.y)
        return;
    if (!SchneideZu(Rand(clip_, zeug_.stift.breite), a, b))
        return;
    QPainter maler(&bild_);
    Einrichten(maler);
    maler.setPen(BildStift(zeug_.stift));
    maler.drawLine(QLineF(static_cast<double>(a.x),
        static_cast<double>(a.y),
        static_cast<double>(b.x),
        static_cast<double>(b.y)));
}

void TCanvas::Ellipse(long double l, long double t, long double r, long double b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    l = Endlich(l);
    t = Endlich(t);
    r = Endlich(r);
    b = Endlich(b);
    // An empty rectangle draws nothing, nor does one that misses the image
    // (a dot far off).
    const int rand = std::max(zeug_.stift.breite, 1);
    if (!(r - l >= 1.0L && b - t >= 1.0L))
        return;
    if (!(r > clip_.left() - rand && l < clip_.left() + clip_.width() + rand &&
            b > clip_.top() - rand && t < clip_.top() + clip_.height() + rand))
        return;
    NotiereEllipse(l, t, r, b);
    if (std::max({std::fabs(l), std::fabs(t), std::fabs(r), std::fabs(b)}) > BildEllipsenGrenze) {
        RiesenEllipse(l, t, r, b);
        Geaendert();
        return;
    }
    const int li = static_cast<int>(std::nearbyint(l));
    const int ti = static_cast<int>(std::nearbyint(t));
    const int ri = static_cast<int>(std::nearbyint(r));
    const int bi = static_cast<int>(std::nearbyint(b));
    QPainter maler(&bild_);
    Einrichten(maler);
    maler.setPen(BildStift(zeug_.stift));
    maler.setBrush(QBrush(zeug_.pinsel.farbe, QtMuster(zeug_.pinsel.stil)));
    // Qt's ellipse covers one pixel more than its rectangle's width and height.
    maler.drawEllipse(QRect(li, ti, ri - li - 1, bi - ti - 1));
    Geaendert();
}

// An ellipse too large for Qt's fixed point, row by row: each row's outline
// runs from its own edge to the edge of the neighbouring row, so that the
// outline stays closed where the ellipse runs flat.
void TCanvas::RiesenEllipse(long double l, long double t, long double r, long double b)
{
    const long double mx = (l + r - 1.0L) / 2.0L;
    const long double my = (t + b - 1.0L) / 2.0L;
    const long double ax = std::max((r - l - 1.0L) / 2.0L, 0.5L);
    const long double ay = std::max((b - t - 1.0L) / 2.0L, 0.5L);
    const int links = clip_.left();
    const int rechts = clip_.left() + clip_.width();  // exclusive
    // The left and right pixel of row y, or nothing when y misses the ellipse.
    auto rand = [&](long double y, long double& von, long double& bis) {
        const long double q = (y - my) / ay;
        if (!(std::fabs(q) <= 1.0L))
            return false;
        const long double halb = ax * std::sqrt(1.0L - q * q);
        von = std::floor(mx - halb + 0.5L);
        bis = std::floor(mx + halb + 0.5L);
        return true;
    };
    QPainter maler(&bild_);
    Einrichten(maler);
    const QBrush pinsel(zeug_.pinsel.farbe, QtMuster(zeug_.pinsel.stil));
    const int oben = static_cast<int>(std::max<long double>(t, clip_.top()));
    const int unten = static_cast<int>(std::min<long double>(b, clip_.top() + clip_.height()));
    for (int y = oben; y < unten; ++y) {
        long double von, bis;
        if (!rand(y, von, bis))
            continue;
        // The outline reaches to the edge of the narrower neighbour row; a
        // neighbour row outside the ellipse makes this whole row outline.
        long double innenVon = bis + 1.0L;
        long double innenBis = von - 1.0L;
        long double nVon, nBis, mVon, mBis;
        if (y > t && y + 1 < b && rand(y - 1.0L, nVon, nBis) && rand(y + 1.0L, mVon, mBis)) {
            innenVon = std::max({von + 1.0L, nVon, mVon});
            innenBis = std::min({bis - 1.0L, nBis, mBis});
        }
        auto spanne = [&](long double x0, long double x1, const QBrush& womit) {
            if (!(x0 <= x1 && x0 < rechts && x1 >= links))
                return;
            const int a = static_cast<int>(std::max<long double>(x0, links));
            const int e = static_cast<int>(std::min<long double>(x1, rechts - 1));
            maler.fillRect(QRect(a, y, e - a + 1, 1), womit);
        };
        if (zeug_.pinsel.stil != TPinselStil::Klar)
            spanne(innenVon, innenBis, pinsel);
        if (zeug_.stift.stil != Qt::NoPen) {
            spanne(von, std::min(bis, innenVon - 1.0L), QBrush(zeug_.stift.farbe));
            spanne(std::max(von, innenBis + 1.0L), bis, QBrush(zeug_.stift.farbe));
        }
    }
}

void TCanvas::Polygon(const QVector<QPoint>& ecken)
{
    QVector<TPixelPunkt> punkte;
    punkte.reserve(ecken.size());
    for (const QPoint& e : ecken)
        punkte.push_back({static_cast<long double>(e.x()), static_cast<long double>(e.y())});
    Polygon(punkte);
}

// The fill comes from Qt, sampled at the integer points (Qt samples pixel
// centres, hence the half-pixel shift); a thin outline is drawn edge by edge
// like LineTo, so every corner is covered and the shape stays symmetric.
void TCanvas::Polygon(const QVector<TPixelPunkt>& ecken)
{
    QVector<TPixelPunkt> punkte;
    punkte.reserve(ecken.size());
    for (const TPixelPunkt& e : ecken)
        punkte.push_back(Endlich(e));
    if (punkte.isEmpty())
        return;
    const bool duenn = zeug_.stift.breite <= 1 && zeug_.stift.stil == Qt::SolidLine;
    const TRahmen rand = Rand(clip_, zeug_.stift.breite);
    QVector<TPixelPunkt> innen = punkte;
    if (!std::all_of(innen.cbegin(), innen.cend(), [&](TPixelPunkt p) { return rand.Enthaelt(p); }))
        innen = SchneideZu(rand, std::move(innen));
    if (!innen.isEmpty() && (zeug_.pinsel.stil != TPinselStil::Klar || !duenn)) {
        const double versatz = duenn ? 0.5 : 0.0;
        QPolygonF vieleck;
        vieleck.reserve(innen.size());
        for (const TPixelPunkt& p : innen)
            vieleck << QPointF(
                static_cast<double>(p.x) + versatz, static_cast<double>(p.y) + versatz);
        QPainter maler(&bild_);
        Einrichten(maler);
        maler.setPen(duenn ? QPen(Qt::NoPen) : BildStift(zeug_.stift));
        maler.setBrush(QBrush(zeug_.pinsel.farbe, QtMuster(zeug_.pinsel.stil)));
        maler.drawPolygon(vieleck);
    }
    if (!innen.isEmpty()) {
        const auto erstes = static_cast<std::uint32_t>(liste_->ecken.size());
        for (const TPixelPunkt& p : innen)
            liste_->ecken.emplace_back(Dbl(p.x), Dbl(p.y));
        TZeichenschritt vieleck = Schritt(zeug_, TZeichenschritt::TArt::Vieleck, 0, 0, 0, 0);
        vieleck.erstes = erstes;
        vieleck.anzahl = static_cast<std::uint32_t>(innen.size());
        liste_->schritte.push_back(vieleck);
    }
    if (duenn)
        for (qsizetype i = 0; i < punkte.size(); ++i)
            DuenneLinie(punkte[i], punkte[(i + 1) % punkte.size()]);
    Geaendert();
}

void TCanvas::FillRect(const QRect& r)
{
    const QRect flaeche = r.intersected(clip_);
    if (flaeche.isEmpty() || zeug_.pinsel.stil == TPinselStil::Klar)
        return;
    QPainter maler(&bild_);
    Einrichten(maler);
    maler.fillRect(flaeche, QBrush(zeug_.pinsel.farbe, QtMuster(zeug_.pinsel.stil)));
    // Covering the whole surface leaves nothing of what was drawn before.
    if (flaeche == clip_ && zeug_.pinsel.stil == TPinselStil::Voll) {
        liste_->Leere();
        ++loeschungen_;
        if (!hintergrund_.empty()) {
            hintergrund_.clear();
            ++hintergrundStand_;
        }
    }
    liste_->schritte.push_back(Schritt(zeug_,
        TZeichenschritt::TArt::Fuellung,
        flaeche.left(),
        flaeche.top(),
        flaeche.left() + flaeche.width(),
        flaeche.top() + flaeche.height()));
    Geaendert();
}
