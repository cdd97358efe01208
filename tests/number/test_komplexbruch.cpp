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

INSTANTIATE_TEST_SUITE_P(Summe,
    Operation,
    testing::Values(
        OpFall{"StartwerteVerdoppelt", Op::Add, kStart, kStart, {{-3, 5}, {7, 5}}, nullptr, 0},
        OpFall{"EineMeldungJeTeil",
            Op::Add,
            {{1, kZwei31}, {1, kZwei31}},
            {{1, kZwei32}, {1, kZwei32}},
            {{-1, 1431655765}, {-1, 1431655765}},
            nullptr,
            2},
        OpFall{"NennerNullImRealteil",
            Op::Add,
            {{1, 0}, {0, 1}},
            {{1, 1}, {0, 1}},
            {},
            kGleitDivNull,
            0}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Differenz,
    Operation,
    testing::Values(
        OpFall{
            "Brueche", Op::Sub, {{1, 2}, {1, 3}}, {{1, 3}, {1, 2}}, {{1, 6}, {-1, 6}}, nullptr, 0},
        OpFall{"StartwerteVonSichSelbst", Op::Sub, kStart, kStart, {{0, 1}, {0, 1}}, nullptr, 0}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Produkt,
    Operation,
    testing::Values(
        OpFall{"StartwerteQuadriert", Op::Mul, kStart, kStart, {{-2, 5}, {-21, 50}}, nullptr, 0},
        OpFall{"KonjugiertesPaar",
            Op::Mul,
            {{1, 2}, {1, 3}},
            {{1, 2}, {-1, 3}},
            {{13, 36}, {0, 1}},
            nullptr,
            0},
        // Only step 2 runs its guard: every other step has a zero numerator.
        OpFall{"GrenzeNurReal",
            Op::Mul,
            {{kGrenze, 1}, {0, 1}},
            {{kGrenze, 1}, {0, 1}},
            {{-9223372036709301616, 1}, {0, 1}},
            nullptr,
            1},
        // Steps 1, 2, 4 and 5 fire; the wrapped products cancel and add up.
        OpFall{"GrenzeBeideTeile",
            Op::Mul,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{kGrenze, 1}, {kGrenze, 1}},
            {{0, 1}, {290948384, 1}},
            nullptr,
            4},
        // Step 3 fires (2^62 * 2^62) and then forms 0/0; steps 4 to 6 never run.
        OpFall{"MeldungDannFehlerInSchritt3",
            Op::Mul,
            {{1, kZwei31}, {1, kZwei31}},
            {{1, kZwei31}, {1, kZwei31}},
            {},
            kDivNull,
            1},
        // Step 1 (the imaginary parts) warns, then step 2 meets the zero
        // denominators of the real parts: one message before the error.
        OpFall{"MeldungInSchritt1DannFehlerInSchritt2",
            Op::Mul,
            {{1, 0}, {kGrenze, 1}},
            {{1, 0}, {kGrenze, 1}},
            {},
            kGleitDivNull,
            1}),
    zeilenName);

INSTANTIATE_TEST_SUITE_P(Quotient,
    Operation,
    testing::Values(OpFall{"EinsPlusIDurchEinsMinusI",
                        Op::Div,
                        {{1, 1}, {1, 1}},
                        {{1, 1}, {-1, 1}},
                        {{0, 1}, {1, 1}},
                        nullptr,
                        0},
        OpFall{"Brueche",
            Op::Div,
            {{3, 4}, {5, 6}},
            {{1, 2}, {-2, 3}},
            {{-13, 50}, {33, 25}},
            nullptr,
            0},
        OpFall{"StartwerteDurchSichSelbst", Op::Div, kStart, kStart, {{1, 1}, {0, 1}}, nullptr, 0},
        OpFall{"DurchNull", Op::Div, {{3, 4}, {5, 6}}, {{0, 1}, {0, 1}}, {}, kDivNull, 0},
        OpFall{
            "DurchUngekuerzteNull", Op::Div, {{3, 4}, {5, 6}}, {{0, 5}, {0, 3}}, {}, kDivNull, 0},
        OpFall{"GrenzwertDurchNull",
            Op::Div,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{0, 1}, {0, 1}},
            {},
            kDivNull,
            0},
        // Four messages in each product, none in the divisions.
        OpFall{"GrenzeDurchSichSelbst",
            Op::Div,
            {{kGrenze, 1}, {kGrenze, 1}},
            {{kGrenze, 1}, {kGrenze, 1}},
            {{1, 1}, {0, 1}},
            nullptr,
            8},
        // The wrapped u² reaches the result unchanged by any further warning.
        OpFall{"EinsDurchGrenze",
            Op::Div,
            {{1, 1}, {0, 1}},
            {{kGrenze, 1}, {0, 1}},
            {{-759250125, 2305843009177325404}, {0, 1}},
            nullptr,
            1},
        // The unused imaginary part of z2 * conj(z2) is still computed: its
        // step 3 warns a second time and then meets 0/0.
        OpFall{"UngenutzterImaginaerteilWirdBerechnet",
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

class KBKuerzeTabelle : public testing::TestWithParam<KuerzeFall> {};

TEST_P(KBKuerzeTabelle, Ergebnis)
{
    const auto& f = GetParam();
    pruefe([&] { return KBKuerze(f.z); }, f.erwartet, f.fehler);
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    KBKuerzeTabelle,
    testing::Values(KuerzeFall{"BeideTeile", {{6, -4}, {0, 9}}, {{-3, 2}, {0, 1}}, nullptr},
        KuerzeFall{"NullNenner", {{-5, 0}, {12, 18}}, {{1, 0}, {2, 3}}, nullptr},
        KuerzeFall{"RealteilNullDurchNull", {{0, 0}, {1, 2}}, {}, kDivNull},
        KuerzeFall{"ImaginaerteilNullDurchNull", {{1, 2}, {0, 0}}, {}, kDivNull}),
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

class KBBetragQuadratTabelle : public MitMeldungen<testing::TestWithParam<BetragFall>> {};

TEST_P(KBBetragQuadratTabelle, ErgebnisUndMeldungen)
{
    const auto& f = GetParam();
    pruefe([&] { return KBBetragQuadrat(f.z); }, f.erwartet, f.fehler);
    EXPECT_EQ(meldungen, std::vector<std::string>(f.anzahlMeldungen, kUeberlauf));
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    KBBetragQuadratTabelle,
    testing::Values(BetragFall{"DreiVierFuenf", {{3, 5}, {4, 5}}, {1, 1}, nullptr, 0},
        BetragFall{"Startwerte", kStart, {29, 50}, nullptr, 0},
        BetragFall{"GrenzeBeideQuadrate", {{kGrenze, 1}, {kGrenze, 1}}, {290948384, 1}, nullptr, 2},
        BetragFall{"NennerNull", {{1, 0}, {1, 1}}, {}, kGleitDivNull, 0}),
    zeilenName);

// ---------------------------------------------------------------- unreduced results

TEST(KBNegUndKBKonj, AendernNurZaehlerUndKuerzenNichts)
{
    EXPECT_EQ(KBNeg({{3, -4}, {0, 5}}), (TKomplexBruch{{-3, -4}, {0, 5}}));
    EXPECT_EQ(KBNeg({{6, 4}, {-1, -2}}), (TKomplexBruch{{-6, 4}, {1, -2}}));
    EXPECT_EQ(KBKonj({{3, 4}, {5, 6}}), (TKomplexBruch{{3, 4}, {-5, 6}}));
    EXPECT_EQ(KBKonj({{3, 4}, {-5, -6}}), (TKomplexBruch{{3, 4}, {5, -6}}));
    EXPECT_EQ(KBKonj({{6, -4}, {0, 9}}), (TKomplexBruch{{6, -4}, {0, 9}}));
}

}  // namespace
