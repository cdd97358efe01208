// The filled Julia set behind the plot and the map of the Mandelbrot set:
// the grids the window asks for, on every core with the SIMD kernel, and
// beside them the scalar reference on one core, so that the gain of the
// vectors and of the threads shows in one run. The counter is the number of
// orbit steps per second and core (escape counts summed), the label the
// instruction set.
#include "UFraktalK.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <thread>

namespace {

TMengenAuftrag Julia(double halbseite, int seite, double cRe, double cIm)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-halbseite, halbseite, -halbseite, halbseite, seite, seite);
    auftrag.Art = TMengenArt::Julia;
    auftrag.cRe = cRe;
    auftrag.cIm = cIm;
    auftrag.Grenze = IterationsGrenze(2 * halbseite);
    return auftrag;
}

// The start view: -2..2, c = z2 of the start, -3/10 + 7/10·i.
TMengenAuftrag Start(int seite) { return Julia(2.0, seite, -0.3, 0.7); }

// Every pixel runs to the limit: the unit disc fills the view.
TMengenAuftrag Schlimmster() { return Julia(0.5, 380, 0.0, 0.0); }

// The map to choose z2: 115 pixels square, the size of the free space in
// the window's iteration box.
TMengenAuftrag Karte()
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(-2.25, 0.75, -1.5, 1.5, 115, 115);
    auftrag.Art = TMengenArt::Mandelbrot;
    auftrag.Grenze = KleinsteGrenze;
    return auftrag;
}

void Miss(benchmark::State& state, const TMengenAuftrag& auftrag, TRechenweg weg, int faeden)
{
    if (faeden <= 0)
        faeden = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double schritte = 0.0;
    for (auto _ : state) {
        const auto gitter = BerechneMenge(auftrag, {}, weg, faeden);
        benchmark::DoNotOptimize(gitter->Zaehler.data());
        schritte = static_cast<double>(
            std::accumulate(gitter->Zaehler.begin(), gitter->Zaehler.end(), std::uint64_t{0}));
    }
    state.counters["Schritte/s/Kern"] = benchmark::Counter(
        schritte * static_cast<double>(state.iterations()) / faeden, benchmark::Counter::kIsRate);
    state.counters["Kerne"] = faeden;
    state.SetLabel(weg == TRechenweg::Simd ? SimdZiel() : "skalar");
}

constexpr TRechenweg kSimd = TRechenweg::Simd;
constexpr TRechenweg kSkalar = TRechenweg::Skalar;

void BM_Julia_Start(benchmark::State& s) { Miss(s, Start(380), kSimd, 0); }
void BM_Julia_Start_Skala2(benchmark::State& s) { Miss(s, Start(760), kSimd, 0); }
void BM_Julia_Schlimmster(benchmark::State& s) { Miss(s, Schlimmster(), kSimd, 0); }
void BM_Mandel_Karte(benchmark::State& s) { Miss(s, Karte(), kSimd, 0); }
// The same on one core, and the plain scalar loop on one core.
void BM_Julia_Schlimmster_EinKern(benchmark::State& s) { Miss(s, Schlimmster(), kSimd, 1); }
void BM_Julia_Schlimmster_Skalar(benchmark::State& s) { Miss(s, Schlimmster(), kSkalar, 1); }
void BM_Julia_Start_Skalar(benchmark::State& s) { Miss(s, Start(380), kSkalar, 1); }
void BM_Mandel_Karte_Skalar(benchmark::State& s) { Miss(s, Karte(), kSkalar, 1); }

// Real time: the work runs on threads the benchmark's own clock does not see.
BENCHMARK(BM_Julia_Start)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Julia_Start_Skala2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Julia_Schlimmster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mandel_Karte)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Julia_Schlimmster_EinKern)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Julia_Schlimmster_Skalar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Julia_Start_Skalar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mandel_Karte_Skalar)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
