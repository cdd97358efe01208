// The calculation command "Berechne " in both methods: caption, result
// fields, modulus line, overflow messages and error boxes.
#include "VelorinU.h"
#include "bruchfelder.h"
#include "fenstertest.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Item indices of the two radio groups.
constexpr int dezimal = 0, brueche = 1;
// The button ids of the two groups, which Berechne clicks and then checks against the form's own
// index.
constexpr int plus = 0, minus = 1, mal = 2, durch = 3, kuerze = 4, hoch = 5;

// The overflow warning as the recorder writes it down.
const QString ueberlauf = QStringLiteral("Meldung: Ganzzahlüberlauf !!");

}  // namespace

// Each test starts from a fresh window through init; results are read from the caption label and
// the three result fields.
class TestBerechnung : public Fenstertest {
    Q_OBJECT

    // Types the four parts and runs their exit handlers, as leaving the
    // fields for the button does.
    void Eingabe(const QString& z1Re, const QString& z1Im, const QString& z2Re, const QString& z2Im)
    {
        // z1 is typed before z2, each real part before its imaginary part.
        Tippe(*form, form->Editz1Re, z1Re);
        Tippe(*form, form->Editz1Im, z1Im);
        Tippe(*form, form->Editz2Re, z2Re);
        Tippe(*form, form->Editz2Im, z2Im);
    }

    // Checking both indices before the press makes a wrong id fail as such, rather than as a wrong
    // result.
    void Berechne(int methode, int operation)
    {
        form->MethodeGruppe->button(methode)->click();
        form->OpGruppe->button(operation)->click();
        QCOMPARE(form->MethodeIndex(), methode);
        QCOMPARE(form->OperationIndex(), operation);
        form->ButtonBerechneBruch->click();
    }

    // The order matches the anzeige column: caption, real part, imaginary part, modulus line.
    QStringList Anzeige() const
    {
        return {form->LabelOp->text(),
            form->EditzRe->text(),
            form->EditzIm->text(),
            form->EditZBetrag->text()};
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    // With start, z1 = z2 = -3/10 + 7/10 i: the sum is -6/10 = -3/5 and 14/10 = 7/5, with squared
    // modulus 9/25 + 49/25 = 58/25 = 2,32; the square is 9/100 - 49/100 = -2/5 and 2·(-21/100) =
    // -21/50, with squared modulus 841/2500 = 0,3364 and modulus 0,58. Kürze turns 6/-8 into -3/4
    // (squared modulus 9/16, modulus 0,75), and in reals 4 ^ 1/2 = 2.
    void Berechnung_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("eingabe");  // z1.Re, z1.Im, z2.Re, z2.Im
        QTest::addColumn<QStringList>("anzeige");  // caption, EditzRe, EditzIm, EditZBetrag
        QTest::addColumn<QStringList>("kaesten");

        const QStringList start{"-3/10", "7/10", "-3/10", "7/10"};
        // The fields after an error that comes before anything is written: the caption of the
        // preselected plus, with the modulus line written with spaces, a form no result gives.
        const QStringList unveraendert{"z1 + z2 =", "0/1", "0/1", "( 0 ) = 0"};
        const QStringList keine;

        QTest::newRow("dezimal z1 + z2")
            << dezimal << plus << start
            << QStringList{"z1 + z2 =", "-0,6", "1,4", "(2,32) = 1,52315462117278"} << keine;
        QTest::newRow("Brüche z1 + z2")
            << brueche << plus << start
            << QStringList{"z1 + z2 =", "-3/5", "7/5", "(58/25) = 1,52315462117278"} << keine;
        QTest::newRow("dezimal z1 - z2")
            << dezimal << minus << start << QStringList{"z1 - z2 =", "0", "0", "(0) = 0"} << keine;
        QTest::newRow("Brüche z1 - z2")
            << brueche << minus << start << QStringList{"z1 - z2 =", "0/1", "0/1", "(0/1) = 0"}
            << keine;
        QTest::newRow("dezimal z1 * z2")
            << dezimal << mal << start
            << QStringList{"z1 * z2 =", "-0,4", "-0,42", "(0,3364) = 0,58"} << keine;
        QTest::newRow("Brüche z1 * z2")
            << brueche << mal << start
            << QStringList{"z1 * z2 =", "-2/5", "-21/50", "(841/2500) = 0,58"} << keine;
        QTest::newRow("dezimal z1 / z2")
            << dezimal << durch << start << QStringList{"z1 / z2 =", "1", "0", "(1) = 1"} << keine;
        QTest::newRow("Brüche z1 / z2")
            << brueche << durch << start << QStringList{"z1 / z2 =", "1/1", "0/1", "(1/1) = 1"}
            << keine;
        QTest::newRow("Brüche Kürze z1")
            << brueche << kuerze << QStringList{"6/-8", "0", "-3/10", "7/10"}
            << QStringList{"Kürze z1 =", "-3/4", "0/1", "(9/16) = 0,75"} << keine;
        QTest::newRow("dezimal Kürze z1 nicht def.")
            << dezimal << kuerze << start << QStringList{"nicht def.", "0", "0", "(0) = 0"}
            << keine;
        QTest::newRow("Brüche z1 ^ Re(z2) nicht def.")
            << brueche << hoch << start << QStringList{"nicht def.", "0/1", "0/1", "(0/1) = 0"}
            << keine;
        QTest::newRow("dezimal z1 ^ Re(z2)")
            << dezimal << hoch << QStringList{"4", "0", "1/2", "0"}
            << QStringList{"z1^Re(z2)=", "2", "0", "(4) = 2"} << keine;

        // The product fits, the squared modulus does not: four evaluations,
        // four warnings, then the wrapped square.
        const QStringList gross{"2147483647", "0", "2147483647", "0"};
        QTest::newRow("Brüche Überlauf im Betrag")
            << brueche << mal << gross
            << QStringList{"z1 * z2 =",
                   "4,61168601413242E18/1",
                   "0/1",
                   "(9,22337202826484E18/1) = 3037000498,56184"}
            << QStringList{ueberlauf, ueberlauf, ueberlauf, ueberlauf};

        // Errors end the command; what it wrote before stays.
        QTest::newRow("dezimal Nenner 0")
            << dezimal << plus << QStringList{"1/0", "7/10", "-3/10", "7/10"} << unveraendert
            << QStringList{"Fehler: Gleitkommadivision durch Null."};
        // 0/0 is reported as an invalid operation, not as a division by zero.
        QTest::newRow("dezimal 0/0")
            << dezimal << plus << QStringList{"0/0", "7/10", "-3/10", "7/10"} << unveraendert
            << QStringList{"Fehler: Ungültige Gleitkommaoperation."};
        // The caption is already written when the division fails; the result fields keep their
        // texts.
        QTest::newRow("dezimal durch 0")
            << dezimal << durch << QStringList{"-3/10", "7/10", "0", "0"}
            << QStringList{"z1 / z2 =", "0/1", "0/1", "( 0 ) = 0"}
            << QStringList{"Fehler: Ungültige Gleitkommaoperation."};
        QTest::newRow("Brüche durch 0")
            << brueche << durch << QStringList{"-3/10", "7/10", "0", "0"}
            << QStringList{"z1 / z2 =", "0/1", "0/1", "( 0 ) = 0"}
            << QStringList{"Fehler: Division durch Null."};
        QTest::newRow("dezimal Überlauf")
            << dezimal << hoch << QStringList{"2147483647", "0", "2147483647", "0"}
            << QStringList{"z1^Re(z2)=", "0/1", "0/1", "( 0 ) = 0"}
            << QStringList{"Fehler: Gleitkommaüberlauf."};
        // Kürze writes 1/0 into the real part before the modulus fails on its zero denominator.
        QTest::newRow("Brüche Betrag mit Nenner 0")
            << brueche << kuerze << QStringList{"1/0", "0", "-3/10", "7/10"}
            << QStringList{"Kürze z1 =", "1/0", "0/1", "( 0 ) = 0"}
            << QStringList{"Fehler: Gleitkommadivision durch Null."};
    }

    // Nimm also empties the recorder, so a box a row expects is not left over after the test.
    void Berechnung()
    {
        QFETCH(int, methode);
        QFETCH(int, operation);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, anzeige);
        QFETCH(QStringList, kaesten);
        Eingabe(eingabe[0], eingabe[1], eingabe[2], eingabe[3]);
        Berechne(methode, operation);
        QCOMPARE(protokoll->Nimm(), kaesten);
        QCOMPARE(Anzeige(), anzeige);
    }

    // An overflow of the decimal modulus comes after the result fields.
    void DezimalUeberlaufImBetrag()
    {
        // 10 ^ 3000 still fits the result fields, but its squared modulus does not.
        Eingabe("10", "0", "3000", "0");
        Berechne(dezimal, hoch);
        QCOMPARE(protokoll->Nimm(), QStringList{"Fehler: Gleitkommaüberlauf."});
        QCOMPARE(form->LabelOp->text(), QStringLiteral("z1^Re(z2)="));
        // Either ending is accepted, since the text of 10 ^ 3000 may round to a mantissa just
        // under 1E3000.
        QVERIFY(form->EditzRe->text().endsWith(QStringLiteral("E2999")) ||
            form->EditzRe->text().endsWith(QStringLiteral("E3000")));
        // The modulus line stays in its spaced form because the overflow stopped the command
        // before it was written.
        QCOMPARE(form->EditZBetrag->text(), QStringLiteral("( 0 ) = 0"));
    }

    // The two methods keep their own results: neither is the other's input.
    void MethodenGetrennt()
    {
        // Only the decimal result is set; zB still holds 0/1, which the fraction press of a power
        // then shows under "nicht def.".
        Berechne(dezimal, plus);
        Berechne(brueche, hoch);  // shows zB, untouched by the decimal press
        QCOMPARE(Anzeige(), (QStringList{"nicht def.", "0/1", "0/1", "(0/1) = 0"}));
        Berechne(brueche, mal);
        // The decimal press of Kürze is not defined and shows the decimal sum from the first
        // press, even though the last fraction product changed zB to -2/5 - 21/50 i.
        Berechne(dezimal, kuerze);  // shows zD, the decimal sum
        QCOMPARE(
            Anzeige(), (QStringList{"nicht def.", "-0,6", "1,4", "(2,32) = 1,52315462117278"}));
        QVERIFY(form->Stand().zB.Re.Zaehler == -2 && form->Stand().zB.Re.Nenner == 5);
        Berechne(dezimal, mal);
        QCOMPARE(form->EditzRe->text(), QStringLiteral("-0,4"));
    }

    // The command reads the stored values, not the field texts.
    void LiestGespeicherteWerte()
    {
        // Without the exit handler the stored z1 stays -3/10 + 7/10 i, so the sum is still -3/5.
        form->Editz1Re->setText(QStringLiteral("99"));  // not yet left
        Berechne(brueche, plus);
        QCOMPARE(form->EditzRe->text(), QStringLiteral("-3/5"));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBerechnung)
#include "test_berechnung.moc"
