// The replay of what was drawn at another scale, compared with the exact
// raster by geometry: axis rows and columns, line widths, tick columns, dot
// centres and label places in device pixels are s times those of the raster,
// within a device pixel. And the screen picture kept in step with the canvas:
// an orbit step replays only its own line and dot.
#include "UKomplexK.h"
#include "UKosK.h"
#include "paintbox.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr QRgb Weiss = 0xffffffff;
constexpr QRgb Schwarz = 0xff000000;
constexpr QRgb Rot = 0xffff0000;
constexpr QRgb Gruen = 0xff008000;
constexpr QRgb Blau = 0xff0000ff;

constexpr TAnsicht Start{-2, 2, -2, 2};

QImage Wiedergabe(const TCanvas& canvas, qreal skala)
{
    QImage bild(static_cast<int>(std::ceil(380 * skala)),
        static_cast<int>(std::ceil(380 * skala)),
        QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    canvas.Wiedergeben(maler, skala);
    return bild;
}

void KosNeu()
{
    LoescheCanvas(Farbe::Weiss);
    ZeichneKos(8, true, false, Start, 0.5L, 0.5L, QStringLiteral("Re"), QStringLiteral("Im"));
}

// A dot as the orbit draws it, radius r around the world point.
void Punkt(long double x, long double y, int r)
{
    TCanvas& c = *ZeichenCanvas;
    c.SetzeStiftFarbe(Farbe::Rot);
    c.SetzePinselFarbe(Farbe::Rot);
    c.SetzePinselStil(TPinselStil::Voll);
    const long double px = PixelX(x, Start.xmin, Start.xmax);
    const long double py = PixelY(y, Start.ymin, Start.ymax);
    c.Ellipse(px - r, py - r, px + r + 1, py + r + 1);
}

// Pixel centres of one colour within a rectangle of the image.
struct TFlaeche {
    int anzahl = 0;
    double x = 0, y = 0;  // the mean of the centres
    QRect kasten;
};

TFlaeche Farbflaeche(const QImage& bild, const QRect& bereich, auto passt)
{
    TFlaeche f;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (passt(bild.pixel(x, y))) {
                ++f.anzahl;
                f.x += x + 0.5;
                f.y += y + 0.5;
                f.kasten |= QRect(x, y, 1, 1);
            }
    if (f.anzahl > 0) {
        f.x /= f.anzahl;
        f.y /= f.anzahl;
    }
    return f;
}

// The middle of a run of pixels from a to b inclusive, in pixel units.
double Mitte(int a, int b) { return (a + b + 1) / 2.0; }

}  // namespace

class TestWiedergabe : public QObject {
    Q_OBJECT

    std::unique_ptr<TCanvas> canvas;

private slots:
    void init()
    {
        canvas = std::make_unique<TCanvas>();
        InitCanvas(*canvas);
        KosNeu();
    }

    void cleanup()
    {
        ZeichenCanvas = nullptr;
        canvas.reset();
    }

    // Each axis is max(1, round(s)) device pixels wide, centred where the
    // raster's pixel lies.
    void AchsenBreiteJeSkala_data()
    {
        QTest::addColumn<qreal>("skala");
        QTest::addColumn<int>("breite");
        QTest::newRow("1,25") << 1.25 << 1;
        QTest::newRow("1,5") << 1.5 << 2;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("3") << 3.0 << 3;
    }

    void AchsenBreiteJeSkala()
    {
        QFETCH(qreal, skala);
        QFETCH(int, breite);
        const QImage bild = Wiedergabe(*canvas, skala);
        // Away from ticks and labels: raster column 60 and row 60.
        const int quer = static_cast<int>(60.5 * skala);
        const int von = static_cast<int>(185 * skala);
        const int bis = static_cast<int>(196 * skala);
        for (bool zeilen : {true, false}) {
            QList<int> schwarz;
            for (int i = von; i <= bis; ++i)
                if ((zeilen ? bild.pixel(quer, i) : bild.pixel(i, quer)) == Schwarz)
                    schwarz << i;
            QCOMPARE(schwarz.size(), breite);
            QCOMPARE(schwarz.last() - schwarz.first() + 1, breite);
            QVERIFY(std::fabs(Mitte(schwarz.first(), schwarz.last()) - 190.5 * skala) <= 1.0);
        }
    }

    // Each step keeps the pen and the brush it was drawn with: outline and
    // fill of one shape in two colours, the canvas's later pen and brush
    // nowhere.
    void SchrittBehaeltStiftUndPinsel()
    {
        canvas->SetzeStiftUndPinsel({{Farbe::Rot, 1, Qt::SolidLine, TStiftModus::Kopieren},
            {Farbe::Blau, TPinselStil::Voll}});
        canvas->Ellipse(40, 40, 80, 80);
        canvas->SetzeStiftUndPinsel({{Farbe::Gruen, 1, Qt::SolidLine, TStiftModus::Kopieren},
            {Farbe::Gruen, TPinselStil::Voll}});
        const QImage bild = Wiedergabe(*canvas, 2.0);
        const QRect kasten(80, 80, 80, 80);
        const TFlaeche rand = Farbflaeche(bild, kasten, [](QRgb p) { return p == Rot; });
        const TFlaeche innen = Farbflaeche(bild, kasten, [](QRgb p) { return p == Blau; });
        const TFlaeche gruen = Farbflaeche(bild, kasten, [](QRgb p) { return p == Gruen; });
        QVERIFY(rand.anzahl > 0);
        QVERIFY(innen.anzahl > rand.anzahl);
        QCOMPARE(gruen.anzahl, 0);
        QCOMPARE(bild.pixel(120, 120), Blau);
    }

    // Ticks, dots and labels at s = 2 lie where twice the raster puts them.
    void GeometrieBeiSkalaZwei()
    {
        constexpr qreal s = 2;
        Punkt(1, 1, 2);
        Punkt(-0.73L, 0.41L, 1);
        Punkt(0.3L, -1.6L, 2);
        const QImage raster = canvas->Bild();
        const QImage bild = Wiedergabe(*canvas, s);

        // Tick columns, on the row 3 above the axis.
        for (int c : {47, 95, 142, 237, 332}) {
            const TFlaeche r =
                Farbflaeche(raster, QRect(c - 3, 188, 7, 1), [](QRgb p) { return p == Schwarz; });
            const TFlaeche d = Farbflaeche(bild,
                QRect(static_cast<int>((c - 3) * s), static_cast<int>(188 * s), 7 * s, 1),
                [](QRgb p) { return p == Schwarz; });
            QCOMPARE(r.anzahl, 1);
            QCOMPARE(d.anzahl, 2);
            QVERIFY2(std::fabs(d.x - r.x * s) <= 1.0, qPrintable(QString::number(c)));
        }

        // Dot centres.
        for (const auto& [x, y] : {std::pair{1.0L, 1.0L}, {-0.73L, 0.41L}, {0.3L, -1.6L}}) {
            const int px = PixelX(x, Start.xmin, Start.xmax);
            const int py = PixelY(y, Start.ymin, Start.ymax);
            const TFlaeche r =
                Farbflaeche(raster, QRect(px - 4, py - 4, 9, 9), [](QRgb p) { return p == Rot; });
            const TFlaeche d = Farbflaeche(bild,
                QRect(static_cast<int>((px - 4) * s), static_cast<int>((py - 4) * s), 9 * s, 9 * s),
                [](QRgb p) { return p == Rot; });
            QVERIFY(r.anzahl > 0);
            QVERIFY(d.anzahl >= r.anzahl * 3);
            QVERIFY2(std::fabs(d.x - r.x * s) <= 1.0 && std::fabs(d.y - r.y * s) <= 1.0,
                qPrintable(QStringLiteral("Punkt %1 %2: %3 %4 statt %5 %6")
                               .arg(double(x))
                               .arg(double(y))
                               .arg(d.x)
                               .arg(d.y)
                               .arg(r.x * s)
                               .arg(r.y * s)));
        }

        // Labels: the middle of each label's ink, within the box where the
        // raster puts its text.
        canvas->SetzeSchriftName(PlotSchrift);
        canvas->SetzeSchriftGroesse(8);
        canvas->SetzeSchriftFett(true);
        struct TLabel {
            QString text;
            bool horizontal;
            int pixel;
        };
        const QList<TLabel> labels{{"-1,5", true, 47},
            {"1,0", true, 284},
            {"0,5", true, 237},
            {"1,5", false, 47},
            {"-0,5", false, 237},
            {"-1,5", false, 332},
            {"Re", true, -1},
            {"Im", false, -1}};
        for (const TLabel& l : labels) {
            const QSize masse = canvas->TextExtent(l.text);
            QRect kasten;
            if (l.text == QLatin1String("Re"))
                kasten = QRect(QPoint(379 - 3 - masse.width(), 190 - 5 - masse.height()), masse);
            else if (l.text == QLatin1String("Im"))
                kasten = QRect(QPoint(200, 0), masse);
            else if (l.horizontal)
                kasten = QRect(QPoint(l.pixel - masse.width() / 2, 195), masse);
            else
                kasten =
                    QRect(QPoint(190 - masse.width() - 8, l.pixel - masse.height() / 2), masse);
            const QRect suche = kasten.adjusted(-1, 0, 1, 0);
            const TFlaeche r = Farbflaeche(raster, suche, [](QRgb p) { return p != Weiss; });
            const QRect dSuche = QRect(suche.topLeft() * s, suche.size() * s).adjusted(-6, 0, 6, 0);
            const TFlaeche d = Farbflaeche(bild, dSuche, [](QRgb p) { return p != Weiss; });
            QVERIFY(r.anzahl > 0 && d.anzahl > 0);
            // Where the ink starts: the raster's glyphs are hinted narrower
            // than their outlines, so the right and bottom ends may differ.
            const int rx = qRound(r.kasten.left() * s);
            const int ry = qRound(r.kasten.top() * s);
            QVERIFY2(std::abs(d.kasten.left() - rx) <= 1 && std::abs(d.kasten.top() - ry) <= 1,
                qPrintable(QStringLiteral("%1: Tinte ab %2 %3 statt %4 %5")
                               .arg(l.text)
                               .arg(d.kasten.left())
                               .arg(d.kasten.top())
                               .arg(rx)
                               .arg(ry)));
        }
    }

    // A line towards a point 1E22 pixels away keeps its direction: 1 row up
    // for every 3 columns, at s = 2 as on the raster.
    void FerneLinieBehaeltRichtung()
    {
        constexpr qreal s = 2;
        canvas->SetzeStiftFarbe(Farbe::Gruen);
        canvas->MoveTo(190, 190);
        canvas->LineTo(PixelPunkt(1.2e20L, 0.4e20L, Start));
        const QImage bild = Wiedergabe(*canvas, s);
        for (int x = 2 * 195; x < 2 * 380; x += 7) {
            const double soll = (190.5 - (x / s - 190.5) / 3.0) * s;
            bool gefunden = false;
            for (int y = static_cast<int>(soll) - 2; y <= static_cast<int>(soll) + 2; ++y)
                gefunden = gefunden || (y >= 0 && bild.pixel(x, y) == Gruen);
            QVERIFY2(gefunden, qPrintable(QString::number(x)));
        }
    }

    void LinienendeJeSkala_data()
    {
        QTest::addColumn<qreal>("skala");
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("nach");
        // Raster edges at even pixels, so that their s-fold at 1,5 is a whole
        // device pixel.
        for (const qreal s : {2.0, 1.5}) {
            const QByteArray name = s == 2.0 ? "2: " : "1,5: ";
            QTest::newRow(name + "nach rechts") << s << QPoint(100, 60) << QPoint(120, 60);
            QTest::newRow(name + "nach links") << s << QPoint(121, 60) << QPoint(101, 60);
            QTest::newRow(name + "nach unten") << s << QPoint(60, 100) << QPoint(60, 120);
            QTest::newRow(name + "nach oben") << s << QPoint(60, 121) << QPoint(60, 101);
        }
    }

    // A line leaves its end pixel out at every scale as on the raster: its
    // device pixels along the line are the s-fold of the raster's run, no
    // more and no less.
    void LinienendeJeSkala()
    {
        QFETCH(qreal, skala);
        QFETCH(QPoint, von);
        QFETCH(QPoint, nach);
        LoescheCanvas(Farbe::Weiss);
        canvas->SetzeStiftFarbe(Farbe::Gruen);
        canvas->MoveTo(von.x(), von.y());
        canvas->LineTo(nach.x(), nach.y());
        const bool waagrecht = von.y() == nach.y();
        auto lauf = [waagrecht](const QImage& bild, int quer) {
            QList<int> gruen;
            const int laenge = waagrecht ? bild.width() : bild.height();
            for (int i = 0; i < laenge; ++i)
                if ((waagrecht ? bild.pixel(i, quer) : bild.pixel(quer, i)) == Gruen)
                    gruen << i;
            return gruen;
        };
        const QList<int> raster = lauf(canvas->Bild(), 60);
        QCOMPARE(raster.size(), 20);
        QCOMPARE(raster.contains(waagrecht ? nach.x() : nach.y()), false);
        const QImage bild = Wiedergabe(*canvas, skala);
        const QList<int> device = lauf(bild, static_cast<int>(60.5 * skala));
        QVERIFY(!device.isEmpty());
        QCOMPARE(device.first(), qRound(raster.first() * skala));
        QCOMPARE(device.last(), qRound((raster.last() + 1) * skala) - 1);
        QCOMPARE(device.size(), device.last() - device.first() + 1);
    }

    void UmrissImKasten_data()
    {
        QTest::addColumn<qreal>("skala");
        QTest::addColumn<bool>("gefuellt");
        QTest::addColumn<QRect>("kasten");  // on the raster, right and bottom exclusive
        // A root's dot of radius 2 around (150, 150); the roots' circle of
        // radius 60 around the origin.
        for (const qreal s : {1.25, 1.5, 2.0}) {
            const QByteArray name = QByteArray::number(s).replace('.', ',');
            QTest::newRow("Punkt, " + name) << s << true << QRect(148, 148, 5, 5);
            QTest::newRow("Kreis, " + name) << s << false << QRect(130, 130, 121, 121);
        }
    }

    // A dot's and a circle's outline lie inside the s-fold of their box and
    // reach its edges: the outline's width stays inside, as on the raster.
    void UmrissImKasten()
    {
        QFETCH(qreal, skala);
        QFETCH(bool, gefuellt);
        QFETCH(QRect, kasten);
        LoescheCanvas(Farbe::Weiss);
        canvas->SetzeStiftFarbe(Farbe::Rot);
        canvas->SetzePinselFarbe(Farbe::Rot);
        canvas->SetzePinselStil(gefuellt ? TPinselStil::Voll : TPinselStil::Klar);
        canvas->Ellipse(kasten.left(),
            kasten.top(),
            kasten.left() + kasten.width(),
            kasten.top() + kasten.height());
        const TFlaeche raster = Farbflaeche(
            canvas->Bild(), kasten.adjusted(-3, -3, 3, 3), [](QRgb p) { return p == Rot; });
        QCOMPARE(raster.kasten, kasten);
        const QImage bild = Wiedergabe(*canvas, skala);
        const QRect soll(qRound(kasten.left() * skala),
            qRound(kasten.top() * skala),
            qRound(kasten.width() * skala),
            qRound(kasten.height() * skala));
        const TFlaeche d =
            Farbflaeche(bild, soll.adjusted(-6, -6, 6, 6), [](QRgb p) { return p == Rot; });
        QVERIFY2(soll.contains(d.kasten),
            qPrintable(QStringLiteral("Umriss %1,%2 %3x%4 statt in %5,%6 %7x%8")
                           .arg(d.kasten.left())
                           .arg(d.kasten.top())
                           .arg(d.kasten.width())
                           .arg(d.kasten.height())
                           .arg(soll.left())
                           .arg(soll.top())
                           .arg(soll.width())
                           .arg(soll.height())));
        QVERIFY2(d.kasten.width() >= soll.width() - 1 && d.kasten.height() >= soll.height() - 1,
            qPrintable(QStringLiteral("Umriss %1x%2 statt %3x%4")
                           .arg(d.kasten.width())
                           .arg(d.kasten.height())
                           .arg(soll.width())
                           .arg(soll.height())));
        if (gefuellt)
            return;
        // The ring is as wide as the pen: round(s) device pixels on the row
        // through the circle's centre.
        const int mitte = static_cast<int>((kasten.center().y() + 0.5) * skala);
        int ring = 0;
        for (int x = soll.left(); x < soll.left() + soll.width() / 4; ++x)
            ring += bild.pixel(x, mitte) == Rot ? 1 : 0;
        QCOMPARE(ring, std::max(1, qRound(skala)));
    }

    void LinienBehaltenIhrenStift_data()
    {
        QTest::addColumn<qreal>("skala");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1,5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    // Lines drawn one right after another with different pens keep each its
    // own colour and width: a grid line, then an axis; an orbit line, then a
    // ray; wide lines, the last one as wide as the first ones again.
    void LinienBehaltenIhrenStift()
    {
        QFETCH(qreal, skala);
        struct TLinie {
            QColor farbe;
            int breite;
            int zeile;
        };
        const QList<TLinie> linien{{Farbe::Silber, 1, 40},
            {Farbe::Schwarz, 1, 80},
            {Farbe::Gruen, 1, 120},
            {Farbe::Grau, 1, 160},
            {Farbe::Blau, 3, 200},
            {Farbe::Rot, 3, 240},
            {Farbe::Rot, 1, 280}};
        LoescheCanvas(Farbe::Weiss);
        for (const TLinie& l : linien) {
            canvas->SetzeStiftFarbe(l.farbe);
            canvas->SetzeStiftBreite(l.breite);
            canvas->MoveTo(20, l.zeile);
            canvas->LineTo(360, l.zeile);
        }
        canvas->SetzeStiftBreite(1);
        const QImage bild = Wiedergabe(*canvas, skala);
        const int spalte = static_cast<int>(190.5 * skala);
        for (const TLinie& l : linien) {
            const TFlaeche f = Farbflaeche(bild,
                QRect(spalte, static_cast<int>((l.zeile - 4) * skala), 1, qRound(9 * skala)),
                [&l](QRgb p) { return p == l.farbe.rgb(); });
            QVERIFY2(f.anzahl == std::max(1, qRound(l.breite * skala)),
                qPrintable(QStringLiteral("Zeile %1: %2 Pixel in %3")
                               .arg(l.zeile)
                               .arg(f.anzahl)
                               .arg(l.farbe.name())));
            QVERIFY(std::fabs(f.y - (l.zeile + 0.5) * skala) <= 1.0);
        }
    }

    // Kept in step: each orbit step replays its line and its dot, and the
    // picture equals one replayed whole; a clear starts it anew.
    void SchirmbildSchrittweise()
    {
        constexpr qreal s = 2;
        TSchirmbild schirm;
        schirm.Bild(*canvas, s);
        QCOMPARE(schirm.ZuletztWiedergegeben(), canvas->Schrittzahl());
        long double x = 0.1L, y = 0.2L;
        canvas->MoveTo(PixelPunkt(x, y, Start));
        for (int n = 0; n < 6; ++n) {
            const long double neuX = x * x - y * y - 0.3L;
            y = 2 * x * y + 0.7L;
            x = neuX;
            canvas->SetzeStiftFarbe(Farbe::Gruen);
            canvas->LineTo(PixelPunkt(x, y, Start));
            Punkt(x, y, 1);
            schirm.Bild(*canvas, s);
            QCOMPARE(schirm.ZuletztWiedergegeben(), std::size_t{2});
        }
        TSchirmbild ganz;
        QCOMPARE(schirm.Bild(*canvas, s), ganz.Bild(*canvas, s));
        QCOMPARE(schirm.Bild(*canvas, s), Wiedergabe(*canvas, s));

        LoescheCanvas(Farbe::Rot);
        QCOMPARE(canvas->Schrittzahl(), std::size_t{1});
        const QImage& rot = schirm.Bild(*canvas, s);
        QCOMPARE(schirm.ZuletztWiedergegeben(), std::size_t{1});
        QCOMPARE(rot.size(), QSize(760, 760));
        for (int i = 0; i < 760; i += 19)
            QCOMPARE(rot.pixel(i, 759 - i), Rot);
    }

    // Only a solid fill of the whole surface is a clear; a smaller fill or a
    // hatched one is a step like any other.
    void NurDasGanzeLoeschtDieSchritte()
    {
        const std::uint64_t vorher = canvas->Loeschungen();
        const std::size_t schritte = canvas->Schrittzahl();
        canvas->SetzePinselStil(TPinselStil::Voll);
        canvas->FillRect(QRect(0, 0, 380, 379));
        canvas->SetzePinselStil(TPinselStil::DiagonalKreuz);
        canvas->FillRect(canvas->ClipRect());
        QCOMPARE(canvas->Loeschungen(), vorher);
        QCOMPARE(canvas->Schrittzahl(), schritte + 2);
        LoescheCanvas(Farbe::Weiss);
        QCOMPARE(canvas->Loeschungen(), vorher + 1);
        QCOMPARE(canvas->Schrittzahl(), std::size_t{1});
    }
};

QTEST_MAIN(TestWiedergabe)
#include "test_wiedergabe.moc"
