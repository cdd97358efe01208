// The modal boxes: the error text with its full stop, the application title,
// and the real message and error boxes behind the seam.
#include "VelorinU.h"
#include "fenstertest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Holds what the timer saw in the box. gefunden stays false when no visible modal message box
// showed up, so each test checks it before the other fields. mitte is the centre of the box's
// geometry without the window frame; rahmen is the frame geometry, which includes the title bar.
struct Kastenbefund {
    bool gefunden = false;
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    int knoepfe = 0;
    QString knopfText;
    QPoint mitte;
    QRect rahmen;
};

// Waits for the modal box, notes what it shows and closes it with its button.
void SchliesseKastenGleich(Kastenbefund& befund)
{
    // The box's own call blocks in a nested event loop, so the timer must be started before that
    // call; only that nested loop then runs the timeout, every 10 ms. The timer is deleted only
    // after it has closed a box.
    auto* warten = new QTimer;
    // The timer is the connection's context, so the lambda dies with it. befund is captured by
    // reference: the caller's Kastenbefund must live until the box is closed, which holds here
    // because the box call returns only after the click.
    QObject::connect(warten, &QTimer::timeout, warten, [warten, &befund] {
        auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks that come before the box is shown, or while the active modal widget is no
        // QMessageBox, do nothing, so the polling goes on.
        if (!kasten || !kasten->isVisible())
            return;
        befund.gefunden = true;
        befund.titel = kasten->windowTitle();
        befund.text = kasten->text();
        befund.symbol = kasten->icon();
        // buttons().size() is a qsizetype and is cast so that it compares with the int 1 in the
        // test.
        befund.knoepfe = static_cast<int>(kasten->buttons().size());
        // value(0) yields a null pointer on an empty list, so knopfText is empty when the box has
        // no button.
        befund.knopfText =
            kasten->buttons().value(0) ? kasten->buttons().value(0)->text() : QString();
        befund.mitte = kasten->geometry().center();
        befund.rahmen = kasten->frameGeometry();
        // The click ends the box's exec, so the blocking Meldung or Fehler call returns to the
        // test.
        kasten->buttons().value(0)->click();
        warten->deleteLater();
    });
    warten->start(10);
}

// The tail that an error about an unreadable field ends with. It opens with the closing quote, so
// expected texts are built as quote, field text, Schluss.
const QString Schluss = QStringLiteral("' ist kein gültiger Gleitkommawert.");

// About n characters of German words, blanks between them.
QString Woerter(qsizetype n)
{
    // The sentence is 54 characters long with its trailing blank. For n = 60 the loop appends it
    // twice, giving 108 characters, and left(60) keeps exactly 60. For n = 0 the result is empty.
    const QString satz = QStringLiteral("Die Zahl wird nicht gelesen, weil sie Wörter enthält. ");
    QString text;
    while (text.size() < n)
        text += satz;
    return text.left(n);
}

// The text a box shows, without the invisible break opportunities.
QString Sichtbar(QString text) { return text.remove(QChar(0x200B)); }

}  // namespace

// QTest columns and QFETCH need a registered metatype for the icon enum.
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    // Per these rows, a full stop is added after a letter, a digit, a quote or a slash. No stop is
    // added after '.', '!', ')' or ','. An empty text stays empty.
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

    // Each row's text goes through Dialoge::MitPunkt and must come back exactly as the row's shown
    // text.
    void MitPunkt()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(Dialoge::MitPunkt(text), gezeigt);
    }

    // Per these rows, the title is the part before the first dot. Its first character stays as
    // written and every later letter becomes lower case. Digits are kept.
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

    // The title comes from this test program's own executable name, so it reads test_dialoge, with
    // the underscore kept.
    void TitelDiesesProgramms()
    {
        QCOMPARE(Dialoge::Anwendungstitel(), QStringLiteral("test_dialoge"));
    }

    // Meldung must show the Information icon, and Fehler must show the Critical icon.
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
        // The poller is armed before the blocking call, because nothing in this function runs
        // again until the box is closed.
        SchliesseKastenGleich(befund);
        (fehler ? Dialoge::Fehler : Dialoge::Meldung)(text);
        QVERIFY(befund.gefunden);
        QCOMPARE(befund.titel, Dialoge::Anwendungstitel());
        QCOMPARE(befund.text, text);
        QCOMPARE(befund.symbol, symbol);
        QCOMPARE(befund.knoepfe, 1);
        // Ampersands are removed because a button text may carry a mnemonic marker.
        QCOMPARE(befund.knopfText.remove(QLatin1Char('&')), QStringLiteral("OK"));
        const QPoint bildschirmMitte =
            QGuiApplication::primaryScreen()->availableGeometry().center();
        // A few pixels of distance from the screen's centre are allowed, to absorb rounding when
        // the box is centred.
        QVERIFY2((befund.mitte - bildschirmMitte).manhattanLength() <= 4,
            qPrintable(QStringLiteral("%1,%2").arg(befund.mitte.x()).arg(befund.mitte.y())));
    }

    // A box quotes at most hoechstensZeichen characters: start and end
    // stay, "…" stands for the middle.
    void Kastentext_data()
    {
        // Per these rows, a text at hoechstensZeichen characters is left as it is. One character
        // more keeps the first 150 and the last 150 characters with "…" between them.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        const QString lang = Woerter(20000);
        const QString zitat = QLatin1Char('\'') + lang + Schluss;
        QTest::newRow("kurz") << "'abc' ist kein gültiger Gleitkommawert."
                              << "'abc' ist kein gültiger Gleitkommawert.";
        const QString grenze = Woerter(Dialoge::hoechstensZeichen);
        QTest::newRow("an der Grenze") << grenze << grenze;
        const QString darueber = Woerter(Dialoge::hoechstensZeichen + 1);
        QTest::newRow("ein Zeichen darüber")
            << darueber << darueber.left(150) + QStringLiteral("…") + darueber.right(150);
        QTest::newRow("20000 Zeichen Wörter")
            << zitat << zitat.left(150) + QStringLiteral("…") + zitat.right(150);
        // A surrogate pair at the cut goes wholly to neither side.
        const QString paar = QStringLiteral("\U0001D54F");
        // The pair sits at indices 149 and 150, so a cut after 150 characters would split it. The
        // expected start keeps only the 149 'a's.
        const QString vornPaar =
            QString(149, QLatin1Char('a')) + paar + QString(200, QLatin1Char(' '));
        QTest::newRow("Paar am vorderen Schnitt")
            << vornPaar << vornPaar.left(149) + QStringLiteral("…") + vornPaar.right(150);
        // The pair sits at indices 200 and 201, and the text ends in 149 'b's. A tail of 150 would
        // begin at the pair's second half, so the expected tail keeps 149.
        const QString hintenPaar =
            QString(200, QLatin1Char(' ')) + paar + QString(149, QLatin1Char('b'));
        QTest::newRow("Paar am hinteren Schnitt")
            << hintenPaar << hintenPaar.left(150) + QStringLiteral("…") + hintenPaar.right(149);
    }

    // Sichtbar strips the U+200B break marks that Kastentext inserts, so only the visible
    // characters are compared.
    void Kastentext()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(Sichtbar(Dialoge::Kastentext(text)), gezeigt);
    }

    // A run without blanks gets a break opportunity every 48 characters
    // and no more than that; blanks start a new run.
    void UmbruchOhneLeerzeichen()
    {
        // For 100 x's, marks follow characters 48 and 96, which gives two marks, and the first one
        // stands at index 48.
        const QString kette = QString(100, QLatin1Char('x'));
        const QString gezeigt = Dialoge::Kastentext(kette);
        QCOMPARE(gezeigt.count(QChar(0x200B)), 2);
        QCOMPARE(gezeigt.indexOf(QChar(0x200B)), 48);
        QCOMPARE(Sichtbar(gezeigt), kette);
        // Woerter has a blank at least every few characters, so no run reaches 48 characters and
        // no mark is added.
        QCOMPARE(Dialoge::Kastentext(Woerter(290)).count(QChar(0x200B)), 0);
    }

    // Long texts in the real error box: what it shows, and that it lies
    // inside the screen's available area with its button.
    void LangerTextImKasten_data()
    {
        // Two lengths of text with blanks and one unbroken run of digits, each far beyond the
        // box's limit.
        QTest::addColumn<QString>("feld");
        QTest::newRow("20000 Zeichen Wörter") << Woerter(20000);
        QTest::newRow("32768 Zeichen Wörter") << Woerter(32768);
        QTest::newRow("20000 Zeichen ohne Leerzeichen") << QString(20000, QLatin1Char('7'));
    }

    void LangerTextImKasten()
    {
        QFETCH(QString, feld);
        // The error is built the way the window writes it: quote, field text, Schluss.
        const QString text = QLatin1Char('\'') + feld + Schluss;
        Kastenbefund befund;
        SchliesseKastenGleich(befund);
        Dialoge::Fehler(text);
        QVERIFY(befund.gefunden);
        const QString gezeigt = Sichtbar(befund.text);
        QVERIFY2(gezeigt.size() <= Dialoge::hoechstensZeichen + 1,
            qPrintable(QString::number(gezeigt.size())));
        // The box keeps 150 characters at each end. So the first 100 characters, and the field's
        // last 100 characters followed by the 35-character Schluss, must both survive.
        QVERIFY(gezeigt.startsWith(text.left(100)));
        QVERIFY(gezeigt.endsWith(feld.right(100) + Schluss));
        QVERIFY(gezeigt.contains(QStringLiteral("…")));
        const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame rectangle, title bar included, must fit inside the screen's available area, so
        // the OK button can be reached.
        QVERIFY2(verfuegbar.contains(befund.rahmen),
            qPrintable(QStringLiteral("Kasten %1,%2 %3 x %4 auf %5 x %6")
                           .arg(befund.rahmen.x())
                           .arg(befund.rahmen.y())
                           .arg(befund.rahmen.width())
                           .arg(befund.rahmen.height())
                           .arg(verfuegbar.width())
                           .arg(verfuegbar.height())));
    }

    // The field's text reaches the error whole, through the window's redraw
    // with a spacing field that does not convert: a NUL shows as "␀", a long
    // text is kept whole in the error and cut only in the box.
    void FeldtextImFehler_data()
    {
        // Per these rows, a NUL in the field shows in the error as "␀". The 20000-character row
        // expects the error to hold the whole field.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("fehler");
        const QString mitNul = QStringLiteral("5") + QChar(0) + QStringLiteral("3");
        QTest::newRow("NUL") << mitNul << QStringLiteral("'5␀3") + Schluss;
        QTest::newRow("NUL am Ende")
            << QStringLiteral("5") + QChar(0) << QStringLiteral("'5␀") + Schluss;
        const QString lang = Woerter(20000);
        QTest::newRow("20000 Zeichen") << lang << QLatin1Char('\'') + lang + Schluss;
    }

    void FeldtextImFehler()
    {
        QFETCH(QString, feld);
        QFETCH(QString, fehler);
        TForm1 form;
        // The spacing field gets a text that fails to convert, so the next redraw reports an
        // error.
        form.Editxscl->setText(feld);
        // The line edit must hold the text unchanged, NUL included, before the test goes on.
        QCOMPARE(form.Editxscl->text(), feld);
        {
            // While protokoll is in scope, the boxes are recorded rather than shown. Nimm returns
            // each one as its kind and text, here a single Fehler entry.
            Kastenprotokoll protokoll;
            // The graphics reset button triggers the redraw, which reads Editxscl and fails.
            form.SpeedButtonGrafikReset->click();
            QCOMPARE(protokoll.Nimm(), QStringList{QStringLiteral("Fehler: ") + fehler});
        }
        Kastenbefund befund;
        SchliesseKastenGleich(befund);
        // The protokoll has gone out of scope, so this second click opens a real error box for the
        // poller to close.
        form.SpeedButtonGrafikReset->click();
        QVERIFY(befund.gefunden);
        // The real box shows Kastentext of the whole error. So the error keeps the full field
        // text, and the cut happens only when the box is shown.
        QCOMPARE(Sichtbar(befund.text), Sichtbar(Dialoge::Kastentext(fehler)));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(befund.rahmen));
        QCOMPARE(form.Editxscl->text(), feld);  // nothing lost from the field
    }

    // The overflow message of the arithmetic reaches the box through the
    // window, once the window exists.
    void UeberlaufmeldungAlsKasten()
    {
        // The window is created first, because the overflow message reaches a box only once a
        // window exists.
        TForm1 form;
        Kastenbefund befund;
        SchliesseKastenGleich(befund);
        // The message is shown unchanged, without an added stop, and as an information box.
        ZeigeMeldung("Ganzzahlüberlauf !!");
        QVERIFY(befund.gefunden);
        QCOMPARE(befund.text, QStringLiteral("Ganzzahlüberlauf !!"));
        QCOMPARE(befund.symbol, QMessageBox::Information);
    }
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
