// Conversions between numbers and texts. The decimal separator is always
// the comma: the window sets the process locale from the environment, so
// nothing here may depend on it.
#include "UKomplexK.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr int StellenGesamt = 15;  // significant digits written

// The first 16 significant digits of |x| (x finite, not zero), truncated, and
// the decimal exponent of the first one: |x| = d1,d2...d16... · 10^exponent.
// glibc's printf honours the rounding mode, so rounding toward zero yields the
// digits of the exact value, not of a value already rounded once.
struct Ziffern16 {
    char ziffer[16];
    int exponent;
};

Ziffern16 AbgeschnitteneZiffern(long double betrag)
{
    const int alterModus = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    char puffer[64];
    const int laenge = std::snprintf(puffer, sizeof puffer, "%.15Le", betrag);
    std::fesetround(alterModus);

    // "d.ddd…e±x"; the point is whatever the locale says, so only digits count.
    Ziffern16 z{};
    int n = 0;
    int i = 0;
    for (; i < laenge && puffer[i] != 'e'; ++i)
        if (puffer[i] >= '0' && puffer[i] <= '9' && n < 16)
            z.ziffer[n++] = puffer[i];
    ++i;  // 'e'
    const bool negativ = puffer[i] == '-';
    ++i;  // sign
    int e = 0;
    for (; i < laenge; ++i)
        e = e * 10 + (puffer[i] - '0');
    z.exponent = negativ ? -e : e;
    return z;
}

void HaengeZahlAn(std::string& text, long long wert)
{
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    text.append(puffer, ergebnis.ptr);
}

locale_t CLocale()
{
    // Created once and kept for the whole run.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int HexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ZahlZuText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    const Ziffern16 z = AbgeschnitteneZiffern(std::fabs(x));

    // Round half up on the 16th digit of the exact expansion.
    char ziffer[StellenGesamt];
    for (int i = 0; i < StellenGesamt; ++i)
        ziffer[i] = z.ziffer[i];
    int E = z.exponent + 1;  // |x| = 0,d1d2… · 10^E
    if (z.ziffer[StellenGesamt] >= '5') {
        int i = StellenGesamt - 1;
        while (i >= 0 && ziffer[i] == '9')
            ziffer[i--] = '0';
        if (i >= 0) {
            ++ziffer[i];
        } else {
            // 999…9 became 1000…0: one more power of ten.
            ziffer[0] = '1';
            ++E;
        }
    }
    int k = StellenGesamt;
    while (k > 1 && ziffer[k - 1] == '0')
        --k;

    std::string text;
    text.reserve(32);
    if (x < 0)
        text += '-';
    if (E >= -3 && E <= 15) {
        if (E <= 0) {
            text += "0,";
            text.append(static_cast<std::size_t>(-E), '0');
            text.append(ziffer, static_cast<std::size_t>(k));
        } else if (k <= E) {
            text.append(ziffer, static_cast<std::size_t>(k));
            text.append(static_cast<std::size_t>(E - k), '0');
        } else {
            text.append(ziffer, static_cast<std::size_t>(E));
            text += ',';
            text.append(ziffer + E, static_cast<std::size_t>(k - E));
        }
    } else {
        text += ziffer[0];
        if (k > 1) {
            text += ',';
            text.append(ziffer + 1, static_cast<std::size_t>(k - 1));
        }
        text += 'E';
        HaengeZahlAn(text, E - 1);
    }
    return text;
}

long double TextZuZahl(const std::string& s)
{
    const auto fehler = [&s] { return Rechenfehler(Fehlertext::KeinGleitkommawert(s)); };
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;

    // The text is checked against the grammar and rewritten in the form
    // strtold reads in the "C" locale; strtold then rounds correctly.
    std::string c;
    c.reserve(n + 4);
    if (i < n && (s[i] == '+' || s[i] == '-'))
        c += s[i++];
    const std::size_t ganzAnfang = i;
    while (i < n && IstZiffer(s[i]))
        ++i;
    const std::size_t ganzEnde = i;
    bool komma = false;
    std::size_t bruchAnfang = i;
    if (i < n && s[i] == ',') {
        komma = true;
        bruchAnfang = ++i;
        while (i < n && IstZiffer(s[i]))
            ++i;
    }
    const std::size_t bruchEnde = i;
    if (ganzAnfang == ganzEnde && !komma)
        throw fehler();  // no mantissa at all; "," alone counts as 0
    c += '0';  // strtold needs a digit before the point
    c.append(s, ganzAnfang, ganzEnde - ganzAnfang);
    c += '.';
    c.append(s, bruchAnfang, bruchEnde - bruchAnfang);
    c += '0';  // and one after it

    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (s[i] == '+' || s[i] == '-'))
            exponent += s[i++];
        const std::size_t ziffernAnfang = i;
        while (i < n && IstZiffer(s[i]))
            ++i;
        // An exponent needs a digit: "1E", "1E+" and "1e-" are not numbers.
        if (i == ziffernAnfang)
            throw fehler();
        exponent.append(s, ziffernAnfang, i - ziffernAnfang);
        c += exponent;
    }
    while (i < n && s[i] == ' ')
        ++i;
    if (i != n)
        throw fehler();

    // glibc saturates exponents of any length and reads mantissas of any
    // length exactly, so huge texts cannot overflow anything here.
    const long double wert = strtold_l(c.c_str(), nullptr, CLocale());
    if (std::isinf(wert))
        throw fehler();
    return wert;
}

std::string GanzZuText(std::int64_t i)
{
    std::string text;
    HaengeZahlAn(text, i);
    return text;
}

bool TextZuGanz(const std::string& s, std::int32_t& wert)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    bool negativ = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        negativ = s[i++] == '-';

    std::size_t ziffernAnfang;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X'))
        ziffernAnfang = i + 1;
    else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        ziffernAnfang = i + 2;
    else
        ziffernAnfang = n + 1;  // decimal

    if (ziffernAnfang <= n) {
        // Hexadecimal: a 32-bit pattern, negated as such after "-".
        i = ziffernAnfang;
        std::uint64_t muster = 0;
        for (; i < n; ++i) {
            const int h = HexWert(s[i]);
            if (h < 0)
                return false;
            muster = muster * 16 + static_cast<std::uint64_t>(h);
            if (muster > 0xFFFFFFFFu)
                return false;
        }
        if (i == ziffernAnfang)
            return false;
        std::uint32_t bits = static_cast<std::uint32_t>(muster);
        if (negativ)
            bits = 0u - bits;
        wert = static_cast<std::int32_t>(bits);
        return true;
    }

    // Decimal: the magnitude may reach 2^31 only with "-".
    const std::uint64_t grenze = negativ ? 2147483648u : 2147483647u;
    const std::size_t anfang = i;
    std::uint64_t betrag = 0;
    for (; i < n; ++i) {
        if (!IstZiffer(s[i]))
            return false;
        betrag = betrag * 10 + static_cast<std::uint64_t>(s[i] - '0');
        if (betrag > grenze)
            return false;
    }
    if (i == anfang)
        return false;
    std::uint32_t bits = static_cast<std::uint32_t>(betrag);
    if (negativ)
        bits = 0u - bits;
    wert = static_cast<std::int32_t>(bits);
    return true;
}

void TeileBruchText(const std::string& text, std::string& zaehler, std::string& nenner)
{
    const auto strich = text.find('/');
    if (strich == std::string::npos) {
        zaehler = text;
        nenner = "1";
        return;
    }
    zaehler = text.substr(0, strich);
    nenner = text.substr(strich + 1);
}

// f is the double nearest to 10^-d, not 10^-d itself, so decimal ties may
// go either way (0.75 at one decimal gives 7·f).
double RundeAuf(long double x, int d)
{
    const double xd = Real::ZuDouble(x);
    const long double zehnHochD = Potenz(10.0L, static_cast<long double>(d));
    const double f = Real::ZuDouble(Real::Div(1.0L, zehnHochD));
    const long double q = Real::Div(xd, f);
    const std::int64_t k = Real::RundeGanz(q);
    return Real::ZuDouble(Real::Mul(static_cast<long double>(k), f));
}

// Lead and sign follow the unrounded parts; -0 counts as non-negative.
std::string KZuText(TKomplex z, int d)
{
    std::string text = z.Re >= 0.0L ? "  " : " ";
    text += ZahlZuText(RundeAuf(z.Re, d));
    text += z.Im >= 0.0L ? "+" : "-";
    text += "i*";
    text += ZahlZuText(RundeAuf(std::fabs(z.Im), d));
    return text;
}
