// The stand-ins of the layout's type faces: each one named in the table and
// installed on this machine, so that nothing is drawn in a fallback font.
#include "schriften.h"

#include <QFont>
#include <QFontInfo>
#include <QtTest>

class TestSchriften : public QObject {
    Q_OBJECT

private slots:
    void Familie_data()
    {
        QTest::addColumn<QString>("gesetzt");
        QTest::addColumn<QString>("familie");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Tahoma") << "Tahoma"
                                << "DejaVu Sans Condensed";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "DejaVu Sans Condensed";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("Symbol") << "Symbol"
                                << "FreeSans";
        QTest::newRow("andere Schreibung") << "arial"
                                           << "Liberation Sans";
        QTest::newRow("kein Name des Layouts") << "DejaVu Serif"
                                               << "DejaVu Serif";
    }

    void Familie()
    {
        QFETCH(QString, gesetzt);
        QFETCH(QString, familie);
        QCOMPARE(Schriften::Familie(gesetzt), familie);
    }

    // Installed in both weights the layout uses, not substituted.
    void Installiert_data()
    {
        QTest::addColumn<QString>("gesetzt");
        QTest::addColumn<bool>("fett");
        for (const char* name : {"Arial", "Tahoma", "MS Sans Serif", "Courier New", "Symbol"})
            for (bool fett : {false, true})
                QTest::addRow("%s%s", name, fett ? " fett" : "")
                    << QString::fromLatin1(name) << fett;
    }

    void Installiert()
    {
        QFETCH(QString, gesetzt);
        QFETCH(bool, fett);
        QFont schrift(Schriften::Familie(gesetzt));
        schrift.setPixelSize(13);
        schrift.setBold(fett);
        const QFontInfo info(schrift);
        QCOMPARE(info.family(), schrift.family());
        QCOMPARE(info.bold(), fett);
    }
};

QTEST_MAIN(TestSchriften)
#include "test_schriften.moc"
