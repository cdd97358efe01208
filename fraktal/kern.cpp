// The SIMD kernel: each lane follows one pixel with exactly the operations of
// the scalar reference (zeile.h); explicit Mul, Add and Sub, never MulAdd, and
// no contraction, so the lanes round as the reference does. Highway compiles
// this file once per instruction set and picks the best the processor has on
// the first call.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "kern.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include "zeile.h"

#include <algorithm>
#include <cstddef>

HWY_BEFORE_NAMESPACE();
namespace fraktal_kern {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Vectors followed side by side: a step of one vector waits about 12 cycles
// on its own multiplications and additions, and four in flight keep the
// arithmetic units busy meanwhile. Measured on one core, every pixel to the
// limit: 2 vectors 8,5 ms, 3 vectors 7,1 ms, 4 vectors 6,1 ms with AVX-512;
// 16,4 / 13,3 / 11,7 ms with AVX2.
constexpr std::size_t VektorenJeBlock = 4;

void ZaehleZeile(const TZeilenAuftrag& zeile, std::uint32_t* zaehler)
{
    const hn::ScalableTag<double> d;
    using V = hn::Vec<decltype(d)>;
    using M = hn::Mask<decltype(d)>;
    constexpr std::size_t K = VektorenJeBlock;
    const std::size_t N = hn::Lanes(d);
    const std::size_t breite = static_cast<std::size_t>(zeile.Breite);

    const V x0 = hn::Set(d, zeile.x0);
    const V dx = hn::Set(d, zeile.dx);
    const V y0 = hn::Set(d, zeile.y);
    const V cReFest = hn::Set(d, zeile.cRe);
    const V cImFest = hn::Set(d, zeile.cIm);
    const V R2 = hn::Set(d, zeile.R2);
    const V eins = hn::Set(d, 1.0);
    HWY_ALIGN_MAX double puffer[K * HWY_MAX_BYTES / sizeof(double)];

    for (std::size_t i = 0; i < breite; i += K * N) {
        V x[K], y[K], cRe[K], cIm[K], n[K];
        M aktiv[K];
        for (std::size_t k = 0; k < K; ++k) {
            const std::size_t erste = i + k * N;
            x[k] = hn::Add(x0, hn::Mul(hn::Iota(d, static_cast<double>(erste)), dx));
            y[k] = y0;
            cRe[k] = zeile.Mandelbrot ? x[k] : cReFest;
            cIm[k] = zeile.Mandelbrot ? y[k] : cImFest;
            n[k] = hn::Zero(d);
            // Lanes past the row's end start escaped and never hold the block up.
            aktiv[k] = hn::FirstN(d, erste < breite ? std::min(N, breite - erste) : 0);
        }
        for (std::uint32_t schritt = 0; schritt < zeile.Grenze; ++schritt) {
            for (std::size_t k = 0; k < K; ++k) {
                const V x2 = hn::Mul(x[k], x[k]);
                const V y2 = hn::Mul(y[k], y[k]);
                // Once escaped, a lane stays escaped, whatever its values
                // (infinite or NaN) do afterwards.
                aktiv[k] = hn::AndNot(hn::Gt(hn::Add(x2, y2), R2), aktiv[k]);
                n[k] = hn::Add(n[k], hn::IfThenElseZero(aktiv[k], eins));
                const V xy = hn::Mul(x[k], y[k]);
                y[k] = hn::Add(hn::Add(xy, xy), cIm[k]);
                x[k] = hn::Add(hn::Sub(x2, y2), cRe[k]);
            }
            M irgendeins = aktiv[0];
            for (std::size_t k = 1; k < K; ++k)
                irgendeins = hn::Or(irgendeins, aktiv[k]);
            if (hn::AllFalse(d, irgendeins))
                break;
        }
        for (std::size_t k = 0; k < K; ++k)
            hn::Store(n[k], d, puffer + k * N);
        const std::size_t fertig = std::min(K * N, breite - i);
        for (std::size_t l = 0; l < fertig; ++l)
            zaehler[i + l] = static_cast<std::uint32_t>(puffer[l]);
    }
}

const char* ZielName() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace fraktal_kern
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace fraktal_kern {
HWY_EXPORT(ZaehleZeile);
HWY_EXPORT(ZielName);

void Zaehle(const TZeilenAuftrag& zeile, std::uint32_t* zaehler)
{
    HWY_DYNAMIC_DISPATCH(ZaehleZeile)(zeile, zaehler);
}

const char* Ziel() { return HWY_DYNAMIC_DISPATCH(ZielName)(); }
}  // namespace fraktal_kern

void ZaehleZeileVektor(const TZeilenAuftrag& zeile, std::uint32_t* zaehler)
{
    fraktal_kern::Zaehle(zeile, zaehler);
}

// The same choice as the kernel's: the dispatch table picks the name too.
const char* SimdZiel() { return fraktal_kern::Ziel(); }
#endif
