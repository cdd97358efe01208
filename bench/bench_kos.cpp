// ZeichneKos as KosNeu calls it (clearing included): the start-up view, the
// same with the grid, the worst cases whose tick and grid runs are left out
// (spacing 1E-9 on -2..2; spacing 0,5 on the view +-2,3E9 that a solve of
// x^1 = 2E9 produces), and the densest spacing still drawn (380 ticks, labels
// and grid lines per run). The densest again as a screen scaled by 2 shows
// it: the raster, then the whole drawing replayed at 2.
#include "UKosK.h"
#include "paintbox.h"

#include <benchmark/benchmark.h>

namespace {

void Kos(
    benchmark::State& state, bool raster, long double grenze, long double abstand, qreal skala = 1)
{
    TCanvas canvas;
    InitCanvas(canvas);
    TSchirmbild schirm;
    for (auto _ : state) {
        LoescheCanvas(Farbe::Weiss);
        ZeichneKos(8,
            true,
            raster,
            TAnsicht{-grenze, grenze, -grenze, grenze},
            abstand,
            abstand,
            QStringLiteral("Re"),
            QStringLiteral("Im"));
        benchmark::DoNotOptimize(canvas.Bild().constBits());
        if (skala != 1)
            benchmark::DoNotOptimize(schirm.Bild(canvas, skala).constBits());
    }
    ZeichenCanvas = nullptr;
}

void BM_ZeichneKos_Start(benchmark::State& state) { Kos(state, false, 2, 0.5L); }

void BM_ZeichneKos_StartMitRaster(benchmark::State& state) { Kos(state, true, 2, 0.5L); }

void BM_ZeichneKos_Abstand1E9(benchmark::State& state) { Kos(state, true, 2, 1e-9L); }

void BM_ZeichneKos_Ansicht2E9(benchmark::State& state) { Kos(state, true, 2.3e9L, 0.5L); }

void BM_ZeichneKos_DichtesteTeilung(benchmark::State& state) { Kos(state, true, 2, 2 / 380.5L); }

void BM_ZeichneKos_DichtesteTeilung_Skala2(benchmark::State& state)
{
    Kos(state, true, 2, 2 / 380.5L, 2);
}

}  // namespace

BENCHMARK(BM_ZeichneKos_Start)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeichneKos_StartMitRaster)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeichneKos_Abstand1E9)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeichneKos_Ansicht2E9)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeichneKos_DichtesteTeilung)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeichneKos_DichtesteTeilung_Skala2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
