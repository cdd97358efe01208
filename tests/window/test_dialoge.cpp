// The modal boxes: the error text with its full stop, the application title,
// and the real message and error boxes behind the seam.
#include "VelorinU.h"
#include "kastenprotokoll.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

struct Kastenbefund {
    bool gefunden = false;
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    int knoepfe = 0;
    QString knopfText;
    QPoint mitte;
};

// Waits for the modal box, notes what it shows and closes it with its button.
void SchliesseKastenGleich(Kastenbefund& befund)
{
    auto* warten = new QTimer;
    QObject::connect(warten, &QTimer::timeout, warten, [warten, &befund] {
        auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kasten || !kasten->isVisible())
            return;
        befund.gefunden = true;
        befund.titel = kasten->windowTitle();
        befund.text = kasten->text();
        befund.symbol = kasten->icon();
        befund.knoepfe = static_cast<int>(kasten->buttons().size());
        befund.knopfText =
            kasten->buttons().value(0) ? kasten->buttons().value(0)->text() : QString();
        befund.mitte = kasten->geometry().center();
        kasten->buttons().value(0)->click();
        warten->deleteLater();
    });
    warten->start(10);
}

}  // namespace

Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    void MitPunkt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("Buchstabe") << "Gleitkommaüberlauf"
                                   << "Gleitkommaüberlauf.";
        QTest::newRow("Ziffer") << "Wert 5"
                                << "Wert 5.";
        QTest::newRow("Anführung") << "'abc' ist kein gültiger Gleitkommawert"
                                   << "'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("Umlaut") << "Größe ü"
                                << "Größe ü.";
        QTest::newRow("Punkt") << "Ende."
                               << "Ende.";
        QTest::newRow("Ausrufezeichen") << "Ganzzahlüberlauf !!"
                                        << "Ganzzahlüberlauf !!";
        QTest::newRow("Klammer") << "(x)"
                                 << "(x)";
        QTest::newRow("Komma") << "a,"
                               << "a,";
        QTest::newRow("Schrägstrich") << "a/"
                                      << "a/.";
        QTest::newRow("leer") << ""
                              << "";
    }

    void MitPunkt()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(Dialoge::MitPunkt(text), gezeigt);
    }

    void Titel_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Programm") << "Velorin"
                                  << "Velorin";
        QTest::newRow("grossgeschrieben") << "VELORIN.EXE"
                                          << "Velorin";
        QTest::newRow("erster bleibt klein") << "velorinP.x.y"
                                             << "velorinp";
        QTest::newRow("Ziffern") << "Velorin4"
                                 << "Velorin4";
    }

    void Titel()
    {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QCOMPARE(Dialoge::TitelAusDateiname(datei), titel);
    }

    void TitelDiesesProgramms()
    {
        QCOMPARE(Dialoge::Anwendungstitel(), QStringLiteral("test_dialoge"));
    }

    void EchteKaesten_data()
    {
        QTest::addColumn<bool>("fehler");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("symbol");
        QTest::newRow("Meldung") << false << "Grafik im Clipboard !" << QMessageBox::Information;
        QTest::newRow("Fehler") << true << "Division durch Null." << QMessageBox::Critical;
    }

    // Modal, the text, the application title as caption, one OK button,
    // centred on the screen.
    void EchteKaesten()
    {
        QFETCH(bool, fehler);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, symbol);
        Kastenbefund befund;
        SchliesseKastenGleich(befund);
        (fehler ? Dialoge::Fehler : Dialoge::Meldung)(text);
        QVERIFY(befund.gefunden);
        QCOMPARE(befund.titel, Dialoge::Anwendungstitel());
        QCOMPARE(befund.text, text);
        QCOMPARE(befund.symbol, symbol);
        QCOMPARE(befund.knoepfe, 1);
        QCOMPARE(befund.knopfText.remove(QLatin1Char('&')), QStringLiteral("OK"));
        const QPoint bildschirmMitte =
            QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((befund.mitte - bildschirmMitte).manhattanLength() <= 4,
            qPrintable(QStringLiteral("%1,%2").arg(befund.mitte.x()).arg(befund.mitte.y())));
    }

    // The overflow message of the arithmetic reaches the box through the
    // window, once the window exists.
    void UeberlaufmeldungAlsKasten()
    {
        TForm1 form;
        Kastenbefund befund;
        SchliesseKastenGleich(befund);
        ZeigeMeldung("Ganzzahlüberlauf !!");
        QVERIFY(befund.gefunden);
        QCOMPARE(befund.text, QStringLiteral("Ganzzahlüberlauf !!"));
        QCOMPARE(befund.symbol, QMessageBox::Information);
    }
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
