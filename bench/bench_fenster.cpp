// The window: from creation to the first paint, against a bare window of the
// same size with a plot-sized child, and one press of "Berechne " in each
// method.
#include "VelorinU.h"
#include "kaesten.h"
#include "leerfenster.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Runs the event loop until the window has had its first paint.
template <typename Fertig>
bool WarteAufPaint(Fertig fertig)
{
    for (int i = 0; i < 100000 && !fertig(); ++i)
        QCoreApplication::processEvents();
    return fertig();
}

using Uhr = std::chrono::steady_clock;

void BM_Form1_BisErsterPaint(benchmark::State& state)
{
    // Boxes would wait for a click; a benchmark only records them.
    Kastenprotokoll kaesten;
    for (auto _ : state) {
        const auto anfang = Uhr::now();
        auto form = std::make_unique<TForm1>();
        form->show();
        const bool gemalt = WarteAufPaint([&] { return !form->Stand().ersterPaint; });
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - anfang).count());
        if (!gemalt)
            state.SkipWithError("kein erster Paint");
        form.reset();
        QCoreApplication::processEvents();
    }
    if (!kaesten.Offen().isEmpty())
        state.SkipWithError("unerwarteter Kasten");
}
BENCHMARK(BM_Form1_BisErsterPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LeeresFenster_BisErsterPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const auto anfang = Uhr::now();
        auto fenster = std::make_unique<LeeresFenster>();
        fenster->show();
        const bool gemalt = WarteAufPaint([&] { return fenster->gemalt; });
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - anfang).count());
        if (!gemalt)
            state.SkipWithError("kein erster Paint");
        fenster.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LeeresFenster_BisErsterPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// z1 * z2 with the start values, the product of both methods.
void Berechne(benchmark::State& state, int methode)
{
    // Boxes would wait for a click; a benchmark only records them.
    Kastenprotokoll kaesten;
    TForm1 form;
    form.MethodeGruppe->button(methode)->click();
    form.OpGruppe->button(2)->click();
    for (auto _ : state)
        form.ButtonBerechneBruch->click();
    if (!kaesten.Offen().isEmpty())
        state.SkipWithError("unerwarteter Kasten");
}

void BM_Berechne_Dezimal(benchmark::State& state) { Berechne(state, 0); }
BENCHMARK(BM_Berechne_Dezimal)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Berechne_Brueche(benchmark::State& state) { Berechne(state, 1); }
BENCHMARK(BM_Berechne_Brueche)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
