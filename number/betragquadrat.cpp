// The exact squared modulus of a complex fraction in 128 bits. Unlike
// KBBetragQuadrat it sends no overflow message: it serves texts and
// decisions beside a result, and where it does not fit it says so.
#include "UKomplexK.h"

#include <numeric>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

u64 Betrag(std::int64_t x) { return x >= 0 ? static_cast<u64>(x) : u64{0} - static_cast<u64>(x); }

}  // namespace

TBruchBetrag Normiere(TBruch b)
{
    TBruchBetrag e;
    e.zaehler = Betrag(b.Zaehler);
    e.nenner = Betrag(b.Nenner);
    const u64 g = std::gcd(e.zaehler, e.nenner);
    if (g > 1) {
        e.zaehler /= g;
        e.nenner /= g;
    }
    e.negativ = e.zaehler != 0 && (b.Zaehler < 0) != (b.Nenner < 0);
    return e;
}

TBetragQuadratExakt KBBetragQuadratExakt(TKomplexBruch z)
{
    const TBruchBetrag a = Normiere(z.Re);
    const TBruchBetrag b = Normiere(z.Im);
    if (a.nenner == 0 || b.nenner == 0)
        return {};
    const u128 nenner = static_cast<u128>(a.nenner / std::gcd(a.nenner, b.nenner)) * b.nenner;
    if (nenner >> 64 != 0)
        return {};
    // Both parts over the common denominator; below 2^63 each, so that the
    // sum of their squares stays below 2^127.
    const u128 x = static_cast<u128>(a.zaehler) * static_cast<u64>(nenner / a.nenner);
    const u128 y = static_cast<u128>(b.zaehler) * static_cast<u64>(nenner / b.nenner);
    if (x >> 63 != 0 || y >> 63 != 0)
        return {};
    TBetragQuadratExakt e;
    e.gueltig = true;
    e.zaehler = x * x + y * y;
    e.nenner = static_cast<u64>(nenner);
    return e;
}
