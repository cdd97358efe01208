// Arbitrary bytes as typed input: the integer and real conversions and the
// split of a fraction field never crash and fail only as they may.
#include "UKomplexK.h"
#include "VelorinU.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An independent reading of the accepted integer form, built on strtoull.
std::optional<std::int32_t> ErwarteteGanzzahl(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-')
        negativ = text[i++] == '-';
    std::string ziffern = text.substr(i);
    int basis = 10;
    if (ziffern.rfind("0x", 0) == 0 || ziffern.rfind("0X", 0) == 0) {
        ziffern.erase(0, 2);
        basis = 16;
    } else if (!ziffern.empty() && (ziffern[0] == '$' || ziffern[0] == 'x' || ziffern[0] == 'X')) {
        ziffern.erase(0, 1);
        basis = 16;
    }
    if (ziffern.empty())
        return std::nullopt;
    for (const char c : ziffern)
        if (basis == 10 ? !std::isdigit(static_cast<unsigned char>(c))
                        : !std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size() - 1));
    if (ziffern.size() > (basis == 10 ? 10u : 8u))
        return std::nullopt;
    const unsigned long long wert = std::strtoull(ziffern.c_str(), nullptr, basis);
    if (basis == 10) {
        if (wert > (negativ ? 2147483648ull : 2147483647ull))
            return std::nullopt;
        return static_cast<std::int32_t>(
            negativ ? -static_cast<long long>(wert) : static_cast<long long>(wert));
    }
    const std::uint32_t muster = static_cast<std::uint32_t>(wert);
    return static_cast<std::int32_t>(negativ ? 0u - muster : muster);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    std::int32_t ganz = 0;
    const bool gelesen = TextZuGanz(text, ganz);
    const std::optional<std::int32_t> erwartet = ErwarteteGanzzahl(text);
    if (gelesen != erwartet.has_value() || (gelesen && ganz != *erwartet))
        std::abort();

    try {
        const long double wert = TextZuZahl(text);
        if (!std::isfinite(wert))
            std::abort();
    } catch (const Rechenfehler& fehler) {
        // what() is a C string: a text with a NUL byte is quoted up to it.
        if (std::string(fehler.what()) != Fehlertext::KeinGleitkommawert(text).c_str())
            std::abort();
    }

    std::string zaehler, nenner;
    TeileBruchText(text, zaehler, nenner);
    const auto strich = text.find('/');
    const bool richtig = strich == std::string::npos
        ? zaehler == text && nenner == "1"
        : zaehler + "/" + nenner == text && zaehler.find('/') == std::string::npos;
    if (!richtig)
        std::abort();
    return 0;
}
