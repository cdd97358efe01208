// "Berechne " with "Rechnung zeichnen" ticked: the polar lines, the square
// view, the coordinate system and the arrows with their arcs, each press.
#include "VelorinU.h"
#include "kaesten.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void BerechneGezeichnet(benchmark::State& state, int methode, int operation)
{
    Kastenprotokoll kaesten;
    TForm1 form;
    form.CheckBoxRechnungZeichnen->click();
    form.MethodeGruppe->button(methode)->click();
    form.OpGruppe->button(operation)->click();
    for (auto _ : state)
        form.ButtonBerechneBruch->click();
    if (!kaesten.Offen().isEmpty())
        state.SkipWithError("unerwarteter Kasten");
}

// The product draws the most: three arrows, three arcs and their labels.
void BM_BerechneGezeichnet_Dezimal(benchmark::State& state) { BerechneGezeichnet(state, 0, 2); }
BENCHMARK(BM_BerechneGezeichnet_Dezimal)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BerechneGezeichnet_Brueche(benchmark::State& state) { BerechneGezeichnet(state, 1, 2); }
BENCHMARK(BM_BerechneGezeichnet_Brueche)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The sum: five arrows, two of them dashed through Qt's pen.
void BM_BerechneGezeichnet_Summe(benchmark::State& state) { BerechneGezeichnet(state, 1, 0); }
BENCHMARK(BM_BerechneGezeichnet_Summe)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
