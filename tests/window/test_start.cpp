// The window right after start-up: its frame, every control's place, text,
// font and colour, the tab order, the working state and the first paint.
#include "VelorinU.h"
#include "fenstertest.h"
#include "pixel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Returns the text a control shows by trying the Qt classes used in the window one after another;
// for a combo box it is the current text, for a group box its title, for the plain-text memo its
// whole contents.
QString TextVon(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* knopf = qobject_cast<const QAbstractButton*>(w))
        return knopf->text();
    if (auto* gruppe = qobject_cast<const QGroupBox*>(w))
        return gruppe->title();
    if (auto* liste = qobject_cast<const QComboBox*>(w))
        return liste->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    // Returning a marker instead of an empty string makes a row for an unhandled widget class fail
    // with a readable value, since an empty result would match Memo1's expected empty text.
    return QStringLiteral("<unbekannte Art>");
}

}  // namespace

// Each test function starts from a fresh window built by init; the rows of the data-driven tests
// look controls up by object name, so renaming a control in the form breaks these rows rather than
// the code.
class TestStart : public Fenstertest {
    Q_OBJECT

    QWidget* Element(const QString& name) const
    {
        // findChild searches only below the window, never the window itself, so "Form1" is mapped
        // to the form by hand; Lage needs this for every control whose container is the window. A
        // name that matches no child yields null, which callers check with QVERIFY2 so the failure
        // names the control.
        return name == QLatin1String("Form1") ? form.get() : form->findChild<QWidget*>(name);
    }

    // Shows the window and waits until it is both exposed and active; pixel grabs need the window
    // on screen, and key clicks in Tabreihenfolge go to the focus widget, which needs the window
    // active.
    void ZeigeAktiv()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Reads from the canvas's own image in canvas coordinates, not from the screen, so it shows
    // what was drawn even when nothing has been painted on screen yet.
    QRgb Canvaspixel(int x, int y) const
    {
        return Farbwert(form->PaintBox1->Canvas().Bild(), x, y);
    }

private slots:
    // The window is not shown here; only the tests that need a visible window show it, so text,
    // layout and state tests see the window before any paint has run.
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    void Fenster()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Velorin V4"));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QVERIFY(form->isWindow());
        QCOMPARE(form->windowType(), Qt::Window);  // not a tool window, not a dialog
        // Size, minimum and maximum are all equal, which makes the window not resizable.
        QCOMPARE(form->size(), QSize(980, 595));
        QCOMPARE(form->minimumSize(), QSize(980, 595));
        QCOMPARE(form->maximumSize(), QSize(980, 595));
        QCOMPARE(form->pos(), QPoint(363, 145));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(242, 251, 255));
        QCOMPARE(form->font().family(), QStringLiteral("DejaVu Sans Condensed"));
        QCOMPARE(form->font().pixelSize(), 11);
    }

    // One row per control, tagged with its object name so a failing row names the control; several
    // labels share the bullet text, and Memo1 expects an empty string.
    void Starttexte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString punkt = QStringLiteral("• ");
        const std::initializer_list<std::pair<const char*, QString>> zeilen = {
            {"Label5", QStringLiteral("Rechnen mit komplexen Zahlen")},
            {"Label1",
                QStringLiteral("Eingaben (müssen ganze Zahlen oder Brüche sein, z.B.   4/9 )")},
            {"Label7", QStringLiteral("z1 =")},
            {"Editz1Re", QStringLiteral("-3/10")},
            {"Label2", QStringLiteral("+ i ")},
            {"Label12", punkt},
            {"Editz1Im", QStringLiteral("7/10")},
            {"Label8", QStringLiteral("z2 =")},
            {"Editz2Re", QStringLiteral("-3/10")},
            {"Label3", QStringLiteral("+ i")},
            {"Label10", punkt},
            {"Editz2Im", QStringLiteral("7/10")},
            {"Label6", QStringLiteral("Ergebnisse:")},
            {"LabelOp", QStringLiteral("z1 + z2 =")},
            {"EditzRe", QStringLiteral("0/1")},
            {"Label4", QStringLiteral("+ i")},
            {"Label11", punkt},
            {"EditzIm", QStringLiteral("0/1")},
            {"Label_z1_Betrag", QStringLiteral("| z | = ")},
            {"Label9", QStringLiteral("√")},
            {"EditZBetrag", QStringLiteral("( 0 ) = 0")},
            {"GroupBoxOps", QStringLiteral("  Operationen mit z1, z2 ")},
            {"GroupBoxIteration", QStringLiteral("  Iteration  ")},
            {"GroupBoxGleichungLoesen", QStringLiteral("  Gleichung lösen  ")},
            {"GroupBoxGrafik", QStringLiteral("  Grafische Darstellung  ")},
            {"RadioGroupBruchDezimal", QStringLiteral("   Methode   ")},
            {"RadioGroupOp", QStringLiteral("  Berechnungen  ")},
            {"ButtonBerechneBruch", QStringLiteral("Berechne ")},
            {"Label1Iterformel", QStringLiteral("z(n+1)=z(n)²+z2 ")},
            {"LabelN", QStringLiteral("n = 0")},
            {"ButtonStarteIter", QStringLiteral("Start")},
            {"ButtonZgleichNull", QStringLiteral("z = 0")},
            {"ButtonIteriere", QStringLiteral("Iteriere")},
            {"ButtonGleichungLoesen", QStringLiteral("Löse")},
            {"Labelzzhoch", QStringLiteral("x^")},
            {"ComboBoxHochN", QStringLiteral("5")},
            {"Labelgleichz2", QStringLiteral("= z2")},
            {"CheckBoxZ2Zeichnen", QStringLiteral("zeichne z2")},
            {"CheckBoxVerbindeOP", QStringLiteral("verbinde  O mit Xi ")},
            {"Memo1", QString()},
            {"CheckBoxRaster", QStringLiteral("Raster :")},
            {"Labelxscl", QStringLiteral("xscl=")},
            {"Editxscl", QStringLiteral("0,5")},
            {"Labelyscl", QStringLiteral("yscl=")},
            {"Edityscl", QStringLiteral("0,5")},
        };
        // The row tag is the raw name; the name column holds the same name as a QString for
        // Element.
        for (const auto& [name, text] : zeilen)
            QTest::newRow(name) << QString::fromLatin1(name) << text;
    }

    void Starttexte()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* w = Element(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(TextVon(w), text);
    }

    // Buttons are fetched by group id, so the ids must run from zero in the order of these lists.
    void Auswahlen()
    {
        const QStringList methoden{QStringLiteral("dezimal"), QStringLiteral("mit Brüchen")};
        const QStringList operationen{QStringLiteral("z1 + z2"),
            QStringLiteral("z1 - z2"),
            QStringLiteral("z1 * z2"),
            QStringLiteral("z1 / z2"),
            QStringLiteral("Kürze z1"),
            QStringLiteral("z1 ^ Re(z2)")};
        for (int i = 0; i < methoden.size(); ++i)
            QCOMPARE(form->MethodeGruppe->button(i)->text(), methoden[i]);
        for (int i = 0; i < operationen.size(); ++i)
            QCOMPARE(form->OpGruppe->button(i)->text(), operationen[i]);
        QCOMPARE(form->MethodeIndex(), 0);
        QCOMPARE(form->OperationIndex(), 0);

        // Items run from "2" to "16": item i holds i + 2, so the current index 3 shows "5", the
        // same text Starttexte expects for ComboBoxHochN.
        QCOMPARE(form->ComboBoxHochN->count(), 15);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(form->ComboBoxHochN->itemText(i), QString::number(i + 2));
        QCOMPARE(form->ComboBoxHochN->currentIndex(), 3);
        QVERIFY(form->ComboBoxHochN->isEditable());
        QVERIFY(form->ComboBoxHochN->lineEdit());
        QCOMPARE(form->ComboBoxHochN->lineEdit()->text(), QStringLiteral("5"));
        // The window is shown first and the popup checked with QTRY, because the popup view
        // appears only through the event loop; hidePopup closes it so nothing stays open into
        // later tests.
        form->show();
        form->ComboBoxHochN->showPopup();
        QTRY_VERIFY(form->ComboBoxHochN->view()->isVisible());
        QCOMPARE(form->ComboBoxHochN->view()->model()->rowCount(), 15);
        form->ComboBoxHochN->hidePopup();

        for (QCheckBox* box :
            {form->CheckBoxRaster, form->CheckBoxZ2Zeichnen, form->CheckBoxVerbindeOP})
            QVERIFY(!box->isChecked());
        QVERIFY(form->EditZBetrag->isReadOnly());
        QVERIFY(form->Memo1->isReadOnly());
    }

    void Arbeitsstand()
    {
        const TArbeitsstand& s = form->Stand();
        // Turns a fraction into a pair of numerator and denominator so that QCOMPARE can compare
        // both parts at once and print them on failure.
        auto bruch = [](TBruch b) { return QPair<qint64, qint64>(b.Zaehler, b.Nenner); };
        using P = QPair<qint64, qint64>;
        QCOMPARE(bruch(s.z1B.Re), P(-3, 10));
        QCOMPARE(bruch(s.z1B.Im), P(7, 10));
        QCOMPARE(bruch(s.z2B.Re), P(-3, 10));
        QCOMPARE(bruch(s.z2B.Im), P(7, 10));
        QCOMPARE(bruch(s.zB.Re), P(0, 1));
        QCOMPARE(bruch(s.zB.Im), P(0, 1));
        // These values are compared exactly with ==, so any rounding in the start-up state fails
        // the test.
        for (const TKomplex& z : {s.z1D, s.z2D, s.zD}) {
            QVERIFY(z.Re == 0.0L);
            QVERIFY(z.Im == 0.0L);
        }
        QVERIFY(s.ansicht.xmin == -2.0L && s.ansicht.xmax == 2.0L && s.ansicht.ymin == -2.0L &&
            s.ansicht.ymax == 2.0L);
        QVERIFY(s.xscl == 0.5L && s.yscl == 0.5L);
        QCOMPARE(s.raster, false);
        QCOMPARE(s.n, 0);
        QCOMPARE(s.ersterPaint, true);
        QVERIFY(s.wurzeln.empty());
        QCOMPARE(s.hochN, 0);
        // The halves of the last field read at start-up, EditzIm's "0/1".
        QCOMPARE(QString::fromStdString(s.zaehlerText), QStringLiteral("0"));
        QCOMPARE(QString::fromStdString(s.nennerText), QStringLiteral("1"));
        // The global drawing canvas must be the one owned by PaintBox1, which is the canvas that
        // Canvaspixel reads.
        QCOMPARE(ZeichenCanvas, &form->PaintBox1->Canvas());
    }

    // Each row gives a control, the object name of its expected parent and its rectangle in that
    // parent's coordinates, so a control inside a group box is placed relative to the box, not the
    // window.
    void Lage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("behaelter");
        QTest::addColumn<QRect>("rechteck");
        struct Zeile {
            const char* name;
            const char* behaelter;
            int x, y, b, h;
        };
        const Zeile zeilen[] = {
            {"Label5", "Form1", 328, 8, 257, 19},
            {"Label1", "Form1", 104, 40, 340, 13},
            {"Label7", "Form1", 72, 59, 28, 16},
            {"Editz1Re", "Form1", 104, 56, 249, 23},
            {"Label2", "Form1", 354, 56, 25, 20},
            {"Label12", "Form1", 376, 59, 8, 15},
            {"Editz1Im", "Form1", 384, 56, 249, 23},
            {"Label8", "Form1", 72, 83, 28, 16},
            {"Editz2Re", "Form1", 104, 80, 249, 23},
            {"Label3", "Form1", 354, 80, 20, 20},
            {"Label10", "Form1", 376, 83, 8, 15},
            {"Editz2Im", "Form1", 384, 80, 249, 23},
            {"Label6", "Form1", 104, 104, 64, 13},
            {"LabelOp", "Form1", 35, 123, 59, 16},
            {"EditzRe", "Form1", 104, 120, 401, 23},
            {"Label4", "Form1", 509, 120, 20, 20},
            {"Label11", "Form1", 532, 123, 8, 15},
            {"EditzIm", "Form1", 542, 120, 427, 23},
            {"Label_z1_Betrag", "Form1", 50, 147, 37, 16},
            {"Label9", "Form1", 90, 147, 10, 20},
            {"EditZBetrag", "Form1", 104, 144, 465, 23},
            {"GroupBoxOps", "Form1", 3, 176, 184, 417},
            {"GroupBoxIteration", "Form1", 192, 176, 121, 417},
            {"GroupBoxGleichungLoesen", "Form1", 316, 176, 256, 417},
            {"GroupBoxGrafik", "Form1", 576, 153, 401, 440},
            {"RadioGroupBruchDezimal", "GroupBoxOps", 32, 32, 121, 81},
            {"RadioGroupOp", "GroupBoxOps", 32, 128, 121, 137},
            {"ButtonBerechneBruch", "GroupBoxOps", 48, 280, 81, 25},
            {"Label1Iterformel", "GroupBoxIteration", 9, 41, 99, 16},
            {"LabelN", "GroupBoxIteration", 16, 81, 33, 16},
            {"ButtonStarteIter", "GroupBoxIteration", 8, 104, 49, 25},
            {"ButtonZgleichNull", "GroupBoxIteration", 8, 136, 49, 25},
            {"ButtonIteriere", "GroupBoxIteration", 8, 168, 73, 25},
            {"ButtonGleichungLoesen", "GroupBoxGleichungLoesen", 24, 26, 57, 25},
            {"Labelzzhoch", "GroupBoxGleichungLoesen", 96, 29, 17, 18},
            {"ComboBoxHochN", "GroupBoxGleichungLoesen", 118, 28, 45, 24},
            {"Labelgleichz2", "GroupBoxGleichungLoesen", 170, 29, 29, 18},
            {"CheckBoxZ2Zeichnen", "GroupBoxGleichungLoesen", 21, 64, 92, 17},
            {"CheckBoxVerbindeOP", "GroupBoxGleichungLoesen", 120, 64, 121, 17},
            {"Memo1", "GroupBoxGleichungLoesen", 8, 84, 238, 328},
            {"CheckBoxRaster", "GroupBoxGrafik", 18, 26, 71, 17},
            {"Labelxscl", "GroupBoxGrafik", 95, 26, 31, 15},
            {"Editxscl", "GroupBoxGrafik", 126, 23, 43, 23},
            {"Labelyscl", "GroupBoxGrafik", 175, 26, 30, 15},
            {"Edityscl", "GroupBoxGrafik", 206, 23, 43, 23},
            {"SpeedButtonZoomOut", "GroupBoxGrafik", 282, 16, 23, 22},
            {"SpeedButtonZoomIn", "GroupBoxGrafik", 306, 16, 23, 22},
            {"SpeedButton1", "GroupBoxGrafik", 338, 16, 23, 22},
            {"SpeedButtonGrafikReset", "GroupBoxGrafik", 370, 16, 23, 22},
            {"PaintBox1", "GroupBoxGrafik", 10, 50, 380, 380},
        };
        for (const Zeile& z : zeilen)
            QTest::newRow(z.name) << QString::fromLatin1(z.name) << QString::fromLatin1(z.behaelter)
                                  << QRect(z.x, z.y, z.b, z.h);
    }

    // Every control at its place in its container. A label or a check box
    // may be larger than the layout gives where its text needs more room.
    void Lage()
    {
        QFETCH(QString, name);
        QFETCH(QString, behaelter);
        QFETCH(QRect, rechteck);
        QWidget* w = Element(name);
        QVERIFY2(w, qPrintable(name));
        // The parent check comes first, so the position compared next is known to be in the stated
        // container's coordinates.
        QCOMPARE(w->parentWidget(), Element(behaelter));
        QCOMPARE(w->pos(), rechteck.topLeft());
        // For labels and check boxes the expected rectangle is only a lower bound, and the width
        // must also hold the size hint so the text is not cut off; every other control must match
        // the size exactly.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
            QVERIFY(w->width() >= rechteck.width());
            QVERIFY(w->height() >= rechteck.height());
            QVERIFY(w->width() >= w->sizeHint().width());
        } else {
            QCOMPARE(w->size(), rechteck.size());
        }
    }

    // Row names carry a font name and size; the expected family is the second column and the pixel
    // size repeats the number in the row name, e.g. "Label1 Tahoma 11" expects DejaVu Sans
    // Condensed at 11 pixels, bold and not underlined.
    void Schriften_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("unterstrichen");
        // The stand-ins of Arial, of Tahoma and MS Sans Serif, and of Symbol.
        const QString arial = QStringLiteral("Liberation Sans"),
                      dejavu = QStringLiteral("DejaVu Sans Condensed"),
                      symbol = QStringLiteral("FreeSans");
        QTest::newRow("Label5 Tahoma 16") << "Label5" << dejavu << 16 << true << false;
        QTest::newRow("Label1 Tahoma 11") << "Label1" << dejavu << 11 << true << false;
        QTest::newRow("Label7 MS Sans Serif 13") << "Label7" << dejavu << 13 << true << false;
        QTest::newRow("Editz1Re Arial 12") << "Editz1Re" << arial << 12 << true << false;
        QTest::newRow("Label2 MS Sans Serif 16") << "Label2" << dejavu << 16 << true << false;
        // Label12 is the only row that expects a font that is not bold.
        QTest::newRow("Label12 Symbol 12") << "Label12" << symbol << 12 << false << false;
        QTest::newRow("Label_z1_Betrag Arial 13")
            << "Label_z1_Betrag" << arial << 13 << true << false;
        QTest::newRow("Label9 Symbol 16") << "Label9" << symbol << 16 << true << false;
        QTest::newRow("EditZBetrag Arial 12") << "EditZBetrag" << arial << 12 << true << false;
        QTest::newRow("GroupBoxOps Arial 13") << "GroupBoxOps" << arial << 13 << true << false;
        QTest::newRow("GroupBoxGrafik MS Sans Serif 13")
            << "GroupBoxGrafik" << dejavu << 13 << true << false;
        QTest::newRow("RadioGroupOp Arial 12") << "RadioGroupOp" << arial << 12 << true << false;
        // RadioGroupOp0 is checked separately from RadioGroupOp, so the font must reach that child
        // control too, not only the group.
        QTest::newRow("RadioGroupOp0 Arial 12") << "RadioGroupOp0" << arial << 12 << true << false;
        QTest::newRow("ButtonBerechneBruch MS Sans Serif 13")
            << "ButtonBerechneBruch" << dejavu << 13 << true << false;
        QTest::newRow("Label1Iterformel Arial 13 underlined")
            << "Label1Iterformel" << arial << 13 << true << true;
        QTest::newRow("Labelzzhoch Arial 15") << "Labelzzhoch" << arial << 15 << true << false;
        QTest::newRow("ComboBoxHochN Arial 13") << "ComboBoxHochN" << arial << 13 << true << false;
        QTest::newRow("CheckBoxVerbindeOP Arial 12")
            << "CheckBoxVerbindeOP" << arial << 12 << true << false;
        QTest::newRow("Memo1 Arial 13") << "Memo1" << arial << 13 << true << false;
        QTest::newRow("Labelxscl Arial 12") << "Labelxscl" << arial << 12 << true << false;
    }

    void Schriften()
    {
        QFETCH(QString, name);
        QFETCH(QString, familie);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(bool, unterstrichen);
        QWidget* w = Element(name);
        QVERIFY2(w, qPrintable(name));
        // The requested family and the family the font system actually resolves must both match,
        // so a family that is not installed fails on the second check even when the first one
        // passes.
        QCOMPARE(w->font().family(), familie);
        QCOMPARE(QFontInfo(w->font()).family(), familie);  // installed, not substituted
        QCOMPARE(w->font().pixelSize(), pixel);
        QCOMPARE(w->font().bold(), fett);
        QCOMPARE(w->font().underline(), unterstrichen);
    }

    void Schriftfarben()
    {
        // QLabel draws its text in the WindowText role, so the colour is read from each label's
        // palette there.
        QCOMPARE(form->Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(form->Label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(form->LabelOp->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    // The pixels on the screen: the window, each group box and the two white
    // labels in their exact colours; radio groups take their box's colour.
    void Hintergruende_data()
    {
        // Points are in window coordinates, because the test grabs the whole window.
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<QRgb>("farbe");
        QTest::newRow("Fenster") << QPoint(20, 20) << qRgb(242, 251, 255);
        QTest::newRow("Fenster unter den Feldern") << QPoint(700, 150) << qRgb(242, 251, 255);
        QTest::newRow("GroupBoxOps") << QPoint(13, 556) << qRgb(255, 243, 232);
        QTest::newRow("GroupBoxIteration") << QPoint(252, 476) << qRgb(244, 255, 244);
        QTest::newRow("GroupBoxGleichungLoesen") << QPoint(436, 233) << qRgb(255, 242, 242);
        QTest::newRow("GroupBoxGrafik") << QPoint(971, 453) << qRgb(255, 244, 255);
        // A group box offset plus a radio group offset plus a step inward: x = 3 + 32 + 100 = 135
        // and y = 176 + 128 + 125 = 429 lie inside RadioGroupOp, which spans 35 to 156 and 304 to
        // 441 in the window.
        QTest::newRow("RadioGroupOp innen")
            << QPoint(3 + 32 + 100, 176 + 128 + 125) << qRgb(255, 243, 232);
        QTest::newRow("RadioGroupBruchDezimal innen")
            << QPoint(3 + 32 + 110, 176 + 32 + 40) << qRgb(255, 243, 232);
        // Near the right end of Editz1Re: 344 is within 104 to 352, and 68 is within 56 to 78.
        QTest::newRow("Editz1Re weiss") << QPoint(104 + 240, 56 + 12) << Weiss;
        QTest::newRow("Memo1 weiss") << QPoint(316 + 8 + 100, 176 + 84 + 200) << Weiss;
    }

    void Hintergruende()
    {
        QFETCH(QPoint, punkt);
        QFETCH(QRgb, farbe);
        ZeigeAktiv();
        // grab renders the window into an image, and the colour must match exactly, with no
        // tolerance.
        const QImage bild = form->grab().toImage();
        QCOMPARE(Farbwert(bild, punkt), farbe);
    }

    void WeisseLabels()
    {
        ZeigeAktiv();
        const QImage bild = form->grab().toImage();
        // Both labels are direct children of the window, so their geometry is already in the
        // coordinates of the grabbed window image.
        for (QLabel* label : {form->Label1, form->Label6}) {
            int weiss = 0, fenster = 0;
            const QRect r = label->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb p = Farbwert(bild, x, y);
                    weiss += p == Weiss;
                    fenster += p == qRgb(242, 251, 255);
                }
            // Text pixels count as neither white nor window colour, so the test asks only for a
            // majority of white; for a 340 by 13 label that is more than 2210 of its 4420 pixels.
            QVERIFY2(weiss > r.width() * r.height() / 2, qPrintable(label->objectName()));
            // Not a single pixel may show the window colour, so the white background must fill the
            // label's whole rectangle.
            QCOMPARE(fenster, 0);
        }
    }

    // Tab moves through the window's fields, then through each group box in
    // its own order, the boxes in the window's order, then the modulus field.
    void Tabreihenfolge()
    {
        ZeigeAktiv();
        // Focus is given with a tab reason so the chain starts as if reached by Tab.
        form->Editz1Re->setFocus(Qt::TabFocusReason);
        QStringList folge{QApplication::focusWidget()->objectName()};
        // At most 30 presses, so a tab chain that cycles without reaching EditZBetrag still ends,
        // and the comparison then shows the sequence it took.
        for (int i = 0; i < 30 && folge.last() != QLatin1String("EditZBetrag"); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget* fokus = QApplication::focusWidget();
            while (fokus && fokus->objectName().isEmpty())  // the list's own line edit
                fokus = fokus->parentWidget();
            // If no widget holds focus the list records a marker instead of stopping, so the
            // mismatch is visible in the comparison.
            folge << (fokus ? fokus->objectName() : QStringLiteral("<keiner>"));
        }
        const QStringList erwartet{"Editz1Re",
            "Editz1Im",
            "Editz2Re",
            "Editz2Im",
            "EditzRe",
            "EditzIm",
            // GroupBoxOps: RadioGroupOp, ButtonBerechneBruch, RadioGroupBruchDezimal
            "RadioGroupOp0",
            "ButtonBerechneBruch",
            "RadioGroupBruchDezimal0",
            // GroupBoxGleichungLoesen
            "ButtonGleichungLoesen",
            "ComboBoxHochN",
            "Memo1",
            "CheckBoxVerbindeOP",
            "CheckBoxZ2Zeichnen",
            // GroupBoxGrafik
            "Editxscl",
            "Edityscl",
            "CheckBoxRaster",
            // GroupBoxIteration
            "ButtonStarteIter",
            "ButtonZgleichNull",
            "ButtonIteriere",
            "EditZBetrag"};
        QCOMPARE(folge, erwartet);
    }

    void KeinFokusOhneTabulator()
    {
        // A control passes when its focus policy lacks the tab bit; NoFocus and ClickFocus pass,
        // while TabFocus and StrongFocus fail.
        for (QWidget* w : std::initializer_list<QWidget*>{form->SpeedButtonZoomOut,
                 form->SpeedButtonZoomIn,
                 form->SpeedButton1,
                 form->SpeedButtonGrafikReset,
                 form->PaintBox1,
                 form->Label1,
                 form->LabelOp})
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
    }

    // The first paint draws the empty coordinate system; a later paint leaves
    // the plot alone, so what was drawn since stays.
    void ErsterPaintZeichnetEinmal()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The flag is cleared by the first paint, which comes through the event loop after the
        // window is exposed, so QTRY waits for it.
        QTRY_VERIFY(!form->Stand().ersterPaint);
        // The canvas is 380 pixels wide and the view runs from -2 to 2, so the axes cross at its
        // centre, 190.
        QCOMPARE(Canvaspixel(190, 100), Schwarz);  // vertical axis
        QCOMPARE(Canvaspixel(100, 190), Schwarz);  // horizontal axis
        QCOMPARE(Canvaspixel(284, 187), Schwarz);  // tick at x = 1
        QCOMPARE(Canvaspixel(100, 100), Weiss);
        // The plot area shows the surface.
        QTRY_COMPARE(Farbwert(form->PaintBox1->grab().toImage(), 190, 100), Schwarz);

        // After the canvas is filled with red, repainting both the window and the plot must leave
        // it red; if a later paint drew the axes again, the point at 190, 100 would turn black and
        // both checks below would fail.
        LoescheCanvas(QColor(255, 0, 0));
        form->repaint();
        form->PaintBox1->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(Canvaspixel(190, 100), Rot);
        QCOMPARE(Farbwert(form->PaintBox1->grab().toImage(), 190, 100), Rot);
        QCOMPARE(form->Stand().ersterPaint, false);
    }

    // A first paint that cannot read a spacing shows the error after the
    // paint, leaves the plot white and tries again at the next paint.
    void ErsterPaintMitFehler()
    {
        // A spacing text that cannot be read as a number makes the first paint fail; the field
        // uses a comma as decimal separator, as in "0,5".
        form->Editxscl->setText(QStringLiteral("abc"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The error appears only after the paint, so QTRY waits until exactly one entry is open
        // before it is taken.
        QTRY_COMPARE(protokoll->Offen().size(), 1);
        QCOMPARE(protokoll->Nimm(), QStringList{"Fehler: 'abc' ist kein gültiger Gleitkommawert."});
        // A failed first paint keeps the flag set and draws nothing, so the next paint tries
        // again.
        QVERIFY(form->Stand().ersterPaint);
        QCOMPARE(Canvaspixel(190, 100), Weiss);

        form->Editxscl->setText(QStringLiteral("0,5"));
        // repaint paints at once, so the flag and the canvas can be checked right after it without
        // waiting.
        form->repaint();
        QCOMPARE(form->Stand().ersterPaint, false);
        QCOMPARE(Canvaspixel(190, 100), Schwarz);
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
