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
