// The orbit's fate in words: the orbits run with the core's own arithmetic,
// step by step as the iteration runs them, in both methods.
#include "zahltest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using namespace zahltest;

TKomplexBruch B(std::int64_t re, std::int64_t im) { return {{re, 1}, {im, 1}}; }

// Runs the fraction orbit from z0 as "Iteriere" does. A step that warns
// reports the overflow; a step that fails ends the orbit, as its error box
// would.
class Bahn : public MitMeldungen<testing::Test> {
protected:
    std::string MitBruechen(TKomplexBruch z, TKomplexBruch c, int schritte)
    {
        TBahnurteil urteil;
        urteil.Starte(z, c);
        for (int n = 0; n < schritte; ++n) {
            meldungen.clear();
            try {
                z = KBAdd(KBMul(z, z), c);
            } catch (const Rechenfehler&) {
                break;
            }
            urteil.Weiter(z, c);
            if (!meldungen.empty())
                urteil.Ueberlauf();
        }
        return urteil.Text();
    }

    static std::string Dezimal(TKomplex z, TKomplex c, int schritte)
    {
        TBahnurteil urteil;
        urteil.Starte(z, c);
        for (int n = 0; n < schritte; ++n) {
            z = KAdd(KMul(z, z), c);
            urteil.Weiter(z, c);
        }
        return urteil.Text();
    }
};

struct BahnFall {
    const char* name;
    TKomplexBruch z0B, cB;
    TKomplex z0R, cR;
    int schritte;
    const char* textB;
    const char* textR;
};

void PrintTo(const BahnFall& f, std::ostream* os) { druckeName(f, os); }

class BahnurteilBeideMethoden : public Bahn, public testing::WithParamInterface<BahnFall> {};

TEST_P(BahnurteilBeideMethoden, Urteil)
{
    const BahnFall& f = GetParam();
    EXPECT_EQ(MitBruechen(f.z0B, f.cB, f.schritte), f.textB);
    EXPECT_EQ(Dezimal(f.z0R, f.cR, f.schritte), f.textR);
}

// 2 + i/2^31: |z|² = 4 + 2^-62, which the extended reals round to 4.
constexpr std::int64_t kZwei31 = std::int64_t{1} << 31;
const TKomplexBruch kKnappUeberZwei{{2, 1}, {1, kZwei31}};
const TKomplex kKnappUeberZweiR{2.0L, 0x1p-31L};

INSTANTIATE_TEST_SUITE_P(Urteile,
    BahnurteilBeideMethoden,
    testing::Values(
        // Started from an unreduced 0 and from -0: each is the same value as
        // the 0 that comes back.
        BahnFall{"CMinusEinsPeriodeZwei",
            {{0, 7}, {0, -3}},
            B(-1, 0),
            {-0.0L, -0.0L},
            {-1, 0},
            5,
            "periodisch, Periode 2",
            "periodisch, Periode 2"},
        BahnFall{"CIAbZweiPeriodeZwei",
            B(0, 0),
            B(0, 1),
            {0, 0},
            {0, 1},
            6,
            "ab n = 2 periodisch, Periode 2",
            "ab n = 2 periodisch, Periode 2"},
        // |z| = 2 = |c| is no escape: the test is strict.
        BahnFall{"CMinusZweiRandNieEntkommen",
            B(0, 0),
            B(-2, 0),
            {0, 0},
            {-2, 0},
            6,
            "ab n = 2 periodisch, Periode 1",
            "ab n = 2 periodisch, Periode 1"},
        // 0, 1, 2, 5: 2 is still inside, 5 is out; the verdict stays.
        BahnFall{"CEinsEntkommt",
            B(0, 0),
            B(1, 0),
            {0, 0},
            {1, 0},
            6,
            "entkommt ab n = 3",
            "entkommt ab n = 3"},
        // |z0| = |c| = 3: the bound is max(2, |c|), again strict.
        BahnFall{"BetragWieC",
            B(0, 3),
            B(3, 0),
            {0, 3},
            {3, 0},
            3,
            "entkommt ab n = 1",
            "entkommt ab n = 1"},
        // Exact with fractions; the reals see 4 and claim it one step later.
        BahnFall{"KnappUeberZwei",
            kKnappUeberZwei,
            B(0, 0),
            kKnappUeberZweiR,
            {0, 0},
            3,
            "entkommt ab n = 0",
            "entkommt ab n = 1"},
        // The denominators are powers of 3 that square each step: the step
        // to 3^64 warns and wraps, while the decimal orbit tends to its fixed
        // point without ever repeating.
        BahnFall{"CMinusDrittelUeberlauf",
            B(0, 0),
            {{-1, 3}, {0, 1}},
            {0, 0},
            {-1.0L / 3, 0},
            8,
            "nach Überlauf nicht mehr sicher",
            "beschränkt bis n = 8"},
        BahnFall{"CMinusDrittelVorDemUeberlauf",
            B(0, 0),
            {{-1, 3}, {0, 1}},
            {0, 0},
            {-1.0L / 3, 0},
            5,
            "beschränkt bis n = 5",
            "beschränkt bis n = 5"},
        // Past 2^64 a power of 2 wraps to 0: the step fails, its value never
        // arrives, and the values so far stay certain.
        BahnFall{"CViertelScheitert",
            B(0, 0),
            {{1, 4}, {0, 1}},
            {0, 0},
            {0.25L, 0},
            12,
            "beschränkt bis n = 5",
            "beschränkt bis n = 12"},
        // 3 over a denominator near 2^63 leaves 128 bits: extended reals decide.
        BahnFall{"OhneExakteSchranke",
            {{3, 1}, {1, INT64_MAX}},
            B(0, 0),
            {3, 1e-19L},
            {0, 0},
            2,
            "entkommt ab n = 0",
            "entkommt ab n = 0"}),
    zeilenName);

// ---------------------------------------------------------------- the verdict's life

class BahnurteilVerlauf : public testing::Test {
protected:
    TBahnurteil urteil;
};

TEST_F(BahnurteilVerlauf, VorDemStartLeer)
{
    EXPECT_EQ(urteil.Text(), "");
    urteil.Starte(B(0, 0), B(0, 0));
    EXPECT_EQ(urteil.Text(), "beschränkt bis n = 0");
}

// A cycle found before the overflow is certain; one read from the very value
// of the warning step is withdrawn.
TEST_F(BahnurteilVerlauf, UeberlaufNachUndBeimFund)
{
    urteil.Starte(B(0, 0), B(-1, 0));
    urteil.Weiter(B(-1, 0), B(-1, 0));
    urteil.Weiter(B(0, 0), B(-1, 0));
    urteil.Weiter(B(-1, 0), B(-1, 0));
    urteil.Ueberlauf();
    EXPECT_EQ(urteil.Text(), "periodisch, Periode 2");

    urteil.Starte(B(0, 0), B(-1, 0));
    urteil.Weiter(B(-1, 0), B(-1, 0));
    urteil.Weiter(B(0, 0), B(-1, 0));
    urteil.Ueberlauf();
    EXPECT_EQ(urteil.Text(), "nach Überlauf nicht mehr sicher");
    EXPECT_EQ(urteil.Art(), TBahnArt::Unsicher);
}

// A new c is a new map: the values before it are forgotten, the counter runs on.
TEST_F(BahnurteilVerlauf, NeuesCBeginntNeu)
{
    urteil.Starte(B(0, 0), B(-1, 0));
    urteil.Weiter(B(-1, 0), B(-1, 0));
    urteil.Weiter(B(0, 0), B(0, 0));
    EXPECT_EQ(urteil.Text(), "beschränkt bis n = 2");
    urteil.Weiter(B(0, 0), B(0, 0));
    EXPECT_EQ(urteil.Text(), "ab n = 2 periodisch, Periode 1");
    EXPECT_EQ(urteil.N(), 3);
    EXPECT_EQ(urteil.Ab(), 2);
    EXPECT_EQ(urteil.Periode(), 1);
}

}  // namespace
