// The calculation command "Berechne ": one operation on z1 and z2, either
// with extended reals or exactly with fractions.
#include "VelorinU.h"
#include "zahlanzeige.h"

#include <QLabel>
#include <QLineEdit>

namespace {

enum Operation { Summe, Differenz, Produkt, Quotient, Kuerzen, Hoch };

}  // namespace

void TForm1::SchreibeBetragDezimal()
{
    const long double quadrat = KBetragQuadrat(stand_.zD);
    const long double betrag = KBetrag(stand_.zD);
    EditZBetrag->setText(
        QLatin1Char('(') + ZahlText(quadrat) + QLatin1String(") = ") + ZahlText(betrag));
}

// Each use evaluates the squared modulus anew, so every overflow warning of
// it shows once per use. The field is written only when all four succeeded.
void TForm1::SchreibeBetragBruch()
{
    const QString zaehler = ZahlText(static_cast<long double>(KBBetragQuadrat(stand_.zB).Zaehler));
    const QString nenner = ZahlText(static_cast<long double>(KBBetragQuadrat(stand_.zB).Nenner));
    const long double oben = static_cast<long double>(KBBetragQuadrat(stand_.zB).Zaehler);
    const long double unten = static_cast<long double>(KBBetragQuadrat(stand_.zB).Nenner);
    const long double betrag = Real::Wurzel(Real::Div(oben, unten));
    EditZBetrag->setText(QLatin1Char('(') + zaehler + QLatin1Char('/') + nenner +
        QLatin1String(") = ") + ZahlText(betrag));
}

void TForm1::ButtonBerechneBruchClick()
{
    Ausfuehren([this] {
        TArbeitsstand& s = stand_;
        const int op = OperationIndex();
        if (MethodeIndex() == 0) {
            // Refreshed on every press, part by part: a zero denominator stops
            // the command with the earlier parts already refreshed.
            SetzeDezimal(s.z1D, s.z1B);
            SetzeDezimal(s.z2D, s.z2B);
            switch (op) {
            case Summe:
                LabelOp->setText(QStringLiteral("z1 + z2 ="));
                s.zD = KAdd(s.z1D, s.z2D);
                break;
            case Differenz:
                LabelOp->setText(QStringLiteral("z1 - z2 ="));
                s.zD = KSub(s.z1D, s.z2D);
                break;
            case Produkt:
                LabelOp->setText(QStringLiteral("z1 * z2 ="));
                s.zD = KMul(s.z1D, s.z2D);
                break;
            case Quotient:
                LabelOp->setText(QStringLiteral("z1 / z2 ="));
                s.zD = KDiv(s.z1D, s.z2D);
                break;
            case Kuerzen:
                LabelOp->setText(QStringLiteral("nicht def."));
                break;
            case Hoch:
                LabelOp->setText(QStringLiteral("z1^Re(z2)="));
                s.zD = KPotenz(s.z1D, s.z2D.Re);
                break;
            }
            EditzRe->setText(ZahlText(s.zD.Re));
            EditzIm->setText(ZahlText(s.zD.Im));
            SchreibeBetragDezimal();
        } else {
            switch (op) {
            case Summe:
                LabelOp->setText(QStringLiteral("z1 + z2 ="));
                s.zB = KBAdd(s.z1B, s.z2B);
                break;
            case Differenz:
                LabelOp->setText(QStringLiteral("z1 - z2 ="));
                s.zB = KBSub(s.z1B, s.z2B);
                break;
            case Produkt:
                LabelOp->setText(QStringLiteral("z1 * z2 ="));
                s.zB = KBMul(s.z1B, s.z2B);
                break;
            case Quotient:
                LabelOp->setText(QStringLiteral("z1 / z2 ="));
                s.zB = KBDiv(s.z1B, s.z2B);
                break;
            case Kuerzen:
                LabelOp->setText(QStringLiteral("Kürze z1 ="));
                s.zB = KBKuerze(s.z1B);
                break;
            case Hoch:
                LabelOp->setText(QStringLiteral("nicht def."));
                break;
            }
            EditzRe->setText(BruchText(s.zB.Re, "/"));
            EditzIm->setText(BruchText(s.zB.Im, "/"));
            SchreibeBetragBruch();
        }
    });
}
