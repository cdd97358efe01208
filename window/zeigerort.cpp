// Hover coordinates over the plot. Reading the point changes nothing: no
// drawing, no working state, only the tooltip.
#include "zeigerort.h"

#include "UKosK.h"
#include "VelorinU.h"

QString ZeigerortText(QPoint p, const TAnsicht& ansicht)
{
    if (!ZeichenCanvas)
        return QString();
    try {
        const double re = RundeAuf(WeltX(p.x(), ansicht), 3);
        const double im = RundeAuf(WeltY(p.y(), ansicht), 3);
        return QString::fromStdString("Re = " + ZahlZuText(re) + "  Im = " + ZahlZuText(im));
    } catch (const Rechenfehler&) {
        return QString();
    }
}

void TForm1::ZeigeZeigerort()
{
    PaintBox1->SetzeHinweis([this](QPoint p) { return ZeigerortText(p, stand_.ansicht); });
}
