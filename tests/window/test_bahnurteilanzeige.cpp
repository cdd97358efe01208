// The orbit's fate in words under the iteration's buttons: the verdicts of
// both methods through the window, an overflow, "z = 0" and the worksheet.
#include "fenstertest.h"
#include "testeinstellungen.h"

#include "ausgabe/arbeitsblatt.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

void SetzeZ2(TForm1& form, const QString& re, const QString& im)
{
    form.Editz2Re->setText(re);
    form.Editz2ReExit();
    form.Editz2Im->setText(im);
    form.Editz2ImExit();
}

}  // namespace

class TestBahnurteilanzeige : public Fenstertest {
    Q_OBJECT

    Testeinstellungen einstellungen;

    QString Urteil() const { return form->LabelBahnurteil->text(); }

    // "z = 0", then "Start", in the method of the index.
    void StarteBeiNull(int methode)
    {
        form->MethodeGruppe->button(methode)->click();
        form->ButtonZgleichNull->click();
        form->ButtonStarteIter->click();
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    // The words after each step from 0: c = -1 cycles at once, c = i from
    // n = 2 with period 2, c = -2 reaches 2 and stays (never "escaped": the
    // test is strict), c = 1 escapes at 5 = z(3). The values are exact in
    // both methods, so both give the same words.
    void Urteile_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("im");
        QTest::addColumn<QStringList>("worte");  // after "Start", then after each step
        const QStringList minusEins{"beschränkt bis n = 0",
            "beschränkt bis n = 1",
            "periodisch, Periode 2",
            "periodisch, Periode 2"};
        const QStringList i{"beschränkt bis n = 0",
            "beschränkt bis n = 1",
            "beschränkt bis n = 2",
            "beschränkt bis n = 3",
            "ab n = 2 periodisch, Periode 2"};
        const QStringList minusZwei{"beschränkt bis n = 0",
            "beschränkt bis n = 1",
            "beschränkt bis n = 2",
            "ab n = 2 periodisch, Periode 1",
            "ab n = 2 periodisch, Periode 1"};
        const QStringList eins{"beschränkt bis n = 0",
            "beschränkt bis n = 1",
            "beschränkt bis n = 2",
            "entkommt ab n = 3",
            "entkommt ab n = 3"};
        for (const int methode : {0, 1}) {
            const char* name = methode == 0 ? "dezimal" : "mit Brüchen";
            QTest::addRow("%s, c = -1", name) << methode << "-1"
                                              << "0" << minusEins;
            QTest::addRow("%s, c = i", name) << methode << "0"
                                             << "1" << i;
            QTest::addRow("%s, c = -2", name) << methode << "-2"
                                              << "0" << minusZwei;
            QTest::addRow("%s, c = 1", name) << methode << "1"
                                             << "0" << eins;
        }
    }

    void Urteile()
    {
        QFETCH(int, methode);
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(QStringList, worte);
        SetzeZ2(*form, re, im);
        StarteBeiNull(methode);
        QCOMPARE(Urteil(), worte.front());
        for (qsizetype schritt = 1; schritt < worte.size(); ++schritt) {
            form->ButtonIteriere->click();
            QCOMPARE(form->Stand().n, schritt);
            QCOMPARE(Urteil(), worte[schritt]);
        }
        QCOMPARE(form->LabelBahnurteil->accessibleDescription(), worte.back());
    }

    // With fractions the start values' orbit stays small while its
    // denominators square at every step: the first step that warns of an
    // overflow withdraws "beschränkt", and no later step claims a cycle.
    void UeberlaufMachtUnsicher()
    {
        StarteBeiNull(1);
        int schritt = 0;
        while (protokoll->Nimm().isEmpty()) {
            QCOMPARE(Urteil(), QStringLiteral("beschränkt bis n = %1").arg(schritt));
            QVERIFY(schritt < 10);
            form->ButtonIteriere->click();
            ++schritt;
        }
        QVERIFY(schritt >= 4);
        QCOMPARE(Urteil(), QStringLiteral("nach Überlauf nicht mehr sicher"));
        form->ButtonIteriere->click();
        protokoll->Nimm();
        QCOMPARE(Urteil(), QStringLiteral("nach Überlauf nicht mehr sicher"));
        // The same numbers in reals warn of nothing and stay bounded.
        StarteBeiNull(0);
        for (int i = 0; i < schritt + 1; ++i)
            form->ButtonIteriere->click();
        QCOMPARE(Urteil(), QStringLiteral("beschränkt bis n = %1").arg(schritt + 1));
    }

    // Before the first start there are no words; "z = 0" chooses a new start
    // value, so the words wait for "Start"; a zoom starts again.
    void WorteGeltenSeitStart()
    {
        QVERIFY(Urteil().isEmpty());
        form->ButtonIteriere->click();
        QVERIFY(Urteil().isEmpty());
        SetzeZ2(*form, QStringLiteral("-1"), QStringLiteral("0"));
        StarteBeiNull(1);
        form->ButtonIteriere->click();
        form->ButtonIteriere->click();
        QCOMPARE(Urteil(), QStringLiteral("periodisch, Periode 2"));
        form->ButtonZgleichNull->click();
        QVERIFY(Urteil().isEmpty());
        form->ButtonIteriere->click();
        QVERIFY(Urteil().isEmpty());
        form->SpeedButtonZoomOut->click();
        QCOMPARE(Urteil(), QStringLiteral("beschränkt bis n = 0"));
    }

    // The worksheet's orbit heading carries the same words.
    void ArbeitsblattZeigtUrteil()
    {
        QVERIFY(einstellungen.Gueltig());
        SetzeZ2(*form, QStringLiteral("1"), QStringLiteral("0"));
        StarteBeiNull(1);
        for (int i = 0; i < 3; ++i)
            form->ButtonIteriere->click();
        QCOMPARE(ArbeitsblattVon(*form).bahnurteil, QStringLiteral("entkommt ab n = 3"));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(form->SpeichereGrafik(datei));
        QProcess prozess;
        prozess.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
        QVERIFY(prozess.waitForFinished(30000));
        const QString text = QString::fromUtf8(prozess.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains(QStringLiteral("z(n)² + z2: entkommt ab n = 3")), qPrintable(text));
    }
};

QTEST_MAIN(TestBahnurteilanzeige)
#include "test_bahnurteilanzeige.moc"
