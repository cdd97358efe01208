// The grid of a plot's view, the iteration limit of a view and the check
// whether double still resolves a view.
#include "fraktaltest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

using namespace fraktaltest;

// ---------------------------------------------------------------- grid of a view

// The plot puts pixel p at xmin + p·(xmax - xmin)/(W - 1), row 0 at ymax.
TEST(GitterAusGrenzen, WieDieAbbildungDesPlots)
{
    const TGitterAnsicht a = GitterAusGrenzen(-2, 2, -1, 3, 380, 200);
    EXPECT_EQ(a.x0, -2.0);
    EXPECT_EQ(a.dx, 4.0 / 379.0);
    EXPECT_EQ(a.y0, 3.0);
    EXPECT_EQ(a.dy, 4.0 / 199.0);
    EXPECT_EQ(a.Breite, 380);
    EXPECT_EQ(a.Hoehe, 200);
    EXPECT_NEAR(a.x0 + 379 * a.dx, 2.0, 1e-15);
    EXPECT_NEAR(a.y0 - 199 * a.dy, -1.0, 1e-15);
}

TEST(GitterAusGrenzen, EinPixelLiegtAufXminUndYmax)
{
    const TGitterAnsicht a = GitterAusGrenzen(0.5, 0.7, -0.25, 0.25, 1, 1);
    EXPECT_EQ(a.x0, 0.5);
    EXPECT_EQ(a.y0, 0.25);
    EXPECT_EQ(a.dx, 0.0);
    EXPECT_EQ(a.dy, 0.0);
}

// On a screen at scale s, surface pixel p spans device pixels [p·s, (p+1)·s):
// at s = 2 its two device columns lie a quarter pixel left and right of its
// centre; at 1,5 device pixel 1 straddles surface pixels 0 and 1.
TEST(GitterBeiSkala, JedesGeraetepixelAnSeinerMitte)
{
    const TGitterAnsicht a = GitterAusGrenzen(-2, 2, -2, 2, 380, 380);
    EXPECT_EQ(GitterBeiSkala(a, 1.0), a);
    const TGitterAnsicht doppelt = GitterBeiSkala(a, 2.0);
    EXPECT_EQ(doppelt.Breite, 760);
    EXPECT_EQ(doppelt.Hoehe, 760);
    EXPECT_NEAR(doppelt.x0, a.x0 - 0.25 * a.dx, 1e-15);
    EXPECT_NEAR(doppelt.x0 + doppelt.dx, a.x0 + 0.25 * a.dx, 1e-15);
    EXPECT_NEAR(doppelt.y0, a.y0 + 0.25 * a.dy, 1e-15);
    EXPECT_NEAR(doppelt.y0 - 3 * doppelt.dy, a.y0 - 1.25 * a.dy, 1e-15);
    const TGitterAnsicht anderthalb = GitterBeiSkala(a, 1.5);
    EXPECT_EQ(anderthalb.Breite, 570);
    EXPECT_NEAR(anderthalb.x0 + anderthalb.dx, a.x0 + 0.5 * a.dx, 1e-15);
    const TGitterAnsicht ungerade = GitterBeiSkala(GitterAusGrenzen(0, 1, 0, 1, 3, 5), 1.25);
    EXPECT_EQ(ungerade.Breite, 4);
    EXPECT_EQ(ungerade.Hoehe, 7);
}

// ---------------------------------------------------------------- limit

struct GrenzFall {
    const char* name;
    double spanne;
    std::uint32_t grenze;
};
void PrintTo(const GrenzFall& f, std::ostream* os) { druckeName(f, os); }

class Grenze : public testing::TestWithParam<GrenzFall> {};

TEST_P(Grenze, WaechstMitDemZoom)
{
    EXPECT_EQ(IterationsGrenze(GetParam().spanne), GetParam().grenze);
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Faelle,
    Grenze,
    testing::Values(GrenzFall{"Start", 4, 256},
        GrenzFall{"Weiter", 40, 256},
        GrenzFall{"EinmalGezoomt", 2, 384},
        GrenzFall{"ZehnmalHalbiert", 4.0 / 1024, 1536},
        // log2(3) = 1.58...: the limit is rounded down.
        GrenzFall{"Drittel", 4.0 / 3, 458},
        GrenzFall{"KurzVorDerKappe", std::ldexp(4.0, -29), 3968},
        GrenzFall{"AnDerKappe", std::ldexp(4.0, -30), 4096},
        GrenzFall{"Tief", 1e-200, 4096},
        GrenzFall{"Null", 0, 4096},
        GrenzFall{"Negativ", -1, 4096},
        GrenzFall{"Unendlich", kUnendlich, 256},
        GrenzFall{"KeineZahl", std::nan(""), 256}),
    ZeilenName{});

// ---------------------------------------------------------------- precision

struct GenauFall {
    const char* name;
    TGitterAnsicht ansicht;
    double cRe, cIm;
    bool reicht;
};
void PrintTo(const GenauFall& f, std::ostream* os) { druckeName(f, os); }

class Genauigkeit : public testing::TestWithParam<GenauFall> {};

TEST_P(Genauigkeit, DoubleUnterscheidetNachbarn)
{
    const auto& f = GetParam();
    EXPECT_EQ(DoubleReicht(f.ansicht, f.cRe, f.cIm), f.reicht);
}

// A square view of 380 pixels and the given span around (x, y).
TGitterAnsicht Um(double x, double y, double spanne)
{
    return GitterAusGrenzen(
        x - spanne / 2, x + spanne / 2, y - spanne / 2, y + spanne / 2, 380, 380);
}

// Near -0.75 the bound is 16·2^-52·0.75 = 2.7·10^-15: a span of 2·10^-12
// gives steps of 5.3·10^-15, a span of 10^-13 steps of 2.6·10^-16.
INSTANTIATE_TEST_SUITE_P(Faelle,
    Genauigkeit,
    testing::Values(GenauFall{"Start", Um(0, 0, 4), -0.3, 0.7, true},
        GenauFall{"TiefNochGut", Um(-0.75, 0.1, 2e-12), 0, 0, true},
        GenauFall{"ZuTief", Um(-0.75, 0.1, 1e-13), 0, 0, false},
        // Here neighbouring columns even round to the same number.
        GenauFall{"SehrTief", Um(-0.75, 0.1, 1e-16), 0, 0, false},
        // Near 0 double has digits to spare, but c is added in every step.
        GenauFall{"UmNullMitC", Um(0, 0, 1e-13), -0.75, 0.1, false},
        GenauFall{"UmNullOhneC", Um(0, 0, 1e-13), 0, 0, true},
        // Far out the steps are lost in the size of the coordinates.
        GenauFall{"WeitDraussen", Um(1e6, 0, 1e-7), 0, 0, false},
        GenauFall{"WeitDraussenGrob", Um(1e6, 0, 1e-4), 0, 0, true},
        // Only the vertical steps are too small.
        GenauFall{"NurSenkrecht", GitterAusGrenzen(-2, 2, 0.5, 0.5 + 1e-14, 380, 380), 0, 0, false},
        GenauFall{"UnterDemNormalbereich", Um(0, 0, 1e-306), 0, 0, false},
        GenauFall{"SchrittNaN", {0, std::nan(""), 0, 0.01, 10, 10}, 0, 0, false},
        GenauFall{"SchrittNull", {0, 0, 0, 0.01, 10, 10}, 0, 0, false},
        GenauFall{"EckeUnendlich", {-kUnendlich, 0.01, 0, 0.01, 10, 10}, 0, 0, false},
        // A single pixel has no neighbour.
        GenauFall{"EinPixel", {0.3, 0, 0.2, 0, 1, 1}, 0, 0, true}),
    ZeilenName{});

// The check speaks of real pixels: where it fails at the deepest view,
// neighbouring columns lie on the same double.
TEST(Genauigkeit, SehrTiefFallenSpaltenZusammen)
{
    const TGitterAnsicht a = Um(-0.75, 0.1, 1e-16);
    int gleich = 0;
    for (int i = 1; i < a.Breite; ++i)
        gleich += a.x0 + i * a.dx == a.x0 + (i - 1) * a.dx;
    EXPECT_GT(gleich, 0);
}

}  // namespace
