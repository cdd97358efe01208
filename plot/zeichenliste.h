// The steps drawn on a canvas since its last clear, in surface pixels with
// their attributes, as the replay reads them.
#pragma once

#include "stift.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

struct TZeichenschritt {
    enum class TArt : std::uint8_t {
        Fuellung,  // a..d: the rectangle, left, top, right, bottom (exclusive)
        Linie,  // a..d: the centres of the first and the last pixel
        Ellipse,  // a..d: its box, left, top, right, bottom (exclusive)
        Vieleck,  // corners [erstes, erstes + anzahl) of TZeichenliste::ecken
        Text,  // a, b: the top-left corner, c, d: width and height; texte[erstes]
    };
    TArt art;
    // Colours opaque, as on the raster; for a text the pen colour is the
    // text's colour.
    TStiftUndPinsel zeug;
    double a, b, c, d;
    std::uint32_t erstes, anzahl;
};

// A step drawn with the pen and brush.
inline TZeichenschritt Schritt(
    TStiftUndPinsel zeug, TZeichenschritt::TArt art, double a, double b, double c, double d)
{
    zeug.stift.farbe = QColor(zeug.stift.farbe.rgb());
    zeug.pinsel.farbe = QColor(zeug.pinsel.farbe.rgb());
    return {art, zeug, a, b, c, d, 0, 0};
}

struct TTextSchritt {
    QString text;
    QString schriftName;
    int punkte;
    bool fett;
};

struct TZeichenliste {
    std::vector<TZeichenschritt> schritte;
    std::vector<QPointF> ecken;
    std::vector<TTextSchritt> texte;
    void Leere()
    {
        schritte.clear();
        ecken.clear();
        texte.clear();
    }
};
