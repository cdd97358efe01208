// Complex arithmetic over extended reals, RundeAuf and KZuText.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

using zahltest::FehlerFall;
using zahltest::startwert;

using Fehlertext::Ueberlauf;
using Fehlertext::UngueltigeOperation;

// ---------------------------------------------------------------- binary ops

struct ZweiStellig {
    const char* name;
    TKomplex (*op)(TKomplex, TKomplex);
    TKomplex a, b;
    TKomplex erwartet;
};

// Test listings show the row name, not the bytes of the row.
void PrintTo(const ZweiStellig& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KomplexBinaer : public testing::TestWithParam<ZweiStellig> {};

TEST_P(KomplexBinaer, ExactResult)
{
    const auto& p = GetParam();
    const TKomplex r = p.op(p.a, p.b);
    EXPECT_EQ(r.Re, p.erwartet.Re);
    EXPECT_EQ(r.Im, p.erwartet.Im);
}

const ZweiStellig binaerFaelle[] = {
    {"Add", KAdd, {1, 2}, {3, -5}, {4, -3}},
    {"Sub", KSub, {1, 2}, {3, -5}, {-2, 7}},
    {"Mul_i_times_i", KMul, {0, 1}, {0, 1}, {-1, 0}},
    {"Mul", KMul, {1, 2}, {3, 4}, {-5, 10}},
    {"Div_by_itself_is_exactly_one", KDiv, {1, 2}, {1, 2}, {1, 0}},
    {"Div_one_by_i", KDiv, {1, 0}, {0, 1}, {0, -1}},
    {"Div_exact_quotient", KDiv, {10, 5}, {1, 2}, {4, -3}},
    {"Div_small_divisor", KDiv, {1, 0}, {0x1p-8000L, 0}, {0x1p8000L, 0}},
};

INSTANTIATE_TEST_SUITE_P(
    Rows, KomplexBinaer, testing::ValuesIn(binaerFaelle), zahltest::zeilenName);

// Each product is rounded to extended before the difference: e² drops its
// lowest bit 2^-126, which a fused multiply-add would keep in Re.
TEST(KomplexMul, ProductsRoundedBeforeTheDifference)
{
    const long double e = 1.0L + 0x1p-63L;  // 64 significant bits
    const TKomplex a{e, e};
    const TKomplex b{e, e};
    const long double quadrat = e * e;  // 1 + 2^-62 + 2^-126, rounded
    const TKomplex r = KMul(a, b);
    EXPECT_EQ(r.Re, 0.0L);
    EXPECT_EQ(r.Im, quadrat + quadrat);
}

TEST(KomplexKonj, FlipsTheSignEvenOfZero)
{
    const TKomplex r = KKonj({2, 0});
    EXPECT_EQ(r.Re, 2.0L);
    EXPECT_EQ(r.Im, 0.0L);
    EXPECT_TRUE(std::signbit(r.Im));

    const TKomplex s = KKonj({1, -3});
    EXPECT_EQ(s.Re, 1.0L);
    EXPECT_EQ(s.Im, 3.0L);
}

TEST(KomplexBetrag, ThreeFourFive)
{
    EXPECT_EQ(KBetragQuadrat({3, 4}), 25.0L);
    EXPECT_EQ(KBetrag({3, 4}), 5.0L);
    EXPECT_EQ(KBetrag({-3, -4}), 5.0L);
    EXPECT_EQ(KBetrag({0, 0}), 0.0L);
    EXPECT_NEAR(static_cast<double>(KBetragQuadrat(startwert)), 0.58, 1e-18);
}

// Just below the border of the unscaled squared modulus: 1.09e2466² fits.
TEST(KomplexBetrag, LargestModulusThatStillFits)
{
    const long double r = KBetrag({1.09e2466L, 0});
    EXPECT_EQ(r, 1.09e2466L);
}

// ---------------------------------------------------------------- errors

class KomplexFehler : public zahltest::FehlerTabelle {};

TEST_P(KomplexFehler, ThrowsExactText) { PruefeText(); }

const long double gross = LDBL_MAX;

const FehlerFall fehlerFaelle[] = {
    {"Div_by_zero",
        [] {
            KDiv({1, 2}, {0, 0});
        },
        UngueltigeOperation},
    {"Div_zero_by_zero",
        [] {
            KDiv({0, 0}, {0, 0});
        },
        UngueltigeOperation},
    {"Div_by_negative_zero",
        [] {
            KDiv(startwert, {-0.0L, -0.0L});
        },
        UngueltigeOperation},
    {"Add_overflow",
        [] {
            KAdd({gross, 0}, {gross, 0});
        },
        Ueberlauf},
    {"Add_overflow_in_imaginary_part",
        [] {
            KAdd({0, -gross}, {0, -gross});
        },
        Ueberlauf},
    {"Sub_overflow",
        [] {
            KSub({gross, 0}, {-gross, 0});
        },
        Ueberlauf},
    {"Mul_overflow",
        [] {
            KMul({1e2500L, 0}, {1e2500L, 0});
        },
        Ueberlauf},
    {"BetragQuadrat_overflow_of_a_square",
        [] {
            KBetragQuadrat({1.1e2466L, 0});
        },
        Ueberlauf},
    // Each square fits, their sum does not; the modulus 1.13e2466 would.
    {"BetragQuadrat_overflow_of_the_sum",
        [] {
            KBetragQuadrat({8e2465L, 8e2465L});
        },
        Ueberlauf},
    {"Betrag_overflow_without_scaling",
        [] {
            KBetrag({0, 1.1e2466L});
        },
        Ueberlauf},
    {"Div_overflow_in_squared_modulus",
        [] {
            KDiv({1, 1}, {1.1e2466L, 0});
        },
        Ueberlauf},
    {"RundeAuf_quotient_beyond_int64", [] { RundeAuf(1e11L, 8); }, UngueltigeOperation},
    {"RundeAuf_quotient_beyond_int64_3_decimals",
        [] { RundeAuf(-9.3e15L, 3); },
        UngueltigeOperation},
    {"RundeAuf_quotient_beyond_int64_18_decimals",
        [] { RundeAuf(10.0L, 18); },
        UngueltigeOperation},
    {"RundeAuf_beyond_double", [] { RundeAuf(1e309L, 0); }, Ueberlauf},
    {"RundeAuf_beyond_double_negative", [] { RundeAuf(-1e4000L, 8); }, Ueberlauf},
    {"KZuText_real_part_beyond_int64",
        [] {
            KZuText({1e11L, 0}, 8);
        },
        UngueltigeOperation},
    {"KZuText_imaginary_part_beyond_int64",
        [] {
            KZuText({0, -1e11L}, 8);
        },
        UngueltigeOperation},
    {"KZuText_real_part_beyond_double",
        [] {
            KZuText({2e308L, 0}, 8);
        },
        Ueberlauf},
    // The real part is rounded first, so its error wins.
    {"KZuText_real_part_fails_first",
        [] {
            KZuText({1e11L, 1e4000L}, 8);
        },
        UngueltigeOperation},
};

INSTANTIATE_TEST_SUITE_P(
    Rows, KomplexFehler, testing::ValuesIn(fehlerFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- RundeAuf

struct RundeFall {
    const char* name;
    long double x;
    int d;
    double erwartet;
    double toleranz;  // 0: exactly
};

void PrintTo(const RundeFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class RundeAufTest : public testing::TestWithParam<RundeFall> {};

TEST_P(RundeAufTest, Rounds)
{
    const auto& p = GetParam();
    const double r = RundeAuf(p.x, p.d);
    if (p.toleranz == 0.0) {
        EXPECT_EQ(r, p.erwartet);
        EXPECT_EQ(std::signbit(r), std::signbit(p.erwartet));
    } else {
        EXPECT_NEAR(r, p.erwartet, p.toleranz);
    }
}

const RundeFall rundeFaelle[] = {
    {"Tie_2_5_to_even_2", 2.5L, 0, 2.0, 0},
    {"Tie_3_5_to_even_4", 3.5L, 0, 4.0, 0},
    {"Tie_minus_2_5_to_even", -2.5L, 0, -2.0, 0},
    {"Tie_minus_3_5_to_even", -3.5L, 0, -4.0, 0},
    // f is just above 1/10, so 0.75/f falls just below 7.5: the result is
    // 7·f rounded to double, the double right above 0.7.
    {"Point_75_one_decimal_gives_7f", 0.75L, 1, std::nextafter(0.7, 1.0), 0},
    {"Point_05_one_decimal_gives_0", 0.05L, 1, 0.0, 0},
    {"Negative_rounding_to_zero_gives_plus_0", -1e-9L, 8, 0.0, 0},
    {"Negative_zero_gives_plus_0", -0.0L, 3, 0.0, 0},
    {"Integer_unchanged", 1024.0L, 0, 1024.0, 0},
    {"One_third_8_decimals", 1.0L / 3.0L, 8, 0.33333333, 1e-16},
    {"Two_thirds_8_decimals", 2.0L / 3.0L, 8, 0.66666667, 1e-16},
    {"Three_decimals", 123.456789L, 3, 123.457, 1e-13},
    {"Negative_three_decimals", -123.456489L, 3, -123.456, 1e-13},
    {"Largest_quotient_that_fits_8_decimals", 9.2e10L, 8, 9.2e10, 1e-4},
    {"Eighteen_decimals", 1.0L, 18, 1.0, 1e-15},
    {"Thirty_seven_decimals", 1.2e-37L, 37, 1e-37, 1e-52},
};

INSTANTIATE_TEST_SUITE_P(Rows, RundeAufTest, testing::ValuesIn(rundeFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- KZuText

struct TextFall {
    const char* name;
    TKomplex z;
    int d;
    std::string erwartet;
};

void PrintTo(const TextFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KZuTextTest : public testing::TestWithParam<TextFall> {};

TEST_P(KZuTextTest, Text) { EXPECT_EQ(KZuText(GetParam().z, GetParam().d), GetParam().erwartet); }

const TextFall textFaelle[] = {
    {"Conjugate_of_two_has_minus_zero_imaginary", KKonj({2, 0}), 8, "  2+i*0"},
    {"Thirds", {1.0L / 3.0L, 2.0L / 3.0L}, 8, "  0,33333333+i*0,66666667"},
    {"Negative_parts", {-0.5L, -0.25L}, 8, " -0,5-i*0,25"},
    {"One", {1, 0}, 8, "  1+i*0"},
    // Both parts round to 0; lead and sign follow the unrounded values.
    {"Tiny_negative_parts", {-1e-9L, -1e-9L}, 8, " 0-i*0"},
    {"Negative_zeros_count_as_non_negative", {-0.0L, -0.0L}, 8, "  0+i*0"},
    {"Ties_to_even", {2.5L, 3.5L}, 0, "  2+i*4"},
    {"Small_part_in_exponent_notation", {0.00001234L, 0}, 8, "  1,234E-5+i*0"},
    {"Point_75_at_one_decimal", {0.75L, -0.75L}, 1, "  0,7-i*0,7"},
    {"Start_value", {-3.0L / 10.0L, 7.0L / 10.0L}, 8, " -0,3+i*0,7"},
    {"Large_parts", {9.1e10L, -8.7654321987654e10L}, 3, "  91000000000-i*87654321987,654"},
};

INSTANTIATE_TEST_SUITE_P(Rows, KZuTextTest, testing::ValuesIn(textFaelle), zahltest::zeilenName);

}  // namespace
