// Arbitrary bytes as typed input: the integer and the real reader agree
// with readers of their own here (a decimal and hexadecimal integer reading
// on strtoull, the real grammar as a regular expression and its value from
// the C library), and the split of a fraction field keeps every byte.
#include "UKomplexK.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <regex>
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

// Blanks, an optional sign, digits with an optional comma (or a comma with
// optional digits), an optional exponent with at least one digit, blanks.
const std::regex zahlGrammatik("^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]+)? *$");

// The value of a text the grammar accepts, read by the C library from its
// "C" form; nullopt beyond the extended range.
std::optional<long double> ErwarteterWert(const std::string& text)
{
    std::string c;
    for (const char zeichen : text) {
        if (zeichen == ' ')
            continue;
        c += zeichen == ',' ? '.' : zeichen;
    }
    // "." alone and a comma before the exponent have no digit for strtold.
    const std::size_t e = c.find_first_of("eE");
    std::string mantisse = c.substr(0, e);
    const std::string exponent = e == std::string::npos ? "" : c.substr(e);
    const bool negativ = !mantisse.empty() && mantisse[0] == '-';
    if (mantisse.find_first_of("0123456789") == std::string::npos)
        return negativ ? -0.0L : 0.0L;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const long double wert = strtold_l((mantisse + exponent).c_str(), nullptr, cLocale);
    if (std::isinf(wert))
        return std::nullopt;
    return wert;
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

    const std::optional<long double> erwartetReal =
        std::regex_match(text, zahlGrammatik) ? ErwarteterWert(text) : std::nullopt;
    try {
        const long double wert = TextZuZahl(text);
        if (!erwartetReal || wert != *erwartetReal ||
            std::signbit(wert) != std::signbit(*erwartetReal))
            std::abort();
    } catch (const Rechenfehler& fehler) {
        // The whole text is quoted, a NUL byte as the visible U+2400, so
        // the message survives as a C string.
        std::string zitat;
        for (const char zeichen : text)
            zitat += zeichen == '\0' ? std::string("\xE2\x90\x80") : std::string(1, zeichen);
        const std::string meldung = "'" + zitat + "' ist kein gültiger Gleitkommawert";
        if (erwartetReal || std::string(fehler.what()) != meldung)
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
