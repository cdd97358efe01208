// The world point under the mouse, as the plot's tooltip shows it.
#pragma once

#include "ansicht.h"

#include <QPoint>
#include <QString>

// "Re = 0,5  Im = -0,25": the world point of pixel p in the view, each part
// rounded to three decimals. Empty when a part cannot be rounded (a view far
// too large for that), so that no tooltip shows.
QString ZeigerortText(QPoint p, const TAnsicht& ansicht);
