// The drawing layer on ZeichenCanvas: default attributes, extent, clearing,
// lines, the two axis arrows and the export to the clipboard.
#include "UGrafikK.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

TCanvas* ZeichenCanvas = nullptr;

namespace {

// The default font name is a setting of this unit; the other defaults are
// constants. None of them changes at run time.
QString StandardSchriftName = PlotSchrift;
const TStiftUndPinsel StandardStiftUndPinsel{
    {Farbe::Schwarz, 1, Qt::SolidLine, TStiftModus::Kopieren},
    {Farbe::Rot, TPinselStil::DiagonalKreuz},
};
const QColor StandardSchriftFarbe = Farbe::Blau;
constexpr int StandardSchriftGroesse = 12;
constexpr bool StandardSchriftFett = true;

void Linie(TPixelPunkt von, TPixelPunkt bis, QColor farbe, int breite, Qt::PenStyle stil)
{
    ZeichenCanvas->SetzeStiftFarbe(farbe);
    ZeichenCanvas->SetzeStiftBreite(breite);
    ZeichenCanvas->SetzeStiftStil(stil);
    ZeichenCanvas->MoveTo(von);
    ZeichenCanvas->LineTo(bis);
}

TPixelPunkt Punkt(long double x, long double y) { return {x, y}; }

// The size from one edge to the other; absurd rectangles give an empty or a
// bounded bitmap instead of an overflow.
int Ausdehnung(int von, int bis)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(bis) - von, 0, 1 << 14));
}

}  // namespace

void InitCanvas(TCanvas& canvas)
{
    ZeichenCanvas = &canvas;
    canvas.SetzeStiftUndPinsel(StandardStiftUndPinsel);
    canvas.SetzeSchriftFarbe(StandardSchriftFarbe);
    canvas.SetzeSchriftName(StandardSchriftName);
    canvas.SetzeSchriftGroesse(StandardSchriftGroesse);
    canvas.SetzeSchriftFett(StandardSchriftFett);
}

int CanvasBreite() { return ZeichenCanvas->ClipRect().width(); }

int CanvasHoehe() { return ZeichenCanvas->ClipRect().height(); }

void LoescheCanvas(QColor farbe)
{
    ZeichenCanvas->SetzeStiftFarbe(farbe);
    ZeichenCanvas->SetzeStiftStil(Qt::SolidLine);
    ZeichenCanvas->SetzePinsel({farbe, TPinselStil::Voll});
    ZeichenCanvas->FillRect(ZeichenCanvas->ClipRect());
}

void ZeichneLinie(int x1, int y1, int x2, int y2, QColor farbe, int breite, Qt::PenStyle stil)
{
    Linie(Punkt(x1, y1), Punkt(x2, y2), farbe, breite, stil);
}

// The arithmetic runs in long double, so that no pixel position, however far
// off, can overflow an int.
void ZeichnePfeilX(int xs,
    int xt,
    int y,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite)
{
    const long double basis = static_cast<long double>(xt) - laenge;
    Linie(Punkt(xs, y), Punkt(basis, y), farbe, breite, stil);
    ZeichenCanvas->SetzeStiftBreite(1);
    ZeichenCanvas->SetzePinsel({farbe, fuellung});
    ZeichenCanvas->Polygon(QVector<TPixelPunkt>{Punkt(xt, y),
        Punkt(basis, static_cast<long double>(y) - halbbreite),
        Punkt(basis, static_cast<long double>(y) + halbbreite)});
    ZeichenCanvas->SetzePinselStil(TPinselStil::Klar);
}

void ZeichnePfeilY(int x,
    int ys,
    int yt,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite)
{
    const long double basis = static_cast<long double>(yt) + laenge;
    Linie(Punkt(x, ys), Punkt(x, basis), farbe, breite, stil);
    ZeichenCanvas->SetzeStiftBreite(1);
    ZeichenCanvas->SetzePinsel({farbe, fuellung});
    ZeichenCanvas->Polygon(QVector<TPixelPunkt>{Punkt(x, yt),
        Punkt(static_cast<long double>(x) - halbbreite, basis),
        Punkt(static_cast<long double>(x) + halbbreite, basis)});
    ZeichenCanvas->SetzePinselStil(TPinselStil::Klar);
}

QImage NeueBitmap(int breite, int hoehe)
{
    QImage bitmap(
        std::clamp(breite, 0, 1 << 14), std::clamp(hoehe, 0, 1 << 14), QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(ZeichenCanvas->Bild().dotsPerMeterX());
    bitmap.setDotsPerMeterY(ZeichenCanvas->Bild().dotsPerMeterY());
    bitmap.fill(Qt::white);
    return bitmap;
}

void KopiereInBitmap(QImage& bitmap, int links, int oben, int rechts, int unten)
{
    if (bitmap.isNull())
        return;
    const QRect ziel(0, 0, Ausdehnung(links, rechts), Ausdehnung(oben, unten));
    QPainter maler(&bitmap);
    // The pixels go over unchanged.
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    maler.drawImage(
        ziel, ZeichenCanvas->BildMitHintergrund(), QRect(QPoint(links, oben), ziel.size()));
}

QImage GrafikAusschnitt(int links, int oben, int rechts, int unten)
{
    QImage bitmap = NeueBitmap(Ausdehnung(links, rechts), Ausdehnung(oben, unten));
    KopiereInBitmap(bitmap, links, oben, rechts, unten);
    return bitmap;
}

void GrafikInsClipboard(int links, int oben, int rechts, int unten)
{
    // The clipboard keeps its own copy.
    QGuiApplication::clipboard()->setImage(GrafikAusschnitt(links, oben, rechts, unten));
}
