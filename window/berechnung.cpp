// The calculation command "Berechne ": one operation on z1 and z2, either
// with extended reals or exactly with fractions.
#include "VelorinU.h"
#include "zahlanzeige.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Dezimal = TKomplex (*)(TKomplex z1, TKomplex z2);
using MitBruechen = TKomplexBruch (*)(TKomplexBruch z1, TKomplexBruch z2);

// One row per item of RadioGroupOp, in its order: the caption and how each
// method computes z from z1 and z2. A method without a function shows
// "nicht def." and leaves its z as it is.
struct Rechenart {
    const char* beschriftung;
    Dezimal dezimal;
    MitBruechen mitBruechen;
};

// clang-format off
const Rechenart rechenarten[] = {
    {"z1 + z2 =",  &KAdd, &KBAdd},
    {"z1 - z2 =",  &KSub, &KBSub},
    {"z1 * z2 =",  &KMul, &KBMul},
    {"z1 / z2 =",  &KDiv, &KBDiv},
    {"Kürze z1 =", nullptr, [](TKomplexBruch z1, TKomplexBruch) { return KBKuerze(z1); }},
    {"z1^Re(z2)=", [](TKomplex z1, TKomplex z2) { return KPotenz(z1, z2.Re); }, nullptr},
};
// clang-format on

// The row's caption, or "nicht def." where the method has no function.
QString Beschriftung(const Rechenart& art, bool definiert)
{
    return definiert ? QString::fromUtf8(art.beschriftung) : QStringLiteral("nicht def.");
}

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
        const Rechenart& art = rechenarten[OperationIndex()];
        if (MethodeIndex() == 0) {
            // Refreshed on every press, part by part: a zero denominator stops
            // the command with the earlier parts already refreshed.
            SetzeDezimal(s.z1D, s.z1B);
            SetzeDezimal(s.z2D, s.z2B);
            // The caption first: it stands when the computation fails.
            LabelOp->setText(Beschriftung(art, art.dezimal != nullptr));
            if (art.dezimal)
                s.zD = art.dezimal(s.z1D, s.z2D);
            EditzRe->setText(ZahlText(s.zD.Re));
            EditzIm->setText(ZahlText(s.zD.Im));
            SchreibeBetragDezimal();
        } else {
            LabelOp->setText(Beschriftung(art, art.mitBruechen != nullptr));
            if (art.mitBruechen)
                s.zB = art.mitBruechen(s.z1B, s.z2B);
            EditzRe->setText(BruchText(s.zB.Re, "/"));
            EditzIm->setText(BruchText(s.zB.Im, "/"));
            SchreibeBetragBruch();
        }
    });
}
