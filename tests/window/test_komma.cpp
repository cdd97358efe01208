// The window under a locale whose own decimal separator is the comma
// (LC_ALL=de_DE.UTF-8, set by CTest): the window still writes and reads the
// comma itself, and nothing the C library formats or parses by locale leaks
// into its texts. Without that locale the test fails instead of passing by
// the "C" locale.
#include "VelorinU.h"
#include "fenstertest.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

namespace {
constexpr int dezimal = 0;
constexpr int plus = 0, mal = 2;
}  // namespace

class TestKomma : public Fenstertest {
    Q_OBJECT

private slots:
    // QApplication has set the process locale from LC_ALL.
    void initTestCase()
    {
        const char* name = std::setlocale(LC_NUMERIC, nullptr);
        QVERIFY2(QString::fromLatin1(std::localeconv()->decimal_point) == QStringLiteral(","),
            qPrintable(QStringLiteral("the locale '%1' has no decimal comma; tools/deps makes "
                                      "de_DE.UTF-8")
                           .arg(QString::fromLatin1(name ? name : "?"))));
    }

    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    void DezimalesErgebnis_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("eingabe");  // z1.Re, z1.Im, z2.Re, z2.Im
        QTest::addColumn<QStringList>("anzeige");  // EditzRe, EditzIm, EditZBetrag

        QTest::newRow("fixed point") << plus << QStringList{"-3/10", "7/10", "-3/10", "7/10"}
                                     << QStringList{"-0,6", "1,4", "(2,32) = 1,52315462117278"};
        // 1/7000 · 1/7 = 1/49000 = 2,0408163265306122…E-5
        QTest::newRow("exponent") << mal << QStringList{"1/7000", "0", "1/7", "0"}
                                  << QStringList{"2,04081632653061E-5",
                                         "0",
                                         "(4,1649312786339E-10) = 2,04081632653061E-5"};
    }

    void DezimalesErgebnis()
    {
        QFETCH(int, operation);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, anzeige);
        form->Editz1Re->setText(eingabe[0]);
        form->Editz1ReExit();
        form->Editz1Im->setText(eingabe[1]);
        form->Editz1ImExit();
        form->Editz2Re->setText(eingabe[2]);
        form->Editz2ReExit();
        form->Editz2Im->setText(eingabe[3]);
        form->Editz2ImExit();
        form->MethodeGruppe->button(dezimal)->click();
        form->OpGruppe->button(operation)->click();
        form->ButtonBerechneBruch->click();
        QCOMPARE(
            QStringList({form->EditzRe->text(), form->EditzIm->text(), form->EditZBetrag->text()}),
            anzeige);
    }

    // The spacing field reads the comma, and never the point.
    void AbstandMitKomma_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<double>("wert");
        QTest::newRow("2,5") << "2,5" << true << 2.5;
        QTest::newRow("0,5E1") << "0,5E1" << true << 5.0;
        QTest::newRow("2.5") << "2.5" << false << 0.0;
    }

    void AbstandMitKomma()
    {
        QFETCH(QString, text);
        QFETCH(bool, gelesen);
        QFETCH(double, wert);
        const long double vorher = form->Stand().xscl;
        form->Editxscl->setText(text);
        form->EditxsclExit();
        QCOMPARE(form->Stand().xscl, gelesen ? static_cast<long double>(wert) : vorher);
        QCOMPARE(form->Editxscl->text(), text);
    }
};

QTEST_MAIN(TestKomma)
#include "test_komma.moc"
