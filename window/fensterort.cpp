#include "fensterort.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint Fensterort(QPoint gewuenscht, QSize groesse, const QRect& verfuegbar)
{
    if (verfuegbar.contains(QRect(gewuenscht, groesse)))
        return gewuenscht;
    // Right and bottom first, then left and top, so that the top-left
    // corner wins where the window is larger than the area.
    const int x = std::max(verfuegbar.left(),
        std::min(gewuenscht.x(), verfuegbar.left() + verfuegbar.width() - groesse.width()));
    const int y = std::max(verfuegbar.top(),
        std::min(gewuenscht.y(), verfuegbar.top() + verfuegbar.height() - groesse.height()));
    return {x, y};
}

void PlatziereImBildschirm(QWidget& fenster)
{
    const QScreen* bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect rahmen = fenster.frameGeometry();
    const QPoint ort = Fensterort(rahmen.topLeft(), rahmen.size(), bildschirm->availableGeometry());
    if (ort != rahmen.topLeft())
        fenster.move(ort);
}
