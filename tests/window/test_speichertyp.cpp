// The save dialog's type, in the real dialog: the user chooses a type in
// the list of file types, types a name without an ending and saves; the
// file gets the type's ending and is written in that type.
#include "beidialog.h"
#include "fenstertest.h"
#include "testeinstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class TestSpeichertyp : public Fenstertest {
    Q_OBJECT

    Testeinstellungen einstellungen;

private slots:
    void initTestCase() { QVERIFY(einstellungen.Gueltig()); }

    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

    void TypImDialog_data()
    {
        QTest::addColumn<int>("unten");  // presses of the down key in the type list
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("kopf");
        QTest::newRow("SVG") << 2 << "bild.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << 3 << "bild.pdf" << QByteArray("%PDF-");
        QTest::newRow("BMP") << 1 << "bild.bmp" << QByteArray("BM");
        QTest::newRow("PNG, wie vorgewählt") << 0 << "bild.png" << QByteArray("\x89PNG", 4);
    }

    void TypImDialog()
    {
        QFETCH(int, unten);
        QFETCH(QString, datei);
        QFETCH(QByteArray, kopf);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString typ;
        bool gesehen = false;
        BeiDialog(this, [&](QWidget* dialog) {
            auto* dateidialog = qobject_cast<QFileDialog*>(dialog);
            if (!dateidialog)
                return false;
            gesehen = true;
            dateidialog->setDirectory(ordner.path());
            auto* liste = dateidialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dateidialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* leiste = dateidialog->findChild<QDialogButtonBox*>();
            if (!liste || !name || !leiste) {
                dateidialog->reject();
                return true;
            }
            // As the user does: the type by key, then the name, then the button.
            liste->setFocus();
            for (int i = 0; i < unten; ++i)
                QTest::keyClick(liste, Qt::Key_Down);
            typ = liste->currentText();
            name->setFocus();
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Delete);
            QTest::keyClicks(name, QStringLiteral("bild"));
            QMetaObject::invokeMethod(
                leiste->button(QDialogButtonBox::Save), "click", Qt::QueuedConnection);
            return true;
        });
        form->GrafikSpeichernClick();
        QVERIFY(gesehen);
        QVERIFY2(typ.contains(datei.section(QLatin1Char('.'), 1).toUpper()), qPrintable(typ));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{datei});
        QFile geschrieben(ordner.filePath(datei));
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        QCOMPARE(geschrieben.read(kopf.size()), kopf);
    }
};

QTEST_MAIN(TestSpeichertyp)
#include "test_speichertyp.moc"
