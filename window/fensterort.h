// Where a top-level window opens: at its place when it fits on the screen,
// else moved into the screen's available area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner for a window of the given outer size that wants to
// open at gewuenscht: gewuenscht itself when the window lies wholly inside
// verfuegbar there; otherwise moved just far enough to lie inside, and where
// it is larger than the area, its top-left corner at the area's, so that
// caption and close button stay reachable.
QPoint Fensterort(QPoint gewuenscht, QSize groesse, const QRect& verfuegbar);

// Moves the window by Fensterort within the available area of the screen
// it is on, counting its frame when the frame is already known.
void PlatziereImBildschirm(QWidget& fenster);
