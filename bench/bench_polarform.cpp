// The polar form beside a result and the orbit verdict: their worst cases
// must stay far below the 2 ms of a whole "Berechne " or "Iteriere".
#include "UKomplexK.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Two primes near 2^31.3: only rho splits them.
constexpr std::uint64_t kZweiGrossePrimzahlen = 2652934289ULL * 2808580381ULL;
// Its squared modulus is that product: the root stays whole, "√7450979196167584109".
const TKomplexBruch kSchwererBetrag{{2729648122, 1}, {571165, 1}};
const TKomplexBruch kStart{{-3, 10}, {7, 10}};

void BM_ZerlegeWurzel_ZweiGrossePrimzahlen(benchmark::State& state)
{
    std::uint64_t n = kZweiGrossePrimzahlen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(ZerlegeWurzel(n));
    }
}
BENCHMARK(BM_ZerlegeWurzel_ZweiGrossePrimzahlen);

void BM_PolarformBruch_Start(benchmark::State& state)
{
    TKomplexBruch z = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(PolarformBruch(z));
    }
}
BENCHMARK(BM_PolarformBruch_Start);

void BM_PolarformBruch_Schwer(benchmark::State& state)
{
    TKomplexBruch z = kSchwererBetrag;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(PolarformBruch(z));
    }
}
BENCHMARK(BM_PolarformBruch_Schwer);

void BM_PolarformReal(benchmark::State& state)
{
    TKomplex z{-0.3L, 0.7L};
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(PolarformReal(z));
    }
}
BENCHMARK(BM_PolarformReal);

// A whole decimal orbit of range(0) steps that never repeats (c = 1/4 creeps
// towards 1/2); the time per step must not grow with the length.
void BM_Bahnurteil_Real(benchmark::State& state)
{
    const TKomplex c{0.25L, 0.0L};
    std::vector<TKomplex> bahn(static_cast<std::size_t>(state.range(0)));
    TKomplex z{0.0L, 0.0L};
    for (TKomplex& wert : bahn) {
        z = KAdd(KMul(z, z), c);
        wert = z;
    }
    for (auto _ : state) {
        TBahnurteil urteil;
        urteil.Starte(TKomplex{0.0L, 0.0L}, c);
        for (const TKomplex& wert : bahn)
            urteil.Weiter(wert, c);
        benchmark::DoNotOptimize(urteil.Art());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Bahnurteil_Real)->Arg(1000)->Arg(100000);

// The same with distinct fractions near the escape bound, each decided
// exactly over 256-bit products.
void BM_Bahnurteil_Bruch(benchmark::State& state)
{
    const TKomplexBruch c{{-3, 10}, {7, 10}};
    std::vector<TKomplexBruch> bahn(static_cast<std::size_t>(state.range(0)));
    std::int64_t k = 1;
    for (TKomplexBruch& wert : bahn) {
        wert = {{k, 1000003}, {2000000 - k, 1000033}};
        ++k;
    }
    for (auto _ : state) {
        TBahnurteil urteil;
        urteil.Starte(TKomplexBruch{{0, 1}, {0, 1}}, c);
        for (const TKomplexBruch& wert : bahn)
            urteil.Weiter(wert, c);
        benchmark::DoNotOptimize(urteil.Art());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Bahnurteil_Bruch)->Arg(1000)->Arg(100000);

}  // namespace
