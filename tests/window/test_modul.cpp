// The modules of the build tree, found from a program of the tree: the
// entry point when module and name are right, a German reason naming the
// module when the module is missing or lacks the entry point.
#include "ausgabe/druckauftrag.h"
#include "ausgabe/modul.h"
#include "ausgabe/svgauftrag.h"

#include "modulordner.h"

#include <QTest>

class TestModul : public QObject {
    Q_OBJECT

private slots:
    void Laden_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("einstieg");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QString>("grundBeginn");
        QTest::newRow("Druckmodul")
            << "velorin_druck.so" << Druckeinstieg << "Das Druckmodul" << true << "";
        QTest::newRow("SVG-Modul")
            << "velorin_svg.so" << Svgeinstieg << "Das SVG-Modul" << true << "";
        QTest::newRow("Einstieg des anderen Moduls")
            << "velorin_svg.so" << Druckeinstieg << "Das SVG-Modul" << false
            << "Das SVG-Modul ließ sich nicht laden: ";
        QTest::newRow("fehlt") << "velorin_gibtsnicht.so" << Svgeinstieg << "Das Zeichenmodul"
                               << false << "Das Zeichenmodul fehlt";
    }

    void Laden()
    {
        QFETCH(QString, datei);
        QFETCH(QString, einstieg);
        QFETCH(QString, name);
        QFETCH(bool, gefunden);
        QFETCH(QString, grundBeginn);
        const QByteArray symbol = einstieg.toLatin1();
        // Twice: a second look-up, the module now loaded, gives the same answer.
        for (int mal = 0; mal < 2; ++mal) {
            const TModul<void> modul = SucheModul(datei, symbol.constData(), name);
            QCOMPARE(modul.einstieg != nullptr, gefunden);
            QCOMPARE(modul.ort, ImModulordner(datei));
            if (gefunden) {
                QCOMPARE(modul.grund, QString());
            } else {
                QVERIFY2(modul.grund.startsWith(grundBeginn), qPrintable(modul.grund));
                if (grundBeginn.endsWith(QLatin1String("fehlt")))
                    QCOMPARE(modul.grund, grundBeginn);
            }
        }
    }
};

QTEST_MAIN(TestModul)
#include "test_modul.moc"
