// The drawing surface: defaults, extent, clearing, the pixel rules of lines,
// dots, polygons and text, far-off positions, the axis arrows, the plot area
// widget and the clipboard export. Everything is checked on the image's pixels.
#include "UGrafikK.h"
#include "paintbox.h"
#include "pixel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>

namespace {

using Pixelmenge = std::set<std::pair<int, int>>;

// Every pixel that is not white.
Pixelmenge Tinte(const QImage& bild)
{
    // Pixels go into a std::set of (x, y) pairs, so two results compare equal exactly when the
    // same positions carry ink, whatever its colour; every row and column of the image is scanned.
    Pixelmenge menge;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != Weiss)
                menge.insert({x, y});
    return menge;
}

bool AllesWeiss(const QImage& bild) { return Tinte(bild).empty(); }

// Builds a point from long doubles, so the data rows below can hold coordinates such as 3e22 or
// infinity that no int could carry.
TPixelPunkt P(long double x, long double y) { return {x, y}; }

}  // namespace

// Registers the point type with Qt's meta-type system; without it QTest::addColumn and QFETCH
// could not carry TPixelPunkt columns in LinieZuFernemPunkt_data.
Q_DECLARE_METATYPE(TPixelPunkt)

class TestGrafik : public QObject {
    Q_OBJECT

    std::unique_ptr<TCanvas> canvas;

    // Clears to white first, so the returned set holds only this line's pixels; a test can call it
    // twice and compare the two drawings. It leaves the pen black and the position at the end
    // point.
    Pixelmenge Linie(TPixelPunkt von, TPixelPunkt bis)
    {
        LoescheCanvas(Farbe::Weiss);
        canvas->SetzeStiftFarbe(Farbe::Schwarz);
        canvas->MoveTo(von);
        canvas->LineTo(bis);
        return Tinte(canvas->Bild());
    }

private slots:
    // Each test function gets a fresh canvas, registered by InitCanvas as the one the free drawing
    // functions use, as the check against ZeichenCanvas below shows. The pen width is set again
    // because LoescheCanvas keeps the width it finds.
    void init()
    {
        canvas = std::make_unique<TCanvas>();
        InitCanvas(*canvas);
        LoescheCanvas(Farbe::Weiss);
        canvas->SetzeStiftBreite(1);
    }

    // The global pointer is reset before the canvas is destroyed, so it never points at a freed
    // canvas between test functions.
    void cleanup()
    {
        ZeichenCanvas = nullptr;
        canvas.reset();
    }

    // Every attribute is set away from its default first, so the checks show that InitCanvas
    // overwrites them instead of relying on a new canvas's own values.
    void StandardwerteUnabhaengigVomVorherigenZustand()
    {
        TCanvas c;
        c.SetzeStiftFarbe(Qt::green);
        c.SetzeStiftBreite(5);
        c.SetzeStiftStil(Qt::DashLine);
        c.SetzePinselFarbe(Qt::yellow);
        c.SetzePinselStil(TPinselStil::Klar);
        c.SetzeSchriftFarbe(Qt::magenta);
        c.SetzeSchriftName(QStringLiteral("Courier"));
        c.SetzeSchriftGroesse(30);
        c.SetzeSchriftFett(false);
        InitCanvas(c);
        QCOMPARE(ZeichenCanvas, &c);
        QCOMPARE(c.StiftFarbe(), QColor(0, 0, 0));
        QCOMPARE(c.StiftBreite(), 1);
        QCOMPARE(c.StiftStil(), Qt::SolidLine);
        QCOMPARE(c.PinselFarbe(), QColor(255, 0, 0));
        QVERIFY(c.PinselStil() == TPinselStil::DiagonalKreuz);
        QCOMPARE(c.SchriftFarbe(), QColor(0, 0, 255));
        QCOMPARE(c.SchriftName(), QStringLiteral("Arial"));
        QCOMPARE(c.SchriftGroesse(), 12);
        QVERIFY(c.SchriftFett());
        // 12 pt at 96 dpi.
        QCOMPARE(c.Schrift().pixelSize(), 16);
        // The logical DPI is what turns points into pixels: 12 × 96 / 72 = 16.
        QCOMPARE(c.Bild().logicalDpiX(), 96);
    }

    void AusdehnungDerZeichenflaeche()
    {
        // Other tests rely on this extent, using 379 as the last column and row.
        QCOMPARE(CanvasBreite(), 380);
        QCOMPARE(CanvasHoehe(), 380);
        QCOMPARE(canvas->Bild().size(), QSize(380, 380));
    }

    void LoeschenMachtAllesWeissUndLaesstStiftUndPinsel()
    {
        // Pen, pattern, drawings and text are all changed before the clear, so its effect on each
        // can be seen; width 3 and font size 20 then show what the clear keeps.
        canvas->SetzeStiftFarbe(Qt::green);
        canvas->SetzeStiftStil(Qt::DashLine);
        ZeichnePfeilX(0, 379, 190, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        canvas->SetzeSchriftGroesse(20);
        canvas->TextOut(10, 10, QStringLiteral("Re"));
        canvas->SetzeStiftBreite(3);
        canvas->SetzeStiftStil(Qt::DashLine);
        QVERIFY(!AllesWeiss(canvas->Bild()));

        // Clearing resets the pen colour and the brush to the clear colour, with a solid pen and a
        // solid brush.
        LoescheCanvas(Farbe::Weiss);
        QVERIFY(AllesWeiss(canvas->Bild()));
        QCOMPARE(canvas->StiftFarbe(), Farbe::Weiss);
        QCOMPARE(canvas->StiftStil(), Qt::SolidLine);
        QCOMPARE(canvas->PinselFarbe(), Farbe::Weiss);
        QVERIFY(canvas->PinselStil() == TPinselStil::Voll);
        // Nothing else changes.
        QCOMPARE(canvas->StiftBreite(), 3);
        QCOMPARE(canvas->SchriftGroesse(), 20);

        // A non-white clear colour checked at both corners and inside shows that the whole surface
        // is filled, not only that ink is removed.
        LoescheCanvas(Farbe::Rot);
        QCOMPARE(canvas->Pixel(0, 0), Rot);
        QCOMPARE(canvas->Pixel(379, 379), Rot);
        QCOMPARE(canvas->Pixel(190, 200), Rot);
    }

    // The start pixel is drawn and the end pixel is not, in every direction;
    // the line runs through exactly one pixel per step along its longer side,
    // each within half a pixel of the true line.
    void LinieLaesstEndpixelAus_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::newRow("nach rechts") << 10 << 20 << 60 << 20;
        QTest::newRow("nach links") << 60 << 20 << 10 << 20;
        QTest::newRow("nach unten") << 30 << 5 << 30 << 90;
        QTest::newRow("nach oben") << 30 << 90 << 30 << 5;
        QTest::newRow("diagonal rechts unten") << 10 << 10 << 50 << 50;
        QTest::newRow("diagonal links oben") << 50 << 50 << 10 << 10;
        QTest::newRow("diagonal rechts oben") << 10 << 50 << 50 << 10;
        QTest::newRow("flach nach links") << 300 << 100 << 100 << 130;
        QTest::newRow("steil nach oben") << 200 << 300 << 217 << 150;
        // At x = 5 the true line lies at y = 1.5, exactly halfway between two rows, so the row
        // chosen there is the hardest case for the half-pixel rule.
        QTest::newRow("mit halben Schritten") << 0 << 0 << 10 << 3;
        // The same segment as the shaft of the Y-axis arrow, from row 379 to its base at row 12.
        QTest::newRow("Achse wie der Pfeilschaft") << 190 << 379 << 190 << 12;
        // The shortest line: only the start pixel is drawn, so the ink count is 1.
        QTest::newRow("ein Pixel lang") << 7 << 7 << 8 << 7;
    }

    void LinieLaesstEndpixelAus()
    {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        // The free function draws on the canvas registered in init and sets the pen to the colour,
        // width and style it is given.
        ZeichneLinie(x1, y1, x2, y2, Farbe::Schwarz, 1, Qt::SolidLine);
        const Pixelmenge tinte = Tinte(canvas->Bild());
        QCOMPARE(canvas->Pixel(x1, y1), Schwarz);
        QCOMPARE(canvas->Pixel(x2, y2), Weiss);
        // One pixel per step along the longer side, excluding the end: the flat row from (300,
        // 100) to (100, 130) gives max(200, 30) = 200 pixels.
        QCOMPARE(static_cast<int>(tinte.size()), std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
        const double laenge = std::hypot(x2 - x1, y2 - y1);
        const bool waagrecht = std::abs(x2 - x1) >= std::abs(y2 - y1);
        for (const auto& [x, y] : tinte) {
            // Distance along the shorter side, measured from the true line.
            const double quer =
                std::abs((x - x1) * double(y2 - y1) - (y - y1) * double(x2 - x1)) / laenge;
            const double schraeg = laenge / (waagrecht ? std::abs(x2 - x1) : std::abs(y2 - y1));
            QVERIFY2(
                quer / schraeg <= 0.5 + 1e-9, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
        // The position must be the end point exactly, compared as long double, not a rounded
        // pixel.
        QVERIFY(canvas->Position().x == static_cast<long double>(x2));
        QVERIFY(canvas->Position().y == static_cast<long double>(y2));
        QCOMPARE(canvas->StiftFarbe(), Farbe::Schwarz);
        QCOMPARE(canvas->StiftBreite(), 1);

        // Drawn the other way round, the line differs only in its two ends.
        Pixelmenge hin = tinte;
        // Each set gets back the one end its drawing left out, (x2, y2) forward and (x1, y1) in
        // reverse, so both are compared over the same closed segment.
        hin.insert({x2, y2});
        // Linie clears the surface first; the forward pixels were already copied into tinte.
        Pixelmenge zurueck = Linie(P(x2, y2), P(x1, y1));
        zurueck.insert({x1, y1});
        QVERIFY(hin == zurueck);
    }

    void LinieMitBreitemStift()
    {
        // A horizontal 3-pixel pen centred on row 100 covers rows 99 to 101.
        ZeichneLinie(50, 100, 150, 100, Farbe::Blau, 3, Qt::SolidLine);
        QCOMPARE(canvas->StiftBreite(), 3);
        for (int y = 99; y <= 101; ++y)
            QCOMPARE(canvas->Pixel(100, y), Blau);
        QCOMPARE(canvas->Pixel(100, 97), Weiss);
        QCOMPARE(canvas->Pixel(100, 103), Weiss);
    }

    // A dot of radius r in (px - r, py - r, px + r + 1, py + r + 1) is
    // 2r + 1 pixels across and high, centred on (px, py), corners in any order.
    void PunktDurchmesser_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("umgekehrt");
        QTest::newRow("Radius 1") << 1 << false;
        QTest::newRow("Radius 2") << 2 << false;
        QTest::newRow("Radius 2, Ecken vertauscht") << 2 << true;
        QTest::newRow("Radius 5") << 5 << false;
    }

    void PunktDurchmesser()
    {
        QFETCH(int, r);
        QFETCH(bool, umgekehrt);
        const int px = 100;
        const int py = 120;
        canvas->SetzeStiftFarbe(Farbe::Rot);
        canvas->SetzePinselFarbe(Farbe::Rot);
        canvas->SetzePinselStil(TPinselStil::Voll);
        // The position is set to a known point so that the last checks can show Ellipse left it
        // alone.
        canvas->MoveTo(7, 9);
        if (umgekehrt)
            canvas->Ellipse(px + r + 1, py + r + 1, px - r, py - r);
        else
            canvas->Ellipse(px - r, py - r, px + r + 1, py + r + 1);
        // The sentinels lie outside the 380-pixel surface, so the first inked pixel replaces all
        // four. With r = 2 the box is (98, 118, 103, 123) and ink must span 98 to 102 and 118 to
        // 122, five pixels each way.
        int links = 1000, rechts = -1, oben = 1000, unten = -1;
        for (const auto& [x, y] : Tinte(canvas->Bild())) {
            // With pen and brush both red, any other colour would show an outline or fill in the
            // wrong colour.
            QCOMPARE(canvas->Pixel(x, y), Rot);
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
        QCOMPARE(links, px - r);
        QCOMPARE(rechts, px + r);
        QCOMPARE(oben, py - r);
        QCOMPARE(unten, py + r);
        for (int d = -r; d <= r; ++d) {
            QCOMPARE(canvas->Pixel(px + d, py), Rot);
            QCOMPARE(canvas->Pixel(px, py + d), Rot);
        }
        // Shapes leave the position alone.
        QVERIFY(canvas->Position().x == 7.0L);
        QVERIFY(canvas->Position().y == 9.0L);
    }

    void KreisLaesstRechteSpalteUndUntereZeileAus()
    {
        canvas->SetzeStiftFarbe(Farbe::Blau);
        // The clear brush leaves the inside unfilled, which the centre check at (140, 140) relies
        // on.
        canvas->SetzePinselStil(TPinselStil::Klar);
        // The lower-left corner first, as the solver passes it.
        canvas->Ellipse(40, 240, 240, 40);
        const Pixelmenge tinte = Tinte(canvas->Bild());
        int links = 1000, rechts = -1, oben = 1000, unten = -1;
        for (const auto& [x, y] : tinte) {
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
        // The corners are sorted into 40..240 and the box is half-open, so the ink spans 40 to 239
        // in each direction.
        QCOMPARE(links, 40);
        QCOMPARE(rechts, 239);
        QCOMPARE(oben, 40);
        QCOMPARE(unten, 239);
        QCOMPARE(canvas->Pixel(140, 140), Weiss);
    }

    void PfeilX()
    {
        canvas->MoveTo(3, 3);
        // The arguments set the shaft from column 0 to 379 on row 190, a head 12 pixels long and 4
        // pixels to each side of the shaft, as the corners checked below show.
        ZeichnePfeilX(0, 379, 190, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        for (int x = 0; x <= 379; ++x)
            QCOMPARE(canvas->Pixel(x, 190), Schwarz);
        // Column 367 is the head's base, so only columns up to 366 are pure shaft, exactly one
        // pixel thick.
        for (int x = 0; x <= 366; ++x) {
            QCOMPARE(canvas->Pixel(x, 189), Weiss);
            QCOMPARE(canvas->Pixel(x, 191), Weiss);
        }
        for (const QPoint ecke : {QPoint(379, 190), QPoint(367, 186), QPoint(367, 194)})
            QCOMPARE(canvas->Pixel(ecke.x(), ecke.y()), Schwarz);
        // Filled: the base column and the inside are black, nothing beyond.
        for (int y = 186; y <= 194; ++y)
            QCOMPARE(canvas->Pixel(367, y), Schwarz);
        QCOMPARE(canvas->Pixel(373, 190), Schwarz);
        QCOMPARE(canvas->Pixel(373, 188), Schwarz);
        for (const QPoint aussen : {QPoint(366, 186),
                 QPoint(367, 185),
                 QPoint(367, 195),
                 QPoint(379, 189),
                 QPoint(379, 191),
                 QPoint(375, 186)})
            QCOMPARE(canvas->Pixel(aussen.x(), aussen.y()), Weiss);
        // Nothing outside the shaft and the triangle.
        for (const auto& [x, y] : Tinte(canvas->Bild())) {
            // Past the shaft, ink must lie inside the triangle, whose half-height shrinks by 4/12
            // per pixel towards the tip: at x = 373, six from the tip, |y − 190| may be up to 2.5.
            if (x <= 366)
                QCOMPARE(y, 190);
            else
                QVERIFY(std::abs(y - 190) <= (379 - x) * 4.0 / 12.0 + 0.5);
        }
    }

    void PfeilY()
    {
        // Here the tip is at row 0 and the shaft starts at row 379, so the head's base lies at row
        // 12 and spans columns 186 to 194.
        ZeichnePfeilY(190, 379, 0, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        for (int y = 0; y <= 379; ++y)
            QCOMPARE(canvas->Pixel(190, y), Schwarz);
        // Row 12 is the base of the head, so the one-pixel shaft is checked from row 13 down.
        for (int y = 13; y <= 379; ++y) {
            QCOMPARE(canvas->Pixel(189, y), Weiss);
            QCOMPARE(canvas->Pixel(191, y), Weiss);
        }
        for (const QPoint ecke : {QPoint(190, 0), QPoint(186, 12), QPoint(194, 12)})
            QCOMPARE(canvas->Pixel(ecke.x(), ecke.y()), Schwarz);
        for (int x = 186; x <= 194; ++x)
            QCOMPARE(canvas->Pixel(x, 12), Schwarz);
        for (const QPoint aussen :
            {QPoint(186, 13), QPoint(185, 12), QPoint(195, 12), QPoint(189, 0), QPoint(191, 0)})
            QCOMPARE(canvas->Pixel(aussen.x(), aussen.y()), Weiss);
    }

    void PfeilHinterlaesstZustand()
    {
        // A width of 4 before the call shows that the arrow leaves the pen at width 1, whatever
        // the width it was given or had before.
        canvas->SetzeStiftBreite(4);
        ZeichnePfeilX(20, 300, 100, Farbe::Blau, 2, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        QCOMPARE(canvas->StiftFarbe(), Farbe::Blau);
        QCOMPARE(canvas->StiftStil(), Qt::SolidLine);
        QCOMPARE(canvas->StiftBreite(), 1);
        QCOMPARE(canvas->PinselFarbe(), Farbe::Blau);
        QVERIFY(canvas->PinselStil() == TPinselStil::Klar);
        // The position ends at the head's base: 300 − 12 = 288 on the X arrow, 20 + 12 = 32 on the
        // Y arrow.
        QVERIFY(canvas->Position().x == 288.0L);
        QVERIFY(canvas->Position().y == 100.0L);
        // The shaft was 2 pixels wide.
        QCOMPARE(canvas->Pixel(100, 99), Blau);
        QCOMPARE(canvas->Pixel(100, 100), Blau);

        ZeichnePfeilY(50, 300, 20, Farbe::Rot, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        QVERIFY(canvas->Position().x == 50.0L);
        QVERIFY(canvas->Position().y == 32.0L);
        QCOMPARE(canvas->PinselFarbe(), Farbe::Rot);
        QVERIFY(canvas->PinselStil() == TPinselStil::Klar);
    }

    // Text: top-left corner at (x, y), ink only in the font colour and only
    // inside its box, no background even with a solid brush, and the
    // position moves to the top-right corner.
    void TextObenLinksOhneHintergrund()
    {
        canvas->SetzeSchriftGroesse(8);
        canvas->SetzeSchriftFarbe(Farbe::Blau);
        const QString text = QStringLiteral("-1,5Re");
        const QSize masse = canvas->TextExtent(text);
        QVERIFY(masse.width() > 0 && masse.height() > 0);

        canvas->TextOut(20, 30, text);
        Pixelmenge vorlage;
        // Ink is stored relative to the text's corner, so the same text drawn elsewhere can be
        // compared by shape.
        for (const auto& [x, y] : Tinte(canvas->Bild()))
            vorlage.insert({x - 20, y - 30});
        QVERIFY(!vorlage.empty());
        QVERIFY(canvas->Position().x == 20.0L + masse.width());
        QVERIFY(canvas->Position().y == 30.0L);
        for (const auto& [x, y] : vorlage) {
            // One column left of the box is allowed, as a glyph may start just before its advance,
            // and the right edge is inclusive.
            QVERIFY(x >= -1 && x <= masse.width());
            QVERIFY(y >= 0 && y < masse.height());
        }

        // Red surface and a solid black brush: any pixel not red or blue after the text would be
        // background drawn by the brush.
        LoescheCanvas(Farbe::Rot);
        canvas->SetzePinselFarbe(Farbe::Schwarz);
        canvas->SetzePinselStil(TPinselStil::Voll);
        canvas->TextOut(100, 50, text);
        QVERIFY(canvas->Position().x == 100.0L + masse.width());
        QVERIFY(canvas->Position().y == 50.0L);
        Pixelmenge verschoben;
        for (int y = 0; y < 380; ++y)
            for (int x = 0; x < 380; ++x) {
                const QRgb p = canvas->Pixel(x, y);
                QVERIFY(p == Rot || p == Blau);
                if (p == Blau)
                    verschoben.insert({x - 100, y - 50});
            }
        // The text drawn at (100, 50) must be the same blue shape as at (20, 30), shifted.
        QVERIFY(verschoben == vorlage);
    }

    // Text is drawn exactly as Qt's own text drawing draws it, in every font
    // the plot uses, for Latin texts and others, whole or cut at an edge;
    // its extent is Qt's.
    void TextWieQtIhnZeichnet_data()
    {
        QTest::addColumn<QString>("schrift");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const QStringList texte{QStringLiteral("-1,25E-5"),
            QStringLiteral("0,0026315789"),
            QStringLiteral("-1234567890,5"),
            QStringLiteral("Re Im"),
            QStringLiteral("Wäßrige Öl-Üben: fj"),
            QStringLiteral("z² √2 ∞")};
        struct Schrift {
            const char* name;
            int groesse;
            bool fett;
        };
        for (const Schrift& f : {Schrift{"Arial", 8, true},
                 Schrift{"Arial", 12, false},
                 Schrift{"Courier New", 10, false},
                 Schrift{"Tahoma", 9, true}})
            for (const QString& text : texte) {
                // Each font is combined with each text, and the row name is built from the font
                // name, size, weight and text.
                QTest::addRow(
                    "%s %d%s %s", f.name, f.groesse, f.fett ? " fett" : "", qPrintable(text))
                    << QString::fromLatin1(f.name) << f.groesse << f.fett << text << 20 << 30;
            }
        // Start positions left of, near the bottom of, and near the right of the 380-pixel
        // surface, so the text is cut off at that edge.
        QTest::newRow("links abgeschnitten") << "Arial" << 8 << true << "-1,75" << -9 << 100;
        QTest::newRow("unten abgeschnitten") << "Arial" << 8 << true << "-1,75" << 100 << 372;
        QTest::newRow("rechts abgeschnitten") << "Arial" << 8 << true << "1,75" << 366 << 0;
    }

    void TextWieQtIhnZeichnet()
    {
        QFETCH(QString, schrift);
        QFETCH(int, groesse);
        QFETCH(bool, fett);
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(int, y);
        canvas->SetzeSchriftName(schrift);
        canvas->SetzeSchriftGroesse(groesse);
        canvas->SetzeSchriftFett(fett);
        canvas->SetzeSchriftFarbe(Farbe::Blau);
        canvas->TextOut(x, y, text);

        // The reference image has the canvas's size and resolution, so font metrics in pixels
        // agree with the canvas's.
        QImage qt(canvas->Bild().size(), QImage::Format_RGB32);
        qt.setDotsPerMeterX(canvas->Bild().dotsPerMeterX());
        qt.setDotsPerMeterY(canvas->Bild().dotsPerMeterY());
        qt.fill(Qt::white);
        const QFontMetrics masse(canvas->Schrift(), &qt);
        {
            QPainter maler(&qt);
            // Qt draws this reference without text antialiasing, so an exact match needs the
            // canvas to do the same.
            maler.setRenderHint(QPainter::TextAntialiasing, false);
            maler.setFont(canvas->Schrift());
            maler.setPen(Farbe::Blau);
            // Qt's drawText takes the baseline, so adding the ascent puts the text's top at y, as
            // TextOut does.
            maler.drawText(QPointF(x, y + masse.ascent()), text);
        }
        // Guards against a pass where both images are blank, for instance when the text lies
        // wholly off the surface.
        QVERIFY(!AllesWeiss(qt));
        QCOMPARE(canvas->Bild(), qt);
        // The extent must be the advance width and the line height from the same metrics.
        QCOMPARE(canvas->TextExtent(text), QSize(masse.horizontalAdvance(text), masse.height()));
    }

    void TextAmRandWirdAbgeschnitten()
    {
        canvas->SetzeSchriftGroesse(8);
        const QString text = QStringLiteral("1,0");
        const QSize masse = canvas->TextExtent(text);
        // Integer division rounds down: a width of 15 gives 7.
        const int halbeBreite = masse.width() / 2;  // whole pixels, as the labels centre
        canvas->TextOut(-halbeBreite, 200, text);
        QVERIFY(!AllesWeiss(canvas->Bild()));
        // The position moves by the full text width from the start at −halbeBreite.
        QVERIFY(canvas->Position().x == static_cast<long double>(masse.width() - halbeBreite));
    }

    // Points far off the surface, beyond 32 and 64 bits and even at
    // infinity, are drawn towards in their true direction and clipped.
    void LinieZuFernemPunkt_data()
    {
        QTest::addColumn<TPixelPunkt>("von");
        QTest::addColumn<TPixelPunkt>("bis");
        QTest::addColumn<TPixelPunkt>("nahVon");
        QTest::addColumn<TPixelPunkt>("nahBis");
        // The far end points in direction (3, −1); from (190, 190) the near end (790, −10) lies
        // 600 across and 200 up, the same direction and past the surface edge.
        QTest::newRow("hin zu 1e22")
            << P(190, 190) << P(190 + 3e22L, 190 - 1e22L) << P(190, 190) << P(790, -10);
        QTest::newRow("her von 1e22")
            << P(190 - 3e22L, 190 + 1e22L) << P(190, 190) << P(-410, 390) << P(190, 190);
        // Direction 1 across and 5 up; (200, −200) lies 100 across and 500 up from the start.
        QTest::newRow("steil hin zu 5e9")
            << P(100, 300) << P(100 + 1e9L, 300 - 5e9L) << P(100, 300) << P(200, -200);
        QTest::newRow("quer von fern nach fern")
            << P(-1e22L, 100) << P(1e22L, 100) << P(-10, 100) << P(400, 100);
        // A target at infinity must give the horizontal line towards it, as a near point beyond
        // the edge does.
        QTest::newRow("hin zu unendlich")
            << P(100, 150) << P(std::numeric_limits<long double>::infinity(), 150) << P(100, 150)
            << P(1000, 150);
        QTest::newRow("hin zu minus unendlich")
            << P(300, 150) << P(-std::numeric_limits<long double>::infinity(), 150) << P(300, 150)
            << P(-1000, 150);
        // The line passes above the surface, so far and near versions both draw nothing; the last
        // check below exempts only this row from needing ink.
        QTest::newRow("an der Flaeche vorbei")
            << P(-1e22L, -5) << P(1e22L, -5e21L) << P(0, -5) << P(1, -5);
    }

    void LinieZuFernemPunkt()
    {
        QFETCH(TPixelPunkt, von);
        QFETCH(TPixelPunkt, bis);
        QFETCH(TPixelPunkt, nahVon);
        QFETCH(TPixelPunkt, nahBis);
        const Pixelmenge fern = Linie(von, bis);
        // The position keeps the far end exactly, not a point clipped to the surface.
        QVERIFY(canvas->Position().x == bis.x);
        QVERIFY(canvas->Position().y == bis.y);
        const Pixelmenge nah = Linie(nahVon, nahBis);
        QVERIFY(fern == nah);
        QVERIFY(std::string(QTest::currentDataTag()) == "an der Flaeche vorbei" || !fern.empty());
    }

    void FernerPunktZeichnetNichts_data()
    {
        QTest::addColumn<long double>("x");
        QTest::addColumn<long double>("y");
        // Each centre lies off the surface; 383 puts the dot's box at 381..386, just past the last
        // column 379.
        QTest::newRow("1e22") << 1e22L << 1e22L;
        QTest::newRow("jenseits von 32 Bit") << -3e9L << 190.0L;
        QTest::newRow("unendlich") << std::numeric_limits<long double>::infinity() << 100.0L;
        QTest::newRow("knapp neben dem Rand") << 383.0L << 100.0L;
    }

    void FernerPunktZeichnetNichts()
    {
        QFETCH(long double, x);
        QFETCH(long double, y);
        canvas->SetzePinselStil(TPinselStil::Voll);
        canvas->Ellipse(x - 2, y - 2, x + 3, y + 3);
        QVERIFY(AllesWeiss(canvas->Bild()));
        canvas->TextOut(x, y, QStringLiteral("fern"));
        QVERIFY(AllesWeiss(canvas->Bild()));
        // Only y is checked, as TextOut moves x by the text width.
        QVERIFY(canvas->Position().y == y);
    }

    void VieleckMitFernenEcken()
    {
        canvas->SetzeStiftFarbe(Farbe::Schwarz);
        canvas->SetzePinselFarbe(Farbe::Schwarz);
        canvas->SetzePinselStil(TPinselStil::Voll);
        // A right-angled triangle with the corner at (190, 190) and legs along +x and +y; its far
        // edge never crosses the surface.
        canvas->Polygon(
            QVector<TPixelPunkt>{P(190, 190), P(190 + 3e22L, 190), P(190, 190 + 3e22L)});
        const Pixelmenge tinte = Tinte(canvas->Bild());
        // On the surface the triangle fills exactly the lower-right quarter: columns and rows 190
        // to 379, 190 × 190 pixels.
        QCOMPARE(static_cast<int>(tinte.size()), 190 * 190);
        QCOMPARE(canvas->Pixel(190, 190), Schwarz);
        QCOMPARE(canvas->Pixel(379, 379), Schwarz);
        QCOMPARE(canvas->Pixel(189, 379), Weiss);
    }

    // An ellipse too large for Qt's fixed point: the top of a circle of
    // radius 1e9 touches row 190; the next row is outline across the whole
    // surface, and below it the fill.
    void RiesigeEllipse()
    {
        canvas->SetzeStiftFarbe(Farbe::Schwarz);
        canvas->SetzePinselFarbe(Farbe::Rot);
        canvas->SetzePinselStil(TPinselStil::Voll);
        const long double r = 1e9L;
        // A circle of radius about 1e9 centred 1e9 below row 190, so its top touches row 190 at
        // column 190 and it spreads across the surface just below.
        canvas->Ellipse(190 - r, 190, 190 + r + 1, 190 + 2 * r + 1);
        for (int x = 0; x < 380; ++x) {
            QCOMPARE(canvas->Pixel(x, 189), Weiss);
            // Below the top pixel the outline runs on diagonally.
            QCOMPARE(canvas->Pixel(x, 191), x == 190 ? Rot : Schwarz);
            QCOMPARE(canvas->Pixel(x, 192), Rot);
            QCOMPARE(canvas->Pixel(x, 379), Rot);
        }
        QCOMPARE(canvas->Pixel(190, 190), Schwarz);
        // On row 190 only the top pixel is outline; column 0 there is still outside the circle.
        QCOMPARE(canvas->Pixel(0, 190), Weiss);
    }

    void ZeichenflaecheZeigtDasBild()
    {
        TPaintBox box;
        // The box's own canvas is registered, replacing the one from init, so the arrow and the
        // later line are drawn into the widget's image.
        InitCanvas(box.Canvas());
        LoescheCanvas(Farbe::Weiss);
        ZeichnePfeilX(0, 379, 190, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        QCOMPARE(box.size(), QSize(380, 380));
        const QImage vorher = box.Canvas().Bild();
        // grab() renders the widget; the result is converted to RGB32 so it compares pixel for
        // pixel with the canvas image.
        QImage gezeigt = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt, vorher);
        // Repainting changes nothing on the surface.
        QCOMPARE(box.Canvas().Bild(), vorher);
        // Drawn after the first grab, so the second grab shows the widget follows the image.
        ZeichneLinie(0, 10, 100, 10, Farbe::Rot, 1, Qt::SolidLine);
        gezeigt = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.pixel(50, 10), Rot);
        QCOMPARE(gezeigt, box.Canvas().Bild());
    }

    void ClipboardRundreise_data()
    {
        QTest::addColumn<QRect>("rechteck");
        QTest::newRow("ganze Grafik") << QRect(0, 0, 380, 380);
        QTest::newRow("Ausschnitt") << QRect(10, 20, 100, 50);
    }

    void ClipboardRundreise()
    {
        QFETCH(QRect, rechteck);
        ZeichnePfeilX(0, 379, 190, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        ZeichnePfeilY(190, 379, 0, Farbe::Schwarz, 1, Qt::SolidLine, TPinselStil::Voll, 12, 4);
        // Pen colour and position are changed just before the export, so the last checks can show
        // the export kept them.
        canvas->SetzeStiftFarbe(Farbe::Gruen);
        canvas->MoveTo(20, 30);
        canvas->LineTo(70, 60);
        canvas->MoveTo(11, 12);

        // The export takes left, top, right and bottom, with right and bottom one past the last
        // pixel: (10, 20, 100, 50) becomes 10, 20, 110, 70.
        GrafikInsClipboard(rechteck.left(),
            rechteck.top(),
            rechteck.left() + rechteck.width(),
            rechteck.top() + rechteck.height());

        const QImage aufDemClipboard =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        // The clipboard image must equal exactly the chosen part of the surface.
        QCOMPARE(aufDemClipboard, canvas->Bild().copy(rechteck));
        // The surface state is untouched.
        QCOMPARE(canvas->StiftFarbe(), Farbe::Gruen);
        QVERIFY(canvas->Position().x == 11.0L);
        QVERIFY(canvas->Position().y == 12.0L);
    }
};

// Supplies main(), creating the application object and running each private slot as a test, with
// init and cleanup around every one.
QTEST_MAIN(TestGrafik)
#include "test_grafik.moc"
