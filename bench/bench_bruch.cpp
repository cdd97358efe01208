// Fraction and complex-fraction arithmetic on the start-up values and near
// the 64-bit border. Messages go to a receiver that does nothing, so the
// figures include the guard and the call through the seam but no dialog.
#include "UKomplexK.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Its square is the first one past 2^63; one less stays below.
constexpr std::int64_t kGrenze = 3037000500;

const TKomplexBruch kStart{{-3, 10}, {7, 10}};
// Every product warns, the results still exist.
const TKomplexBruch kAmRand{{kGrenze, 1}, {kGrenze, 1}};

class OhneDialog {
public:
    OhneDialog()
    {
        SetzeMeldungsempfaenger([](const std::string&) {});
    }
    ~OhneDialog() { SetzeMeldungsempfaenger(nullptr); }
};

void BM_BMul_Start(benchmark::State& state)
{
    OhneDialog stumm;
    TBruch a = kStart.Re, b = kStart.Im;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(BMul(a, b));
    }
}
BENCHMARK(BM_BMul_Start);

void BM_BMul_RandOhneMeldung(benchmark::State& state)
{
    OhneDialog stumm;
    TBruch a{kGrenze - 1, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(BMul(a, a));
    }
}
BENCHMARK(BM_BMul_RandOhneMeldung);

void BM_BMul_RandMitMeldung(benchmark::State& state)
{
    OhneDialog stumm;
    TBruch a{kGrenze, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(BMul(a, a));
    }
}
BENCHMARK(BM_BMul_RandMitMeldung);

void BM_KBMul_Start(benchmark::State& state)
{
    OhneDialog stumm;
    TKomplexBruch z = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(KBMul(z, z));
    }
}
BENCHMARK(BM_KBMul_Start);

void BM_KBMul_Rand(benchmark::State& state)
{
    OhneDialog stumm;
    TKomplexBruch z = kAmRand;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(KBMul(z, z));
    }
}
BENCHMARK(BM_KBMul_Rand);

void BM_KBDiv_Start(benchmark::State& state)
{
    OhneDialog stumm;
    TKomplexBruch z1 = kStart, z2 = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z1);
        benchmark::DoNotOptimize(z2);
        benchmark::DoNotOptimize(KBDiv(z1, z2));
    }
}
BENCHMARK(BM_KBDiv_Start);

void BM_KBDiv_Rand(benchmark::State& state)
{
    OhneDialog stumm;
    TKomplexBruch z1 = kAmRand, z2 = kAmRand;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z1);
        benchmark::DoNotOptimize(z2);
        benchmark::DoNotOptimize(KBDiv(z1, z2));
    }
}
BENCHMARK(BM_KBDiv_Rand);

}  // namespace
