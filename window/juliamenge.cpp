// The filled Julia set of c = z2 behind the plot, in the plot's own view,
// while its box is ticked. The window only asks for the picture and lays it
// under the drawing; the set library counts and the plot colours.
#include "VelorinU.h"
#include "juliarechner.h"
#include "mandelbrotkarte.h"
#include "zahlanzeige.h"

#include "UFraktalK.h"

namespace {

// The column of the box, the map and the note below it.
constexpr int Links = 8;
constexpr int Breite = 105;

double AlsZahl(const TBruch& b)
{
    return static_cast<double>(b.Zaehler) / static_cast<double>(b.Nenner);
}

}  // namespace

void TForm1::ErzeugeJuliaMenge()
{
    const int oben = LabelBahnurteil->geometry().bottom() + 5;
    CheckBoxJulia = new QCheckBox(GroupBoxIteration);
    CheckBoxJulia->setObjectName(QStringLiteral("CheckBoxJulia"));
    CheckBoxJulia->setFont(CheckBoxRaster->font());
    CheckBoxJulia->setText(QStringLiteral("Julia-Menge"));
    CheckBoxJulia->setGeometry(Links, oben, Breite, 17);
    CheckBoxJulia->setAccessibleName(QStringLiteral("Julia-Menge"));
    CheckBoxJulia->setToolTip(QStringLiteral("Julia-Menge von z2 hinter der Bahn"));
    CheckBoxJulia->setAccessibleDescription(
        QStringLiteral("Zeigt die gefüllte Julia-Menge von z2 hinter der Bahn"));

    // Shown while the box is ticked, so the window starts as it always did
    // and computes nothing before it is ticked.
    KarteZ2 = new TMandelbrotKarte(GroupBoxIteration);
    KarteZ2->setObjectName(QStringLiteral("KarteZ2"));
    KarteZ2->setGeometry(Links, oben + 21, Breite, Breite);
    KarteZ2->hide();
    KarteZ2->BeiWahl([this](const TKomplexBruch& z2) { WaehleZ2(z2); });

    LabelJuliaHinweis = new QLabel(GroupBoxIteration);
    LabelJuliaHinweis->setObjectName(QStringLiteral("LabelJuliaHinweis"));
    LabelJuliaHinweis->setGeometry(Links, oben + 128, Breite, 34);
    LabelJuliaHinweis->setWordWrap(true);
    LabelJuliaHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont klein = CheckBoxRaster->font();
    klein.setBold(false);
    LabelJuliaHinweis->setFont(klein);

    juliaRechner_ = new TJuliaRechner(this);
    juliaRechner_->BeiFertig([this](std::vector<QImage> bilder) {
        PaintBox1->Canvas().SetzeHintergrund(std::move(bilder));
    });
}

void TForm1::CheckBoxJuliaClick()
{
    KarteZ2->setVisible(CheckBoxJulia->isChecked());
    if (CheckBoxJulia->isChecked()) {
        JuliaFolgen();
        return;
    }
    juliaRechner_->Verwirf();
    PaintBox1->Canvas().SetzeHintergrund({});
    LabelJuliaHinweis->clear();
}

// As if typed into the two fields: their exit handlers store z2, and the
// picture and the cross follow from there.
void TForm1::WaehleZ2(const TKomplexBruch& z2)
{
    Editz2Re->setText(BruchText(z2.Re, "/"));
    Editz2ReExit();
    Editz2Im->setText(BruchText(z2.Im, "/"));
    Editz2ImExit();
}

void TForm1::JuliaFolgen()
{
    if (!CheckBoxJulia->isChecked())
        return;
    KarteZ2->SetzeZ2(stand_.z2B);
    const auto ohneBild = [this](const QString& grund) {
        juliaRechner_->Verwirf();
        PaintBox1->Canvas().SetzeHintergrund({});
        LabelJuliaHinweis->setText(grund);
    };
    if (stand_.z2B.Re.Nenner == 0 || stand_.z2B.Im.Nenner == 0) {
        ohneBild(QStringLiteral("Kein Bild: z2 hat den Nenner 0."));
        return;
    }
    const TAnsicht& a = stand_.ansicht;
    TMengenAuftrag teil;
    teil.Ansicht = GitterAusGrenzen(static_cast<double>(a.xmin),
        static_cast<double>(a.xmax),
        static_cast<double>(a.ymin),
        static_cast<double>(a.ymax),
        CanvasBreite(),
        CanvasHoehe());
    teil.Art = TMengenArt::Julia;
    teil.cRe = AlsZahl(stand_.z2B.Re);
    teil.cIm = AlsZahl(stand_.z2B.Im);
    teil.Grenze = IterationsGrenze(static_cast<double>(a.xmax - a.xmin));
    TJuliaWunsch wunsch{teil};
    // On a scaled screen the plot shows a picture of its own resolution.
    const qreal skala = PaintBox1->devicePixelRatioF();
    if (skala != 1.0) {
        teil.Ansicht = GitterBeiSkala(teil.Ansicht, skala);
        wunsch.push_back(teil);
    }
    for (const TMengenAuftrag& t : wunsch) {
        // Below this double shows its own rounding, not the set.
        if (!DoubleReicht(t.Ansicht, t.cRe, t.cIm) || t.Ansicht.Breite > SeiteHoechstens ||
            t.Ansicht.Hoehe > SeiteHoechstens) {
            ohneBild(QStringLiteral("Kein Bild: zu stark vergrößert."));
            return;
        }
    }
    LabelJuliaHinweis->clear();
    juliaRechner_->Fordere(wunsch);
}
