// Qt's own texts in the window are German under every locale: the fields'
// context menu with its key names, and the real save dialog with its labels,
// its buttons and its question before a file is replaced. The test runs
// under LC_ALL=C.UTF-8 and under LC_ALL=de_DE.UTF-8.
#include "beidialog.h"
#include "fenstertest.h"
#include "qtdeutsch.h"
#include "testeinstellungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The visible texts of a dialog's labels and buttons, the mnemonic "&"
// taken out.
QStringList Beschriftungen(QWidget* dialog)
{
    QStringList texte;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texte << label->text().remove(QLatin1Char('&'));
    return texte;
}

QStringList Knoepfe(QWidget* dialog)
{
    QStringList texte;
    for (QDialogButtonBox* leiste : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* knopf : leiste->buttons())
            if (knopf->isVisibleTo(dialog))
                texte << knopf->text().remove(QLatin1Char('&'));
    return texte;
}

// The tool buttons' tips: back, forward, up, new folder, the two views.
QStringList Hinweise(QWidget* dialog)
{
    QStringList texte;
    for (QToolButton* knopf : dialog->findChildren<QToolButton*>())
        if (knopf->isVisibleTo(dialog))
            texte << knopf->toolTip();
    return texte;
}

}  // namespace

class TestQtDeutsch : public Fenstertest {
    Q_OBJECT

    QTemporaryDir ordner;
    Testeinstellungen einstellungen;

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen.Gueltig());
        QVERIFY(ordner.isValid());
        // The German run really is in the German locale.
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE")))
            QCOMPARE(QLocale::system().language(), QLocale::German);
        QVERIFY(LadeQtTexteDeutsch(*QCoreApplication::instance()));
    }

    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

    void Feldmenue_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("Eingabefeld") << "Editz1Re"
                                     << QStringList{QStringLiteral("Rückgängig\tStrg+Z"),
                                            QStringLiteral("Wiederherstellen\tStrg+Y"),
                                            QStringLiteral("Ausschneiden\tStrg+X"),
                                            QStringLiteral("Kopieren\tStrg+C"),
                                            QStringLiteral("Einfügen\tStrg+V"),
                                            QStringLiteral("Löschen"),
                                            QStringLiteral("Alles auswählen\tStrg+A")};
        QTest::newRow("Betragsfeld, nur lesbar") << "EditZBetrag"
                                                 << QStringList{QStringLiteral("Kopieren\tStrg+C"),
                                                        QStringLiteral("Alles auswählen\tStrg+A")};
    }

    // The right click menu of a field: its entries and their keys, the
    // mnemonic "&" taken out. A read-only field offers only what reads.
    void Feldmenue()
    {
        QFETCH(QString, feld);
        QFETCH(QStringList, eintraege);
        auto* edit = form->findChild<QLineEdit*>(feld);
        QVERIFY(edit);
        const QPoint p(20, 10);
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, p, edit->mapToGlobal(p));
        QApplication::sendEvent(edit, &rechtsklick);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QStringList texte;
        for (QAction* aktion : menue->actions())
            if (!aktion->isSeparator() && aktion->isVisible())
                texte << aktion->text().remove(QLatin1Char('&'));
        menue->close();
        QCOMPARE(texte, eintraege);
    }

    // The save dialog of the plot, the real one, and its question before it
    // replaces a file; "Nein" keeps the dialog open, "Abbrechen" closes it.
    void Speicherdialog()
    {
        const QString vorhanden = ordner.filePath(QStringLiteral("alt.png"));
        QFile datei(vorhanden);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QStringList dialogTexte, dialogKnoepfe, dialogHinweise, frage, frageKnoepfe;
        int schritt = 0;
        BeiDialog(this, [&](QWidget* dialog) {
            auto* dateidialog = qobject_cast<QFileDialog*>(dialog);
            auto* kasten = qobject_cast<QMessageBox*>(dialog);
            if (schritt == 0 && dateidialog) {
                dialogTexte = Beschriftungen(dateidialog);
                dialogKnoepfe = Knoepfe(dateidialog);
                dialogHinweise = Hinweise(dateidialog);
                dateidialog->selectFile(vorhanden);
                ++schritt;
                // Later: the question runs its own event loop, and this
                // timer does not fire inside its own call.
                QMetaObject::invokeMethod(dateidialog, "accept", Qt::QueuedConnection);
            } else if (schritt == 1 && kasten) {
                frage << kasten->text();
                for (QAbstractButton* knopf : kasten->buttons())
                    frageKnoepfe << knopf->text().remove(QLatin1Char('&'));
                ++schritt;
                kasten->button(QMessageBox::No)->click();
            } else if (schritt == 2 && dateidialog) {
                ++schritt;
                dateidialog->reject();
                return true;
            }
            return false;
        });
        const QString gewaehlt = Dialoge::Speicherort(form.get(), ordner.path());
        QCOMPARE(dialogTexte,
            (QStringList{QStringLiteral("Suchen in:"),
                QStringLiteral("Dateiname:"),
                QStringLiteral("Dateien des Typs:")}));
        QCOMPARE(
            dialogKnoepfe, (QStringList{QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}));
        QCOMPARE(dialogHinweise,
            (QStringList{QStringLiteral("Zurück"),
                QStringLiteral("Vorwärts"),
                QStringLiteral("Übergeordnetes Verzeichnis"),
                QStringLiteral("Neuen Ordner erstellen"),
                QStringLiteral("Liste"),
                QStringLiteral("Details")}));
        QCOMPARE(frage,
            QStringList{QStringLiteral(
                "Die Datei alt.png existiert bereits.\nSoll sie überschrieben werden?")});
        QCOMPARE(frageKnoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        QCOMPARE(schritt, 3);
        QCOMPARE(gewaehlt, QString());
    }
};

QTEST_MAIN(TestQtDeutsch)
#include "test_qtdeutsch.moc"
