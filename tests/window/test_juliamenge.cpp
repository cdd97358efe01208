// The Julia set of z2 behind the plot: computed away from the GUI thread,
// only the newest wish ever shown, following the view and z2, gone when the
// box is unticked, and a note instead of a wrong picture at deep zoom.
#include "VelorinU.h"
#include "bruchfelder.h"
#include "fenstertest.h"
#include "juliarechner.h"
#include "mandelbrotkarte.h"
#include "mengenfarben.h"

#include "UFraktalK.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

TMengenAuftrag Auftrag(double cRe, double cIm, int seite)
{
    TMengenAuftrag a;
    a.Ansicht = GitterAusGrenzen(-2, 2, -2, 2, seite, seite);
    a.Art = TMengenArt::Julia;
    a.cRe = cRe;
    a.cIm = cIm;
    a.Grenze = IterationsGrenze(4.0);
    return a;
}

// The picture of a job, computed here on the test's own thread.
QImage Erwartet(const TMengenAuftrag& a)
{
    const std::optional<TZaehlgitter> g = BerechneMenge(a);
    return MengenBild(g->Zaehler.data(), g->Breite, g->Hoehe, g->Grenze);
}

}  // namespace

class TestJuliaMenge : public Fenstertest {
    Q_OBJECT

    // The picture under the plot, as the canvas holds it at the surface's size.
    QImage Hintergrund() const
    {
        const QImage* bild = form->PaintBox1->Canvas().Hintergrund(QSize(380, 380));
        return bild ? *bild : QImage();
    }

    // Waits until the worker has delivered the picture of the current wish.
    bool Geliefert() const
    {
        return QTest::qWaitFor(
            [this] { return form->PaintBox1->Canvas().HatHintergrund(); }, 10000);
    }

    QImage ErwartetImFenster(int breite = 380) const
    {
        const TAnsicht& a = form->Stand().ansicht;
        const TBruch& re = form->Stand().z2B.Re;
        const TBruch& im = form->Stand().z2B.Im;
        TMengenAuftrag auftrag;
        auftrag.Ansicht = GitterAusGrenzen(static_cast<double>(a.xmin),
            static_cast<double>(a.xmax),
            static_cast<double>(a.ymin),
            static_cast<double>(a.ymax),
            breite,
            breite);
        auftrag.cRe = static_cast<double>(re.Zaehler) / static_cast<double>(re.Nenner);
        auftrag.cIm = static_cast<double>(im.Zaehler) / static_cast<double>(im.Nenner);
        auftrag.Grenze = IterationsGrenze(static_cast<double>(a.xmax - a.xmin));
        return Erwartet(auftrag);
    }

private slots:
    // c changed twice in a row: the first picture, finished meanwhile, is
    // never shown; only the second arrives.
    void NurDasNeuesteKommtAn()
    {
        TJuliaRechner rechner;
        QVERIFY(!rechner.Rechnet());
        std::vector<std::vector<QImage>> geliefert;
        rechner.BeiFertig([&](std::vector<QImage> b) { geliefert.push_back(std::move(b)); });
        const TMengenAuftrag erstes = Auftrag(0.0, 0.0, 64);
        const TMengenAuftrag zweites = Auftrag(-1.0, 0.0, 64);
        rechner.Fordere({erstes});
        // The GUI thread is busy while the worker finishes the first wish.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        rechner.Fordere({zweites});
        QTRY_COMPARE_WITH_TIMEOUT(geliefert.size(), std::size_t{1}, 10000);
        QTest::qWait(100);
        QCOMPARE(geliefert.size(), std::size_t{1});
        QCOMPARE(geliefert[0].size(), std::size_t{1});
        QCOMPARE(geliefert[0][0], Erwartet(zweites));
        QVERIFY(geliefert[0][0] != Erwartet(erstes));
        QVERIFY(!rechner.Rechnet());
        // The same wish again comes back at once, without the worker.
        rechner.Fordere({zweites});
        QCOMPARE(geliefert.size(), std::size_t{2});
        // An abandoned wish delivers nothing.
        rechner.Fordere({Auftrag(0.25, 0.0, 64)});
        rechner.Verwirf();
        QTest::qWait(300);
        QCOMPARE(geliefert.size(), std::size_t{2});
    }

    // The box ticked: the set of the start's z2 in the start view, under
    // the coordinate system, and nothing of the plot's own pixels changed.
    void DerHakenZeigtDieMenge()
    {
        QVERIFY(Beginne(Zeigen::Sichtbar));
        const QImage vorher = form->PaintBox1->Canvas().Bild().copy();
        QVERIFY(!form->PaintBox1->Canvas().HatHintergrund());
        form->CheckBoxJulia->click();
        QVERIFY(Geliefert());
        QCOMPARE(Hintergrund(), ErwartetImFenster());
        QCOMPARE(form->PaintBox1->Canvas().Bild(), vorher);
        // The shown picture: white of the plot replaced, lines kept.
        const QImage gezeigt =
            form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage erwartet = ErwartetImFenster();
        int getoent = 0;
        for (int y = 0; y < 380; ++y)
            for (int x = 0; x < 380; ++x) {
                const bool weiss = vorher.pixel(x, y) == qRgb(255, 255, 255);
                QCOMPARE(gezeigt.pixel(x, y), weiss ? erwartet.pixel(x, y) : vorher.pixel(x, y));
                getoent += gezeigt.pixel(x, y) != vorher.pixel(x, y);
            }
        QVERIFY2(getoent > 380 * 380 / 4, qPrintable(QString::number(getoent)));
        QVERIFY(form->LabelJuliaHinweis->text().isEmpty());
        // Unticked: the plot as before, pixel for pixel.
        form->CheckBoxJulia->click();
        QVERIFY(!form->PaintBox1->Canvas().HatHintergrund());
        QCOMPARE(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), vorher);
    }

    // A new z2, a zoom, the redraw and a start each bring the picture of
    // the view and c they leave.
    void DieMengeFolgt()
    {
        QVERIFY(Beginne(Zeigen::Sichtbar));
        form->CheckBoxJulia->click();
        QVERIFY(Geliefert());
        Tippe(*form, form->Editz2Re, QStringLiteral("-1/1"));
        Tippe(*form, form->Editz2Im, QStringLiteral("0/1"));
        QTRY_COMPARE_WITH_TIMEOUT(Hintergrund(), ErwartetImFenster(), 10000);
        form->SpeedButtonZoomIn->click();
        QVERIFY(form->Stand().ansicht.xmax < 2.0L);
        QTRY_COMPARE_WITH_TIMEOUT(Hintergrund(), ErwartetImFenster(), 10000);
        const QImage gezoomt = Hintergrund();
        form->ButtonStarteIter->click();
        QVERIFY(Geliefert());
        QCOMPARE(Hintergrund(), gezoomt);
        form->SpeedButtonGrafikReset->click();
        QVERIFY(Geliefert());
        QCOMPARE(Hintergrund(), gezoomt);
        QCOMPARE(protokoll->Nimm(), QStringList{});
    }

    // Where double no longer tells the pixels apart, and where c is no
    // number, the plot stays white and says why.
    void KeinFalschesBild_data()
    {
        QTest::addColumn<long double>("halbeSeite");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("tief") << 1e-15L << QStringLiteral("10")
                              << QStringLiteral("Kein Bild: zu stark vergrößert.");
        QTest::newRow("Nenner 0") << 2.0L << QStringLiteral("0")
                                  << QStringLiteral("Kein Bild: z2 hat den Nenner 0.");
    }
    void KeinFalschesBild()
    {
        QFETCH(long double, halbeSeite);
        QFETCH(QString, nenner);
        QFETCH(QString, hinweis);
        QVERIFY(Beginne(Zeigen::Sichtbar));
        form->CheckBoxJulia->click();
        QVERIFY(Geliefert());
        form->Stand().QuadratUmNull(halbeSeite);
        Tippe(*form, form->Editz2Re, QStringLiteral("-3/") + nenner);
        form->KosNeu();
        QCOMPARE(form->LabelJuliaHinweis->text(), hinweis);
        QTest::qWait(200);
        QVERIFY(!form->PaintBox1->Canvas().HatHintergrund());
        // Back in a view and a c it can draw, the note goes.
        form->Stand().QuadratUmNull(2.0L);
        Tippe(*form, form->Editz2Re, QStringLiteral("-3/10"));
        form->KosNeu();
        QVERIFY(Geliefert());
        QVERIFY(form->LabelJuliaHinweis->text().isEmpty());
    }

    // The map shows only while the box is ticked; a click and the arrow
    // keys write z2 into its fields as if typed, and the set follows; a z2
    // typed into the fields moves the cross.
    void KarteWaehltZ2()
    {
        QVERIFY(Beginne(Zeigen::Aktiv));
        QVERIFY(!form->KarteZ2->isVisible());
        QVERIFY(!form->KarteZ2->HatBild());
        form->CheckBoxJulia->click();
        QVERIFY(form->KarteZ2->isVisible());
        QCOMPARE(form->KarteZ2->size(), QSize(105, 105));
        QVERIFY(Geliefert());
        // The pixel of -3/4 + 0i: column and row 52 of 105 over a span of 3.
        QTest::mouseClick(form->KarteZ2, Qt::LeftButton, {}, QPoint(52, 52));
        QCOMPARE(form->Editz2Re->text(), QStringLiteral("-3/4"));
        QCOMPARE(form->Editz2Im->text(), QStringLiteral("0/1"));
        QCOMPARE(form->Stand().z2B.Re.Zaehler, -3);
        QCOMPARE(form->Stand().z2B.Re.Nenner, 4);
        QCOMPARE(form->Stand().z2B.Im.Zaehler, 0);
        QTRY_COMPARE_WITH_TIMEOUT(Hintergrund(), ErwartetImFenster(), 10000);
        QVERIFY(form->KarteZ2->hasFocus());
        QTest::keyClick(form->KarteZ2, Qt::Key_Right);
        QCOMPARE(form->Editz2Re->text(), QStringLiteral("-37/50"));
        QTest::keyClick(form->KarteZ2, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(form->Editz2Im->text(), QStringLiteral("1/10"));
        QCOMPARE(form->Stand().z2B.Im.Nenner, 10);
        QTRY_COMPARE_WITH_TIMEOUT(Hintergrund(), ErwartetImFenster(), 10000);
        QVERIFY(form->KarteZ2->accessibleDescription().startsWith(
            QStringLiteral("z2 = -37/50 + 1/10")));
        Tippe(*form, form->Editz2Re, QStringLiteral("1/4"));
        QCOMPARE(form->KarteZ2->Z2().Re.Zaehler, 1);
        QCOMPARE(form->KarteZ2->Z2().Re.Nenner, 4);
        form->CheckBoxJulia->click();
        QVERIFY(!form->KarteZ2->isVisible());
    }

    // On a scaled screen the plot shows a picture of the screen's own
    // resolution (this test runs once more at scale 2), computed at the
    // centre of each device pixel.
    void InDerAufloesungDesSchirms()
    {
        QVERIFY(Beginne(Zeigen::Sichtbar));
        const qreal skala = form->PaintBox1->devicePixelRatioF();
        QCOMPARE(skala,
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                : 1.0);
        form->CheckBoxJulia->click();
        QVERIFY(Geliefert());
        const int seite = static_cast<int>(std::ceil(380 * skala));
        const QImage* fein = form->PaintBox1->Canvas().Hintergrund(QSize(seite, seite));
        QVERIFY(fein);
        QCOMPARE(fein->size(), QSize(seite, seite));
        TMengenAuftrag auftrag = Auftrag(-0.3, 0.7, 380);
        auftrag.Ansicht = GitterBeiSkala(auftrag.Ansicht, skala);
        QCOMPARE(*fein, Erwartet(auftrag));
        // Shown one picture pixel per device pixel where the plot is white.
        const QImage gezeigt =
            form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), QSize(seite, seite));
        const QImage& flaeche = form->PaintBox1->Canvas().Bild();
        int verglichen = 0;
        for (int y = 0; y < seite; y += 3)
            for (int x = 0; x < seite; x += 3) {
                const int px = static_cast<int>(x / skala), py = static_cast<int>(y / skala);
                // Only where the surface is white for 6 pixels around: a
                // replayed text is set in its own face and may reach a
                // little beyond the raster's.
                bool weiss = true;
                for (int dy = -6; dy <= 6 && weiss; ++dy)
                    for (int dx = -6; dx <= 6; ++dx)
                        weiss = weiss && flaeche.valid(px + dx, py + dy) &&
                            flaeche.pixel(px + dx, py + dy) == qRgb(255, 255, 255);
                if (!weiss)
                    continue;
                ++verglichen;
                QVERIFY2(gezeigt.pixel(x, y) == fein->pixel(x, y),
                    qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(verglichen > seite * seite / 20);
    }

    // The new controls take the free space below the orbit's words, inside
    // the group, apart from each other, their texts whole.
    void PlatzUnterIteriere()
    {
        QVERIFY(Beginne(Zeigen::Nicht));
        const QRect gruppe(QPoint(0, 0), form->GroupBoxIteration->size());
        QWidget* neue[] = {form->CheckBoxJulia, form->KarteZ2, form->LabelJuliaHinweis};
        int oben = form->LabelBahnurteil->geometry().bottom();
        for (QWidget* w : neue) {
            QCOMPARE(w->parentWidget(), form->GroupBoxIteration);
            QVERIFY2(w->geometry().top() > oben, w->objectName().toLatin1());
            QVERIFY2(w->geometry().bottom() < gruppe.bottom() - 2, w->objectName().toLatin1());
            QVERIFY(w->geometry().left() >= 8 && w->geometry().right() < gruppe.right() - 2);
            oben = w->geometry().bottom();
        }
        QVERIFY(QFontMetrics(form->CheckBoxJulia->font())
                    .horizontalAdvance(form->CheckBoxJulia->text()) <
            form->CheckBoxJulia->width() - 20);
        const QLabel* hinweis = form->LabelJuliaHinweis;
        for (const char* text :
            {"Kein Bild: zu stark vergrößert.", "Kein Bild: z2 hat den Nenner 0."}) {
            const QRect noetig = QFontMetrics(hinweis->font())
                                     .boundingRect(QRect(0, 0, hinweis->width(), 1000),
                                         Qt::TextWordWrap,
                                         QString::fromUtf8(text));
            QVERIFY2(noetig.height() <= hinweis->height(), text);
        }
    }

    // Strg+J ticks and unticks the box.
    void StrgJ()
    {
        QVERIFY(Beginne(Zeigen::Aktiv));
        QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier);
        QVERIFY(form->CheckBoxJulia->isChecked());
        QVERIFY(Geliefert());
        QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier);
        QVERIFY(!form->CheckBoxJulia->isChecked());
        QVERIFY(!form->PaintBox1->Canvas().HatHintergrund());
    }
};

QTEST_MAIN(TestJuliaMenge)
#include "test_juliamenge.moc"
