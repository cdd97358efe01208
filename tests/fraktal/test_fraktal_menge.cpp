// Membership of known points in the filled Julia sets and the Mandelbrot
// set, the strict escape test at |z| = R, the set of c = 0 as the unit disc,
// the segment of c = -2 and the point symmetry K(c) = -K(c); every check by
// the SIMD kernel and by the scalar reference.
#include "fraktaltest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace {

using namespace fraktaltest;

constexpr TRechenweg kWege[] = {TRechenweg::Simd, TRechenweg::Skalar};

// ---------------------------------------------------------------- points

struct PunktFall {
    const char* name;
    TMengenArt art;
    double x, y;  // the pixel
    double cRe, cIm;  // Julia only
    bool drin;
    int zahl;  // the exact count of a point outside, -1 where not worked out
};
void PrintTo(const PunktFall& f, std::ostream* os) { druckeName(f, os); }

class Punkt : public testing::TestWithParam<PunktFall> {};

// Points in the set stay for any limit, points outside escape well before
// 256, so both limits give the same verdict.
TEST_P(Punkt, GehoertDazuOderEntkommt)
{
    const auto& f = GetParam();
    for (const std::uint32_t grenze : {256u, 4096u}) {
        for (const TRechenweg weg : kWege) {
            SCOPED_TRACE(testing::Message() << WegName(weg) << ", Grenze " << grenze);
            const std::uint32_t zahl = ZahlAm(f.art, f.x, f.y, f.cRe, f.cIm, grenze, weg);
            if (f.drin) {
                EXPECT_EQ(zahl, grenze);
            } else {
                EXPECT_LT(zahl, 256u);
                if (f.zahl >= 0) {
                    EXPECT_EQ(zahl, static_cast<std::uint32_t>(f.zahl));
                }
            }
        }
    }
}

constexpr TMengenArt J = TMengenArt::Julia;
constexpr TMengenArt M = TMengenArt::Mandelbrot;

INSTANTIATE_TEST_SUITE_P(Julia,
    Punkt,
    testing::Values(PunktFall{"c0_Null", J, 0, 0, 0, 0, true, -1},
        PunktFall{"c0_Innen098", J, 0.98, 0, 0, 0, true, -1},
        PunktFall{"c0_InnenSchraeg", J, -0.7, 0.7, 0, 0, true, -1},  // |z| = 0.9899
        PunktFall{"c0_Aussen102", J, 1.02, 0, 0, 0, false, -1},
        PunktFall{"c0_AussenSchraeg", J, 0.72, -0.72, 0, 0, false, -1},  // |z| = 1.018
        // |2|² = 4 stays, 4 is the first value beyond the radius.
        PunktFall{"c0_Zwei", J, 2, 0, 0, 0, false, 1},
        PunktFall{"c0_Drei", J, 0, 3, 0, 0, false, 0},
        PunktFall{"cMinus1_Null", J, 0, 0, -1, 0, true, -1},
        PunktFall{"cMinus1_Minus1", J, -1, 0, -1, 0, true, -1},
        PunktFall{"cMinus1_1Komma5", J, 1.5, 0, -1, 0, true, -1},
        PunktFall{"cMinus1_HalbI", J, 0, 0.5, -1, 0, true, -1},
        PunktFall{"cMinus1_1Komma7", J, 1.7, 0, -1, 0, false, -1},
        // -2 -> 2 -> 2 -> ...: |z| = 2 = R for ever, never beyond it.
        PunktFall{"cMinus2_Minus2", J, -2, 0, -2, 0, true, -1},
        PunktFall{"cMinus2_Zwei", J, 2, 0, -2, 0, true, -1},
        PunktFall{"cMinus2_NebenDerStrecke", J, 0, 0.01, -2, 0, false, -1},
        // |c| = 5/2 > 2: the radius is |c|, and 2.5 itself stays at first.
        PunktFall{"cGross_AmRadius", J, 2.5, 0, 2.5, 0, false, 1},
        PunktFall{"cGross_HinterRadius", J, 2.5001, 0, 2.5, 0, false, 0}),
    ZeilenName{});

INSTANTIATE_TEST_SUITE_P(Mandelbrot,
    Punkt,
    testing::Values(PunktFall{"Minus2", M, -2, 0, 0, 0, true, -1},
        PunktFall{"Minus1", M, -1, 0, 0, 0, true, -1},
        PunktFall{"Null", M, 0, 0, 0, 0, true, -1},
        // Parabolic: creeps up to 1/2 and never passes it.
        PunktFall{"Viertel", M, 0.25, 0, 0, 0, true, -1},
        PunktFall{"I", M, 0, 1, 0, 0, true, -1},
        PunktFall{"MinusDreiviertel", M, -0.75, 0, 0, 0, true, -1},
        PunktFall{"Null26", M, 0.26, 0, 0, 0, false, -1},
        // 1, 2, 5: 2 stays, 5 escapes.
        PunktFall{"Eins", M, 1, 0, 0, 0, false, 2},
        // 2i, -4 + 2i.
        PunktFall{"ZweiI", M, 0, 2, 0, 0, false, 1},
        // The fixed c of a Julia job plays no part.
        PunktFall{"OhneFestesC", M, 0, 0, 5, 5, true, -1}),
    ZeilenName{});

// ---------------------------------------------------------------- whole grids

TMengenAuftrag Quadrat(TMengenArt art, double halbseite, int seite, double cRe, double cIm)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-halbseite, halbseite, -halbseite, halbseite, seite, seite);
    auftrag.Art = art;
    auftrag.cRe = cRe;
    auftrag.cIm = cIm;
    return auftrag;
}

// Column 0 on the left, row 0 at the top: of the four corners of
// 0.5..1.5 × 0.5..1.5 only the lower left one, 0.5 + 0.5i, lies in the disc.
TEST(Gitter, ZeileNullObenSpalteNullLinks)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(0.5, 1.5, 0.5, 1.5, 2, 2);
    for (const TRechenweg weg : kWege) {
        SCOPED_TRACE(WegName(weg));
        const TZaehlgitter gitter = BerechneMenge(auftrag, {}, weg).value();
        EXPECT_FALSE(gitter.Gehoert(0, 0));
        EXPECT_FALSE(gitter.Gehoert(1, 0));
        EXPECT_TRUE(gitter.Gehoert(0, 1));
        EXPECT_FALSE(gitter.Gehoert(1, 1));
    }
}

// c = 0: K is the closed unit disc. The rim itself is left out: rounding
// decides there.
TEST(JuliaNull, IstDieEinheitsscheibe)
{
    // 257 pixels over -1.5..1.5: a step of 3/256, every pixel exact.
    const TMengenAuftrag auftrag = Quadrat(J, 1.5, 257, 0, 0);
    for (const TRechenweg weg : kWege) {
        SCOPED_TRACE(WegName(weg));
        const TZaehlgitter gitter = BerechneMenge(auftrag, {}, weg).value();
        int innen = 0, aussen = 0, falsch = 0;
        for (int j = 0; j < gitter.Hoehe; ++j) {
            for (int i = 0; i < gitter.Breite; ++i) {
                const double x = auftrag.Ansicht.x0 + i * auftrag.Ansicht.dx;
                const double y = auftrag.Ansicht.y0 - j * auftrag.Ansicht.dy;
                const double betrag = std::hypot(x, y);
                if (betrag < 0.99) {
                    ++innen;
                    falsch += !gitter.Gehoert(i, j);
                } else if (betrag > 1.01) {
                    ++aussen;
                    falsch += gitter.Gehoert(i, j);
                }
            }
        }
        EXPECT_EQ(falsch, 0);
        EXPECT_GT(innen, 20000);
        EXPECT_GT(aussen, 20000);
    }
}

// c = -2: K is the real segment [-2, 2]; 257 samples 1/64 apart, ends included.
TEST(JuliaMinusZwei, StreckeGehoertDazu)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-2, 2, 0, 0, 257, 1);
    auftrag.cRe = -2;
    for (const std::uint32_t grenze : {256u, 4096u}) {
        auftrag.Grenze = grenze;
        for (const TRechenweg weg : kWege) {
            SCOPED_TRACE(testing::Message() << WegName(weg) << ", Grenze " << grenze);
            const TZaehlgitter gitter = BerechneMenge(auftrag, {}, weg).value();
            for (int i = 0; i < gitter.Breite; ++i)
                EXPECT_TRUE(gitter.Gehoert(i, 0)) << "x = " << -2 + i / 64.0;
        }
    }
}

// z and -z have the same square, so their orbits meet after one step. On a
// grid symmetric about 0 with exact steps pixel (i, j) lies at minus pixel
// (W-1-i, H-1-j). The start's c lies outside the Mandelbrot set: its K is
// dust and no pixel of the grid belongs, but the counts still must match.
struct SymmetrieFall {
    const char* name;
    TMengenArt art;
    double cRe, cIm;
};
void PrintTo(const SymmetrieFall& f, std::ostream* os) { druckeName(f, os); }

class Symmetrie : public testing::TestWithParam<SymmetrieFall> {};

TEST_P(Symmetrie, PunktsymmetrischZumUrsprung)
{
    const auto& f = GetParam();
    const TMengenAuftrag auftrag = Quadrat(f.art, 2, 257, f.cRe, f.cIm);
    const TZaehlgitter gitter = BerechneMenge(auftrag).value();
    int ungleich = 0;
    for (int j = 0; j < gitter.Hoehe; ++j) {
        for (int i = 0; i < gitter.Breite; ++i)
            ungleich +=
                gitter.Zahl(i, j) != gitter.Zahl(gitter.Breite - 1 - i, gitter.Hoehe - 1 - j);
    }
    EXPECT_EQ(ungleich, 0);
    // The counts vary, so the comparison saw a picture, not a plain area.
    const auto [kleinste, groesste] =
        std::minmax_element(gitter.Zaehler.begin(), gitter.Zaehler.end());
    EXPECT_GT(*groesste, *kleinste + 10);
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    Symmetrie,
    testing::Values(SymmetrieFall{"Start", J, -0.3, 0.7},
        SymmetrieFall{"Minus1", J, -1, 0},
        SymmetrieFall{"Kaninchen", J, -0.123, 0.745},
        SymmetrieFall{"Dendrit", J, 0, 1}),
    ZeilenName{});

}  // namespace
