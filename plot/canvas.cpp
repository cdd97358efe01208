// The canvas: drawing state beside an off-screen image.
//
// Thin solid lines are rasterised here: Qt's stroker leaves out the pixel at
// the larger coordinate rather than the end pixel, so a line drawn upwards or
// to the left would lose its start. Latin text is copied from a glyph cache
// that holds each glyph as Qt draws it, so that a text costs no shaping and
// no painter. Everything else goes to QPainter, but only
// after it has been clipped to a margin around the image: Qt rasterises in
// fixed point and must never see the far-off positions of a runaway orbit.
#include "UGrafikK.h"
#include "schriften.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int PunkteProMeter = 3780;  // 96 dpi

// Ellipses with every corner within this distance go to Qt as they are.
constexpr long double QtGrenze = 0x1p15L;

// Integer lines up to this size are rasterised with exact integer rounding.
constexpr long double GanzGrenze = 0x1p40L;

struct TKasten {
    long double links, oben, rechts, unten;
    bool Enthaelt(TPixelPunkt p) const
    {
        return p.x >= links && p.x <= rechts && p.y >= oben && p.y <= unten;
    }
};

// The clip rectangle widened by a margin: whatever is cut off there (a wide
// pen's end, the new edge of a clipped polygon) stays out of sight.
TKasten Rand(const QRect& clip, int stiftBreite)
{
    const long double rand = 16.0L + 2.0L * std::max(stiftBreite, 1);
    return {clip.left() - rand,
        clip.top() - rand,
        clip.left() + clip.width() + rand,
        clip.top() + clip.height() + rand};
}

// An infinite position (a quotient that overflowed) keeps its side but gets
// a finite size, so that the direction towards it stays defined.
long double Endlich(long double v) { return std::isinf(v) ? std::copysign(LDBL_MAX / 4, v) : v; }

TPixelPunkt Endlich(TPixelPunkt p) { return {Endlich(p.x), Endlich(p.y)}; }

// How far a point lies from the surface, roughly. Intersections are measured
// from the nearer end, where long double still resolves single pixels.
long double Ferne(TPixelPunkt p) { return std::fabs(p.x) + std::fabs(p.y); }

// The segment a-b cut to the box (Liang-Barsky); false when nothing is left.
bool SchneideZu(const TKasten& k, TPixelPunkt& a, TPixelPunkt& b)
{
    const bool umgekehrt = Ferne(a) > Ferne(b);
    const TPixelPunkt p = umgekehrt ? b : a;
    const TPixelPunkt q = umgekehrt ? a : b;
    const long double dx = q.x - p.x;
    const long double dy = q.y - p.y;
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    // Keeps the part of the segment where r * t <= s.
    auto kante = [&](long double r, long double s) {
        if (r == 0.0L)
            return s >= 0.0L;
        const long double t = s / r;
        if (r < 0.0L) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!(kante(-dx, p.x - k.links) && kante(dx, k.rechts - p.x) && kante(-dy, p.y - k.oben) &&
            kante(dy, k.unten - p.y)))
        return false;
    const TPixelPunkt neuP = t0 > 0.0L ? TPixelPunkt{p.x + t0 * dx, p.y + t0 * dy} : p;
    const TPixelPunkt neuQ = t1 < 1.0L ? TPixelPunkt{p.x + t1 * dx, p.y + t1 * dy} : q;
    a = umgekehrt ? neuQ : neuP;
    b = umgekehrt ? neuP : neuQ;
    return true;
}

// Where a-b crosses the column x or the row y.
TPixelPunkt SchnittSpalte(TPixelPunkt a, TPixelPunkt b, long double x)
{
    if (Ferne(a) > Ferne(b))
        std::swap(a, b);
    return {x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)};
}

TPixelPunkt SchnittZeile(TPixelPunkt a, TPixelPunkt b, long double y)
{
    if (Ferne(a) > Ferne(b))
        std::swap(a, b);
    return {a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), y};
}

// The polygon cut to the box (Sutherland-Hodgman), one side after the other.
QVector<TPixelPunkt> SchneideZu(const TKasten& k, QVector<TPixelPunkt> ecken)
{
    auto schneide = [&ecken](auto innen, auto schnitt) {
        QVector<TPixelPunkt> rest;
        for (qsizetype i = 0; i < ecken.size(); ++i) {
            const TPixelPunkt a = ecken[i];
            const TPixelPunkt b = ecken[(i + 1) % ecken.size()];
            if (innen(a))
                rest.push_back(a);
            if (innen(a) != innen(b))
                rest.push_back(schnitt(a, b));
        }
        ecken = std::move(rest);
    };
    schneide([&](TPixelPunkt p) { return p.x >= k.links; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittSpalte(a, b, k.links); });
    schneide([&](TPixelPunkt p) { return p.x <= k.rechts; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittSpalte(a, b, k.rechts); });
    schneide([&](TPixelPunkt p) { return p.y >= k.oben; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittZeile(a, b, k.oben); });
    schneide([&](TPixelPunkt p) { return p.y <= k.unten; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittZeile(a, b, k.unten); });
    return ecken;
}

bool IstGanzUndKlein(long double v)
{
    return std::fabs(v) <= GanzGrenze &&
        static_cast<long double>(static_cast<std::int64_t>(v)) == v;
}

void Einrichten(QPainter& maler)
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Qt::BrushStyle QtMuster(TPinselStil stil)
{
    switch (stil) {
    case TPinselStil::Solid:
        return Qt::SolidPattern;
    case TPinselStil::Klar:
        return Qt::NoBrush;
    case TPinselStil::DiagonalKreuz:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

}  // namespace

TCanvas::TCanvas(QSize groesse) : bild_(groesse, QImage::Format_RGB32), clip_(QPoint(0, 0), groesse)
{
    bild_.setDotsPerMeterX(PunkteProMeter);
    bild_.setDotsPerMeterY(PunkteProMeter);
    bild_.fill(Qt::white);
}

void TCanvas::Geaendert() const
{
    if (geaendert_)
        geaendert_();
}

QFont TCanvas::Schrift() const
{
    QFont schrift(Schriften::Familie(schriftName_));
    // Points to pixels at 96 dpi, rounded half up: 8 pt -> 11 px, 12 pt -> 16 px.
    schrift.setPixelSize(std::max(1, (schriftGroesse_ * 96 + 36) / 72));
    schrift.setBold(schriftFett_);
    // Plain Latin labels need no shaping: no kerning, no ligatures.
    schrift.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return schrift;
}

void TCanvas::LineTo(TPixelPunkt p)
{
    const TPixelPunkt von = position_;
    position_ = p;
    if (stiftStil_ == Qt::NoPen)
        return;
    if (stiftBreite_ <= 1 && stiftStil_ == Qt::SolidLine)
        DuenneLinie(von, p);
    else
        StiftLinie(von, p);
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
    const QRgb farbe = stiftFarbe_.rgb();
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
    const QRgb farbe = stiftFarbe_.rgb();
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
    if (!SchneideZu(Rand(clip_, stiftBreite_), a, b))
        return;
    QPainter maler(&bild_);
    Einrichten(maler);
    maler.setPen(
        QPen(stiftFarbe_, std::max(stiftBreite_, 1), stiftStil_, Qt::FlatCap, Qt::MiterJoin));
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
    const int rand = std::max(stiftBreite_, 1);
    if (!(r - l >= 1.0L && b - t >= 1.0L))
        return;
    if (!(r > clip_.left() - rand && l < clip_.left() + clip_.width() + rand &&
            b > clip_.top() - rand && t < clip_.top() + clip_.height() + rand))
        return;
    if (std::max({std::fabs(l), std::fabs(t), std::fabs(r), std::fabs(b)}) > QtGrenze) {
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
    maler.setPen(stiftStil_ == Qt::NoPen
            ? QPen(Qt::NoPen)
            : QPen(stiftFarbe_, std::max(stiftBreite_, 1), stiftStil_, Qt::FlatCap, Qt::MiterJoin));
    maler.setBrush(QBrush(pinselFarbe_, QtMuster(pinselStil_)));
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
    const QBrush pinsel(pinselFarbe_, QtMuster(pinselStil_));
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
        if (pinselStil_ != TPinselStil::Klar)
            spanne(innenVon, innenBis, pinsel);
        if (stiftStil_ != Qt::NoPen) {
            spanne(von, std::min(bis, innenVon - 1.0L), QBrush(stiftFarbe_));
            spanne(std::max(von, innenBis + 1.0L), bis, QBrush(stiftFarbe_));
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
    const bool duenn = stiftBreite_ <= 1 && stiftStil_ == Qt::SolidLine;
    const TKasten rand = Rand(clip_, stiftBreite_);
    QVector<TPixelPunkt> innen = punkte;
    if (!std::all_of(innen.cbegin(), innen.cend(), [&](TPixelPunkt p) { return rand.Enthaelt(p); }))
        innen = SchneideZu(rand, std::move(innen));
    if (!innen.isEmpty() && (pinselStil_ != TPinselStil::Klar || !duenn)) {
        const double versatz = duenn ? 0.5 : 0.0;
        QPolygonF vieleck;
        vieleck.reserve(innen.size());
        for (const TPixelPunkt& p : innen)
            vieleck << QPointF(
                static_cast<double>(p.x) + versatz, static_cast<double>(p.y) + versatz);
        QPainter maler(&bild_);
        Einrichten(maler);
        maler.setPen(duenn || stiftStil_ == Qt::NoPen ? QPen(Qt::NoPen)
                                                      : QPen(stiftFarbe_,
                                                            std::max(stiftBreite_, 1),
                                                            stiftStil_,
                                                            Qt::FlatCap,
                                                            Qt::MiterJoin));
        maler.setBrush(QBrush(pinselFarbe_, QtMuster(pinselStil_)));
        maler.drawPolygon(vieleck);
    }
    if (duenn)
        for (qsizetype i = 0; i < punkte.size(); ++i)
            DuenneLinie(punkte[i], punkte[(i + 1) % punkte.size()]);
    Geaendert();
}

void TCanvas::FillRect(const QRect& r)
{
    const QRect flaeche = r.intersected(clip_);
    if (flaeche.isEmpty() || pinselStil_ == TPinselStil::Klar)
        return;
    QPainter maler(&bild_);
    Einrichten(maler);
    maler.fillRect(flaeche, QBrush(pinselFarbe_, QtMuster(pinselStil_)));
    Geaendert();
}

// Characters below this are drawn from the glyph cache: Latin needs no
// shaping, so a text is its glyphs one after the other.
constexpr char16_t GlyphenGrenze = 0x180;

// Advances are kept in 64ths of a pixel, as exactly as Qt keeps them.
struct TCanvas::TGlyphe {
    std::int64_t vorschub = 0;
    QRect tinte;  // relative to the pen's top-left corner
    // The ink as runs of pixels along a row, same origin.
    struct TLauf {
        int x, y, laenge;
    };
    QVector<TLauf> laeufe;
};

struct TCanvas::TSchriftsatz {
    explicit TSchriftsatz(const QFont& f, const QImage* bild) : schrift(f), masse(f, bild) {}
    QFont schrift;
    QFontMetrics masse;
    // Per character: not yet looked at, or the glyph, or nullptr where Qt
    // must draw the text.
    std::array<std::optional<std::unique_ptr<TGlyphe>>, GlyphenGrenze> glyphen;
};

TCanvas::~TCanvas() = default;

TCanvas::TSchriftsatz& TCanvas::Satz() const
{
    if (!satz_) {
        const QFont schrift = Schrift();
        auto& eintrag = schriftsaetze_[schrift.key()];
        if (!eintrag)
            eintrag = std::make_unique<TSchriftsatz>(schrift, &bild_);
        satz_ = eintrag.get();
    }
    return *satz_;
}

// The glyph as Qt draws it alone at a whole position, read back from a
// scratch image. Without antialiasing a glyph has one shape, placed in a text
// at the whole pixel left of its exact pen position.
const TCanvas::TGlyphe* TCanvas::Glyphe(TSchriftsatz& satz, QChar zeichen) const
{
    const char16_t z = zeichen.unicode();
    if (z < 0x20 || z >= GlyphenGrenze || (z >= 0x7f && z < 0xa0) || z == 0xad)
        return nullptr;
    auto& platz = satz.glyphen[z];
    if (platz)
        return platz->get();
    platz.emplace();
    const QString text(zeichen);
    const qreal vorschub = 64 * QFontMetricsF(satz.schrift, &bild_).horizontalAdvance(text);
    if (!satz.masse.inFont(zeichen) || vorschub != std::floor(vorschub) || vorschub < 0 ||
        vorschub > 64 * 1024)
        return nullptr;
    auto glyphe = std::make_unique<TGlyphe>();
    glyphe->vorschub = static_cast<std::int64_t>(vorschub);
    const int rand = 2 * satz.masse.height() + 2;
    QImage probe(static_cast<int>(glyphe->vorschub / 64) + 2 * rand,
        satz.masse.height() + 2 * rand,
        QImage::Format_RGB32);
    probe.setDotsPerMeterX(PunkteProMeter);
    probe.setDotsPerMeterY(PunkteProMeter);
    probe.fill(Qt::white);
    {
        QPainter maler(&probe);
        Einrichten(maler);
        maler.setFont(satz.schrift);
        maler.setPen(Qt::black);
        maler.drawText(QPointF(rand, rand + satz.masse.ascent()), text);
    }
    for (int y = 0; y < probe.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (zeile[x] == 0xffffffffu)
                continue;
            int ende = x + 1;
            while (ende < probe.width() && zeile[ende] != 0xffffffffu)
                ++ende;
            glyphe->laeufe.push_back({x - rand, y - rand, ende - x});
            glyphe->tinte |= QRect(x - rand, y - rand, ende - x, 1);
            x = ende;
        }
    }
    platz->swap(glyphe);
    return platz->get();
}

TCanvas::TSatz TCanvas::Setze(const QString& text) const
{
    TSchriftsatz& satz = Satz();
    TSatz ergebnis;
    ergebnis.text = text;
    ergebnis.glyphen.reserve(text.size());
    std::int64_t x = 0;
    for (const QChar zeichen : text) {
        const TGlyphe* glyphe = Glyphe(satz, zeichen);
        if (!glyphe || x > (std::int64_t{1} << 36)) {
            ergebnis.glyphen.clear();
            const int breite = satz.masse.horizontalAdvance(text);
            ergebnis.masse = {breite, satz.masse.height()};
            ergebnis.tinte = QRect(QPoint(0, 0), ergebnis.masse);
            return ergebnis;
        }
        const auto spalte = static_cast<int>(x >> 6);
        ergebnis.glyphen.push_back({spalte, glyphe});
        ergebnis.tinte |= glyphe->tinte.translated(spalte, 0);
        x += glyphe->vorschub;
    }
    // The width is rounded half up, as Qt's metrics round it.
    ergebnis.masse = {static_cast<int>((x + 32) >> 6), satz.masse.height()};
    return ergebnis;
}

void TCanvas::TextOut(long double x, long double y, const TSatz& satz)
{
    const int breite = satz.masse.width();
    const int hoehe = satz.masse.height();
    // Glyphs may reach a little beyond their box; a text wholly off the
    // image only moves the position.
    const long double rand = hoehe;
    position_ = {x + breite, y};
    if (!(x < clip_.left() + clip_.width() + rand && x + breite > clip_.left() - rand &&
            y < clip_.top() + clip_.height() + rand && y + hoehe > clip_.top() - rand))
        return;
    const bool ganz = x == std::floor(x) && y == std::floor(y);
    if (!satz.glyphen.isEmpty() && ganz && schriftFarbe_.alpha() == 255) {
        const QRgb farbe = schriftFarbe_.rgb();
        const QRect flaeche = clip_.intersected(bild_.rect());
        const auto x0 = static_cast<int>(x);
        const auto y0 = static_cast<int>(y);
        uchar* const bits = bild_.bits();
        const qsizetype zeilenLaenge = bild_.bytesPerLine();
        for (const auto& [versatz, glyphe] : satz.glyphen)
            for (const TGlyphe::TLauf& lauf : glyphe->laeufe) {
                const int py = y0 + lauf.y;
                if (py < flaeche.top() || py > flaeche.bottom())
                    continue;
                const int von = std::max(x0 + versatz + lauf.x, flaeche.left());
                const int bis = std::min(x0 + versatz + lauf.x + lauf.laenge, flaeche.right() + 1);
                auto* const zeile = reinterpret_cast<QRgb*>(bits + py * zeilenLaenge);
                if (von < bis)
                    std::fill(zeile + von, zeile + bis, farbe);
            }
    } else {
        const TSchriftsatz& schriftsatz = Satz();
        QPainter maler(&bild_);
        Einrichten(maler);
        maler.setFont(schriftsatz.schrift);
        maler.setPen(schriftFarbe_);
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.drawText(
            QPointF(static_cast<double>(x), static_cast<double>(y) + schriftsatz.masse.ascent()),
            satz.text);
    }
    Geaendert();
}
