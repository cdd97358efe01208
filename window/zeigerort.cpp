// Hover coordinates over the plot. Reading the point changes nothing: no
// drawing, no working state, only the tooltip.
#include "zeigerort.h"

#include "UKosK.h"
#include "VelorinU.h"

QString ZeigerortText(
    QPoint p, long double xmin, long double xmax, long double ymin, long double ymax)
{
    if (!ZeichenCanvas)
        return QString();
    try {
        const double re = RundeAuf(WeltX(p.x(), xmin, xmax), 3);
        const double im = RundeAuf(WeltY(p.y(), ymin, ymax), 3);
        return QString::fromStdString("Re = " + ZahlZuText(re) + "  Im = " + ZahlZuText(im));
    } catch (const Rechenfehler&) {
        return QString();
    }
}

void TForm1::ZeigeZeigerort()
{
    PaintBox1->SetzeHinweis([this](QPoint p) {
        return ZeigerortText(p, stand_.xmin, stand_.xmax, stand_.ymin, stand_.ymax);
    });
}
