// Accessibility: German names and descriptions for every control, and the
// plot area's description, which tells in words what the plot shows.
#include "VelorinU.h"
#include "rechenarten.h"
#include "zahlanzeige.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <climits>

namespace {

// Always sets the accessible name, but sets the description only when one is given, so a call
// without one leaves any description the control already had.
void Benenne(QWidget* w, const QString& name, const QString& beschreibung = QString())
{
    w->setAccessibleName(name);
    if (!beschreibung.isEmpty())
        w->setAccessibleDescription(beschreibung);
}

// Three decimals, as the root list writes them; a value too large to be
// rounded keeps its digits.
QString Gerundet(long double x)
{
    // RundeAuf throws Rechenfehler for a value it cannot round to three decimals; the value then
    // falls back to ZahlText with all its digits instead of leaving the description without it.
    try {
        return ZahlText(RundeAuf(x, 3));
    } catch (const Rechenfehler&) {
        return ZahlText(x);
    }
}

// Both parts go through Gerundet, so a world point always gets a text, even when one part is too
// large to round.
QString Weltpunkt(long double x, long double y)
{
    return QStringLiteral("Re = ") + Gerundet(x) + QStringLiteral(", Im = ") + Gerundet(y);
}

}  // namespace

// Names every control for assistive technology and ends with the plot's first description. The
// radio buttons take their texts from the same tables the keyboard shortcuts use.
void TForm1::BenenneFuerZugang()
{
    const QString bruch = QStringLiteral("Ganze Zahl oder Bruch, zum Beispiel 4/9");
    const QString ergebnis =
        QStringLiteral("Ergebnis der Rechnung und Startwert der Iteration; ganze Zahl oder Bruch");

    // The window itself gets a name and description, so a screen reader announces it by name when
    // it is opened.
    Benenne(this, QStringLiteral("Velorin V4"), QStringLiteral("Rechnen mit komplexen Zahlen"));

    // Labels: the symbols in words. LabelOp and LabelN change their text, so
    // their name stays the text they show.
    Benenne(Label5, QStringLiteral("Rechnen mit komplexen Zahlen"));
    Benenne(Label1, QStringLiteral("Eingaben: ganze Zahlen oder Brüche, zum Beispiel 4/9"));
    Benenne(Label7, QStringLiteral("z1 ="));
    Benenne(Label8, QStringLiteral("z2 ="));
    // Several labels show the same symbol, so each of them gets the same spoken words.
    for (QLabel* plusI : {Label2, Label3, Label4})
        Benenne(plusI, QStringLiteral("plus i"));
    for (QLabel* mal : {Label10, Label11, Label12})
        Benenne(mal, QStringLiteral("mal"));
    Benenne(Label6, QStringLiteral("Ergebnisse:"));
    LabelOp->setAccessibleDescription(QStringLiteral("Rechenart des Ergebnisses"));
    Benenne(Label_z1_Betrag, QStringLiteral("Betrag von z ="));
    Benenne(Label9, QStringLiteral("Wurzel aus"));
    Benenne(Label1Iterformel, QStringLiteral("Iterationsformel: z(n+1) = z(n)² + z2"));
    LabelN->setAccessibleDescription(QStringLiteral("Anzahl der Iterationsschritte seit Start"));
    Benenne(Labelzzhoch, QStringLiteral("x hoch"));
    Benenne(Labelgleichz2, QStringLiteral("= z2"));
    Benenne(Labelxscl, QStringLiteral("Teilung der Re-Achse"));
    Benenne(Labelyscl, QStringLiteral("Teilung der Im-Achse"));

    // The input and result fields.
    Benenne(Editz1Re, QStringLiteral("Realteil von z1"), bruch);
    Benenne(Editz1Im, QStringLiteral("Imaginärteil von z1"), bruch);
    Benenne(Editz2Re, QStringLiteral("Realteil von z2"), bruch);
    Benenne(Editz2Im, QStringLiteral("Imaginärteil von z2"), bruch);
    Benenne(EditzRe, QStringLiteral("Ergebnis: Realteil"), ergebnis);
    Benenne(EditzIm, QStringLiteral("Ergebnis: Imaginärteil"), ergebnis);
    Benenne(EditZBetrag,
        QStringLiteral("Betrag von z"),
        QStringLiteral("Betragsquadrat in Klammern, dann der Betrag"));

    // Group boxes and radio buttons by their texts.
    for (QGroupBox* gruppe : {GroupBoxOps,
             GroupBoxIteration,
             GroupBoxGleichungLoesen,
             GroupBoxGrafik,
             RadioGroupBruchDezimal,
             RadioGroupOp})
        Benenne(gruppe, gruppe->title().simplified());
    // A radio button keeps the text it shows as its name and takes its description from its row in
    // the table.
    auto benenneWahl = [](QAbstractButton* knopf, const TWahl& wahl) {
        Benenne(knopf, knopf->text(), QString::fromUtf8(wahl.beschreibung));
    };
    // The button's id in its group is used as the index into Methoden() and Rechenarten(), so the
    // ids must run 0 to size-1 in table order, as the button(i) loops in VerbindeTastatur also
    // expect.
    for (QAbstractButton* knopf : MethodeGruppe->buttons())
        benenneWahl(knopf, Methoden()[MethodeGruppe->id(knopf)]);
    for (QAbstractButton* knopf : OpGruppe->buttons())
        benenneWahl(knopf, Rechenarten()[OpGruppe->id(knopf)].wahl);

    Benenne(ButtonBerechneBruch,
        QStringLiteral("Berechne"),
        QStringLiteral("Berechnet die gewählte Operation mit z1 und z2; ebenso die Eingabetaste in "
                       "einem Bruchfeld"));
    Benenne(ButtonStarteIter,
        QStringLiteral("Start"),
        QStringLiteral("Beginnt die Iteration beim Ergebnis z"));
    Benenne(
        ButtonZgleichNull, QStringLiteral("z = 0"), QStringLiteral("Setzt das Ergebnis z auf 0"));
    Benenne(ButtonIteriere,
        QStringLiteral("Iteriere"),
        QStringLiteral("Ein Schritt z(n+1) = z(n)² + z2"));

    Benenne(ButtonGleichungLoesen,
        QStringLiteral("Löse"),
        QStringLiteral("Löst x^n = z2 und zeichnet die Wurzeln"));
    // The list and its line edit get the same name and description, so the exponent is read the
    // same way wherever the focus lands.
    const QString exponent = QStringLiteral("Exponent n der Gleichung x^n = z2, von 2 bis 16");
    // The focus rests in the list's line edit, which carries the name; the
    // list itself is read by its value, and labelled by "x^" in front of it.
    Benenne(ComboBoxHochN, QStringLiteral("Exponent n"), exponent);
    Benenne(ComboBoxHochN->lineEdit(), QStringLiteral("Exponent n"), exponent);
    Labelzzhoch->setBuddy(ComboBoxHochN);
    Benenne(CheckBoxZ2Zeichnen,
        QStringLiteral("zeichne z2"),
        QStringLiteral("Zeichnet z2 als grünen Punkt zu den Wurzeln"));
    Benenne(CheckBoxVerbindeOP,
        QStringLiteral("verbinde O mit Xi"),
        QStringLiteral("Zeichnet Strahlen vom Ursprung O zu den Wurzeln"));
    Benenne(Memo1,
        QStringLiteral("Wurzeln"),
        QStringLiteral("Winkel und Radius der ersten Wurzel, dann alle Wurzeln"));

    Benenne(CheckBoxRaster,
        QStringLiteral("Raster"),
        QStringLiteral("Zeichnet beim nächsten Neuzeichnen ein Raster"));
    Benenne(Editxscl,
        QStringLiteral("Teilung der Re-Achse"),
        QStringLiteral("Abstand der Teilstriche auf der Re-Achse"));
    Benenne(Edityscl,
        QStringLiteral("Teilung der Im-Achse"),
        QStringLiteral("Abstand der Teilstriche auf der Im-Achse"));
    Benenne(SpeedButtonZoomOut,
        QStringLiteral("Grafikbereich größer"),
        QStringLiteral("Verdoppelt den gezeigten Bereich und beginnt die Bahn neu"));
    Benenne(SpeedButtonZoomIn,
        QStringLiteral("Grafikbereich kleiner"),
        QStringLiteral("Halbiert den gezeigten Bereich und beginnt die Bahn neu"));
    Benenne(SpeedButton1,
        QStringLiteral("Grafik in die Zwischenablage kopieren"),
        QStringLiteral("Kopiert das Bild der Zeichenfläche, 380 mal 380 Pixel"));
    Benenne(SpeedButtonGrafikReset,
        QStringLiteral("Grafik neu zeichnen"),
        QStringLiteral("Zeichnet das leere Koordinatensystem neu"));

    Benenne(PaintBox1, QStringLiteral("Zeichenfläche der komplexen Zahlenebene"));
    // Called last, so the plot has a description from the start, before any coordinate system is
    // drawn.
    BeschreibeLeereFlaeche();
}

// Until the coordinate system stands the plot is only cleared (or not yet
// drawn at all).
void TForm1::BeschreibeLeereFlaeche()
{
    // ansichtText_ is the base text that BeschreibeBahnpunkt and BeschreibeWurzeln extend, so it
    // must be set before either of them runs.
    ansichtText_ = QStringLiteral("Leere Zeichenfläche");
    // No path exists yet, so the count starts again at zero.
    bahnPunkte_ = 0;
    PaintBox1->setAccessibleDescription(ansichtText_);
}

// Builds the base text for a newly drawn coordinate system. With xmin = ymin = -2 and xmax = ymax
// = 2 the shorter text is chosen: "Koordinatensystem von -2 bis 2 auf beiden Achsen". Any other
// view names each axis's range separately.
void TForm1::BeschreibeAnsicht()
{
    const TArbeitsstand& s = stand_;
    if (s.ansicht.xmin == s.ansicht.ymin && s.ansicht.xmax == s.ansicht.ymax)
        ansichtText_ = QStringLiteral("Koordinatensystem von ") + ZahlText(s.ansicht.xmin) +
            QStringLiteral(" bis ") + ZahlText(s.ansicht.xmax) +
            QStringLiteral(" auf beiden Achsen");
    else
        ansichtText_ = QStringLiteral("Koordinatensystem, Re-Achse von ") +
            ZahlText(s.ansicht.xmin) + QStringLiteral(" bis ") + ZahlText(s.ansicht.xmax) +
            QStringLiteral(", Im-Achse von ") + ZahlText(s.ansicht.ymin) + QStringLiteral(" bis ") +
            ZahlText(s.ansicht.ymax);
    if (s.raster)
        ansichtText_ += QStringLiteral(", mit Raster");
    // A fresh coordinate system starts a new path, so the next point counted is the path's first.
    bahnPunkte_ = 0;
    PaintBox1->setAccessibleDescription(ansichtText_);
}

// Called once the point is drawn: the start point of "Start" and each step.
void TForm1::BeschreibeBahnpunkt(long double x, long double y)
{
    const TArbeitsstand& s = stand_;
    // The count stops at INT_MAX instead of overflowing, so a very long iteration keeps a positive
    // number.
    if (bahnPunkte_ < INT_MAX)
        ++bahnPunkte_;
    // Built each time from ansichtText_, so the description holds only the count and the latest
    // point, not every step; at a count of 1 the singular "Punkt" is used.
    QString text = ansichtText_ + QStringLiteral("; Bahn mit ") + QString::number(bahnPunkte_) +
        (bahnPunkte_ == 1 ? QStringLiteral(" Punkt") : QStringLiteral(" Punkten")) +
        QStringLiteral(", letzter Punkt ") + Weltpunkt(x, y);
    // The point is still counted and named when it lies outside the shown ranges, and the
    // description then says so.
    if (x < s.ansicht.xmin || x > s.ansicht.xmax || y < s.ansicht.ymin || y > s.ansicht.ymax)
        text += QStringLiteral(" (außerhalb der Ansicht)");
    PaintBox1->setAccessibleDescription(text);
}

// Each stored root by its radius and, in degrees, the angle it was formed
// at; the first one's is the angle the root list gives.
void TForm1::BeschreibeWurzeln(long double radius, long double winkel)
{
    // Extends the view's base text with the roots and with what else is drawn; it does not change
    // the point count.
    const TArbeitsstand& s = stand_;
    const int n = s.hochN;
    // The heading states n from hochN, while the loop below lists as many roots as s.wurzeln
    // holds.
    QString text = ansichtText_ + QStringLiteral("; ") + QString::number(n) +
        QStringLiteral(" Wurzeln von x^") + QString::number(n) +
        QStringLiteral(" = z2 auf dem Kreis um 0");
    for (int k = 0; k < static_cast<int>(s.wurzeln.size()); ++k) {
        // Every root shares one radius; root k's angle comes from WurzelWinkel applied to the
        // given angle, n and k, and is converted from radians to degrees by Grad before rounding.
        const long double grad = Grad(WurzelWinkel(winkel, n, k));
        text += (k == 0 ? QStringLiteral(": x") : QStringLiteral("; x")) + QString::number(k) +
            QStringLiteral(" mit Radius ") + Gerundet(radius) + QStringLiteral(" und Winkel ") +
            Gerundet(grad) + QStringLiteral("°");
    }
    // The checkboxes are read when this runs, so the text matches what was just drawn only if they
    // were not changed in between.
    if (CheckBoxVerbindeOP->isChecked())
        text += QStringLiteral("; Strahlen von O zu den Wurzeln");
    if (CheckBoxZ2Zeichnen->isChecked())
        text += QStringLiteral("; z2 als grüner Punkt bei ") + Weltpunkt(s.z2D.Re, s.z2D.Im);
    PaintBox1->setAccessibleDescription(text);
}
