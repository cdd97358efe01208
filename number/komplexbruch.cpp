// Complex numbers over fractions. Each operation is a fixed sequence of
// fraction operations, one statement per step: the order decides in which
// order overflow messages appear and which step fails first.
#include "UKomplexK.h"

TKomplexBruch KBKuerze(TKomplexBruch z)
{
    TKomplexBruch e;
    e.Re = Kuerze(z.Re);
    e.Im = Kuerze(z.Im);
    return e;
}

TKomplexBruch KBAdd(TKomplexBruch z1, TKomplexBruch z2)
{
    TKomplexBruch e;
    e.Re = BAdd(z1.Re, z2.Re);
    e.Im = BAdd(z1.Im, z2.Im);
    return e;
}

TKomplexBruch KBNeg(TKomplexBruch z)
{
    TKomplexBruch e;
    e.Re = BNeg(z.Re);
    e.Im = BNeg(z.Im);
    return e;
}

TKomplexBruch KBSub(TKomplexBruch z1, TKomplexBruch z2) { return KBAdd(z1, KBNeg(z2)); }

TKomplexBruch KBMul(TKomplexBruch z1, TKomplexBruch z2)
{
    const TBruch a = z1.Re, b = z1.Im, u = z2.Re, v = z2.Im;
    TKomplexBruch e;
    const TBruch t1 = BMul(b, v);
    const TBruch t2 = BMul(a, u);
    e.Re = BSub(t2, t1);
    const TBruch t3 = BMul(b, u);
    const TBruch t4 = BMul(a, v);
    e.Im = BAdd(t4, t3);
    return e;
}

TBruch KBBetragQuadrat(TKomplexBruch z)
{
    const TBruch t1 = BMul(z.Im, z.Im);
    const TBruch t2 = BMul(z.Re, z.Re);
    return BAdd(t2, t1);
}

TKomplexBruch KBKonj(TKomplexBruch z) { return {z.Re, BNeg(z.Im)}; }

TKomplexBruch KBDiv(TKomplexBruch z1, TKomplexBruch z2)
{
    const TKomplexBruch w = KBKonj(z2);
    const TKomplexBruch n = KBMul(z1, w);
    // The full product, imaginary part and its messages included; only the
    // real part u² + v² is used.
    const TKomplexBruch m = KBMul(z2, w);
    TKomplexBruch e;
    e.Re = BDiv(n.Re, m.Re);
    e.Im = BDiv(n.Im, m.Re);
    return e;
}
