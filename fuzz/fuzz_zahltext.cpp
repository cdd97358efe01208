// Arbitrary 80-bit patterns: every finite value gets a text of the general
// number format, and reading it back lands within its 15-digit rounding.
#include "UKomplexK.h"
#include "erweitert.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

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
    const long double zurueck = TextZuZahl(text);
    // 15 significant digits are within 1E-14 relative; denormals read back
    // on their own coarser grid.
    const long double grenze = std::fmax(std::fabs(x) * 1e-14L, 4e-4951L);
    if (!(std::fabs(zurueck - x) <= grenze))
        std::abort();
    return 0;
}
