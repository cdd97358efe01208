// The scalar reference: one pixel after the other. The SIMD kernel must give
// the same count in every pixel, so the operations and their order here are
// the kernel's (zeile.h); the library is compiled without contraction into
// fused multiply-adds, which would round differently.
#include "zeile.h"

namespace {

std::uint32_t Zaehle(double x, double y, double cRe, double cIm, double R2, std::uint32_t grenze)
{
    for (std::uint32_t n = 0; n < grenze; ++n) {
        const double x2 = x * x;
        const double y2 = y * y;
        if (x2 + y2 > R2)
            return n;
        const double xy = x * y;
        y = (xy + xy) + cIm;
        x = (x2 - y2) + cRe;
    }
    return grenze;
}

}  // namespace

void ZaehleZeileSkalar(const TZeilenAuftrag& zeile, std::uint32_t* zaehler)
{
    for (int i = 0; i < zeile.Breite; ++i) {
        const double x = zeile.x0 + static_cast<double>(i) * zeile.dx;
        zaehler[i] = zeile.Mandelbrot
            ? Zaehle(x, zeile.y, x, zeile.y, zeile.R2, zeile.Grenze)
            : Zaehle(x, zeile.y, zeile.cRe, zeile.cIm, zeile.R2, zeile.Grenze);
    }
}
