// The stand-ins of the layout's type faces: each one installed on this
// machine, so that nothing is drawn in a fallback font, and each drawing the
// layout's texts about as wide as the layout places them.
#include "schriften.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <cstdlib>

class TestSchriften : public QObject {
    Q_OBJECT

private slots:
    // Only the layout's faces are replaced, whatever their spelling.
    void AndereNamen()
    {
        QCOMPARE(Schriften::Familie(QStringLiteral("arial")),
            Schriften::Familie(QStringLiteral("Arial")));
        QCOMPARE(Schriften::Familie(QStringLiteral("MS SANS SERIF")),
            Schriften::Familie(QStringLiteral("MS Sans Serif")));
        QCOMPARE(
            Schriften::Familie(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
    }

    // Texts of the layout in their face, size and weight, and the width the
    // layout gives each. Whatever family stands in, it draws each text within
    // 4 pixels of that width: the layout's narrowest gap between a label and
    // what stands beside it.
    void Breiten_data()
    {
        QTest::addColumn<QString>("gesetzt");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        struct Zeile {
            const char* gesetzt;
            int pixel;
            bool fett;
            const char* text;
            int breite;
        };
        const Zeile zeilen[] = {
            {"Arial", 13, true, "z(n+1)=z(n)²+z2 ", 99},
            {"Arial", 15, true, "= z2", 29},
            {"Arial", 12, true, "xscl=", 31},
            {"Tahoma", 16, true, "Rechnen mit komplexen Zahlen", 257},
            {"Tahoma",
                11,
                true,
                "Eingaben (müssen ganze Zahlen oder Brüche sein, z.B.   4/9 )",
                340},
            {"Tahoma", 11, true, "Ergebnisse:", 64},
            {"MS Sans Serif", 13, true, "z1 =", 28},
            {"MS Sans Serif", 13, true, "n = 0", 33},
            {"MS Sans Serif", 13, true, "z1 + z2 =", 59},
            {"MS Sans Serif", 16, true, "+ i", 20},
            {"Symbol", 12, false, "• ", 8},
            {"Symbol", 16, true, "√", 10},
        };
        for (const Zeile& z : zeilen)
            QTest::addRow("%s %d%s \"%s\"", z.gesetzt, z.pixel, z.fett ? " fett" : "", z.text)
                << QString::fromLatin1(z.gesetzt) << z.pixel << z.fett << QString::fromUtf8(z.text)
                << z.breite;
    }

    void Breiten()
    {
        QFETCH(QString, gesetzt);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFont schrift(Schriften::Familie(gesetzt));
        schrift.setPixelSize(pixel);
        schrift.setBold(fett);
        const int gemessen = QFontMetrics(schrift).horizontalAdvance(text);
        QVERIFY2(std::abs(gemessen - breite) < 4,
            qPrintable(
                QStringLiteral("%1 px breit, das Layout gibt %2 px").arg(gemessen).arg(breite)));
    }

    // Every character of the list's face advances as far as any other, so
    // that the root list's "=" signs stand in one column.
    void ListeGleichBreit()
    {
        QFont schrift(Schriften::Familie(QStringLiteral("Courier New")));
        schrift.setPointSize(9);
        schrift.setBold(true);
        const QFontMetrics masse(schrift);
        const int breite = masse.horizontalAdvance(QLatin1Char('x'));
        for (QChar zeichen : QStringLiteral(" 0123456789,+-*i=x"))
            QCOMPARE(masse.horizontalAdvance(zeichen), breite);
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
