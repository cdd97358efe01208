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
    // Each row names one of KAdd, KSub, KMul or KDiv, so a single table covers all four.
    TKomplex (*op)(TKomplex, TKomplex);
    TKomplex a, b;
    TKomplex erwartet;
};

// Test listings show the row name, not the bytes of the row.
void PrintTo(const ZweiStellig& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KomplexBinaer : public testing::TestWithParam<ZweiStellig> {};

TEST_P(KomplexBinaer, ExaktesErgebnis)
{
    const auto& p = GetParam();
    const TKomplex r = p.op(p.a, p.b);
    // Exact equality on each part: every row has a result that extended precision holds exactly,
    // e.g. (1+2i)(3+4i) = 3 - 8 + (4 + 6)i = -5 + 10i.
    EXPECT_EQ(r.Re, p.erwartet.Re);
    EXPECT_EQ(r.Im, p.erwartet.Im);
}

// (10+5i)/(1+2i) = (10+5i)(1-2i)/5 = (20-15i)/5 = 4-3i. 1 divided by 2^-8000 gives 2^8000, a value
// only the extended exponent range holds.
const ZweiStellig binaerFaelle[] = {
    {"Summe", KAdd, {1, 2}, {3, -5}, {4, -3}},
    {"Differenz", KSub, {1, 2}, {3, -5}, {-2, 7}},
    {"Produkt_i_mal_i", KMul, {0, 1}, {0, 1}, {-1, 0}},
    {"Produkt", KMul, {1, 2}, {3, 4}, {-5, 10}},
    {"Quotient_durch_sich_selbst_genau_eins", KDiv, {1, 2}, {1, 2}, {1, 0}},
    {"Quotient_eins_durch_i", KDiv, {1, 0}, {0, 1}, {0, -1}},
    {"Quotient_exakt", KDiv, {10, 5}, {1, 2}, {4, -3}},
    {"Quotient_kleiner_Divisor", KDiv, {1, 0}, {0x1p-8000L, 0}, {0x1p8000L, 0}},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, KomplexBinaer, testing::ValuesIn(binaerFaelle), zahltest::zeilenName);

// Each product is rounded to extended before the difference: e² drops its
// lowest bit 2^-126, which a fused multiply-add would keep in Re.
TEST(KomplexMul, ProdukteVorDerDifferenzGerundet)
{
    const long double e = 1.0L + 0x1p-63L;  // 64 significant bits
    const TKomplex a{e, e};
    const TKomplex b{e, e};
    const long double quadrat = e * e;  // 1 + 2^-62 + 2^-126, rounded
    const TKomplex r = KMul(a, b);
    EXPECT_EQ(r.Re, 0.0L);
    // Im adds two identical rounded products, so it equals twice the rounded square exactly.
    EXPECT_EQ(r.Im, quadrat + quadrat);
}

TEST(KomplexKonj, KehrtDasVorzeichenAuchDerNullUm)
{
    const TKomplex r = KKonj({2, 0});
    EXPECT_EQ(r.Re, 2.0L);
    EXPECT_EQ(r.Im, 0.0L);
    // Conjugating 2+0i yields an imaginary part of -0, which == cannot tell from +0, hence the
    // sign bit check.
    EXPECT_TRUE(std::signbit(r.Im));

    const TKomplex s = KKonj({1, -3});
    EXPECT_EQ(s.Re, 1.0L);
    EXPECT_EQ(s.Im, 3.0L);
}

TEST(KomplexBetrag, DreiVierFuenf)
{
    EXPECT_EQ(KBetragQuadrat({3, 4}), 25.0L);
    EXPECT_EQ(KBetrag({3, 4}), 5.0L);
    EXPECT_EQ(KBetrag({-3, -4}), 5.0L);
    EXPECT_EQ(KBetrag({0, 0}), 0.0L);
    // The squared modulus is a long double near 0.58, not a double, so it is compared within a
    // tolerance.
    EXPECT_NEAR(static_cast<double>(KBetragQuadrat(startwert)), 0.58, 1e-18);
}

// Just below the border of the unscaled squared modulus: 1.09e2466² fits.
TEST(KomplexBetrag, GroessterBetragDerNochPasst)
{
    const long double r = KBetrag({1.09e2466L, 0});
    // 1.09² = 1.1881, so the square 1.1881e4932 stays below the extended maximum of about
    // 1.19e4932. At 1.1e2466 it becomes 1.21e4932 and overflows, as the error table expects.
    EXPECT_EQ(r, 1.09e2466L);
}

// ---------------------------------------------------------------- errors

class KomplexFehler : public zahltest::FehlerTabelle {};

// Each row runs its lambda and expects an error whose text equals the listed one.
TEST_P(KomplexFehler, WirftGenauDenText) { PruefeText(); }

// Twice LDBL_MAX cannot be represented, so any sum or difference of two such parts overflows.
const long double gross = LDBL_MAX;

// The RundeAuf rows fail with UngueltigeOperation when x scaled by 10^d leaves int64: 1e11·10^8 =
// 1e19, -9.3e15·10^3 = -9.3e18 and 10·10^18 = 1e19 all exceed 9.22e18 in size. 1e309 and -1e4000
// instead lie beyond double's range and give Ueberlauf.
const FehlerFall fehlerFaelle[] = {
    {"Quotient_durch_null",
        [] {
            KDiv({1, 2}, {0, 0});
        },
        UngueltigeOperation},
    {"Quotient_null_durch_null",
        [] {
            KDiv({0, 0}, {0, 0});
        },
        UngueltigeOperation},
    {"Quotient_durch_minus_null",
        [] {
            KDiv(startwert, {-0.0L, -0.0L});
        },
        UngueltigeOperation},
    {"Summe_Ueberlauf",
        [] {
            KAdd({gross, 0}, {gross, 0});
        },
        Ueberlauf},
    {"Summe_Ueberlauf_im_Imaginaerteil",
        [] {
            KAdd({0, -gross}, {0, -gross});
        },
        Ueberlauf},
    {"Differenz_Ueberlauf",
        [] {
            KSub({gross, 0}, {-gross, 0});
        },
        Ueberlauf},
    {"Produkt_Ueberlauf",
        [] {
            // 1e2500 squared is 1e5000, beyond the extended range of about 1.19e4932.
            KMul({1e2500L, 0}, {1e2500L, 0});
        },
        Ueberlauf},
    {"BetragQuadrat_Ueberlauf_eines_Quadrats",
        [] {
            KBetragQuadrat({1.1e2466L, 0});
        },
        Ueberlauf},
    // Each square fits, their sum does not; the modulus 1.13e2466 would.
    {"BetragQuadrat_Ueberlauf_der_Summe",
        [] {
            KBetragQuadrat({8e2465L, 8e2465L});
        },
        Ueberlauf},
    {"Betrag_Ueberlauf_ohne_Skalierung",
        [] {
            // The modulus is taken from the unscaled square, so 1.1e2466 overflows although the
            // modulus itself would fit.
            KBetrag({0, 1.1e2466L});
        },
        Ueberlauf},
    {"Quotient_Ueberlauf_im_Betragsquadrat",
        [] {
            // The divisor's squared modulus overflows, even though the quotient itself would be
            // tiny.
            KDiv({1, 1}, {1.1e2466L, 0});
        },
        Ueberlauf},
    {"RundeAuf_Quotient_jenseits_int64", [] { RundeAuf(1e11L, 8); }, UngueltigeOperation},
    {"RundeAuf_Quotient_jenseits_int64_3_Stellen",
        [] { RundeAuf(-9.3e15L, 3); },
        UngueltigeOperation},
    {"RundeAuf_Quotient_jenseits_int64_18_Stellen",
        [] { RundeAuf(10.0L, 18); },
        UngueltigeOperation},
    {"RundeAuf_jenseits_double", [] { RundeAuf(1e309L, 0); }, Ueberlauf},
    {"RundeAuf_jenseits_double_negativ", [] { RundeAuf(-1e4000L, 8); }, Ueberlauf},
    {"KZuText_Realteil_jenseits_int64",
        [] {
            // KZuText rounds each part the same way, so 1e11 at 8 digits meets the same int64
            // bound as in RundeAuf.
            KZuText({1e11L, 0}, 8);
        },
        UngueltigeOperation},
    {"KZuText_Imaginaerteil_jenseits_int64",
        [] {
            KZuText({0, -1e11L}, 8);
        },
        UngueltigeOperation},
    {"KZuText_Realteil_jenseits_double",
        [] {
            // 2e308 exceeds the largest double, about 1.8e308, so this part reports Ueberlauf, not
            // UngueltigeOperation.
            KZuText({2e308L, 0}, 8);
        },
        Ueberlauf},
    // The real part is rounded first, so its error wins.
    {"KZuText_Realteil_scheitert_zuerst",
        [] {
            KZuText({1e11L, 1e4000L}, 8);
        },
        UngueltigeOperation},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, KomplexFehler, testing::ValuesIn(fehlerFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- RundeAuf

struct RundeFall {
    const char* name;
    long double x;
    int d;
    double erwartet;
    double toleranz;  // 0: exactly
};

void PrintTo(const RundeFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class RundeAufTabelle : public testing::TestWithParam<RundeFall> {};

TEST_P(RundeAufTabelle, Rundet)
{
    const auto& p = GetParam();
    const double r = RundeAuf(p.x, p.d);
    // A zero tolerance asks for the exact double and its sign, since == alone takes -0 and +0 as
    // equal. Several rows expect +0 from negative input.
    if (p.toleranz == 0.0) {
        EXPECT_EQ(r, p.erwartet);
        EXPECT_EQ(std::signbit(r), std::signbit(p.erwartet));
    } else {
        EXPECT_NEAR(r, p.erwartet, p.toleranz);
    }
}

// Ties go to the even neighbour on both sides of zero: 2.5 gives 2 and -3.5 gives -4. With one
// digit, 0.05/f falls just below 0.5 and gives 0; 1.2e-37 at 37 digits gives 1e-37. 9.2e10 at 8
// digits scales to 9.2e18, still inside int64.
const RundeFall rundeFaelle[] = {
    {"Mitte_2_5_zur_geraden_2", 2.5L, 0, 2.0, 0},
    {"Mitte_3_5_zur_geraden_4", 3.5L, 0, 4.0, 0},
    {"Mitte_minus_2_5_zur_geraden", -2.5L, 0, -2.0, 0},
    {"Mitte_minus_3_5_zur_geraden", -3.5L, 0, -4.0, 0},
    // f is just above 1/10, so 0.75/f falls just below 7.5: the result is
    // 7·f rounded to double, the double right above 0.7.
    {"Null_75_eine_Stelle_gibt_7f", 0.75L, 1, std::nextafter(0.7, 1.0), 0},
    {"Null_05_eine_Stelle_gibt_0", 0.05L, 1, 0.0, 0},
    {"Negativ_zu_null_gerundet_gibt_plus_0", -1e-9L, 8, 0.0, 0},
    {"Minus_null_gibt_plus_0", -0.0L, 3, 0.0, 0},
    {"Ganzzahl_unveraendert", 1024.0L, 0, 1024.0, 0},
    {"Ein_Drittel_8_Stellen", 1.0L / 3.0L, 8, 0.33333333, 1e-16},
    {"Zwei_Drittel_8_Stellen", 2.0L / 3.0L, 8, 0.66666667, 1e-16},
    {"Drei_Stellen", 123.456789L, 3, 123.457, 1e-13},
    {"Negativ_drei_Stellen", -123.456489L, 3, -123.456, 1e-13},
    {"Groesster_Quotient_der_passt_8_Stellen", 9.2e10L, 8, 9.2e10, 1e-4},
    {"Achtzehn_Stellen", 1.0L, 18, 1.0, 1e-15},
    {"Siebenunddreissig_Stellen", 1.2e-37L, 37, 1e-37, 1e-52},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, RundeAufTabelle, testing::ValuesIn(rundeFaelle), zahltest::zeilenName);

// ---------------------------------------------------------------- KZuText

struct TextFall {
    const char* name;
    TKomplex z;
    int d;
    std::string erwartet;
};

void PrintTo(const TextFall& fall, std::ostream* os) { zahltest::druckeName(fall, os); }

class KZuTextTabelle : public testing::TestWithParam<TextFall> {};

TEST_P(KZuTextTabelle, Text)
{
    EXPECT_EQ(KZuText(GetParam().z, GetParam().d), GetParam().erwartet);
}

// The text uses a decimal comma, puts two spaces before a non-negative real part and one before a
// minus, and writes the imaginary part as +i* or -i*. A -0 part counts as non-negative, so the
// conjugate of 2 prints +i*0. 0.00001234 is written as 1,234E-5, and 9.1e10 at 3 digits prints
// with no fraction.
const TextFall textFaelle[] = {
    {"Konjugierte_von_zwei_hat_minus_null_Imaginaerteil", KKonj({2, 0}), 8, "  2+i*0"},
    {"Drittel", {1.0L / 3.0L, 2.0L / 3.0L}, 8, "  0,33333333+i*0,66666667"},
    {"Negative_Teile", {-0.5L, -0.25L}, 8, " -0,5-i*0,25"},
    {"Eins", {1, 0}, 8, "  1+i*0"},
    // Both parts round to 0; lead and sign follow the unrounded values.
    {"Winzige_negative_Teile", {-1e-9L, -1e-9L}, 8, " 0-i*0"},
    {"Minus_nullen_zaehlen_als_nicht_negativ", {-0.0L, -0.0L}, 8, "  0+i*0"},
    {"Mitten_zur_geraden", {2.5L, 3.5L}, 0, "  2+i*4"},
    {"Kleiner_Teil_in_Exponentschreibweise", {0.00001234L, 0}, 8, "  1,234E-5+i*0"},
    {"Null_75_mit_einer_Stelle", {0.75L, -0.75L}, 1, "  0,7-i*0,7"},
    {"Startwert", {-3.0L / 10.0L, 7.0L / 10.0L}, 8, " -0,3+i*0,7"},
    {"Grosse_Teile", {9.1e10L, -8.7654321987654e10L}, 3, "  91000000000-i*87654321987,654"},
};

INSTANTIATE_TEST_SUITE_P(
    Zeilen, KZuTextTabelle, testing::ValuesIn(textFaelle), zahltest::zeilenName);

}  // namespace
