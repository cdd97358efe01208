// Complex fractions: results, and the number of overflow messages each
// operation shows before its result or its error. Where a step fails, the
// count tells which steps ran before it, so it pins the order of the steps.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace zahltest;

constexpr std::int64_t kZwei31 = std::int64_t{1} << 31;
constexpr std::int64_t kZwei32 = std::int64_t{1} << 32;
// Its square is the first one past 2^63.
constexpr std::int64_t kGrenze = 3037000500;

const TKomplexBruch kStart{{-3, 10}, {7, 10}};

// ---------------------------------------------------------------- binary operations

using OpFall = zahltest::OpFall<TKomplexBruch>;

class Operation : public OperationsTabelle<TKomplexBruch> {};

TEST_P(Operation, ErgebnisUndMeldungen) { PruefeZeile(); }

INSTANTIATE_TEST_SUITE_P(Add,
    Operation,
    testing::Values(
        OpFall{"StartValuesDoubled", Op::Add, kStart, kStart, {{-3, 5}, {7, 5}}, nullptr, 0},
        OpFall{"OneMessagePerPart",
            Op::Add,
            {{1, kZwei31}, {1, kZwei31}},
            {{1, kZwei32}, {1, kZwei32}},
            {{-1, 1431655765}, {-1, 1431655765}},
            nullptr,
            2},
        OpFall{"ZeroDenominatorInRealPart",
            Op::Add,
            {{1, 0}, {0, 1}},
            {{1, 1}, {0, 1}},
            {},
            kGleitDivNull,
            0}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Sub,
    Operation,
    testing::Values(OpFall{"Fractions",
                        Op::Sub,
                        {{1, 2}, {1, 3}},
                        {{1, 3}, {1, 2}},
                        {{1, 6}, {-1, 6}},
                        nullptr,
                        0},
        OpFall{"StartValuesFromThemselves", Op::Sub, kStart, kStart, {{0, 1}, {0, 1}}, nullptr, 0}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Mul,
    Operation,
    testing::Values(
        OpFall{"StartValuesSquared", Op::Mul, kStart, kStart, {{-2, 5}, {-21, 50}}, nullptr, 0},
        OpFall{"ConjugatePair",
            Op::Mul,
            {{1, 2}, {1, 3}},
            {{1, 2}, {-1, 3}},
            {{13, 36}, {0, 1}},
            nullptr,
            0},
        // Only step 2 runs its guard: every other step has a zero numerator.
        OpFall{"BorderRealOnly",
            Op::Mul,
            {{kGrenze, 1}, {0, 1}},
            {{kGrenze, 1}, {0, 1}},
            {{-9223372036709301616, 1}, {0, 1}},
            nullptr,
            1},
        // Steps 1, 2, 4 and 5 fire; the wrapped products cancel and add up.
        OpFall{"BorderBothParts",
            Op::Mul,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{kGrenze, 1}, {kGrenze, 1}},
            {{0, 1}, {290948384, 1}},
            nullptr,
            4},
        // Step 3 fires (2^62 * 2^62) and then forms 0/0; steps 4 to 6 never run.
        OpFall{"MessageThenErrorInStep3",
            Op::Mul,
            {{1, kZwei31}, {1, kZwei31}},
            {{1, kZwei31}, {1, kZwei31}},
            {},
            kDivNull,
            1},
        // Step 1 (the imaginary parts) warns, then step 2 meets the zero
        // denominators of the real parts: one message before the error.
        OpFall{"MessageInStep1ThenErrorInStep2",
            Op::Mul,
            {{1, 0}, {kGrenze, 1}},
            {{1, 0}, {kGrenze, 1}},
            {},
            kGleitDivNull,
            1}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Div,
    Operation,
    testing::Values(OpFall{"OnePlusIByOneMinusI",
                        Op::Div,
                        {{1, 1}, {1, 1}},
                        {{1, 1}, {-1, 1}},
                        {{0, 1}, {1, 1}},
                        nullptr,
                        0},
        OpFall{"Fractions",
            Op::Div,
            {{3, 4}, {5, 6}},
            {{1, 2}, {-2, 3}},
            {{-13, 50}, {33, 25}},
            nullptr,
            0},
        OpFall{"StartValuesBySelf", Op::Div, kStart, kStart, {{1, 1}, {0, 1}}, nullptr, 0},
        OpFall{"ByZero", Op::Div, {{3, 4}, {5, 6}}, {{0, 1}, {0, 1}}, {}, kDivNull, 0},
        OpFall{"ByUnreducedZero", Op::Div, {{3, 4}, {5, 6}}, {{0, 5}, {0, 3}}, {}, kDivNull, 0},
        OpFall{"BorderValueByZero",
            Op::Div,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{0, 1}, {0, 1}},
            {},
            kDivNull,
            0},
        // Four messages in each product, none in the divisions.
        OpFall{"BorderBySelf",
            Op::Div,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{kGrenze, 1}, {kGrenze, 1}},
            {{1, 1}, {0, 1}},
            nullptr,
            8},
        // The wrapped u² reaches the result unchanged by any further warning.
        OpFall{"OneByBorder",
            Op::Div,
            {{1, 1}, {0, 1}},
            {{kGrenze, 1}, {0, 1}},
            {{-759250125, 2305843009177325404}, {0, 1}},
            nullptr,
            1},
        // The unused imaginary part of z2 * conj(z2) is still computed: its
        // step 3 warns a second time and then meets 0/0.
        OpFall{"UnusedImaginaryPartStillComputed",
            Op::Div,
            {{kGrenze, 1}, {0, 1}},
            {{1, kZwei31}, {1, kZwei31}},
            {},
            kDivNull,
            2}),
    zeilenName);

// ---------------------------------------------------------------- KBKuerze

struct KuerzeFall {
    const char* name;
    TKomplexBruch z;
    TKomplexBruch erwartet;
    const char* fehler;
};
void PrintTo(const KuerzeFall& f, std::ostream* os) { druckeName(f, os); }

class KBKuerzeTest : public testing::TestWithParam<KuerzeFall> {};

TEST_P(KBKuerzeTest, Ergebnis)
{
    const auto& f = GetParam();
    pruefe([&] { return KBKuerze(f.z); }, f.erwartet, f.fehler);
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    KBKuerzeTest,
    testing::Values(KuerzeFall{"BothParts", {{6, -4}, {0, 9}}, {{-3, 2}, {0, 1}}, nullptr},
        KuerzeFall{"ZeroDenominators", {{-5, 0}, {12, 18}}, {{1, 0}, {2, 3}}, nullptr},
        KuerzeFall{"RealZeroOverZero", {{0, 0}, {1, 2}}, {}, kDivNull},
        KuerzeFall{"ImaginaryZeroOverZero", {{1, 2}, {0, 0}}, {}, kDivNull}),
    zeilenName);

// ---------------------------------------------------------------- KBBetragQuadrat

struct BetragFall {
    const char* name;
    TKomplexBruch z;
    TBruch erwartet;
    const char* fehler;
    int anzahlMeldungen;
};
void PrintTo(const BetragFall& f, std::ostream* os) { druckeName(f, os); }

class KBBetragQuadratTest : public MitMeldungen<testing::TestWithParam<BetragFall>> {};

TEST_P(KBBetragQuadratTest, ErgebnisUndMeldungen)
{
    const auto& f = GetParam();
    pruefe([&] { return KBBetragQuadrat(f.z); }, f.erwartet, f.fehler);
    EXPECT_EQ(meldungen, std::vector<std::string>(f.anzahlMeldungen, kUeberlauf));
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    KBBetragQuadratTest,
    testing::Values(BetragFall{"ThreeFourFive", {{3, 5}, {4, 5}}, {1, 1}, nullptr, 0},
        BetragFall{"StartValues", kStart, {29, 50}, nullptr, 0},
        BetragFall{"BorderBothSquares", {{kGrenze, 1}, {kGrenze, 1}}, {290948384, 1}, nullptr, 2},
        BetragFall{"ZeroDenominator", {{1, 0}, {1, 1}}, {}, kGleitDivNull, 0}),
    zeilenName);

// ---------------------------------------------------------------- unreduced results

TEST(KBNegUndKBKonj, ChangeNumeratorsOnlyAndReduceNothing)
{
    EXPECT_EQ(KBNeg({{3, -4}, {0, 5}}), (TKomplexBruch{{-3, -4}, {0, 5}}));
    EXPECT_EQ(KBNeg({{6, 4}, {-1, -2}}), (TKomplexBruch{{-6, 4}, {1, -2}}));
    EXPECT_EQ(KBKonj({{3, 4}, {5, 6}}), (TKomplexBruch{{3, 4}, {-5, 6}}));
    EXPECT_EQ(KBKonj({{3, 4}, {-5, -6}}), (TKomplexBruch{{3, 4}, {5, -6}}));
    EXPECT_EQ(KBKonj({{6, -4}, {0, 9}}), (TKomplexBruch{{6, -4}, {0, 9}}));
}

}  // namespace
