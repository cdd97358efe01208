// A screen scaled by 2: the window keeps its logical size and scales as a
// whole; the plot shows its drawing replayed at 2, at the screen's own
// resolution, an orbit step adds only its line and dot, and the clipboard
// picture stays the 380 × 380 raster.
#include "VelorinU.h"
#include "fensterort.h"
#include "fenstertest.h"
#include "pixel.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

constexpr int Faktor = 2;

}  // namespace

class TestHidpi : public Fenstertest {
    Q_OBJECT

    // The plot as the screen shows it, in device pixels.
    QImage Bildschirm()
    {
        form->PaintBox1->repaint();
        return form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Sichtbar)); }

    void FensterSkaliertAlsGanzes()
    {
        QCOMPARE(form->devicePixelRatio(), qreal(Faktor));
        QCOMPARE(form->size(), QSize(980, 595));
        QCOMPARE(form->PaintBox1->size(), QSize(380, 380));
        QCOMPARE(form->PaintBox1->Canvas().Bild().size(), QSize(380, 380));
        QCOMPARE(form->PaintBox1->Canvas().Bild().devicePixelRatio(), 1.0);
        const QImage fenster = form->grab().toImage();
        QCOMPARE(fenster.size(), QSize(980 * Faktor, 595 * Faktor));
    }

    // Each plot picture, after the command that drew it: the screen shows
    // the drawing replayed at 2, not the raster enlarged. The enlarged raster
    // is uniform in every 2 × 2 block; the labels drawn at the screen's
    // resolution are not.
    void BildschirmZeigtWiedergabe_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("Koordinatensystem") << "";
        QTest::newRow("Raster") << "Raster";
        QTest::newRow("Wurzeln mit Strahlen und z2") << "Löse";
        QTest::newRow("Bahn") << "Iteriere";
    }

    void BildschirmZeigtWiedergabe()
    {
        QFETCH(QString, befehl);
        if (befehl == QLatin1String("Raster")) {
            form->CheckBoxRaster->click();
            form->SpeedButtonGrafikReset->click();
        } else if (befehl == QStringLiteral("Löse")) {
            form->CheckBoxVerbindeOP->setChecked(true);
            form->CheckBoxZ2Zeichnen->setChecked(true);
            form->ButtonGleichungLoesen->click();
        } else if (befehl == QLatin1String("Iteriere")) {
            form->ButtonStarteIter->click();
            for (int i = 0; i < 5; ++i)
                form->ButtonIteriere->click();
        }
        const QImage schirm = Bildschirm();
        QCOMPARE(schirm.size(), QSize(380, 380) * Faktor);
        TSchirmbild neu;
        QImage wiedergabe = neu.Bild(form->PaintBox1->Canvas(), Faktor);
        wiedergabe.setDevicePixelRatio(Faktor);
        QCOMPARE(schirm, wiedergabe.convertToFormat(QImage::Format_RGB32));

        int ungleicheBloecke = 0;
        for (int y = 0; y < schirm.height(); y += Faktor)
            for (int x = 0; x < schirm.width(); x += Faktor) {
                const QRgb p = Farbwert(schirm, x, y);
                if (Farbwert(schirm, x + 1, y) != p || Farbwert(schirm, x, y + 1) != p ||
                    Farbwert(schirm, x + 1, y + 1) != p)
                    ++ungleicheBloecke;
            }
        QVERIFY(ungleicheBloecke > 100);
    }

    // After the first paint an orbit step replays its green line and its red
    // dot, nothing else.
    void IterationsschrittNurNeu()
    {
        form->ButtonStarteIter->click();
        form->PaintBox1->repaint();
        for (int i = 0; i < 3; ++i) {
            form->ButtonIteriere->click();
            form->PaintBox1->repaint();
            QCOMPARE(form->PaintBox1->Schirmbild().ZuletztWiedergegeben(), std::size_t{2});
        }
        form->SpeedButtonGrafikReset->click();
        form->PaintBox1->repaint();
        QCOMPARE(form->PaintBox1->Schirmbild().ZuletztWiedergegeben(),
            form->PaintBox1->Canvas().Schrittzahl());
    }

    // The horizontal axis, one black image row, becomes two black screen
    // rows with white on either side.
    void AchseWirdZweiPixelBreit()
    {
        const QImage schirm = Bildschirm();
        const int spalte = 60 * Faktor;  // between ticks, away from labels
        QCOMPARE(Farbwert(schirm, spalte, 189 * Faktor + 1), Weiss);
        QCOMPARE(Farbwert(schirm, spalte, 190 * Faktor), Schwarz);
        QCOMPARE(Farbwert(schirm, spalte, 190 * Faktor + 1), Schwarz);
        QCOMPARE(Farbwert(schirm, spalte, 191 * Faktor), Weiss);
    }

    void ZwischenablageBleibt380()
    {
        form->SpeedButton1->click();
        QCOMPARE(protokoll->Nimm(), QStringList{"Meldung: Grafik im Clipboard !"});
        const QImage bild = QGuiApplication::clipboard()->image();
        QCOMPARE(bild.size(), QSize(380, 380));
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32),
            form->PaintBox1->Canvas().Bild().convertToFormat(QImage::Format_RGB32));
    }

    // The mouse position is logical: the same point as at scale 1.
    void HinweisInLogischenPixeln()
    {
        const QPoint p(95, 284);
        QHelpEvent hilfe(QEvent::ToolTip, p, form->PaintBox1->mapToGlobal(p));
        QApplication::sendEvent(form->PaintBox1, &hilfe);
        QCOMPARE(QToolTip::text(), QStringLiteral("Re = -0,997  Im = -0,997"));
        QToolTip::hideText();
    }
    // The place for the window: kept where the window fits, else moved just
    // into the available area, the top-left corner first.
    void Fensterort_data()
    {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("passt") << QRect(0, 0, 1920, 1080) << QPoint(363, 145);
        QTest::newRow("passt genau") << QRect(363, 145, 980, 595) << QPoint(363, 145);
        QTest::newRow("1400 x 900 mit Faktor 2") << QRect(0, 0, 700, 450) << QPoint(0, 0);
        QTest::newRow("Faktor 2, Leiste oben") << QRect(0, 27, 700, 423) << QPoint(0, 27);
        QTest::newRow("rechts zu weit") << QRect(0, 0, 1280, 1024) << QPoint(300, 145);
        QTest::newRow("unten zu weit") << QRect(0, 0, 1400, 700) << QPoint(363, 105);
        QTest::newRow("nur zu breit") << QRect(100, 0, 900, 1000) << QPoint(100, 145);
        QTest::newRow("Bildschirm links vom ersten")
            << QRect(-1280, 0, 1280, 1024) << QPoint(-980, 145);
    }

    void Fensterort()
    {
        QFETCH(QRect, verfuegbar);
        QFETCH(QPoint, ort);
        QCOMPARE(::Fensterort(QPoint(363, 145), QSize(980, 595), verfuegbar), ort);
    }

    // On this scaled screen the window does not fit at its place; placed,
    // it starts at the available area's top-left corner.
    void FensterImBildschirm()
    {
        const QRect verfuegbar = form->screen()->availableGeometry();
        QCOMPARE(form->pos(), QPoint(363, 145));
        QVERIFY(!verfuegbar.contains(form->frameGeometry()));
        PlatziereImBildschirm(*form);
        QCOMPARE(form->frameGeometry().topLeft(), verfuegbar.topLeft());
    }
};

// The scale must be chosen before the application exists.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Faktor));
    QApplication app(argc, argv);
    TestHidpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
