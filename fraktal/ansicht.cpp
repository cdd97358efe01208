// The view of a grid, the limit rule and the precision check.
#include "UFraktalK.h"
#include "zeile.h"

#include <algorithm>
#include <cmath>
#include <limits>

TGitterAnsicht GitterAusGrenzen(
    double xmin, double xmax, double ymin, double ymax, int breite, int hoehe)
{
    TGitterAnsicht ansicht;
    ansicht.x0 = xmin;
    ansicht.y0 = ymax;
    ansicht.dx = breite > 1 ? (xmax - xmin) / static_cast<double>(breite - 1) : 0.0;
    ansicht.dy = hoehe > 1 ? (ymax - ymin) / static_cast<double>(hoehe - 1) : 0.0;
    ansicht.Breite = breite;
    ansicht.Hoehe = hoehe;
    return ansicht;
}

TGitterAnsicht GitterBeiSkala(const TGitterAnsicht& ansicht, double skala)
{
    if (skala == 1.0)
        return ansicht;
    // The centre of device pixel k lies at (k + 1/2)/skala in surface
    // edges, which is (k + 1/2)/skala - 1/2 in surface centres.
    const double versatz = 0.5 / skala - 0.5;
    TGitterAnsicht fein;
    fein.x0 = ansicht.x0 + versatz * ansicht.dx;
    fein.y0 = ansicht.y0 - versatz * ansicht.dy;
    fein.dx = ansicht.dx / skala;
    fein.dy = ansicht.dy / skala;
    fein.Breite = static_cast<int>(std::ceil(static_cast<double>(ansicht.Breite) * skala));
    fein.Hoehe = static_cast<int>(std::ceil(static_cast<double>(ansicht.Hoehe) * skala));
    return fein;
}

std::uint32_t IterationsGrenze(double spanne)
{
    if (std::isnan(spanne))
        return KleinsteGrenze;
    if (spanne <= 0.0)
        return GroessteGrenze;
    // log2 of an infinite quotient is infinite and lands on the cap.
    const double halbierungen = std::max(0.0, std::log2(StartSpanne / spanne));
    const double grenze = static_cast<double>(KleinsteGrenze) + 128.0 * halbierungen;
    return grenze >= static_cast<double>(GroessteGrenze) ? GroessteGrenze
                                                         : static_cast<std::uint32_t>(grenze);
}

bool DoubleReicht(const TGitterAnsicht& ansicht, double cRe, double cIm)
{
    const double xEnde =
        ansicht.x0 + static_cast<double>(std::max(ansicht.Breite - 1, 0)) * ansicht.dx;
    const double yEnde =
        ansicht.y0 - static_cast<double>(std::max(ansicht.Hoehe - 1, 0)) * ansicht.dy;
    const double groesste = std::max({std::fabs(ansicht.x0),
        std::fabs(xEnde),
        std::fabs(ansicht.y0),
        std::fabs(yEnde),
        std::fabs(cRe),
        std::fabs(cIm)});
    if (!std::isfinite(groesste))
        return false;
    // The smallest normal number keeps a view of only zeros from passing with
    // steps in the subnormal range.
    const double schranke = std::max(16.0 * std::numeric_limits<double>::epsilon() * groesste,
        std::numeric_limits<double>::min());
    const auto reicht = [schranke](double schritt) {
        return std::isfinite(schritt) && schritt >= schranke;
    };
    // A single column or row has no neighbour to tell apart.
    return (ansicht.Breite <= 1 || reicht(ansicht.dx)) &&
        (ansicht.Hoehe <= 1 || reicht(ansicht.dy));
}

TZeilenAuftrag ZeilenAuftrag(const TMengenAuftrag& auftrag, int j)
{
    TZeilenAuftrag zeile;
    zeile.x0 = auftrag.Ansicht.x0;
    zeile.dx = auftrag.Ansicht.dx;
    zeile.y = auftrag.Ansicht.y0 - static_cast<double>(j) * auftrag.Ansicht.dy;
    zeile.Mandelbrot = auftrag.Art == TMengenArt::Mandelbrot;
    zeile.cRe = auftrag.cRe;
    zeile.cIm = auftrag.cIm;
    // R = max(2, |c|) without a square root: the test compares squares.
    zeile.R2 = zeile.Mandelbrot
        ? 4.0
        : std::max(4.0, auftrag.cRe * auftrag.cRe + auftrag.cIm * auftrag.cIm);
    zeile.Grenze = auftrag.Grenze;
    zeile.Breite = auftrag.Ansicht.Breite;
    return zeile;
}
