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

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();  // -2^63
constexpr std::int64_t kZwei31 = std::int64_t{1} << 31;
constexpr std::int64_t kZwei32 = std::int64_t{1} << 32;
constexpr std::int64_t kZwei62 = std::int64_t{1} << 62;

// ---------------------------------------------------------------- ggT

struct GgTFall {
    const char* name;
    std::int64_t a, b, erwartet;
};
void PrintTo(const GgTFall& f, std::ostream* os) { druckeName(f, os); }

class GgT : public testing::TestWithParam<GgTFall> {};

TEST_P(GgT, Ergebnis)
{
    const auto& f = GetParam();
    EXPECT_EQ(ggT(f.a, f.b), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    GgT,
    testing::Values(GgTFall{"BothZero", 0, 0, 0},
        GgTFall{"SecondZero", 7, 0, 7},
        GgTFall{"FirstZeroNegative", 0, -7, 7},
        GgTFall{"SecondNegative", 12, -18, 6},
        GgTFall{"FirstNegative", -12, 18, 6},
        GgTFall{"Coprime", 35, 64, 1},
        GgTFall{"MinOverZero", kMin, 0, kMin},
        // |-2^63| is negative, so the signed loop never starts.
        GgTFall{"ZeroOverMin", 0, kMin, 0},
        // 2^63 mod 6 is taken as -2, which stops the signed loop at once.
        GgTFall{"MinAndSix", kMin, 6, 6}),
    zeilenName);

// ---------------------------------------------------------------- Kuerze

struct KuerzeFall {
    const char* name;
    TBruch x;
    TBruch erwartet;
    const char* fehler;  // nullptr: a result is expected
};
void PrintTo(const KuerzeFall& f, std::ostream* os) { druckeName(f, os); }

class KuerzeTest : public testing::TestWithParam<KuerzeFall> {};

TEST_P(KuerzeTest, Ergebnis)
{
    const auto& f = GetParam();
    if (f.fehler) {
        try {
            const TBruch r = Kuerze(f.x);
            ADD_FAILURE() << "no error, got " << testing::PrintToString(r);
        } catch (const Rechenfehler& e) {
            EXPECT_STREQ(e.what(), f.fehler);
        }
    } else {
        EXPECT_EQ(Kuerze(f.x), f.erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    KuerzeTest,
    testing::Values(KuerzeFall{"ZeroOverFive", {0, 5}, {0, 1}, nullptr},
        KuerzeFall{"ZeroOverMinusSeven", {0, -7}, {0, 1}, nullptr},
        KuerzeFall{"FiveOverZero", {5, 0}, {1, 0}, nullptr},
        KuerzeFall{"MinusFiveOverZero", {-5, 0}, {1, 0}, nullptr},
        KuerzeFall{"BothNegative", {-3, -6}, {1, 2}, nullptr},
        KuerzeFall{"DenominatorNegative", {3, -6}, {-1, 2}, nullptr},
        KuerzeFall{"NumeratorNegative", {-3, 6}, {-1, 2}, nullptr},
        KuerzeFall{"Improper", {6, 4}, {3, 2}, nullptr},
        KuerzeFall{"AlreadyReduced", {-21, 50}, {-21, 50}, nullptr},
        KuerzeFall{"MinOverOne", {kMin, 1}, {kMin, 1}, nullptr},
        KuerzeFall{"MinOverZero", {kMin, 0}, {1, 0}, nullptr},
        KuerzeFall{"ZeroOverZero", {0, 0}, {}, kDivNull},
        KuerzeFall{"ZeroOverMin", {0, kMin}, {}, kDivNull}),
    zeilenName);

// ---------------------------------------------------------------- BIstNull, BNeg

TEST(BIstNullTest, LooksOnlyAtTheNumerator)
{
    EXPECT_TRUE(BIstNull({0, 5}));
    EXPECT_TRUE(BIstNull({0, 0}));
    EXPECT_FALSE(BIstNull({1, 0}));
    EXPECT_FALSE(BIstNull({kMin, 1}));
}

TEST(BNegTest, NegatesTheNumeratorOnly)
{
    EXPECT_EQ(BNeg({3, -4}), (TBruch{-3, -4}));
    EXPECT_EQ(BNeg({0, 5}), (TBruch{0, 5}));
    EXPECT_EQ(BNeg({6, 4}), (TBruch{-6, 4}));
    EXPECT_EQ(BNeg({kMin, 1}), (TBruch{kMin, 1}));
}

// ---------------------------------------------------------------- operations

using OpFall = zahltest::OpFall<TBruch>;

class Operation : public OperationsTabelle<TBruch> {};

TEST_P(Operation, ErgebnisUndMeldungen) { PruefeZeile(); }

INSTANTIATE_TEST_SUITE_P(Add,
    Operation,
    testing::Values(OpFall{"HalfPlusThird", Op::Add, {1, 2}, {1, 3}, {5, 6}, nullptr, 0},
        OpFall{"SumZero", Op::Add, {1, 2}, {-1, 2}, {0, 1}, nullptr, 0},
        OpFall{"ZerosSkipGuard", Op::Add, {0, 5}, {0, 3}, {0, 1}, nullptr, 0},
        OpFall{
            "ZeroNumeratorSkipsZeroDenominatorTest", Op::Add, {0, 1}, {1, 0}, {1, 0}, nullptr, 0},
        OpFall{"ZeroDenominatorFirst", Op::Add, {1, 0}, {1, 1}, {}, kGleitDivNull, 0},
        OpFall{"ZeroDenominatorSecond", Op::Add, {1, 1}, {1, 0}, {}, kGleitDivNull, 0},
        OpFall{"BothZeroOverZero", Op::Add, {0, 0}, {0, 0}, {}, kDivNull, 0},
        // Third test fires: 31 + 32 = 63; q*s wraps to -2^63.
        OpFall{"DenominatorsAtBorder",
            Op::Add,
            {1, kZwei31},
            {1, kZwei32},
            {-1, 1431655765},
            nullptr,
            1},
        OpFall{"UnguardedSumWraps", Op::Add, {kZwei62, 1}, {kZwei62, 1}, {kMin, 1}, nullptr, 0},
        OpFall{"MinNumerator", Op::Add, {kMin, 1}, {1, 1}, {}, kUngueltig, 0},
        // Second test looks at r before q: -2^63 fails before the zero does.
        OpFall{"MinBeforeZeroInOneTest", Op::Add, {1, 0}, {kMin, 1}, {}, kUngueltig, 0},
        // First test fires, so the zero denominator never reaches a logarithm.
        OpFall{"FirstFiringTestEndsGuard", Op::Add, {kZwei62, 0}, {1, 3}, {1, 0}, nullptr, 1}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Sub,
    Operation,
    testing::Values(OpFall{"HalfMinusThird", Op::Sub, {1, 2}, {1, 3}, {1, 6}, nullptr, 0},
        OpFall{"NegatedTermSameMagnitudes",
            Op::Sub,
            {1, kZwei31},
            {-1, kZwei32},
            {-1, 1431655765},
            nullptr,
            1},
        OpFall{"ZeroDenominator", Op::Sub, {1, 2}, {1, 0}, {}, kGleitDivNull, 0}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Mul,
    Operation,
    testing::Values(
        OpFall{"TwoThirdsTimesThreeQuarters", Op::Mul, {2, 3}, {3, 4}, {1, 2}, nullptr, 0},
        OpFall{"StartValues", Op::Mul, {-3, 10}, {7, 10}, {-21, 100}, nullptr, 0},
        OpFall{"ZeroTimesOneOverZero", Op::Mul, {0, 1}, {1, 0}, {}, kDivNull, 0},
        OpFall{"OneTimesOneOverZero", Op::Mul, {1, 1}, {1, 0}, {}, kGleitDivNull, 0},
        OpFall{"BelowBorder",
            Op::Mul,
            {3037000499, 1},
            {3037000499, 1},
            {9223372030926249001, 1},
            nullptr,
            0},
        OpFall{"AboveBorder",
            Op::Mul,
            {3037000500, 1},
            {3037000500, 1},
            {-9223372036709301616, 1},
            nullptr,
            1},
        OpFall{"ExactlyTwoPow63", Op::Mul, {kZwei31, 1}, {kZwei32, 1}, {kMin, 1}, nullptr, 1},
        OpFall{"NumeratorsWrapToZero", Op::Mul, {kZwei32, 1}, {kZwei32, 1}, {0, 1}, nullptr, 1},
        OpFall{"DenominatorsWrapToZero", Op::Mul, {1, kZwei32}, {1, kZwei32}, {1, 0}, nullptr, 1},
        OpFall{"MinNumerator", Op::Mul, {kMin, 1}, {1, 1}, {}, kUngueltig, 0},
        OpFall{"MinDenominator", Op::Mul, {1, kMin}, {1, 1}, {}, kUngueltig, 0},
        // First test fires; the zero denominator is then never tested.
        OpFall{"FirstFiringTestEndsGuard",
            Op::Mul,
            {5000000000, 0},
            {5000000000, 1},
            {1, 0},
            nullptr,
            1},
        // The message comes first, then Kuerze meets the wrapped 0/0.
        OpFall{"MessageThenError", Op::Mul, {kZwei32, 0}, {kZwei32, 1}, {}, kDivNull, 1}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Div,
    Operation,
    testing::Values(OpFall{"HalfByThreeQuarters", Op::Div, {1, 2}, {3, 4}, {2, 3}, nullptr, 0},
        OpFall{"BothNegative", Op::Div, {-1, 2}, {-3, 4}, {2, 3}, nullptr, 0},
        OpFall{"ByZero", Op::Div, {1, 2}, {0, 1}, {1, 0}, nullptr, 0},
        OpFall{"ZeroByZero", Op::Div, {0, 1}, {0, 1}, {}, kDivNull, 0},
        // No guard: 2^64 wraps to 0 without a message.
        OpFall{"UnguardedWrap", Op::Div, {kZwei32, 1}, {1, kZwei32}, {0, 1}, nullptr, 0},
        OpFall{"MinWithoutGuard", Op::Div, {kMin, 1}, {1, 1}, {kMin, 1}, nullptr, 0}),
    zeilenName);

TEST(Meldungen, WithoutReceiverTheResultIsTheSame)
{
    SetzeMeldungsempfaenger(nullptr);
    EXPECT_EQ(BMul({3037000500, 1}, {3037000500, 1}), (TBruch{-9223372036709301616, 1}));
}

}  // namespace
