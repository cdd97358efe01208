// The six fraction fields: splitting, the partial store, the focus given back
// after a real exit, and the focus losses that are no exit.
#include "VelorinU.h"
#include "bruchfelder.h"
#include "fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// The focus reason must be registered as a metatype to be a QTest column.
Q_DECLARE_METATYPE(Qt::FocusReason)

namespace {

using Bruch = QPair<qint64, qint64>;

// The pair form lets QCOMPARE compare both parts of a fraction at once and print them when they
// differ.
Bruch AlsPaar(TBruch b) { return {b.Zaehler, b.Nenner}; }

// How a press reaches a control: as one click, as press and release with no
// event handled between them, held while the event loop runs, or doubled.
enum class Druck { Klick, OhnePause, Gehalten, LangGehalten, Doppelklick };

// Everything a command or a press on a control could change in the window.
QStringList Sichtbares(TForm1& form)
{
    // A snapshot of every visible text, each button's name, text and check state, and a few
    // numbers of the working state. Comparing one snapshot taken before with one taken after a
    // press detects any change the press made.
    QStringList texte{form.LabelOp->text(),
        form.LabelN->text(),
        form.EditzRe->text(),
        form.EditzIm->text(),
        form.EditZBetrag->text(),
        form.Memo1->toPlainText()};
    for (const auto* knopf : form.findChildren<QAbstractButton*>())
        texte << knopf->objectName() + knopf->text() +
                (knopf->isChecked() ? QStringLiteral(" an") : QStringLiteral(" aus"));
    const TArbeitsstand& s = form.Stand();
    // zD.Re is cast to double so that QString::number can format it.
    texte << QString::number(s.n) << QString::number(static_cast<double>(s.zD.Re))
          << QString::number(static_cast<double>(s.ansicht.xmax)) << QString::number(s.raster);
    return texte;
}

}  // namespace

// Druck must be registered as a metatype to serve as a QTest column.
Q_DECLARE_METATYPE(Druck)

class TestEingabe : public Fenstertest {
    Q_OBJECT

    QLineEdit* Feld(const QString& name) const { return form->findChild<QLineEdit*>(name); }

private slots:
    // Before each test function, Beginne sets up a fresh window that is shown active, so focus
    // moves the way it does for a user. The test fails if the window cannot be set up.
    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

    // Per these rows, the text is split at the first slash and blanks are kept on both sides.
    // Without a slash the denominator text is "1"; with a trailing slash it is empty.
    void Teilen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::newRow("Bruch") << "4/9"
                               << "4"
                               << "9";
        QTest::newRow("ohne Strich") << "5"
                                     << "5"
                                     << "1";
        QTest::newRow("leer") << ""
                              << ""
                              << "1";
        QTest::newRow("Blanks bleiben") << " 3/ 4"
                                        << " 3"
                                        << " 4";
        QTest::newRow("leerer Nenner") << "7/"
                                       << "7"
                                       << "";
        QTest::newRow("leerer Zaehler") << "/5"
                                        << ""
                                        << "5";
        QTest::newRow("erster Strich") << "1/2/3"
                                       << "1"
                                       << "2/3";
        QTest::newRow("Iterationstext") << "12 / 5"
                                        << "12 "
                                        << " 5";
    }

    void Teilen()
    {
        QFETCH(QString, text);
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        // Both outputs start as "alt", so every row also proves that both are overwritten, even
        // when the text is empty.
        std::string z = "alt", n = "alt";
        TeileBruchText(text.toStdString(), z, n);
        QCOMPARE(QString::fromStdString(z), zaehler);
        QCOMPARE(QString::fromStdString(n), nenner);
    }

    // Per these rows, leading blanks, a sign, '$' and "0x" hex, zero and negative denominators are
    // read, and fractions are not reduced. Rows that fail keep 11/13 and the focus. When only the
    // denominator fails, as with "3/4 ", "7/" or "1/2/3", the numerator is still stored.
    // "$FFFFFFFF" gives -1, while "2147483648" fails.
    void Verlassen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zaehler");
        QTest::addColumn<qint64>("nenner");
        QTest::addColumn<bool>("fokusZurueck");
        QTest::addColumn<QString>("zaehlerText");
        QTest::addColumn<QString>("nennerText");
        // The target held 11/13 before the exit.
        QTest::newRow("4/9") << "4/9" << 4LL << 9LL << false << "4"
                             << "9";
        QTest::newRow("ganze Zahl") << "5" << 5LL << 1LL << false << "5"
                                    << "1";
        QTest::newRow("negativ") << "-3/10" << -3LL << 10LL << false << "-3"
                                 << "10";
        QTest::newRow("fuehrende Blanks") << " 3/ 4" << 3LL << 4LL << false << " 3"
                                          << " 4";
        QTest::newRow("Vorzeichen") << "+7/ +2" << 7LL << 2LL << false << "+7"
                                    << " +2";
        QTest::newRow("Blank vor Strich") << "3 /4" << 11LL << 13LL << true << "3 "
                                          << "4";
        QTest::newRow("Blank am Ende") << "3/4 " << 3LL << 13LL << true << "3"
                                       << "4 ";
        QTest::newRow("zwei Striche") << "1/2/3" << 1LL << 13LL << true << "1"
                                      << "2/3";
        QTest::newRow("ohne Zaehler") << "/5" << 11LL << 13LL << true << ""
                                      << "5";
        QTest::newRow("leer") << "" << 11LL << 13LL << true << ""
                              << "1";
        QTest::newRow("ohne Nenner") << "7/" << 7LL << 13LL << true << "7"
                                     << "";
        QTest::newRow("Nenner 0") << "3/0" << 3LL << 0LL << false << "3"
                                  << "0";
        QTest::newRow("negativer Nenner") << "6/-8" << 6LL << -8LL << false << "6"
                                          << "-8";
        QTest::newRow("nicht gekuerzt") << "2/4" << 2LL << 4LL << false << "2"
                                        << "4";
        QTest::newRow("groesste") << "2147483647/1" << 2147483647LL << 1LL << false << "2147483647"
                                  << "1";
        QTest::newRow("kleinste") << "-2147483648/1" << -2147483648LL << 1LL << false
                                  << "-2147483648"
                                  << "1";
        QTest::newRow("zu gross") << "2147483648/1" << 11LL << 13LL << true << "2147483648"
                                  << "1";
        QTest::newRow("hex Dollar") << "$10/3" << 16LL << 3LL << false << "$10"
                                    << "3";
        QTest::newRow("hex 0x") << "0x1F" << 31LL << 1LL << false << "0x1F"
                                << "1";
        QTest::newRow("hex Muster") << "$FFFFFFFF" << -1LL << 1LL << false << "$FFFFFFFF"
                                    << "1";
        QTest::newRow("Blank nach Vorzeichen") << "- 3" << 11LL << 13LL << true << "- 3"
                                               << "1";
        QTest::newRow("Dezimalkomma") << "0,5" << 11LL << 13LL << true << "0,5"
                                      << "1";
        QTest::newRow("Iterationstext") << "12 / 5" << 11LL << 13LL << true << "12 "
                                        << " 5";
    }

    void Verlassen()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zaehler);
        QFETCH(qint64, nenner);
        QFETCH(bool, fokusZurueck);
        QFETCH(QString, zaehlerText);
        QFETCH(QString, nennerText);
        // The target is preset to 11/13, so a refused part shows up as an unchanged 11 or 13.
        form->Stand().z1B.Re = TBruch{11, 13};
        TippeUndDruecke(form->Editz1Re, text, Qt::Key_Tab);
        QCOMPARE(AlsPaar(form->Stand().z1B.Re), Bruch(zaehler, nenner));
        QCOMPARE(QString::fromStdString(form->Stand().zaehlerText), zaehlerText);
        QCOMPARE(QString::fromStdString(form->Stand().nennerText), nennerText);
        // A refused exit sends the focus back to Editz1Re. An accepted one lets the Tab reach
        // Editz1Im.
        QCOMPARE(QApplication::focusWidget(), fokusZurueck ? form->Editz1Re : form->Editz1Im);
        QCOMPARE(form->Editz1Re->text(), text);  // the text is never rewritten
        // The imaginary part keeps the 7/10 it starts with, so the exit of Editz1Re wrote only its
        // own target.
        QCOMPARE(AlsPaar(form->Stand().z1B.Im), Bruch(7, 10));
    }

    // Each row names one of the entries of testbruchfelder, and Ziel maps the name to the fraction
    // that field writes.
    void JedesFeldSeinZiel_data()
    {
        QTest::addColumn<QString>("feld");
        for (const Testbruchfeld& zeile : testbruchfelder)
            QTest::newRow(zeile.name) << QString::fromLatin1(zeile.name);
    }

    void JedesFeldSeinZiel()
    {
        QFETCH(QString, feld);
        // A copy of the whole working state, to compare each part after the exit.
        const TArbeitsstand vorher = form->Stand();
        TippeUndDruecke(Feld(feld), QStringLiteral("4/9"), Qt::Key_Tab);
        QCOMPARE(AlsPaar(Ziel(*form, feld)), Bruch(4, 9));
        QVERIFY(QApplication::focusWidget() != Feld(feld));
        // The five other parts are unchanged.
        const TArbeitsstand& s = form->Stand();
        // Counts the parts whose numerator or denominator changed. Exactly one means the field
        // wrote its own target and nothing else, as long as that target did not already hold 4/9.
        int geaendert = 0;
        for (auto [a, b] : {std::pair{s.z1B.Re, vorher.z1B.Re},
                 {s.z1B.Im, vorher.z1B.Im},
                 {s.z2B.Re, vorher.z2B.Re},
                 {s.z2B.Im, vorher.z2B.Im},
                 {s.zB.Re, vorher.zB.Re},
                 {s.zB.Im, vorher.zB.Im}})
            geaendert += AlsPaar(a) != AlsPaar(b);
        QCOMPARE(geaendert, 1);
    }

    // The modulus field shares the exit handler of EditzRe.
    void BetragsfeldLiestEditzRe()
    {
        // The text is placed in EditzRe, but the Tab leaves EditZBetrag, and the value lands in
        // zB.Re. So the modulus field's exit reads EditzRe.
        form->EditzRe->setText(QStringLiteral("5/7"));
        form->EditZBetrag->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->EditZBetrag, Qt::Key_Tab);
        // The wait lets any queued return of the focus run before the check.
        QTest::qWait(20);
        QCOMPARE(AlsPaar(form->Stand().zB.Re), Bruch(5, 7));
        QVERIFY(QApplication::focusWidget() != form->EditZBetrag);

        // "0,5" cannot be read. The focus goes to EditzRe, the field whose text failed, not to
        // EditZBetrag, and zB.Re keeps 5/7.
        form->EditzRe->setText(QStringLiteral("0,5"));
        form->EditZBetrag->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->EditZBetrag, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), form->EditzRe);
        QCOMPARE(AlsPaar(form->Stand().zB.Re), Bruch(5, 7));
    }

    // Leaving the window or opening a popup is no exit; every other focus
    // loss is.
    void FokusGruende_data()
    {
        // ActiveWindowFocusReason and PopupFocusReason must leave the field unread. Mouse, Tab,
        // Backtab and Other must read it.
        QTest::addColumn<Qt::FocusReason>("grund");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("Fenster inaktiv") << Qt::ActiveWindowFocusReason << false;
        QTest::newRow("Popup") << Qt::PopupFocusReason << false;
        QTest::newRow("Maus") << Qt::MouseFocusReason << true;
        QTest::newRow("Tabulator") << Qt::TabFocusReason << true;
        QTest::newRow("Backtab") << Qt::BacktabFocusReason << true;
        QTest::newRow("Programm") << Qt::OtherFocusReason << true;
    }

    void FokusGruende()
    {
        QFETCH(Qt::FocusReason, grund);
        QFETCH(bool, gelesen);
        form->Editz2Im->setText(QStringLiteral("8/9"));
        // The FocusOut event is sent directly and moves no real focus, so the test checks only
        // whether the handler reads the field for the given reason.
        QFocusEvent verlust(QEvent::FocusOut, grund);
        QApplication::sendEvent(form->Editz2Im, &verlust);
        // 7/10 is the value z2B.Im holds when the test starts, so finding it means the field was
        // not read.
        QCOMPARE(AlsPaar(form->Stand().z2B.Im), gelesen ? Bruch(8, 9) : Bruch(7, 10));
    }

    // Leaving one unreadable field for another: the focus goes back to the
    // first, and the second, which the user never left, is not read.
    void ZweiFehlerhafteFelder()
    {
        // The second field also holds an unreadable text, and the Tab from the first field would
        // move the focus to it.
        form->Editz1Im->setText(QStringLiteral("y"));
        TippeUndDruecke(form->Editz1Re, QStringLiteral("x"), Qt::Key_Tab);
        // The wait lets the focus go back to the first field.
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), form->Editz1Re);
        // zaehlerText is "x" and not "y", so the second field's text was never parsed.
        QCOMPARE(QString::fromStdString(form->Stand().zaehlerText), QStringLiteral("x"));
        QCOMPARE(AlsPaar(form->Stand().z1B.Im), Bruch(7, 10));
    }

    // A glyph button takes no focus, so it works while a field cannot be left.
    void GlyphKnopfBeiFehlerhaftemFeld()
    {
        // The unreadable field is left with Tab, and the field keeps the focus.
        TippeUndDruecke(form->Editz1Re, QStringLiteral("x"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Editz1Re);
        QTest::mouseClick(form->SpeedButtonGrafikReset, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), form->Editz1Re);
        // The click leaves the focus on the field and leaves z1B.Re at its starting -3/10.
        QCOMPARE(AlsPaar(form->Stand().z1B.Re), Bruch(-3, 10));
    }

    // A press on a control that takes the focus from a field which cannot be
    // left runs nothing and changes nothing, whatever its length; the field
    // keeps the focus and its text. Five presses a row.
    void DruckAufSteuerelementBeiFehlerhaftemFeld_data()
    {
        // 6 controls times 5 kinds of press gives 30 rows.
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<Druck>("druck");
        const std::pair<const char*, Druck> druecke[] = {{"Klick", Druck::Klick},
            {"ohne Pause", Druck::OhnePause},
            {"gehalten", Druck::Gehalten},
            {"lang gehalten", Druck::LangGehalten},
            {"Doppelklick", Druck::Doppelklick}};
        for (const char* steuerelement : {"ButtonIteriere",
                 "ButtonBerechneBruch",
                 "ButtonStarteIter",
                 "Radio z1 * z2",
                 "CheckBoxRaster",
                 "CheckBoxVerbindeOP"})
            for (const auto& [name, druck] : druecke)
                QTest::addRow("%s, %s", steuerelement, name)
                    << QString::fromLatin1(steuerelement) << druck;
    }

    void DruckAufSteuerelementBeiFehlerhaftemFeld()
    {
        QFETCH(QString, steuerelement);
        QFETCH(Druck, druck);
        // The radio button for the operation is reached by its index 2 in OpGruppe rather than by
        // an object name.
        QWidget* ziel = steuerelement == QLatin1String("Radio z1 * z2")
            ? form->OpGruppe->button(2)
            : form->findChild<QWidget*>(steuerelement);
        QVERIFY(ziel);
        TippeUndDruecke(form->Editz1Re, QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Editz1Re);
        // At rest, with no press under way, the form reports that no field is holding the focus.
        QVERIFY(!form->FeldHaeltFokus());
        const QStringList vorher = Sichtbares(*form);
        // The drawing is captured too, so that a redraw started by the press would show up.
        const QImage bildVorher = form->PaintBox1->Canvas().Bild();
        for (int mal = 0; mal < 5; ++mal) {
            switch (druck) {
            case Druck::Klick:
                QTest::mouseClick(ziel, Qt::LeftButton);
                break;
            case Druck::OhnePause:
                QTest::mousePress(ziel, Qt::LeftButton);
                // Straight after the press, with no event handled yet, the form reports that the
                // field is holding the focus.
                QVERIFY(form->FeldHaeltFokus());
                // The release follows 5 ms later, still with no pause for the event loop between
                // press and release.
                QTest::mouseRelease(ziel, Qt::LeftButton, {}, QPoint(), 5);
                break;
            case Druck::Gehalten:
            case Druck::LangGehalten:
                QTest::mousePress(ziel, Qt::LeftButton);
                QVERIFY(form->FeldHaeltFokus());
                // Whether the event loop runs for 1 ms or for 120 ms, the hold is over before the
                // button is released.
                QTest::qWait(druck == Druck::Gehalten ? 1 : 120);
                QVERIFY(!form->FeldHaeltFokus());
                // The release comes 150 ms after the press, so the press counts as long.
                QTest::mouseRelease(ziel, Qt::LeftButton, {}, QPoint(), 150);
                break;
            case Druck::Doppelklick:
                QTest::mouseDClick(ziel, Qt::LeftButton);
                break;
            }
            // After each press the focus, the snapshot, the drawing, the field text and z1B.Re
            // must all be as before. This holds for all five presses in a row.
            QTest::qWait(20);
            QCOMPARE(QApplication::focusWidget(), form->Editz1Re);
            QVERIFY(!form->FeldHaeltFokus());
            QCOMPARE(Sichtbares(*form), vorher);
            QCOMPARE(form->PaintBox1->Canvas().Bild(), bildVorher);
            QCOMPARE(form->Editz1Re->text(), QStringLiteral("abc"));
            QCOMPARE(AlsPaar(form->Stand().z1B.Re), Bruch(-3, 10));
        }
    }

    // By keyboard: the key that follows the Tab out of an unreadable field
    // reaches no control, even when no event was handled in between.
    void TasteNachTabBeiFehlerhaftemFeld_data()
    {
        // Down moves between the operation radio buttons, and Space presses a button. Both are
        // sent to the button that the Tab reached.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        QTest::newRow("Ergebnisfeld, Pfeil in der Operationsgruppe")
            << "EditzIm" << int(Qt::Key_Down);
        QTest::newRow("Ergebnisfeld, Leertaste") << "EditzIm" << int(Qt::Key_Space);
        QTest::newRow("Teilung, Leertaste auf Raster") << "Edityscl" << int(Qt::Key_Space);
    }

    void TasteNachTabBeiFehlerhaftemFeld()
    {
        QFETCH(QString, feld);
        QFETCH(int, taste);
        QLineEdit* edit = Feld(feld);
        TippeUndDruecke(edit, QStringLiteral("abc"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit);
        const QStringList vorher = Sichtbares(*form);
        for (int mal = 0; mal < 5; ++mal) {
            // The Tab does move the focus to a button, and at that moment the form reports that
            // the field is holding the focus.
            QTest::keyClick(edit, Qt::Key_Tab);
            QWidget* neu = QApplication::focusWidget();
            QVERIFY(neu != edit);
            QVERIFY(qobject_cast<QAbstractButton*>(neu));
            QVERIFY(form->FeldHaeltFokus());
            // The key goes straight to the new focus widget before any other event is handled,
            // which is the case the hold must cover.
            QTest::keyClick(neu, static_cast<Qt::Key>(taste));
            QTest::qWait(20);
            // After the wait the focus is back on the field, and nothing visible has changed.
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(Sichtbares(*form), vorher);
        }
    }
};

QTEST_MAIN(TestEingabe)
#include "test_eingabe.moc"
