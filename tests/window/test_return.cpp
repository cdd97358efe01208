// Return in a fraction field: the field's exit handler stores the text and,
// when both halves converted, "Berechne " computes from the stored values.
// A text that does not convert keeps the focus and computes nothing.
#include "VelorinU.h"
#include "bruchfelder.h"
#include "fenstertest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Marker written into LabelOp before each press; finding it unchanged afterwards shows that no
// command set the label.
const QString Vorher = QStringLiteral("(vorher)");

// Renders a stored fraction as numerator, slash, denominator, so numerator -3 and denominator 10
// give "-3/10" and zero gives "0/1", the form the gespeichert column uses.
QString Bruchtext(TBruch b)
{
    return QString::number(b.Zaehler) + QLatin1Char('/') + QString::number(b.Nenner);
}

}  // namespace

class TestReturn : public Fenstertest {
    Q_OBJECT

private slots:
    // QtTest calls init before every data row, so each row starts from whatever Beginne sets up,
    // and a false return fails the row.
    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

    void Eingabetaste_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("taste");
        // The methode and operation numbers are button ids in MethodeGruppe and OpGruppe, checked
        // just before typing.
        QTest::addColumn<int>("methode");  // 0 dezimal, 1 mit Brüchen
        QTest::addColumn<int>("operation");  // index in RadioGroupOp
        // The value Ziel reports for the typed field afterwards, in Bruchtext form.
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("labelOp");
        QTest::addColumn<QString>("ergebnisRe");
        QTest::addColumn<QString>("ergebnisIm");
        // The messages protokoll collects during the press; an empty list means no box appeared.
        QTest::addColumn<QStringList>("kaesten");
        // Keys are stored as int and cast back to Qt::Key, so rows can use both Return and the
        // keypad's Enter.
        const int ret = Qt::Key_Return, enter = Qt::Key_Enter;
        const QStringList keine;

        // Converted: the command runs with the value just stored.
        QTest::newRow("Editz1Re 1/2, Brüche, Summe") << "Editz1Re"
                                                     << "1/2" << ret << 1 << 0 << "1/2"
                                                     << "z1 + z2 ="
                                                     << "1/5"
                                                     << "7/5" << keine;
        QTest::newRow("Editz1Im 0, dezimal, Summe") << "Editz1Im"
                                                    << "0" << ret << 0 << 0 << "0/1"
                                                    << "z1 + z2 ="
                                                    << "-0,6"
                                                    << "0,7" << keine;
        QTest::newRow("Editz2Re 1, Brüche, Produkt, Enter des Ziffernblocks")
            << "Editz2Re"
            << "1" << enter << 1 << 2 << "1/1"
            << "z1 * z2 ="
            << "-79/100"
            << "49/100" << keine;
        // This row expects the text "$A" to be stored as 10/1.
        QTest::newRow("Editz2Im $A, dezimal, Differenz") << "Editz2Im"
                                                         << "$A" << ret << 0 << 1 << "10/1"
                                                         << "z1 - z2 ="
                                                         << "0"
                                                         << "-9,3" << keine;
        // "nicht def." rewrites the fields from zB: the exit handler ran first.
        QTest::newRow("EditzRe 5, Brüche, nicht def.") << "EditzRe"
                                                       << "5" << ret << 1 << 5 << "5/1"
                                                       << "nicht def."
                                                       << "5/1"
                                                       << "0/1" << keine;
        QTest::newRow("EditzIm -3/4, Brüche, nicht def.") << "EditzIm"
                                                          << "-3/4" << enter << 1 << 5 << "-3/4"
                                                          << "nicht def."
                                                          << "0/1"
                                                          << "-3/4" << keine;
        // 1/0 converts; the command then fails as it does from the button.
        QTest::newRow("Editz1Re 1/0, dezimal: Fehlerkasten des Befehls")
            << "Editz1Re"
            << "1/0" << ret << 0 << 0 << "1/0" << Vorher << "0/1"
            << "0/1" << QStringList{"Fehler: Gleitkommadivision durch Null."};

        // Not converted: nothing computed, no box, the focus stays.
        QTest::newRow("Editz1Re '3 /4': Zähler scheitert")
            << "Editz1Re"
            << "3 /4" << ret << 1 << 0 << "-3/10" << Vorher << "0/1"
            << "0/1" << keine;
        // The expected "3/10" keeps the converted numerator 3 while the failed denominator does
        // not replace the one stored before.
        QTest::newRow("Editz2Im '3/4 ': Nenner scheitert, Zähler bleibt gespeichert")
            << "Editz2Im"
            << "3/4 " << ret << 1 << 0 << "3/10" << Vorher << "0/1"
            << "0/1" << keine;
        // An empty text does not convert, so the stored 7/10 stays.
        QTest::newRow("Editz1Im leer") << "Editz1Im"
                                       << "" << enter << 0 << 0 << "7/10" << Vorher << "0/1"
                                       << "0/1" << keine;
        // In the result fields the typed text itself stays visible because no command overwrote
        // it.
        QTest::newRow("EditzRe 0,5 aus der dezimalen Rechnung")
            << "EditzRe"
            << "0,5" << ret << 0 << 0 << "0/1" << Vorher << "0,5"
            << "0/1" << keine;
        QTest::newRow("EditzIm '12 / 5' aus der Iteration mit Brüchen")
            << "EditzIm"
            << "12 / 5" << ret << 1 << 0 << "0/1" << Vorher << "0/1"
            << "12 / 5" << keine;
    }

    void Eingabetaste()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, taste);
        QFETCH(int, methode);
        QFETCH(int, operation);
        QFETCH(QString, gespeichert);
        QFETCH(QString, labelOp);
        QFETCH(QString, ergebnisRe);
        QFETCH(QString, ergebnisIm);
        QFETCH(QStringList, kaesten);

        // The feld column must equal a QLineEdit's objectName; findChild returns null otherwise,
        // and QVERIFY stops the row.
        auto* edit = form->findChild<QLineEdit*>(feld);
        QVERIFY(edit);
        // Both groups are set before the press because the computation reads whichever buttons are
        // checked.
        form->MethodeGruppe->button(methode)->setChecked(true);
        form->OpGruppe->button(operation)->setChecked(true);
        form->LabelOp->setText(Vorher);

        TippeUndDruecke(edit, text, static_cast<Qt::Key>(taste));

        // Checked for every row, converted or not, to see what the exit handler kept.
        QCOMPARE(Bruchtext(Ziel(*form, feld)), gespeichert);
        QCOMPARE(form->LabelOp->text(), labelOp);
        QCOMPARE(form->EditzRe->text(), ergebnisRe);
        QCOMPARE(form->EditzIm->text(), ergebnisIm);
        QCOMPARE(protokoll->Nimm(), kaesten);
        // Focus stays on the typed field in every row, including those that computed.
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // One Return is one press: the modulus of the wrapped square warns once
    // in each of its four evaluations, never twice as many.
    void EinDruckJeReturn()
    {
        // Each pair holds a field and its text; the loop only sets texts, nothing is stored yet.
        for (auto [feld, text] : {std::pair{form->Editz1Im, "0"},
                 std::pair{form->Editz2Re, "2147483647"},
                 std::pair{form->Editz2Im, "0"}})
            feld->setText(QString::fromLatin1(text));
        // Calling the exit handlers directly stores the three values without any keypress, so only
        // the Return below can trigger warnings.
        form->Editz1ImExit();
        form->Editz2ReExit();
        form->Editz2ImExit();
        // Method 1 with fractions and operation 2, the product, as in the "z1 * z2 =" row above.
        form->MethodeGruppe->button(1)->setChecked(true);
        form->OpGruppe->button(2)->setChecked(true);

        // With z1 = z2 = 2147483647 + 0i, the real part of the product is 2147483647² =
        // 4611686014132420609, which EditzRe shows as 4,61168601413242E18.
        TippeUndDruecke(form->Editz1Re, QStringLiteral("2147483647"), Qt::Key_Return);

        // QStringList(4, s) builds four identical entries; two runs per press would log eight.
        QCOMPARE(protokoll->Nimm(), QStringList(4, QStringLiteral("Meldung: Ganzzahlüberlauf !!")));
        QCOMPARE(form->EditzRe->text(), QStringLiteral("4,61168601413242E18/1"));
        QCOMPARE(form->EditzIm->text(), QStringLiteral("0/1"));
        QCOMPARE(form->EditZBetrag->text(),
            QStringLiteral("(9,22337202826484E18/1) = 3037000498,56184"));
    }

    // Only the six fraction fields compute on Return.
    void AndereFelderRechnenNicht_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::newRow("Editxscl") << "Editxscl";
        QTest::newRow("Edityscl") << "Edityscl";
        QTest::newRow("EditZBetrag") << "EditZBetrag";
    }

    void AndereFelderRechnenNicht()
    {
        QFETCH(QString, feld);
        // The same lookup by objectName as in Eingabetaste.
        auto* edit = form->findChild<QLineEdit*>(feld);
        QVERIFY(edit);
        form->LabelOp->setText(Vorher);
        // The field gets focus first so the key event reaches it as a user's press would.
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        // The short wait lets queued events run, so a deferred computation would still change the
        // label before the checks.
        QTest::qWait(20);
        QCOMPARE(form->LabelOp->text(), Vorher);
        // EditzRe keeps the "0/1" it shows in the rows where nothing was computed.
        QCOMPARE(form->EditzRe->text(), QStringLiteral("0/1"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order, each data row with its
// own init.
QTEST_MAIN(TestReturn)
#include "test_return.moc"
