// The plot drawn on any painter: the SVG file and the worksheet take it
// from here.
#pragma once

#include <QtGlobal>

class QPainter;

// Draws the plot with its top-left corner at the painter's origin, one pixel
// of the surface as skala device units.
void ZeichnePlot(QPainter& maler, qreal skala);
