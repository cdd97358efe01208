// The equation solver: the n roots of x^n = z2, listed in Memo1 and drawn
// as dots on their circle, optionally with rays from O and with z2 itself.
#include "VelorinU.h"
#include "quadratsicht.h"
#include "zahlanzeige.h"

#include "UKosK.h"
#include "schriften.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// The half side of the view is this much larger than the farthest point.
constexpr long double Sichtfaktor = 1.17L;

constexpr int Punktradius = 2;

QString Zeile(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

long double QuadratHalbeSeite(long double weitester) { return Real::Mul(weitester, Sichtfaktor); }

void TForm1::ZeichneKreis(
    QColor farbe, long double xm, long double ym, long double r, const TAnsicht& ansicht)
{
    TCanvas& canvas = *ZeichenCanvas;
    canvas.SetzeStiftFarbe(farbe);
    canvas.SetzeStiftStil(Qt::SolidLine);
    canvas.SetzePinselStil(TPinselStil::Klar);
    // The lower-left corner of the world square first; the surface takes
    // the corners in either order.
    const TAnsicht& a = ansicht;
    const int x1 = PixelX(Real::Sub(xm, r), a);
    const int y1 = PixelY(Real::Sub(ym, r), a);
    const int x2 = PixelX(Real::Add(xm, r), a);
    const int y2 = PixelY(Real::Add(ym, r), a);
    canvas.Ellipse(x1, y1, x2, y2);
    canvas.SetzePinselStil(TPinselStil::Voll);
}

void TForm1::ButtonGleichungLoesenClick()
{
    Ausfuehren([this] {
        TArbeitsstand& s = stand_;
        // The list's position decides, never its text: no selection gives 1,
        // and the field then shows the 1 that is solved.
        const int position = ComboBoxHochN->currentIndex();
        if (position < 0)
            ComboBoxHochN->setEditText(QStringLiteral("1"));
        const int n = position + 2;
        s.hochN = n;
        SetzeDezimal(s.z2D, s.z2B);
        const TWurzeln loesung = KWurzeln(s.z2D, n);
        s.wurzeln = loesung.wurzeln;
        const long double radius = loesung.radius;
        const long double winkel = loesung.winkel;

        long double R = QuadratHalbeSeite(radius);
        if (CheckBoxZ2Zeichnen->isChecked() && Real::Mul(radius, radius) < KBetragQuadrat(s.z2D))
            R = QuadratHalbeSeite(KBetrag(s.z2D));
        // x^n = 0 has the plain answer 0; a view of zero size would leave
        // the plot unusable, so the view stays as it was.
        if (R != 0.0L)
            s.QuadratUmNull(R);
        KosNeu();
        ZeichneKreis(Farbe::Blau, 0.0L, 0.0L, radius, s.ansicht);

        QFont schrift = Memo1->font();  // keeps the bold of its group box
        schrift.setFamily(Schriften::Familie(QStringLiteral("Courier New")));
        schrift.setPointSize(9);
        Memo1->setFont(schrift);
        Memo1->clear();
        const long double grad = Grad(WurzelWinkel(winkel, n, 0));
        Memo1->appendPlainText(Zeile("Phi (von x0) = " + ZahlZuText(RundeAuf(grad, 3)) + "°"));
        Memo1->appendPlainText(Zeile("Radius |x| = " + ZahlZuText(RundeAuf(radius, 3))));
        Memo1->appendPlainText(QString());

        // From x10 on one blank less, so that every "=" stands in one column.
        std::string luecke = "  ";
        for (int k = 0; k < n; ++k) {
            if (k > 9)
                luecke = " ";
            const TKomplex& wurzel = s.wurzeln[static_cast<std::size_t>(k)];
            const long double x = wurzel.Re;
            const long double y = wurzel.Im;
            ZeichnePunkt(Punktradius, Farbe::Rot, x, y, s.ansicht);
            if (CheckBoxVerbindeOP->isChecked()) {
                ZeichenCanvas->MoveTo(PixelX(0.0L, s.ansicht), PixelY(0.0L, s.ansicht));
                ZeichenCanvas->SetzeStiftFarbe(Farbe::Grau);
                ZeichenCanvas->LineTo(PixelX(x, s.ansicht), PixelY(y, s.ansicht));
            }
            Memo1->appendPlainText(Zeile("x" + GanzZuText(k) + luecke + "=" + KZuText(wurzel, 8)));
        }
        if (CheckBoxZ2Zeichnen->isChecked())
            ZeichnePunkt(Punktradius, Farbe::Gruen, s.z2D.Re, s.z2D.Im, s.ansicht);
        BeschreibeWurzeln(radius, winkel);
    });
}

void TForm1::CheckBoxVerbindeOPClick() { ButtonGleichungLoesenClick(); }

void TForm1::CheckBoxZ2ZeichnenClick() { ButtonGleichungLoesenClick(); }
