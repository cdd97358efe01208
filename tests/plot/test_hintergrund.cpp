// The picture under the drawing: the set's colours keep every line colour
// readable, and the picture shows exactly where the surface has the white
// of its clear, on the screen, in copies and in the replay at any scale.
#include "UKosK.h"
#include "kontrast.h"
#include "mengenfarben.h"
#include "paintbox.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A picture whose every pixel differs from its neighbours and from every
// colour the plot draws with.
QImage Muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb(200 + x % 50, 201 + y % 50, 77));
    return bild;
}

QImage Wiedergabe(const TCanvas& canvas, qreal skala)
{
    QImage bild(static_cast<int>(std::ceil(380 * skala)),
        static_cast<int>(std::ceil(380 * skala)),
        QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    canvas.Wiedergeben(maler, skala);
    return bild;
}

// Lines of several pens and dots, no text: every drawn pixel has a pure colour.
void Zeichne(TCanvas& c)
{
    c.SetzeStiftFarbe(Farbe::Gruen);
    c.MoveTo(20, 30);
    c.LineTo(300, 250);
    c.SetzeStiftFarbe(Farbe::Schwarz);
    c.SetzeStiftBreite(2);
    c.MoveTo(0, 190);
    c.LineTo(380, 190);
    c.SetzeStiftBreite(1);
    c.SetzeStiftFarbe(Farbe::Rot);
    c.SetzePinsel({Farbe::Rot, TPinselStil::Voll});
    c.Ellipse(100, 100, 105, 105);
    c.SetzePinsel({Farbe::Blau, TPinselStil::Klar});
    c.SetzeStiftFarbe(Farbe::Blau);
    c.Ellipse(150, 40, 250, 140);
}

constexpr QRgb Weiss = 0xffffffff;

}  // namespace

class TestHintergrund : public QObject {
    Q_OBJECT

    std::unique_ptr<TCanvas> canvas;

private slots:
    void init()
    {
        canvas = std::make_unique<TCanvas>();
        InitCanvas(*canvas);
    }

    void cleanup()
    {
        ZeichenCanvas = nullptr;
        canvas.reset();
    }

    // The grid's silver is left out: it has 1.8:1 on white as well, and
    // keeps its colour with the set behind it.
    void JedeLinienfarbeBleibtLesbar_data()
    {
        QTest::addColumn<QColor>("linie");
        QTest::newRow("Schwarz") << Farbe::Schwarz;
        QTest::newRow("Rot") << Farbe::Rot;
        QTest::newRow("Blau") << Farbe::Blau;
        QTest::newRow("Grün") << Farbe::Gruen;
        QTest::newRow("Grau") << Farbe::Grau;
    }
    void JedeLinienfarbeBleibtLesbar()
    {
        QFETCH(QColor, linie);
        for (const std::uint32_t grenze : {1u, 256u, 1000u, 4096u})
            for (std::uint32_t n = 0; n <= grenze; ++n) {
                const QRgb farbe = MengenFarbe(n, grenze);
                const double k = Kontrast(linie.rgb(), farbe);
                QVERIFY2(k >= 3.0,
                    qPrintable(QStringLiteral("count %1 of %2: %3, contrast %4")
                                   .arg(n)
                                   .arg(grenze)
                                   .arg(QColor(farbe).name())
                                   .arg(k)));
            }
    }

    // The set stands apart from every escape shade, and the shades run from
    // white to darker as the escape takes longer.
    void DieMengeHebtSichAb()
    {
        for (const std::uint32_t grenze : {256u, 4096u}) {
            QCOMPARE(MengenFarbe(0, grenze), Weiss);
            QCOMPARE(MengenFarbe(grenze, grenze), Mengenfarbe::Innen);
            double vorher = 2.0;
            for (std::uint32_t n = 0; n < grenze; ++n) {
                QVERIFY(MengenFarbe(n, grenze) != Mengenfarbe::Innen);
                const double l = Leuchtdichte(MengenFarbe(n, grenze));
                QVERIFY2(l <= vorher, qPrintable(QString::number(n)));
                vorher = l;
            }
            QVERIFY(MengenFarbe(grenze - 1, grenze) != MengenFarbe(grenze / 2, grenze));
        }
        const std::vector<std::uint32_t> zahlen{0, 3, 256, 255};
        const QImage bild = MengenBild(zahlen.data(), 2, 2, 256);
        QCOMPARE(bild.size(), QSize(2, 2));
        QCOMPARE(bild.pixel(0, 0), MengenFarbe(0, 256));
        QCOMPARE(bild.pixel(1, 0), MengenFarbe(3, 256));
        QCOMPARE(bild.pixel(0, 1), Mengenfarbe::Innen);
        QCOMPARE(bild.pixel(1, 1), MengenFarbe(255, 256));
    }

    // On the screen and in copies: the picture in the white, the drawing
    // unchanged on top, the image itself untouched.
    void DasBildZeigtIhnImWeiss()
    {
        Zeichne(*canvas);
        const QImage vorher = canvas->Bild().copy();
        QCOMPARE(&canvas->BildMitHintergrund(), &canvas->Bild());
        const QImage unten = Muster(380, 380);
        canvas->SetzeHintergrund({unten});
        QCOMPARE(canvas->Bild(), vorher);
        const QImage mit = canvas->BildMitHintergrund();
        const QImage ausschnitt = GrafikAusschnitt(0, 0, 380, 380);
        int gezeichnet = 0;
        for (int y = 0; y < 380; ++y)
            for (int x = 0; x < 380; ++x) {
                const QRgb soll =
                    vorher.pixel(x, y) == Weiss ? unten.pixel(x, y) : vorher.pixel(x, y);
                gezeichnet += vorher.pixel(x, y) != Weiss;
                QCOMPARE(mit.pixel(x, y), soll);
                QCOMPARE(ausschnitt.pixel(x, y), soll);
            }
        QVERIFY(gezeichnet > 500);
        // What is drawn later lies on top as well.
        canvas->SetzeStiftFarbe(Farbe::Rot);
        canvas->MoveTo(10, 370);
        canvas->LineTo(370, 370);
        QCOMPARE(canvas->BildMitHintergrund().pixel(200, 370), Farbe::Rot.rgb());
        QCOMPARE(canvas->BildMitHintergrund().pixel(200, 371), unten.pixel(200, 371));
    }

    // A clear of the whole surface drops the picture; a smaller fill keeps it.
    void LoeschenVerwirftIhn()
    {
        canvas->SetzeHintergrund({Muster(380, 380)});
        const std::uint64_t stand = canvas->HintergrundStand();
        canvas->SetzePinsel({Farbe::Weiss, TPinselStil::Voll});
        canvas->FillRect(QRect(0, 0, 10, 10));
        QVERIFY(canvas->HatHintergrund());
        LoescheCanvas(Farbe::Weiss);
        QVERIFY(!canvas->HatHintergrund());
        QVERIFY(canvas->HintergrundStand() > stand);
        QCOMPARE(&canvas->BildMitHintergrund(), &canvas->Bild());
    }

    // The replay draws the picture of its own resolution where the clear's
    // white was, one picture pixel per device pixel, and the steps on top.
    void WiedergabeLegtIhnUnter_data()
    {
        QTest::addColumn<qreal>("skala");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1,5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void WiedergabeLegtIhnUnter()
    {
        QFETCH(qreal, skala);
        Zeichne(*canvas);
        const QImage ohne = Wiedergabe(*canvas, skala);
        const int seite = static_cast<int>(std::ceil(380 * skala));
        const QImage fein = Muster(seite, seite);
        // A picture of another size is there as well and must not be taken.
        canvas->SetzeHintergrund({Muster(seite + 7, seite + 7), fein});
        const QImage mit = Wiedergabe(*canvas, skala);
        int weisse = 0;
        for (int y = 0; y < seite; ++y)
            for (int x = 0; x < seite; ++x) {
                if (ohne.pixel(x, y) == Weiss) {
                    ++weisse;
                    QCOMPARE(mit.pixel(x, y), fein.pixel(x, y));
                } else {
                    QCOMPARE(mit.pixel(x, y), ohne.pixel(x, y));
                }
            }
        QVERIFY(weisse > seite * seite / 2);
    }

    // The scaled screen's picture is made anew when the picture under it
    // changes, not only when the drawing does.
    void SchirmbildFolgtIhm()
    {
        Zeichne(*canvas);
        TSchirmbild schirm;
        QCOMPARE(schirm.Bild(*canvas, 2.0).pixel(5, 5), Weiss);
        const QImage erstes = Muster(760, 760);
        canvas->SetzeHintergrund({erstes});
        QCOMPARE(schirm.Bild(*canvas, 2.0).pixel(5, 5), erstes.pixel(5, 5));
        QImage zweites(760, 760, QImage::Format_RGB32);
        zweites.fill(qRgb(230, 240, 250));
        canvas->SetzeHintergrund({zweites});
        QCOMPARE(schirm.Bild(*canvas, 2.0).pixel(5, 5), zweites.pixel(5, 5));
        canvas->SetzeHintergrund({});
        QCOMPARE(schirm.Bild(*canvas, 2.0).pixel(5, 5), Weiss);
    }
};

QTEST_MAIN(TestHintergrund)
#include "test_hintergrund.moc"
