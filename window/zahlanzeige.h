// How the window turns the numbers of its working state into texts and
// decimal copies; shared by the calculation, the iteration and the solver.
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

// Refreshes a decimal copy part by part, real part first: when the imaginary
// part fails, the real part already holds its new value.
inline void SetzeDezimal(TKomplex& kopie, TKomplexBruch wert)
{
    kopie.Re = BruchZuZahl(wert.Re);
    kopie.Im = BruchZuZahl(wert.Im);
}
