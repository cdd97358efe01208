// The filled Julia sets and the Mandelbrot set as grids of escape counts:
// the view of a grid, the iteration limit of a view, whether double still
// resolves a view, a SIMD kernel with runtime dispatch, its scalar reference
// and the threads that share the rows. Plain values and free functions;
// standard library and Highway only, no state of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

// ---------------------------------------------------------------- view

// An affine pixel grid: column i lies at x = x0 + i·dx, row j at
// y = y0 - j·dy, row 0 at the top. Every count is taken at these points.
struct TGitterAnsicht {
    double x0 = 0.0, dx = 0.0;
    double y0 = 0.0, dy = 0.0;
    int Breite = 0, Hoehe = 0;  // pixels

    bool operator==(const TGitterAnsicht&) const = default;
};

// The grid of a plot of breite × hoehe pixels over xmin..xmax × ymin..ymax
// whose first and last columns lie on xmin and xmax and whose rows run from
// ymax down to ymin, the plot's own mapping: dx = (xmax - xmin)/(breite - 1).
// A single column or row lies on xmin or ymax.
TGitterAnsicht GitterAusGrenzen(
    double xmin, double xmax, double ymin, double ymax, int breite, int hoehe);

// The same view on a screen scaled by `skala`: ceil(Breite·skala) ×
// ceil(Hoehe·skala) device pixels, each counted at its own centre. A surface
// pixel p covers [p, p + 1) and its centre lies on x0 + p·dx; device pixel k
// covers [k/skala, (k + 1)/skala). At scale 1 the view itself.
TGitterAnsicht GitterBeiSkala(const TGitterAnsicht& ansicht, double skala);

// ---------------------------------------------------------------- limit and precision

inline constexpr std::uint32_t KleinsteGrenze = 256;  // the start view and anything wider
inline constexpr std::uint32_t GroessteGrenze = 4096;  // the deepest views double resolves
inline constexpr double StartSpanne = 4.0;  // x span of the start view

// The iteration limit for a view of x span `spanne`: 256 at the start view
// and wider, 128 more for every halving of the span, at most 4096. Points
// near the boundary of a set take longer to escape the closer one looks;
// the cap keeps a frame where every pixel runs to the limit under a second
// on two cores. A span that is no number gives 256; zero gives 4096.
std::uint32_t IterationsGrenze(double spanne);

// Whether double still tells neighbouring pixels apart: both steps must be
// at least 16 units in the last place of the largest magnitude involved (the
// view's corners and, for a Julia set, c), so that every pixel's position
// is off by under 1/32 pixel. Below that the picture would show the rounding
// of double, not the set. Non-finite or non-positive steps never pass.
bool DoubleReicht(const TGitterAnsicht& ansicht, double cRe = 0.0, double cIm = 0.0);

// ---------------------------------------------------------------- counts

enum class TMengenArt {
    // z0 = pixel, c fixed; escape radius R = max(2, |c|).
    Julia,
    // c = pixel, z0 = c (the step from 0 is skipped); R = 2.
    Mandelbrot,
};

struct TMengenAuftrag {
    TGitterAnsicht Ansicht;
    TMengenArt Art = TMengenArt::Julia;
    double cRe = 0.0, cIm = 0.0;  // Julia only
    std::uint32_t Grenze = KleinsteGrenze;

    bool operator==(const TMengenAuftrag&) const = default;
};

// Largest limit and grid side a job may ask for.
inline constexpr std::uint32_t GrenzeHoechstens = 1u << 20;
inline constexpr int SeiteHoechstens = 1 << 14;

// The count of a pixel is the number of orbit values z0, z1, ... found with
// |z|² ≤ R² before the first with |z|² > R² (strict: |z| = R stays); a pixel
// whose first Grenze values all stay has count Grenze and belongs to the set.
struct TZaehlgitter {
    int Breite = 0, Hoehe = 0;
    std::uint32_t Grenze = 0;
    std::vector<std::uint32_t> Zaehler;  // row by row, from the top

    std::uint32_t Zahl(int i, int j) const
    {
        return Zaehler[static_cast<std::size_t>(j) * static_cast<std::size_t>(Breite) +
            static_cast<std::size_t>(i)];
    }
    bool Gehoert(int i, int j) const { return Zahl(i, j) == Grenze; }
};

enum class TRechenweg {
    Simd,  // the vector kernel of the best instruction set of the processor
    Skalar,  // the reference: one pixel after the other, the same operations
};

// The grid of a job, its rows shared among `faeden` threads (0: one per core).
// `halt` is looked at before every row: once a stop is requested the threads
// finish the row they are in and the result is empty. A job outside the
// limits above (no pixels, a side over SeiteHoechstens, limit 0 or over
// GrenzeHoechstens, a step or corner or c that is not finite) throws
// std::invalid_argument.
std::optional<TZaehlgitter> BerechneMenge(const TMengenAuftrag& auftrag,
    std::stop_token halt = {},
    TRechenweg weg = TRechenweg::Simd,
    int faeden = 0);

// The counts of row j, Breite of them, by either way; no checks.
void ZaehleZeile(const TMengenAuftrag& auftrag, int j, std::uint32_t* zeile, TRechenweg weg);

// The instruction set the SIMD kernel runs on here, e.g. "AVX2" or "SSE4".
const char* SimdZiel();
