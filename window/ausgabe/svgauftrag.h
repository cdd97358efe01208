// What the window asks of the SVG module and what the module answers. Qt's
// SVG writer lives in the module, which the program loads on the first SVG
// save, so that starting it does not load the library.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

struct TSvgauftrag {
    QIODevice* ziel = nullptr;  // open for writing
    QSize groesse;  // in pixels, one SVG unit each
    QString titel;
    // Draws the picture; the painter is active on the SVG.
    std::function<void(QPainter&)> zeichne;

    // The answer: false when the writer could not paint or finish.
    bool geschrieben = false;
};

// The module's one entry point, looked up by this name; it takes a
// TSvgauftrag* (LadeModul, modul.h).
inline constexpr char Svgeinstieg[] = "velorin_svg";
