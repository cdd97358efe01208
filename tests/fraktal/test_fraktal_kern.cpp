// The SIMD kernel against the scalar reference, pixel for pixel, on every
// instruction set compiled in that this processor runs; the choice of the
// instruction set; the threads' stop; the checks of a job.
#include "fraktaltest.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace fraktaltest;

constexpr TMengenArt J = TMengenArt::Julia;
constexpr TMengenArt M = TMengenArt::Mandelbrot;

struct AnsichtFall {
    const char* name;
    TMengenArt art;
    double xmin, xmax, ymin, ymax;
    int breite, hoehe;
    double cRe, cIm;
    std::uint32_t grenze;
};
void PrintTo(const AnsichtFall& f, std::ostream* os) { druckeName(f, os); }

TMengenAuftrag Auftrag(const AnsichtFall& f)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(f.xmin, f.xmax, f.ymin, f.ymax, f.breite, f.hoehe);
    auftrag.Art = f.art;
    auftrag.cRe = f.cRe;
    auftrag.cIm = f.cIm;
    auftrag.Grenze = f.grenze;
    return auftrag;
}

// The first differing pixel, or an empty text.
std::string ErsterUnterschied(const TZaehlgitter& simd, const TZaehlgitter& skalar)
{
    for (int j = 0; j < skalar.Hoehe; ++j) {
        for (int i = 0; i < skalar.Breite; ++i) {
            if (simd.Zahl(i, j) != skalar.Zahl(i, j))
                return "pixel (" + std::to_string(i) + ", " + std::to_string(j) + "): SIMD " +
                    std::to_string(simd.Zahl(i, j)) + ", skalar " +
                    std::to_string(skalar.Zahl(i, j));
        }
    }
    return {};
}

// Runs the current dispatch choice back to normal after a test that forced one.
struct ZielZurueck {
    ~ZielZurueck() { hwy::SetSupportedTargetsForTest(0); }
};

class GleichWieSkalar : public testing::TestWithParam<AnsichtFall> {};

TEST_P(GleichWieSkalar, JedesPixelAufJedemBefehlssatz)
{
    const TMengenAuftrag auftrag = Auftrag(GetParam());
    const TZaehlgitter skalar = BerechneMenge(auftrag, {}, TRechenweg::Skalar).value();
    ZielZurueck zurueck;
    int geprueft = 0;
    for (const std::int64_t ziel : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(ziel);
        SCOPED_TRACE(hwy::TargetName(ziel));
        // The forced set is the one the kernel runs on.
        EXPECT_STREQ(SimdZiel(), hwy::TargetName(ziel));
        const TZaehlgitter simd = BerechneMenge(auftrag, {}, TRechenweg::Simd).value();
        EXPECT_EQ(ErsterUnterschied(simd, skalar), "");
        ++geprueft;
    }
    EXPECT_GE(geprueft, 1);
}

// Odd widths leave a part of the last vector or block unused; the far view
// escapes at once, the deep one runs long near the boundary, where a single
// rounding apart shows. Sizes are kept small for the unoptimised sanitizer
// build, which runs every row on every instruction set.
INSTANTIATE_TEST_SUITE_P(Ansichten,
    GleichWieSkalar,
    testing::Values(AnsichtFall{"Start", J, -2, 2, -2, 2, 380, 380, -0.3, 0.7, 256},
        AnsichtFall{"Start_Skala2", J, -2, 2, -2, 2, 760, 760, -0.3, 0.7, 256},
        AnsichtFall{"UngeradeBreite", J, -1.7, 1.3, -1.1, 1.2, 381, 97, -0.8, 0.156, 300},
        AnsichtFall{"DreiSpalten", J, -1, 1, -1, 1, 3, 41, -1, 0, 256},
        AnsichtFall{"EineSpalte", J, 0.3, 0.3, -1, 1, 1, 17, -0.123, 0.745, 256},
        AnsichtFall{"SiebenSpalten", M, -2, 0.5, -1, 1, 7, 5, 0, 0, 256},
        AnsichtFall{"Schlimmster", J, -0.5, 0.5, -0.5, 0.5, 127, 127, 0, 0, 256},
        AnsichtFall{"Karte", M, -2.25, 0.75, -1.5, 1.5, 115, 115, 0, 0, 256},
        AnsichtFall{
            "Rand_Tief", M, -0.7436439, -0.7436429, 0.1318254, 0.1318264, 67, 65, 0, 0, 3000},
        AnsichtFall{
            "Rand_Tief2", M, -1.7687793, -1.7687783, 0.0017384, 0.0017394, 67, 65, 0, 0, 3000},
        AnsichtFall{"Weit_Draussen", J, 1e3, 1e6, -1e6, -1e3, 45, 45, -0.3, 0.7, 256},
        AnsichtFall{"Riesig", M, -1e300, 1e300, -1e300, 1e300, 33, 33, 0, 0, 256},
        AnsichtFall{"GrossesC", J, -3, 3, -3, 3, 101, 101, 2.5, -0.5, 256}),
    ZeilenName{});

// Where the processor has AVX2, the kernel uses it or something wider, and
// the comparison above ran the AVX2 kernel and a kernel for any x86-64.
TEST(Befehlssatz, AVX2WoVorhanden)
{
    const std::string ziel = SimdZiel();
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "kein AVX2 auf diesem Prozessor; gewählt: " << ziel;
    EXPECT_TRUE(ziel == "AVX2" || ziel == "AVX3" || ziel == "AVX3_DL") << ziel;
    const std::vector<std::int64_t> ziele = hwy::SupportedAndGeneratedTargets();
    EXPECT_NE(std::find(ziele.begin(), ziele.end(), HWY_AVX2), ziele.end());
    EXPECT_NE(std::find(ziele.begin(), ziele.end(), HWY_SSSE3), ziele.end());
}

// ---------------------------------------------------------------- stop

// Every pixel runs to the limit: 32 · 2^20 steps a row, 5·10^11 in all,
// minutes of work.
TMengenAuftrag LangerAuftrag()
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-0.5, 0.5, -0.5, 0.5, 32, SeiteHoechstens);
    auftrag.Grenze = GrenzeHoechstens;
    auftrag.Art = J;
    return auftrag;
}

TEST(Abbruch, VorherAngefordertGibtNichts)
{
    std::stop_source quelle;
    quelle.request_stop();
    EXPECT_FALSE(BerechneMenge(LangerAuftrag(), quelle.get_token()).has_value());
}

TEST(Abbruch, WaehrendDerRechnungGibtBaldNichts)
{
    std::stop_source quelle;
    std::optional<TZaehlgitter> ergebnis;
    std::chrono::steady_clock::time_point ende;
    std::thread rechner([&] {
        ergebnis = BerechneMenge(LangerAuftrag(), quelle.get_token());
        ende = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto halt = std::chrono::steady_clock::now();
    quelle.request_stop();
    rechner.join();
    EXPECT_FALSE(ergebnis.has_value());
    // The wait is the row in hand, a few milliseconds optimised; the bound
    // is loose for a busy machine and the unoptimised sanitizer build, and
    // far below the minutes the whole job takes.
    EXPECT_LT(ende - halt, std::chrono::seconds(10));
}

TEST(Abbruch, OhneHaltVollstaendig)
{
    TMengenAuftrag auftrag = LangerAuftrag();
    auftrag.Grenze = 16;
    std::stop_source quelle;
    const std::optional<TZaehlgitter> gitter = BerechneMenge(auftrag, quelle.get_token());
    ASSERT_TRUE(gitter.has_value());
    // Every row was counted: every pixel lies in the unit disc.
    int mitglieder = 0;
    for (int j = 0; j < gitter->Hoehe; ++j)
        for (int i = 0; i < gitter->Breite; ++i)
            mitglieder += gitter->Gehoert(i, j);
    EXPECT_EQ(mitglieder, 32 * SeiteHoechstens);
}

// ---------------------------------------------------------------- job checks

struct PruefFall {
    const char* name;
    void (*aendere)(TMengenAuftrag&);
};
void PrintTo(const PruefFall& f, std::ostream* os) { druckeName(f, os); }

class UngueltigerAuftrag : public testing::TestWithParam<PruefFall> {};

TEST_P(UngueltigerAuftrag, WirftUndRechnetNicht)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-2, 2, -2, 2, 10, 10);
    GetParam().aendere(auftrag);
    EXPECT_THROW(BerechneMenge(auftrag), std::invalid_argument);
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Faelle,
    UngueltigerAuftrag,
    testing::Values(PruefFall{"BreiteNull", [](TMengenAuftrag& a) { a.Ansicht.Breite = 0; }},
        PruefFall{"HoeheNegativ", [](TMengenAuftrag& a) { a.Ansicht.Hoehe = -1; }},
        PruefFall{"ZuBreit", [](TMengenAuftrag& a) { a.Ansicht.Breite = SeiteHoechstens + 1; }},
        PruefFall{"GrenzeNull", [](TMengenAuftrag& a) { a.Grenze = 0; }},
        PruefFall{"GrenzeZuGross", [](TMengenAuftrag& a) { a.Grenze = GrenzeHoechstens + 1; }},
        PruefFall{"SchrittNaN", [](TMengenAuftrag& a) { a.Ansicht.dx = std::nan(""); }},
        PruefFall{"EckeUnendlich", [](TMengenAuftrag& a) { a.Ansicht.y0 = kUnendlich; }},
        // Every number finite, the far corner not.
        PruefFall{"EndeUnendlich", [](TMengenAuftrag& a) { a.Ansicht.dx = 1e308; }},
        PruefFall{"CNaN", [](TMengenAuftrag& a) { a.cIm = std::nan(""); }}),
    ZeilenName{});

TEST(GueltigerAuftrag, GroessterWirdAngenommen)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-2, 2, 0, 0, SeiteHoechstens, 1);
    auftrag.Grenze = GrenzeHoechstens;
    auftrag.Art = M;
    auftrag.Ansicht.x0 = 3;  // everything escapes at once
    const std::optional<TZaehlgitter> gitter = BerechneMenge(auftrag);
    ASSERT_TRUE(gitter.has_value());
    EXPECT_EQ(gitter->Zahl(SeiteHoechstens - 1, 0), 0u);
}

}  // namespace
