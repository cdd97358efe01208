// Exact fractions of 64-bit integers with the overflow warning.
// All field arithmetic wraps through uint64_t: signed overflow would be
// undefined, and the wrapped value is exactly what the user gets to see.
#include "UKomplexK.h"

#include <string>

namespace {

using u64 = std::uint64_t;

std::int64_t negiert(std::int64_t x)
{
    return static_cast<std::int64_t>(u64{0} - static_cast<u64>(x));
}

// Two's complement: |-2^63| is -2^63 again, still negative.
std::int64_t betrag(std::int64_t x) { return x >= 0 ? x : negiert(x); }

std::int64_t produkt(std::int64_t x, std::int64_t y)
{
    return static_cast<std::int64_t>(static_cast<u64>(x) * static_cast<u64>(y));
}

std::int64_t summe(std::int64_t x, std::int64_t y)
{
    return static_cast<std::int64_t>(static_cast<u64>(x) + static_cast<u64>(y));
}

// Unsigned magnitude, -2^63 read as 2^63.
u64 vorzeichenlos(std::int64_t x)
{
    return x >= 0 ? static_cast<u64>(x) : u64{0} - static_cast<u64>(x);
}

// Truncates toward zero. -2^63 div -1 is 2^63 negated twice, i.e. -2^63; the
// hardware instruction would trap instead.
std::int64_t quotient(std::int64_t x, std::int64_t y)
{
    if (y == 0)
        throw Rechenfehler(Fehlertext::DivisionDurchNull);
    const u64 q = vorzeichenlos(x) / vorzeichenlos(y);
    return (x < 0) != (y < 0) ? static_cast<std::int64_t>(u64{0} - q)
                              : static_cast<std::int64_t>(q);
}

// Takes the sign of the dividend.
std::int64_t rest(std::int64_t x, std::int64_t y)
{
    if (y == 0)
        throw Rechenfehler(Fehlertext::DivisionDurchNull);
    const u64 r = vorzeichenlos(x) % vorzeichenlos(y);
    return x < 0 ? static_cast<std::int64_t>(u64{0} - r) : static_cast<std::int64_t>(r);
}

// Decides on the extended logarithms, not on the exact product. A zero
// denominator or -2^63 makes Log2 throw, and that aborts the operation.
bool zuGross(std::int64_t x, std::int64_t y)
{
    const long double lx = Real::Log2(static_cast<long double>(betrag(x)));
    const long double ly = Real::Log2(static_cast<long double>(betrag(y)));
    return Real::Add(lx, ly) >= 63.0L;
}

void meldeUeberlauf()
{
    static const std::string text = Fehlertext::Ganzzahlueberlauf;
    ZeigeMeldung(text);
}

}  // namespace

std::int64_t ggT(std::int64_t a, std::int64_t b)
{
    std::int64_t x = betrag(a);
    std::int64_t y = betrag(b);
    // Signed on purpose: a magnitude of -2^63 ends the loop at once.
    while (y > 0) {
        const std::int64_t r = rest(x, y);
        x = y;
        y = r;
    }
    return x;
}

TBruch Kuerze(TBruch x)
{
    const std::int64_t z = x.Zaehler;
    const std::int64_t n = x.Nenner;
    const std::int64_t g = ggT(z, n);
    TBruch ergebnis;
    ergebnis.Zaehler = quotient(betrag(z), g);  // g = 0 only for 0/0
    // The sign comes from the operand, not from the quotient.
    if ((z > 0 && n < 0) || (z < 0 && n > 0))
        ergebnis.Zaehler = negiert(ergebnis.Zaehler);
    ergebnis.Nenner = betrag(quotient(n, g));
    return ergebnis;
}

bool BIstNull(TBruch x) { return x.Zaehler == 0; }

TBruch BAdd(TBruch a, TBruch b)
{
    const std::int64_t p = a.Zaehler, q = a.Nenner, r = b.Zaehler, s = b.Nenner;
    // The first test that fires ends the guard; later ones are not evaluated.
    if (!BIstNull(a) && !BIstNull(b) && (zuGross(p, s) || zuGross(r, q) || zuGross(q, s)))
        meldeUeberlauf();
    // The sum itself is not guarded and wraps silently.
    const std::int64_t zaehler = summe(produkt(p, s), produkt(r, q));
    const std::int64_t nenner = produkt(q, s);
    return Kuerze({zaehler, nenner});
}

TBruch BNeg(TBruch a) { return {negiert(a.Zaehler), a.Nenner}; }

TBruch BSub(TBruch a, TBruch b) { return BAdd(a, BNeg(b)); }

TBruch BMul(TBruch a, TBruch b)
{
    const std::int64_t p = a.Zaehler, q = a.Nenner, r = b.Zaehler, s = b.Nenner;
    if (!BIstNull(a) && !BIstNull(b) && (zuGross(p, r) || zuGross(q, s)))
        meldeUeberlauf();
    return Kuerze({produkt(p, r), produkt(q, s)});
}

TBruch BDiv(TBruch a, TBruch b)
{
    // Unguarded: these products wrap without a message.
    return Kuerze({produkt(a.Zaehler, b.Nenner), produkt(a.Nenner, b.Zaehler)});
}
