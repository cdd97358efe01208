// The equation solver x^n = z2 through the real window: the list, the view
// and the drawing order of circle, dots, rays and z2.
#include "bruchfelder.h"
#include "fenstertest.h"
#include "pixel.h"

#include "UKosK.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// Before each test the window is shown by Beginne(Zeigen::Sichtbar); each test then types z2,
// picks n, solves and checks three things: the lines in Memo1, the working state from Stand() and
// pixels read from ZeichenCanvas.
class TestLoeser : public Fenstertest {
    Q_OBJECT

    QRgb Pixel(int x, int y) const { return Farbwert(ZeichenCanvas->Bild(), x, y); }
    // Splitting on each newline keeps empty lines as "" entries, so the blank third line of every
    // expected list counts. A list of n roots therefore has 3 + n entries.
    QStringList Zeilen() const { return form->Memo1->toPlainText().split(QLatin1Char('\n')); }

    // The real part is typed before the imaginary part, each through Tippe into its own field.
    void SetzeZ2(const QString& re, const QString& im)
    {
        Tippe(*form, form->Editz2Re, re);
        Tippe(*form, form->Editz2Im, im);
    }

    // The exponent as the list shows it, "2" to "16".
    void SetzeN(int n) { form->ComboBoxHochN->setCurrentIndex(n - 2); }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Sichtbar)); }

    // No solve here shows a box.

    void Liste_data()
    {
        // The expected lines are Phi of x0, the radius |x|, a blank line, then one line per root
        // x0 to x(n-1), with a decimal comma.
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("im");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("zeilen");
        // |z2| = √(0,09 + 0,49) ≈ 0,7616, and its fifth root is ≈ 0,947. arg(z2) ≈ 113,199°, and
        // 113,199° / 5 ≈ 22,64°.
        QTest::newRow("Startwerte, n = 5") << QStringLiteral("-3/10") << QStringLiteral("7/10") << 5
                                           << QStringList{"Phi (von x0) = 22,64°",
                                                  "Radius |x| = 0,947",
                                                  "",
                                                  "x0  =  0,87401314+i*0,36452762",
                                                  "x1  = -0,07660145+i*0,94388112",
                                                  "x2  = -0,92135544+i*0,21882299",
                                                  "x3  = -0,49282752-i*0,80864107",
                                                  "x4  =  0,61677128-i*0,71859066"};
        QTest::newRow("z2 = 1, n = 2")
            << QStringLiteral("1") << QStringLiteral("0") << 2
            << QStringList{
                   "Phi (von x0) = 0°", "Radius |x| = 1", "", "x0  =  1+i*0", "x1  = -1-i*0"};
        // arg(i) = 90° halves to 45°, and both parts of x0 are √0,5 ≈ 0,70710678.
        QTest::newRow("z2 = i, n = 2") << QStringLiteral("0") << QStringLiteral("1") << 2
                                       << QStringList{"Phi (von x0) = 45°",
                                              "Radius |x| = 1",
                                              "",
                                              "x0  =  0,70710678+i*0,70710678",
                                              "x1  = -0,70710678-i*0,70710678"};
        QTest::newRow("z2 = -i, n = 2") << QStringLiteral("0") << QStringLiteral("-1") << 2
                                        << QStringList{"Phi (von x0) = 135°",
                                               "Radius |x| = 1",
                                               "",
                                               "x0  = -0,70710678+i*0,70710678",
                                               "x1  =  0,70710678-i*0,70710678"};
        // |1 - i| = √2 gives the radius 2^(1/4) ≈ 1,189; the angle -45° halves to -22,5°.
        QTest::newRow("z2 = 1 - i, n = 2") << QStringLiteral("1") << QStringLiteral("-1") << 2
                                           << QStringList{"Phi (von x0) = -22,5°",
                                                  "Radius |x| = 1,189",
                                                  "",
                                                  "x0  =  1,09868411-i*0,45508986",
                                                  "x1  = -1,09868411+i*0,45508986"};
        // x^n = 0: the list shows the root 0 and the view stays usable.
        QTest::newRow("z2 = 0, n = 3") << QStringLiteral("0") << QStringLiteral("0") << 3
                                       << QStringList{"Phi (von x0) = 0°",
                                              "Radius |x| = 0",
                                              "",
                                              "x0  =  0+i*0",
                                              "x1  =  0+i*0",
                                              "x2  =  0+i*0"};
    }

    // Besides the text, the state must record n and hold exactly n roots. The list must use
    // Liberation Mono, 9 point, bold, so the columns line up.
    void Liste()
    {
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(int, n);
        QFETCH(QStringList, zeilen);
        SetzeZ2(re, im);
        SetzeN(n);
        form->ButtonGleichungLoesen->click();
        QCOMPARE(Zeilen(), zeilen);
        QCOMPARE(form->Stand().hochN, n);
        QCOMPARE(form->Stand().wurzeln.size(), static_cast<std::size_t>(n));
        const QFont schrift = form->Memo1->font();
        QCOMPARE(schrift.family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(schrift.pointSize(), 9);
        QVERIFY(schrift.bold());
    }

    void SechzehnWurzeln()
    {
        SetzeN(16);
        form->ButtonGleichungLoesen->click();
        const QStringList zeilen = Zeilen();
        QCOMPARE(zeilen.size(), 19);
        QVERIFY(zeilen[12].startsWith(QStringLiteral("x9  =")));
        QVERIFY(zeilen[13].startsWith(QStringLiteral("x10 =")));
        QCOMPARE(zeilen[18].indexOf(QLatin1Char('=')), zeilen[3].indexOf(QLatin1Char('=')));
    }

    // Index -1 leaves no entry selected, and the solve then takes n = 1. The only root is z2
    // itself, so Phi is arg(z2) ≈ 113,199° and the radius is |z2| ≈ 0,762.
    void OhneAuswahlIstNEins()
    {
        form->ComboBoxHochN->setCurrentIndex(-1);
        form->ButtonGleichungLoesen->click();
        QCOMPARE(Zeilen(),
            (QStringList{"Phi (von x0) = 113,199°", "Radius |x| = 0,762", "", "x0  = -0,3+i*0,7"}));
        QCOMPARE(form->Stand().hochN, 1);
    }

    // Typed text selects the entry equal to it and nothing else; the solve
    // takes the selection, n = 1 without one, and the field then shows the
    // n solved.
    void ExponentGetippt_data()
    {
        // position is the expected list index: n - 2 for an entry, -1 when the text equals none.
        // feldNachLoesen is what the field shows after the solve.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("feldNachLoesen");
        // The list starts at "2", so "3" is index 1 and "16" is index 14.
        QTest::newRow("3") << "3" << 1 << "3";
        QTest::newRow("16") << "16" << 14 << "16";
        QTest::newRow("10 ohne Ergaenzung") << "10" << 8 << "10";
        // "1" is not completed to "10", and "03" and " 4" match no entry exactly, so each of them
        // gives index -1 and n = 1.
        QTest::newRow("1 wird nicht zu 10") << "1" << -1 << "1";
        QTest::newRow("fuehrende Null") << "03" << -1 << "1";
        QTest::newRow("nicht in der Liste") << "99" << -1 << "1";
        QTest::newRow("leer") << "" << -1 << "1";
        QTest::newRow("Blank davor") << " 4" << -1 << "1";
    }

    // The field is cleared with select-all and Backspace before typing, so no earlier text stays
    // in it.
    void ExponentGetippt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, feldNachLoesen);
        QLineEdit* feld = form->ComboBoxHochN->lineEdit();
        // Typed as the user types: the list has the focus in the active window.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->ComboBoxHochN->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QCOMPARE(feld->text(), text);
        QCOMPARE(form->ComboBoxHochN->currentIndex(), position);
        form->ButtonGleichungLoesen->click();
        // Index 14 gives n = 16; index -1 gives n = 1.
        const int n = position < 0 ? 1 : position + 2;
        QCOMPARE(form->Stand().hochN, n);
        QCOMPARE(Zeilen().size(), 3 + n);
        QCOMPARE(feld->text(), feldNachLoesen);
        QCOMPARE(form->ComboBoxHochN->currentIndex(), position);
    }

    // The expected half sides are 1,17 times the largest magnitude in view. The roots ±2 give
    // 2,34, and z2 = 4, when it is drawn, gives 4,68.
    void Ansicht_data()
    {
        QTest::addColumn<bool>("z2Zeichnen");
        QTest::addColumn<double>("halbeSeite");
        QTest::newRow("ohne z2") << false << 2.34;
        QTest::newRow("mit z2") << true << 4.68;
    }

    void Ansicht()
    {
        QFETCH(bool, z2Zeichnen);
        QFETCH(double, halbeSeite);
        SetzeZ2(QStringLiteral("4"), QStringLiteral("0"));
        SetzeN(2);
        form->CheckBoxZ2Zeichnen->setChecked(z2Zeichnen);
        form->ButtonGleichungLoesen->click();
        const TArbeitsstand& s = form->Stand();
        // The view bounds are long double, so the half side is compared within a tolerance rather
        // than exactly.
        QVERIFY(qAbs(static_cast<double>(s.ansicht.xmax) - halbeSeite) < 1e-12);
        // The view must be a square centred on the origin, all bounds following xmax.
        QCOMPARE(s.ansicht.xmin, -s.ansicht.xmax);
        QCOMPARE(s.ansicht.ymin, -s.ansicht.xmax);
        QCOMPARE(s.ansicht.ymax, s.ansicht.xmax);
        // Drawn, z2 = 4 widens the view and shows as a green dot inside it;
        // otherwise it lies beyond the right edge.
        const int spalte = PixelX(4.0L, s.ansicht.xmin, s.ansicht.xmax);
        const int zeile = PixelY(0.0L, s.ansicht.ymin, s.ansicht.ymax);
        // With z2 drawn, the pixel of 4 + 0i must be green. Without it, the column of 4 is at or
        // past the canvas width, so it is off the canvas.
        if (z2Zeichnen)
            QCOMPARE(Pixel(spalte, zeile), Gruen);
        else
            QVERIFY(spalte >= CanvasBreite());
    }

    // All roots of x^n = 0 lie at the origin, yet the view keeps ±2 instead of shrinking to zero
    // width. The test then expects xmax = 4 after a reset and one zoom out.
    void NullLaesstAnsichtStehen()
    {
        SetzeZ2(QStringLiteral("0"), QStringLiteral("0"));
        form->ButtonGleichungLoesen->click();
        const TArbeitsstand& s = form->Stand();
        QCOMPARE(static_cast<double>(s.ansicht.xmax), 2.0);
        QCOMPARE(static_cast<double>(s.ansicht.ymin), -2.0);
        // (190, 190) is the origin pixel, midway between x1 at column 28 and x0 at column 351.
        QCOMPARE(Pixel(190, 190), Rot);  // the roots' dots at the origin
        form->SpeedButtonGrafikReset->click();
        form->SpeedButtonZoomOut->click();
        QCOMPARE(static_cast<double>(form->Stand().ansicht.xmax), 4.0);
    }

    void KontrollkaestchenLoesenNeu_data()
    {
        QTest::addColumn<bool>("verbinde");
        QTest::newRow("verbinde O mit Xi") << true;
        QTest::newRow("zeichne z2") << false;
    }

    // The first solve comes before z2 and n change. The expected lines must then come from the
    // checkbox click: Phi 0°, 3 + 2 lines and a half side of 1,17 for roots of magnitude 1.
    void KontrollkaestchenLoesenNeu()
    {
        QFETCH(bool, verbinde);
        form->ButtonGleichungLoesen->click();
        SetzeZ2(QStringLiteral("1"), QStringLiteral("0"));
        SetzeN(2);
        (verbinde ? form->CheckBoxVerbindeOP : form->CheckBoxZ2Zeichnen)->click();
        QCOMPARE(Zeilen().first(), QStringLiteral("Phi (von x0) = 0°"));
        QCOMPARE(Zeilen().size(), 5);
        QVERIFY(qAbs(static_cast<double>(form->Stand().ansicht.xmax) - 1.17) < 1e-12);
    }

    void Zeichenfolge()
    {
        // z2 = 1, n = 2 in the view +-1,17: x0 at (351, 190), x1 at (28, 190).
        SetzeZ2(QStringLiteral("1"), QStringLiteral("0"));
        SetzeN(2);
        form->CheckBoxVerbindeOP->setChecked(true);
        form->ButtonGleichungLoesen->click();
        QCOMPARE(Pixel(270, 190), Grau);  // the ray over the axis
        QCOMPARE(Pixel(350, 190), Grau);  // the ray over the dot...
        QCOMPARE(Pixel(351, 190), Rot);  // ...leaving out its end pixel, the centre
        QCOMPARE(Pixel(352, 190), Rot);
        QCOMPARE(Pixel(351, 189), Rot);
        // On the left the ray also covers the dot pixel next to the centre, and column 28 stays
        // red, as on the right.
        QCOMPARE(Pixel(29, 190), Grau);
        QCOMPARE(Pixel(28, 190), Rot);
        // The circle of radius 1 crosses the vertical axis at row 28.
        QCOMPARE(Pixel(190, 28), Blau);

        form->CheckBoxZ2Zeichnen->click();  // re-solves with z2 drawn last
        // z2 = 1 coincides with x0, so its green dot, drawn last, covers both the ray pixel and
        // the red centre.
        QCOMPARE(Pixel(350, 190), Gruen);
        QCOMPARE(Pixel(351, 190), Gruen);

        // The pen stays at the end of the last ray; a step without "Start"
        // draws from there: 0² + 1 = 1 lies at (351, 190).
        form->ButtonIteriere->click();
        // Column 100 lies between x1 (28) and 1 (351) but not between the origin (190) and 351. A
        // green pixel there shows that the step started at x1.
        QCOMPARE(Pixel(100, 190), Gruen);
    }
};

// The generated main creates the application and runs every private slot of TestLoeser, each _data
// slot first for its test.
QTEST_MAIN(TestLoeser)
#include "test_loeser.moc"
