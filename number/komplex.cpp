// Complex numbers over extended reals. Every step goes through Real:: so an
// error surfaces at the operation that causes it, in the order written.
#include "UKomplexK.h"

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
