// Square factors of 64-bit integers, for writing a modulus as a simplified
// root. Small primes are divided out first; what remains is split by
// Miller-Rabin (deterministic below 2^64 with the first twelve primes as
// bases) and Brent's variant of Pollard's rho, both in Montgomery arithmetic.
//
// Rho is stopped after a fixed number of steps, which bounds the time. That
// loses nothing that matters: a composite number below 2^64 that is not a
// square but has a square factor p² has a prime factor below 2^21.34
// (p²·k < 2^64 with k > 1). Rho's sequence meets itself modulo such a factor
// after about 2^11 values, and Brent's search sees that within four times
// the values; 2^16 steps leave a chance of failure near e^-50 (a sequence
// of 2^14 values). Left unsplit, a number with only larger factors is free
// of squares. Were rho ever that unlucky, the root would be left partly
// unsimplified, its value still exact.
#include "UKomplexK.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr std::array<u64, 12> MillerRabinBasen{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// The primes below 256: dividing them out is cheaper than one round of rho.
constexpr auto KleinePrimzahlen = [] {
    std::array<bool, 256> zusammengesetzt{};
    std::array<u64, 54> primzahlen{};
    std::size_t anzahl = 0;
    for (u64 p = 2; p < 256; ++p) {
        if (zusammengesetzt[p])
            continue;
        primzahlen[anzahl++] = p;
        for (u64 v = p * p; v < 256; v += p)
            zusammengesetzt[v] = true;
    }
    return primzahlen;
}();

// Arithmetic modulo an odd n in Montgomery form, R = 2^64.
class Montgomery {
public:
    explicit Montgomery(u64 n) : n_(n)
    {
        // n·n = 1 mod 8 for odd n; each Newton step doubles the correct bits.
        u64 inverse = n;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - n * inverse;
        inverse_ = inverse;
        const u64 rModN = static_cast<u64>((u128{1} << 64) % n);
        r2_ = static_cast<u64>(static_cast<u128>(rModN) * rModN % n);
        eins_ = rModN;
    }

    // t · R^-1 mod n for t < n · R. The low halves of t and q·n are equal,
    // so the high halves alone give the difference.
    u64 Reduziere(u128 t) const
    {
        const u64 q = static_cast<u64>(t) * inverse_;
        const u64 hoch = static_cast<u64>(t >> 64);
        const u64 qn = static_cast<u64>((static_cast<u128>(q) * n_) >> 64);
        return hoch >= qn ? hoch - qn : hoch - qn + n_;
    }
    u64 Mal(u64 a, u64 b) const { return Reduziere(static_cast<u128>(a) * b); }
    u64 Hinein(u64 a) const { return Mal(a % n_, r2_); }
    u64 Eins() const { return eins_; }
    u64 MinusEins() const { return n_ - eins_; }

    u64 Hoch(u64 basis, u64 exponent) const
    {
        u64 ergebnis = eins_;
        while (exponent > 0) {
            if (exponent & 1)
                ergebnis = Mal(ergebnis, basis);
            basis = Mal(basis, basis);
            exponent >>= 1;
        }
        return ergebnis;
    }

    // x² + c, both in Montgomery form; written so that nothing wraps.
    u64 RhoSchritt(u64 x, u64 c) const
    {
        const u64 q = Mal(x, x);
        return q >= n_ - c ? q - (n_ - c) : q + c;
    }

private:
    u64 n_;
    u64 inverse_ = 0;
    u64 r2_ = 0;
    u64 eins_ = 0;
};

bool IstPrim(u64 n)
{
    if (n < 2)
        return false;
    for (const u64 p : MillerRabinBasen)
        if (n % p == 0)
            return n == p;
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    const Montgomery m(n);
    for (const u64 a : MillerRabinBasen) {
        u64 x = m.Hoch(m.Hinein(a), d);
        if (x == m.Eins() || x == m.MinusEins())
            continue;
        bool zeuge = true;
        for (int i = 1; i < s && zeuge; ++i) {
            x = m.Mal(x, x);
            if (x == m.MinusEins())
                zeuge = false;
        }
        if (zeuge)
            return false;
    }
    return true;
}

// The floor of the square root, exact for every 64-bit n.
u64 GanzeWurzel(u64 n)
{
    u64 w = static_cast<u64>(std::sqrt(static_cast<long double>(n)));
    while (static_cast<u128>(w) * w > n)
        --w;
    while (static_cast<u128>(w + 1) * (w + 1) <= n)
        ++w;
    return w;
}

u64 Abstand(u64 x, u64 y) { return x > y ? x - y : y - x; }

// Enough steps of rho for every prime factor below 2^21.34.
constexpr u64 RhoSchritte = u64{1} << 16;

// A proper factor of an odd composite n, or 0 when none was found within
// RhoSchritte steps (Brent: the differences are multiplied up in blocks,
// one gcd per block).
u64 Rho(u64 n)
{
    const Montgomery m(n);
    constexpr u64 Block = 128;
    u64 schritte = 0;
    for (u64 c = 1; schritte < RhoSchritte; ++c) {
        const u64 cm = m.Hinein(c);
        u64 y = m.Hinein(2);
        u64 x = y;
        u64 ys = y;
        u64 g = 1;
        u64 q = m.Eins();
        for (u64 r = 1; g == 1; r *= 2) {
            if (schritte >= RhoSchritte)
                return 0;
            schritte += 2 * r;
            x = y;
            for (u64 i = 0; i < r; ++i)
                y = m.RhoSchritt(y, cm);
            for (u64 k = 0; k < r && g == 1; k += Block) {
                ys = y;
                const u64 bis = std::min(Block, r - k);
                for (u64 i = 0; i < bis; ++i) {
                    y = m.RhoSchritt(y, cm);
                    q = m.Mal(q, Abstand(x, y));
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The block went past the factor: walk it again one step at a time.
            do {
                ys = m.RhoSchritt(ys, cm);
                g = std::gcd(Abstand(x, ys), n);
            } while (g == 1);
        }
        if (g != n)
            return g;
    }
    return 0;
}

// The prime factors of n, except that a part with only large factors may
// stay whole; it then occurs once and counts as free of squares.
void Primfaktoren(u64 n, std::vector<u64>& faktoren)
{
    if (n == 1)
        return;
    if (IstPrim(n)) {
        faktoren.push_back(n);
        return;
    }
    const u64 w = GanzeWurzel(n);
    if (w * w == n) {
        Primfaktoren(w, faktoren);
        Primfaktoren(w, faktoren);
        return;
    }
    const u64 d = Rho(n);
    if (d == 0) {
        // Only factors above 2^21.34: no square among them (see the top).
        faktoren.push_back(n);
        return;
    }
    Primfaktoren(d, faktoren);
    Primfaktoren(n / d, faktoren);
}

void Sammle(u64 p, int exponent, TWurzelZerlegung& z)
{
    for (int i = 0; i < exponent / 2; ++i)
        z.aussen *= p;
    if (exponent % 2 == 1)
        z.innen *= p;
}

}  // namespace

TWurzelZerlegung ZerlegeWurzel(std::uint64_t n)
{
    if (n == 0)
        return {0, 1};
    TWurzelZerlegung z{1, 1};
    for (const u64 p : KleinePrimzahlen) {
        if (p * p > n)
            break;
        int exponent = 0;
        while (n % p == 0) {
            n /= p;
            ++exponent;
        }
        Sammle(p, exponent, z);
    }
    // The rest is 1, a prime, or has no prime factor below 256 (and is odd).
    std::vector<u64> faktoren;
    Primfaktoren(n, faktoren);
    std::sort(faktoren.begin(), faktoren.end());
    for (std::size_t i = 0; i < faktoren.size();) {
        std::size_t j = i;
        while (j < faktoren.size() && faktoren[j] == faktoren[i])
            ++j;
        Sammle(faktoren[i], static_cast<int>(j - i), z);
        i = j;
    }
    return z;
}
