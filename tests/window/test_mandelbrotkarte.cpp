// The map of the Mandelbrot set on its own: a click and the arrow keys
// choose z2 on the hundredths grid, the cross follows z2, the picture shows
// the set at the screen's resolution and is computed only once painted.
// Run at scale 1 and, as a second test, on a screen scaled by 2.
#include "fenstertest.h"
#include "mandelbrotkarte.h"
#include "pixel.h"

#include "UFraktalK.h"
#include "mengenfarben.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The view, as the map shows it.
constexpr double XMin = -2.25, XMax = 0.75, YMin = -1.5, YMax = 1.5;

QString Text(TBruch b) { return QStringLiteral("%1/%2").arg(b.Zaehler).arg(b.Nenner); }

TBruch Bruch(qint64 zaehler, qint64 nenner) { return {zaehler, nenner}; }

// The pixel whose centre lies nearest to (x, y) on a grid of n × m pixels.
QPoint PixelVon(double x, double y, int n, int m)
{
    return QPoint(static_cast<int>(std::lround((x - XMin) * (n - 1) / (XMax - XMin))),
        static_cast<int>(std::lround((YMax - y) * (m - 1) / (YMax - YMin))));
}

// The map at a size, every choice it reports recorded.
struct Karte {
    explicit Karte(QSize groesse)
    {
        karte.resize(groesse);
        karte.BeiWahl([this](const TKomplexBruch& z2) { gewaehlt.push_back(z2); });
    }
    QImage Bild() { return karte.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TMandelbrotKarte karte;
    std::vector<TKomplexBruch> gewaehlt;
};

void DrueckeLinks(QWidget& ziel, QPointF ort)
{
    QMouseEvent druck(QEvent::MouseButtonPress,
        ort,
        ziel.mapToGlobal(ort),
        Qt::LeftButton,
        Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&ziel, &druck);
}

}  // namespace

Q_DECLARE_METATYPE(TBruch)

class TestMandelbrotKarte : public QObject {
    Q_OBJECT

private slots:
    // The second run must really see the scaled screen.
    void initTestCase()
    {
        const qreal skala = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        QCOMPARE(TMandelbrotKarte().devicePixelRatioF(), skala);
    }

    // Clicks at pixel centres of sizes where the centres fall on known
    // points (at 301 px every centre is a hundredth, at 25 px every eighth),
    // and at the very corner, half a pixel outside the view.
    void KlickWaehltZ2_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPointF>("ort");
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("im");
        QTest::addColumn<QString>("worte");
        const QSize klein(105, 105), fein(301, 301), achtel(25, 25);
        QTest::newRow("-0,75 + 0i") << klein << QPointF(52.5, 52.5) << "-3/4"
                                    << "0/1"
                                    << "z2 = -3/4 + 0/1·i";
        QTest::newRow("0,1 + 0,5i") << fein << QPointF(235.5, 100.5) << "1/10"
                                    << "1/2"
                                    << "z2 = 1/10 + 1/2·i";
        QTest::newRow("Ecke -2,25 + 1,5i") << klein << QPointF(0.5, 0.5) << "-9/4"
                                           << "3/2"
                                           << "z2 = -9/4 + 3/2·i";
        QTest::newRow("Ecke 0,75 - 1,5i") << klein << QPointF(104.5, 104.5) << "3/4"
                                          << "-3/2"
                                          << "z2 = 3/4 - 3/2·i";
        // A mouse at scale 1 reports the pixel's index, its top-left corner.
        QTest::newRow("ganze Stelle -0,75 + 0i") << klein << QPointF(52.0, 52.0) << "-3/4"
                                                 << "0/1"
                                                 << "z2 = -3/4 + 0/1·i";
        QTest::newRow("Rand vor der Ecke") << klein << QPointF(0.0, 0.0) << "-9/4"
                                           << "3/2"
                                           << "z2 = -9/4 + 3/2·i";
        QTest::newRow("0,125 - 0,125i") << achtel << QPointF(19.5, 13.5) << "13/100"
                                        << "-13/100"
                                        << "z2 = 13/100 - 13/100·i";
        QTest::newRow("-0,125 + 0,125i") << achtel << QPointF(17.5, 11.5) << "-13/100"
                                         << "13/100"
                                         << "z2 = -13/100 + 13/100·i";
        QTest::newRow("rechter Rand 0,75 + 0i") << QSize(301, 101) << QPointF(300.5, 50.5) << "3/4"
                                                << "0/1"
                                                << "z2 = 3/4 + 0/1·i";
    }

    void KlickWaehltZ2()
    {
        QFETCH(QSize, groesse);
        QFETCH(QPointF, ort);
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(QString, worte);
        Karte k(groesse);
        DrueckeLinks(k.karte, ort);
        QCOMPARE(k.gewaehlt.size(), std::size_t(1));
        QCOMPARE(Text(k.gewaehlt[0].Re), re);
        QCOMPARE(Text(k.gewaehlt[0].Im), im);
        QCOMPARE(Text(k.karte.Z2().Re), re);
        QCOMPARE(Text(k.karte.Z2().Im), im);
        QCOMPARE(k.karte.accessibleDescription(),
            worte + QStringLiteral("; Klick oder Pfeiltasten wählen z2"));
        // The chosen point lies in the clicked pixel, so the cross is there.
        const QPoint geklickt(
            static_cast<int>(std::floor(ort.x())), static_cast<int>(std::floor(ort.y())));
        QCOMPARE(k.karte.KreuzPixel(), std::optional<QPoint>(geklickt));
    }

    // A right click chooses nothing.
    void RechtsklickWaehltNichts()
    {
        Karte k(QSize(105, 105));
        QTest::mouseClick(&k.karte, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(k.gewaehlt.empty());
        QCOMPARE(Text(k.karte.Z2().Re), QStringLiteral("0/1"));
    }

    // Each key moves one part on the hundredths grid from round(100·v).
    void PfeiltastenVerschieben_data()
    {
        QTest::addColumn<TBruch>("re");
        QTest::addColumn<TBruch>("im");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("umschalt");
        QTest::addColumn<QString>("neuRe");
        QTest::addColumn<QString>("neuIm");
        const TBruch null = Bruch(0, 1), minusDreiviertel = Bruch(-3, 4);
        QTest::newRow("rechts von -3/4")
            << minusDreiviertel << null << int(Qt::Key_Right) << false << "-37/50"
            << "0/1";
        QTest::newRow("Umschalt+hoch von 0")
            << minusDreiviertel << null << int(Qt::Key_Up) << true << "-3/4"
            << "1/10";
        QTest::newRow("runter von 0") << null << null << int(Qt::Key_Down) << false << "0/1"
                                      << "-1/100";
        QTest::newRow("links von 0") << null << null << int(Qt::Key_Left) << false << "-1/100"
                                     << "0/1";
        QTest::newRow("Umschalt+links von -3/4")
            << minusDreiviertel << null << int(Qt::Key_Left) << true << "-17/20"
            << "0/1";
        QTest::newRow("rechts von 1/3 (neben dem Raster)")
            << Bruch(1, 3) << null << int(Qt::Key_Right) << false << "17/50"
            << "0/1";
        // -12,5 hundredths round away from zero to -13.
        QTest::newRow("rechts von -1/8")
            << Bruch(-1, 8) << null << int(Qt::Key_Right) << false << "-3/25"
            << "0/1";
        QTest::newRow("hoch von 1/8") << null << Bruch(1, 8) << int(Qt::Key_Up) << false << "0/1"
                                      << "7/50";
        QTest::newRow("rechts von 3/-4")
            << Bruch(3, -4) << null << int(Qt::Key_Right) << false << "-37/50"
            << "0/1";
        QTest::newRow("rechts von 99/100 auf 1")
            << Bruch(99, 100) << null << int(Qt::Key_Right) << false << "1/1"
            << "0/1";
    }

    void PfeiltastenVerschieben()
    {
        QFETCH(TBruch, re);
        QFETCH(TBruch, im);
        QFETCH(int, taste);
        QFETCH(bool, umschalt);
        QFETCH(QString, neuRe);
        QFETCH(QString, neuIm);
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({re, im});
        QTest::keyClick(&k.karte, Qt::Key(taste), umschalt ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(k.gewaehlt.size(), std::size_t(1));
        QCOMPARE(Text(k.gewaehlt[0].Re), neuRe);
        QCOMPARE(Text(k.gewaehlt[0].Im), neuIm);
        QCOMPARE(Text(k.karte.Z2().Re), neuRe);
        QCOMPARE(Text(k.karte.Z2().Im), neuIm);
    }

    // Where there is nothing to step from, or the step would leave 64 bits,
    // or the key is not an arrow, nothing is chosen and z2 stays.
    void KeinSchritt_data()
    {
        QTest::addColumn<TBruch>("re");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::newRow("Nenner 0") << Bruch(1, 0) << int(Qt::Key_Right) << int(Qt::NoModifier);
        QTest::newRow("jenseits von 64 Bit")
            << Bruch(std::numeric_limits<qint64>::max() / 100 + 1, 1) << int(Qt::Key_Right)
            << int(Qt::NoModifier);
        QTest::newRow("kleinster Wert") << Bruch(std::numeric_limits<qint64>::min(), 1)
                                        << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("Taste A") << Bruch(0, 1) << int(Qt::Key_A) << int(Qt::NoModifier);
        QTest::newRow("Strg+rechts")
            << Bruch(0, 1) << int(Qt::Key_Right) << int(Qt::ControlModifier);
    }

    void KeinSchritt()
    {
        QFETCH(TBruch, re);
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({re, Bruch(0, 1)});
        QTest::keyClick(&k.karte, Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QVERIFY(k.gewaehlt.empty());
        QCOMPARE(Text(k.karte.Z2().Re), Text(re));
    }

    // The cross: black at z2's pixel on a white outline, none outside the
    // view, none where z2 has a zero denominator.
    void KreuzFolgtZ2_data()
    {
        QTest::addColumn<TBruch>("re");
        QTest::addColumn<TBruch>("im");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("-3/4") << Bruch(-3, 4) << Bruch(0, 1) << true;
        QTest::newRow("-1/10 + 1/10 i") << Bruch(-1, 10) << Bruch(1, 10) << true;
        QTest::newRow("1/3 - 6/5 i") << Bruch(1, 3) << Bruch(-6, 5) << true;
        QTest::newRow("1, rechts daneben") << Bruch(1, 1) << Bruch(0, 1) << false;
        QTest::newRow("2i, darüber") << Bruch(0, 1) << Bruch(2, 1) << false;
        QTest::newRow("Nenner 0") << Bruch(1, 0) << Bruch(0, 1) << false;
    }

    void KreuzFolgtZ2()
    {
        QFETCH(TBruch, re);
        QFETCH(TBruch, im);
        QFETCH(bool, sichtbar);
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({re, im});
        const QImage bild = k.Bild();
        const qreal s = bild.devicePixelRatio();
        int schwarz = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                schwarz += Farbwert(bild, x, y) == Schwarz;
        if (!sichtbar) {
            QVERIFY(!k.karte.KreuzPixel());
            QCOMPARE(schwarz, 0);
            return;
        }
        const QPoint mitte = PixelVon(double(re.Zaehler) / double(re.Nenner),
            double(im.Zaehler) / double(im.Nenner),
            105,
            105);
        QCOMPARE(k.karte.KreuzPixel(), std::optional<QPoint>(mitte));
        const QPoint m = (QPointF(mitte) * s).toPoint();
        const int e = static_cast<int>(s);  // one logical pixel
        QCOMPARE(Farbwert(bild, m), Schwarz);
        QCOMPARE(Farbwert(bild, m + QPoint(4 * e, 0)), Schwarz);
        QCOMPARE(Farbwert(bild, m - QPoint(0, 4 * e)), Schwarz);
        QCOMPARE(Farbwert(bild, m + QPoint(e, e)), Weiss);
        QCOMPARE(Farbwert(bild, m - QPoint(5 * e, 0)), Weiss);
        QCOMPARE(schwarz, 17 * e * e);  // a + of 9 and 9 pixels
    }

    // Points clearly inside the set have its colour, points clearly outside
    // do not, at the pixel the view maps them to, in device pixels.
    void BildZeigtMenge_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("innen");
        QTest::newRow("-1") << -1.0 << 0.0 << true;
        QTest::newRow("0") << 0.0 << 0.0 << true;
        QTest::newRow("-0,1 + 0,1i") << -0.1 << 0.1 << true;
        QTest::newRow("-1 + 0,1i") << -1.0 << 0.1 << true;
        QTest::newRow("0,2") << 0.2 << 0.0 << true;
        QTest::newRow("0,5") << 0.5 << 0.0 << false;
        QTest::newRow("0,7 + 1,2i") << 0.7 << 1.2 << false;
        QTest::newRow("-2 + i") << -2.0 << 1.0 << false;
        QTest::newRow("0,5 - 0,5i") << 0.5 << -0.5 << false;
    }

    void BildZeigtMenge()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, innen);
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({Bruch(5, 1), Bruch(5, 1)});  // no cross over the points
        const QImage bild = k.Bild();
        const QPoint p = PixelVon(x, y, bild.width(), bild.height());
        QCOMPARE(Farbwert(bild, p) == Mengenfarbe::Innen, innen);
    }

    // Inside its frame the map is the set's picture on the grid of its
    // device pixels, ceil(w·s) × ceil(h·s): not an enlarged picture, and
    // computed afresh after a resize.
    void BildInGeraetepixeln_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("105 x 105") << QSize(105, 105);
        QTest::newRow("nach Größenänderung 150 x 100") << QSize(150, 100);
        QTest::newRow("nach Größenänderung 31 x 57") << QSize(31, 57);
    }

    void BildInGeraetepixeln()
    {
        QFETCH(QSize, groesse);
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({Bruch(5, 1), Bruch(5, 1)});
        k.Bild();
        k.karte.resize(groesse);
        const QImage bild = k.Bild();
        const qreal s = k.karte.devicePixelRatioF();
        const int breite = static_cast<int>(std::ceil(groesse.width() * s));
        const int hoehe = static_cast<int>(std::ceil(groesse.height() * s));
        QCOMPARE(bild.size(), QSize(breite, hoehe));
        TMengenAuftrag auftrag;
        auftrag.Ansicht = GitterAusGrenzen(XMin, XMax, YMin, YMax, breite, hoehe);
        auftrag.Art = TMengenArt::Mandelbrot;
        const std::optional<TZaehlgitter> gitter =
            BerechneMenge(auftrag, {}, TRechenweg::Skalar, 1);
        QVERIFY(gitter);
        const QImage erwartet = MengenBild(gitter->Zaehler.data(), breite, hoehe, gitter->Grenze);
        const int rand = 2 * static_cast<int>(std::ceil(s));  // the frame
        for (int y = rand; y < hoehe - rand; ++y)
            for (int x = rand; x < breite - rand; ++x)
                if (Farbwert(bild, x, y) != Farbwert(erwartet, x, y))
                    QFAIL(qPrintable(QStringLiteral("Pixel (%1, %2) weicht ab").arg(x).arg(y)));
    }

    // Nothing is computed before the first paint.
    void BildErstBeimZeichnen()
    {
        Karte k(QSize(105, 105));
        k.karte.SetzeZ2({Bruch(-1, 2), Bruch(1, 2)});
        k.karte.resize(120, 120);
        QVERIFY(!k.karte.HatBild());
        k.Bild();
        QVERIFY(k.karte.HatBild());
    }

    // A thin dark grey frame; with the focus a frame in the highlight
    // colour. Tab and a click give the focus, Tab takes it on.
    void FokusUndRahmen()
    {
        QWidget fenster;
        auto* davor = new QLineEdit(&fenster);
        auto* karte = new TMandelbrotKarte(&fenster);
        auto* danach = new QLineEdit(&fenster);
        auto* reihe = new QVBoxLayout(&fenster);
        reihe->addWidget(davor);
        reihe->addWidget(karte);
        reihe->addWidget(danach);
        karte->setFixedSize(105, 105);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        davor->setFocus();
        QCOMPARE(Farbwert(karte->grab().toImage(), 0, 0), Grau);

        QTest::keyClick(davor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), karte);
        const QImage fokus = karte->grab().toImage();
        const QRgb hervor = karte->palette().color(QPalette::Highlight).rgb();
        const qreal s = karte->devicePixelRatioF();
        QCOMPARE(Farbwert(fokus, 0, 0), hervor);
        QCOMPARE(Farbwert(fokus, static_cast<int>(2 * s) - 1, 52), hervor);

        QTest::keyClick(karte, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), danach);
        QTest::mouseClick(karte, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(QApplication::focusWidget(), karte);
    }

    void NameUndHinweis()
    {
        const TMandelbrotKarte karte;
        QCOMPARE(karte.accessibleName(), QStringLiteral("Mandelbrot-Karte"));
        QCOMPARE(karte.accessibleDescription(),
            QStringLiteral("z2 = 0/1 + 0/1·i; Klick oder Pfeiltasten wählen z2"));
        QCOMPARE(karte.toolTip(),
            QStringLiteral(
                "Mandelbrot-Menge: Klick wählt z2, Pfeiltasten verschieben z2 um 1/100, mit "
                "Umschalt um 1/10"));
        QCOMPARE(karte.focusPolicy(), Qt::StrongFocus);
    }
};

QTEST_MAIN(TestMandelbrotKarte)
#include "test_mandelbrotkarte.moc"
