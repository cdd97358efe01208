// The drawn calculation: planned in pixels of the view first, so that what
// is drawn can be checked without reading pixels, then drawn with the
// canvas's recorded lines, polygons and texts.
#include "rechnungsbild.h"

#include "VelorinU.h"
#include "quadratsicht.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LabelSchriftGroesse = 8;
constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double LabelAbstand = 9.0L;  // from an arrow's tip or an arc
constexpr long double LaengenAbstand = 8.0L;  // of a length label from its arrow

// The plot font of the labels, set for as long as it lives.
class TLabelSchrift {
public:
    TLabelSchrift()
        : name_(ZeichenCanvas->SchriftName()), groesse_(ZeichenCanvas->SchriftGroesse()),
          fett_(ZeichenCanvas->SchriftFett()), farbe_(ZeichenCanvas->SchriftFarbe())
    {
        ZeichenCanvas->SetzeSchriftName(PlotSchrift);
        ZeichenCanvas->SetzeSchriftGroesse(LabelSchriftGroesse);
        ZeichenCanvas->SetzeSchriftFett(true);
    }
    ~TLabelSchrift()
    {
        ZeichenCanvas->SetzeSchriftName(name_);
        ZeichenCanvas->SetzeSchriftGroesse(groesse_);
        ZeichenCanvas->SetzeSchriftFett(fett_);
        ZeichenCanvas->SetzeSchriftFarbe(farbe_);
    }
    TLabelSchrift(const TLabelSchrift&) = delete;
    TLabelSchrift& operator=(const TLabelSchrift&) = delete;

private:
    QString name_;
    int groesse_;
    bool fett_;
    QColor farbe_;
};

TPixelPunkt Pixel(const TKomplex& z, const TAnsicht& a)
{
    return {static_cast<long double>(PixelX(z.Re, a.xmin, a.xmax)),
        static_cast<long double>(PixelY(z.Im, a.ymin, a.ymax))};
}

// The unit vector from a to b; none for a point.
bool Richtung(TPixelPunkt a, TPixelPunkt b, long double& ux, long double& uy, long double& laenge)
{
    const long double dx = b.x - a.x, dy = b.y - a.y;
    laenge = std::hypot(dx, dy);
    if (!(laenge > 0.0L))
        return false;
    ux = dx / laenge;
    uy = dy / laenge;
    return true;
}

// The modulus text without its "r": "= √2", "≈ 1,4142".
QString Laengentext(const TPolarform& p)
{
    const QString betrag = QString::fromStdString(p.betrag);
    return betrag.startsWith(QLatin1String("r ")) ? betrag.mid(2) : betrag;
}

bool Gleich(TPixelPunkt a, TPixelPunkt b) { return a.x == b.x && a.y == b.y; }

// The box a label covers on the surface.
QRectF Kasten(const TBildText& t)
{
    const QSize masse = ZeichenCanvas->TextExtent(t.text);
    return {static_cast<double>(t.mitte.x) - masse.width() / 2.0,
        static_cast<double>(t.mitte.y) - masse.height() / 2.0,
        static_cast<double>(masse.width()),
        static_cast<double>(masse.height())};
}

class TPlaner {
public:
    TPlaner(const TRechnung& r, const TAnsicht& a) : r_(r), a_(a), o_(Pixel({0.0L, 0.0L}, a)) {}

    TRechnungsplan Plane()
    {
        plan_.ursprung = o_;
        const TPixelPunkt p1 = Pixel(r_.z1, a_), p2 = Pixel(r_.z2, a_), p = Pixel(r_.z, a_);
        using Rf = TOperation;
        switch (r_.operation) {
        case Rf::Plus:
            Pfeil(p1, p, Rechnungsfarbe::Z2, Qt::DashLine);
            Pfeil(p2, p, Rechnungsfarbe::Z1, Qt::DashLine);
            break;
        case Rf::Minus:
            Pfeil(p2, p1, Rechnungsfarbe::Z, Qt::DashLine);
            break;
        case Rf::Mal:
        case Rf::Durch:
            Bogen(0, r_.p1, Rechnungsfarbe::Z1);
            Bogen(1, r_.p2, Rechnungsfarbe::Z2);
            ErgebnisBogen();
            break;
        case Rf::Hoch:
            Bogen(0, r_.p1, Rechnungsfarbe::Z1);
            Bogen(2, r_.p, Rechnungsfarbe::Z);
            break;
        case Rf::Kuerze:
            break;
        }
        const bool laengen = r_.operation == Rf::Mal || r_.operation == Rf::Durch;
        if (r_.operation == Rf::Kuerze) {
            // The one arrow: z1 and z are the same number.
            Pfeil(o_, p, Rechnungsfarbe::Z, Qt::SolidLine);
            Spitzenlabel(p, QStringLiteral("z1 = z"), Rechnungsfarbe::Z);
            return std::move(plan_);
        }
        const bool mitZ2 = r_.operation != Rf::Hoch;
        Pfeil(o_, p1, Rechnungsfarbe::Z1, Qt::SolidLine);
        if (mitZ2)
            Pfeil(o_, p2, Rechnungsfarbe::Z2, Qt::SolidLine);
        Pfeil(o_, p, Rechnungsfarbe::Z, Qt::SolidLine);
        // Tips on one pixel share one label, "z1 = z2", in the colour on top.
        std::vector<TBildText> spitzen{{p1, QStringLiteral("z1"), Rechnungsfarbe::Z1}};
        if (mitZ2)
            spitzen.push_back({p2, QStringLiteral("z2"), Rechnungsfarbe::Z2});
        spitzen.push_back({p, QStringLiteral("z"), Rechnungsfarbe::Z});
        for (std::size_t i = 0; i < spitzen.size(); ++i) {
            TBildText label = spitzen[i];
            bool spaeter = false;
            for (std::size_t k = i + 1; k < spitzen.size(); ++k)
                spaeter = spaeter || Gleich(spitzen[k].mitte, label.mitte);
            if (spaeter)
                continue;
            QStringList namen;
            for (std::size_t k = 0; k <= i; ++k)
                if (Gleich(spitzen[k].mitte, label.mitte))
                    namen << spitzen[k].text;
            Spitzenlabel(label.mitte, namen.join(QStringLiteral(" = ")), label.farbe);
        }
        if (laengen) {
            Laenge(p1, QStringLiteral("|z1| ") + Laengentext(r_.p1), Rechnungsfarbe::Z1);
            Laenge(p2, QStringLiteral("|z2| ") + Laengentext(r_.p2), Rechnungsfarbe::Z2);
            Laenge(p, QStringLiteral("|z| ") + Laengentext(r_.p), Rechnungsfarbe::Z);
        }
        return std::move(plan_);
    }

private:
    void Pfeil(TPixelPunkt von, TPixelPunkt bis, QColor farbe, Qt::PenStyle stil)
    {
        plan_.pfeile.push_back({von, bis, farbe, stil});
    }

    void Bogen(int ring, const TPolarform& p, QColor farbe)
    {
        if (!p.winkelDefiniert || p.phi == 0.0L)
            return;
        BogenMit(ring, p.phi, Winkelmarke(p), farbe);
    }

    // The arc of z runs to arg z1 + arg z2 (or arg z1 - arg z2), so that
    // the angles add up on the picture; where that passes the negative
    // axis it differs from arg z by a full turn, and the label says both.
    void ErgebnisBogen()
    {
        const TPolarform& p = r_.p;
        if (!p.winkelDefiniert || !r_.p1.winkelDefiniert || !r_.p2.winkelDefiniert) {
            Bogen(2, p, Rechnungsfarbe::Z);
            return;
        }
        const long double summe =
            r_.operation == TOperation::Mal ? r_.p1.phi + r_.p2.phi : r_.p1.phi - r_.p2.phi;
        if (!(std::fabs(summe - p.phi) > Pi)) {
            Bogen(2, p, Rechnungsfarbe::Z);
            return;
        }
        const bool exakt = r_.p1.winkelExakt && r_.p2.winkelExakt;
        const QString grad = QString::fromStdString(ZahlZuText(RundeAuf(summe * 180 / Pi, 2)));
        const QString text = (exakt ? QString() : QStringLiteral("≈ ")) + grad + QChar(0x00B0) +
            QStringLiteral(" = ") + Winkelmarke(p).remove(QStringLiteral("≈ "));
        BogenMit(2, summe, text, Rechnungsfarbe::Z);
    }

    void BogenMit(int ring, long double winkel, const QString& text, QColor farbe)
    {
        const long double radius = BogenRadius[ring];
        plan_.boegen.push_back({radius, 0.0L, winkel, farbe});
        // Outside the arc on its bisector, the label's box clear of the arc.
        const QSize masse = ZeichenCanvas->TextExtent(text);
        const long double mitte = winkel / 2;
        const long double halb = std::fabs(masse.width() / 2.0L * std::cos(mitte)) +
            std::fabs(masse.height() / 2.0L * std::sin(mitte));
        // Arcs of near angles would stack their labels: each moves further
        // out along its bisector until it covers none placed before.
        TBildText label{BogenPunkt(o_, radius + LabelAbstand / 2 + halb, mitte), text, farbe};
        for (int schritt = 1; schritt <= 8 && Verdeckt(label); ++schritt)
            label.mitte = BogenPunkt(o_, radius + LabelAbstand / 2 + halb + 6 * schritt, mitte);
        plan_.texte.push_back(label);
    }

    // Beyond the tip, on the arrow's line; at the origin above it.
    void Spitzenlabel(TPixelPunkt spitze, const QString& text, QColor farbe)
    {
        long double ux = 0.0L, uy = -1.0L, laenge = 0.0L;
        Richtung(o_, spitze, ux, uy, laenge);
        const QSize masse = ZeichenCanvas->TextExtent(text);
        // Far enough that the label's box clears the tip in any direction.
        const long double weg = LabelAbstand + std::hypot(masse.width(), masse.height()) / 2.5L;
        plan_.texte.push_back({{spitze.x + ux * weg, spitze.y + uy * weg}, text, farbe});
    }

    // Beside the middle of the arrow, where the arrow is longer than the
    // label and its head together; else left out.
    void Laenge(TPixelPunkt spitze, const QString& text, QColor farbe)
    {
        long double ux = 0.0L, uy = 0.0L, laenge = 0.0L;
        if (!Richtung(o_, spitze, ux, uy, laenge))
            return;
        const QSize masse = ZeichenCanvas->TextExtent(text);
        if (laenge < masse.width() + 2 * PfeilLaenge)
            return;
        // On the left of the arrow's direction (a quarter turn on screen).
        const long double weg = LaengenAbstand + masse.height() / 2.0L;
        const TPixelPunkt mitte{(o_.x + spitze.x) / 2 + uy * weg, (o_.y + spitze.y) / 2 - ux * weg};
        // Arrows on one line would stack their labels: the first one stays.
        if (Verdeckt({mitte, text, farbe}))
            return;
        plan_.texte.push_back({mitte, text, farbe});
    }

    bool Verdeckt(const TBildText& label) const
    {
        const QRectF kasten = Kasten(label);
        return std::any_of(plan_.texte.cbegin(), plan_.texte.cend(), [&](const TBildText& t) {
            return Kasten(t).intersects(kasten);
        });
    }

    const TRechnung& r_;
    const TAnsicht& a_;
    const TPixelPunkt o_;
    TRechnungsplan plan_;
};

}  // namespace

QString Winkelmarke(const TPolarform& p)
{
    if (!p.winkelDefiniert)
        return {};
    // "φ = 135° = 3π/4" -> "135°", "φ ≈ 53,13°" -> "≈ 53,13°".
    QString winkel = QString::fromStdString(p.winkel);
    const qsizetype grad = winkel.indexOf(QChar(0x00B0));
    const qsizetype gleich = winkel.indexOf(QLatin1String("= "));
    const qsizetype ungefaehr = winkel.indexOf(QStringLiteral("≈ "));
    if (grad < 0)
        return winkel;
    if (ungefaehr >= 0 && (gleich < 0 || ungefaehr < gleich))
        return winkel.mid(ungefaehr, grad + 1 - ungefaehr);
    return winkel.mid(gleich + 2, grad + 1 - gleich - 2);
}

long double RechnungHalbeSeite(const TRechnung& r)
{
    const long double weitester = std::max({KBetrag(r.z1), KBetrag(r.z2), KBetrag(r.z)});
    return weitester == 0.0L ? 0.0L : QuadratHalbeSeite(weitester);
}

TRechnungsplan PlaneRechnung(const TRechnung& rechnung, const TAnsicht& ansicht)
{
    const TLabelSchrift schrift;
    return TPlaner(rechnung, ansicht).Plane();
}

void ZeichneRechnung(const TRechnungsplan& plan)
{
    const TLabelSchrift schrift;
    TCanvas& c = *ZeichenCanvas;
    for (const TBildBogen& b : plan.boegen)
        ZeichneBogen(plan.ursprung, b.radius, b.von, b.bis, b.farbe);
    for (const TBildPfeil& p : plan.pfeile)
        ZeichnePfeil(p.von, p.bis, p.farbe, p.stil);
    for (const TBildText& t : plan.texte) {
        c.SetzeSchriftFarbe(t.farbe);
        const TCanvas::TGesetzterText satz = c.SetzeText(t.text);
        // Centred in whole pixels, as the tick labels are.
        const int halbeBreite = satz.masse.width() / 2;
        const int halbeHoehe = satz.masse.height() / 2;
        c.TextOut(t.mitte.x - halbeBreite, t.mitte.y - halbeHoehe, satz);
    }
}
