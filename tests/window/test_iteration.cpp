// The iteration z(n+1) = z(n)² + z2 through the real window: texts, counter,
// modulus line, messages, errors and the orbit's pixels.
#include "bruchfelder.h"
#include "fenstertest.h"
#include "pixel.h"

#include "UKosK.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

void WaehleMethode(TForm1& form, const QString& text)
{
    for (QRadioButton* knopf : form.RadioGroupBruchDezimal->findChildren<QRadioButton*>())
        if (knopf->text() == text)
            knopf->setChecked(true);
    QCOMPARE(form.MethodeIndex(), text == QStringLiteral("dezimal") ? 0 : 1);
}

}  // namespace

class TestIteration : public Fenstertest {
    Q_OBJECT

    QRgb Pixel(int x, int y) const { return Farbwert(ZeichenCanvas->Bild(), x, y); }

    void Schritte(int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            form->ButtonIteriere->click();
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Sichtbar)); }

    // Every box a test expects it takes; any left over was unexpected.

    void StartZeichnetStartpunkt()
    {
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        QCOMPARE(form->LabelOp->text(), QStringLiteral("z = z²+z2 ="));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 0"));
        QCOMPARE(form->EditzRe->text(), QStringLiteral("0/1"));
        // A red dot 5 pixels across around the origin (190, 190).
        for (int d = -2; d <= 2; ++d) {
            QCOMPARE(Pixel(190 + d, 190), Rot);
            QCOMPARE(Pixel(190, 190 + d), Rot);
        }
        QVERIFY(Pixel(187, 190) != Rot);
        QVERIFY(Pixel(193, 190) != Rot);
    }

    void Umlauf_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::addColumn<QStringList>("re");
        QTest::addColumn<QStringList>("im");
        QTest::addColumn<QStringList>("betrag");
        QTest::newRow("dezimal") << QStringLiteral("dezimal")
                                 << QStringList{"-0,3", "-0,7", "0,1116"}
                                 << QStringList{"0,7", "0,28", "0,308"}
                                 << QStringList{"(0,58) = 0,761577310586391",
                                        "(0,5684) = 0,753923072998831",
                                        "(0,10731856) = 0,327595115958709"};
        QTest::newRow("mit Brüchen")
            << QStringLiteral("mit Brüchen") << QStringList{"-3 / 10", "-7 / 10", "279 / 2500"}
            << QStringList{"7 / 10", "7 / 25", "77 / 250"}
            << QStringList{"(29/50) = 0,761577310586391",
                   "(1421/2500) = 0,753923072998831",
                   "(670741/6250000) = 0,327595115958709"};
    }

    void Umlauf()
    {
        QFETCH(QString, methode);
        QFETCH(QStringList, re);
        QFETCH(QStringList, im);
        QFETCH(QStringList, betrag);
        WaehleMethode(*form, methode);
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        for (int schritt = 0; schritt < 3; ++schritt) {
            form->ButtonIteriere->click();
            QCOMPARE(form->EditzRe->text(), re[schritt]);
            QCOMPARE(form->EditzIm->text(), im[schritt]);
            QCOMPARE(form->LabelN->text(), QStringLiteral("n = %1").arg(schritt + 1));
            QCOMPARE(form->EditZBetrag->text(), betrag[schritt]);
            if (schritt == 0) {
                // The line starts on the start dot's centre and covers it;
                // the red dot of the iterate -0,3 + 0,7i stands at (161, 123).
                QCOMPARE(Pixel(190, 190), Gruen);
                for (int d = -1; d <= 1; ++d) {
                    QCOMPARE(Pixel(161 + d, 123), Rot);
                    QCOMPARE(Pixel(161, 123 + d), Rot);
                }
                QVERIFY(Pixel(159, 123) != Rot);
                QVERIFY(Pixel(163, 123) != Rot);
                QCOMPARE(Pixel(176, 157), Gruen);  // on the way between the two
            }
        }
    }

    void NeustartFolgtDerMethode_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        // With fractions the steps move zB itself: the restart begins at
        // -0,7 + 0,28i; decimal steps move only zD, so it begins at zB = 0.
        QTest::newRow("mit Brüchen") << QStringLiteral("mit Brüchen") << 123 << 163;
        QTest::newRow("dezimal") << QStringLiteral("dezimal") << 190 << 190;
    }

    void NeustartFolgtDerMethode()
    {
        QFETCH(QString, methode);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        WaehleMethode(*form, methode);
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        Schritte(2);
        form->ButtonStarteIter->click();
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 0"));
        QCOMPARE(Pixel(spalte, zeile), Rot);
        QCOMPARE(Pixel(spalte + 2, zeile), Rot);
        // Everything else of the old orbit is gone.
        QVERIFY(Pixel(161, 123) != Rot);
    }

    void ZgleichNullAendertNurFelderUndzB()
    {
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        Schritte(2);
        // A start value with both parts non-zero: "z = 0" must clear each.
        Tippe(*form, form->EditzRe, QStringLiteral("1/5"));
        Tippe(*form, form->EditzIm, QStringLiteral("-2/3"));
        QCOMPARE(form->Stand().zB.Re.Zaehler, 1);
        QCOMPARE(form->Stand().zB.Im.Zaehler, -2);
        const TKomplex zD = form->Stand().zD;
        // A copy on purpose: the picture as it was before.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const QImage vorher = ZeichenCanvas->Bild();
        form->ButtonZgleichNull->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("0/1"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0/1"));
        QCOMPARE(form->Stand().zB.Re.Zaehler, 0);
        QCOMPARE(form->Stand().zB.Re.Nenner, 1);
        QCOMPARE(form->Stand().zB.Im.Zaehler, 0);
        QCOMPARE(form->Stand().zB.Im.Nenner, 1);
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 2"));
        QVERIFY(form->Stand().zD.Re == zD.Re && form->Stand().zD.Im == zD.Im);
        QCOMPARE(ZeichenCanvas->Bild(), vorher);
        // The next decimal step goes on from the old zD and counts on.
        form->ButtonIteriere->click();
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 3"));
        QCOMPARE(form->EditzRe->text(), QStringLiteral("0,1116"));
    }

    void Zoom_data()
    {
        QTest::addColumn<bool>("hinaus");
        QTest::addColumn<double>("halbeSeite");
        QTest::newRow("größer") << true << 4.0;
        QTest::newRow("kleiner") << false << 1.0;
    }

    void Zoom()
    {
        QFETCH(bool, hinaus);
        QFETCH(double, halbeSeite);
        WaehleMethode(*form, QStringLiteral("mit Brüchen"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        Schritte(2);
        (hinaus ? form->SpeedButtonZoomOut : form->SpeedButtonZoomIn)->click();
        const TArbeitsstand& s = form->Stand();
        QCOMPARE(static_cast<double>(s.ansicht.xmax), halbeSeite);
        QCOMPARE(static_cast<double>(s.ansicht.xmin), -halbeSeite);
        QCOMPARE(static_cast<double>(s.ansicht.ymax), halbeSeite);
        QCOMPARE(static_cast<double>(s.ansicht.ymin), -halbeSeite);
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 0"));
        // The new start dot stands at the latest iterate -0,7 + 0,28i.
        const int spalte = PixelX(-0.7L, s.ansicht.xmin, s.ansicht.xmax);
        const int zeile = PixelY(0.28L, s.ansicht.ymin, s.ansicht.ymax);
        QCOMPARE(Pixel(spalte, zeile), Rot);
        QCOMPARE(Pixel(spalte, zeile - 2), Rot);
    }

    void BruchUmlaufMitUeberlauf()
    {
        WaehleMethode(*form, QStringLiteral("mit Brüchen"));
        Tippe(*form, form->Editz2Re, QStringLiteral("1"));
        Tippe(*form, form->Editz2Im, QStringLiteral("0"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        const QStringList realteile{
            "1 / 1", "2 / 1", "5 / 1", "26 / 1", "677 / 1", "458330 / 1", "210066388901 / 1"};
        // Messages per step: the squared modulus leaves 64 bits in step 7
        // (four evaluations), the square itself in step 8.
        const QList<int> meldungenJeSchritt{0, 0, 0, 0, 0, 0, 4, 5};
        for (int schritt = 0; schritt < 8; ++schritt) {
            form->ButtonIteriere->click();
            if (schritt < realteile.size())
                QCOMPARE(form->EditzRe->text(), realteile[schritt]);
            const QStringList kaesten = protokoll->Nimm();
            QCOMPARE(kaesten.size(), meldungenJeSchritt[schritt]);
            for (const QString& kasten : kaesten)
                QCOMPARE(kasten, QStringLiteral("Meldung: Ganzzahlüberlauf !!"));
        }
        // Step 8 goes on with the wrapped square plus 1.
        QCOMPARE(form->EditzRe->text(), QStringLiteral("3,27592159292852E18 / 1"));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 8"));
    }

    void BetragsfehlerBleibtStill()
    {
        // z2 = 1/0 makes zB = 1/0 after one step: its modulus cannot be
        // formed and keeps the old text silently; the drawing then fails.
        WaehleMethode(*form, QStringLiteral("mit Brüchen"));
        Tippe(*form, form->Editz2Re, QStringLiteral("1/0"));
        Tippe(*form, form->Editz2Im, QStringLiteral("0"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        const QString betragVorher = form->EditZBetrag->text();
        form->ButtonIteriere->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("1 / 0"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0 / 1"));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 1"));
        QCOMPARE(form->EditZBetrag->text(), betragVorher);
        QCOMPARE(protokoll->Nimm(),
            QStringList{QStringLiteral("Fehler: Gleitkommadivision durch Null.")});
    }

    void StartMitNullnenner_data()
    {
        QTest::addColumn<QString>("realteil");
        QTest::addColumn<QString>("fehlertext");
        QTest::newRow("1/0") << QStringLiteral("1/0")
                             << QStringLiteral("Gleitkommadivision durch Null.");
        QTest::newRow("0/0") << QStringLiteral("0/0")
                             << QStringLiteral("Ungültige Gleitkommaoperation.");
    }

    void StartMitNullnenner()
    {
        QFETCH(QString, realteil);
        QFETCH(QString, fehlertext);
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        Schritte(2);
        // A copy on purpose: the picture as it was before.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const QImage vorher = ZeichenCanvas->Bild();
        form->LabelOp->setText(QStringLiteral("z1 + z2 ="));
        Tippe(*form, form->EditzRe, realteil);
        form->ButtonStarteIter->click();
        QCOMPARE(protokoll->Nimm(), QStringList{QStringLiteral("Fehler: ") + fehlertext});
        QCOMPARE(form->LabelOp->text(), QStringLiteral("z = z²+z2 ="));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 2"));
        QCOMPARE(ZeichenCanvas->Bild(), vorher);
    }

    void DezimalkopieTeilFuerTeil_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("re");  // typed into z for "Start", else into z2
        QTest::addColumn<QString>("im");
        // z1D, z2D and zD after the failure, real part before imaginary part.
        QTest::addColumn<QList<double>>("kopien");
        QTest::addColumn<QString>("schrittRe");
        QTest::addColumn<QString>("schrittIm");
        using L = QList<double>;
        QTest::newRow("Start, Realteil Nenner 0")
            << "Start"
            << "1/0"
            << "1/2" << L{0, 0, 0.25, 0.25, 0.25, 0.25} << "0,25"
            << "0,375";
        QTest::newRow("Start, Imaginärteil Nenner 0")
            << "Start"
            << "1/2"
            << "1/0" << L{0, 0, 0.25, 0.25, 0.5, 0.25} << "0,4375"
            << "0,5";
        QTest::newRow("Berechne, Realteil von z2 Nenner 0")
            << "Berechne "
            << "1/0"
            << "3/4" << L{0.25, 0.5, 0.25, 0.25, 0.25, 0.25} << "0,25"
            << "0,375";
        QTest::newRow("Berechne, Imaginärteil von z2 Nenner 0")
            << "Berechne "
            << "1/2"
            << "1/0" << L{0.25, 0.5, 0.5, 0.25, 0.25, 0.25} << "0,5"
            << "0,375";
        QTest::newRow("Löse, Realteil Nenner 0")
            << "Löse"
            << "1/0"
            << "1/2" << L{0, 0, 0.25, 0.25, 0.25, 0.25} << "0,25"
            << "0,375";
        QTest::newRow("Löse, Imaginärteil Nenner 0")
            << "Löse"
            << "1/2"
            << "1/0" << L{0, 0, 0.5, 0.25, 0.25, 0.25} << "0,5"
            << "0,375";
    }

    // The commands make their decimal copies part by part, real part first:
    // when a part fails, the parts before already hold their new values and
    // the rest keep theirs. A decimal orbit of z2 = 1/4 + i·1/4 from 0 after
    // one step (z = 1/4 + i·1/4) shows it: its next step goes on from what
    // the failed command left in zD and z2D.
    void DezimalkopieTeilFuerTeil()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(QList<double>, kopien);
        QFETCH(QString, schrittRe);
        QFETCH(QString, schrittIm);
        WaehleMethode(*form, QStringLiteral("dezimal"));
        form->OpGruppe->button(0)->click();  // "z1 + z2"
        Tippe(*form, form->Editz1Re, QStringLiteral("1/4"));
        Tippe(*form, form->Editz1Im, QStringLiteral("1/2"));
        Tippe(*form, form->Editz2Re, QStringLiteral("1/4"));
        Tippe(*form, form->Editz2Im, QStringLiteral("1/4"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("0,25"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0,25"));

        QPushButton* befehl = nullptr;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->text() == knopf)
                befehl = b;
        QVERIFY(befehl);
        const bool start = befehl == form->ButtonStarteIter;
        Tippe(*form, start ? form->EditzRe : form->Editz2Re, re);
        Tippe(*form, start ? form->EditzIm : form->Editz2Im, im);
        befehl->click();
        QCOMPARE(protokoll->Nimm(),
            QStringList{QStringLiteral("Fehler: Gleitkommadivision durch Null.")});
        const TArbeitsstand& s = form->Stand();
        const long double stand[] = {s.z1D.Re, s.z1D.Im, s.z2D.Re, s.z2D.Im, s.zD.Re, s.zD.Im};
        QCOMPARE(kopien.size(), qsizetype{6});
        for (int i = 0; i < 6; ++i)
            QVERIFY2(stand[i] == static_cast<long double>(kopien[i]),
                qPrintable(QStringLiteral("Kopie %1: %2 statt %3")
                               .arg(i)
                               .arg(static_cast<double>(stand[i]))
                               .arg(kopien[i])));

        form->ButtonIteriere->click();
        QCOMPARE(protokoll->Nimm(), QStringList());
        QCOMPARE(form->EditzRe->text(), schrittRe);
        QCOMPARE(form->EditzIm->text(), schrittIm);
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 2"));
    }

    // The decimal orbit takes z2 at its first step and keeps it: a z2 typed
    // after that reaches the orbit only when it starts again.
    void DezimalUmlaufBehaeltSeinZ2()
    {
        WaehleMethode(*form, QStringLiteral("dezimal"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("-0,3"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0,7"));
        Tippe(*form, form->Editz2Re, QStringLiteral("1"));
        Tippe(*form, form->Editz2Im, QStringLiteral("0"));
        form->ButtonIteriere->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("-0,7"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0,28"));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 2"));
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        QCOMPARE(form->EditzRe->text(), QStringLiteral("1"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0"));
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 1"));
    }

    void DivergenterUmlaufBisZumUeberlauf()
    {
        // z2 = 1 from 0: the orbit leaves the plot at once and the extended
        // range after 15 steps; until then every step is shown, clipped.
        Tippe(*form, form->Editz2Re, QStringLiteral("1"));
        Tippe(*form, form->Editz2Im, QStringLiteral("0"));
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
        Schritte(14);
        QCOMPARE(protokoll->Nimm(), QStringList());
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 14"));
        QVERIFY(form->EditzRe->text().endsWith(QStringLiteral("E1449")));
        // The orbit runs along the positive real axis to the right edge.
        QCOMPARE(Pixel(379, 190), Gruen);
        // Step 15 still fits, but its squared modulus does not.
        form->ButtonIteriere->click();
        QCOMPARE(protokoll->Nimm(), QStringList{QStringLiteral("Fehler: Gleitkommaüberlauf.")});
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 15"));
        // Step 16 leaves the range in the square: nothing of it is done.
        const QString feld = form->EditzRe->text();
        form->ButtonIteriere->click();
        QCOMPARE(protokoll->Nimm(), QStringList{QStringLiteral("Fehler: Gleitkommaüberlauf.")});
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 15"));
        QCOMPARE(form->EditzRe->text(), feld);
    }
};

QTEST_MAIN(TestIteration)
#include "test_iteration.moc"
