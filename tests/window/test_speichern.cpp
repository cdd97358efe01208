// Saving the plot as a picture file: the pixels, the file types, the errors,
// the remembered folder and the plot's context menu.
#include "fenstertest.h"
#include "testeinstellungen.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <memory>

class TestSpeichern : public Fenstertest {
    Q_OBJECT

    // The file dialog: records the folder it starts in and returns the
    // file the test chose, empty for "Abbrechen".
    QStringList dialogOrdner;
    QString gewaehlteDatei;
    std::function<QString(QWidget*, const QString&)> alterDialog;
    Testeinstellungen einstellungen;
    std::unique_ptr<QTemporaryDir> ordner;

    QString Pfad(const QString& name) const { return ordner->filePath(name); }

    QStringList Inhalt(const QString& pfad) const
    {
        // System: broken links too.
        return QDir(pfad).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString GemerkterOrdner() const
    {
        return QSettings(QStringLiteral("de.velorin.Velorin"))
            .value(QStringLiteral("Grafik/Ordner"))
            .toString();
    }

    // An orbit in three colours on the coordinate system.
    void Zeichne()
    {
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        form->ButtonIteriere->click();
        form->ButtonGleichungLoesen->click();
    }

    const QImage& Leinwand() const { return form->PaintBox1->Canvas().Bild(); }

private slots:
    void initTestCase()
    {
        // The locale the test was started under is in effect (QApplication
        // set it from LC_ALL), not "C" in its place.
        if (qEnvironmentVariableIsSet("LC_ALL"))
            QCOMPARE(QString::fromLatin1(std::setlocale(LC_MESSAGES, nullptr)),
                qEnvironmentVariable("LC_ALL"));
        QVERIFY(einstellungen.Gueltig());
        alterDialog = Dialoge::Speicherort;
        Dialoge::Speicherort = [this](QWidget* eltern, const QString& start) {
            if (!eltern || eltern->window() != form.get())
                return QString();
            dialogOrdner << start;
            return gewaehlteDatei;
        };
    }

    void cleanupTestCase() { Dialoge::Speicherort = alterDialog; }

    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        QFile::remove(einstellungen.Datei(QStringLiteral("de.velorin.Velorin.conf")));
        dialogOrdner.clear();
        gewaehlteDatei.clear();
        QVERIFY(Beginne(Zeigen::Sichtbar));
    }

    void Pixel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("kopf");
        const QByteArray png("\x89PNG", 4);
        const QByteArray bmp("BM");
        QTest::newRow("PNG") << "bahn.png" << png;
        QTest::newRow("BMP") << "bahn.bmp" << bmp;
        QTest::newRow("BMP, große Endung") << "BAHN.BMP" << bmp;
        QTest::newRow("ohne Endung als PNG") << "bahn" << png;
        QTest::newRow("fremde Endung als PNG") << "bahn.jpg" << png;
    }

    // The file holds the plot's 380 × 380 pixels, the same as the clipboard
    // copy, in the type its ending names; nothing else is left in the folder.
    void Pixel()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, kopf);
        Zeichne();
        gewaehlteDatei = Pfad(name);
        form->GrafikSpeichernClick();
        QCOMPARE(Inhalt(ordner->path()), QStringList{name});
        QFile datei(gewaehlteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.read(kopf.size()), kopf);
        datei.close();
        QImage gespeichert(gewaehlteDatei);
        QCOMPARE(gespeichert.size(), QSize(380, 380));
        gespeichert = gespeichert.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gespeichert, Leinwand());
        form->SpeedButton1->click();
        QCOMPARE(protokoll->Nimm(), QStringList{QStringLiteral("Meldung: Grafik im Clipboard !")});
        QCOMPARE(
            QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), gespeichert);
        QCOMPARE(GemerkterOrdner(), ordner->path());
    }

    void Fehler_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");  // as the box ends
        // Root may write into any folder; these three paths fail for root too.
        QTest::newRow("Ordner fehlt") << "fehlt/bild.png"
                                      << "Den Ordner „%1/fehlt“ gibt es nicht.";
        QTest::newRow("unter einer Datei") << "datei.txt/bild.png"
                                           << "„%1/datei.txt“ ist kein Ordner.";
        QTest::newRow("Name eines Ordners") << "ordner.png"
                                            << "Unter diesem Namen gibt es schon einen Ordner.";
        QTest::newRow("Ordner ohne Schreibrecht")
            << "gesperrt/bild.png"
            << "Keine Schreibberechtigung im Ordner „%1/gesperrt“.";
        // A link whose target lies in a folder that does not exist: the
        // system's reason, in German whatever the locale.
        QTest::newRow("Verweis ins Leere")
            << "verweis.png"
            << "Die Datei ließ sich nicht anlegen (Datei oder Ordner nicht gefunden)";
    }

    // The box names the file and the reason; no file, no temporary file,
    // and the folder is not remembered.
    void Fehler()
    {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        QFile datei(Pfad(QStringLiteral("datei.txt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write("Text"), 4);
        datei.close();
        QVERIFY(QDir(ordner->path()).mkdir(QStringLiteral("ordner.png")));
        QVERIFY(QDir(ordner->path()).mkdir(QStringLiteral("gesperrt")));
        QVERIFY(QFile::setPermissions(
            Pfad(QStringLiteral("gesperrt")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::link(
            Pfad(QStringLiteral("fehlt/ziel.png")), Pfad(QStringLiteral("verweis.png"))));
        if (name.startsWith(QStringLiteral("gesperrt")) && geteuid() == 0)
            QSKIP("root schreibt in jeden Ordner");
        const QStringList vorher = Inhalt(ordner->path());
        Zeichne();
        gewaehlteDatei = Pfad(name);
        form->GrafikSpeichernClick();
        QCOMPARE(protokoll->Nimm(),
            QStringList{QStringLiteral("Fehler: Die Datei „") + gewaehlteDatei +
                QStringLiteral("“ konnte nicht gespeichert werden: ") +
                QString(grund).replace(QStringLiteral("%1"), ordner->path())});
        QCOMPARE(Inhalt(ordner->path()), vorher);
        QVERIFY(Inhalt(Pfad(QStringLiteral("ordner.png"))).isEmpty());
        QVERIFY(Inhalt(Pfad(QStringLiteral("gesperrt"))).isEmpty());
        QCOMPARE(GemerkterOrdner(), QString());
    }

    void AbbruchLaesstAlteDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "alt.png";
        QTest::newRow("BMP") << "alt.bmp";
    }

    // A save cut short because the file may not grow any further (here the
    // program's own file size limit, as a full disk or a quota would) keeps
    // the picture saved before byte for byte, leaves no other file behind
    // and says why in German.
    void AbbruchLaesstAlteDatei()
    {
        QFETCH(QString, name);
        gewaehlteDatei = Pfad(name);
        form->GrafikSpeichernClick();
        QFile alt(gewaehlteDatei);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        const QByteArray vorher = alt.readAll();
        alt.close();
        QVERIFY(!vorher.isEmpty());

        Zeichne();
        constexpr rlim_t grenze = 512;
        QByteArray neu;
        QBuffer puffer(&neu);
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QVERIFY(
            Leinwand().save(&puffer, QFileInfo(name).suffix().toUpper().toLatin1().constData()));
        QVERIFY2(
            neu.size() > static_cast<qsizetype>(grenze), qPrintable(QString::number(neu.size())));
        {
            // Past the limit a write fails with EFBIG instead of ending the
            // program by SIGXFSZ.
            struct rlimit alteGrenze {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &alteGrenze), 0);
            const auto alterEmpfang = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit klein = alteGrenze;
            klein.rlim_cur = grenze;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
            form->GrafikSpeichernClick();
            const int zurueck = setrlimit(RLIMIT_FSIZE, &alteGrenze);
            std::signal(SIGXFSZ, alterEmpfang);
            QCOMPARE(zurueck, 0);
        }
        const QStringList kaesten = protokoll->Nimm();
        QCOMPARE(kaesten.size(), 1);
        const QString anfang = QStringLiteral("Fehler: Die Datei „") + gewaehlteDatei +
            QStringLiteral("“ konnte nicht gespeichert werden: Fehler beim Schreiben");
        QVERIFY2(kaesten.constFirst().startsWith(anfang), qPrintable(kaesten.constFirst()));
        QVERIFY2(kaesten.constFirst().endsWith(QStringLiteral(" (Datei zu groß)")),
            qPrintable(kaesten.constFirst()));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), vorher);
        QCOMPARE(Inhalt(ordner->path()), QStringList{name});
    }

    // An existing file (confirmed in the dialog) is replaced as a whole.
    void ErsetztDatei()
    {
        gewaehlteDatei = Pfad(QStringLiteral("alt.png"));
        QFile alt(gewaehlteDatei);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        const QByteArray muell(1 << 20, 'x');
        QCOMPARE(alt.write(muell), muell.size());
        alt.close();
        Zeichne();
        form->GrafikSpeichernClick();
        QCOMPARE(Inhalt(ordner->path()), QStringList{QStringLiteral("alt.png")});
        QVERIFY(QFileInfo(gewaehlteDatei).size() < muell.size());
        QCOMPARE(QImage(gewaehlteDatei).convertToFormat(QImage::Format_RGB32), Leinwand());
    }

    void Abbrechen()
    {
        form->GrafikSpeichernClick();
        QCOMPARE(dialogOrdner.size(), 1);
        QVERIFY(Inhalt(ordner->path()).isEmpty());
        QCOMPARE(GemerkterOrdner(), QString());
    }

    // The dialog starts in the pictures folder, then in the folder of the
    // last picture saved, also after a restart of the program.
    void OrdnerGemerkt()
    {
        gewaehlteDatei = Pfad(QStringLiteral("eins.png"));
        form->GrafikSpeichernClick();
        gewaehlteDatei = Pfad(QStringLiteral("fehlt/zwei.png"));
        form->GrafikSpeichernClick();
        QCOMPARE(protokoll->Nimm().size(), 1);
        const QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));
        QVERIFY(Beginne(Zeigen::Sichtbar));
        gewaehlteDatei.clear();
        form->GrafikSpeichernClick();
        QCOMPARE(dialogOrdner,
            (QStringList{QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                ordner->path(),
                ordner->path()}));
        QVERIFY(QFile::exists(einstellungen.Datei(QStringLiteral("de.velorin.Velorin.conf"))));
    }

    // The dialog itself: a save dialog of the window, in the folder given,
    // PNG first, then BMP, SVG and PDF, a name without ending becoming PNG, and asking
    // before it replaces a file.
    void EchterDialog()
    {
        QStringList gesehen;
        QTimer::singleShot(0, this, [this, &gesehen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            gesehen << dialog->windowTitle() << dialog->directory().absolutePath()
                    << dialog->nameFilters() << dialog->selectedNameFilter()
                    << dialog->defaultSuffix()
                    << (dialog->acceptMode() == QFileDialog::AcceptSave ? "speichern" : "öffnen")
                    << (dialog->testOption(QFileDialog::DontConfirmOverwrite) ? "ersetzt ungefragt"
                                                                              : "fragt")
                    << (dialog->parentWidget() == form.get() ? "Fenster" : "ohne Fenster");
            dialog->selectFile(Pfad(QStringLiteral("gewaehlt")));
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString datei = alterDialog(form.get(), ordner->path());
        QCOMPARE(gesehen,
            (QStringList{QStringLiteral("Grafik speichern"),
                ordner->path(),
                QStringLiteral("PNG-Bild (*.png)"),
                QStringLiteral("BMP-Bild (*.bmp)"),
                QStringLiteral("SVG-Vektorgrafik (*.svg)"),
                QStringLiteral("PDF-Arbeitsblatt (*.pdf)"),
                QStringLiteral("PNG-Bild (*.png)"),
                QStringLiteral("png"),
                QStringLiteral("speichern"),
                QStringLiteral("fragt"),
                QStringLiteral("Fenster")}));
        QCOMPARE(datei, Pfad(QStringLiteral("gewaehlt.png")));
    }

    void Kontextmenue_data()
    {
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QStringList>("kaesten");
        QTest::addColumn<int>("dateien");
        QTest::newRow("Grafik kopieren")
            << 0 << QStringList{QStringLiteral("Meldung: Grafik im Clipboard !")} << 0;
        QTest::newRow("Grafik speichern") << 1 << QStringList{} << 1;
    }

    // A right click on the plot opens the menu with both entries and their
    // keys; choosing an entry by keyboard runs its command.
    void Kontextmenue()
    {
        QFETCH(int, eintrag);
        QFETCH(QStringList, kaesten);
        QFETCH(int, dateien);
        Zeichne();
        QApplication::clipboard()->clear();
        gewaehlteDatei = Pfad(QStringLiteral("menue.png"));
        QStringList texte;
        QTimer::singleShot(0, this, [&texte, eintrag] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue)
                return;
            for (QAction* aktion : menue->actions())
                texte << aktion->text();
            menue->setActiveAction(menue->actions().value(eintrag));
            QTest::keyClick(menue, Qt::Key_Return);
        });
        const QPoint p(100, 100);
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, p, form->PaintBox1->mapToGlobal(p));
        QApplication::sendEvent(form->PaintBox1, &rechtsklick);
        QCOMPARE(texte,
            (QStringList{QStringLiteral("Grafik kopieren\tStrg+Umschalt+C"),
                QStringLiteral("Grafik speichern …\tStrg+S")}));
        QCOMPARE(protokoll->Nimm(), kaesten);
        QCOMPARE(Inhalt(ordner->path()).size(), dateien);
        QCOMPARE(QApplication::clipboard()->image().isNull(), eintrag != 0);
    }
};

QTEST_MAIN(TestSpeichern)
#include "test_speichern.moc"
