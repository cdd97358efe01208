// The window's colours under a dark desktop palette: every text the layout
// gives no colour of its own stays readable (WCAG 2 contrast of at least
// 4.5:1, measured on the rendered pixels), and the window looks exactly as
// under the light palette, in every palette group.
#include "farben.h"
#include "fenstertest.h"
#include "kontrast.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// What a platform theme sets for a dark scheme: light text on dark
// backgrounds in all three groups.
QPalette DunklePalette()
{
    QPalette p;
    const QColor hell(240, 240, 240), dunkel(45, 45, 45), feld(30, 30, 30);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = g == QPalette::Disabled;
        const QColor text = aus ? QColor(128, 128, 128) : hell;
        p.setColor(g, QPalette::Window, dunkel);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, feld);
        p.setColor(g, QPalette::AlternateBase, QColor(55, 55, 55));
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::PlaceholderText, QColor(160, 160, 160));
        p.setColor(g, QPalette::Button, QColor(60, 60, 60));
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::BrightText, QColor(255, 80, 80));
        p.setColor(g, QPalette::Highlight, QColor(20, 80, 150));
        p.setColor(g, QPalette::HighlightedText, hell);
        p.setColor(g, QPalette::Light, QColor(90, 90, 90));
        p.setColor(g, QPalette::Midlight, QColor(75, 75, 75));
        p.setColor(g, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(g, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(g, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(g, QPalette::ToolTipBase, feld);
        p.setColor(g, QPalette::ToolTipText, hell);
        p.setColor(g, QPalette::Link, QColor(100, 160, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(200, 120, 255));
    }
    return p;
}

// The application palette changes as a platform theme changes it; the
// widgets hear of it through the event loop.
void Verdunkle()
{
    QApplication::setPalette(DunklePalette());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage Bild(QWidget* fenster, const QRect& bereich)
{
    return fenster->grab(bereich).toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb HaeufigsteFarbe(const QImage& bild)
{
    QHash<QRgb, int> anzahl;
    QRgb beste = 0;
    int meiste = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const int n = ++anzahl[bild.pixel(x, y)];
            if (n > meiste) {
                meiste = n;
                beste = bild.pixel(x, y);
            }
        }
    return beste;
}

// A text of the window: where it stands and how to take it away for a moment.
struct Text {
    QString name;
    QWidget* steuerelement;
    QRect bereich;  // in the steuerelement's coordinates
    std::function<void(bool mitText)> zeige;
};

// The contrast of a text against its own background on the rendered pixels.
// The pixels that change when the text goes are its ink, unless they show
// the background there (what the text covered, such as a group box frame).
// Each ink pixel is compared with the pixel the window shows there without
// the text; the strongest of them is the text's colour at full coverage.
double TextKontrast(QWidget* fenster, const Text& text, int* tinte)
{
    const QRect bereich(
        text.steuerelement->mapTo(fenster, text.bereich.topLeft()), text.bereich.size());
    const QImage mit = Bild(fenster, bereich);
    text.zeige(false);
    const QImage ohne = Bild(fenster, bereich);
    text.zeige(true);
    const QRgb grund = HaeufigsteFarbe(ohne);
    double staerkster = 1.0;
    *tinte = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            const QRgb a = mit.pixel(x, y), b = ohne.pixel(x, y);
            if (a == b || a == grund)
                continue;
            ++*tinte;
            staerkster = std::max(staerkster, Kontrast(a, b));
        }
    return staerkster;
}

// Every text in the window whose colour the layout leaves to the palette:
// labels, fields, the exponent list, the root list, buttons, check boxes,
// radio buttons and group box titles. Only the red and blue captions have
// colours of their own.
QList<Text> Texte(TForm1& form)
{
    const QStringList eigeneFarbe{"Label5", "Label1", "Label6"};
    QList<Text> texte;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (eigeneFarbe.contains(label->objectName()) || label->text().isEmpty())
            continue;
        const QString inhalt = label->text();
        texte.append({label->objectName(), label, label->rect(), [label, inhalt](bool mit) {
                          label->QLabel::setText(mit ? inhalt : QString());
                      }});
    }
    for (QLineEdit* feld : form.findChildren<QLineEdit*>()) {
        const QString inhalt = feld->text();
        QWidget* benannt = feld->objectName().isEmpty() ? feld->parentWidget() : feld;
        // Inside the field's frame.
        texte.append({benannt->objectName(),
            feld,
            feld->rect().adjusted(3, 3, -3, -3),
            [feld, inhalt](bool mit) { feld->setText(mit ? inhalt : QString()); }});
    }
    for (QAbstractButton* knopf : form.findChildren<QAbstractButton*>()) {
        if (knopf->text().isEmpty())
            continue;
        const QString inhalt = knopf->text();
        texte.append({knopf->objectName(), knopf, knopf->rect(), [knopf, inhalt](bool mit) {
                          knopf->setText(mit ? inhalt : QString());
                      }});
    }
    for (QGroupBox* gruppe : form.findChildren<QGroupBox*>()) {
        const QString titel = gruppe->title();
        // Only the title's own place: without a title the frame takes it.
        QStyleOptionGroupBox option;
        option.initFrom(gruppe);
        option.text = titel;
        option.textAlignment = gruppe->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect ort = gruppe->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
        texte.append({gruppe->objectName(), gruppe, ort, [gruppe, titel](bool mit) {
                          gruppe->setTitle(mit ? titel : QString());
                      }});
    }
    QPlainTextEdit* memo = form.Memo1;
    const QString zeilen = memo->toPlainText();
    texte.append(
        {memo->objectName(), memo->viewport(), memo->viewport()->rect(), [memo, zeilen](bool mit) {
             memo->setPlainText(mit ? zeilen : QString());
         }});
    return texte;
}

}  // namespace

class TestFarben : public Fenstertest {
    Q_OBJECT

    QPalette hell;
    std::unique_ptr<QWidget> anderes;

    // Text in every field and list: the roots after "Löse".
    void Fuelle()
    {
        form->ButtonGleichungLoesen->click();
        QVERIFY(!form->Memo1->toPlainText().isEmpty());
        for (QLineEdit* feld : form->findChildren<QLineEdit*>())
            QVERIFY2(!feld->text().isEmpty(), qPrintable(feld->objectName()));
    }

    // Another window takes the activation, so that the window is inactive.
    [[nodiscard]] bool Inaktiv()
    {
        anderes = std::make_unique<QWidget>();
        anderes->show();
        anderes->activateWindow();
        return QTest::qWaitForWindowActive(anderes.get()) && !form->isActiveWindow();
    }

    // The whole window. A disabled glyph button's picture is made by the
    // toolkit from the application palette; the window never disables its
    // controls, so in the disabled group the glyph buttons are left out.
    QImage Fensterbild()
    {
        QImage bild = Bild(form.get(), form->rect());
        if (!form->isEnabled()) {
            QPainter maler(&bild);
            for (QToolButton* glyph : form->findChildren<QToolButton*>())
                maler.fillRect(QRect(glyph->mapTo(form.get(), QPoint()), glyph->size()), Qt::black);
        }
        return bild;
    }

private slots:
    // The cursor of the focused field shows all the time, so that two
    // pictures of the same window are equal.
    void initTestCase()
    {
        hell = QApplication::palette();
        QApplication::setCursorFlashTime(0);
    }

protected:
    void Aufraeumen() override
    {
        anderes.reset();
        QApplication::setPalette(hell);
    }

private slots:
    void Kontrast_data()
    {
        QTest::addColumn<QString>("dunkel");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("dunkel beim Start, aktiv") << "beim Start" << true;
        QTest::newRow("dunkel beim Start, inaktiv") << "beim Start" << false;
        QTest::newRow("dunkel im Lauf, aktiv") << "im Lauf" << true;
        QTest::newRow("dunkel im Lauf, inaktiv") << "im Lauf" << false;
        QTest::newRow("hell, aktiv") << "nie" << true;
    }

    // Every text reaches 4.5:1 against its own background.
    void Kontrast()
    {
        QFETCH(QString, dunkel);
        QFETCH(bool, aktiv);
        if (dunkel == QLatin1String("beim Start"))
            Verdunkle();
        QVERIFY(Beginne(Zeigen::Aktiv));
        Fuelle();
        if (dunkel == QLatin1String("im Lauf"))
            Verdunkle();
        if (!aktiv)
            QVERIFY(Inaktiv());
        QCOMPARE(form->isActiveWindow(), aktiv);
        const QList<Text> texte = Texte(*form);
        QVERIFY(texte.size() >= 40);
        QStringList schwach;
        for (const Text& text : texte) {
            int tinte = 0;
            const double kontrast = TextKontrast(form.get(), text, &tinte);
            if (kontrast < 4.5)
                schwach << QStringLiteral("%1 %2:1 (%3 Pixel Schrift)")
                               .arg(text.name)
                               .arg(kontrast, 0, 'f', 2)
                               .arg(tinte);
        }
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral("; "))));
    }

    void WieHell_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::newRow("aktiv") << 0;
        QTest::newRow("inaktiv") << 1;
        QTest::newRow("gesperrt") << 2;
    }

    // Under the dark palette, set while the window is open or before it is
    // built, every pixel of the window is the one of the light palette: in
    // the active, the inactive and the disabled group.
    void WieHell()
    {
        QFETCH(int, zustand);
        auto bereite = [this, zustand]() -> bool {
            if (!Beginne(Zeigen::Aktiv))
                return false;
            Fuelle();
            if (zustand == 1 && !Inaktiv())
                return false;
            if (zustand == 2)
                form->setEnabled(false);
            return true;
        };
        QVERIFY(bereite());
        const QImage beiHell = Fensterbild();
        Verdunkle();
        QCOMPARE(Fensterbild(), beiHell);

        anderes.reset();
        const QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));
        QVERIFY(bereite());
        QCOMPARE(Fensterbild(), beiHell);
    }

    // Under the light palette the window is drawn as with the application's
    // palette and the layout's window colour and white fields alone.
    void HellUnveraendert()
    {
        QVERIFY(Beginne(Zeigen::Aktiv));
        Fuelle();
        const QImage mitTabelle = Fensterbild();
        QPalette allein = QApplication::palette();
        allein.setColor(QPalette::Window, QColor(242, 251, 255));
        allein.setColor(QPalette::Base, Qt::white);
        form->setPalette(allein);
        QCOMPARE(Fensterbild(), mitTabelle);
        form->setEnabled(false);
        const QImage gesperrtAllein = Fensterbild();
        SetzeFensterfarben(*form);
        QCOMPARE(Fensterbild(), gesperrtAllein);
    }
};

QTEST_MAIN(TestFarben)
#include "test_farben.moc"
