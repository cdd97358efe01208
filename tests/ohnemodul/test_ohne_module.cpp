// The program where its modules are missing (this test program lies where
// no module folder is): PNG still saves; an SVG save and a print each show
// the German error box naming the file and the missing module, and leave
// no file behind.
#include "fenstertest.h"
#include "modulordner.h"
#include "testeinstellungen.h"

#include "ausgabe/druckauftrag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestOhneModule : public Fenstertest {
    Q_OBJECT

    QString gewaehlteDatei;
    std::function<QString(QWidget*, const QString&)> alterDialog;
    Testeinstellungen einstellungen;
    std::unique_ptr<QTemporaryDir> ordner;

    QStringList Inhalt() const
    {
        return QDir(ordner->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen.Gueltig());
        alterDialog = Dialoge::Speicherort;
        Dialoge::Speicherort = [this](QWidget*, const QString&) { return gewaehlteDatei; };
        // Without this the test would pass for a reason of its own.
        for (const char* datei : {"velorin_svg.so", "velorin_druck.so"}) {
            const QString name = QString::fromLatin1(datei);
            QVERIFY2(!QFileInfo::exists(ImModulordner(name)), qPrintable(ImModulordner(name)));
            QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + '/' + name));
        }
    }

    void cleanupTestCase() { Dialoge::Speicherort = alterDialog; }

    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        QVERIFY(Beginne(Zeigen::Nicht));
    }

    void Speichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kasten");
        QTest::newRow("PNG braucht kein Modul") << "grafik.png"
                                                << "";
        QTest::newRow("SVG") << "grafik.svg"
                             << "Fehler: Die Datei „%1“ konnte nicht gespeichert werden: Das "
                                "SVG-Modul fehlt („%2“)";
    }

    void Speichern()
    {
        QFETCH(QString, name);
        QFETCH(QString, kasten);
        gewaehlteDatei = ordner->filePath(name);
        form->GrafikSpeichernClick();
        if (kasten.isEmpty()) {
            QCOMPARE(protokoll->Nimm(), QStringList{});
            QCOMPARE(Inhalt(), QStringList{name});
            return;
        }
        QCOMPARE(protokoll->Nimm(),
            QStringList{kasten.arg(QDir::toNativeSeparators(gewaehlteDatei),
                ImModulordner(QStringLiteral("velorin_svg.so")))});
        QCOMPARE(Inhalt(), QStringList{});
    }

    // The real print path: the module is looked for and its absence named.
    void Drucken()
    {
        form->ArbeitsblattDruckenClick();
        QCOMPARE(protokoll->Nimm(),
            QStringList{QStringLiteral("Fehler: Das Arbeitsblatt konnte nicht auf „") +
                ImModulordner(QStringLiteral("velorin_druck.so")) +
                QStringLiteral("“ gedruckt werden: Das Druckmodul fehlt.")});
    }
};

QTEST_MAIN(TestOhneModule)
#include "test_ohne_module.moc"
