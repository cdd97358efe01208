// Start-up, the first paint and the view controls of the plot.
#include "UKosK.h"
#include "VelorinU.h"
#include "zahlanzeige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace {

long double Zahl(const QLineEdit* feld) { return TextZuZahl(feld->text().toStdString()); }

// The exit handlers keep the spacing fields positive, but a glyph button,
// which takes no focus, can redraw while a field still holds a value they
// have not seen. The tick runs only end for a positive spacing, so the
// drawing applies their rule: 0 becomes 1, a negative value its magnitude.
long double PositiverAbstand(long double v)
{
    if (v > 0.0L)
        return v;
    return v == 0.0L ? 1.0L : std::fabs(v);
}

}  // namespace

void TForm1::FormCreate()
{
    Ausfuehren([this] {
        // Every fraction field's start text becomes its value.
        for (const Bruchfeld& zeile : bruchfelder_)
            (this->*zeile.exitHandler)();
        ComboBoxHochN->setCurrentIndex(3);
        InitCanvas(PaintBox1->Canvas());
        stand_.ansicht = {-2.0L, 2.0L, -2.0L, 2.0L};
        stand_.xscl = 0.5L;
        stand_.yscl = 0.5L;
        stand_.raster = CheckBoxRaster->isChecked();
    });
}

void TForm1::paintEvent(QPaintEvent*) { FormPaint(); }

// Only the first paint draws the coordinate system; what is drawn later stays
// until the next KosNeu. A failed first paint leaves ersterPaint set, so the
// next paint tries again. The error box must not open inside a paint event,
// so it follows right after it.
void TForm1::FormPaint()
{
    if (!stand_.ersterPaint)
        return;
    try {
        KosNeu();
        stand_.ersterPaint = false;
    } catch (const std::exception& fehler) {
        const QString text = Dialoge::MitPunkt(QString::fromUtf8(fehler.what()));
        QTimer::singleShot(0, this, [text] { Dialoge::Fehler(text); });
    }
    PaintBox1->update();
}

// The plot is wiped before the spacings are read: a field that holds no
// number leaves it white.
void TForm1::KosNeu()
{
    LoescheCanvas(Farbe::Weiss);
    BeschreibeLeereFlaeche();
    const long double xAbstand = Zahl(Editxscl);
    const long double yAbstand = Zahl(Edityscl);
    ZeichneKos(8,
        true,
        stand_.raster,
        stand_.ansicht,
        PositiverAbstand(xAbstand),
        PositiverAbstand(yAbstand),
        QStringLiteral("Re"),
        QStringLiteral("Im"));
    BeschreibeAnsicht();
    JuliaFolgen();
    PaintBox1->update();
}

void TForm1::SkalaExit(QLineEdit* feld, long double& ziel)
{
    long double v = 0.0L;
    try {
        v = Zahl(feld);
    } catch (const Rechenfehler&) {
        FokusZurueck(feld);
        return;
    }
    ziel = v;
    if (v > 0.0L)
        return;
    v = PositiverAbstand(v);
    ziel = v;
    feld->setText(ZahlText(v));
}

void TForm1::EditxsclExit() { SkalaExit(Editxscl, stand_.xscl); }

void TForm1::EditysclExit() { SkalaExit(Edityscl, stand_.yscl); }

void TForm1::CheckBoxRasterClick() { stand_.raster = CheckBoxRaster->isChecked(); }

void TForm1::SpeedButtonGrafikResetClick()
{
    Ausfuehren([this] { KosNeu(); });
}

void TForm1::SpeedButton1Click()
{
    Ausfuehren([] {
        GrafikInsClipboard(0, 0, CanvasBreite(), CanvasHoehe());
        // Confirmed once the picture is on the clipboard.
        Dialoge::Meldung(QStringLiteral("Grafik im Clipboard !"));
    });
}
