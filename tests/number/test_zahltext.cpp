// Number texts: the general number format, reading reals, writing 64-bit
// integers and reading 32-bit integers. Every text uses the comma, whatever
// the process locale says; these tests run under locales whose separator is
// the point.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The window sets the locale from the environment; do the same with a
// locale whose separator is the point, before any test runs.
class PunktLocale : public ::testing::Environment {
public:
    // Runs once before any test, so every conversion is checked while the process locale uses the
    // point as its separator. ASSERT here aborts only this SetUp; the second assertion proves the
    // chosen locale does use the point.
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        ASSERT_STREQ(std::localeconv()->decimal_point, ".");
    }
};
// gtest takes ownership of the environment. Keeping the result in a namespace-scope constant makes
// the registration happen during static initialisation, before the tests start.
[[maybe_unused]] const auto* const punktLocale =
    ::testing::AddGlobalTestEnvironment(new PunktLocale);

// Used for the infinity rows and as the upward direction for std::nextafter in the rounding-border
// test.
constexpr long double inf = std::numeric_limits<long double>::infinity();

// ------------------------------------------------------------ ZahlZuText table

struct ZahlZeile {
    const char* name;
    long double x;
    const char* text;
};

// gtest finds this overload by argument-dependent lookup whenever it prints a parameter in a
// failure message.
void PrintTo(const ZahlZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

// Each row pairs an extended value with the exact text ZahlZuText must produce for it.
class ZahlZuTextTabelle : public ::testing::TestWithParam<ZahlZeile> {};

TEST_P(ZahlZuTextTabelle, SchreibtAllgemeinesFormat)
{
    EXPECT_EQ(ZahlZuText(GetParam().x), GetParam().text);
}

// The value is rounded half up to 15 significant digits, and trailing zeros are dropped. The
// rounded decimal exponent then picks the layout: fixed from 0,000x up to 15 integer digits,
// otherwise one digit, comma, E and exponent. So 999999999999999.5 rounds to 1E15 and crosses into
// the exponent form. In the same way, 0.000099999999999999995 rounds up to 0,0001 and stays fixed.
// Minus zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Zahlen,
    ZahlZuTextTabelle,
    ::testing::Values(
        // the documented examples
        ZahlZeile{"Null", 0.0L, "0"},
        ZahlZeile{"MinusNull", -0.0L, "0"},
        ZahlZeile{"Halb", 0.5L, "0,5"},
        ZahlZeile{"Minus1234_5", -1234.5L, "-1234,5"},
        ZahlZeile{"EinDrittel", 1.0L / 3.0L, "0,333333333333333"},
        ZahlZeile{"Klein0_00001234", 0.00001234L, "1,234E-5"},
        ZahlZeile{"ZehnHoch15", 1e15L, "1E15"},
        ZahlZeile{"Int64Beispiel",
            static_cast<long double>(4611686014132420609LL),
            "4,61168601413242E18"},
        // plain values
        ZahlZeile{"Eins", 1.0L, "1"},
        ZahlZeile{"MinusDrei", -3.0L, "-3"},
        ZahlZeile{"Hundert", 100.0L, "100"},
        ZahlZeile{"MinusNullKommaDrei", -0.3L, "-0,3"},
        ZahlZeile{"NullKommaSieben", 0.7L, "0,7"},
        ZahlZeile{"StartWert", 1.52315462117278L, "1,52315462117278"},
        ZahlZeile{"FestMitKomma", 1234567.125L, "1234567,125"},
        ZahlZeile{"FuenfzehnStellen", 123456789012345.0L, "123456789012345"},
        ZahlZeile{"SechzehnStellenAuf", 1234567890123456.0L, "1,23456789012346E15"},
        ZahlZeile{"NeunKommaZwei18", 9.2e18L, "9,2E18"},
        ZahlZeile{"ZweiHoch63", 9223372036854775808.0L, "9,22337203685478E18"},
        ZahlZeile{"ZehnHoch16", 1e16L, "1E16"},
        ZahlZeile{"ZehnHoch100", 1e100L, "1E100"},
        ZahlZeile{"ExponentMitZiffern", 123456789e20L, "1,23456789E28"},
        ZahlZeile{"NegativKlein", -1.5e-7L, "-1,5E-7"},
        // the fixed/exponent border below
        ZahlZeile{"EinZehntausendstel", 0.0001L, "0,0001"},
        ZahlZeile{"KnappUnterZehntausendstelAuf", 0.000099999999999999995L, "0,0001"},
        ZahlZeile{"KnappUnterZehntausendstelAb", 0.000099999999999999949L, "9,99999999999999E-5"},
        ZahlZeile{"EinTausendstel", 0.001L, "0,001"},
        ZahlZeile{"NegativAnDerGrenze", -0.00012345L, "-0,00012345"},
        // the fixed/exponent border above
        ZahlZeile{"KnappUnter1E15Auf", 999999999999999.5L, "1E15"},
        ZahlZeile{"KnappUnter1E15Ab", 999999999999999.4L, "999999999999999"},
        ZahlZeile{"KnappUnter1E15Minus", -999999999999999.5L, "-1E15"},
        // rounding half up on the exact value (ties to even would differ)
        ZahlZeile{"GenauHalbGanz", 123456789012344.5L, "123456789012345"},
        ZahlZeile{"GenauHalbBruch", 12345678901234.25L, "12345678901234,3"},
        ZahlZeile{"GenauHalbSechzehnStellen", 1234567890123445.0L, "1,23456789012345E15"},
        ZahlZeile{"UeberZehnerpotenzAuf", 9.9999999999999951L, "10"},
        ZahlZeile{"UnterZehnerpotenzAb", 9.9999999999999949L, "9,99999999999999"},
        ZahlZeile{"UeberZehnerpotenzFest", 99999999999999.951L, "100000000000000"},
        ZahlZeile{"UeberZehnerpotenzKlein", 0.00099999999999999951L, "0,001"},
        ZahlZeile{"UeberZehnerpotenzExponent", 9.9999999999999951e-20L, "1E-19"},
        // the ends of the extended range
        ZahlZeile{"Groesste", LDBL_MAX, "1,18973149535723E4932"},
        ZahlZeile{"GroessteNegativ", -LDBL_MAX, "-1,18973149535723E4932"},
        ZahlZeile{"KleinsteNormale", LDBL_MIN, "3,36210314311209E-4932"},
        ZahlZeile{"KleinsteDenormale", LDBL_TRUE_MIN, "3,64519953188247E-4951"},
        ZahlZeile{"GroessteDenormale", LDBL_MIN - LDBL_TRUE_MIN, "3,36210314311209E-4932"},
        // never produced by the arithmetic, but must not crash
        ZahlZeile{"KeineZahl", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        ZahlZeile{"Unendlich", inf, "INF"},
        ZahlZeile{"MinusUnendlich", -inf, "-INF"}),
    zahltest::zeilenName);

// ------------------------------------------------------------ an exact oracle

// The exact decimal expansion of a finite non-zero extended value, printed
// with as many fractional digits as it has binary ones (so nothing is
// rounded), then cut to 16 digits and rounded half up by hand.
struct Dezimal {
    // Filled to 16 digits for rounding, cut to 15, then stripped of trailing zeros before it is
    // returned.
    std::string ziffern;  // significant digits, no trailing zeros
    // Exponent of the leading digit as a fraction: 0.5 is ziffern "5", E 0, and 1234.5 is "12345",
    // E 4.
    int E;  // |x| = 0,ziffern · 10^E
};

// Expects a finite non-zero x. The sign is dropped, and the caller handles it.
Dezimal ExaktGerundet(long double x)
{
    const long double betrag = std::fabs(x);
    int ex = 0;
    std::frexp(betrag, &ex);
    // frexp gives |x| = m · 2^ex with m in [0,5;1). With a 64-bit significand the lowest bit is
    // worth 2^(ex-64), and 2^-k needs exactly k decimal fraction digits. For 0.5, ex is 0, so 64
    // digits are printed.
    const int nachkomma = std::max(0, 64 - ex);
    // The extra 5000 chars hold the integer digits: LDBL_MAX has 4933 of them. Denormals need up
    // to about 16500 fraction digits, which nachkomma itself covers.
    std::vector<char> puffer(static_cast<std::size_t>(nachkomma) + 5000);
    const int laenge = std::snprintf(puffer.data(), puffer.size(), "%.*Lf", nachkomma, betrag);
    if (laenge < 0 || static_cast<std::size_t>(laenge) >= puffer.size())
        ADD_FAILURE() << "exact expansion did not fit";

    std::string alle;
    int punkt = -1;
    // Collects all digits and records where the first non-digit, the locale's separator, appeared.
    // The code does not depend on which character the locale uses.
    for (int i = 0; i < laenge; ++i) {
        if (puffer[static_cast<std::size_t>(i)] >= '0' &&
            puffer[static_cast<std::size_t>(i)] <= '9')
            alle += puffer[static_cast<std::size_t>(i)];
        else if (punkt < 0)
            punkt = static_cast<int>(alle.size());
    }
    // With no fraction digits printed there is no separator, so the point lies after the last
    // digit.
    if (punkt < 0)
        punkt = static_cast<int>(alle.size());
    // Leading zeros move the point: "0.0001234…" has punkt 1 and erste 5, giving E = -4.
    const std::size_t erste = alle.find_first_not_of('0');
    Dezimal d{alle.substr(erste), punkt - static_cast<int>(erste)};

    // Padding guarantees a 16th digit even for short expansions like "5". A 16th digit of 5 or
    // more means the dropped rest is at least half a unit, which is exactly the half-up rule.
    d.ziffern.resize(16, '0');
    const bool auf = d.ziffern[15] >= '5';
    d.ziffern.resize(15);
    if (auf) {
        // Propagates the carry leftwards, turning trailing nines into zeros.
        int i = 14;
        while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9')
            d.ziffern[static_cast<std::size_t>(i--)] = '0';
        // All 15 digits were nine, for example 9,99…95 becoming 10. The leading 1 is prepended,
        // the length is kept at 15, and the power of ten grows by one.
        if (i < 0) {
            d.ziffern.insert(d.ziffern.begin(), '1');
            d.ziffern.pop_back();
            ++d.E;
        } else {
            ++d.ziffern[static_cast<std::size_t>(i)];
        }
    }
    d.ziffern.erase(d.ziffern.find_last_not_of('0') + 1);
    return d;
}

// Mirrors the expected format from an already rounded Dezimal. For example, "12345" with E -3
// gives "0,00012345", and "1234" with E -4 gives "1,234E-5".
std::string Layout(bool negativ, const Dezimal& d)
{
    std::string t = negativ ? "-" : "";
    const int k = static_cast<int>(d.ziffern.size());
    // E from -3 to 15 means magnitudes from 0,0001 up to below 1E15 are written fixed. 1E15 itself
    // has E 16 and goes to the exponent form.
    if (d.E >= -3 && d.E <= 15) {
        if (d.E <= 0)
            return t + "0," + std::string(static_cast<std::size_t>(-d.E), '0') + d.ziffern;
        // When there are fewer digits than integer places, the resize pads with zeros: "1" with E
        // 3 gives "100".
        std::string ganz = d.ziffern.substr(0, static_cast<std::size_t>(std::min(k, d.E)));
        ganz.resize(static_cast<std::size_t>(d.E), '0');
        t += ganz;
        if (k > d.E)
            t += "," + d.ziffern.substr(static_cast<std::size_t>(d.E));
        return t;
    }
    t += d.ziffern[0];
    if (k > 1)
        t += "," + d.ziffern.substr(1);
    // The printed exponent is one less than E, because E counts the leading digit as a fraction:
    // 1E15 has E 16.
    return t + "E" + std::to_string(d.E - 1);
}

// Zero of either sign is written "0". Every other value goes through the exact expansion.
std::string Erwartet(long double x)
{
    if (x == 0)
        return "0";
    return Layout(std::signbit(x), ExaktGerundet(x));
}

// A valid 80-bit value from its fields: the explicit integer bit is set for
// normal values and clear for denormals.
long double AusBits(bool negativ, unsigned exponent, std::uint64_t signifikand)
{
    // The 80-bit format stores the integer bit explicitly. Forcing it to match the exponent keeps
    // the random patterns valid values rather than unnormals or pseudo-denormals.
    if (exponent == 0)
        signifikand &= ~(std::uint64_t{1} << 63);
    else
        signifikand |= std::uint64_t{1} << 63;
    // memcpy puts the 64 significand bits into the first eight bytes in host order. Bytes 8 and 9
    // take the sign bit and the 15-bit exponent, low byte first. Any padding bytes stay zero.
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &signifikand, 8);
    const unsigned se = (negativ ? 0x8000u : 0u) | exponent;
    bytes[8] = static_cast<unsigned char>(se & 0xFF);
    bytes[9] = static_cast<unsigned char>(se >> 8);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

void PruefeGegenOrakel(long double x)
{
    ASSERT_TRUE(std::isfinite(x));
    char hex[64];
    // The hex form identifies the exact failing value in the message, since decimal output would
    // itself be rounded.
    std::snprintf(hex, sizeof hex, "%La", x);
    EXPECT_EQ(ZahlZuText(x), Erwartet(x)) << "x = " << hex;
}

TEST(ZahlZuTextOrakel, ZufaelligeBitmusterUeberDenGanzenBereich)
{
    std::mt19937_64 zufall(20240601);
    for (int i = 0; i < 400; ++i) {
        // The modulus yields exponents 0 to 32766, leaving out the all-ones exponent that encodes
        // infinity and NaN. Exponent 0 makes a denormal.
        const unsigned exponent = static_cast<unsigned>(zufall() % 32767);  // without inf/NaN
        PruefeGegenOrakel(AusBits(zufall() & 1, exponent, zufall()));
    }
}

TEST(ZahlZuTextOrakel, ZufaelligeDenormale)
{
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 60; ++i) {
        // The random shift spreads the significands over every magnitude of the denormal range,
        // down to single-bit values.
        const std::uint64_t m = zufall() >> (zufall() % 64);
        // A zero significand with a zero exponent is plus or minus zero, which the table already
        // covers.
        if (m != 0)
            PruefeGegenOrakel(AusBits(zufall() & 1, 0, m));
    }
    // The smallest denormal, and the largest one, just below LDBL_MIN.
    PruefeGegenOrakel(AusBits(false, 0, 1));
    PruefeGegenOrakel(AusBits(false, 0, ~std::uint64_t{0}));
}

TEST(ZahlZuTextOrakel, ZufaelligeWerteImFestenFormat)
{
    std::mt19937_64 zufall(42);
    for (int i = 0; i < 3000; ++i) {
        const unsigned exponent =
            16383 - 20 + static_cast<unsigned>(zufall() % 75);  // 2^-20 .. 2^54
        PruefeGegenOrakel(AusBits(zufall() & 1, exponent, zufall()));
    }
}

// Values at a tie of the 16th digit (…d15 5 · 10^q, rounded to the nearest
// extended value) and one step below and above it.
TEST(ZahlZuTextOrakel, WerteAnDerRundungsgrenze)
{
    std::mt19937_64 zufall(99);
    for (int i = 0; i < 1500; ++i) {
        // A random 15-digit prefix. The appended 5 makes it a 16-digit tie: d15 123456789012345
        // with q -3 reads as 1234567890123,455.
        std::uint64_t d15 = 100000000000000u + zufall() % 900000000000000u;
        if (i % 10 == 0)
            d15 = 999999999999999u;  // the carry into a new power of ten
        // Decimal exponents -40 to 39, shifted to about 10^4925 near LDBL_MAX or about 10^-4925 in
        // the denormal range.
        int q = static_cast<int>(zufall() % 80) - 40;
        if (i % 50 == 0)
            q += 4870;  // near the top of the range
        else if (i % 50 == 25)
            q -= 4900;  // near the bottom
        char text[64];
        std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(d15), q);
        // strtold rounds the tie text to the nearest extended value. That value may lie just above
        // or just below the exact tie, so both neighbours are checked too.
        const long double grenze = std::strtold(text, nullptr);
        PruefeGegenOrakel(grenze);
        PruefeGegenOrakel(std::nextafter(grenze, 0.0L));
        PruefeGegenOrakel(std::nextafter(grenze, inf));
    }
}

// Integers up to 2^64 are exact extended values, so their rounding can be
// checked with integer arithmetic alone, without printf.
TEST(ZahlZuTextOrakel, GanzeZahlenOhnePrintf)
{
    std::mt19937_64 zufall(5);
    for (int i = 0; i < 20000; ++i) {
        // The shift makes integers of every length from 1 to 20 digits about equally common.
        std::uint64_t u = zufall() >> (zufall() % 64);
        // Forcing the last digit to 5 makes a 16-digit u an exact tie at the 16th digit.
        if (i % 4 == 0)  // exact ties at the 16th digit
            u = (u / 10) * 10 + 5;
        std::string ziffern = std::to_string(u);
        int E = static_cast<int>(ziffern.size());
        // Up to 15 digits the integer is its own rounded digit string, and E is simply its length.
        if (ziffern.size() > 15) {
            // round half up at the 16th digit with unsigned 128-bit arithmetic
            unsigned __int128 teiler = 1;
            // teiler = 10^(n-15) separates the first 15 digits. The 128-bit type keeps 10^5 for a
            // 20-digit u free of overflow.
            for (std::size_t k = 15; k < ziffern.size(); ++k)
                teiler *= 10;
            const unsigned __int128 abgeschnitten = u / teiler;
            const unsigned __int128 sechzehnte = (u / (teiler / 10)) % 10;
            // Example: 1234567890123455 gives 123456789012345 and a 16th digit 5, so the result is
            // …346. 9999999999999995 carries to 1000000000000000, which has one more digit, so E
            // grows by one.
            const unsigned __int128 gerundet = abgeschnitten + (sechzehnte >= 5 ? 1 : 0);
            ziffern = std::to_string(static_cast<std::uint64_t>(gerundet));
            E += static_cast<int>(ziffern.size()) - 15;
        }
        // The zero check comes after rounding because to_string(0) is "0", and stripping trailing
        // zeros would leave it empty.
        if (u == 0)
            continue;
        ziffern.erase(ziffern.find_last_not_of('0') + 1);
        const bool negativ = zufall() & 1;
        const long double x = negativ ? -static_cast<long double>(u) : static_cast<long double>(u);
        EXPECT_EQ(ZahlZuText(x), Layout(negativ, Dezimal{ziffern, E})) << u;
    }
}

// The fast path changes the rounding mode for a moment; the caller's stays.
TEST(ZahlZuTextOrakel, LaesstDenRundungsmodusUnveraendert)
{
    // Each mode is set before the call and must still be in force afterwards. The result must also
    // be the same under every mode.
    for (const int modus : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(modus), 0);
        EXPECT_EQ(ZahlZuText(1.0L / 3.0L), "0,333333333333333");
        EXPECT_EQ(std::fegetround(), modus);
    }
    // Restores the default mode so later tests do not run under FE_TOWARDZERO.
    std::fesetround(FE_TONEAREST);
}

// ------------------------------------------------------------ TextZuZahl

struct LeseZeile {
    const char* name;
    std::string text;
    long double wert;
};

void PrintTo(const LeseZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

class TextZuZahlGueltig : public ::testing::TestWithParam<LeseZeile> {};

// EXPECT_EQ cannot tell 0 from -0, so the sign bit is compared separately for the "-," and tiny
// negative rows.
TEST_P(TextZuZahlGueltig, LiestDenKorrektGerundetenWert)
{
    const long double wert = TextZuZahl(GetParam().text);
    EXPECT_EQ(wert, GetParam().wert) << GetParam().text;
    EXPECT_EQ(std::signbit(wert), std::signbit(GetParam().wert)) << GetParam().text;
}

// The accepted grammar is: spaces, an optional sign, digits with at most one comma, and an
// optional E or e with a signed exponent, then spaces. The mantissa may be just the comma. Results
// are correctly rounded. A value just above LDBL_MAX still rounds down to it, and underflow gives
// a signed zero. Exponents far beyond the 32-bit range are accepted when the mantissa makes the
// value tiny or zero, or when leading or trailing zeros offset them.
INSTANTIATE_TEST_SUITE_P(Texte,
    TextZuZahlGueltig,
    ::testing::Values(LeseZeile{"Halb", "0,5", 0.5L},
        LeseZeile{"OhneGanzteil", ",5", 0.5L},
        LeseZeile{"KommaAllein", ",", 0.0L},
        LeseZeile{"MinusKommaAllein", "-,", -0.0L},
        LeseZeile{"OhneNachkommastellen", "5,", 5.0L},
        LeseZeile{"Ganz", "42", 42.0L},
        LeseZeile{"Plus", "+7", 7.0L},
        LeseZeile{"MitLeerzeichen", "   -1234,5   ", -1234.5L},
        LeseZeile{"FuehrendeNullen", "000001", 1.0L},
        LeseZeile{"Exponent", "1E3", 1000.0L},
        LeseZeile{"ExponentKlein", "1e-3", 0.001L},
        LeseZeile{"ExponentPlus", "1,5E+2", 150.0L},
        LeseZeile{"KommaMitExponent", ",E5", 0.0L},
        LeseZeile{"ExponentEineZiffer", "1E0", 1.0L},
        LeseZeile{"ExponentMinusNull", "2,5e-0 ", 2.5L},
        LeseZeile{"NullKommaEins", "0,1", 0.1L},
        LeseZeile{"StartWertNegativ", "-0,3", -0.3L},
        LeseZeile{"StartWertPositiv", "0,7", 0.7L},
        LeseZeile{"VieleStellen", "1,52315462117278", 1.52315462117278L},
        LeseZeile{"Int64Grenze", "4611686014132420609", 4611686014132420609.0L},
        LeseZeile{"Ausgabeformat", "4,61168601413242E18", 4.61168601413242e18L},
        LeseZeile{"LangeMantisse", "0,1000000000000000000000000000000000000001", 0.1L},
        LeseZeile{"Groesste", "1,18973149535723176502E4932", LDBL_MAX},
        LeseZeile{"KnappUeberGroessteAbgerundet", "1,189731495357231765022E4932", LDBL_MAX},
        LeseZeile{"KleinsteDenormale", "3,6451995318824746E-4951", LDBL_TRUE_MIN},
        LeseZeile{"UnterlaufZuNull", "1E-4952", 0.0L},
        LeseZeile{"RiesigerNegativerExponent", "-1E-999999999999999999999", -0.0L},
        LeseZeile{"NullMitRiesigemExponent", "0E999999999999999999999", 0.0L},
        LeseZeile{"KommaMitLeerzeichen", " , ", 0.0L},
        LeseZeile{"PlusOhneGanzteil", "+,5", 0.5L},
        LeseZeile{"ExponentUeberInt32Unterlauf", "1E-2147483649", 0.0L},
        LeseZeile{"ExponentMitFuehrendenNullen", "1E00000000000000000000000003", 1000.0L},
        LeseZeile{"TausendNullenUndExponent", "1" + std::string(5000, '0') + "E-5000", 1.0L},
        LeseZeile{"TausendNachkommaNullen", "0," + std::string(5000, '0') + "1E5001", 1.0L}),
    zahltest::zeilenName);

struct FehlerZeile {
    const char* name;
    std::string text;
};

void PrintTo(const FehlerZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

class TextZuZahlUngueltig : public ::testing::TestWithParam<FehlerZeile> {};

// Every rejected text must throw Rechenfehler with the whole input quoted, spaces included. An
// accepted text is a failure.
TEST_P(TextZuZahlUngueltig, ScheitertMitDemGanzenText)
{
    const std::string& text = GetParam().text;
    try {
        TextZuZahl(text);
        ADD_FAILURE() << "'" << text << "' was accepted";
    } catch (const Rechenfehler& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

// Only spaces are trimmed, and tabs are rejected. Point, hex and inf/nan forms are refused. An
// overflow is an error rather than infinity: 1,18973149535724E4932 already lies beyond LDBL_MAX.
INSTANTIATE_TEST_SUITE_P(Texte,
    TextZuZahlUngueltig,
    ::testing::Values(FehlerZeile{"Leer", ""},
        FehlerZeile{"NurLeerzeichen", "   "},
        FehlerZeile{"NurPlus", "+"},
        FehlerZeile{"NurMinus", " - "},
        FehlerZeile{"Buchstaben", "abc"},
        FehlerZeile{"Punkt", "1.5"},
        FehlerZeile{"NurPunkt", "."},
        FehlerZeile{"ZweiKommas", "1,5,"},
        FehlerZeile{"DoppeltesKomma", "1,,5"},
        FehlerZeile{"LeerzeichenInDerZahl", "1 5"},
        FehlerZeile{"LeerzeichenNachVorzeichen", "- 1"},
        FehlerZeile{"LeerzeichenVorKomma", "1 ,5"},
        FehlerZeile{"LeerzeichenVorExponent", "1 E5"},
        FehlerZeile{"LeerzeichenImExponent", "1E 5"},
        FehlerZeile{"ZweiVorzeichen", "+-1"},
        FehlerZeile{"ZweiExponentVorzeichen", "1e+-5"},
        FehlerZeile{"ZweiExponenten", "1E5E5"},
        FehlerZeile{"NurExponent", "E5"},
        FehlerZeile{"VorzeichenUndExponent", "-e5"},
        FehlerZeile{"KommaImExponent", "1E2,5"},
        FehlerZeile{"ExponentOhneZiffern", "1E"},
        FehlerZeile{"ExponentKleinOhneZiffern", "1e"},
        FehlerZeile{"ExponentNurPlus", "1E+"},
        FehlerZeile{"ExponentNurMinus", "1e-"},
        FehlerZeile{"ExponentOhneZiffernMitLeerzeichen", " 2,5E "},
        FehlerZeile{"KommaExponentOhneZiffern", ",e"},
        FehlerZeile{"Rest", "1,5x"},
        FehlerZeile{"Tabulator", "\t1"},
        FehlerZeile{"TabulatorAmEnde", "1\t"},
        FehlerZeile{"Hex", "0x10"},
        FehlerZeile{"Unendlich", "inf"},
        FehlerZeile{"KeineZahl", "nan"},
        FehlerZeile{"Ueberlauf", "1E4933"},
        FehlerZeile{"UeberlaufNegativ", "-1E4933"},
        FehlerZeile{"KnappUeberGroesste", "1,18973149535724E4932"},
        FehlerZeile{"RiesigerExponent", "1E999999999999999999999"},
        FehlerZeile{"ExponentUeberInt32", "1E2147483648"},
        FehlerZeile{"KleineMantisseRiesigerExponent", "0,0000000001E99999999999999999999"},
        FehlerZeile{"LangeZahlUeberlauf", std::string(5000, '9')}),
    zahltest::zeilenName);

// What ZahlZuText writes reads back as a value that writes the same text and
// lies within the rounding to 15 digits.
TEST(Rundreise, TextZuZahlNachZahlZuText)
{
    // Even iterations draw from the whole exponent range, and odd ones draw from biased exponents
    // 16353 to 16442, mostly fixed layouts.
    std::mt19937_64 zufall(314);
    for (int i = 0; i < 20000; ++i) {
        const unsigned exponent = i % 2 == 0 ? static_cast<unsigned>(zufall() % 32767)
                                             : 16383 - 30 + static_cast<unsigned>(zufall() % 90);
        const long double x = AusBits(zufall() & 1, exponent, zufall());
        const std::string text = ZahlZuText(x);
        const long double y = TextZuZahl(text);
        // The added LDBL_TRUE_MIN allows one denormal step of absolute slack, where the relative
        // bound falls below the spacing of denormal values.
        EXPECT_EQ(ZahlZuText(y), text);
        // |y - x| <= 2 · (half a unit of the 15th digit) <= |x| · 1E-14
        EXPECT_LE(std::fabs(y - x), std::fabs(x) * 1.0000001e-14L + LDBL_TRUE_MIN) << text;
    }
}

// ------------------------------------------------------------ GanzZuText

struct GanzZeile {
    const char* name;
    std::int64_t wert;
    const char* text;
};

void PrintTo(const GanzZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

class GanzZuTextTabelle : public ::testing::TestWithParam<GanzZeile> {};

TEST_P(GanzZuTextTabelle, SchreibtDezimal)
{
    // Plain decimal with no grouping. INT64_MIN must come out whole even though its magnitude has
    // no positive int64.
    EXPECT_EQ(GanzZuText(GetParam().wert), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Zahlen,
    GanzZuTextTabelle,
    ::testing::Values(GanzZeile{"Null", 0, "0"},
        GanzZeile{"Eins", 1, "1"},
        GanzZeile{"MinusEins", -1, "-1"},
        GanzZeile{"OhneGruppierung", 1234567890, "1234567890"},
        GanzZeile{"Groesste", INT64_MAX, "9223372036854775807"},
        GanzZeile{"Kleinste", INT64_MIN, "-9223372036854775808"}),
    zahltest::zeilenName);

// ------------------------------------------------------------ TextZuGanz

struct GanzLeseZeile {
    const char* name;
    const char* text;
    std::int32_t wert;
};

void PrintTo(const GanzLeseZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

class TextZuGanzGueltig : public ::testing::TestWithParam<GanzLeseZeile> {};

TEST_P(TextZuGanzGueltig, Liest)
{
    // Preset so that a success that writes nothing is caught, unless the expected value happened
    // to be 12345.
    std::int32_t wert = 12345;
    EXPECT_TRUE(TextZuGanz(GetParam().text, wert)) << GetParam().text;
    EXPECT_EQ(wert, GetParam().wert) << GetParam().text;
}

// Hex takes the prefix $, x, X, 0x or 0X after the sign. The 32 bits are taken as two's
// complement, so $FFFFFFFF is -1 and $80000000 is INT32_MIN. A minus sign then negates with
// wrap-around: -$80000000 stays INT32_MIN and -$FFFFFFFF is 1.
INSTANTIATE_TEST_SUITE_P(Texte,
    TextZuGanzGueltig,
    ::testing::Values(GanzLeseZeile{"Null", "0", 0},
        GanzLeseZeile{"Ganz", "123", 123},
        GanzLeseZeile{"Negativ", "-3", -3},
        GanzLeseZeile{"Plus", "+10", 10},
        GanzLeseZeile{"MinusNull", "-0", 0},
        GanzLeseZeile{"FuehrendeLeerzeichen", "   42", 42},
        GanzLeseZeile{"FuehrendeNullen", "007", 7},
        GanzLeseZeile{"VieleFuehrendeNullen", "00000000000000000002147483647", 2147483647},
        GanzLeseZeile{"Groesste", "2147483647", 2147483647},
        GanzLeseZeile{"Kleinste", "-2147483648", INT32_MIN},
        GanzLeseZeile{"HexDollar", "$FF", 255},
        GanzLeseZeile{"HexKlein", "$ff", 255},
        GanzLeseZeile{"HexX", "xFF", 255},
        GanzLeseZeile{"HexGrossX", "XfF", 255},
        GanzLeseZeile{"Hex0x", "0x1A", 26},
        GanzLeseZeile{"Hex0X", "0X1a", 26},
        GanzLeseZeile{"HexNull", "0x0", 0},
        GanzLeseZeile{"HexAlleBits", "$FFFFFFFF", -1},
        GanzLeseZeile{"HexVorzeichenbit", "$80000000", INT32_MIN},
        GanzLeseZeile{"HexNegiertVorzeichenbit", "-$80000000", INT32_MIN},
        GanzLeseZeile{"HexNegiert", "-$1", -1},
        GanzLeseZeile{"HexNegiertAlleBits", "-$FFFFFFFF", 1},
        GanzLeseZeile{"HexPlus", "+$10", 16},
        GanzLeseZeile{"HexFuehrendeNullen", "$0000000000000001", 1},
        GanzLeseZeile{"HexMitLeerzeichen", "  -0x7FFFFFFF", -2147483647}),
    zahltest::zeilenName);

struct GanzFehlerZeile {
    const char* name;
    const char* text;
};

void PrintTo(const GanzFehlerZeile& zeile, std::ostream* os) { zahltest::druckeName(zeile, os); }

class TextZuGanzUngueltig : public ::testing::TestWithParam<GanzFehlerZeile> {};

TEST_P(TextZuGanzUngueltig, ScheitertOhneZuSchreiben)
{
    // A rejected text must leave the output untouched, and the preset value proves no partial
    // result was stored.
    std::int32_t wert = 12345;
    EXPECT_FALSE(TextZuGanz(GetParam().text, wert)) << GetParam().text;
    EXPECT_EQ(wert, 12345);
}

// Unlike TextZuZahl, leading spaces are allowed but trailing ones are not. A sign may only precede
// the prefix. Decimal and hex values both fail beyond 32 bits, however many digits are given.
INSTANTIATE_TEST_SUITE_P(Texte,
    TextZuGanzUngueltig,
    ::testing::Values(GanzFehlerZeile{"Leer", ""},
        GanzFehlerZeile{"NurLeerzeichen", "   "},
        GanzFehlerZeile{"NurPlus", "+"},
        GanzFehlerZeile{"NurMinus", "-"},
        GanzFehlerZeile{"LeerzeichenNachVorzeichen", "- 1"},
        GanzFehlerZeile{"LeerzeichenAmEnde", "1 "},
        GanzFehlerZeile{"Tabulator", "\t1"},
        GanzFehlerZeile{"Komma", "1,5"},
        GanzFehlerZeile{"Punkt", "1.5"},
        GanzFehlerZeile{"ZweiVorzeichen", "+-1"},
        GanzFehlerZeile{"ZweiMinus", "--1"},
        GanzFehlerZeile{"UeberGroesste", "2147483648"},
        GanzFehlerZeile{"UnterKleinste", "-2147483649"},
        GanzFehlerZeile{"SehrLang", "99999999999999999999999999999"},
        GanzFehlerZeile{"Exponent", "1e3"},
        GanzFehlerZeile{"Buchstabe", "1a"},
        GanzFehlerZeile{"NurDollar", "$"},
        GanzFehlerZeile{"NurX", "x"},
        GanzFehlerZeile{"Nur0x", "0x"},
        GanzFehlerZeile{"HexUeber32Bit", "$100000000"},
        GanzFehlerZeile{"HexSehrLang", "0xFFFFFFFFFFFFFFFFFFFFFFFF"},
        GanzFehlerZeile{"HexFalscheZiffer", "$G"},
        GanzFehlerZeile{"HexLeerzeichen", "0x 1"},
        GanzFehlerZeile{"HexVorzeichenNachPrefix", "$-1"},
        GanzFehlerZeile{"ZweiPrefixe", "0x0x1"},
        GanzFehlerZeile{"NullVorDollar", "0$1"},
        GanzFehlerZeile{"Bruch", "1/2"}),
    zahltest::zeilenName);

// ------------------------------------------------------------ locale

// The comma, whatever the locale; the point is never a separator. The
// German locale, whose own separator is the comma, must exist (tools/deps
// makes it): without it a conversion that follows the process locale would
// pass unnoticed.
class Locale : public ::testing::TestWithParam<const char*> {
protected:
    // Puts the point locale back after each case so the remaining tests keep running under the
    // separator that PunktLocale set.
    void TearDown() override { ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr); }
};

TEST_P(Locale, KommaWasDasLocaleAuchSagt)
{
    const char* name = GetParam();
    // A missing locale fails the case instead of being skipped.
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " is missing; tools/deps makes it";
    EXPECT_EQ(ZahlZuText(-1234.5L), "-1234,5");
    EXPECT_EQ(ZahlZuText(1.5e-7L), "1,5E-7");
    EXPECT_EQ(ZahlZuText(0.1L), "0,1");
    EXPECT_EQ(TextZuZahl(" 1,25E1 "), 12.5L);
    EXPECT_EQ(TextZuZahl("-0,3"), -0.3L);
    // Under de_DE the locale's own separator is the comma, so the point must still be rejected and
    // the comma accepted.
    EXPECT_THROW(TextZuZahl("1.5"), Rechenfehler);
    std::int32_t wert = 0;
    EXPECT_FALSE(TextZuGanz("1.000", wert));
}

// gtest names may hold only letters, digits and underscores, so "de_DE.UTF-8" becomes
// "de_DE_UTF_8".
INSTANTIATE_TEST_SUITE_P(Namen,
    Locale,
    ::testing::Values("C.UTF-8", "de_DE.UTF-8"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

}  // namespace
