#include "plotvektor.h"

#include "UGrafikK.h"

#include <QPainter>
#include <QRectF>

void ZeichnePlot(QPainter& maler, qreal skala)
{
    // Interim: the surface's pixels, until the canvas replays its drawing as vectors.
    const QRectF ziel(0, 0, CanvasBreite() * skala, CanvasHoehe() * skala);
    maler.drawImage(ziel, ZeichenCanvas->Bild(), QRectF(0, 0, CanvasBreite(), CanvasHoehe()));
}
