// One "Iteriere" step in each method and one solve of x^16 = z2 with rays
// and z2 drawn, through the real window; and a decimal step as a screen
// scaled by 2 shows it, the step's line and dot replayed at 2.
#include "VelorinU.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// Counts boxes instead of waiting for a click; any box spoils the figure.
struct KastenZaehler {
    KastenZaehler()
    {
        Dialoge::Meldung = [this](const QString&) { ++anzahl; };
        Dialoge::Fehler = [this](const QString&) { ++anzahl; };
    }
    int anzahl = 0;
};

// Every measured step starts from z = 0, so the orbit never runs away.
void Iteriere(benchmark::State& state, int methode)
{
    KastenZaehler kaesten;
    TForm1 form;
    form.KosNeu();
    form.MethodeGruppe->button(methode)->click();
    form.ButtonStarteIter->click();
    for (auto _ : state) {
        form.Stand().zB = {{0, 1}, {0, 1}};
        form.Stand().zD = {};
        form.ButtonIteriere->click();
    }
    if (kaesten.anzahl != 0)
        state.SkipWithError("unerwarteter Kasten");
}

// The screen picture is kept in step after every press, as a repaint does.
void BM_Iteriere_Skala2(benchmark::State& state)
{
    KastenZaehler kaesten;
    TForm1 form;
    form.KosNeu();
    form.MethodeGruppe->button(0)->click();
    form.ButtonStarteIter->click();
    TSchirmbild schirm;
    schirm.Bild(form.PaintBox1->Canvas(), 2);
    for (auto _ : state) {
        form.Stand().zD = {};
        form.ButtonIteriere->click();
        benchmark::DoNotOptimize(schirm.Bild(form.PaintBox1->Canvas(), 2).constBits());
    }
    if (kaesten.anzahl != 0 || schirm.ZuletztWiedergegeben() != 2)
        state.SkipWithError("unerwarteter Kasten oder mehr als ein Schritt gezeichnet");
}
BENCHMARK(BM_Iteriere_Skala2)->Unit(benchmark::kMicrosecond);

void BM_Iteriere_Dezimal(benchmark::State& state) { Iteriere(state, 0); }
BENCHMARK(BM_Iteriere_Dezimal)->Unit(benchmark::kMicrosecond);

void BM_Iteriere_Brueche(benchmark::State& state) { Iteriere(state, 1); }
BENCHMARK(BM_Iteriere_Brueche)->Unit(benchmark::kMicrosecond);

void BM_Loese16_MitStrahlenUndZ2(benchmark::State& state)
{
    KastenZaehler kaesten;
    TForm1 form;
    form.ComboBoxHochN->setCurrentIndex(14);
    form.CheckBoxVerbindeOP->setChecked(true);
    form.CheckBoxZ2Zeichnen->setChecked(true);
    for (auto _ : state)
        form.ButtonGleichungLoesen->click();
    if (kaesten.anzahl != 0)
        state.SkipWithError("unerwarteter Kasten");
}
BENCHMARK(BM_Loese16_MitStrahlenUndZ2)->Unit(benchmark::kMicrosecond);

}  // namespace
