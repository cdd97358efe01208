// The iteration z(n+1) = z(n)² + z2, one step per press, with its orbit in
// the plot, and the zoom buttons, which square the view around the origin
// and start the orbit again.
#include "VelorinU.h"
#include "zahlanzeige.h"

#include "UKosK.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString ZaehlerText(std::int32_t n) { return QString::fromStdString("n = " + GanzZuText(n)); }

// Start: the orbit begins at zB, drawn into a freshly cleared plot.
void Starte(TForm1& form)
{
    TArbeitsstand& s = form.Stand();
    form.LabelOp->setText(QStringLiteral("z = z²+z2 ="));
    SetzeDezimal(s.zD, s.zB);
    s.n = 0;
    ++s.starts;
    form.LabelN->setText(ZaehlerText(s.n));
    form.KosNeu();
    TForm1::ZeichnePunkt(2, Farbe::Rot, s.zD.Re, s.zD.Im, s.ansicht);
    ZeichenCanvas->MoveTo(PixelPunkt(s.zD.Re, s.zD.Im, s.ansicht));
    form.BeschreibeBahnpunkt(s.zD.Re, s.zD.Im);
}

// The new view is the square from -xmax to xmax, whatever it was before;
// the orbit starts again in it.
void Zoome(TForm1& form, long double xmax)
{
    form.Stand().QuadratUmNull(xmax);
    Starte(form);
}

// One step of the orbit: a green line from the pen's position, a red dot.
void ZeichneBahnschritt(TForm1& form, long double x, long double y)
{
    const TArbeitsstand& s = form.Stand();
    ZeichenCanvas->SetzeStiftFarbe(Farbe::Gruen);
    ZeichenCanvas->LineTo(PixelPunkt(x, y, s.ansicht));
    TForm1::ZeichnePunkt(1, Farbe::Rot, x, y, s.ansicht);
    form.BeschreibeBahnpunkt(x, y);
}

// The counter is 32 bits wide and wraps rather than overflowing.
std::int32_t Naechstes(std::int32_t n)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

}  // namespace

void TForm1::ZeichnePunkt(
    int r, QColor farbe, long double x, long double y, const TAnsicht& ansicht)
{
    TCanvas& canvas = *ZeichenCanvas;
    canvas.SetzeStiftFarbe(farbe);
    canvas.SetzeStiftStil(Qt::SolidLine);
    canvas.SetzePinsel({farbe, TPinselStil::Voll});
    const long double px = PixelX(x, ansicht);
    const long double py = PixelY(y, ansicht);
    canvas.Ellipse(px - r, py - r, px + r + 1, py + r + 1);
}

void TForm1::ButtonStarteIterClick()
{
    Ausfuehren([this] { Starte(*this); });
    bahnprotokoll_.NachStart();
}

void TForm1::ButtonZgleichNullClick()
{
    EditzRe->setText(QStringLiteral("0/1"));
    EditzReExit();
    EditzIm->setText(QStringLiteral("0/1"));
    EditzImExit();
}

void TForm1::ButtonIteriereClick()
{
    Ausfuehren([this] {
        TArbeitsstand& s = stand_;
        if (MethodeIndex() == 0) {
            // z2 reaches the decimal orbit only when it starts afresh.
            if (s.n == 0) {
                SetzeDezimal(s.z2D, s.z2B);
            }
            s.zD = KAdd(KMul(s.zD, s.zD), s.z2D);
            SchreibeZ(" / ");
            s.n = Naechstes(s.n);
            LabelN->setText(ZaehlerText(s.n));
            SchreibeBetragDezimal();
            ZeichneBahnschritt(*this, s.zD.Re, s.zD.Im);
        } else {
            s.zB = KBAdd(KBMul(s.zB, s.zB), s.z2B);
            // With fractions the step writes a blank on each side of the "/".
            SchreibeZ(" / ");
            s.n = Naechstes(s.n);
            LabelN->setText(ZaehlerText(s.n));
            // The modulus is a side line of the orbit: when it cannot be
            // formed the previous text stays and the orbit goes on.
            try {
                SchreibeBetragBruch();
            } catch (const Rechenfehler&) {
            }
            const long double x = BruchZuZahl(s.zB.Re);
            const long double y = BruchZuZahl(s.zB.Im);
            ZeichneBahnschritt(*this, x, y);
        }
    });
    bahnprotokoll_.NachSchritt();
}

void TForm1::SpeedButtonZoomOutClick()
{
    Ausfuehren([this] { Zoome(*this, Real::Mul(stand_.ansicht.xmax, 2.0L)); });
    bahnprotokoll_.NachStart();
}

void TForm1::SpeedButtonZoomInClick()
{
    Ausfuehren([this] { Zoome(*this, Real::Div(stand_.ansicht.xmax, 2.0L)); });
    bahnprotokoll_.NachStart();
}
