// Argument, real powers and n-th roots over extended reals.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using zahltest::FehlerFall;
using zahltest::startwert;

using Fehlertext::DivisionDurchNullReal;
using Fehlertext::Ueberlauf;
using Fehlertext::UngueltigeOperation;

// sin of the extended value of pi: pi lies 5.0165e-20 below it.
constexpr long double sinPiExt = -5.0165576126683320235e-20L;

// ---------------------------------------------------------------- KArg

struct ArgFall {
    const char* name;
    TKomplex z;
    // Expected angle in radians, as returned by KArg.
    long double erwartet;
    long double toleranz;  // 0: exactly
};

// Test listings show the row name, not the bytes of the row.
void PrintTo(const ArgFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KArgTabelle : public testing::TestWithParam<ArgFall> {};

// With tolerance 0 the long double result must match exactly; otherwise both sides are converted
// to double before the tolerance comparison.
TEST_P(KArgTabelle, Winkel)
{
    const auto& p = GetParam();
    const long double r = KArg(p.z);
    if (p.toleranz == 0.0L)
        EXPECT_EQ(r, p.erwartet);
    else
        EXPECT_NEAR(static_cast<double>(r),
            static_cast<double>(p.erwartet),
            static_cast<double>(p.toleranz));
}

// The sign of a zero part does not change the result: (-1, -0) gives Pi and (-0, -0) gives 0. The
// table expects 3π/2 for -i and 5π/4 for the third quadrant, but -π/4 for the fourth. The start
// value -0.3 + 0.7i lies in the second quadrant at about 1.9757.
const ArgFall argFaelle[] = {
    {"Positive_reelle_Achse", {1, 0}, 0.0L, 0},
    {"Negative_reelle_Achse", {-1, 0}, Pi, 0},
    {"Positive_imaginaere_Achse", {0, 1}, PiHalbe, 0},
    {"Negative_imaginaere_Achse", {0, -1}, DreiPiHalbe, 0},
    {"Ursprung", {0, 0}, 0.0L, 0},
    {"Minus_nullen_zaehlen_als_null", {-0.0L, -0.0L}, 0.0L, 0},
    {"Negativ_reell_mit_minus_null_imaginaer", {-1, -0.0L}, Pi, 0},
    {"Imaginaer_mit_minus_null_reell", {-0.0L, 2}, PiHalbe, 0},
    {"Vierter_Quadrant", {1, -1}, -Pi / 4, 1e-18L},
    {"Dritter_Quadrant", {-1, -1}, 5 * Pi / 4, 1e-18L},
    {"Zweiter_Quadrant", {-1, 1}, 3 * Pi / 4, 1e-18L},
    {"Erster_Quadrant", {1, 1}, Pi / 4, 1e-18L},
    {"Startwert", startwert, 1.9756881130799802L, 1e-15L},
};

// zeilenName names each generated test after the row's name field.
INSTANTIATE_TEST_SUITE_P(Zeilen, KArgTabelle, testing::ValuesIn(argFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- Potenz

struct PotenzFall {
    const char* name;
    long double basis, exponent;
    long double erwartet;
    long double relToleranz;  // 0: exactly
};

void PrintTo(const PotenzFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class PotenzTabelle : public testing::TestWithParam<PotenzFall> {};

// The tolerance is relative: |r - erwartet| must not exceed relToleranz · |erwartet|. Rows that
// expect 0 therefore use tolerance 0, and the streamed double shows r on failure.
TEST_P(PotenzTabelle, Wert)
{
    const auto& p = GetParam();
    const long double r = Potenz(p.basis, p.exponent);
    if (p.relToleranz == 0.0L)
        EXPECT_EQ(r, p.erwartet);
    else
        EXPECT_LE(std::fabs(r - p.erwartet), p.relToleranz * std::fabs(p.erwartet))
            << static_cast<double>(r);
}

// Integer exponents up to 2147483647 follow the integer rule; a larger exponent is expected to
// match exp(x · log1p(ε)). 10^-4000 is still representable in long double, while 0.1^5000 and
// 0.5^20000.5 fall below the range and are expected to give 0 without an error.
const PotenzFall potenzFaelle[] = {
    {"Exponent_null", 5, 0, 1, 0},
    {"Null_hoch_null", 0, 0, 1, 0},
    {"Null_hoch_positive_Ganzzahl", 0, 2, 0, 0},
    {"Null_hoch_positiver_Bruch", 0, 0.5L, 0, 0},
    {"Minus_null_hoch_positiv", -0.0L, 3, 0, 0},
    {"Zwei_hoch_zehn", 2, 10, 1024, 0},
    {"Negative_Basis_ungerade_Ganzzahl", -2, 3, -8, 0},
    {"Negativer_ganzer_Exponent", 2, -2, 0.25L, 0},
    {"Exponent_eins_gibt_die_Basis", 0.7L, 1, 0.7L, 0},
    // 3^40 needs all 64 significand bits: only the exact product chain hits it.
    {"Drei_hoch_vierzig_exakt", 3, 40, 12157665459056928801.0L, 0},
    {"Groesster_Exponent_der_Ganzzahlregel", 1, 2147483647.0L, 1, 0},
    {"Gebrochener_Exponent", 2, 0.5L, 1.41421356237309504880L, 1e-18L},
    {"Exponent_jenseits_int32_nimmt_Logarithmus",
        1.0L + 0x1p-40L,
        2147483648.0L,
        std::exp(2147483648.0L * std::log1p(0x1p-40L)),
        1e-15L},
    {"Winziges_Ergebnis", 10, -4000, 1e-4000L, 1e-17L},
    {"Ergebnis_unter_dem_Bereich_wird_null", 0.1L, 5000, 0, 0},
    {"Logarithmusregel_unterlaeuft_zu_null", 0.5L, 20000.5L, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, PotenzTabelle, testing::ValuesIn(potenzFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- KPotenz

struct KPotenzFall {
    const char* name;
    TKomplex z;
    long double x;
    TKomplex erwartet;
    long double toleranz;  // 0: exactly
};

void PrintTo(const KPotenzFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KPotenzTabelle : public testing::TestWithParam<KPotenzFall> {};

TEST_P(KPotenzTabelle, Wert)
{
    const auto& p = GetParam();
    const TKomplex r = KPotenz(p.z, p.x);
    // Exact rows compare both parts for equality, so even the sign of a tiny residual counts.
    if (p.toleranz == 0.0L) {
        EXPECT_EQ(r.Re, p.erwartet.Re);
        EXPECT_EQ(r.Im, p.erwartet.Im);
    } else {
        EXPECT_LE(std::fabs(r.Re - p.erwartet.Re), p.toleranz) << static_cast<double>(r.Re);
        EXPECT_LE(std::fabs(r.Im - p.erwartet.Im), p.toleranz) << static_cast<double>(r.Im);
    }
}

// cos(π/4) = sin(π/4) = √2/2, the parts of roots at odd multiples of π/4.
const long double wurzelHalb = 0.70710678118654752440L;

// Via the angle: KArg(-i) is 3π/2, so its square root lies at 3π/4 and is (-√½, √½), not (√½,
// -√½). The real part for the root of -1 is half of sinPiExt. Also (-0.3 + 0.7i)² = 0.09 - 0.49 -
// 0.42i = -0.4 - 0.42i.
const KPotenzFall kPotenzFaelle[] = {
    {"Null_hoch_null", {0, 0}, 0, {1, 0}, 0},
    {"Null_quadriert", {0, 0}, 2, {0, 0}, 0},
    {"Zwei_hoch_zehn_exakt", {2, 0}, 10, {1024, 0}, 0},
    // 2·(pi/2) is the extended pi, whose sine is a tiny negative number.
    {"i_quadriert", {0, 1}, 2, {-1, sinPiExt}, 1e-30L},
    {"Wurzel_aus_minus_i_hat_Winkel_3pi_4", {0, -1}, 0.5L, {-wurzelHalb, wurzelHalb}, 1e-18L},
    {"Wurzel_aus_minus_eins", {-1, 0}, 0.5L, {-2.5082788063341660118e-20L, 1}, 1e-30L},
    {"Kubik_von_eins_plus_i", {1, 1}, 3, {-2, 2}, 1e-17L},
    {"Kehrwert_von_eins_plus_i", {1, 1}, -1, {0.5L, -0.5L}, 1e-18L},
    {"Startwert_quadriert", startwert, 2, {-0.4L, -0.42L}, 1e-17L},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, KPotenzTabelle, testing::ValuesIn(kPotenzFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- KWurzeln

struct WurzelFall {
    const char* name;
    TKomplex z;
    int n;
    // radius is |z|^(1/n); winkel is the argument of z itself, not divided by n, as the rows with
    // n = 5 and n = 16 both expect 1.9757.
    long double radius, winkel;
    std::vector<std::pair<std::size_t, TKomplex>> bekannteWurzeln;  // (k, root k)
    // Absolute bound for radius, winkel and the listed roots; the checks after the loop use a
    // fixed 1e-15.
    long double toleranz;
};

void PrintTo(const WurzelFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KWurzelnTabelle : public testing::TestWithParam<WurzelFall> {};

TEST_P(KWurzelnTabelle, RadiusWinkelUndWurzeln)
{
    const auto& p = GetParam();
    const TWurzeln w = KWurzeln(p.z, p.n);
    // ASSERT stops the test if the count differs, so the indexing below never reads past the
    // vector.
    ASSERT_EQ(w.wurzeln.size(), static_cast<std::size_t>(p.n));
    EXPECT_NEAR(static_cast<double>(w.radius),
        static_cast<double>(p.radius),
        static_cast<double>(p.toleranz));
    EXPECT_NEAR(static_cast<double>(w.winkel),
        static_cast<double>(p.winkel),
        static_cast<double>(p.toleranz));
    for (const auto& [k, wurzel] : p.bekannteWurzeln) {
        SCOPED_TRACE("root " + std::to_string(k));
        // Guards against a row listing an index k at or above n.
        ASSERT_LT(k, w.wurzeln.size());
        EXPECT_NEAR(static_cast<double>(w.wurzeln[k].Re),
            static_cast<double>(wurzel.Re),
            static_cast<double>(p.toleranz));
        EXPECT_NEAR(static_cast<double>(w.wurzeln[k].Im),
            static_cast<double>(wurzel.Im),
            static_cast<double>(p.toleranz));
    }
    // Every root lies on the circle and, raised to n, gives z back.
    for (std::size_t k = 0; k < w.wurzeln.size(); ++k) {
        SCOPED_TRACE("root " + std::to_string(k));
        // Raises the root by n repeated KMul products instead of calling KPotenz, so the check
        // does not depend on the power routine.
        TKomplex potenz{1, 0};
        for (int i = 0; i < p.n; ++i)
            potenz = KMul(potenz, w.wurzeln[k]);
        EXPECT_NEAR(
            static_cast<double>(KBetrag(w.wurzeln[k])), static_cast<double>(w.radius), 1e-15);
        EXPECT_NEAR(static_cast<double>(potenz.Re), static_cast<double>(p.z.Re), 1e-15);
        EXPECT_NEAR(static_cast<double>(potenz.Im), static_cast<double>(p.z.Im), 1e-15);
    }
}

// Root k lies at angle (winkel + 2πk)/n. For n = 5, k = 3: (1.9757 + 18.850)/5 ≈ 4.165, and
// 0.94698 · cos 4.165 ≈ -0.4928, as listed. The radius is √0.58^(1/5) ≈ 0.94698.
const WurzelFall wurzelFaelle[] = {
    {"Fuenfte_Wurzeln_des_Startwerts",
        startwert,
        5,
        0.9469843446L,
        1.9756881131L,
        {{0, {0.8740131376L, 0.3645276179L}}, {3, {-0.4928275238L, -0.8086410704L}}},
        1e-9L},
    {"Quadratwurzeln_aus_eins", {1, 0}, 2, 1, 0, {{0, {1, 0}}, {1, {-1, 0}}}, 1e-18L},
    {"Quadratwurzeln_aus_i",
        {0, 1},
        2,
        1,
        PiHalbe,
        {{0, {wurzelHalb, wurzelHalb}}, {1, {-wurzelHalb, -wurzelHalb}}},
        1e-18L},
    {"Quadratwurzeln_aus_minus_i",
        {0, -1},
        2,
        1,
        DreiPiHalbe,
        {{0, {-wurzelHalb, wurzelHalb}}, {1, {wurzelHalb, -wurzelHalb}}},
        1e-18L},
    {"Kubikwurzeln_aus_null", {0, 0}, 3, 0, 0, {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}}, 0},
    {"Sechzehn_Wurzeln_des_Startwerts", startwert, 16, 0.9831213437L, 1.9756881131L, {}, 1e-9L},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, KWurzelnTabelle, testing::ValuesIn(wurzelFaelle), zahltest::zeilenName);

// Root 1 of 1 lies at the extended π, so its imaginary part is exactly sinPiExt, not 0.
TEST(KWurzeln, ZweiteQuadratwurzelAusEinsHatWinzigenNegativenImaginaerteil)
{
    const TWurzeln w = KWurzeln({1, 0}, 2);
    EXPECT_EQ(w.radius, 1.0L);
    EXPECT_EQ(w.winkel, 0.0L);
    EXPECT_EQ(w.wurzeln[0].Re, 1.0L);
    EXPECT_EQ(w.wurzeln[0].Im, 0.0L);
    EXPECT_EQ(w.wurzeln[1].Re, -1.0L);
    EXPECT_EQ(w.wurzeln[1].Im, sinPiExt);
}

TEST(KWurzeln, EineWurzelIstDieZahlSelbst)
{
    const TWurzeln w = KWurzeln(startwert, 1);
    ASSERT_EQ(w.wurzeln.size(), 1u);
    EXPECT_EQ(w.radius, KBetrag(startwert));  // exponent 1: the modulus itself
    EXPECT_EQ(w.winkel, KArg(startwert));
    // With n = 1 the single root is the start value itself, -0.3 + 0.7i.
    EXPECT_NEAR(static_cast<double>(w.wurzeln[0].Re), -0.3, 1e-18);
    EXPECT_NEAR(static_cast<double>(w.wurzeln[0].Im), 0.7, 1e-18);
}

// The sixteen roots of the start value against values computed apart with
// 200-bit arithmetic from the exact extended parts of -3/10 + 7/10 i. The
// bound of 2E-18 is about 18 units in the last place near 1; the roots
// are found within 4E-19.
TEST(KWurzeln, SechzehnWurzelnDesStartwerts)
{
    // Each entry k + 4 is entry k turned by 90°, (Re, Im) becoming (-Im, Re), because 4 steps of
    // 2π/16 make π/2.
    const TKomplex erwartet[16] = {
        {0.9756358225085832131594808L, 0.1210880600325625697359487L},
        {0.8550315731688035116720802L, 0.4852304455915046663074939L},
        {0.604256517694585316432945L, 0.7755008944340828198342452L},
        {0.2614888850003396000909553L, 0.9477083620321856879473252L},
        {-0.1210880600325625697359487L, 0.9756358225085832131594808L},
        {-0.4852304455915046663074939L, 0.8550315731688035116720802L},
        {-0.7755008944340828198342452L, 0.604256517694585316432945L},
        {-0.9477083620321856879473252L, 0.2614888850003396000909553L},
        {-0.9756358225085832131594808L, -0.1210880600325625697359487L},
        {-0.8550315731688035116720802L, -0.4852304455915046663074939L},
        {-0.604256517694585316432945L, -0.7755008944340828198342452L},
        {-0.2614888850003396000909553L, -0.9477083620321856879473252L},
        {0.1210880600325625697359487L, -0.9756358225085832131594808L},
        {0.4852304455915046663074939L, -0.8550315731688035116720802L},
        {0.7755008944340828198342452L, -0.604256517694585316432945L},
        {0.9477083620321856879473252L, -0.2614888850003396000909553L},
    };
    const TWurzeln w = KWurzeln(startwert, 16);
    ASSERT_EQ(w.wurzeln.size(), 16u);
    // 0.98312... is |z|^(1/16) = 0.58^(1/32), since |z|² = 0.09 + 0.49 = 0.58.
    EXPECT_LE(std::fabs(w.radius - 0.9831213437030289413693725L), 2e-18L);
    EXPECT_LE(std::fabs(w.winkel - 1.975688113079980042562088L), 2e-18L);
    for (std::size_t k = 0; k < 16; ++k) {
        SCOPED_TRACE("root " + std::to_string(k));
        EXPECT_LE(std::fabs(w.wurzeln[k].Re - erwartet[k].Re), 2e-18L);
        EXPECT_LE(std::fabs(w.wurzeln[k].Im - erwartet[k].Im), 2e-18L);
    }
}

// ---------------------------------------------------------------- errors

class PotenzFehler : public zahltest::FehlerTabelle {};

// Passes only if the call throws and the message is exactly the row's text.
TEST_P(PotenzFehler, WirftGenauDenText) { PruefeText(); }

// A zero base with a negative exponent, integer or fractional, is a real division by zero; a
// negative base with a fractional exponent is an invalid operation. 10^5000 exceeds the long
// double range, which ends near 1.19e4932. KWurzeln with n = 0 counts as division by zero.
const FehlerFall fehlerFaelle[] = {
    {"Potenz_null_hoch_negative_Ganzzahl", [] { Potenz(0, -1); }, DivisionDurchNullReal},
    {"Potenz_minus_null_hoch_negative_Ganzzahl", [] { Potenz(-0.0L, -3); }, DivisionDurchNullReal},
    {"Potenz_null_hoch_negativer_Bruch", [] { Potenz(0, -0.5L); }, DivisionDurchNullReal},
    {"Potenz_negative_Basis_Bruch", [] { Potenz(-8, 1.0L / 3.0L); }, UngueltigeOperation},
    {"Potenz_Ueberlauf", [] { Potenz(10, 5000); }, Ueberlauf},
    {"Potenz_Ueberlauf_beim_Quadrieren", [] { Potenz(2, 2147483647.0L); }, Ueberlauf},
    {"Potenz_Ueberlauf_in_der_Exponentialfunktion", [] { Potenz(10, 5000.5L); }, Ueberlauf},
    // The power is formed first and inverted afterwards, so 10^5000 overflows
    // before its reciprocal could underflow.
    {"Potenz_negativer_Exponent_laeuft_vor_dem_Kehrwert_ueber",
        [] { Potenz(10, -5000); },
        Ueberlauf},
    {"KPotenz_null_hoch_minus_eins",
        [] {
            KPotenz({0, 0}, -1);
        },
        DivisionDurchNullReal},
    {"KPotenz_null_hoch_minus_halb",
        [] {
            KPotenz({0, 0}, -0.5L);
        },
        DivisionDurchNullReal},
    {"KPotenz_Betrag_zehn_hoch_5000",
        [] {
            // |10i| = 10, so the modulus of the power would be 10^5000, beyond long double.
            KPotenz({0, 10}, 5000);
        },
        Ueberlauf},
    {"KPotenz_Betrag_Ueberlauf",
        [] {
            // The square of 1.1e2466 is 1.21e4932, just above the largest long double, although
            // the modulus itself is only 1.1e2466.
            KPotenz({1.1e2466L, 0}, 0.5L);
        },
        Ueberlauf},
    {"KArg_Quotient_Ueberlauf",
        [] {
            // The ratio of the parts would be 1e3000 / 1e-3000 = 1e6000.
            KArg({1e-3000L, 1e3000L});
        },
        Ueberlauf},
    {"KWurzeln_n_null", [] { KWurzeln(startwert, 0); }, DivisionDurchNullReal},
    {"KWurzeln_Betrag_Ueberlauf",
        [] {
            KWurzeln({1.1e2466L, 1}, 2);
        },
        Ueberlauf},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, PotenzFehler, testing::ValuesIn(fehlerFaelle), zahltest::zeilenName);

}  // namespace
