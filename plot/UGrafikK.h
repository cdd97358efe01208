// The drawing layer of the plot: the one global surface ZeichenCanvas, its
// default attributes, and lines, axis arrows, bitmaps and the clipboard
// copy on it.
#pragma once

#include "canvas.h"
#include "plotfarben.h"

#include <QColor>
#include <QImage>

// The one drawing surface of the program, bound by InitCanvas.
extern TCanvas* ZeichenCanvas;

// Binds ZeichenCanvas and sets the default attributes in their order.
void InitCanvas(TCanvas& canvas);
int CanvasBreite();
int CanvasHoehe();
void LoescheCanvas(QColor farbe);
void ZeichneLinie(int x1, int y1, int x2, int y2, QColor farbe, int breite, Qt::PenStyle stil);
void ZeichnePfeilX(int xs,
    int xt,
    int y,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite);
void ZeichnePfeilY(int x,
    int ys,
    int yt,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite);
// A white bitmap at the surface's resolution, each side at most 16384.
QImage NeueBitmap(int breite, int hoehe);
// Copies the rectangle (right, bottom exclusive) of the surface unchanged,
// with the picture under the drawing where there is one,
// into the bitmap at (0, 0).
void KopiereInBitmap(QImage& bitmap, int links, int oben, int rechts, int unten);
// The rectangle of the surface as a bitmap of its own, pixel for pixel; what
// lies beyond the surface is white. The one cut of the plot for the
// clipboard and for saving.
QImage GrafikAusschnitt(int links, int oben, int rechts, int unten);
// Puts the rectangle of the surface on the clipboard.
void GrafikInsClipboard(int links, int oben, int rechts, int unten);
