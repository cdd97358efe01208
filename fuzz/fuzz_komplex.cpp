// Arbitrary extended operands: the complex operations agree with a reference
// in binary128 (113-bit significand, the same exponent range) within these
// bounds, u(v) being one unit in the last place of the extended value v:
//   KAdd, KSub     each part within u/2 of the exact sum
//   KMul, KBetragQuadrat  within u/2 of the result plus u/2 of each product
//   KBetrag        the bound of the square, carried through the square root, plus u/2
//   KDiv           the bounds of a·conj(b) and |b|² carried through the quotient, plus u/2
//   RundeAuf       k·f for the integer k nearest to x/f (either neighbour where
//                  x/f lies within two units of a half), f the double nearest 10^-d
// A result clearly beyond the extended range must fail with
// "Gleitkommaüberlauf"; one clearly inside must not fail. Powers and roots
// only fail with the texts of the arithmetic.
#include "UKomplexK.h"
#include "erweitert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Two functions of libquadmath; its header lives in gcc's private include
// folder, which clang does not search.
extern "C" __float128 sqrtq(__float128);
extern "C" __float128 floorq(__float128);

namespace {

using Q = __float128;

long double Lies(const std::uint8_t* daten)
{
    long double x = 0.0L;
    return LiesErweitert(daten, x) ? x : 0.0L;
}

Q Betrag(Q x) { return x < 0 ? -x : x; }

// One unit in the last place of an extended value of magnitude |v|.
long double Ulp(long double v)
{
    if (v == 0 || std::fabs(v) < LDBL_MIN)
        return LDBL_TRUE_MIN;
    return std::fmax(std::ldexp(1.0L, std::ilogb(v) - 63), LDBL_TRUE_MIN);
}
Q Ulp(Q v)
{
    return static_cast<Q>(Ulp(static_cast<long double>(Betrag(v) > LDBL_MAX ? LDBL_MAX : v)));
}

// Magnitudes a little inside and outside the extended range.
const Q innen = static_cast<Q>(LDBL_MAX) * (1 - 1e-15Q);
const Q aussen = static_cast<Q>(LDBL_MAX) * (1 + 1e-15Q);

enum class Bereich { Innen, Aussen, Rand };

Bereich Einordnen(std::initializer_list<Q> werte)
{
    Bereich b = Bereich::Innen;
    for (const Q w : werte) {
        if (!(Betrag(w) <= aussen))  // NaN too
            return Bereich::Aussen;
        if (Betrag(w) > innen)
            b = Bereich::Rand;
    }
    return b;
}

bool Erlaubt(const std::string& text)
{
    return text == Fehlertext::UngueltigeOperation || text == Fehlertext::DivisionDurchNullReal ||
        text == Fehlertext::Ueberlauf;
}

// Runs an operation: nullopt and the error text when it fails.
template <typename T>
std::optional<T> Versuche(const std::function<T()>& operation, std::string& fehler)
{
    try {
        return operation();
    } catch (const Rechenfehler& f) {
        fehler = f.what();
        if (!Erlaubt(fehler))
            std::abort();
        return std::nullopt;
    }
}

void Nahe(long double wert, Q exakt, Q grenze)
{
    const Q abstand = Betrag(static_cast<Q>(wert) - exakt);
    if (!(abstand <= grenze * (1 + 1e-9Q) + static_cast<Q>(LDBL_TRUE_MIN)))
        std::abort();
}

// An operation whose values lie in the given range must succeed there and
// fail with the overflow text outside it.
template <typename T>
std::optional<T> Bereichsgerecht(Bereich bereich, const std::function<T()>& operation)
{
    std::string fehler;
    const std::optional<T> ergebnis = Versuche<T>(operation, fehler);
    if (bereich == Bereich::Innen && !ergebnis)
        std::abort();
    if (bereich == Bereich::Aussen && (ergebnis || fehler != Fehlertext::Ueberlauf))
        std::abort();
    return bereich == Bereich::Innen ? ergebnis : std::nullopt;
}

// The exact sum of two products and the bound of computing it with a
// rounded product each and a rounded sum.
struct Summe {
    Q p1, p2, wert, fehlerProdukte;
};

Summe SummeAusProdukten(long double a, long double b, long double c, long double d, int vorzeichen)
{
    const Q p1 = static_cast<Q>(a) * b;
    const Q p2 = static_cast<Q>(c) * d * vorzeichen;
    return {p1, p2, p1 + p2, (Ulp(p1) + Ulp(p2)) / 2};
}

void PruefeBinaer(TKomplex a, TKomplex b)
{
    // KAdd, KSub
    for (const int s : {1, -1}) {
        const Q re = static_cast<Q>(a.Re) + s * static_cast<Q>(b.Re);
        const Q im = static_cast<Q>(a.Im) + s * static_cast<Q>(b.Im);
        const auto r = Bereichsgerecht<TKomplex>(
            Einordnen({re, im}), [&] { return s > 0 ? KAdd(a, b) : KSub(a, b); });
        if (r) {
            Nahe(r->Re, re, Ulp(r->Re) / 2);
            Nahe(r->Im, im, Ulp(r->Im) / 2);
        }
    }

    // KMul
    const Summe re = SummeAusProdukten(a.Re, b.Re, a.Im, b.Im, -1);
    const Summe im = SummeAusProdukten(a.Re, b.Im, a.Im, b.Re, 1);
    const auto m = Bereichsgerecht<TKomplex>(
        Einordnen({re.p1, re.p2, re.wert, im.p1, im.p2, im.wert}), [&] { return KMul(a, b); });
    if (m) {
        Nahe(m->Re, re.wert, Ulp(m->Re) / 2 + re.fehlerProdukte);
        Nahe(m->Im, im.wert, Ulp(m->Im) / 2 + im.fehlerProdukte);
    }

    // KBetragQuadrat and KBetrag
    const Summe q = SummeAusProdukten(a.Re, a.Re, a.Im, a.Im, 1);
    const Bereich bq = Einordnen({q.p1, q.p2, q.wert});
    const auto bqWert = Bereichsgerecht<long double>(bq, [&] { return KBetragQuadrat(a); });
    Q fehlerQ = 0;
    if (bqWert) {
        fehlerQ = Ulp(*bqWert) / 2 + q.fehlerProdukte;
        Nahe(*bqWert, q.wert, fehlerQ);
    }
    const auto betrag = Bereichsgerecht<long double>(bq, [&] { return KBetrag(a); });
    if (betrag) {
        const Q wurzel = sqrtq(q.wert);
        const Q fortgepflanzt = q.wert > 0 ? fehlerQ / wurzel : sqrtq(fehlerQ);
        Nahe(*betrag, wurzel, Ulp(*betrag) / 2 + std::min(fortgepflanzt, sqrtq(fehlerQ)));
    }

    // KDiv = a·conj(b) / |b|²; a divisor near or below the underflow border
    // loses its precision and is only checked for its error texts.
    const Summe tRe = SummeAusProdukten(a.Re, b.Re, a.Im, b.Im, 1);
    const Summe tIm = SummeAusProdukten(a.Re, b.Im, a.Im, b.Re, -1);
    const Summe n = SummeAusProdukten(b.Re, b.Re, b.Im, b.Im, 1);
    std::string fehler;
    if (n.wert < static_cast<Q>(LDBL_MIN) * 0x1p70Q) {
        Versuche<TKomplex>([&] { return KDiv(a, b); }, fehler);
        return;
    }
    const Q qRe = tRe.wert / n.wert, qIm = -tIm.wert / n.wert;
    const auto d = Bereichsgerecht<TKomplex>(
        Einordnen(
            {tRe.p1, tRe.p2, tRe.wert, tIm.p1, tIm.p2, tIm.wert, n.p1, n.p2, n.wert, qRe, qIm}),
        [&] { return KDiv(a, b); });
    if (d) {
        const Q relN = (Ulp(static_cast<long double>(n.wert)) / 2 + n.fehlerProdukte) / n.wert;
        const Q fehlerTRe = Ulp(static_cast<long double>(tRe.wert)) / 2 + tRe.fehlerProdukte;
        const Q fehlerTIm = Ulp(static_cast<long double>(tIm.wert)) / 2 + tIm.fehlerProdukte;
        Nahe(d->Re, qRe, Ulp(d->Re) / 2 + fehlerTRe / n.wert + Betrag(qRe) * relN * 1.01Q);
        Nahe(d->Im, qIm, Ulp(d->Im) / 2 + fehlerTIm / n.wert + Betrag(qIm) * relN * 1.01Q);
    }
}

// The values RundeAuf(x, d) may have; empty when it must fail, nullopt when
// the reference cannot tell (at the borders of the double and 64-bit ranges).
std::optional<std::vector<double>> RundeAufErwartet(long double x, int d)
{
    if (std::fabs(x) > static_cast<long double>(DBL_MAX) * (1 + 0x1p-52L))
        return std::vector<double>{};
    if (std::fabs(x) > static_cast<long double>(DBL_MAX))
        return std::nullopt;
    const double xd = static_cast<double>(x);
    Q zehnHochD = 1;
    for (int i = 0; i < d; ++i)
        zehnHochD *= 10;
    const double f = static_cast<double>(1 / zehnHochD);
    const Q q = static_cast<Q>(xd) / f;
    if (Betrag(q) > 0x1p63Q + 0x1p13Q)
        return std::vector<double>{};
    if (Betrag(q) > 0x1p63Q - 0x1p13Q)
        return std::nullopt;
    const Q unten = floorq(q);
    const Q rest = q - unten;
    const Q toleranz = 2 * Ulp(static_cast<Q>(q));
    std::vector<Q> ks;
    if (Betrag(rest - 0.5Q) <= toleranz)
        ks = {unten, unten + 1};
    else
        ks = {rest < 0.5Q ? unten : unten + 1};
    std::vector<double> werte;
    for (const Q k : ks)
        werte.push_back(static_cast<double>(static_cast<long double>(k) * f));
    return werte;
}

void PruefeRundeAuf(
    long double x, int d, const std::optional<double>& ergebnis, const std::string& fehler)
{
    const auto erwartet = RundeAufErwartet(x, d);
    if (!erwartet) {
        if (!ergebnis && !Erlaubt(fehler))
            std::abort();
        return;
    }
    if (erwartet->empty()) {
        if (ergebnis)
            std::abort();
        return;
    }
    if (!ergebnis)
        std::abort();
    bool gefunden = false;
    for (const double w : *erwartet)
        gefunden = gefunden || (w == *ergebnis && std::signbit(w) == std::signbit(*ergebnis)) ||
            (w == 0 && *ergebnis == 0);
    if (!gefunden)
        std::abort();
}

void PruefeText(TKomplex z, int d)
{
    std::string fehler;
    const auto re = Versuche<double>([&] { return RundeAuf(z.Re, d); }, fehler);
    PruefeRundeAuf(z.Re, d, re, fehler);
    const auto im = Versuche<double>([&] { return RundeAuf(std::fabs(z.Im), d); }, fehler);
    PruefeRundeAuf(std::fabs(z.Im), d, im, fehler);
    const auto text = Versuche<std::string>([&] { return KZuText(z, d); }, fehler);
    if (!re || !im) {
        if (text)
            std::abort();
        return;
    }
    if (!text)
        std::abort();
    // Lead and sign from the unrounded parts, -0 counting as non-negative.
    const std::string erwartet = std::string(z.Re >= 0 ? "  " : " ") + ZahlZuText(*re) +
        (z.Im >= 0 ? "+" : "-") + "i*" + ZahlZuText(*im);
    if (*text != erwartet)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 52)
        return 0;
    const TKomplex a{Lies(daten), Lies(daten + 10)};
    const TKomplex b{Lies(daten + 20), Lies(daten + 30)};
    const long double x = Lies(daten + 40);
    const int n = 1 + daten[50] % 16;
    const int d = daten[51] % 38;

    PruefeBinaer(a, b);
    PruefeText(a, d);

    std::string fehler;
    Versuche<TKomplex>([&] { return KPotenz(a, x); }, fehler);
    const auto w = Versuche<TWurzeln>([&] { return KWurzeln(a, n); }, fehler);
    if (w) {
        if (w->wurzeln.size() != static_cast<std::size_t>(n))
            std::abort();
        for (const TKomplex& wurzel : w->wurzeln)
            if (!std::isfinite(wurzel.Re) || !std::isfinite(wurzel.Im))
                std::abort();
    }
    return 0;
}
