// The polar form beside a result: the exact root and pi forms with
// fractions, decimals only with reals, the fallbacks where the exact form
// does not fit, and the square factors behind the roots.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace zahltest;

// ---------------------------------------------------------------- square factors

struct ZerlegungFall {
    // One row per number handed to ZerlegeWurzel: the row name, the input, and the expected split
    // n = aussen² · innen with innen square-free, e.g. 8 = 2² · 2.
    const char* name;
    std::uint64_t n;
    std::uint64_t aussen;
    // Square-free part left under the root; for n = 0 the table expects aussen 0 and innen 1, so 0
    // = 0² · 1.
    std::uint64_t innen;
};

// Gives the parameterised test a printer for the row, so gtest reports the row by its name.
void PrintTo(const ZerlegungFall& f, std::ostream* os) { druckeName(f, os); }

class PolarWurzelzerlegung : public testing::TestWithParam<ZerlegungFall> {};

// Checks both halves of the split separately, so a failure shows whether the square factor or the
// remainder is off.
TEST_P(PolarWurzelzerlegung, AussenQuadratMalQuadratfrei)
{
    const ZerlegungFall& f = GetParam();
    const TWurzelZerlegung z = ZerlegeWurzel(f.n);
    EXPECT_EQ(z.aussen, f.aussen);
    EXPECT_EQ(z.innen, f.innen);
}

// The largest primes below 2^32 and 2^31: their products leave only rho to
// find the factors.
constexpr std::uint64_t kP32 = 4294967291;
// kP32 · kQ32 and kP32² stay below 2^64, so both products fit in the uint64_t the function takes.
constexpr std::uint64_t kQ32 = 4294967279;
// kP31² · 3 is about 1.38e19, still below 2^64 ≈ 1.84e19.
constexpr std::uint64_t kP31 = 2147483647;

// Rows span 0 and 1, small and perfect squares, powers of two and of ten, UINT64_MAX, and products
// of large primes, such as 2^63 = (2^31)² · 2.
INSTANTIATE_TEST_SUITE_P(Werte,
    PolarWurzelzerlegung,
    testing::Values(ZerlegungFall{"Null", 0, 0, 1},
        ZerlegungFall{"Eins", 1, 1, 1},
        ZerlegungFall{"Acht", 8, 2, 2},
        ZerlegungFall{"Quadratzahl841", 841, 29, 1},
        ZerlegungFall{"ZehnHoch18", 1000000000000000000, 1000000000, 1},
        ZerlegungFall{"ZweiHoch63", std::uint64_t{1} << 63, std::uint64_t{1} << 31, 2},
        ZerlegungFall{"SiebenPrimfaktorenQuadratfrei", UINT64_MAX, 1, UINT64_MAX},
        ZerlegungFall{"QuadratEinerGrossenPrimzahl", kP32* kP32, kP32, 1},
        ZerlegungFall{"ZweiGrossePrimzahlen", kP32* kQ32, 1, kP32* kQ32},
        ZerlegungFall{"GrossesQuadratMalDrei", kP31* kP31 * 3, kP31, 3},
        ZerlegungFall{"GrossePrimzahl", kP32, 1, kP32},
        // Squares whose prime lies above the trial division: rho must find it.
        ZerlegungFall{"QuadratDerErstenPrimzahlUeber255MalGrossePrimzahl",
            257ULL * 257 * 279288771574243,
            257,
            279288771574243},
        ZerlegungFall{"QuadratNahe2Hoch20MalPrimzahlNahe2Hoch24",
            1048573ULL * 1048573 * 16777213,
            1048573,
            16777213},
        ZerlegungFall{"DreiPrimzahlenNahe2Hoch21",
            2097143ULL * 2097133 * 2097131,
            1,
            2097143ULL * 2097133 * 2097131}),
    zeilenName);

// ---------------------------------------------------------------- both methods

TKomplexBruch B(std::int64_t re, std::int64_t im) { return {{re, 1}, {im, 1}}; }
// Builds the extended-real twin of a B(...) value, so each row can give the same number to both
// methods.
TKomplex R(long double re, long double im) { return {re, im}; }

// One number in two representations; the texts differ per method, but both results must reach the
// same numeric r and phi.
struct PolarFall {
    const char* name;
    TKomplexBruch bruch;
    // The same value as extended reals, handed to PolarformReal.
    TKomplex real;
    // With fractions: r, phi, exponential form, words.
    const char* betragB;
    const char* winkelB;
    const char* exponentialB;
    // Spoken form, checked for the fraction method only.
    const char* worteB;
    // With reals.
    const char* betragR;
    const char* winkelR;
    const char* exponentialR;
    // Expected modulus; a zero here also means both methods must report the angle as undefined.
    long double r;
    // Expected angle in radians, given via Pi and PiHalbe, e.g. -3 · Pi / 4 for -1 - i.
    long double phi;
};

void PrintTo(const PolarFall& f, std::ostream* os) { druckeName(f, os); }

// MitMeldungen supplies the meldungen list, which this test expects to stay empty for every row.
class PolarBeideMethoden : public MitMeldungen<testing::TestWithParam<PolarFall>> {};

TEST_P(PolarBeideMethoden, TexteUndWerte)
{
    const PolarFall& f = GetParam();
    const TPolarform b = PolarformBruch(f.bruch);
    EXPECT_EQ(b.betrag, f.betragB);
    EXPECT_EQ(b.winkel, f.winkelB);
    EXPECT_EQ(b.exponential, f.exponentialB);
    EXPECT_EQ(b.gesprochen, f.worteB);
    const TPolarform r = PolarformReal(f.real);
    EXPECT_EQ(r.betrag, f.betragR);
    EXPECT_EQ(r.winkel, f.winkelR);
    EXPECT_EQ(r.exponential, f.exponentialR);
    // Runs the same numeric checks on both results, so the exact and the decimal method must agree
    // on r and phi.
    for (const TPolarform& p : {b, r}) {
        EXPECT_NEAR(p.r, f.r, 1e-17L);
        EXPECT_NEAR(p.phi, f.phi, 1e-17L);
        // winkelDefiniert is false exactly when r is zero, matching the "φ nicht definiert" texts
        // of the Null row.
        EXPECT_EQ(p.winkelDefiniert, f.r != 0.0L);
    }
    EXPECT_TRUE(meldungen.empty());
}

const TKomplexBruch kI = B(0, 1);
const TKomplexBruch kEinsPlusI = B(1, 1);
// (1/2 + i/2)² = 1/4 - 1/4 + 2 · 1/4 i = i/2, which gives the row with r = 1/2 and φ = 90°.
const TKomplexBruch kHalbePlusHalbeI{{1, 2}, {1, 2}};
const TKomplex kIR = R(0, 1);
const TKomplex kEinsPlusIR = R(1, 1);
const TKomplex kHalbePlusHalbeIR = R(0.5L, 0.5L);

// Exact values are written with "=", others with "≈". Example: 2i · (1 + i) = -2 + 2i has |z|² = 8
// = 2² · 2, so the fraction method writes r = 2·√2 and 3π/4, while the real method writes r ≈
// 2,8284 and the angle 2,3562 in radians.
INSTANTIATE_TEST_SUITE_P(Ergebnisse,
    PolarBeideMethoden,
    testing::Values(PolarFall{"Eins",
                        B(1, 0),
                        R(1, 0),
                        "r = 1",
                        "φ = 0°",
                        "z = e^(i·0)",
                        "Betrag: 1; Winkel: 0 Grad",
                        "r = 1",
                        "φ = 0°",
                        "z = e^(i·0)",
                        1.0L,
                        0.0L},
        PolarFall{"I",
            kI,
            kIR,
            "r = 1",
            "φ = 90° = π/2",
            "z = e^(i·π/2)",
            "Betrag: 1; Winkel: 90 Grad, gleich Pi Halbe",
            "r = 1",
            "φ = 90°",
            "z ≈ e^(i·1,5708)",
            1.0L,
            PiHalbe},
        PolarFall{"MinusEins",
            B(-1, 0),
            R(-1, 0),
            "r = 1",
            "φ = 180° = π",
            "z = e^(i·π)",
            "Betrag: 1; Winkel: 180 Grad, gleich Pi",
            "r = 1",
            "φ = 180°",
            "z ≈ e^(i·3,1416)",
            1.0L,
            Pi},
        PolarFall{"MinusI",
            B(0, -1),
            R(0, -1),
            "r = 1",
            "φ = -90° = -π/2",
            "z = e^(-i·π/2)",
            "Betrag: 1; Winkel: minus 90 Grad, gleich minus Pi Halbe",
            "r = 1",
            "φ = -90°",
            "z ≈ e^(-i·1,5708)",
            1.0L,
            -PiHalbe},
        PolarFall{"EinsPlusI",
            kEinsPlusI,
            kEinsPlusIR,
            "r = √2",
            "φ = 45° = π/4",
            "z = √2 · e^(i·π/4)",
            "Betrag: Wurzel aus 2; Winkel: 45 Grad, gleich Pi Viertel",
            "r ≈ 1,4142",
            "φ = 45°",
            "z ≈ 1,4142 · e^(i·0,7854)",
            std::sqrt(2.0L),
            Pi / 4},
        PolarFall{"MinusEinsMinusI",
            B(-1, -1),
            R(-1, -1),
            "r = √2",
            "φ = -135° = -3π/4",
            "z = √2 · e^(-i·3π/4)",
            "Betrag: Wurzel aus 2; Winkel: minus 135 Grad, gleich minus drei Pi Viertel",
            "r ≈ 1,4142",
            "φ = -135°",
            "z ≈ 1,4142 · e^(-i·2,3562)",
            std::sqrt(2.0L),
            -3 * Pi / 4},
        PolarFall{"DreiPlusVierI",
            B(3, 4),
            R(3, 4),
            "r = 5",
            "φ ≈ 53,13°",
            "z ≈ 5 · e^(i·0,9273)",
            "Betrag: 5; Winkel: ungefähr 53,13 Grad",
            "r = 5",
            "φ ≈ 53,13°",
            "z ≈ 5 · e^(i·0,9273)",
            5.0L,
            std::atan2(4.0L, 3.0L)},
        PolarFall{"ZweiIMalEinsPlusI",
            KBMul(B(0, 2), kEinsPlusI),
            KMul(R(0, 2), kEinsPlusIR),
            "r = 2·√2",
            "φ = 135° = 3π/4",
            "z = 2·√2 · e^(i·3π/4)",
            "Betrag: 2 mal Wurzel aus 2; Winkel: 135 Grad, gleich drei Pi Viertel",
            "r ≈ 2,8284",
            "φ = 135°",
            "z ≈ 2,8284 · e^(i·2,3562)",
            2 * std::sqrt(2.0L),
            3 * Pi / 4},
        PolarFall{"ZweiIDurchEinsPlusI",
            KBDiv(B(0, 2), kEinsPlusI),
            KDiv(R(0, 2), kEinsPlusIR),
            "r = √2",
            "φ = 45° = π/4",
            "z = √2 · e^(i·π/4)",
            "Betrag: Wurzel aus 2; Winkel: 45 Grad, gleich Pi Viertel",
            "r ≈ 1,4142",
            "φ = 45°",
            "z ≈ 1,4142 · e^(i·0,7854)",
            std::sqrt(2.0L),
            Pi / 4},
        PolarFall{"Null",
            B(0, 0),
            R(0, 0),
            "r = 0",
            "φ nicht definiert",
            "z = 0",
            "Betrag: 0; Winkel: nicht definiert",
            "r = 0",
            "φ nicht definiert",
            "z = 0",
            0.0L,
            0.0L},
        // 3/10 and 4/10 are not binary: the extended parts only come near them.
        PolarFall{"DreiZehntelPlusVierZehntelI",
            {{3, 10}, {2, 5}},
            R(0.3L, 0.4L),
            "r = 1/2",
            "φ ≈ 53,13°",
            "z ≈ 1/2 · e^(i·0,9273)",
            "Betrag: 1 durch 2; Winkel: ungefähr 53,13 Grad",
            "r ≈ 0,5",
            "φ ≈ 53,13°",
            "z ≈ 0,5 · e^(i·0,9273)",
            0.5L,
            std::atan2(4.0L, 3.0L)},
        PolarFall{"HalbePlusHalbeIQuadriert",
            KBMul(kHalbePlusHalbeI, kHalbePlusHalbeI),
            KMul(kHalbePlusHalbeIR, kHalbePlusHalbeIR),
            "r = 1/2",
            "φ = 90° = π/2",
            "z = 1/2 · e^(i·π/2)",
            "Betrag: 1 durch 2; Winkel: 90 Grad, gleich Pi Halbe",
            "r = 0,5",
            "φ = 90°",
            "z ≈ 0,5 · e^(i·1,5708)",
            0.5L,
            PiHalbe}),
    zeilenName);

// ---------------------------------------------------------------- exact moduli and fallbacks

struct BetragFall {
    const char* name;
    TKomplexBruch z;
    const char* betrag;
    const char* winkel;
    const char* exponential;
    // True in every row whose modulus text reads "r = ..."; the rows that fall back to "≈"
    // decimals or "nicht definiert" expect false.
    bool betragExakt;
};

void PrintTo(const BetragFall& f, std::ostream* os) { druckeName(f, os); }

class PolarMitBruechen : public MitMeldungen<testing::TestWithParam<BetragFall>> {};

// No overflow message either: the texts sit beside a result already shown.
TEST_P(PolarMitBruechen, BetragUndWinkel)
{
    const BetragFall& f = GetParam();
    // Only the fraction method is called, since the root forms checked here come from it alone.
    const TPolarform p = PolarformBruch(f.z);
    EXPECT_EQ(p.betrag, f.betrag);
    EXPECT_EQ(p.winkel, f.winkel);
    EXPECT_EQ(p.exponential, f.exponential);
    EXPECT_EQ(p.betragExakt, f.betragExakt);
    EXPECT_TRUE(meldungen.empty());
}

// GrossesQuadrat takes 3 · 2^59 and 4 · 2^59, giving |z| = 5 · 2^59 = 2882303761517117440,
// although |z|² is near 2^123.
constexpr std::int64_t kZwei62 = std::int64_t{1} << 62;
// |z|² = 2 · 3037000499², just below 2^64.
constexpr std::int64_t kRand64 = 3037000499;

// Worked rows: (21/50)² + (2/5)² = 441/2500 + 400/2500 = 841/2500, so r = 29/50. 4/9 + 4/9 = 8/9
// gives 2·√2/3. -4/8 and 3/-6 both reduce to -1/2, giving √2/2 at -135°. For B(2^62, 2^62), |z|² =
// 2^125 is not a square, so the decimal 2^62 · √2 ≈ 6,5219E18 is written instead.
INSTANTIATE_TEST_SUITE_P(Wurzeln,
    PolarMitBruechen,
    testing::Values(BetragFall{"Wurzel841Durch2500",
                        {{21, 50}, {2, 5}},
                        "r = 29/50",
                        "φ ≈ 43,6°",
                        "z ≈ 29/50 · e^(i·0,761)",
                        true},
        BetragFall{
            "WurzelAcht", B(2, 2), "r = 2·√2", "φ = 45° = π/4", "z = 2·√2 · e^(i·π/4)", true},
        BetragFall{"WurzelEinHalb",
            kHalbePlusHalbeI,
            "r = √2/2",
            "φ = 45° = π/4",
            "z = √2/2 · e^(i·π/4)",
            true},
        BetragFall{
            "WurzelFuenfBleibt", B(1, 2), "r = √5", "φ ≈ 63,43°", "z ≈ √5 · e^(i·1,1071)", true},
        BetragFall{"WurzelAchtNeuntel",
            {{2, 3}, {-2, 3}},
            "r = 2·√2/3",
            "φ = -45° = -π/4",
            "z = 2·√2/3 · e^(-i·π/4)",
            true},
        // 5·√2/5: the factor in front and the denominator share 5.
        BetragFall{"VorfaktorGekuerzt",
            {{7, 5}, {1, 5}},
            "r = √2",
            "φ ≈ 8,13°",
            "z ≈ √2 · e^(i·0,1419)",
            true},
        BetragFall{"UngekuerzteEingabe",
            {{-4, 8}, {3, -6}},
            "r = √2/2",
            "φ = -135° = -3π/4",
            "z = √2/2 · e^(-i·3π/4)",
            true},
        BetragFall{"NahAnZweiHoch64",
            B(kRand64, -kRand64),
            "r = 3037000499·√2",
            "φ = -45° = -π/4",
            "z = 3037000499·√2 · e^(-i·π/4)",
            true},
        // Beyond 64 bits only a perfect square stays exact.
        BetragFall{"GrossesQuadrat",
            B(kZwei62 / 8 * 3, kZwei62 / 2),
            "r = 2882303761517117440",
            "φ ≈ 53,13°",
            "z ≈ 2882303761517117440 · e^(i·0,9273)",
            true},
        BetragFall{"ZuLangFuerDieZeile",
            {{1, 1000003}, {1, 999983}},
            "r ≈ 1,41422346214947E-6",
            "φ ≈ 45°",
            "z ≈ 1,41422346214947E-6 · e^(i·0,7854)",
            false},
        // KBBetragQuadrat would warn here and wrap; the decimal replaces the root.
        BetragFall{"BetragsquadratUeberlaeuft",
            B(kZwei62, kZwei62),
            "r ≈ 6,52190891266639E18",
            "φ = 45° = π/4",
            "z ≈ 6,52190891266639E18 · e^(i·π/4)",
            false},
        BetragFall{"NennerUeber64Bit",
            {{1, 4294967311}, {1, -4294967291}},
            "r ≈ 3,29272253608036E-10",
            "φ ≈ -45°",
            "z ≈ 3,29272253608036E-10 · e^(-i·0,7854)",
            false},
        BetragFall{"NennerNull",
            {{1, 0}, {1, 1}},
            "r nicht definiert",
            "φ nicht definiert",
            "z nicht definiert",
            false}),
    zeilenName);

// ---------------------------------------------------------------- edge cases

struct RandFall {
    const char* name;
    // A result already computed by PolarformReal or PolarformBruch when the rows are built; the
    // test only reads its texts.
    TPolarform polarform;
    const char* betrag;
    const char* winkel;
    const char* exponential;
};

void PrintTo(const RandFall& f, std::ostream* os) { druckeName(f, os); }

class PolarGrenzfall : public testing::TestWithParam<RandFall> {};

// Checks the texts only; the numeric r and phi of these edge cases are not compared.
TEST_P(PolarGrenzfall, Texte)
{
    const RandFall& f = GetParam();
    EXPECT_EQ(f.polarform.betrag, f.betrag);
    EXPECT_EQ(f.polarform.winkel, f.winkel);
    EXPECT_EQ(f.polarform.exponential, f.exponential);
}

// For -1 - 10^-5 i, |z|² = 1 + 10^-10 = 10000000001/10^10; the denominator's root is 100000,
// giving r = √10000000001/100000. The angle lies just above -180° but is written as 180°.
INSTANTIATE_TEST_SUITE_P(Werte,
    PolarGrenzfall,
    // (-180°, 180°]: -180° is never written, not even rounded.
    testing::Values(RandFall{"RealMinusNullImaginaer",
                        PolarformReal(R(-1, -0.0L)),
                        "r = 1",
                        "φ = 180°",
                        "z ≈ e^(i·3,1416)"},
        RandFall{"BruchKnappUnterMinus180",
            PolarformBruch({{-1, 1}, {-1, 100000}}),
            "r = √10000000001/100000",
            "φ ≈ 180°",
            "z ≈ √10000000001/100000 · e^(i·3,1416)"},
        RandFall{"RealKnappUnterMinus180",
            PolarformReal(R(-1, -1e-5L)),
            "r ≈ 1",
            "φ ≈ 180°",
            "z ≈ 1 · e^(i·3,1416)"},
        // The extended modulus is 5 to the last bit, but 3 + 2^-62 squared is
        // not exact: 5 is rounded.
        RandFall{"RealBetragNurGerundetFuenf",
            PolarformReal(R(3 + 0x1p-62L, 4)),
            "r ≈ 5",
            "φ ≈ 53,13°",
            "z ≈ 5 · e^(i·0,9273)"}),
    zeilenName);

}  // namespace
