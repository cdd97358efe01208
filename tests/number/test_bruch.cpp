// Fractions: greatest common divisor, reduction, the four operations, the
// -2^63 corner of the integer rules and the overflow warning at its border.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace zahltest;

// -2^63 has no positive counterpart in int64, so it is the one value where negation, absolute
// value and the gcd loop's sign rules stop holding.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();  // -2^63
// Powers of two whose sums and products land exactly on the int64 border: 2^31·2^32 wraps to
// -2^63, 2^32·2^32 wraps to 0, and 2^62 + 2^62 wraps to -2^63.
constexpr std::int64_t kZwei31 = std::int64_t{1} << 31;
constexpr std::int64_t kZwei32 = std::int64_t{1} << 32;
constexpr std::int64_t kZwei62 = std::int64_t{1} << 62;

// ---------------------------------------------------------------- ggT

struct GgTFall {
    const char* name;
    // erwartet is compared with ==, so it carries the sign ggT returns, kMin for (kMin, 0).
    std::int64_t a, b, erwartet;
};
// Lets googletest name a parameter row through druckeName.
void PrintTo(const GgTFall& f, std::ostream* os) { druckeName(f, os); }

class GgT : public testing::TestWithParam<GgTFall> {};

TEST_P(GgT, Ergebnis)
{
    const auto& f = GetParam();
    EXPECT_EQ(ggT(f.a, f.b), f.erwartet);
}

// A negative argument still gives a non-negative divisor: (0, -7) gives 7 and (12, -18) gives 6.
// The kMin rows pin down what the signed loop yields where |kMin| does not fit.
INSTANTIATE_TEST_SUITE_P(Faelle,
    GgT,
    testing::Values(GgTFall{"BeideNull", 0, 0, 0},
        GgTFall{"ZweiteNull", 7, 0, 7},
        GgTFall{"ErsteNullZweiteNegativ", 0, -7, 7},
        GgTFall{"ZweiteNegativ", 12, -18, 6},
        GgTFall{"ErsteNegativ", -12, 18, 6},
        GgTFall{"Teilerfremd", 35, 64, 1},
        GgTFall{"MinDurchNull", kMin, 0, kMin},
        // |-2^63| is negative, so the signed loop never starts.
        GgTFall{"NullDurchMin", 0, kMin, 0},
        // 2^63 mod 6 is taken as -2, which stops the signed loop at once.
        GgTFall{"MinUndSechs", kMin, 6, 6}),
    zeilenName);

// ---------------------------------------------------------------- Kuerze

struct KuerzeFall {
    const char* name;
    TBruch x;
    // Given as {} in the rows that name an error.
    TBruch erwartet;
    const char* fehler;  // nullptr: a result is expected
};
void PrintTo(const KuerzeFall& f, std::ostream* os) { druckeName(f, os); }

class KuerzeTabelle : public testing::TestWithParam<KuerzeFall> {};

TEST_P(KuerzeTabelle, Ergebnis)
{
    const auto& f = GetParam();
    // Kuerze is passed inside a lambda so that pruefe makes the call itself and checks either its
    // value against erwartet or, where fehler is set, the error it raises.
    pruefe([&] { return Kuerze(f.x); }, f.erwartet, f.fehler);
}

// The sign goes to the numerator and the gcd is divided out, so -3/-6 gives 1/2 and 3/-6 gives
// -1/2. A zero numerator becomes 0/1, and any nonzero numerator over 0 becomes 1/0 whatever its
// sign. 0/kMin fails like 0/0, because ggT(0, kMin) is 0.
INSTANTIATE_TEST_SUITE_P(Faelle,
    KuerzeTabelle,
    testing::Values(KuerzeFall{"NullDurchFuenf", {0, 5}, {0, 1}, nullptr},
        KuerzeFall{"NullDurchMinusSieben", {0, -7}, {0, 1}, nullptr},
        KuerzeFall{"FuenfDurchNull", {5, 0}, {1, 0}, nullptr},
        KuerzeFall{"MinusFuenfDurchNull", {-5, 0}, {1, 0}, nullptr},
        KuerzeFall{"BeideNegativ", {-3, -6}, {1, 2}, nullptr},
        KuerzeFall{"NennerNegativ", {3, -6}, {-1, 2}, nullptr},
        KuerzeFall{"ZaehlerNegativ", {-3, 6}, {-1, 2}, nullptr},
        KuerzeFall{"Unecht", {6, 4}, {3, 2}, nullptr},
        KuerzeFall{"SchonGekuerzt", {-21, 50}, {-21, 50}, nullptr},
        KuerzeFall{"MinDurchEins", {kMin, 1}, {kMin, 1}, nullptr},
        KuerzeFall{"MinDurchNull", {kMin, 0}, {1, 0}, nullptr},
        KuerzeFall{"NullDurchNull", {0, 0}, {}, kDivNull},
        KuerzeFall{"NullDurchMin", {0, kMin}, {}, kDivNull}),
    zeilenName);

// ---------------------------------------------------------------- BIstNull, BNeg

TEST(BIstNull, PrueftNurDenZaehler)
{
    // 0/0 counts as zero and 1/0 does not, so the denominator plays no part.
    EXPECT_TRUE(BIstNull({0, 5}));
    EXPECT_TRUE(BIstNull({0, 0}));
    EXPECT_FALSE(BIstNull({1, 0}));
    EXPECT_FALSE(BIstNull({kMin, 1}));
}

TEST(BNeg, NegiertNurDenZaehler)
{
    // Denominators keep their sign and 0/5 stays unreduced; kMin is expected back as itself.
    EXPECT_EQ(BNeg({3, -4}), (TBruch{-3, -4}));
    EXPECT_EQ(BNeg({0, 5}), (TBruch{0, 5}));
    EXPECT_EQ(BNeg({6, 4}), (TBruch{-6, 4}));
    EXPECT_EQ(BNeg({kMin, 1}), (TBruch{kMin, 1}));
}

// ---------------------------------------------------------------- operations

using OpFall = zahltest::OpFall<TBruch>;

// The last number of each row is the count of overflow warnings expected. PruefeZeile checks it
// along with the value or the error text.
class Operation : public OperationsTabelle<TBruch> {};

TEST_P(Operation, ErgebnisUndMeldungen) { PruefeZeile(); }

// A zero numerator skips the denominator check, so 0/1 + 1/0 gives 1/0 with no error. A zero
// denominator beside a nonzero numerator raises kGleitDivNull, while 0/0 + 0/0 ends in kDivNull.
// The numerator sum is not guarded: 2^62 + 2^62 wraps to kMin with no warning.
INSTANTIATE_TEST_SUITE_P(Summe,
    Operation,
    testing::Values(OpFall{"HalbPlusDrittel", Op::Add, {1, 2}, {1, 3}, {5, 6}, nullptr, 0},
        OpFall{"SummeNull", Op::Add, {1, 2}, {-1, 2}, {0, 1}, nullptr, 0},
        OpFall{"NullenOhnePruefung", Op::Add, {0, 5}, {0, 3}, {0, 1}, nullptr, 0},
        OpFall{"NullZaehlerUebergehtNennerpruefung", Op::Add, {0, 1}, {1, 0}, {1, 0}, nullptr, 0},
        OpFall{"ErsterNennerNull", Op::Add, {1, 0}, {1, 1}, {}, kGleitDivNull, 0},
        OpFall{"ZweiterNennerNull", Op::Add, {1, 1}, {1, 0}, {}, kGleitDivNull, 0},
        OpFall{"BeideNullDurchNull", Op::Add, {0, 0}, {0, 0}, {}, kDivNull, 0},
        // Third test fires: 31 + 32 = 63; q*s wraps to -2^63.
        OpFall{
            "NennerAnDerGrenze", Op::Add, {1, kZwei31}, {1, kZwei32}, {-1, 1431655765}, nullptr, 1},
        OpFall{
            "UngepruefteSummeLaeuftUm", Op::Add, {kZwei62, 1}, {kZwei62, 1}, {kMin, 1}, nullptr, 0},
        OpFall{"MinZaehler", Op::Add, {kMin, 1}, {1, 1}, {}, kUngueltig, 0},
        // Second test looks at r before q: -2^63 fails before the zero does.
        OpFall{"MinVorNullInEinerPruefung", Op::Add, {1, 0}, {kMin, 1}, {}, kUngueltig, 0},
        // First test fires, so the zero denominator never reaches a logarithm.
        OpFall{
            "ErsteAnschlagendePruefungEndet", Op::Add, {kZwei62, 0}, {1, 3}, {1, 0}, nullptr, 1}),
    zeilenName);

// Subtracting -1/2^32 gives the same value and the same single warning as adding 1/2^32, so the
// negated term runs through the same checks as a sum.
INSTANTIATE_TEST_SUITE_P(Differenz,
    Operation,
    testing::Values(OpFall{"HalbMinusDrittel", Op::Sub, {1, 2}, {1, 3}, {1, 6}, nullptr, 0},
        OpFall{"NegierterTermGleicherBetrag",
            Op::Sub,
            {1, kZwei31},
            {-1, kZwei32},
            {-1, 1431655765},
            nullptr,
            1},
        OpFall{"NennerNull", Op::Sub, {1, 2}, {1, 0}, {}, kGleitDivNull, 0}),
    zeilenName);

// 3037000499 is the largest integer whose square, 9223372030926249001, stays below 2^63; one more
// wraps and warns once. 0·(1/0) ends in kDivNull, while 1·(1/0) raises kGleitDivNull. kMin in
// either numerator or denominator raises kUngueltig.
INSTANTIATE_TEST_SUITE_P(Produkt,
    Operation,
    testing::Values(
        OpFall{"ZweiDrittelMalDreiViertel", Op::Mul, {2, 3}, {3, 4}, {1, 2}, nullptr, 0},
        OpFall{"Startwerte", Op::Mul, {-3, 10}, {7, 10}, {-21, 100}, nullptr, 0},
        OpFall{"NullMalEinsDurchNull", Op::Mul, {0, 1}, {1, 0}, {}, kDivNull, 0},
        OpFall{"EinsMalEinsDurchNull", Op::Mul, {1, 1}, {1, 0}, {}, kGleitDivNull, 0},
        OpFall{"UnterDerGrenze",
            Op::Mul,
            {3037000499, 1},
            {3037000499, 1},
            {9223372030926249001, 1},
            nullptr,
            0},
        OpFall{"UeberDerGrenze",
            Op::Mul,
            {3037000500, 1},
            {3037000500, 1},
            {-9223372036709301616, 1},
            nullptr,
            1},
        OpFall{"GenauZweiHoch63", Op::Mul, {kZwei31, 1}, {kZwei32, 1}, {kMin, 1}, nullptr, 1},
        OpFall{"ZaehlerLaufenZuNull", Op::Mul, {kZwei32, 1}, {kZwei32, 1}, {0, 1}, nullptr, 1},
        OpFall{"NennerLaufenZuNull", Op::Mul, {1, kZwei32}, {1, kZwei32}, {1, 0}, nullptr, 1},
        OpFall{"MinZaehler", Op::Mul, {kMin, 1}, {1, 1}, {}, kUngueltig, 0},
        OpFall{"MinNenner", Op::Mul, {1, kMin}, {1, 1}, {}, kUngueltig, 0},
        // First test fires; the zero denominator is then never tested.
        OpFall{"ErsteAnschlagendePruefungEndet",
            Op::Mul,
            {5000000000, 0},
            {5000000000, 1},
            {1, 0},
            nullptr,
            1},
        // The message comes first, then Kuerze meets the wrapped 0/0.
        OpFall{"MeldungDannFehler", Op::Mul, {kZwei32, 0}, {kZwei32, 1}, {}, kDivNull, 1}),
    zeilenName);

// Division has no overflow check: 2^32 divided by 1/2^32 wraps to 0 silently, and a kMin numerator
// passes where Add and Mul reject it. Dividing by 0/1 gives 1/0; only 0 by 0 fails.
INSTANTIATE_TEST_SUITE_P(Quotient,
    Operation,
    testing::Values(OpFall{"HalbDurchDreiViertel", Op::Div, {1, 2}, {3, 4}, {2, 3}, nullptr, 0},
        OpFall{"BeideNegativ", Op::Div, {-1, 2}, {-3, 4}, {2, 3}, nullptr, 0},
        OpFall{"DurchNull", Op::Div, {1, 2}, {0, 1}, {1, 0}, nullptr, 0},
        OpFall{"NullGeteiltDurchNull", Op::Div, {0, 1}, {0, 1}, {}, kDivNull, 0},
        // No guard: 2^64 wraps to 0 without a message.
        OpFall{"UngepruefterUmlauf", Op::Div, {kZwei32, 1}, {1, kZwei32}, {0, 1}, nullptr, 0},
        OpFall{"MinOhnePruefung", Op::Div, {kMin, 1}, {1, 1}, {kMin, 1}, nullptr, 0}),
    zeilenName);

TEST(Meldungen, OhneEmpfaengerGleichesErgebnis)
{
    SetzeMeldungsempfaenger(nullptr);
    // With no receiver the product must still wrap to the value of the UeberDerGrenze row, so the
    // warning does not alter the result.
    EXPECT_EQ(BMul({3037000500, 1}, {3037000500, 1}), (TBruch{-9223372036709301616, 1}));
}

}  // namespace
