// Arbitrary 64-bit fields: every fraction and complex-fraction operation
// gives exactly the value, the error text and the overflow messages of a
// reference computed here with 128-bit integers. The reference follows the
// rules of the integer arithmetic on exact values: products and sums are
// formed exactly and then wrapped to 64 bits, quotients and remainders work
// on magnitudes with -2^63 read as 2^63, and the guard fires where the sum
// of the extended base-2 logarithms of the two magnitudes reaches 63.
#include "UKomplexK.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using i128 = __int128;
using i64 = std::int64_t;

// ---------------------------------------------------------------- reference

// An error of the reference: the text the operation must fail with.
struct Fehler {
    const char* text;
};

struct Bruch {
    i64 z, n;
};

struct KBruch {
    Bruch re, im;
};

int referenzMeldungen = 0;

// The low 64 bits of an exact value, as two's complement.
i64 Wickle(i128 x)
{
    const auto unten = static_cast<std::uint64_t>(static_cast<unsigned __int128>(x));
    return static_cast<i64>(unten);
}

// The true magnitude; -2^63 gives 2^63.
i128 Wahrer(i64 x) { return x < 0 ? -static_cast<i128>(x) : static_cast<i128>(x); }

// The field magnitude: -2^63 stays -2^63.
i64 Feldbetrag(i64 x) { return Wickle(Wahrer(x)); }

i64 Div(i64 x, i64 y)
{
    if (y == 0)
        throw Fehler{Fehlertext::DivisionDurchNull};
    const i128 q = Wahrer(x) / Wahrer(y);
    return Wickle((x < 0) != (y < 0) ? -q : q);
}

i64 Mod(i64 x, i64 y)
{
    if (y == 0)
        throw Fehler{Fehlertext::DivisionDurchNull};
    const i128 r = Wahrer(x) % Wahrer(y);
    return Wickle(x < 0 ? -r : r);
}

i64 RefGgT(i64 a, i64 b)
{
    i64 x = Feldbetrag(a), y = Feldbetrag(b);
    while (y > 0) {
        const i64 r = Mod(x, y);
        x = y;
        y = r;
    }
    return x;
}

Bruch RefKuerze(Bruch x)
{
    const i64 g = RefGgT(x.z, x.n);
    i64 z = Div(Feldbetrag(x.z), g);
    if ((x.z > 0 && x.n < 0) || (x.z < 0 && x.n > 0))
        z = Wickle(-static_cast<i128>(z));
    return {z, Feldbetrag(Div(x.n, g))};
}

// The base-2 logarithm of a field magnitude, with the errors of the
// extended logarithm.
long double Log2(i64 x)
{
    const i64 b = Feldbetrag(x);
    if (b == 0)
        throw Fehler{Fehlertext::DivisionDurchNullReal};
    if (b < 0)
        throw Fehler{Fehlertext::UngueltigeOperation};
    return std::log2(static_cast<long double>(b));
}

bool Feuert(i64 x, i64 y)
{
    const long double lx = Log2(x);
    const long double ly = Log2(y);
    return lx + ly >= 63.0L;
}

Bruch RefAdd(Bruch a, Bruch b)
{
    if (a.z != 0 && b.z != 0 && (Feuert(a.z, b.n) || Feuert(b.z, a.n) || Feuert(a.n, b.n)))
        ++referenzMeldungen;
    const i128 zaehler = static_cast<i128>(Wickle(static_cast<i128>(a.z) * b.n)) +
        Wickle(static_cast<i128>(b.z) * a.n);
    return RefKuerze({Wickle(zaehler), Wickle(static_cast<i128>(a.n) * b.n)});
}

Bruch RefNeg(Bruch a) { return {Wickle(-static_cast<i128>(a.z)), a.n}; }

Bruch RefSub(Bruch a, Bruch b) { return RefAdd(a, RefNeg(b)); }

Bruch RefMul(Bruch a, Bruch b)
{
    if (a.z != 0 && b.z != 0 && (Feuert(a.z, b.z) || Feuert(a.n, b.n)))
        ++referenzMeldungen;
    return RefKuerze({Wickle(static_cast<i128>(a.z) * b.z), Wickle(static_cast<i128>(a.n) * b.n)});
}

Bruch RefDiv(Bruch a, Bruch b)
{
    return RefKuerze({Wickle(static_cast<i128>(a.z) * b.n), Wickle(static_cast<i128>(a.n) * b.z)});
}

KBruch RefKBMul(KBruch x, KBruch y)
{
    const Bruch t1 = RefMul(x.im, y.im);
    const Bruch t2 = RefMul(x.re, y.re);
    const Bruch re = RefSub(t2, t1);
    const Bruch t3 = RefMul(x.im, y.re);
    const Bruch t4 = RefMul(x.re, y.im);
    return {re, RefAdd(t4, t3)};
}

KBruch RefKBDiv(KBruch x, KBruch y)
{
    const KBruch w{y.re, RefNeg(y.im)};
    const KBruch n = RefKBMul(x, w);
    const KBruch m = RefKBMul(y, w);
    const Bruch re = RefDiv(n.re, m.re);
    return {re, RefDiv(n.im, m.re)};
}

// ---------------------------------------------------------------- comparison

int meldungen = 0;

bool Gleich(Bruch r, TBruch b) { return r.z == b.Zaehler && r.n == b.Nenner; }
bool Gleich(i64 r, i64 b) { return r == b; }
bool Gleich(KBruch r, TKomplexBruch b) { return Gleich(r.re, b.Re) && Gleich(r.im, b.Im); }

// Runs the reference and the operation; both must give the same value or
// the same error, after the same number of messages. Every message is the
// same text, so the count before the result or the error fixes their order.
template <typename Referenz, typename Operation>
void Vergleiche(Referenz referenz, Operation operation)
{
    referenzMeldungen = 0;
    const char* referenzFehler = nullptr;
    decltype(referenz()) erwartet{};
    try {
        erwartet = referenz();
    } catch (const Fehler& f) {
        referenzFehler = f.text;
    }
    meldungen = 0;
    try {
        const auto ergebnis = operation();
        if (referenzFehler || !Gleich(erwartet, ergebnis))
            std::abort();
    } catch (const Rechenfehler& fehler) {
        if (!referenzFehler || std::string(fehler.what()) != referenzFehler)
            std::abort();
    }
    if (meldungen != referenzMeldungen)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 64)
        return 0;
    std::int64_t f[8];
    std::memcpy(f, daten, sizeof f);
    const TBruch a{f[0], f[1]}, b{f[2], f[3]}, c{f[4], f[5]}, d{f[6], f[7]};
    const Bruch ra{f[0], f[1]}, rb{f[2], f[3]}, rc{f[4], f[5]}, rd{f[6], f[7]};
    const TKomplexBruch z1{a, b}, z2{c, d};
    const KBruch r1{ra, rb}, r2{rc, rd};
    SetzeMeldungsempfaenger([](const std::string& text) {
        if (text != Fehlertext::Ganzzahlueberlauf)
            std::abort();
        ++meldungen;
    });

    Vergleiche([&] { return RefGgT(f[0], f[1]); }, [&] { return ggT(f[0], f[1]); });
    Vergleiche([&] { return RefKuerze(ra); }, [&] { return Kuerze(a); });
    Vergleiche([&] { return RefAdd(ra, rb); }, [&] { return BAdd(a, b); });
    Vergleiche([&] { return RefSub(ra, rb); }, [&] { return BSub(a, b); });
    Vergleiche([&] { return RefMul(ra, rb); }, [&] { return BMul(a, b); });
    Vergleiche([&] { return RefDiv(ra, rb); }, [&] { return BDiv(a, b); });
    Vergleiche([&] { return RefNeg(ra); }, [&] { return BNeg(a); });
    Vergleiche([&] { return KBruch{RefKuerze(ra), RefKuerze(rb)}; }, [&] { return KBKuerze(z1); });
    Vergleiche(
        [&] {
            return KBruch{RefAdd(ra, rc), RefAdd(rb, rd)};
        },
        [&] { return KBAdd(z1, z2); });
    Vergleiche(
        [&] {
            return KBruch{RefSub(ra, rc), RefSub(rb, rd)};
        },
        [&] { return KBSub(z1, z2); });
    Vergleiche([&] { return RefKBMul(r1, r2); }, [&] { return KBMul(z1, z2); });
    Vergleiche(
        [&] {
            const Bruch t1 = RefMul(rb, rb);
            const Bruch t2 = RefMul(ra, ra);
            return RefAdd(t2, t1);
        },
        [&] { return KBBetragQuadrat(z1); });
    Vergleiche([&] { return RefKBDiv(r1, r2); }, [&] { return KBDiv(z1, z2); });
    SetzeMeldungsempfaenger(nullptr);
    return 0;
}
