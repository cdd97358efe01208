// The view controls of the plot: tick-spacing fields, grid, reset, clipboard
// and the four picture buttons.
#include "VelorinU.h"
#include "fenstertest.h"
#include "knopfbilder.h"
#include "pixel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

// Each test starts from the window that init opens and reads colours from the plot canvas's own
// image, so a redraw shows in Pixel at once without waiting for the screen; only
// NeuzeichnenMitFehlerhaftemAbstand also looks at a grab of the widget.
class TestAnsicht : public Fenstertest {
    Q_OBJECT

    QRgb Pixel(int x, int y) const { return Farbwert(form->PaintBox1->Canvas().Bild(), x, y); }

    // Scans every pixel of the canvas image and stops at the first one that is not opaque white;
    // an image with no pixels counts as all white.
    bool AllesWeiss() const
    {
        const QImage& bild = form->PaintBox1->Canvas().Bild();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (Farbwert(bild, x, y) != Weiss)
                    return false;
        return true;
    }

private slots:
    // Runs before each test function, so no test sees the fields, view or boxes of another; if the
    // start fails, that test fails here.
    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

    // Every row runs once for each field, its name prefixed "xscl " or "yscl ". A negative spacing
    // loses its sign, 0 and -0 become 1, and a valid text stays as typed, blanks and exponent
    // included. Text that is no number, including "0.5" with a point where the comma is expected,
    // stays in the field, keeps the stored 0.5 and keeps the focus.
    void Abstandsfelder_data()
    {
        QTest::addColumn<bool>("xFeld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("fokusZurueck");
        for (bool x : {true, false}) {
            const char* f = x ? "xscl " : "yscl ";
            QTest::addRow("%snegativ", f) << x << "-0,25"
                                          << "0,25" << 0.25 << false;
            QTest::addRow("%snegativ ganz", f) << x << "-3"
                                               << "3" << 3.0 << false;
            QTest::addRow("%snull", f) << x << "0"
                                       << "1" << 1.0 << false;
            QTest::addRow("%sminus null", f) << x << "-0"
                                             << "1" << 1.0 << false;
            QTest::addRow("%spositiv bleibt", f) << x << "0,75"
                                                 << "0,75" << 0.75 << false;
            QTest::addRow("%sBlanks bleiben", f) << x << " 2 "
                                                 << " 2 " << 2.0 << false;
            QTest::addRow("%sExponent", f) << x << "1E-1"
                                           << "1E-1" << 0.1 << false;
            QTest::addRow("%skeine Zahl", f) << x << "abc"
                                             << "abc" << 0.5 << true;
            QTest::addRow("%sPunkt", f) << x << "0.5"
                                        << "0.5" << 0.5 << true;
        }
    }

    // Leaving the field with Tab is what runs its exit handler; the short wait lets events queued
    // by that key run before the checks.
    void Abstandsfelder()
    {
        QFETCH(bool, xFeld);
        QFETCH(QString, text);
        QFETCH(QString, danach);
        QFETCH(double, wert);
        QFETCH(bool, fokusZurueck);
        QLineEdit* feld = xFeld ? form->Editxscl : form->Edityscl;
        // copy() takes a deep snapshot; holding only the reference would change along with the
        // canvas and make the final comparison pass every time.
        const QImage vorher = form->PaintBox1->Canvas().Bild().copy();
        // The field must have the focus first, so that Tab moves the focus away and the field sees
        // itself being left.
        feld->setFocus(Qt::MouseFocusReason);
        feld->setText(text);
        QTest::keyClick(feld, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(feld->text(), danach);
        const long double gespeichert = xFeld ? form->Stand().xscl : form->Stand().yscl;
        QCOMPARE(static_cast<double>(gespeichert), wert);
        // The focus stays on the field only when its text was rejected.
        QCOMPARE(QApplication::focusWidget() == feld, fokusZurueck);
        // Nothing is redrawn until the next redraw.
        QVERIFY(form->PaintBox1->Canvas().Bild() == vorher);
    }

    // The new spacing shows at the next redraw: a tick at x = 0,25.
    void AbstandZeigtSichBeimNaechstenNeuzeichnen()
    {
        // With the view of this window, column 213 lies a quarter unit right of the y axis at
        // column 190; rows 187 and 192 hold parts of the tick drawn across the x axis.
        form->Editxscl->setFocus(Qt::MouseFocusReason);
        form->Editxscl->setText(QStringLiteral("-0,25"));
        QTest::keyClick(form->Editxscl, Qt::Key_Tab);
        // Still white right after Tab: the exit handler stores the spacing but does not redraw.
        QCOMPARE(Pixel(213, 187), Weiss);
        form->SpeedButtonGrafikReset->click();
        QCOMPARE(Pixel(213, 187), Schwarz);
        QCOMPARE(Pixel(213, 192), Schwarz);
    }

    void Raster()
    {
        // A click stores the grid state at once, but the silver lines appear only with the reset's
        // redraw.
        QTest::mouseClick(form->CheckBoxRaster, Qt::LeftButton);
        QVERIFY(form->CheckBoxRaster->isChecked());
        QCOMPARE(form->Stand().raster, true);
        QCOMPARE(Pixel(47, 100), Weiss);  // nothing visible yet
        QTest::mouseClick(form->SpeedButtonGrafikReset, Qt::LeftButton);
        // One grid line per tick spacing, 47 or 48 pixels apart; column 190 holds the axis, drawn
        // after the grid and so covering its line.
        for (int spalte : {47, 95, 142, 237, 284, 332})
            QCOMPARE(Pixel(spalte, 100), Silber);
        QCOMPARE(Pixel(100, 47), Silber);
        QCOMPARE(Pixel(190, 100), Schwarz);  // the axis over the grid line

        // Unchecking leaves the drawn lines in place until the next redraw wipes them.
        QTest::mouseClick(form->CheckBoxRaster, Qt::LeftButton);
        QCOMPARE(form->Stand().raster, false);
        QCOMPARE(Pixel(47, 100), Silber);
        form->SpeedButtonGrafikReset->click();
        QCOMPARE(Pixel(47, 100), Weiss);
    }

    // The reset redraws the current view, not the start view, and wipes
    // whatever was drawn.
    void ResetBehaeltAnsicht()
    {
        // The view is changed in the stored state directly, so no field or zoom takes part; the
        // red fill proves that the reset clears the whole canvas.
        TArbeitsstand& s = form->Stand();
        s.ansicht.xmin = s.ansicht.ymin = -4.0L;
        s.ansicht.xmax = s.ansicht.ymax = 4.0L;
        LoescheCanvas(QColor(255, 0, 0));
        QTest::mouseClick(form->SpeedButtonGrafikReset, Qt::LeftButton);
        QCOMPARE(Pixel(5, 5), Weiss);
        // 380 pixels across -4..4 give 47.5 pixels per unit, so 0,5 lies 23.75 pixels from the
        // centre 190: column 213, and 166 for -0,5.
        QCOMPARE(Pixel(213, 188), Schwarz);  // tick at 0,5 of the view -4..4
        QCOMPARE(Pixel(166, 188), Schwarz);  // tick at -0,5
        QVERIFY(s.ansicht.xmin == -4.0L && s.ansicht.xmax == 4.0L);
    }

    // A redraw while a field holds no number: the plot stays white and the
    // error box names the text.
    void NeuzeichnenMitFehlerhaftemAbstand_data()
    {
        // One row for each field.
        QTest::addColumn<bool>("xFeld");
        QTest::newRow("xscl") << true;
        QTest::newRow("yscl") << false;
    }

    void NeuzeichnenMitFehlerhaftemAbstand()
    {
        QFETCH(bool, xFeld);
        (xFeld ? form->Editxscl : form->Edityscl)->setText(QStringLiteral("abc"));
        form->SpeedButtonGrafikReset->click();
        QCOMPARE(protokoll->Nimm(), QStringList{"Fehler: 'abc' ist kein gültiger Gleitkommawert."});
        QVERIFY(AllesWeiss());
        // The grab shows what is painted on the screen; QTRY_COMPARE waits for the repaint, and
        // column 190 is where the y axis would otherwise be.
        QTRY_COMPARE(Farbwert(form->PaintBox1->grab().toImage(), 190, 100), Weiss);
    }

    // A spacing its exit handler has not seen yet is drawn by its rule, so
    // the tick runs end: -1 and 0 draw ticks every 1. The field keeps its text.
    void NeuzeichnenMitUngeprueftemAbstand_data()
    {
        // Typed without leaving the field, so neither "-1" nor "0" is corrected before the reset
        // reads it.
        QTest::addColumn<QString>("text");
        QTest::newRow("negativ") << "-1";
        QTest::newRow("null") << "0";
    }

    void NeuzeichnenMitUngeprueftemAbstand()
    {
        QFETCH(QString, text);
        form->Editxscl->setText(text);
        form->Edityscl->setText(text);
        form->SpeedButtonGrafikReset->click();
        // At 95 pixels per unit, x = 1 is column 190 + 95 = 284 and y = 1 is row 190 - 95 = 95;
        // the half-unit positions stay white.
        QCOMPARE(Pixel(284, 187), Schwarz);  // tick at x = 1
        QCOMPARE(Pixel(237, 187), Weiss);  // none at x = 0,5
        QCOMPARE(Pixel(187, 95), Schwarz);  // tick at y = 1
        QCOMPARE(Pixel(187, 142), Weiss);  // none at y = 0,5
        QCOMPARE(form->Editxscl->text(), text);
    }

    void Zwischenablage()
    {
        // The grid gives the copied picture lines worth comparing, and clearing the clipboard
        // keeps an earlier image from passing the checks.
        form->Stand().raster = true;
        form->SpeedButtonGrafikReset->click();
        QGuiApplication::clipboard()->clear();
        // The picture is on the clipboard before the message shows.
        QSize beimMelden;
        // The wrapper records the clipboard image size at the moment the box appears and then
        // passes the text on to the recorder, so protokoll still sees the message; restoring it
        // after the click ends its reference to the local size.
        const auto aufzeichnen = Dialoge::Meldung;
        Dialoge::Meldung = [&](const QString& text) {
            beimMelden = QGuiApplication::clipboard()->image().size();
            aufzeichnen(text);
        };
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        Dialoge::Meldung = aufzeichnen;
        QCOMPARE(beimMelden, QSize(380, 380));
        QCOMPARE(protokoll->Nimm(), QStringList{"Meldung: Grafik im Clipboard !"});
        const QImage bild = QGuiApplication::clipboard()->image();
        QCOMPARE(bild.size(), QSize(380, 380));
        // Both are converted to RGB32 because the clipboard may return the image in another format
        // or with alpha.
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32),
            form->PaintBox1->Canvas().Bild().convertToFormat(QImage::Format_RGB32));
    }

    // Each row names a tool button by its object name, with the size of its picture and its
    // tooltip.
    void Glyphknoepfe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("ZoomOut") << "SpeedButtonZoomOut" << QSize(22, 22)
                                 << "Grafikbereich größer (Strg+-)";
        QTest::newRow("ZoomIn") << "SpeedButtonZoomIn" << QSize(22, 22)
                                << "Grafikbereich kleiner (Strg++)";
        QTest::newRow("Clipboard") << "SpeedButton1" << QSize(24, 24)
                                   << "Grafik in die Zwischenablage kopieren (Strg+Umschalt+C)";
        QTest::newRow("Reset") << "SpeedButtonGrafikReset" << QSize(20, 20)
                               << "Grafik neu zeichnen (Strg+R)";
    }

    // Besides the tooltip and shortcut text, the checks cover the empty focus policy, so a click
    // keeps the focus where it was, and an icon of exactly the picture's size.
    void Glyphknoepfe()
    {
        QFETCH(QString, name);
        QFETCH(QSize, bild);
        QFETCH(QString, hinweis);
        auto* knopf = form->findChild<QToolButton*>(name);
        QVERIFY(knopf);
        QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);
        QCOMPARE(knopf->toolTip(), hinweis);
        // Either the button has no text or its style shows the icon alone, so a text can never
        // appear beside the picture.
        QVERIFY(knopf->text().isEmpty() || knopf->toolButtonStyle() == Qt::ToolButtonIconOnly);
        QCOMPARE(knopf->iconSize(), bild);
        QVERIFY(!knopf->icon().isNull());
    }

    // The pictures as described: frame, glass and sign, clipboard with its
    // arrow, cross.
    void Glyphenbilder()
    {
        // The pictures are converted to images so that single pixels can be read.
        const QImage minus = Knopfbilder::LupeMinus().toImage();
        const QImage plus = Knopfbilder::LupePlus().toImage();
        const QImage brett = Knopfbilder::Klemmbrett().toImage();
        const QImage kreuz = Knopfbilder::Kreuz().toImage();
        QCOMPARE(minus.size(), QSize(22, 22));
        QCOMPARE(plus.size(), QSize(22, 22));
        QCOMPARE(brett.size(), QSize(24, 24));
        QCOMPARE(kreuz.size(), QSize(20, 20));
        QCOMPARE(Farbwert(minus, 11, 0), Blau);  // frame
        QCOMPARE(Farbwert(minus, 21, 11), Blau);
        QCOMPARE(Farbwert(minus, 7, 9), Rot);  // the bar of both signs
        QCOMPARE(Farbwert(plus, 7, 9), Rot);
        QCOMPARE(Farbwert(plus, 9, 7), Rot);  // the upright of the plus only
        QVERIFY(Farbwert(minus, 9, 7) != Rot);
        QCOMPARE(Farbwert(brett, 20, 13), Blau);  // the arrow
        QCOMPARE(Farbwert(brett, 9, 10), Weiss);  // the sheet
        QCOMPARE(Farbwert(kreuz, 10, 10), Rot);
        // Farbwert drops the alpha, so transparency is read from the raw pixel.
        QCOMPARE(qAlpha(kreuz.pixel(10, 1)), 0);  // transparent around it
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn; the moc include is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnsicht)
#include "test_ansicht.moc"
