// Every command from the keyboard: each shortcut, pressed on the window,
// leaves the window exactly as the mouse click on its control does, also
// while a field holds the focus; and each control's tooltip and accessible
// description name its key.
#include "fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <variant>

namespace {

// What the user can see or the next command uses.
struct Zustand {
    QStringList texte;
    QImage bild;
    QImage ablage;
};

// How the user left the window before the key or the click.
enum class Lage {
    Ruhig,  // the focus in a field whose text is stored
    NeuerText,  // a new text typed into a field, not yet left
    FeldHaeltFokus,  // a field that cannot read its text has kept the focus
    Wurzelliste,  // the focus in the read-only list of roots
    Exponent,  // the focus in the exponent list's text
};

QString Text(const TBruch& b)
{
    return QString::number(b.Zaehler) + '/' + QString::number(b.Nenner);
}

QString Text(const TKomplexBruch& z) { return Text(z.Re) + " + i*" + Text(z.Im); }

}  // namespace

class TestTastatur : public Fenstertest {
    Q_OBJECT

    Zustand Stand()
    {
        Zustand z;
        const TArbeitsstand& s = form->Stand();
        for (QLineEdit* feld : {form->Editz1Re,
                 form->Editz1Im,
                 form->Editz2Re,
                 form->Editz2Im,
                 form->EditzRe,
                 form->EditzIm,
                 form->EditZBetrag,
                 form->Editxscl,
                 form->Edityscl})
            z.texte << feld->objectName() + ": " + feld->text();
        z.texte << form->LabelOp->text() << form->LabelN->text() << form->Memo1->toPlainText()
                << form->ComboBoxHochN->currentText();
        z.texte << "Methode " + QString::number(form->MethodeIndex())
                << "Operation " + QString::number(form->OperationIndex());
        z.texte << "z1B " + Text(s.z1B) << "z2B " + Text(s.z2B) << "zB " + Text(s.zB);
        z.texte << QStringLiteral("Ansicht %1 %2 %3 %4")
                       .arg(static_cast<double>(s.ansicht.xmin))
                       .arg(static_cast<double>(s.ansicht.xmax))
                       .arg(static_cast<double>(s.ansicht.ymin))
                       .arg(static_cast<double>(s.ansicht.ymax));
        z.texte << "n " + QString::number(s.n);
        QWidget* fokus = QApplication::focusWidget();
        z.texte << "Fokus " + (fokus ? fokus->objectName() : QStringLiteral("-"));
        z.texte << protokoll->Nimm();
        z.bild = form->PaintBox1->Canvas().Bild();
        z.ablage = QApplication::clipboard()->image();
        return z;
    }

    // An orbit of two points from z = 1/2, the method and the operation
    // given, the clipboard empty; then the focus as the situation says.
    [[nodiscard]] bool Bereite(Lage lage, int methode, int operation)
    {
        if (!Beginne(Zeigen::Aktiv))
            return false;
        QApplication::clipboard()->clear();
        form->MethodeGruppe->button(methode)->setChecked(true);
        form->OpGruppe->button(operation)->setChecked(true);
        form->EditzRe->setText(QStringLiteral("1/2"));
        form->EditzReExit();
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        QWidget* feld = lage == Lage::NeuerText ? form->Editz2Re
            : lage == Lage::Wurzelliste         ? static_cast<QWidget*>(form->Memo1)
            : lage == Lage::Exponent            ? form->ComboBoxHochN->lineEdit()
                                                : form->Editz1Re;
        feld->setFocus(Qt::OtherFocusReason);
        if (!QTest::qWaitFor([feld] { return feld->hasFocus(); }))
            return false;
        if (lage == Lage::NeuerText) {
            form->Editz2Re->selectAll();
            QTest::keyClicks(feld, QStringLiteral("1/3"));
        }
        if (lage == Lage::FeldHaeltFokus) {
            form->Editz1Re->selectAll();
            QTest::keyClicks(feld, QStringLiteral("abc"));
            QTest::keyClick(feld, Qt::Key_Tab);
            if (!QTest::qWaitFor(
                    [this, feld] { return feld->hasFocus() && !form->FeldHaeltFokus(); }))
                return false;
        }
        return true;
    }

    // A key pressed on the window and, while held, repeated by the keyboard
    // `wiederholungen` times before it is let go.
    void Druecke(Qt::Key taste, Qt::KeyboardModifiers umschalter, int wiederholungen)
    {
        QTest::keyPress(form.get(), taste, umschalter);
        const char zeichen = QTest::keyToAscii(taste);
        const QString text = zeichen ? QString(QLatin1Char(zeichen)) : QString();
        for (int i = 0; i < wiederholungen; ++i)
            QTest::simulateEvent(form.get(), true, taste, umschalter, text, true);
        QTest::keyRelease(form.get(), taste, umschalter);
    }

    // The events the key or the click set going, to their end.
    [[nodiscard]] bool Warte()
    {
        QTest::qWait(0);
        return QTest::qWaitFor([this] { return !form->FeldHaeltFokus(); });
    }

    QTemporaryDir ordner;
    std::function<QString(QWidget*, const QString&)> alterDialog;
    QString gewaehlteDatei;
    int dialoge = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
        alterDialog = Dialoge::Speicherort;
        Dialoge::Speicherort = [this](QWidget*, const QString&) {
            ++dialoge;
            return gewaehlteDatei;
        };
    }

    void cleanupTestCase() { Dialoge::Speicherort = alterDialog; }

    // The shortcuts: key, control, whether a click gives it the focus, and
    // its tooltip.
    static void Tabelle()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("nimmtFokus");
        QTest::addColumn<QString>("hinweis");
    }

    static void Zeilen(const char* vorsatz, const std::function<void(QTestData&)>& mehr)
    {
        struct Zeile {
            const char* name;
            int taste;
            Qt::KeyboardModifiers umschalter;
            const char* knopf;
            bool nimmtFokus;
            const char* hinweis;
        };
        const Qt::KeyboardModifiers ohne = Qt::NoModifier;
        const Zeile zeilen[] = {
            {"F5", Qt::Key_F5, ohne, "ButtonBerechneBruch", true, "Berechne (F5)"},
            {"F6", Qt::Key_F6, ohne, "ButtonStarteIter", true, "Start (F6)"},
            {"F7", Qt::Key_F7, ohne, "ButtonIteriere", true, "Iteriere (F7)"},
            {"F8", Qt::Key_F8, ohne, "ButtonZgleichNull", true, "z = 0 (F8)"},
            {"F9", Qt::Key_F9, ohne, "ButtonGleichungLoesen", true, "Löse (F9)"},
            {"Strg++",
                Qt::Key_Plus,
                Qt::ControlModifier,
                "SpeedButtonZoomIn",
                false,
                "Grafikbereich kleiner (Strg++)"},
            {"Strg+-",
                Qt::Key_Minus,
                Qt::ControlModifier,
                "SpeedButtonZoomOut",
                false,
                "Grafikbereich größer (Strg+-)"},
            {"Strg+R",
                Qt::Key_R,
                Qt::ControlModifier,
                "SpeedButtonGrafikReset",
                false,
                "Grafik neu zeichnen (Strg+R)"},
            {"Strg+G",
                Qt::Key_G,
                Qt::ControlModifier,
                "CheckBoxRechnungZeichnen",
                true,
                "Rechnung zeichnen (Strg+G)"},
            {"Strg+J",
                Qt::Key_J,
                Qt::ControlModifier,
                "CheckBoxJulia",
                true,
                "Julia-Menge von z2 hinter der Bahn (Strg+J)"},
            {"Strg+Umschalt+C",
                Qt::Key_C,
                Qt::ControlModifier | Qt::ShiftModifier,
                "SpeedButton1",
                false,
                "Grafik in die Zwischenablage kopieren (Strg+Umschalt+C)"},
            {"Alt+1", Qt::Key_1, Qt::AltModifier, "RadioGroupOp0", true, "z1 + z2 (Alt+1)"},
            {"Alt+2", Qt::Key_2, Qt::AltModifier, "RadioGroupOp1", true, "z1 - z2 (Alt+2)"},
            {"Alt+3", Qt::Key_3, Qt::AltModifier, "RadioGroupOp2", true, "z1 * z2 (Alt+3)"},
            {"Alt+4", Qt::Key_4, Qt::AltModifier, "RadioGroupOp3", true, "z1 / z2 (Alt+4)"},
            {"Alt+5", Qt::Key_5, Qt::AltModifier, "RadioGroupOp4", true, "Kürze z1 (Alt+5)"},
            {"Alt+6", Qt::Key_6, Qt::AltModifier, "RadioGroupOp5", true, "z1 ^ Re(z2) (Alt+6)"},
            {"Alt+D",
                Qt::Key_D,
                Qt::AltModifier,
                "RadioGroupBruchDezimal0",
                true,
                "dezimal (Alt+D)"},
            {"Alt+B",
                Qt::Key_B,
                Qt::AltModifier,
                "RadioGroupBruchDezimal1",
                true,
                "mit Brüchen (Alt+B)"},
        };
        for (const Zeile& z : zeilen) {
            QTestData& zeile = QTest::addRow("%s%s", vorsatz, z.name)
                << z.taste << static_cast<int>(z.umschalter) << QString::fromLatin1(z.knopf)
                << z.nimmtFokus << QString::fromUtf8(z.hinweis);
            mehr(zeile);
        }
    }

    void Hinweise_data()
    {
        Tabelle();
        Zeilen("", [](QTestData&) {});
    }

    // The tooltip names the key; so does the accessible description, after
    // what it said before.
    void Hinweise()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(QString, knopf);
        QFETCH(QString, hinweis);
        QVERIFY(Beginne(Zeigen::Nicht));
        auto* steuerelement = form->findChild<QAbstractButton*>(knopf);
        QVERIFY(steuerelement);
        QCOMPARE(steuerelement->toolTip(), hinweis);
        const QString anzeige = hinweis.section(QLatin1Char('('), -1).chopped(1);
        QVERIFY2(steuerelement->accessibleDescription().endsWith(
                     QStringLiteral("Tastenkürzel ") + anzeige),
            qPrintable(steuerelement->accessibleDescription()));
        const QKeySequence erwartet(
            QKeyCombination(Qt::KeyboardModifiers(umschalter), static_cast<Qt::Key>(taste)));
        int gefunden = 0;
        for (const auto& kuerzel : form->Tastenkuerzel())
            if (kuerzel.befehl == TForm1::Tastenbefehl(steuerelement)) {
                ++gefunden;
                QCOMPARE(kuerzel.taste, erwartet);
                QCOMPARE(kuerzel.anzeige, anzeige);
            }
        QCOMPARE(gefunden, 1);
    }

    // The window has no shortcut this test does not know: the rows above,
    // each clicking a control, saving, Strg+S, and printing, Strg+P, which
    // run their commands.
    void NurBekannteTasten()
    {
        QVERIFY(Beginne(Zeigen::Nicht));
        QCOMPARE(form->Tastenkuerzel().size(), std::size_t{21});
        QStringList befehle;
        for (const auto& kuerzel : form->Tastenkuerzel()) {
            if (auto* knopf = std::get_if<QAbstractButton*>(&kuerzel.befehl)) {
                QVERIFY2(*knopf, qPrintable(kuerzel.anzeige));
                continue;
            }
            const TForm1::Handler h = std::get<TForm1::Handler>(kuerzel.befehl);
            const QString befehl = h == &TForm1::GrafikSpeichernClick ? QStringLiteral("speichern")
                : h == &TForm1::ArbeitsblattDruckenClick              ? QStringLiteral("drucken")
                                                                      : QStringLiteral("?");
            befehle << kuerzel.anzeige + QLatin1Char(' ') + kuerzel.taste.toString() +
                    QLatin1Char(' ') + befehl;
        }
        QCOMPARE(befehle,
            (QStringList{QStringLiteral("Strg+S Ctrl+S speichern"),
                QStringLiteral("Strg+P Ctrl+P drucken")}));
    }

    void WieKlick_data()
    {
        Tabelle();
        QTest::addColumn<int>("lage");
        // Auto-repeat events after the press: the key held down.
        QTest::addColumn<int>("gehalten");
        auto lage = [](Lage l, int gehalten) {
            return [l, gehalten](QTestData& z) { z << static_cast<int>(l) << gehalten; };
        };
        Zeilen("ruhig, ", lage(Lage::Ruhig, 0));
        Zeilen("neuer Text, ", lage(Lage::NeuerText, 0));
        Zeilen("Feld hält Fokus, ", lage(Lage::FeldHaeltFokus, 0));
        Zeilen("Wurzelliste, ", lage(Lage::Wurzelliste, 0));
        Zeilen("Exponent, ", lage(Lage::Exponent, 0));
        Zeilen("gehalten, ", lage(Lage::Ruhig, 2));
    }

    // The key on the window and the mouse click on the control, each in a
    // fresh window prepared alike, leave the same window. The click did
    // something, unless a field kept the focus from the control: then
    // nothing changed at all. A key held down acts once, as one click.
    void WieKlick()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(QString, knopf);
        QFETCH(bool, nimmtFokus);
        QFETCH(int, lage);
        QFETCH(int, gehalten);
        // The method and the operation before differ from any the row selects.
        const int methode = knopf == QStringLiteral("RadioGroupBruchDezimal1") ? 0 : 1;
        const int operation = knopf == QStringLiteral("RadioGroupOp2") ? 3 : 2;

        QVERIFY(Bereite(static_cast<Lage>(lage), methode, operation));
        const Zustand vorher = Stand();
        auto* steuerelement = form->findChild<QAbstractButton*>(knopf);
        QVERIFY(steuerelement);
        QTest::mouseClick(steuerelement, Qt::LeftButton);
        QVERIFY(Warte());
        const Zustand klick = Stand();
        QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));

        QVERIFY(Bereite(static_cast<Lage>(lage), methode, operation));
        Druecke(static_cast<Qt::Key>(taste), Qt::KeyboardModifiers(umschalter), gehalten);
        QVERIFY(Warte());
        const Zustand tastendruck = Stand();

        QCOMPARE(tastendruck.texte, klick.texte);
        QCOMPARE(tastendruck.bild, klick.bild);
        QCOMPARE(tastendruck.ablage, klick.ablage);
        const bool nichts = nimmtFokus && static_cast<Lage>(lage) == Lage::FeldHaeltFokus;
        if (nichts) {
            QCOMPARE(klick.texte, vorher.texte);
            QCOMPARE(klick.bild, vorher.bild);
        } else {
            QVERIFY(klick.texte != vorher.texte || klick.bild != vorher.bild);
        }
    }

    void Ziffernblock_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<double>("xmax");
        QTest::newRow("Strg + Plus") << static_cast<int>(Qt::Key_Plus) << 1.0;
        QTest::newRow("Strg + Minus") << static_cast<int>(Qt::Key_Minus) << 4.0;
    }

    // Plus and minus of the number pad zoom as well.
    void Ziffernblock()
    {
        QFETCH(int, taste);
        QFETCH(double, xmax);
        QVERIFY(Beginne(Zeigen::Aktiv));
        QTest::keyClick(
            form.get(), static_cast<Qt::Key>(taste), Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(static_cast<double>(form->Stand().ansicht.xmax), xmax);
    }

    void Speichern_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<int>("gehalten");
        QTest::newRow("ruhig") << static_cast<int>(Lage::Ruhig) << 0;
        QTest::newRow("neuer Text") << static_cast<int>(Lage::NeuerText) << 0;
        QTest::newRow("Feld hält Fokus") << static_cast<int>(Lage::FeldHaeltFokus) << 0;
        QTest::newRow("gehalten") << static_cast<int>(Lage::Ruhig) << 2;
    }

    // Strg+S saves as the plot's context menu does: the focus stays where it
    // was, a field keeps its text unread, and the plot is written; held
    // down, it asks for the file once.
    void Speichern()
    {
        QFETCH(int, lage);
        QFETCH(int, gehalten);
        QVERIFY(Bereite(static_cast<Lage>(lage), 1, 2));
        const Zustand vorher = Stand();
        gewaehlteDatei = ordner.filePath(QStringLiteral("taste.png"));
        QFile::remove(gewaehlteDatei);
        dialoge = 0;
        Druecke(Qt::Key_S, Qt::ControlModifier, gehalten);
        QVERIFY(Warte());
        QCOMPARE(dialoge, 1);
        QCOMPARE(QImage(gewaehlteDatei).convertToFormat(QImage::Format_RGB32), vorher.bild);
        QCOMPARE(Stand().texte, vorher.texte);
    }
};

QTEST_MAIN(TestTastatur)
#include "test_tastatur.moc"
