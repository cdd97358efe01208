// How the window turns the numbers of its working state into texts and
// decimal copies; shared by the calculation, the iteration, the solver and
// the plot's description.
#pragma once

#include "UKomplexK.h"

#include <QString>

// A number in the general number format.
inline QString ZahlText(long double x) { return QString::fromStdString(ZahlZuText(x)); }

// Numerator, stroke, denominator, each integer in the general number format.
inline QString BruchText(TBruch b, const char* strich)
{
    return ZahlText(static_cast<long double>(b.Zaehler)) + QLatin1String(strich) +
        ZahlText(static_cast<long double>(b.Nenner));
}

// z's two parts as a command writes them into the fields: with decimals the
// decimal copy, with fractions the master value, its parts with the stroke.
struct TTeiltexte {
    QString re, im;
};
inline TTeiltexte ZTexte(bool dezimal, TKomplex zD, TKomplexBruch zB, const char* strich)
{
    if (dezimal)
        return {ZahlText(zD.Re), ZahlText(zD.Im)};
    return {BruchText(zB.Re, strich), BruchText(zB.Im, strich)};
}

// An angle in radians as degrees, as the root list and the plot's
// description give it.
inline long double Grad(long double bogen) { return Real::Div(Real::Mul(bogen, 180.0L), Pi); }

// Refreshes a decimal copy part by part, real part first: when the imaginary
// part fails, the real part already holds its new value.
inline void SetzeDezimal(TKomplex& kopie, TKomplexBruch wert)
{
    kopie.Re = BruchZuZahl(wert.Re);
    kopie.Im = BruchZuZahl(wert.Im);
}
