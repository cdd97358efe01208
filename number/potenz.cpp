// Argument, real powers and n-th roots over extended reals.
#include "UKomplexK.h"

#include <cmath>
#include <cstdint>

// Cases in this order; -0 compares equal to 0, so it never reaches atan.
long double KArg(TKomplex z)
{
    if (z.Re == 0.0L && z.Im == 0.0L)
        return 0.0L;
    if (z.Im == 0.0L)
        return z.Re > 0.0L ? 0.0L : Pi;
    if (z.Re == 0.0L)
        return z.Im > 0.0L ? PiHalbe : DreiPiHalbe;
    // The quotient is rounded to extended before the arctangent.
    const long double a = Real::ArcTan(Real::Div(z.Im, z.Re));
    return z.Re < 0.0L ? Real::Add(a, Pi) : a;
}

long double Potenz(long double basis, long double exponent)
{
    if (exponent == 0.0L)
        return 1.0L;
    if (basis == 0.0L && exponent > 0.0L)
        return 0.0L;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
        // Square-and-multiply from the lowest bit; b is squared only while
        // higher bits remain, so no needless overflow on the last bit.
        std::uint32_t m = static_cast<std::uint32_t>(std::fabs(exponent));
        long double ergebnis = 1.0L;
        long double b = basis;
        while (true) {
            if (m & 1u)
                ergebnis = Real::Mul(ergebnis, b);
            m >>= 1;
            if (m == 0)
                break;
            b = Real::Mul(b, b);
        }
        if (exponent < 0.0L)
            ergebnis = Real::Div(1.0L, ergebnis);
        return ergebnis;
    }
    return Real::Exp(Real::Mul(exponent, Real::Ln(basis)));
}

TKomplex KPotenz(TKomplex z, long double x)
{
    const long double p = Potenz(KBetrag(z), x);
    const long double phi = KArg(z);
    const long double t = Real::Mul(x, phi);
    TKomplex r;
    r.Re = Real::Mul(Real::Cos(t), p);
    r.Im = Real::Mul(Real::Sin(t), p);
    return r;
}

long double WurzelWinkel(long double winkel, int n, int k)
{
    const long double kMal2 = Real::Mul(static_cast<long double>(k), 2.0L);
    return Real::Div(Real::Add(Real::Mul(kMal2, Pi), winkel), static_cast<long double>(n));
}

TWurzeln KWurzeln(TKomplex z, int n)
{
    TWurzeln w;
    w.wurzeln.resize(static_cast<std::size_t>(n));
    const long double nReal = static_cast<long double>(n);
    // n = 0 fails here, in the reciprocal.
    w.radius = Potenz(KBetrag(z), Real::Div(1.0L, nReal));
    w.winkel = KArg(z);
    for (int k = 0; k < n; ++k) {
        const long double t = WurzelWinkel(w.winkel, n, k);
        w.wurzeln[static_cast<std::size_t>(k)] = {
            Real::Mul(Real::Cos(t), w.radius), Real::Mul(Real::Sin(t), w.radius)};
    }
    return w;
}
