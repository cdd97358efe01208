// The coordinate system: the world-pixel mapping, axes, names, ticks, labels
// and grid on the 380 x 380 surface, the state ZeichneKos leaves behind,
// bounded tick and grid runs, far-off points that neither fail nor wrap, and
// labels that never touch. Labels depend on the installed font, so they are
// compared with the same text drawn alone, not with fixed glyph shapes.
#include "UKomplexK.h"
#include "UKosK.h"
#include "pixel.h"

#include <QtTest>

#include <algorithm>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <utility>

namespace {

using Pixelmenge = std::set<std::pair<int, int>>;

// A view with its tick spacings.
struct TFall {
    long double xmin, xmax, ymin, ymax, xscl, yscl;
    TAnsicht Ansicht() const { return {xmin, xmax, ymin, ymax}; }
};

constexpr TFall Start{-2, 2, -2, 2, 0.5L, 0.5L};

// A label or name as the coordinate system draws it, alone at (20, 20):
// its ink relative to the top-left corner, and its extent.
Pixelmenge Schriftbild(const QString& text, QSize& masse)
{
    TCanvas c;
    c.SetzeSchriftName(QStringLiteral("Arial"));
    c.SetzeSchriftGroesse(8);
    c.SetzeSchriftFett(true);
    c.SetzeSchriftFarbe(Qt::black);
    masse = c.TextExtent(text);
    c.TextOut(20, 20, text);
    Pixelmenge tinte;
    for (int y = 0; y < 380; ++y)
        for (int x = 0; x < 380; ++x)
            if (c.Pixel(x, y) != Weiss)
                tinte.insert({x - 20, y - 20});
    return tinte;
}

// The ink in the box of a text at (x, y), one column wider on each side for
// overhanging glyphs, relative to (x, y).
Pixelmenge TinteImKasten(const QImage& bild, int x, int y, QSize masse)
{
    Pixelmenge tinte;
    for (int j = y; j < y + masse.height(); ++j)
        for (int i = x - 1; i <= x + masse.width(); ++i)
            if (i >= 0 && i < bild.width() && j >= 0 && j < bild.height() &&
                bild.pixel(i, j) != Weiss)
                tinte.insert({i - x, j - y});
    return tinte;
}

// Columns of a row (or rows of a column) within [von, bis] that are not white.
QList<int> Belegt(const QImage& bild, bool zeile, int fest, int von, int bis)
{
    QList<int> belegt;
    for (int i = von; i <= bis; ++i)
        if ((zeile ? bild.pixel(i, fest) : bild.pixel(fest, i)) != Weiss)
            belegt << i;
    return belegt;
}

QString FehlerVon(const std::function<void()>& tu)
{
    try {
        tu();
    } catch (const Rechenfehler& f) {
        return QString::fromUtf8(f.what());
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(TFall)

class TestKos : public QObject {
    Q_OBJECT

    std::unique_ptr<TCanvas> canvas;

    // What KosNeu does: clear, then the coordinate system with the names.
    void Kos(const TFall& a, bool teilung = true, bool raster = false)
    {
        LoescheCanvas(Farbe::Weiss);
        ZeichneKos(8,
            teilung,
            raster,
            a.Ansicht(),
            a.xscl,
            a.yscl,
            QStringLiteral("Re"),
            QStringLiteral("Im"));
    }

    const QImage& Bild() const { return canvas->Bild(); }

private slots:
    void init()
    {
        canvas = std::make_unique<TCanvas>();
        InitCanvas(*canvas);
        LoescheCanvas(Farbe::Weiss);
    }

    void cleanup()
    {
        ZeichenCanvas = nullptr;
        canvas.reset();
    }

    void Abbildung_data()
    {
        QTest::addColumn<bool>("x");
        QTest::addColumn<long double>("wert");
        QTest::addColumn<long double>("lo");
        QTest::addColumn<long double>("hi");
        QTest::addColumn<int>("pixel");
        QTest::newRow("x 0 (189,5 gerade gerundet)") << true << 0.0L << -2.0L << 2.0L << 190;
        QTest::newRow("y 0") << false << 0.0L << -2.0L << 2.0L << 190;
        QTest::newRow("x -2") << true << -2.0L << -2.0L << 2.0L << 0;
        QTest::newRow("x 2") << true << 2.0L << -2.0L << 2.0L << 379;
        QTest::newRow("y 2") << false << 2.0L << -2.0L << 2.0L << 0;
        QTest::newRow("y -2") << false << -2.0L << -2.0L << 2.0L << 379;
        QTest::newRow("x -1,5") << true << -1.5L << -2.0L << 2.0L << 47;
        QTest::newRow("x -1") << true << -1.0L << -2.0L << 2.0L << 95;
        QTest::newRow("x -0,5") << true << -0.5L << -2.0L << 2.0L << 142;
        QTest::newRow("x 0,5") << true << 0.5L << -2.0L << 2.0L << 237;
        QTest::newRow("x 1") << true << 1.0L << -2.0L << 2.0L << 284;
        QTest::newRow("x 1,5") << true << 1.5L << -2.0L << 2.0L << 332;
        QTest::newRow("y 1,5") << false << 1.5L << -2.0L << 2.0L << 47;
        QTest::newRow("y -1,5") << false << -1.5L << -2.0L << 2.0L << 332;
        QTest::newRow("Ansicht 1..3: x 0") << true << 0.0L << 1.0L << 3.0L << -190;
        QTest::newRow("Ansicht 1..3: x 0,5") << true << 0.5L << 1.0L << 3.0L << -95;
        QTest::newRow("Ansicht 1..3: x 2,5") << true << 2.5L << 1.0L << 3.0L << 284;
        QTest::newRow("568,5 gerade gerundet") << true << 6.0L << 0.0L << 4.0L << 568;
        QTest::newRow("-568,5 gerade gerundet") << true << -6.0L << 0.0L << 4.0L << -568;
        // Far off stays far off on its own side, it does not wrap.
        QTest::newRow("jenseits von 32 Bit") << true << 1e10L << -2.0L << 2.0L << (1 << 30);
        QTest::newRow("jenseits von 64 Bit") << true << -1e20L << -2.0L << 2.0L << -(1 << 30);
        QTest::newRow("y jenseits von 64 Bit") << false << -1e20L << -2.0L << 2.0L << (1 << 30);
        QTest::newRow("Quotient unendlich") << true << LDBL_MAX / 2 << 0.0L << 1e-10L << (1 << 30);
    }

    void Abbildung()
    {
        QFETCH(bool, x);
        QFETCH(long double, wert);
        QFETCH(long double, lo);
        QFETCH(long double, hi);
        QFETCH(int, pixel);
        QCOMPARE(x ? PixelX(wert, lo, hi) : PixelY(wert, lo, hi), pixel);
        const long double lage = x ? PixelLageX(wert, lo, hi) : PixelLageY(wert, lo, hi);
        if (std::abs(pixel) < (1 << 30))
            QVERIFY(lage == pixel);
        else
            QVERIFY(lage > 0x1p30L ? pixel > 0 : pixel < 0);
    }

    void FerneLageBleibtGenau()
    {
        const long double lage = PixelLageX(1e20L, -2, 2);
        QVERIFY(std::fabs(lage / 9.475e21L - 1.0L) < 1e-15L);
        QVERIFY(lage == std::nearbyint(lage));
        QVERIFY(
            PixelLageX(LDBL_MAX / 2, 0, 1e-10L) == std::numeric_limits<long double>::infinity());
        QVERIFY(
            PixelLageY(LDBL_MAX / 2, 0, 1e-10L) == -std::numeric_limits<long double>::infinity());
        const TPixelPunkt p = PixelPunkt(0, 0, Start.Ansicht());
        QVERIFY(p.x == 190 && p.y == 190);
    }

    void Welt()
    {
        QVERIFY(WeltX(0, -2, 2) == -2.0L);
        QVERIFY(WeltX(379, -2, 2) == 2.0L);
        QVERIFY(WeltY(0, -2, 2) == 2.0L);
        QVERIFY(WeltY(379, -2, 2) == -2.0L);
        QVERIFY(std::fabs(WeltX(369, -2, 2) - (1476.0L / 379 - 2)) < 1e-18L);
        QVERIFY(std::fabs(WeltY(12, -2, 2) - (2 - 48.0L / 379)) < 1e-18L);
        QVERIFY(std::fabs(WeltX(369, -2, 2) - 1.894L) < 1e-3L);
        QVERIFY(std::fabs(WeltY(12, -2, 2) - 1.873L) < 1e-3L);
    }

    // A view of zero size has no pixel positions: 0/0 is invalid, anything
    // else over 0 a division by zero.
    void AnsichtOhneAusdehnung()
    {
        QCOMPARE(
            FehlerVon([] { PixelX(1, 1, 1); }), QStringLiteral("Ungültige Gleitkommaoperation"));
        QCOMPARE(
            FehlerVon([] { PixelY(-3, -3, -3); }), QStringLiteral("Ungültige Gleitkommaoperation"));
        QCOMPARE(
            FehlerVon([] { PixelX(2, 1, 1); }), QStringLiteral("Gleitkommadivision durch Null"));
        QCOMPARE(FehlerVon([this] {
            Kos({1, 1, -2, 2, 0.5L, 0.5L});
        }),
            QStringLiteral("Ungültige Gleitkommaoperation"));
        QCOMPARE(FehlerVon([this] {
            Kos({0, 0, -2, 2, 0.5L, 0.5L}, true, true);
        }),
            QStringLiteral("Ungültige Gleitkommaoperation"));
        QCOMPARE(FehlerVon([this] {
            Kos({-2, 2, 5, 5, 0.5L, 0.5L});
        }),
            QStringLiteral("Gleitkommadivision durch Null"));
    }

    void TeilstricheDerStartansicht()
    {
        Kos(Start);
        const QList<int> striche{47, 95, 142, 237, 284, 332};
        for (int c : striche) {
            for (int r = 187; r <= 192; ++r) {
                QCOMPARE(Bild().pixel(c, r), Schwarz);
                QCOMPARE(Bild().pixel(r, c), Schwarz);
            }
            QCOMPARE(Bild().pixel(c, 186), Weiss);
            QCOMPARE(Bild().pixel(c, 193), Weiss);
            QCOMPARE(Bild().pixel(186, c), Weiss);
            QCOMPARE(Bild().pixel(193, c), Weiss);
        }
        // Nothing else on the rows and columns of the ticks: no tick at -2,
        // 0 or 2, only the other axis crosses.
        const QList<int> erwartet{47, 95, 142, 190, 237, 284, 332};
        for (int r : {187, 192}) {
            QCOMPARE(Belegt(Bild(), true, r, 0, 360), erwartet);
            QCOMPARE(Belegt(Bild(), false, r, 13, 379), erwartet);
        }
        QCOMPARE(Bild().pixel(0, 187), Weiss);
        QCOMPARE(Bild().pixel(379, 187), Weiss);
    }

    void TeilstricheDerAnsichtEinsBisDrei()
    {
        Kos({1, 3, -2, 2, 0.5L, 0.5L});
        // Ticks at 1, 1,5, 2 and 2,5; the one at 0,5 lies at column -95.
        QCOMPARE(Belegt(Bild(), true, 187, 0, 360), (QList<int>{0, 95, 190, 284}));
        // The vertical axis, its ticks, labels and name lie at column -190.
        QCOMPARE(Belegt(Bild(), false, 150, 0, 379), QList<int>{190});
        QCOMPARE(Belegt(Bild(), true, 5, 0, 379), QList<int>{});
        // The horizontal axis is whole; the label of the tick at 1 is cut
        // at the left edge.
        for (int x = 0; x <= 366; ++x)
            QCOMPARE(Bild().pixel(x, 190), Schwarz);
        QSize masse;
        const Pixelmenge eins = Schriftbild(QStringLiteral("1,0"), masse);
        Pixelmenge sichtbar;
        for (const auto& [x, y] : eins)
            if (x - masse.width() / 2 >= 0)
                sichtbar.insert({x, y});
        QVERIFY(!sichtbar.empty());
        QVERIFY(TinteImKasten(Bild(), -masse.width() / 2, 195, masse) == sichtbar);
    }

    // Each label is the number text with ",0" where it has no comma, centred
    // 5 pixels under its tick or ending 8 pixels left of the axis.
    void BeschriftungenDerStartansicht_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QString>("text");
        const QList<std::pair<int, QString>> striche{
            {47, "-1,5"}, {95, "-1,0"}, {142, "-0,5"}, {237, "0,5"}, {284, "1,0"}, {332, "1,5"}};
        for (const auto& [c, text] : striche)
            QTest::addRow("x %s", qPrintable(text)) << true << c << text;
        // The rows run downwards, the values upwards.
        for (const auto& [r, text] : striche) {
            const QString wert = text.startsWith('-') ? text.mid(1) : QStringLiteral("-") + text;
            QTest::addRow("y %s", qPrintable(wert)) << false << r << wert;
        }
    }

    void BeschriftungenDerStartansicht()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, pixel);
        QFETCH(QString, text);
        Kos(Start);
        QSize masse;
        const Pixelmenge vorlage = Schriftbild(text, masse);
        QVERIFY(!vorlage.empty());
        const int x = horizontal ? pixel - masse.width() / 2 : 190 - masse.width() - 8;
        const int y = horizontal ? 195 : pixel - masse.height() / 2;
        QVERIFY(TinteImKasten(Bild(), x, y, masse) == vorlage);
    }

    void Beschriftungstext_data()
    {
        QTest::addColumn<long double>("wert");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QString>("text");
        QTest::newRow("2") << 2.0L << true << "2,0";
        QTest::newRow("0,25") << 0.25L << true << "0,25";
        QTest::newRow("-0,25") << -0.25L << false << "-0,25";
        QTest::newRow("-3 senkrecht") << -3.0L << false << "-3,0";
        QTest::newRow("1E-5 ohne Komma") << 1e-5L << true << "1E-5,0";
        QTest::newRow("1,5E20") << 1.5e20L << false << "1,5E20";
    }

    void Beschriftungstext()
    {
        QFETCH(long double, wert);
        QFETCH(bool, horizontal);
        QFETCH(QString, text);
        canvas->SetzeSchriftName(QStringLiteral("Arial"));
        canvas->SetzeSchriftGroesse(8);
        canvas->SetzeSchriftFett(true);
        canvas->SetzeSchriftFarbe(Farbe::Schwarz);
        ZeichneBeschriftung(200, 150, horizontal, wert);
        QSize masse;
        const Pixelmenge vorlage = Schriftbild(text, masse);
        const int x = horizontal ? 200 - masse.width() / 2 : 200 - masse.width() - 8;
        const int y = horizontal ? 155 : 150 - masse.height() / 2;
        QVERIFY(TinteImKasten(Bild(), x, y, masse) == vorlage);
        QVERIFY(canvas->Position().x == x + masse.width());
        QVERIFY(canvas->Position().y == y);
    }

    void Achsennamen()
    {
        Kos(Start);
        QSize re;
        const Pixelmenge reVorlage = Schriftbild(QStringLiteral("Re"), re);
        QVERIFY(
            TinteImKasten(Bild(), 379 - 3 - re.width(), 190 - 5 - re.height(), re) == reVorlage);
        QSize im;
        const Pixelmenge imVorlage = Schriftbild(QStringLiteral("Im"), im);
        QVERIFY(TinteImKasten(Bild(), 200, 0, im) == imVorlage);
    }

    void Raster()
    {
        Kos(Start, true, true);
        const QList<int> linien{47, 95, 142, 237, 284, 332};
        for (int i = 0; i < 380; ++i) {
            const QRgb zeile = Bild().pixel(i, 30);
            const QRgb spalte = Bild().pixel(30, i);
            const QRgb erwartet = i == 190 ? Schwarz : linien.contains(i) ? Silber : Weiss;
            QCOMPARE(zeile, erwartet);
            QCOMPARE(spalte, erwartet);
        }
        // The lines run over the whole surface, under the arrow heads too.
        for (int c : linien) {
            QCOMPARE(Bild().pixel(c, 0), Silber);
            QCOMPARE(Bild().pixel(c, 379), Silber);
            QCOMPARE(Bild().pixel(0, c), Silber);
            QCOMPARE(Bild().pixel(379, c), Silber);
        }
        // Without the grid flag there is no silver at all.
        Kos(Start, true, false);
        for (int i = 0; i < 380; ++i)
            QCOMPARE(Bild().pixel(i, 30), i == 190 ? Schwarz : Weiss);
    }

    void ZustandNachZeichneKos()
    {
        canvas->SetzeStiftFarbe(Farbe::Gruen);
        canvas->SetzeStiftBreite(3);
        canvas->SetzeSchriftName(QStringLiteral("Courier"));
        canvas->SetzeSchriftGroesse(20);
        canvas->SetzeSchriftFett(false);
        canvas->SetzeSchriftFarbe(Farbe::Rot);
        canvas->SetzePinselFarbe(Farbe::Blau);
        canvas->SetzePinselStil(TPinselStil::Voll);
        ZeichneKos(
            8, true, true, Start.Ansicht(), 0.5L, 0.5L, QStringLiteral("Re"), QStringLiteral("Im"));

        QCOMPARE(canvas->StiftFarbe(), Farbe::Gruen);
        QCOMPARE(canvas->StiftBreite(), 3);
        QCOMPARE(canvas->StiftStil(), Qt::SolidLine);
        QCOMPARE(canvas->SchriftName(), QStringLiteral("Courier"));
        QCOMPARE(canvas->SchriftGroesse(), 20);
        QVERIFY(!canvas->SchriftFett());
        QCOMPARE(canvas->SchriftFarbe(), Farbe::Rot);
        QCOMPARE(canvas->PinselFarbe(), Farbe::Schwarz);
        QVERIFY(canvas->PinselStil() == TPinselStil::Klar);
        // The top-right corner of the label of the uppermost tick, 1,5.
        QSize masse;
        Schriftbild(QStringLiteral("1,5"), masse);
        QVERIFY(canvas->Position().x == 190 - 8);
        const int halbeHoehe = masse.height() / 2;  // whole pixels, as the labels centre
        QVERIFY(canvas->Position().y == 47 - halbeHoehe);
    }

    // Tick labels as a scale: where the labels of every tick would come
    // closer than 4 blank pixels, each axis labels every k-th tick only, k
    // the smallest of 2, 5, 10, 20, 50, ... that keeps 4 blank pixels between
    // neighbours; the labels are the multiples of k times the spacing. Each
    // row gives the view, k of each axis and the labels drawn on the surface.
    // The picture is then drawn again tick by tick in the order of
    // ZeichneTeilung, with ZeichneBeschriftung for the labels of the row
    // only, and must be the same; and neighbouring labels, measured from the
    // label drawn alone, keep 4 blank pixels.
    void BeschriftungAlsSkala_data()
    {
        QTest::addColumn<TFall>("fall");
        QTest::addColumn<bool>("raster");
        QTest::addColumn<int>("xTakt");
        QTest::addColumn<int>("yTakt");
        QTest::addColumn<QString>("xTexte");
        QTest::addColumn<QString>("yTexte");
        // In drawing order: the negative run outwards, then the positive one.
        const QString start = QStringLiteral("-0,5 -1,0 -1,5 0,5 1,0 1,5");
        QTest::newRow("Startansicht") << Start << false << 1 << 1 << start << start;
        QTest::newRow("Startansicht mit Raster") << Start << true << 1 << 1 << start << start;
        QTest::newRow("Ansicht 1..3")
            << TFall{1, 3, -2, 2, 0.5L, 0.5L} << false << 1 << 1 << "1,0 1,5 2,0 2,5"
            << "";
        const QString ganze = QStringLiteral("-1,0 -2,0 -3,0 1,0 2,0 3,0");
        QTest::newRow("-4..4, Abstand 1")
            << TFall{-4, 4, -4, 4, 1, 1} << false << 1 << 1 << ganze << ganze;
        // Labels 23,6 pixels apart, "-3,5" 19 wide: 4 blank pixels and more.
        const QString halbe =
            QStringLiteral("-0,5 -1,0 -1,5 -2,0 -2,5 -3,0 -3,5 0,5 1,0 1,5 2,0 2,5 3,0 3,5");
        QTest::newRow("einmal herausgezoomt: -4..4, Abstand 0,5")
            << TFall{-4, 4, -4, 4, 0.5L, 0.5L} << false << 1 << 1 << halbe << halbe;
        // Ticks 20 pixels apart: the x labels, 17 pixels of ink, would keep
        // only 2 blank pixels and take every 2nd tick; the y labels, 10 high,
        // keep 10 and stay. Each axis chooses its own k.
        QTest::newRow("-4,7..4,7, Abstand 0,5")
            << TFall{-4.7L, 4.7L, -4.7L, 4.7L, 0.5L, 0.5L} << false << 2 << 1
            << "-1,0 -2,0 -3,0 -4,0 1,0 2,0 3,0 4,0"
            << "-0,5 -1,0 -1,5 -2,0 -2,5 -3,0 -3,5 -4,0 -4,5 0,5 1,0 1,5 2,0 2,5 3,0 3,5 4,0";
        // "-0,25" left of the vertical axis would touch "-0,5" under the
        // horizontal one and is left out; its tick stays.
        QTest::newRow("-3..3, Abstand 0,25")
            << TFall{-3, 3, -3, 3, 0.25L, 0.25L} << false << 2 << 1
            << "-0,5 -1,0 -1,5 -2,0 -2,5 0,5 1,0 1,5 2,0 2,5"
            << "-0,5 -0,75 -1,0 -1,25 -1,5 -1,75 -2,0 -2,25 -2,5 -2,75 "
               "0,25 0,5 0,75 1,0 1,25 1,5 1,75 2,0 2,25 2,5 2,75";
        // The rule's edges. At +-4,4 the closest neighbouring x labels keep
        // exactly 4 blank pixels, and every tick keeps its label; at +-4,6
        // they keep 3, and every 2nd tick is labelled.
        const QString bisVier =
            QStringLiteral("-0,5 -1,0 -1,5 -2,0 -2,5 -3,0 -3,5 -4,0 0,5 1,0 1,5 2,0 2,5 3,0 3,5");
        QTest::newRow("-4,4..4,4: x Labels 4 Pixel auseinander")
            << TFall{-4.4L, 4.4L, -4.4L, 4.4L, 0.5L, 0.5L} << false << 1 << 1
            << bisVier + QStringLiteral(" 4,0")
            << QStringLiteral("-1,0 -1,5 -2,0 -2,5 -3,0 -3,5 -4,0 0,5 1,0 1,5 2,0 2,5 3,0 3,5 4,0");
        QTest::newRow("-4,6..4,6: x Labels 3 Pixel auseinander")
            << TFall{-4.6L, 4.6L, -4.6L, 4.6L, 0.5L, 0.5L} << false << 2 << 1
            << "-1,0 -2,0 -3,0 -4,0 1,0 2,0 3,0 4,0"
            << "-0,5 -1,0 -1,5 -2,0 -2,5 -3,0 -3,5 -4,0 -4,5 0,5 1,0 1,5 2,0 2,5 3,0 3,5 4,0";
        // Near the origin the y label "-0,5" stands 2 blank rows under the
        // x label "-0,5" at +-4,05 and stays; at +-4,2 only 1, and it goes.
        QTest::newRow("-4,05..4,05: y Label 2 Pixel unter dem x Label")
            << TFall{-4.05L, 4.05L, -4.05L, 4.05L, 0.5L, 0.5L} << false << 1 << 1 << bisVier
            << bisVier;
        QTest::newRow("-4,2..4,2: y Label 1 Pixel unter dem x Label")
            << TFall{-4.2L, 4.2L, -4.2L, 4.2L, 0.5L, 0.5L} << false << 1 << 1 << bisVier
            << bisVier.mid(5);
        const QString jedeZweite =
            QStringLiteral("-1,0 -2,0 -3,0 -4,0 -5,0 -6,0 -7,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0");
        QTest::newRow("zweimal herausgezoomt: -8..8, Abstand 0,5")
            << TFall{-8, 8, -8, 8, 0.5L, 0.5L} << false << 2 << 2 << jedeZweite << jedeZweite;
        // Ticks 9,5 pixels apart: the x labels need k = 5, the lower y labels 2.
        const QString zehntelX = QStringLiteral("-0,5 -1,0 -1,5 0,5 1,0 1,5");
        const QString zehntelY = QStringLiteral("-0,2 -0,4 -0,6 -0,8 -1,0 -1,2 -1,4 -1,6 -1,8 "
                                                "0,2 0,4 0,6 0,8 1,0 1,2 1,4 1,6 1,8");
        QTest::newRow("Startansicht mit Abstand 0,1")
            << TFall{-2, 2, -2, 2, 0.1L, 0.1L} << false << 5 << 2 << zehntelX << zehntelY;
        QTest::newRow("Startansicht mit Abstand 0,1 und Raster")
            << TFall{-2, 2, -2, 2, 0.1L, 0.1L} << true << 5 << 2 << zehntelX << zehntelY;
        // Ticks half a pixel apart; the labels are multiples of k times the
        // spacing 2/380,5, as the run accumulates them.
        QTest::newRow("dichteste Teilung")
            << TFall{-2, 2, -2, 2, 2 / 380.5L, 2 / 380.5L} << true << 200 << 50
            << "-1,05124835742444 1,05124835742444"
            << "-0,26281208935611 -0,525624178712221 -0,788436268068331 -1,05124835742444 "
               "-1,31406044678055 -1,57687253613666 -1,83968462549277 0,26281208935611 "
               "0,525624178712221 0,788436268068331 1,05124835742444 1,31406044678055 "
               "1,57687253613666 1,83968462549277";
        // The y axis lies off the surface; the x labels are the multiples of
        // 0,05 from 0,3 on.
        QTest::newRow("verschoben: 0,3..0,7, Abstand 0,01")
            << TFall{0.3L, 0.7L, -0.2L, 0.2L, 0.01L, 0.01L} << false << 5 << 1
            << "0,3 0,35 0,4 0,45 0,5 0,55 0,6 0,65"
            << "";
    }

    void BeschriftungAlsSkala()
    {
        QFETCH(TFall, fall);
        QFETCH(bool, raster);
        QFETCH(int, xTakt);
        QFETCH(int, yTakt);
        QFETCH(QString, xTexte);
        QFETCH(QString, yTexte);
        const TFall& a = fall;
        Kos(a, false, raster);
        canvas->SetzeSchriftName(PlotSchrift);
        canvas->SetzeSchriftGroesse(8);
        canvas->SetzeSchriftFett(true);
        canvas->SetzeSchriftFarbe(Farbe::Schwarz);
        canvas->SetzeStiftFarbe(Farbe::Schwarz);
        const TBeschriftungsplan plan = PlaneBeschriftung(a.Ansicht(), a.xscl, a.yscl);
        QCOMPARE(plan.xTakt, xTakt);
        QCOMPARE(plan.yTakt, yTakt);
        QCOMPARE(plan.xTexte.join(QLatin1Char(' ')), xTexte);
        QCOMPARE(plan.yTexte.join(QLatin1Char(' ')), yTexte);

        const QStringList xErwartet = xTexte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList yErwartet = yTexte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QRect flaeche(0, 0, 380, 380);
        QList<QRect> xTinte, yTinte;
        auto strich = [&](bool horizontal, long long nummer, long double t) {
            const int c = horizontal ? PixelX(t, a.xmin, a.xmax) : PixelX(0, a.xmin, a.xmax);
            const int r = horizontal ? PixelY(0, a.ymin, a.ymax) : PixelY(t, a.ymin, a.ymax);
            canvas->MoveTo(horizontal ? c : c - 3, horizontal ? r - 3 : r);
            canvas->LineTo(horizontal ? c : c + 3, horizontal ? r + 3 : r);
            QString text = QString::fromStdString(ZahlZuText(t));
            if (!text.contains(','))
                text += QStringLiteral(",0");
            if (nummer % (horizontal ? xTakt : yTakt) != 0 ||
                !(horizontal ? xErwartet : yErwartet).contains(text))
                return;
            ZeichneBeschriftung(c, r, horizontal, t);
            QSize masse;
            QRect tinte;
            for (const auto& [x, y] : Schriftbild(text, masse))
                tinte |= QRect(x, y, 1, 1);
            tinte.translate(horizontal ? c - masse.width() / 2 : c - masse.width() - 8,
                horizontal ? r + 5 : r - masse.height() / 2);
            if (tinte.intersects(flaeche))
                (horizontal ? xTinte : yTinte) << tinte;
        };
        long long n = -1;
        for (long double t = -a.xscl; t > a.xmin; t -= a.xscl)
            strich(true, n--, t);
        n = 1;
        for (long double t = a.xscl; t < WeltX(369, a.xmin, a.xmax); t += a.xscl)
            strich(true, n++, t);
        n = -1;
        for (long double t = -a.yscl; t > a.ymin; t -= a.yscl)
            strich(false, n--, t);
        n = 1;
        for (long double t = a.yscl; t < WeltY(12, a.ymin, a.ymax); t += a.yscl)
            strich(false, n++, t);
        const QImage nachgezeichnet = Bild().copy();

        Kos(a, true, raster);
        QCOMPARE(Bild(), nachgezeichnet);
        // Blank pixels between neighbours along their axis.
        for (bool horizontal : {true, false}) {
            QList<QRect> tinte = horizontal ? xTinte : yTinte;
            QCOMPARE(tinte.size(), (horizontal ? xErwartet : yErwartet).size());
            std::sort(tinte.begin(), tinte.end(), [&](const QRect& p, const QRect& q) {
                return horizontal ? p.left() < q.left() : p.top() < q.top();
            });
            for (qsizetype i = 1; i < tinte.size(); ++i)
                QVERIFY(horizontal ? tinte[i].left() - tinte[i - 1].right() - 1 >= 4
                                   : tinte[i].top() - tinte[i - 1].bottom() - 1 >= 4);
        }
    }

    // Runs that would put more lines on the surface than it has pixels
    // are left out; the axes and names stay. The picture then equals the
    // one drawn without ticks and grid.
    void ZuDichteTeilungWirdWeggelassen_data()
    {
        QTest::addColumn<TFall>("ansicht");
        QTest::addColumn<bool>("raster");
        QTest::newRow("Abstand 1E-9") << TFall{-2, 2, -2, 2, 1e-9L, 1e-9L} << false;
        QTest::newRow("Abstand 1E-9 mit Raster") << TFall{-2, 2, -2, 2, 1e-9L, 1e-9L} << true;
        QTest::newRow("Ansicht 2,3E9")
            << TFall{-2.3e9L, 2.3e9L, -2.3e9L, 2.3e9L, 0.5L, 0.5L} << false;
        QTest::newRow("Ansicht 2,3E9 mit Raster")
            << TFall{-2.3e9L, 2.3e9L, -2.3e9L, 2.3e9L, 0.5L, 0.5L} << true;
        // The run from 0 to the view would take 2E15 steps; unbounded, the
        // drawing would never end.
        QTest::newRow("fern vom Ursprung") << TFall{1e15L, 1e15L + 4, -2, 2, 0.5L, 0.5L} << false;
        QTest::newRow("Abstand 0") << TFall{-2, 2, -2, 2, 0, 0} << true;
    }

    void ZuDichteTeilungWirdWeggelassen()
    {
        QFETCH(TFall, ansicht);
        QFETCH(bool, raster);
        Kos(ansicht, false, false);
        const QImage ohne = Bild().copy();
        Kos(ansicht, true, raster);
        QCOMPARE(Bild(), ohne);
        if (ansicht.xmin < 0) {
            QCOMPARE(Bild().pixel(100, 190), Schwarz);
            QCOMPARE(Bild().pixel(190, 100), Schwarz);
        }
    }

    void NurDieZuDichteAchseFaelltWeg()
    {
        Kos({-2, 2, -2, 2, 1e-9L, 0.5L}, true, true);
        QCOMPARE(Belegt(Bild(), true, 187, 0, 360), QList<int>{190});
        QCOMPARE(
            Belegt(Bild(), false, 187, 13, 379), (QList<int>{47, 95, 142, 190, 237, 284, 332}));
        QCOMPARE(Bild().pixel(30, 47), Silber);
        QCOMPARE(Bild().pixel(47, 30), Weiss);
    }

    // The bound is exact: 380 negative ticks on -2..2 are drawn, 381 are not.
    void GrenzeDerTeilung_data()
    {
        QTest::addColumn<long double>("abstand");
        QTest::addColumn<bool>("gezeichnet");
        QTest::newRow("380 Striche") << 2 / 380.5L << true;
        QTest::newRow("381 Striche") << 2 / 381.5L << false;
    }

    void GrenzeDerTeilung()
    {
        QFETCH(long double, abstand);
        QFETCH(bool, gezeichnet);
        int striche = 0;
        for (long double t = -abstand; t > -2; t -= abstand)
            ++striche;
        QCOMPARE(striche, gezeichnet ? 380 : 381);
        Kos({-2, 2, -2, 2, abstand, 0.5L});
        QCOMPARE(Bild().pixel(100, 187), gezeichnet ? Schwarz : Weiss);
        // The positive run has fewer steps and is drawn either way.
        QCOMPARE(Bild().pixel(300, 187), Schwarz);
    }

    void GrenzeGenauErreicht_data()
    {
        QTest::addColumn<long double>("rand");
        QTest::addColumn<bool>("raster");
        QTest::addColumn<bool>("gezeichnet");
        // On -95,25..95,25 with spacing 0,25 the negative runs take exactly
        // 380 steps; the grid's positive runs start at 0 and take 381.
        QTest::newRow("Teilung, 380 Schritte") << 95.25L << false << true;
        QTest::newRow("Teilung, 381 Schritte") << 95.5L << false << false;
        QTest::newRow("Raster, 380 Schritte") << 95.25L << true << true;
        QTest::newRow("Raster, 381 Schritte") << 95.5L << true << false;
    }

    // A run of exactly 380 steps, one line in every column or row of its
    // half, is still drawn; one more step and it is left out.
    void GrenzeGenauErreicht()
    {
        QFETCH(long double, rand);
        QFETCH(bool, raster);
        QFETCH(bool, gezeichnet);
        Kos({-rand, rand, -rand, rand, 0.25L, 0.25L}, !raster, raster);
        if (raster) {
            // Left half: the vertical lines of the negative run; lower half:
            // the horizontal ones; upper right: no grid at all.
            QCOMPARE(Bild().pixel(100, 100), gezeichnet ? Silber : Weiss);
            QCOMPARE(Bild().pixel(300, 300), gezeichnet ? Silber : Weiss);
            QCOMPARE(Bild().pixel(300, 100), Weiss);
        } else {
            QCOMPARE(Bild().pixel(100, 187), gezeichnet ? Schwarz : Weiss);
            // The positive run stops short of the arrow head: fewer steps.
            QCOMPARE(Bild().pixel(300, 187), Schwarz);
        }
    }

    // The orbit of z2 = 1 from 0 runs past 1E22 in nine steps; its
    // lines keep their direction and its far dots draw nothing, no error.
    void BahnInsUnendliche()
    {
        Kos(Start);
        long double z = 0;
        canvas->MoveTo(PixelPunkt(z, 0, Start.Ansicht()));
        for (int n = 1; n <= 12; ++n) {
            z = z * z + 1;
            const TPixelPunkt p = PixelPunkt(z, 0, Start.Ansicht());
            canvas->SetzeStiftFarbe(Farbe::Gruen);
            canvas->LineTo(p);
            canvas->SetzeStiftFarbe(Farbe::Rot);
            canvas->SetzePinselFarbe(Farbe::Rot);
            canvas->SetzePinselStil(TPinselStil::Voll);
            canvas->Ellipse(p.x - 1, p.y - 1, p.x + 2, p.y + 2);
        }
        QVERIFY(z > 1e22L);
        QCOMPARE(Bild().pixel(200, 190), Gruen);
        QCOMPARE(Bild().pixel(330, 190), Gruen);

        // A point off to the side: the line leaves in its true direction,
        // 1 row up for every 3 columns.
        Kos(Start);
        canvas->SetzeStiftFarbe(Farbe::Gruen);
        canvas->MoveTo(190, 190);
        canvas->LineTo(PixelPunkt(1.2e20L, 0.4e20L, Start.Ansicht()));
        QVERIFY(canvas->Position().x > 1e22L);
        for (int x = 191; x < 380; ++x)
            QCOMPARE(
                Bild().pixel(x, static_cast<int>(std::floor(190 - (x - 190) / 3.0 + 0.5))), Gruen);
    }
};

QTEST_MAIN(TestKos)
#include "test_kos.moc"
