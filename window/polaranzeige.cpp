// Below "Berechne ": the polar form of the result in three lines and the
// check box "Rechnung zeichnen", which draws what each calculation means.
#include "VelorinU.h"
#include "rechenarten.h"
#include "rechnungsbild.h"

#include "UKosK.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace {

// The free room of the group box below the button, in its coordinates.
constexpr int Links = 8, Breite = 170;
constexpr int ZeilenHoehe = 16;
// The form line may wrap once, after its " · ".
constexpr int FormHoehe = 2 * ZeilenHoehe;
// The lines start at the window's label size and shrink, one pixel at a
// time, only where a long decimal would not fit.
constexpr int GroessteSchrift = 12, KleinsteSchrift = 8;

QLabel* NeueZeile(QWidget* eltern, const char* name, int oben, int hoehe, const QString& zugang)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(Links, oben, Breite, hoehe);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(zugang);
    return label;
}

// Whether the text stands whole in the label at that font.
bool Passt(const QLabel* label, const QFont& schrift, const QString& text)
{
    const QRect platz = label->contentsRect();
    const QRect noetig = QFontMetrics(schrift).boundingRect(
        QRect(0, 0, platz.width(), 1 << 16), Qt::TextWordWrap, text);
    return noetig.width() <= platz.width() && noetig.height() <= platz.height();
}

void SetzeZeile(QLabel* label, const QString& text, const QString& worte)
{
    QFont schrift = label->font();
    int pixel = GroessteSchrift;
    schrift.setPixelSize(pixel);
    while (pixel > KleinsteSchrift && !Passt(label, schrift, text))
        schrift.setPixelSize(--pixel);
    label->setFont(schrift);
    label->setText(text);
    label->setToolTip(worte);
    label->setAccessibleDescription(worte);
}

TKomplex Zahl(const TKomplexBruch& z) { return {BruchZuZahl(z.Re), BruchZuZahl(z.Im)}; }

}  // namespace

void TForm1::ErzeugePolaranzeige()
{
    const int unten = ButtonBerechneBruch->geometry().bottom();
    CheckBoxRechnungZeichnen = new QCheckBox(GroupBoxOps);
    CheckBoxRechnungZeichnen->setObjectName(QStringLiteral("CheckBoxRechnungZeichnen"));
    CheckBoxRechnungZeichnen->setFont(CheckBoxRaster->font());
    CheckBoxRechnungZeichnen->setText(QStringLiteral("Rechnung zeichnen"));
    CheckBoxRechnungZeichnen->setGeometry(Links + 8, unten + 7, Breite - 8, 17);
    CheckBoxRechnungZeichnen->setAccessibleName(QStringLiteral("Rechnung zeichnen"));
    CheckBoxRechnungZeichnen->setAccessibleDescription(
        QStringLiteral("Zeichnet z1, z2 und z jeder Rechnung als Pfeile"));

    const int oben = CheckBoxRechnungZeichnen->geometry().bottom() + 4;
    LabelPolarBetrag = NeueZeile(
        GroupBoxOps, "LabelPolarBetrag", oben, ZeilenHoehe, QStringLiteral("Betrag r von z"));
    LabelPolarWinkel = NeueZeile(GroupBoxOps,
        "LabelPolarWinkel",
        oben + ZeilenHoehe,
        ZeilenHoehe,
        QStringLiteral("Winkel phi von z"));
    LabelPolarForm = NeueZeile(GroupBoxOps,
        "LabelPolarForm",
        oben + 2 * ZeilenHoehe,
        FormHoehe,
        QStringLiteral("Exponentialform von z"));
    QFont schrift = EditzRe->font();
    schrift.setBold(false);
    for (QLabel* zeile : {LabelPolarBetrag, LabelPolarWinkel, LabelPolarForm})
        zeile->setFont(schrift);

    // A result field rewritten by anything but "Berechne " (an orbit step,
    // "z = 0", typing) no longer shows the z of the polar lines.
    for (QLineEdit* feld : {EditzRe, EditzIm})
        connect(feld, &QLineEdit::textChanged, this, [this] {
            for (QLabel* zeile : {LabelPolarBetrag, LabelPolarWinkel, LabelPolarForm})
                SetzeZeile(zeile, QString(), QString());
        });
}

void TForm1::SchreibePolarform()
{
    const TPolarform p = MethodeIndex() == 0 ? PolarformReal(stand_.zD) : PolarformBruch(stand_.zB);
    const QString worte = QString::fromStdString(p.gesprochen);
    SetzeZeile(LabelPolarBetrag, QString::fromStdString(p.betrag), worte);
    SetzeZeile(LabelPolarWinkel, QString::fromStdString(p.winkel), worte);
    SetzeZeile(LabelPolarForm, QString::fromStdString(p.exponential), worte);
}

void TForm1::RechnungFertig(bool gerechnet, bool ueberlauf)
{
    if (!gerechnet)
        return;
    if (ueberlauf) {
        // The wrapped z would be drawn at a wrong place: the plot keeps no
        // picture of an earlier calculation beside the new numbers either.
        letzteRechnung_.reset();
        if (CheckBoxRechnungZeichnen->isChecked())
            KosNeu();
        return;
    }
    auto r = std::make_shared<TRechnung>();
    r->operation = static_cast<TOperation>(OperationIndex());
    if (MethodeIndex() == 0) {
        r->z1 = stand_.z1D;
        r->z2 = stand_.z2D;
        r->z = stand_.zD;
        r->p1 = PolarformReal(stand_.z1D);
        r->p2 = PolarformReal(stand_.z2D);
        r->p = PolarformReal(stand_.zD);
    } else {
        // An input with a zero denominator has no point to draw; with the
        // box unticked this must not become an error box the command never
        // showed.
        try {
            r->z1 = Zahl(stand_.z1B);
            r->z2 = Zahl(stand_.z2B);
            r->z = Zahl(stand_.zB);
        } catch (const Rechenfehler&) {
            letzteRechnung_.reset();
            if (CheckBoxRechnungZeichnen->isChecked())
                KosNeu();
            return;
        }
        r->p1 = PolarformBruch(stand_.z1B);
        r->p2 = PolarformBruch(stand_.z2B);
        r->p = PolarformBruch(stand_.zB);
    }
    letzteRechnung_ = std::move(r);
    if (CheckBoxRechnungZeichnen->isChecked())
        ZeichneLetzteRechnung();
}

// The view and the drawing are made only after the half side is known, so
// that a failure leaves the plot as it was.
void TForm1::ZeichneLetzteRechnung()
{
    const TRechnung& r = *letzteRechnung_;
    const long double halbeSeite = RechnungHalbeSeite(r);
    // All three at 0: a view of zero size would leave the plot unusable.
    if (halbeSeite != 0.0L)
        stand_.QuadratUmNull(halbeSeite);
    KosNeu();
    ZeichneRechnung(PlaneRechnung(r, stand_.ansicht));
    const QString was = QString::fromUtf8(Rechenarten()[static_cast<int>(r.operation)].wahl.text);
    PaintBox1->setAccessibleDescription(ansichtText_ +
        QStringLiteral(" Gezeichnet ist die Rechnung %1 mit z1, z2 und z als Pfeilen vom Ursprung.")
            .arg(was));
}

void TForm1::CheckBoxRechnungZeichnenClick()
{
    Ausfuehren([this] {
        if (!CheckBoxRechnungZeichnen->isChecked())
            KosNeu();
        else if (letzteRechnung_)
            ZeichneLetzteRechnung();
    });
}
