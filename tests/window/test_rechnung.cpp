// What a calculation means: the polar lines below "Berechne " in both
// methods, the calculation drawn as arrows, parallelogram and angle arcs
// while "Rechnung zeichnen" is ticked, and what an overflow or an error
// leaves in the plot.
#include "UKosK.h"
#include "VelorinU.h"
#include "ausgabe/arbeitsblatt.h"
#include "bruchfelder.h"
#include "fenstertest.h"
#include "quadratsicht.h"
#include "rechnungsbild.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr int dezimal = 0, brueche = 1;
constexpr int plus = 0, minus = 1, mal = 2, durch = 3, kuerze = 4, hoch = 5;

const QString ueberlauf = QStringLiteral("Meldung: Ganzzahlüberlauf !!");

// An arc given by its ring (0 for z1, 1 for z2, 2 for z) and its angle.
struct Bogen {
    int ring;
    double grad;
};

// An arrow from the origin to a point of the plane, in its colour.
struct Pfeil {
    double x, y;
    QColor farbe;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Bogen>)
Q_DECLARE_METATYPE(QList<Pfeil>)

class TestRechnung : public Fenstertest {
    Q_OBJECT

    void Eingabe(const QStringList& e)
    {
        Tippe(*form, form->Editz1Re, e[0]);
        Tippe(*form, form->Editz1Im, e[1]);
        Tippe(*form, form->Editz2Re, e[2]);
        Tippe(*form, form->Editz2Im, e[3]);
    }

    void Berechne(int methode, int operation)
    {
        form->MethodeGruppe->button(methode)->click();
        form->OpGruppe->button(operation)->click();
        form->ButtonBerechneBruch->click();
    }

    QStringList Polarzeilen() const
    {
        return {form->LabelPolarBetrag->text(),
            form->LabelPolarWinkel->text(),
            form->LabelPolarForm->text()};
    }

    const QImage& Bild() const { return form->PaintBox1->Canvas().Bild(); }

    QPoint Pixel(double x, double y) const
    {
        const TAnsicht a = form->Stand().ansicht;
        return {PixelX(x, a.xmin, a.xmax), PixelY(y, a.ymin, a.ymax)};
    }

    // Whether a pixel within `r` of p has the colour.
    bool Nahe(QPointF p, QColor farbe, int r = 1) const
    {
        const int x0 = static_cast<int>(std::lround(p.x()));
        const int y0 = static_cast<int>(std::lround(p.y()));
        for (int y = y0 - r; y <= y0 + r; ++y)
            for (int x = x0 - r; x <= x0 + r; ++x)
                if (Bild().valid(x, y) && QColor(Bild().pixel(x, y)) == farbe)
                    return true;
        return false;
    }

    // The image of the empty coordinate system on the current view.
    QImage LeeresKos()
    {
        form->KosNeu();
        return Bild();
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    void Polarform_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QStringList>("zeilen");
        // The arcs drawn: with z2 = 1, z1 and z share the angle.
        QTest::addColumn<QList<Bogen>>("boegen");

        struct Fall {
            const char* name;
            int operation;
            QStringList eingabe;
            QStringList brueche, dezimal;
            QList<Bogen> boegen;
        };
        const QStringList eins{"1", "0"};
        auto mitEins = [&](const QString& re, const QString& im) {
            return QStringList{re, im} + eins;
        };
        const Fall faelle[] = {
            {"1",
                mal,
                mitEins("1", "0"),
                {"r = 1", "φ = 0°", "z = e^(i·0)"},
                {"r = 1", "φ = 0°", "z = e^(i·0)"},
                {}},
            {"i",
                mal,
                mitEins("0", "1"),
                {"r = 1", "φ = 90° = π/2", "z = e^(i·π/2)"},
                {"r = 1", "φ = 90°", "z ≈ e^(i·1,5708)"},
                {{0, 90}, {2, 90}}},
            {"-1",
                mal,
                mitEins("-1", "0"),
                {"r = 1", "φ = 180° = π", "z = e^(i·π)"},
                {"r = 1", "φ = 180°", "z ≈ e^(i·3,1416)"},
                {{0, 180}, {2, 180}}},
            {"-i",
                mal,
                mitEins("0", "-1"),
                {"r = 1", "φ = -90° = -π/2", "z = e^(-i·π/2)"},
                {"r = 1", "φ = -90°", "z ≈ e^(-i·1,5708)"},
                {{0, -90}, {2, -90}}},
            {"1+i",
                mal,
                mitEins("1", "1"),
                {"r = √2", "φ = 45° = π/4", "z = √2 · e^(i·π/4)"},
                {"r ≈ 1,4142", "φ = 45°", "z ≈ 1,4142 · e^(i·0,7854)"},
                {{0, 45}, {2, 45}}},
            {"-1-i",
                mal,
                mitEins("-1", "-1"),
                {"r = √2", "φ = -135° = -3π/4", "z = √2 · e^(-i·3π/4)"},
                {"r ≈ 1,4142", "φ = -135°", "z ≈ 1,4142 · e^(-i·2,3562)"},
                {{0, -135}, {2, -135}}},
            {"3+4i",
                mal,
                mitEins("3", "4"),
                {"r = 5", "φ ≈ 53,13°", "z ≈ 5 · e^(i·0,9273)"},
                {"r = 5", "φ ≈ 53,13°", "z ≈ 5 · e^(i·0,9273)"},
                {{0, 53.13}, {2, 53.13}}},
            {"2i·(1+i)",
                mal,
                {"0", "2", "1", "1"},
                {"r = 2·√2", "φ = 135° = 3π/4", "z = 2·√2 · e^(i·3π/4)"},
                {"r ≈ 2,8284", "φ = 135°", "z ≈ 2,8284 · e^(i·2,3562)"},
                {{0, 90}, {1, 45}, {2, 135}}},
            {"2i/(1+i)",
                durch,
                {"0", "2", "1", "1"},
                {"r = √2", "φ = 45° = π/4", "z = √2 · e^(i·π/4)"},
                {"r ≈ 1,4142", "φ = 45°", "z ≈ 1,4142 · e^(i·0,7854)"},
                {{0, 90}, {1, 45}, {2, 45}}},
            // arg z1 + arg z2 = 270°, a full turn from arg z: the arc shows the sum.
            {"(-1+i)²",
                mal,
                {"-1", "1", "-1", "1"},
                {"r = 2", "φ = -90° = -π/2", "z = 2 · e^(-i·π/2)"},
                {"r = 2", "φ = -90°", "z ≈ 2 · e^(-i·1,5708)"},
                {{0, 135}, {1, 135}, {2, 270}}},
            {"0",
                mal,
                mitEins("0", "0"),
                {"r = 0", "φ nicht definiert", "z = 0"},
                {"r = 0", "φ nicht definiert", "z = 0"},
                {}},
            {"(1/2+i/2)²",
                mal,
                {"1/2", "1/2", "1/2", "1/2"},
                {"r = 1/2", "φ = 90° = π/2", "z = 1/2 · e^(i·π/2)"},
                {"r = 0,5", "φ = 90°", "z ≈ 0,5 · e^(i·1,5708)"},
                {{0, 45}, {1, 45}, {2, 90}}},
        };
        for (const Fall& f : faelle) {
            QTest::addRow("mit Brüchen %s", f.name)
                << brueche << f.operation << f.eingabe << f.brueche << f.boegen;
            QTest::addRow("dezimal %s", f.name)
                << dezimal << f.operation << f.eingabe << f.dezimal << f.boegen;
        }
    }

    // The polar lines of the result in the method's own form, their words
    // for screen readers, and the arcs drawn for the product or quotient:
    // each arc is there on its ring up to its angle and no further.
    void Polarform()
    {
        QFETCH(int, methode);
        QFETCH(int, operation);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, zeilen);
        QFETCH(QList<Bogen>, boegen);
        form->CheckBoxRechnungZeichnen->click();
        Eingabe(eingabe);
        Berechne(methode, operation);
        QCOMPARE(Polarzeilen(), zeilen);
        for (const QLabel* zeile :
            {form->LabelPolarBetrag, form->LabelPolarWinkel, form->LabelPolarForm}) {
            QVERIFY(zeile->accessibleDescription().startsWith(QStringLiteral("Betrag: ")));
            QCOMPARE(zeile->toolTip(), zeile->accessibleDescription());
        }

        const QColor farben[] = {Rechnungsfarbe::Z1, Rechnungsfarbe::Z2, Rechnungsfarbe::Z};
        const QPoint o = Pixel(0, 0);
        auto punkt = [&](int ring, double grad) {
            const double w = grad * std::numbers::pi / 180;
            const double r = static_cast<double>(BogenRadius[ring]);
            return QPointF(o.x() + r * std::cos(w), o.y() - r * std::sin(w));
        };
        for (int ring = 0; ring < 3; ++ring) {
            const Bogen* bogen = nullptr;
            for (const Bogen& b : boegen)
                if (b.ring == ring)
                    bogen = &b;
            const QColor farbe = farben[ring];
            const QByteArray wo = "Ring " + QByteArray::number(ring);
            if (!bogen) {
                // No arc: nothing of its colour half way round either side.
                for (const double grad : {-100.0, 100.0})
                    QVERIFY2(!Nahe(punkt(ring, grad), farbe), wo.constData());
                continue;
            }
            const double richtung = bogen->grad > 0 ? 1 : -1;
            QVERIFY2(Nahe(punkt(ring, bogen->grad / 2), farbe), wo.constData());
            QVERIFY2(Nahe(punkt(ring, bogen->grad * 0.9), farbe), wo.constData());
            QVERIFY2(Nahe(punkt(ring, bogen->grad - richtung * 10), farbe), wo.constData());
            QVERIFY2(!Nahe(punkt(ring, bogen->grad + richtung * 20), farbe), wo.constData());
            QVERIFY2(!Nahe(punkt(ring, -richtung * 20), farbe), wo.constData());
        }
    }

    void Pfeilenden_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QList<Pfeil>>("pfeile");
        QTest::addColumn<QList<Pfeil>>("gestrichelt");  // dashed, from (x, y) to the next
        const QColor z1 = Rechnungsfarbe::Z1, z2 = Rechnungsfarbe::Z2, z = Rechnungsfarbe::Z;
        const QStringList e{"1", "2", "2", "-1"};
        QTest::newRow("z1 + z2") << brueche << plus << e
                                 << QList<Pfeil>{{1, 2, z1}, {2, -1, z2}, {3, 1, z}}
                                 << QList<Pfeil>{{1, 2, z2}, {3, 1, z2}, {2, -1, z1}, {3, 1, z1}};
        QTest::newRow("z1 - z2") << dezimal << minus << e
                                 << QList<Pfeil>{{1, 2, z1}, {2, -1, z2}, {-1, 3, z}}
                                 << QList<Pfeil>{{2, -1, z}, {1, 2, z}};
        QTest::newRow("z1 * z2") << brueche << mal << e
                                 << QList<Pfeil>{{1, 2, z1}, {2, -1, z2}, {4, 3, z}}
                                 << QList<Pfeil>{};
        QTest::newRow("z1 / z2") << dezimal << durch << e
                                 << QList<Pfeil>{{1, 2, z1}, {2, -1, z2}, {0, 1, z}}
                                 << QList<Pfeil>{};
        QTest::newRow("Kürze z1") << brueche << kuerze << QStringList{"2/4", "4/2", "2", "-1"}
                                  << QList<Pfeil>{{0.5, 2, z}} << QList<Pfeil>{};
        QTest::newRow("z1 ^ Re(z2)") << dezimal << hoch << QStringList{"1", "1", "2", "0"}
                                     << QList<Pfeil>{{1, 1, z1}, {0, 2, z}} << QList<Pfeil>{};
    }

    // Each arrow from the origin ends with its tip exactly on the pixel of
    // its point, nothing of it beyond; the view is the solver's square
    // around the origin for the farthest of z1, z2 and z. The copies of a
    // sum and the difference arrow run dashed between their points.
    void Pfeilenden()
    {
        QFETCH(int, methode);
        QFETCH(int, operation);
        QFETCH(QStringList, eingabe);
        QFETCH(QList<Pfeil>, pfeile);
        QFETCH(QList<Pfeil>, gestrichelt);
        form->CheckBoxRechnungZeichnen->click();
        Eingabe(eingabe);
        Berechne(methode, operation);
        QVERIFY(protokoll->Offen().isEmpty());

        const TArbeitsstand& s = form->Stand();
        auto zahl = [](const TKomplexBruch& w) {
            return TKomplex{BruchZuZahl(w.Re), BruchZuZahl(w.Im)};
        };
        const TKomplex z = methode == dezimal ? s.zD : zahl(s.zB);
        const long double weitester =
            std::max({KBetrag(zahl(s.z1B)), KBetrag(zahl(s.z2B)), KBetrag(z)});
        QCOMPARE(s.ansicht.xmax, QuadratHalbeSeite(weitester));
        QCOMPARE(s.ansicht.ymin, -s.ansicht.xmax);

        const QPoint o = Pixel(0, 0);
        for (const Pfeil& p : pfeile) {
            const QPoint spitze = Pixel(p.x, p.y);
            const QByteArray wo = QByteArray::number(p.x) + ", " + QByteArray::number(p.y);
            QCOMPARE(QColor(Bild().pixel(spitze)), p.farbe);
            const double dx = spitze.x() - o.x(), dy = spitze.y() - o.y();
            const double laenge = std::hypot(dx, dy);
            // Two pixels beyond the tip along the arrow: not the arrow.
            const QPointF weiter(spitze.x() + 2 * dx / laenge, spitze.y() + 2 * dy / laenge);
            QVERIFY2(!Nahe(weiter, p.farbe, 0), wo.constData());
            // Half way along the shaft.
            QVERIFY2(Nahe(QPointF(o.x() + dx / 2, o.y() + dy / 2), p.farbe), wo.constData());
        }
        for (qsizetype i = 0; i + 1 < gestrichelt.size(); i += 2) {
            const QPoint a = Pixel(gestrichelt[i].x, gestrichelt[i].y);
            const QPoint b = Pixel(gestrichelt[i + 1].x, gestrichelt[i + 1].y);
            const QColor farbe = gestrichelt[i].farbe;
            // Along the middle third, one pixel per step of the longer side:
            // dashes and gaps both.
            const bool waagrecht = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
            const int von = waagrecht ? a.x() : a.y(), bis = waagrecht ? b.x() : b.y();
            const int schritt = bis > von ? 1 : -1;
            int an = 0, aus = 0;
            for (int u = von + (bis - von) / 3; u != von + 2 * (bis - von) / 3; u += schritt) {
                const double t = static_cast<double>(u - von) / (bis - von);
                const double v =
                    waagrecht ? a.y() + t * (b.y() - a.y()) : a.x() + t * (b.x() - a.x());
                const QPointF q = waagrecht ? QPointF(u, v) : QPointF(v, u);
                an += Nahe(q, farbe, 1) ? 1 : 0;
                aus += Nahe(q, farbe, 0) ? 0 : 1;
            }
            QVERIFY2(
                an > 5 && aus > 2, qPrintable(QStringLiteral("%1 an, %2 aus").arg(an).arg(aus)));
        }
    }

    // Ticking draws the last calculation at once, unticking leaves the empty
    // coordinate system; unticked, "Berechne " leaves the plot alone, and
    // "Start" afterwards begins at z on the same view.
    void AnUndAus()
    {
        Eingabe({"1", "2", "2", "-1"});
        const QImage anfang = Bild();
        Berechne(brueche, mal);
        QCOMPARE(Bild(), anfang);
        QCOMPARE(form->Stand().ansicht.xmax, 2.0L);
        form->CheckBoxRechnungZeichnen->click();
        QCOMPARE(form->Stand().ansicht.xmax, QuadratHalbeSeite(5));
        QCOMPARE(QColor(Bild().pixel(Pixel(4, 3))), Rechnungsfarbe::Z);
        const QImage gezeichnet = Bild();
        form->CheckBoxRechnungZeichnen->click();
        QVERIFY(Bild() != gezeichnet);
        QCOMPARE(QColor(Bild().pixel(Pixel(4, 3))), QColor(Qt::white));
        QCOMPARE(Bild(), LeeresKos());
        form->CheckBoxRechnungZeichnen->click();
        QCOMPARE(Bild(), gezeichnet);
        form->ButtonStarteIter->click();
        QCOMPARE(form->Stand().ansicht.xmax, QuadratHalbeSeite(5));
        QCOMPARE(QColor(Bild().pixel(Pixel(4, 3))), QColor(Farbe::Rot));
    }

    // An overflow inside z shows its warnings and draws no arrow to the
    // wrapped z, nor keeps the picture of the calculation before; an error
    // box draws nothing new.
    void UeberlaufUndFehler()
    {
        form->CheckBoxRechnungZeichnen->click();
        Eingabe({"1", "2", "2", "-1"});
        Berechne(brueche, mal);
        const QImage gezeichnet = Bild();
        QVERIFY(gezeichnet != LeeresKos());
        Berechne(brueche, mal);
        QCOMPARE(Bild(), gezeichnet);

        Eingabe({"-3/10", "7/10", "0", "0"});
        Berechne(brueche, durch);
        QCOMPARE(protokoll->Nimm(), QStringList{"Fehler: Division durch Null."});
        QCOMPARE(Bild(), gezeichnet);

        // Fields take 31 bits; the products of the parts need 62 and their
        // sum, over a common denominator, more than 63.
        Eingabe({"2147483647/2147483646", "1/2147483645", "2147483647/2147483643", "1/3"});
        QCOMPARE(form->Stand().z1B.Re.Nenner, 2147483646);
        Berechne(brueche, mal);
        const QStringList kaesten = protokoll->Nimm();
        QVERIFY(!kaesten.isEmpty());
        QCOMPARE(kaesten.first(), ueberlauf);
        const QImage nachUeberlauf = Bild();
        QCOMPARE(nachUeberlauf, LeeresKos());
        form->CheckBoxRechnungZeichnen->click();
        form->CheckBoxRechnungZeichnen->click();
        QCOMPARE(Bild(), nachUeberlauf);
    }

    // "Kürze z1" does not read z2: a zero denominator there was never an
    // error, and stays none; the calculation has no point for z2, so the
    // plot is left empty rather than drawn wrong.
    void NennerNullInZ2()
    {
        form->CheckBoxRechnungZeichnen->click();
        Eingabe({"1", "1", "1", "1"});
        Berechne(brueche, plus);
        const QImage gezeichnet = Bild();
        Eingabe({"1", "1", "1/0", "0"});
        Berechne(brueche, kuerze);
        QCOMPARE(protokoll->Nimm(), QStringList{});
        QCOMPARE(form->EditzRe->text(), QStringLiteral("1/1"));
        QVERIFY(Bild() != gezeichnet);
        QCOMPARE(Bild(), LeeresKos());
    }

    void Ganz_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("eingabe");
        const QString gross = QStringLiteral("2147483647");
        QTest::newRow("dezimal riesig")
            << dezimal << hoch << QStringList{"-" + gross, "-" + gross, "123", "0"};
        QTest::newRow("dezimal winzig")
            << dezimal << hoch << QStringList{"-1/" + gross, "-1/" + gross, "97", "0"};
        QTest::newRow("dezimal krumm")
            << dezimal << durch << QStringList{"-1/3", "-" + gross, "7", "1/" + gross};
        QTest::newRow("Brüche große Wurzel")
            << brueche << plus << QStringList{"-" + gross, gross + "/3", "0", "0"};
        QTest::newRow("Brüche großer Bruch")
            << brueche << mal << QStringList{"-1/" + gross, "7/2147483646", "3/2147483645", "-1"};
    }

    // Every polar line stands whole in its place at the font it is shown in.
    void Ganz()
    {
        QFETCH(int, methode);
        QFETCH(int, operation);
        QFETCH(QStringList, eingabe);
        Eingabe(eingabe);
        QVERIFY(!form->FeldHaeltFokus());
        Berechne(methode, operation);
        protokoll->Nimm();
        for (const QLabel* zeile :
            {form->LabelPolarBetrag, form->LabelPolarWinkel, form->LabelPolarForm}) {
            QVERIFY(!zeile->text().isEmpty());
            const QRect platz = zeile->contentsRect();
            const int umbruch = zeile->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect noetig =
                QFontMetrics(zeile->font())
                    .boundingRect(QRect(0, 0, platz.width(), 1 << 16), umbruch, zeile->text());
            QVERIFY2(noetig.width() <= platz.width() && noetig.height() <= platz.height(),
                qPrintable(zeile->text()));
            QVERIFY(zeile->font().pixelSize() >= 8);
            // Inside the group box, below the button, clear of every other control.
            QVERIFY(form->GroupBoxOps->rect().contains(zeile->geometry()));
            QVERIFY(zeile->geometry().top() > form->ButtonBerechneBruch->geometry().bottom());
        }
        const QRect box = form->CheckBoxRechnungZeichnen->geometry();
        QVERIFY(form->GroupBoxOps->rect().contains(box));
        QVERIFY(box.top() > form->ButtonBerechneBruch->geometry().bottom());
        QVERIFY(!box.intersects(form->LabelPolarBetrag->geometry()));
        QVERIFY(QFontMetrics(form->CheckBoxRechnungZeichnen->font())
                    .horizontalAdvance(form->CheckBoxRechnungZeichnen->text()) < box.width() - 16);
    }

    // The drawing is made of recorded steps: replayed at scale 2, as on a
    // scaled screen, the tip and the arc of z stand at twice their pixels,
    // and in the SVG every label is text.
    void Vektor()
    {
        form->CheckBoxRechnungZeichnen->click();
        Eingabe({"0", "2", "1", "1"});
        Berechne(brueche, mal);
        QImage doppelt(2 * Bild().width(), 2 * Bild().height(), QImage::Format_RGB32);
        doppelt.fill(Qt::white);
        {
            QPainter maler(&doppelt);
            form->PaintBox1->Canvas().Wiedergeben(maler, 2);
        }
        auto nahe = [&](QPointF p, QColor farbe) {
            for (int y = static_cast<int>(p.y()) - 2; y <= static_cast<int>(p.y()) + 2; ++y)
                for (int x = static_cast<int>(p.x()) - 2; x <= static_cast<int>(p.x()) + 2; ++x)
                    if (doppelt.valid(x, y) && QColor(doppelt.pixel(x, y)) == farbe)
                        return true;
            return false;
        };
        // z = 2i·(1+i) = -2 + 2i at 135°.
        const QPoint spitze = Pixel(-2, 2), o = Pixel(0, 0);
        QVERIFY(nahe(QPointF(2 * spitze.x() + 1, 2 * spitze.y() + 1), Rechnungsfarbe::Z));
        const double w = 135.0 / 2 * std::numbers::pi / 180;
        const double r = static_cast<double>(BogenRadius[2]);
        QVERIFY(nahe(QPointF(2 * (o.x() + r * std::cos(w)) + 1, 2 * (o.y() - r * std::sin(w)) + 1),
            Rechnungsfarbe::Z));

        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("rechnung.svg"));
        QVERIFY(form->SpeichereGrafik(datei));
        QFile svg(datei);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList texte;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("text"))
                texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The length of the short arrow z2 is left out: its label would
        // cover another.
        for (const char* erwartet :
            {"z1", "z2", "z", "90°", "45°", "135°", "|z1| = 2", "|z| = 2·√2"})
            QVERIFY2(texte.contains(QString::fromUtf8(erwartet)),
                qPrintable(QString::fromUtf8(erwartet) + QStringLiteral(" fehlt in ") +
                    texte.join(QLatin1Char('|'))));
    }

    // The worksheet takes the polar lines below the result; an orbit step
    // rewrites z and clears them, as its own fields show.
    void Arbeitsblatt()
    {
        Eingabe({"0", "2", "1", "1"});
        QVERIFY(ArbeitsblattVon(*form).polarform.isEmpty());
        Berechne(brueche, mal);
        QCOMPARE(ArbeitsblattVon(*form).polarform, Polarzeilen());
        QCOMPARE(Polarzeilen().first(), QStringLiteral("r = 2·√2"));
        form->ButtonStarteIter->click();
        QCOMPARE(ArbeitsblattVon(*form).polarform, Polarzeilen());
        form->ButtonIteriere->click();
        QVERIFY(ArbeitsblattVon(*form).polarform.isEmpty());
    }
};

QTEST_MAIN(TestRechnung)
#include "test_rechnung.moc"
