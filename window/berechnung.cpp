// The calculation command "Berechne ": one operation on z1 and z2, either
// with extended reals or exactly with fractions.
#include "VelorinU.h"
#include "rechenarten.h"
#include "zahlanzeige.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The rows of rechenarten.h, each method and operation in its radio group's
// order.
// clang-format off
const TWahl methoden[] = {
    {"dezimal",     "Mit Dezimalzahlen rechnen", Qt::ALT | Qt::Key_D, "Alt+D"},
    {"mit Brüchen", "Exakt mit Brüchen rechnen", Qt::ALT | Qt::Key_B, "Alt+B"},
};

const TRechenart rechenarten[] = {
    {{"z1 + z2",     "Summe",                   Qt::ALT | Qt::Key_1, "Alt+1"}, "z1 + z2 =",  &KAdd, &KBAdd},
    {{"z1 - z2",     "Differenz",               Qt::ALT | Qt::Key_2, "Alt+2"}, "z1 - z2 =",  &KSub, &KBSub},
    {{"z1 * z2",     "Produkt",                 Qt::ALT | Qt::Key_3, "Alt+3"}, "z1 * z2 =",  &KMul, &KBMul},
    {{"z1 / z2",     "Quotient",                Qt::ALT | Qt::Key_4, "Alt+4"}, "z1 / z2 =",  &KDiv, &KBDiv},
    {{"Kürze z1",    "z1 gekürzt",              Qt::ALT | Qt::Key_5, "Alt+5"}, "Kürze z1 =",
        nullptr, [](TKomplexBruch z1, TKomplexBruch) { return KBKuerze(z1); }},
    {{"z1 ^ Re(z2)", "z1 hoch Realteil von z2", Qt::ALT | Qt::Key_6, "Alt+6"}, "z1^Re(z2)=",
        [](TKomplex z1, TKomplex z2) { return KPotenz(z1, z2.Re); }, nullptr},
};
// clang-format on

// The row's caption, or "nicht def." where the method has no function.
QString Beschriftung(const TRechenart& art, bool definiert)
{
    return definiert ? QString::fromUtf8(art.ergebnis) : QStringLiteral("nicht def.");
}

}  // namespace

std::span<const TWahl> Methoden() { return methoden; }

std::span<const TRechenart> Rechenarten() { return rechenarten; }

void TForm1::SchreibeZ(const char* strich)
{
    const TTeiltexte z = ZTexte(MethodeIndex() == 0, stand_.zD, stand_.zB, strich);
    EditzRe->setText(z.re);
    EditzIm->setText(z.im);
}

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
        const TRechenart& art = rechenarten[OperationIndex()];
        if (MethodeIndex() == 0) {
            // Refreshed on every press, part by part: a zero denominator stops
            // the command with the earlier parts already refreshed.
            SetzeDezimal(s.z1D, s.z1B);
            SetzeDezimal(s.z2D, s.z2B);
            // The caption first: it stands when the computation fails.
            LabelOp->setText(Beschriftung(art, art.dezimal != nullptr));
            if (art.dezimal)
                s.zD = art.dezimal(s.z1D, s.z2D);
            SchreibeZ("/");
            SchreibePolarform();
            SchreibeBetragDezimal();
            RechnungFertig(art.dezimal != nullptr, false);
        } else {
            LabelOp->setText(Beschriftung(art, art.mitBruechen != nullptr));
            const std::uint64_t meldungenVorher = meldungen_;
            if (art.mitBruechen)
                s.zB = art.mitBruechen(s.z1B, s.z2B);
            const bool ueberlauf = meldungen_ != meldungenVorher;
            SchreibeZ("/");
            SchreibePolarform();
            SchreibeBetragBruch();
            RechnungFertig(art.mitBruechen != nullptr, ueberlauf);
        }
    });
}
