// Complex reals: quotient, text with 8 decimals and the 16 sixteenth roots,
// on the window's start-up value and on large values.
#include "UKomplexK.h"

#include <benchmark/benchmark.h>

namespace {

const TKomplex startwert{-3.0L / 10.0L, 7.0L / 10.0L};
// Large but clear of the overflow of the unscaled squared modulus.
const TKomplex grossA{1.2e2400L, -3.4e2399L};
const TKomplex grossB{-5.6e2399L, 7.8e2400L};
// Near the largest parts that still round to 8 decimals.
const TKomplex grossText{9.1e10L, -8.7654321987654e10L};

void kDiv(benchmark::State& state, TKomplex a, TKomplex b)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(KDiv(a, b));
    }
}

void kZuText(benchmark::State& state, TKomplex z)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(KZuText(z, 8));
    }
}

void kWurzeln16(benchmark::State& state, TKomplex z)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(KWurzeln(z, 16));
    }
}

void BM_KDiv_Startwert(benchmark::State& s) { kDiv(s, startwert, startwert); }
void BM_KDiv_Gross(benchmark::State& s) { kDiv(s, grossA, grossB); }
void BM_KZuText_Startwert(benchmark::State& s) { kZuText(s, startwert); }
void BM_KZuText_Gross(benchmark::State& s) { kZuText(s, grossText); }
void BM_KWurzeln16_Startwert(benchmark::State& s) { kWurzeln16(s, startwert); }
void BM_KWurzeln16_Gross(benchmark::State& s) { kWurzeln16(s, grossA); }

}  // namespace

BENCHMARK(BM_KDiv_Startwert);
BENCHMARK(BM_KDiv_Gross);
BENCHMARK(BM_KZuText_Startwert);
BENCHMARK(BM_KZuText_Gross);
BENCHMARK(BM_KWurzeln16_Startwert);
BENCHMARK(BM_KWurzeln16_Gross);
