// The SVG module: Qt's SVG writer. Loaded by the program on the first SVG
// save.
#include "svgauftrag.h"

#include <QPainter>
#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT void velorin_svg(TSvgauftrag* auftrag)
{
    QSvgGenerator svg;
    svg.setOutputDevice(auftrag->ziel);
    // One pixel is one SVG unit at 96 dpi, the picture's own size.
    svg.setSize(auftrag->groesse);
    svg.setViewBox(QRect(QPoint(0, 0), auftrag->groesse));
    svg.setResolution(96);
    svg.setTitle(auftrag->titel);
    QPainter maler;
    if (!maler.begin(&svg))
        return;
    auftrag->zeichne(maler);
    auftrag->geschrieben = maler.end();
}
