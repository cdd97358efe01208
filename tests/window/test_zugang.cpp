// Accessibility, read the way a screen reader reads it: through Qt's
// accessibility interface. Every control has a German name; the plot area's
// description tells what the plot shows after each command.
#include "bruchfelder.h"
#include "fenstertest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Asks Qt's accessibility layer for the widget's interface and reads one text from it. When there
// is no interface it returns a marker text instead of failing on a null pointer, so the comparison
// that follows fails and shows that marker.
QString Zugangstext(QWidget* w, QAccessible::Text art)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(art) : QStringLiteral("<keine Schnittstelle>");
}

}  // namespace

// Builds on Fenstertest, which supplies the window under test as form, the recorder of modal boxes
// as protokoll, and the helpers Beginne and Tippe used below.
class TestZugang : public Fenstertest {
    Q_OBJECT

    QString Beschreibung() { return Zugangstext(form->PaintBox1, QAccessible::Description); }

    // The steps of a table row, in words a teacher would use.
    void Fuehre(const QString& schritt)
    {
        TForm1& f = *form;
        // "zeige" is the only step that shows the window. It waits until the window is exposed and
        // until the first paint has cleared ersterPaint, so the description that is read
        // afterwards belongs to a drawn plot.
        if (schritt == QStringLiteral("zeige")) {
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QTRY_VERIFY(!f.Stand().ersterPaint);
        } else if (schritt == QStringLiteral("Brüche")) {
            // Button 1 of the method group is "mit Brüchen", as the names table shows for
            // RadioGroupBruchDezimal1. The click runs the same path a user's click would.
            f.MethodeGruppe->button(1)->click();
        } else if (schritt == QStringLiteral("z2 = -4")) {
            // Both halves are typed, so z2 becomes a real number whatever imaginary part it held
            // before.
            Tippe(f, f.Editz2Re, QStringLiteral("-4"));
            Tippe(f, f.Editz2Im, QStringLiteral("0"));
        } else if (schritt == QStringLiteral("z2 = 1")) {
            Tippe(f, f.Editz2Re, QStringLiteral("1"));
            Tippe(f, f.Editz2Im, QStringLiteral("0"));
        } else if (schritt == QStringLiteral("z2 = 2")) {
            Tippe(f, f.Editz2Re, QStringLiteral("2"));
            Tippe(f, f.Editz2Im, QStringLiteral("0"));
        } else if (schritt.startsWith(QStringLiteral("n = "))) {
            // The list begins at exponent 2, so its index is n − 2. For example, "n = 4" gives
            // mid(4) = "4" and index 2.
            f.ComboBoxHochN->setCurrentIndex(schritt.mid(4).toInt() - 2);
        } else if (schritt == QStringLiteral("Raster")) {
            // click() toggles the box the way a user would. The other boxes use setChecked(true),
            // which leaves them on whatever their earlier state was.
            f.CheckBoxRaster->click();
        } else if (schritt == QStringLiteral("Strahlen an")) {
            f.CheckBoxVerbindeOP->setChecked(true);
        } else if (schritt == QStringLiteral("z2 zeichnen an")) {
            f.CheckBoxZ2Zeichnen->setChecked(true);
        } else if (schritt == QStringLiteral("Im-Achse -1 bis 3")) {
            // No control sets the view directly, so the step writes it into the working state. It
            // shows only after the next redraw, which is why its row follows it with "neu
            // zeichnen".
            f.Stand().ansicht.ymin = -1.0L;
            f.Stand().ansicht.ymax = 3.0L;
        } else if (schritt == QStringLiteral("xscl = abc")) {
            // setText causes no focus loss, so the field's exit handler does not run here. The row
            // "Teilung kein Zahlwert" expects the error box to come with the later "neu zeichnen".
            f.Editxscl->setText(QStringLiteral("abc"));
        } else if (schritt == QStringLiteral("Start")) {
            f.ButtonStarteIter->click();
        } else if (schritt == QStringLiteral("Iteriere")) {
            f.ButtonIteriere->click();
        } else if (schritt == QStringLiteral("kleiner")) {
            f.SpeedButtonZoomIn->click();
        } else if (schritt == QStringLiteral("größer")) {
            f.SpeedButtonZoomOut->click();
        } else if (schritt == QStringLiteral("neu zeichnen")) {
            f.SpeedButtonGrafikReset->click();
        } else if (schritt == QStringLiteral("Löse")) {
            f.ButtonGleichungLoesen->click();
        } else {
            // A step the table misspells fails the row, instead of doing nothing and letting the
            // row pass.
            QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + schritt));
        }
    }

private slots:
    // Runs before every row of every test. Each row therefore starts from a fresh window that is
    // not yet shown, which is why "vor dem ersten Paint" still sees the empty plot.
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    void Namen_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");
        // One text shared by the four input fields, so a change to it is made only once.
        const QString bruch = QStringLiteral("Ganze Zahl oder Bruch, zum Beispiel 4/9");
        const QString ergebnis = QStringLiteral(
            "Ergebnis der Rechnung und Startwert der Iteration; ganze Zahl oder Bruch");
        // element is both the object name that is looked up and the row's tag. name is kept as
        // UTF-8 bytes because several names contain umlauts.
        struct Zeile {
            const char* element;
            const char* name;
            QString beschreibung;
        };
        const Zeile zeilen[] = {
            {"Editz1Re", "Realteil von z1", bruch},
            {"Editz1Im", "Imaginärteil von z1", bruch},
            {"Editz2Re", "Realteil von z2", bruch},
            {"Editz2Im", "Imaginärteil von z2", bruch},
            {"EditzRe", "Ergebnis: Realteil", ergebnis},
            {"EditzIm", "Ergebnis: Imaginärteil", ergebnis},
            {"EditZBetrag", "Betrag von z", "Betragsquadrat in Klammern, dann der Betrag"},
            {"PaintBox1", "Zeichenfläche der komplexen Zahlenebene", "Leere Zeichenfläche"},
            {"SpeedButtonZoomOut",
                "Grafikbereich größer",
                "Verdoppelt den gezeigten Bereich und beginnt die Bahn neu; Tastenkürzel Strg+-"},
            {"SpeedButtonZoomIn",
                "Grafikbereich kleiner",
                "Halbiert den gezeigten Bereich und beginnt die Bahn neu; Tastenkürzel Strg++"},
            {"SpeedButton1",
                "Grafik in die Zwischenablage kopieren",
                "Kopiert das Bild der Zeichenfläche, 380 mal 380 Pixel; Tastenkürzel "
                "Strg+Umschalt+C"},
            {"SpeedButtonGrafikReset",
                "Grafik neu zeichnen",
                "Zeichnet das leere Koordinatensystem neu; Tastenkürzel Strg+R"},
            {"GroupBoxOps", "Operationen mit z1, z2", ""},
            {"GroupBoxIteration", "Iteration", ""},
            {"GroupBoxGleichungLoesen", "Gleichung lösen", ""},
            {"GroupBoxGrafik", "Grafische Darstellung", ""},
            {"RadioGroupBruchDezimal", "Methode", ""},
            {"RadioGroupOp", "Berechnungen", ""},
            {"RadioGroupBruchDezimal0", "dezimal", "Mit Dezimalzahlen rechnen; Tastenkürzel Alt+D"},
            {"RadioGroupBruchDezimal1",
                "mit Brüchen",
                "Exakt mit Brüchen rechnen; Tastenkürzel Alt+B"},
            {"RadioGroupOp0", "z1 + z2", "Summe; Tastenkürzel Alt+1"},
            {"RadioGroupOp1", "z1 - z2", "Differenz; Tastenkürzel Alt+2"},
            {"RadioGroupOp2", "z1 * z2", "Produkt; Tastenkürzel Alt+3"},
            {"RadioGroupOp3", "z1 / z2", "Quotient; Tastenkürzel Alt+4"},
            {"RadioGroupOp4", "Kürze z1", "z1 gekürzt; Tastenkürzel Alt+5"},
            {"RadioGroupOp5", "z1 ^ Re(z2)", "z1 hoch Realteil von z2; Tastenkürzel Alt+6"},
            {"ButtonBerechneBruch",
                "Berechne",
                "Berechnet die gewählte Operation mit z1 und z2; ebenso die Eingabetaste in einem "
                "Bruchfeld; Tastenkürzel F5"},
            {"ButtonStarteIter", "Start", "Beginnt die Iteration beim Ergebnis z; Tastenkürzel F6"},
            {"ButtonZgleichNull", "z = 0", "Setzt das Ergebnis z auf 0; Tastenkürzel F8"},
            {"ButtonIteriere", "Iteriere", "Ein Schritt z(n+1) = z(n)² + z2; Tastenkürzel F7"},
            {"ButtonGleichungLoesen",
                "Löse",
                "Löst x^n = z2 und zeichnet die Wurzeln; Tastenkürzel F9"},
            // The focus rests in the list's own line edit.
            {"ComboBoxHochN.lineEdit",
                "Exponent n",
                "Exponent n der Gleichung x^n = z2, von 2 bis 16"},
            {"CheckBoxZ2Zeichnen", "zeichne z2", "Zeichnet z2 als grünen Punkt zu den Wurzeln"},
            {"CheckBoxVerbindeOP",
                "verbinde O mit Xi",
                "Zeichnet Strahlen vom Ursprung O zu den Wurzeln"},
            {"Memo1", "Wurzeln", "Winkel und Radius der ersten Wurzel, dann alle Wurzeln"},
            {"CheckBoxRaster", "Raster", "Zeichnet beim nächsten Neuzeichnen ein Raster"},
            {"Editxscl", "Teilung der Re-Achse", "Abstand der Teilstriche auf der Re-Achse"},
            {"Edityscl", "Teilung der Im-Achse", "Abstand der Teilstriche auf der Im-Achse"},
            {"Label1", "Eingaben: ganze Zahlen oder Brüche, zum Beispiel 4/9", ""},
            {"Label2", "plus i", ""},
            {"Label12", "mal", ""},
            {"Label9", "Wurzel aus", ""},
            {"Label_z1_Betrag", "Betrag von z =", ""},
            {"Labelzzhoch", "x hoch", ""},
            // The two labels the commands rewrite are read with their text.
            {"LabelOp", "z1 + z2 =", "Rechenart des Ergebnisses"},
            {"LabelN", "n = 0", "Anzahl der Iterationsschritte seit Start"},
        };
        // Object names are plain ASCII and are read as Latin-1. Names go through fromUtf8 so that
        // "ä" and "ö" compare equal to what the window sets.
        for (const Zeile& z : zeilen)
            QTest::newRow(z.element)
                << QString::fromLatin1(z.element) << QString::fromUtf8(z.name) << z.beschreibung;
    }

    void Namen()
    {
        QFETCH(QString, element);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        // "ComboBoxHochN.lineEdit" is no object name. It stands for the line edit inside the
        // exponent list, which is where the keyboard focus rests.
        QWidget* w = element == QLatin1String("ComboBoxHochN.lineEdit")
            ? form->ComboBoxHochN->lineEdit()
            : form->findChild<QWidget*>(element);
        // A missing widget fails the row, naming the element, before any text is read from a null
        // pointer.
        QVERIFY2(w, qPrintable(element));
        QCOMPARE(Zugangstext(w, QAccessible::Name), name);
        QCOMPARE(Zugangstext(w, QAccessible::Description), beschreibung);
    }

    // No control is left nameless: every named widget of the window, and
    // every widget the keyboard reaches, has a name a screen reader can say.
    void JedesElementHatEinenNamen()
    {
        // The window itself must have a name too, not only its children.
        QVERIFY(!Zugangstext(form.get(), QAccessible::Name).isEmpty());
        int gezaehlt = 0;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // findChildren also returns widgets that live in other top-level windows. Only widgets
            // of the main window are checked.
            if (w->window() != form.get())  // the exponent list's popup
                continue;
            // A widget is checked when the program gave it a name (names with Qt's internal "qt_"
            // prefix do not count) or when Tab can reach it. Any other widget is skipped.
            const bool benannt =
                !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
            const bool perTaste = (w->focusPolicy() & Qt::TabFocus) != 0;
            if (!benannt && !perTaste)
                continue;
            ++gezaehlt;
            // Text that identifies the failing widget: its object name, or its class name when it
            // has none.
            const QString beschreibung = w->objectName().isEmpty()
                ? QString::fromLatin1(w->metaObject()->className())
                : w->objectName();
            // On this platform a list reports its value as its name and
            // takes its name from its label; the name stays set for others.
            const QString name = qobject_cast<QComboBox*>(w) ? w->accessibleName()
                                                             : Zugangstext(w, QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(beschreibung));
        }
        // A lower bound on the widgets checked. Without it, a change that made the filter above
        // skip most widgets would let the test pass while checking almost nothing.
        QVERIFY(gezaehlt >= 55);
    }

    // The exponent list is labelled by "x^" in front of it.
    void ExponentlisteHatIhrLabel()
    {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(form->ComboBoxHochN);
        QVERIFY(liste);
        QStringList labels;
        // relations() yields pairs of an interface and a relation type. Only the names of the
        // labelling interfaces are kept, in the order the interface returns them.
        for (const auto& [label, art] : liste->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        // The group box around it labels it as well.
        QCOMPARE(
            labels, (QStringList{QStringLiteral("x hoch"), QStringLiteral("Gleichung lösen")}));
        QCOMPARE(form->ComboBoxHochN->accessibleName(), QStringLiteral("Exponent n"));
    }

    // The hint of a glyph button is its name with its key; the plot's tip
    // comes from the point under the mouse, not from a fixed hint.
    void Hinweise()
    {
        // Each glyph button's tooltip is its accessible name followed by its key in parentheses.
        // The key text matches the one the descriptions in Namen_data end with.
        QCOMPARE(
            form->SpeedButtonZoomOut->toolTip(), QStringLiteral("Grafikbereich größer (Strg+-)"));
        QCOMPARE(
            form->SpeedButtonZoomIn->toolTip(), QStringLiteral("Grafikbereich kleiner (Strg++)"));
        QCOMPARE(form->SpeedButton1->toolTip(),
            QStringLiteral("Grafik in die Zwischenablage kopieren (Strg+Umschalt+C)"));
        QCOMPARE(form->SpeedButtonGrafikReset->toolTip(),
            QStringLiteral("Grafik neu zeichnen (Strg+R)"));
        // The plot has no fixed tooltip; an empty string means none is set.
        QCOMPARE(form->PaintBox1->toolTip(), QString());
    }

    void Zeichenflaeche_data()
    {
        // Each row gives steps run in order by Fuehre, the plot description expected afterwards,
        // and the texts of the boxes expected to have been recorded.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QStringList>("kaesten");
        const QString start = QStringLiteral("Koordinatensystem von -2 bis 2 auf beiden Achsen");
        const QStringList keine;
        // With no steps the plot was never painted, and its description is the same "Leere
        // Zeichenfläche" that Namen expects.
        QTest::newRow("vor dem ersten Paint") << QStringList{} << "Leere Zeichenfläche" << keine;
        QTest::newRow("erster Paint") << QStringList{"zeige"} << start << keine;
        // The raster appears only once the plot is redrawn, so the row clicks the box and then
        // redraws.
        QTest::newRow("Raster, neu zeichnen")
            << QStringList{"Raster", "neu zeichnen"} << start + ", mit Raster" << keine;
        QTest::newRow("ungleiche Achsen")
            << QStringList{"Im-Achse -1 bis 3", "neu zeichnen"}
            << "Koordinatensystem, Re-Achse von -2 bis 2, Im-Achse von -1 bis 3" << keine;
        // Start works without the window being shown and begins the orbit at z = 0 as a single
        // point.
        QTest::newRow("Start") << QStringList{"Start"}
                               << start + "; Bahn mit 1 Punkt, letzter Punkt Re = 0, Im = 0"
                               << keine;
        // The expected values imply a starting z2 = −0,3 + 0,7i. One step gives 0² + z2 = z2. The
        // second gives z2² + z2 = (−0,4 − 0,42i) + z2 = −0,7 + 0,28i. Numbers are printed with a
        // decimal comma.
        QTest::newRow("Start, zweimal Iteriere")
            << QStringList{"Start", "Iteriere", "Iteriere"}
            << start + "; Bahn mit 3 Punkten, letzter Punkt Re = -0,7, Im = 0,28" << keine;
        // With fractions the first step gives exactly z2, −0,3 + 0,7i, and the orbit then has 2
        // points.
        QTest::newRow("mit Brüchen: Start, Iteriere")
            << QStringList{"Brüche", "Start", "Iteriere"}
            << start + "; Bahn mit 2 Punkten, letzter Punkt Re = -0,3, Im = 0,7" << keine;
        // With z2 = 2 the orbit runs 0 → 2 → 2² + 2 = 6. Since 6 lies beyond the view's bound of
        // 2, it is marked as outside the view.
        QTest::newRow("Bahn verlässt die Ansicht")
            << QStringList{"z2 = 2", "Start", "Iteriere", "Iteriere"}
            << start + "; Bahn mit 3 Punkten, letzter Punkt Re = 6, Im = 0 (außerhalb der Ansicht)"
            << keine;
        // Zooming in halves the view from ±2 to ±1 and starts the orbit again with one point, so
        // the earlier step is dropped.
        QTest::newRow("kleiner beginnt die Bahn neu")
            << QStringList{"Start", "Iteriere", "kleiner"}
            << "Koordinatensystem von -1 bis 1 auf beiden Achsen; Bahn mit 1 Punkt, letzter Punkt "
               "Re = 0, Im = 0"
            << keine;
        // Zooming out doubles the view to ±4. Even without a Start, the description reports a
        // one-point orbit at 0.
        QTest::newRow("größer")
            << QStringList{"größer"}
            << "Koordinatensystem von -4 bis 4 auf beiden Achsen; Bahn mit 1 Punkt, "
               "letzter Punkt Re = 0, Im = 0"
            << keine;
        // Redrawing gives back the bare coordinate system and drops the orbit from the
        // description.
        QTest::newRow("neu zeichnen nimmt die Bahn weg")
            << QStringList{"Start", "Iteriere", "neu zeichnen"} << start << keine;
        // The roots of x² = −4 lie at (180° + 360°·k)/2, that is 90° and 270°, with radius √4 = 2.
        // The view's half side is 1,17 × 2 = 2,34, the same factor that gives 1,17 for radius 1
        // below.
        QTest::newRow("Löse x^2 = -4")
            << QStringList{"z2 = -4", "n = 2", "Löse"}
            << "Koordinatensystem von -2,34 bis 2,34 auf beiden Achsen; 2 Wurzeln von x^2 = z2 auf "
               "dem Kreis "
               "um 0: x0 mit Radius 2 und Winkel 90°; x1 mit Radius 2 und Winkel 270°"
            << keine;
        QTest::newRow("Löse x^4 = 1 mit Strahlen")
            << QStringList{"z2 = 1", "n = 4", "Strahlen an", "Löse"}
            << "Koordinatensystem von -1,17 bis 1,17 auf beiden Achsen; 4 Wurzeln von x^4 = z2 auf "
               "dem Kreis "
               "um 0: x0 mit Radius 1 und Winkel 0°; x1 mit Radius 1 und Winkel 90°; x2 mit Radius "
               "1 und "
               "Winkel 180°; x3 mit Radius 1 und Winkel 270°; Strahlen von O zu den Wurzeln"
            << keine;
        // With z2 drawn, the view must also hold z2, so the half side becomes 1,17 × |z2| = 1,17 ×
        // 4 = 4,68.
        QTest::newRow("Löse x^2 = -4 mit z2")
            << QStringList{"z2 = -4", "n = 2", "z2 zeichnen an", "Löse"}
            << "Koordinatensystem von -4,68 bis 4,68 auf beiden Achsen; 2 Wurzeln von x^2 = z2 auf "
               "dem Kreis "
               "um 0: x0 mit Radius 2 und Winkel 90°; x1 mit Radius 2 und Winkel 270°; z2 als "
               "grüner Punkt "
               "bei Re = -4, Im = 0"
            << keine;
        // Solving from the start state uses n = 5 and z2 = −0,3 + 0,7i. Here |z2| = √0,58 ≈
        // 0,7616, and its fifth root is about 0,947. arg z2 ≈ 113,2°, and 113,2°/5 = 22,64°; the
        // other roots follow in steps of 72°. The view is 1,17 × the unrounded radius, so it
        // carries full precision while the radius is printed rounded.
        QTest::newRow("Löse x^5 = z2 vom Start")
            << QStringList{"Löse"}
            << "Koordinatensystem von -1,10797168313982 bis 1,10797168313982 auf beiden Achsen; 5 "
               "Wurzeln von "
               "x^5 = z2 auf dem Kreis um 0: x0 mit Radius 0,947 und Winkel 22,64°; x1 mit Radius "
               "0,947 und "
               "Winkel 94,64°; x2 mit Radius 0,947 und Winkel 166,64°; x3 mit Radius 0,947 und "
               "Winkel "
               "238,64°; x4 mit Radius 0,947 und Winkel 310,64°"
            << keine;
        // A redraw keeps the view that the solving chose but drops the roots from the description.
        QTest::newRow("nach dem Lösen neu zeichnen")
            << QStringList{"z2 = -4", "n = 2", "Löse", "neu zeichnen"}
            << "Koordinatensystem von -2,34 bis 2,34 auf beiden Achsen" << keine;
        // The plot is wiped before the spacing is read; it stays white.
        QTest::newRow("Teilung kein Zahlwert")
            << QStringList{"Start", "xscl = abc", "neu zeichnen"} << "Leere Zeichenfläche"
            << QStringList{"Fehler: 'abc' ist kein gültiger Gleitkommawert."};
    }

    void Zeichenflaeche()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QString, beschreibung);
        QFETCH(QStringList, kaesten);
        // The steps run in the table's order, because later steps depend on the state left by
        // earlier ones.
        for (const QString& schritt : schritte)
            Fuehre(schritt);
        QCOMPARE(Beschreibung(), beschreibung);
        // Nimm hands over the boxes recorded during the row, so that unexpected error boxes fail
        // the row as well.
        QCOMPARE(protokoll->Nimm(), kaesten);
    }

    // The first root's angle is the one the root list shows.
    void WinkelWieInDerListe()
    {
        // Solves with the start values (n = 5). The first line of the root list and the plot's
        // description must agree on the angle of 22,64°.
        form->ButtonGleichungLoesen->click();
        const QString ersteZeile = form->Memo1->toPlainText().section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(ersteZeile, QStringLiteral("Phi (von x0) = 22,64°"));
        QVERIFY(Beschreibung().contains(QStringLiteral("x0 mit Radius 0,947 und Winkel 22,64°")));
    }
};

// Creates the application object and runs every private slot, with its data rows, as a test. The
// moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
