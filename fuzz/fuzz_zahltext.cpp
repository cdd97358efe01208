// Arbitrary 80-bit patterns: every finite value gets exactly the text of
// the general number format as built here from the exact decimal expansion
// of the value (a big integer in base 10^9), and reading the text back lands
// within its 15-digit rounding.
#include "UKomplexK.h"
#include "erweitert.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// "-"? digits ("," digits)? ("E" "-"? digits)?, no leading zero but "0,".
bool IstAllgemeinesFormat(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const std::size_t anfang = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i == anfang || (s[anfang] == '0' && i - anfang > 1))
        return false;
    if (i < s.size() && s[i] == ',') {
        const std::size_t nachkomma = ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == nachkomma || s[i - 1] == '0')
            return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && s[i] == '-')
            ++i;
        const std::size_t exponent = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == exponent || s[exponent] == '0')
            return false;
    }
    return i == s.size();
}

// A non-negative big integer, little-endian limbs of 18 decimal digits.
struct Gross {
    static constexpr std::uint64_t basis = 1000000000000000000u;
    std::vector<std::uint64_t> glied;

    void Mal(std::uint64_t faktor)
    {
        unsigned __int128 uebertrag = 0;
        for (std::uint64_t& g : glied) {
            const unsigned __int128 p = static_cast<unsigned __int128>(g) * faktor + uebertrag;
            g = static_cast<std::uint64_t>(p % basis);
            uebertrag = p / basis;
        }
        while (uebertrag > 0) {
            glied.push_back(static_cast<std::uint64_t>(uebertrag % basis));
            uebertrag /= basis;
        }
    }

    std::string Dezimal() const
    {
        std::string text = std::to_string(glied.back());
        for (std::size_t i = glied.size() - 1; i-- > 0;) {
            const std::string teil = std::to_string(glied[i]);
            text += std::string(18 - teil.size(), '0') + teil;
        }
        return text;
    }
};

// |x| as decimal digits D with |x| = D · 10^verschiebung, exactly.
struct Exakt {
    std::string ziffern;
    long verschiebung;
};

Exakt ExakteEntwicklung(long double betrag)
{
    int e2 = 0;
    const long double bruch = std::frexp(betrag, &e2);  // betrag = bruch · 2^e2, bruch in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 64));
    int e = e2 - 64;  // betrag = m · 2^e
    Gross g{{m % Gross::basis, m / Gross::basis}};
    if (g.glied.back() == 0)
        g.glied.pop_back();
    long verschiebung = 0;
    if (e >= 0) {
        for (; e >= 63; e -= 63)
            g.Mal(std::uint64_t{1} << 63);
        g.Mal(std::uint64_t{1} << e);
    } else {
        // m / 2^k = m · 5^k / 10^k
        int k = -e;
        verschiebung = -k;
        std::uint64_t fuenfHoch27 = 1;
        for (int i = 0; i < 27; ++i)
            fuenfHoch27 *= 5;
        for (; k >= 27; k -= 27)
            g.Mal(fuenfHoch27);
        for (; k > 0; --k)
            g.Mal(5);
    }
    return {g.Dezimal(), verschiebung};
}

// The general number format from the exact digits: 15 significant digits, a
// 5 or more in the 16th rounds up, trailing zeros dropped; fixed notation for
// a decimal exponent E (|x| = 0,d1d2… · 10^E) from -3 to 15, else d1,d2…E(E-1).
std::string ErwarteterText(long double x)
{
    const Exakt exakt = ExakteEntwicklung(std::fabs(x));
    std::string d = exakt.ziffern;
    long E = static_cast<long>(d.size()) + exakt.verschiebung;
    d.resize(16, '0');
    const bool auf = d[15] >= '5';
    d.resize(15);
    if (auf) {
        int i = 14;
        while (i >= 0 && d[static_cast<std::size_t>(i)] == '9')
            d[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d = "1" + std::string(14, '0');
            ++E;
        } else {
            ++d[static_cast<std::size_t>(i)];
        }
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    const long k = static_cast<long>(d.size());

    std::string text = x < 0 ? "-" : "";
    if (E >= -3 && E <= 15) {
        if (E <= 0)
            text += "0," + std::string(static_cast<std::size_t>(-E), '0') + d;
        else if (k <= E)
            text += d + std::string(static_cast<std::size_t>(E - k), '0');
        else
            text += d.substr(0, static_cast<std::size_t>(E)) + "," +
                d.substr(static_cast<std::size_t>(E));
    } else {
        text += d.substr(0, 1);
        if (k > 1)
            text += "," + d.substr(1);
        text += "E" + std::to_string(E - 1);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 10)
        return 0;
    long double x = 0.0L;
    if (!LiesErweitert(daten, x))
        return 0;
    const std::string text = ZahlZuText(x);
    if (!IstAllgemeinesFormat(text))
        std::abort();
    if (x == 0 ? text != "0" : text != ErwarteterText(x))
        std::abort();
    const long double zurueck = TextZuZahl(text);
    // 15 significant digits are within 1E-14 relative; denormals read back
    // on their own coarser grid.
    const long double grenze = std::fmax(std::fabs(x) * 1e-14L, 4e-4951L);
    if (!(std::fabs(zurueck - x) <= grenze))
        std::abort();
    return 0;
}
