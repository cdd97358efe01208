// Complex numbers over extended reals. Every step goes through Real:: so an
// error surfaces at the operation that causes it, in the order written.
#include "UKomplexK.h"

#include <cmath>

TKomplex KAdd(TKomplex a, TKomplex b)
{
    TKomplex r;
    r.Re = Real::Add(a.Re, b.Re);
    r.Im = Real::Add(a.Im, b.Im);
    return r;
}

TKomplex KSub(TKomplex a, TKomplex b)
{
    TKomplex r;
    r.Re = Real::Sub(a.Re, b.Re);
    r.Im = Real::Sub(a.Im, b.Im);
    return r;
}

TKomplex KMul(TKomplex a, TKomplex b)
{
    TKomplex r;
    r.Re = Real::Sub(Real::Mul(a.Re, b.Re), Real::Mul(a.Im, b.Im));
    r.Im = Real::Add(Real::Mul(a.Re, b.Im), Real::Mul(a.Im, b.Re));
    return r;
}

TKomplex KKonj(TKomplex z)
{
    // Negation, not 0 - Im: a zero imaginary part becomes -0.
    return {z.Re, -z.Im};
}

// No scaling: Re² or Im² beyond the range overflows even when the modulus
// itself would fit.
long double KBetragQuadrat(TKomplex z)
{
    return Real::Add(Real::Mul(z.Re, z.Re), Real::Mul(z.Im, z.Im));
}

long double KBetrag(TKomplex z) { return Real::Wurzel(KBetragQuadrat(z)); }

// a·conj(b) / |b|². A zero divisor is not tested for: it ends in 0/0.
TKomplex KDiv(TKomplex a, TKomplex b)
{
    const TKomplex c = KKonj(b);
    const TKomplex t = KMul(a, c);
    const long double q = KBetragQuadrat(b);
    TKomplex r;
    r.Re = Real::Div(t.Re, q);
    r.Im = Real::Div(t.Im, q);
    return r;
}

// f is the double nearest to 10^-d, not 10^-d itself, so decimal ties may
// go either way (0.75 at one decimal gives 7·f).
double RundeAuf(long double x, int d)
{
    const double xd = Real::ZuDouble(x);
    const long double zehnHochD = Potenz(10.0L, static_cast<long double>(d));
    const double f = Real::ZuDouble(Real::Div(1.0L, zehnHochD));
    const long double q = Real::Div(xd, f);
    const std::int64_t k = Real::RundeGanz(q);
    return Real::ZuDouble(Real::Mul(static_cast<long double>(k), f));
}

// Lead and sign follow the unrounded parts; -0 counts as non-negative.
std::string KZuText(TKomplex z, int d)
{
    std::string text = z.Re >= 0.0L ? "  " : " ";
    text += ZahlZuText(RundeAuf(z.Re, d));
    text += z.Im >= 0.0L ? "+" : "-";
    text += "i*";
    text += ZahlZuText(RundeAuf(std::fabs(z.Im), d));
    return text;
}
