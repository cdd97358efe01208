// The plot as SVG and the worksheet as PDF of the densest view (the densest
// tick spacing still drawn, with grid) with an orbit of 1,000 steps, written
// into memory, so that the disk does not count.
#include "VelorinU.h"
#include "ausgabe/export.h"
#include "kaesten.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TForm1> DichtesteAnsichtMitBahn()
{
    auto form = std::make_unique<TForm1>();
    const QString abstand = QString::fromStdString(ZahlZuText(2 / 380.5L));
    for (QLineEdit* feld : {form->Editxscl, form->Edityscl})
        feld->setText(abstand);
    form->EditxsclExit();
    form->EditysclExit();
    form->CheckBoxRaster->click();
    // z2 = -1/4 + i·1/4 keeps the orbit bounded.
    form->Editz2Re->setText(QStringLiteral("-1/4"));
    form->Editz2ReExit();
    form->Editz2Im->setText(QStringLiteral("1/4"));
    form->Editz2ImExit();
    form->MethodeGruppe->button(0)->click();
    form->ButtonStarteIter->click();
    for (int i = 0; i < 1000; ++i)
        form->ButtonIteriere->click();
    return form;
}

void Schreibe(benchmark::State& state, TGrafikformat format)
{
    Kastenprotokoll kaesten;
    const auto form = DichtesteAnsichtMitBahn();
    qint64 groesse = 0;
    for (auto _ : state) {
        QBuffer ziel;
        ziel.open(QIODevice::WriteOnly);
        QString grund;
        if (!SchreibeGrafik(ziel, format, *form, grund))
            state.SkipWithError(qPrintable(QStringLiteral("nicht geschrieben ") + grund));
        groesse = ziel.size();
    }
    state.counters["Bytes"] = static_cast<double>(groesse);
    if (!kaesten.Offen().isEmpty())
        state.SkipWithError("unerwarteter Kasten");
}

void BM_Export_Svg(benchmark::State& state) { Schreibe(state, TGrafikformat::Svg); }
void BM_Export_Pdf(benchmark::State& state) { Schreibe(state, TGrafikformat::Pdf); }

}  // namespace

BENCHMARK(BM_Export_Svg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Export_Pdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
