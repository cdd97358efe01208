// Hover coordinates: while the mouse rests over the plot, a tooltip tells
// the world point under it. Reading it draws nothing and changes no state.
#include "VelorinU.h"
#include "fenstertest.h"
#include "zeigerort.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Everything a command could change, as one text, to see that none changed.
QString Abbild(const TForm1& form)
{
    const TArbeitsstand& s = form.Stand();
    QStringList teile;
    auto bruch = [&](TBruch b) {
        teile << QString::number(b.Zaehler) << QString::number(b.Nenner);
    };
    auto zahl = [&](long double x) { teile << QString::fromStdString(ZahlZuText(x)); };
    for (const TKomplexBruch& z : {s.z1B, s.z2B, s.zB}) {
        bruch(z.Re);
        bruch(z.Im);
    }
    for (const TKomplex& z : {s.z1D, s.z2D, s.zD}) {
        zahl(z.Re);
        zahl(z.Im);
    }
    for (long double x :
        {s.ansicht.xmin, s.ansicht.xmax, s.ansicht.ymin, s.ansicht.ymax, s.xscl, s.yscl})
        zahl(x);
    teile << QString::number(s.raster) << QString::number(s.n) << QString::number(s.ersterPaint)
          << QString::number(s.wurzeln.size()) << QString::number(s.hochN)
          << QString::fromStdString(s.zaehlerText) << QString::fromStdString(s.nennerText);
    for (const QLineEdit* feld : {form.Editz1Re,
             form.Editz1Im,
             form.Editz2Re,
             form.Editz2Im,
             form.EditzRe,
             form.EditzIm,
             form.EditZBetrag,
             form.Editxscl,
             form.Edityscl})
        teile << feld->text();
    teile << form.LabelOp->text() << form.LabelN->text() << form.PaintBox1->accessibleDescription();
    return teile.join(QLatin1Char('|'));
}

void VersteckeHinweis()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

}  // namespace

class TestHover : public Fenstertest {
    Q_OBJECT

    void SendeHinweis(QPoint p)
    {
        QHelpEvent hilfe(QEvent::ToolTip, p, form->PaintBox1->mapToGlobal(p));
        QApplication::sendEvent(form->PaintBox1, &hilfe);
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Aktiv)); }

protected:
    void Aufraeumen() override { VersteckeHinweis(); }

private slots:
    // The text alone, over views the program can reach and some it cannot.
    void Text_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<double>("ymin");
        QTest::addColumn<double>("ymax");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ecke oben links")
            << QPoint(0, 0) << -2.0 << 2.0 << -2.0 << 2.0 << "Re = -2  Im = 2";
        QTest::newRow("Ecke unten rechts")
            << QPoint(379, 379) << -2.0 << 2.0 << -2.0 << 2.0 << "Re = 2  Im = -2";
        // Column 190 is 760/379 from the left edge, not the origin.
        QTest::newRow("Mitte") << QPoint(190, 190) << -2.0 << 2.0 << -2.0 << 2.0
                               << "Re = 0,005  Im = -0,005";
        QTest::newRow("Teilstriche -1 und -1")
            << QPoint(95, 284) << -2.0 << 2.0 << -2.0 << 2.0 << "Re = -0,997  Im = -0,997";
        QTest::newRow("Zeile 17, Spalte 300")
            << QPoint(300, 17) << -2.0 << 2.0 << -2.0 << 2.0 << "Re = 1,166  Im = 1,821";
        QTest::newRow("Ansicht 1 bis 3")
            << QPoint(190, 0) << 1.0 << 3.0 << -2.0 << 2.0 << "Re = 2,003  Im = 2";
        QTest::newRow("nach neun Vergrößerungen") << QPoint(1, 1) << -1024.0 << 1024.0 << -1024.0
                                                  << 1024.0 << "Re = -1018,596  Im = 1018,596";
        // A small negative value rounds to 0, never to "-0".
        QTest::newRow("winzige Ansicht")
            << QPoint(0, 379) << -1e-4 << 1e-4 << -1e-4 << 1e-4 << "Re = 0  Im = 0";
        // Three decimals of 1E16 do not fit the rounding's integer: no tooltip.
        QTest::newRow("zu groß zum Runden") << QPoint(0, 190) << -1e16 << 1e16 << -1.0 << 1.0 << "";
        QTest::newRow("Im zu groß zum Runden")
            << QPoint(190, 0) << -1.0 << 1.0 << -1e16 << 1e16 << "";
    }

    void Text()
    {
        QFETCH(QPoint, pixel);
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(double, ymin);
        QFETCH(double, ymax);
        QFETCH(QString, text);
        QCOMPARE(ZeigerortText(pixel, {xmin, xmax, ymin, ymax}), text);
    }

    // Beyond the double range: the view is an extended value; the rounding
    // fails on converting it, and the tooltip stays away.
    void JenseitsDesDoublebereichs()
    {
        const long double riesig = 1e4000L;
        QCOMPARE(ZeigerortText(QPoint(0, 0), {-riesig, riesig, -2.0L, 2.0L}), QString());
    }

    // The tooltip event shows the point of the current view; the view comes
    // from the working state at the moment the mouse rests.
    void Ereignis_data()
    {
        QTest::addColumn<int>("zoomIn");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("text");
        QTest::newRow("Startansicht") << 0 << QPoint(95, 284) << "Re = -0,997  Im = -0,997";
        QTest::newRow("nach Grafikbereich kleiner")
            << 1 << QPoint(95, 284) << "Re = -0,499  Im = -0,499";
        QTest::newRow("zweimal kleiner, Mitte")
            << 2 << QPoint(190, 190) << "Re = 0,001  Im = -0,001";
    }

    void Ereignis()
    {
        QFETCH(int, zoomIn);
        QFETCH(QPoint, pixel);
        QFETCH(QString, text);
        for (int i = 0; i < zoomIn; ++i)
            form->SpeedButtonZoomIn->click();
        const QString vorher = Abbild(*form);
        const QImage bild = form->PaintBox1->Canvas().Bild();
        SendeHinweis(pixel);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
        QCoreApplication::processEvents();
        QCOMPARE(Abbild(*form), vorher);
        QCOMPARE(form->PaintBox1->Canvas().Bild(), bild);
    }

    // Another point updates the tip; a point that cannot be rounded takes it
    // away, with nothing shown and nothing changed.
    void NeuerPunktUndKeinTipp()
    {
        SendeHinweis(QPoint(0, 0));
        QCOMPARE(QToolTip::text(), QStringLiteral("Re = -2  Im = 2"));
        SendeHinweis(QPoint(379, 379));
        QCOMPARE(QToolTip::text(), QStringLiteral("Re = 2  Im = -2"));

        form->Stand().ansicht.xmin = -1e17L;
        form->Stand().ansicht.xmax = 1e17L;
        const QString vorher = Abbild(*form);
        SendeHinweis(QPoint(10, 10));
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(Abbild(*form), vorher);
        QVERIFY(protokoll->Offen().isEmpty());
    }

    // The real path: the mouse comes to rest on the plot and the application
    // asks for the tooltip by itself.
    void MausRuht()
    {
        QTest::mouseMove(form->PaintBox1, QPoint(300, 17));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Re = 1,166  Im = 1,821"));
    }
};

QTEST_MAIN(TestHover)
#include "test_hover.moc"
