// The replay of a canvas's steps on any painter at any scale.
//
// A surface pixel p covers [p, p + 1) and becomes [p s, (p + 1) s). Lines
// and polygon corners are pixel indices: a line runs through the centres of
// its pixels, and as on the raster it stops short of its end pixel, so each
// end moves back half a pixel along the line's longer side. Boxes (fills,
// ellipses, texts) are edges and scale as they are. Shapes are drawn without
// antialiasing, so that a line of width w covers exactly w device pixels
// across; texts are smoothed.
//
// A text is set in its face at s times the size and fills s times its raster
// box: the raster's font is hinted to whole pixels, and at 11 pixels a label
// is about a tenth narrower than half of its 22-pixel self. Each text is
// narrowed (or widened) to the width of its box, so a label stays centred on
// its tick and a right-aligned one ends where it ends on the raster.
#include "canvas.h"
#include "malweise.h"
#include "zeichenliste.h"
#include "zuschnitt.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using TArt = TZeichenschritt::TArt;

// Ellipses whose box reaches farther than this many device units go to Qt as
// polygons cut to the surface: its fixed point cannot hold them. (The image
// itself draws with a limit of its own in pixels, BildEllipsenGrenze.)
constexpr double WiedergabeEllipsenGrenze = 0x1p20;
constexpr int RiesenEcken = 8192;

int Breite(int stiftBreite, qreal skala)
{
    return std::max(1, static_cast<int>(std::lround(std::max(stiftBreite, 1) * skala)));
}

QPen QtStift(const TZeichenschritt& s, qreal skala)
{
    const TStift& stift = s.zeug.stift;
    if (stift.stil == Qt::NoPen)
        return QPen(Qt::NoPen);
    return QPen(stift.farbe, Breite(stift.breite, skala), stift.stil, Qt::FlatCap, Qt::MiterJoin);
}

QBrush QtPinsel(const TZeichenschritt& s)
{
    return QBrush(s.zeug.pinsel.farbe, Malweise::QtMuster(s.zeug.pinsel.stil));
}

// The clear of the whole surface in white, where a picture under the
// drawing takes the white's place.
bool IstLoeschung(const TZeichenschritt& s, QRect clip)
{
    return s.zeug.pinsel.stil == TPinselStil::Voll && s.zeug.pinsel.farbe == QColor(Qt::white) &&
        QRectF(s.a, s.b, s.c - s.a, s.d - s.b) == QRectF(clip);
}

// The device pixels a rectangle of device units touches, as a scaled
// screen's picture has them.
QSize GeraetePixel(const QRectF& r)
{
    return {static_cast<int>(std::ceil(r.width())), static_cast<int>(std::ceil(r.height()))};
}

QPointF Mitte(double x, double y, qreal skala) { return {(x + 0.5) * skala, (y + 0.5) * skala}; }

QLineF Linie(const TZeichenschritt& s, qreal skala)
{
    const double dx = s.c - s.a;
    const double dy = s.d - s.b;
    const double laenger = std::max(std::fabs(dx), std::fabs(dy));
    if (laenger == 0.0)
        return {};
    const double zurueckX = 0.5 * dx / laenger;
    const double zurueckY = 0.5 * dy / laenger;
    return {
        Mitte(s.a - zurueckX, s.b - zurueckY, skala), Mitte(s.c - zurueckX, s.d - zurueckY, skala)};
}

// The font of a text step at the scale, kept while the steps share it.
struct TTextSchrift {
    QString name;
    int punkte = -1;
    bool fett = false;
    QFont schrift;  // at the whole pixel size nearest to s times the raster's
    int ascent = 0;  // on the raster, in surface pixels
    double zusatz = 1;  // what the whole pixel size leaves to a scaling

    void Waehle(const TTextSchritt& t, qreal skala)
    {
        if (t.punkte == punkte && t.fett == fett && t.schriftName == name)
            return;
        name = t.schriftName;
        punkte = t.punkte;
        fett = t.fett;
        const int pixel = TCanvas::PunktZuPixel(punkte);
        QFont raster = TCanvas::Schrift(name, pixel, fett);
        raster.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
        ascent = QFontMetrics(raster).ascent();
        const double ziel = pixel * skala;
        const int ganz = std::max(1, static_cast<int>(std::lround(ziel)));
        schrift = TCanvas::Schrift(name, ganz, fett);
        zusatz = ziel / ganz;
    }
};

void ZeichneEllipse(QPainter& maler, const TZeichenschritt& s, qreal skala, const QRect& clip)
{
    const double w = s.zeug.stift.stil == Qt::NoPen ? 0.0 : Breite(s.zeug.stift.breite, skala);
    maler.setPen(QtStift(s, skala));
    maler.setBrush(QtPinsel(s));
    if (std::max({std::fabs(s.a), std::fabs(s.b), std::fabs(s.c), std::fabs(s.d)}) * skala <=
        WiedergabeEllipsenGrenze) {
        const QRectF kasten(s.a * skala, s.b * skala, (s.c - s.a) * skala, (s.d - s.b) * skala);
        // The outline lies inside the box, as on the raster.
        maler.drawEllipse(kasten.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        return;
    }
    // Far too large for Qt: a fine polygon in long double, cut to the
    // surface's margin.
    const long double mx = (static_cast<long double>(s.a) + s.c) / 2;
    const long double my = (static_cast<long double>(s.b) + s.d) / 2;
    const long double ax = (static_cast<long double>(s.c) - s.a) / 2;
    const long double ay = (static_cast<long double>(s.d) - s.b) / 2;
    QVector<TPixelPunkt> ecken;
    ecken.reserve(RiesenEcken);
    for (int i = 0; i < RiesenEcken; ++i) {
        const long double phi = 2 * std::numbers::pi_v<long double> * i / RiesenEcken;
        ecken.push_back({mx + ax * std::cos(phi), my + ay * std::sin(phi)});
    }
    ecken = Zuschnitt::SchneideZu(Zuschnitt::Rand(clip, s.zeug.stift.breite), std::move(ecken));
    QPolygonF vieleck;
    for (const TPixelPunkt& p : ecken)
        vieleck << QPointF(static_cast<double>(p.x) * skala, static_cast<double>(p.y) * skala);
    maler.drawPolygon(vieleck);
}

}  // namespace

void TCanvas::WiedergebenAb(QPainter& maler, qreal skala, std::size_t ab) const
{
    const TZeichenliste& liste = *liste_;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setClipRect(QRectF(clip_.left() * skala,
                          clip_.top() * skala,
                          clip_.width() * skala,
                          clip_.height() * skala),
        Qt::IntersectClip);

    // Runs of lines with one pen go to Qt together: the grid and the ticks
    // are hundreds of them.
    std::vector<QLineF> linien;
    QPen linienStift;
    auto zeichneLinien = [&] {
        if (linien.empty())
            return;
        maler.setPen(linienStift);
        maler.drawLines(linien.data(), static_cast<int>(linien.size()));
        linien.clear();
    };
    TTextSchrift textSchrift;

    for (std::size_t i = ab; i < liste.schritte.size(); ++i) {
        const TZeichenschritt& s = liste.schritte[i];
        if (s.art == TArt::Linie) {
            const QPen stift = QtStift(s, skala);
            if (!linien.empty() && stift != linienStift)
                zeichneLinien();
            linienStift = stift;
            linien.push_back(Linie(s, skala));
            continue;
        }
        zeichneLinien();
        switch (s.art) {
        case TArt::Fuellung: {
            const QRectF flaeche(
                s.a * skala, s.b * skala, (s.c - s.a) * skala, (s.d - s.b) * skala);
            const QSize pixel = GeraetePixel(flaeche);
            const QImage* unten = IstLoeschung(s, clip_) ? Hintergrund(pixel) : nullptr;
            if (!unten)
                maler.fillRect(flaeche, QtPinsel(s));
            else if (unten->size() == pixel)
                maler.drawImage(flaeche.topLeft(), *unten);  // one of its pixels per device pixel
            else
                maler.drawImage(flaeche, *unten);
            break;
        }
        case TArt::Ellipse:
            ZeichneEllipse(maler, s, skala, clip_);
            break;
        case TArt::Vieleck: {
            QPolygonF vieleck;
            vieleck.reserve(static_cast<qsizetype>(s.anzahl));
            for (std::uint32_t k = 0; k < s.anzahl; ++k) {
                const QPointF& p = liste.ecken[s.erstes + k];
                vieleck << Mitte(p.x(), p.y(), skala);
            }
            maler.setPen(QtStift(s, skala));
            maler.setBrush(QtPinsel(s));
            maler.drawPolygon(vieleck);
            break;
        }
        case TArt::Text: {
            const TTextSchritt& t = liste.texte[s.erstes];
            textSchrift.Waehle(t, skala);
            maler.setFont(textSchrift.schrift);
            maler.setPen(s.zeug.stift.farbe);
            const qreal breite = maler.fontMetrics().horizontalAdvance(t.text);
            const qreal quer = breite > 0 ? s.c * skala / breite : 1.0;
            maler.save();
            // The baseline scales with the raster's.
            maler.translate(s.a * skala, (s.b + textSchrift.ascent) * skala);
            maler.scale(quer, textSchrift.zusatz);
            maler.drawText(QPointF(0, 0), t.text);
            maler.restore();
            break;
        }
        case TArt::Linie:
            break;
        }
    }
    zeichneLinien();
    maler.restore();
}
