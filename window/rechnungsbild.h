// What a calculation means, drawn: z1, z2 and z as arrows from the origin,
// with the parallelogram of a sum, the difference arrow, or the angle arcs
// of a product, a quotient and a power.
#pragma once

#include "UKomplexK.h"
#include "UKosK.h"

#include <QColor>
#include <QString>

#include <vector>

// The operations in the order of the radio group "Berechnungen".
enum class TOperation { Plus, Minus, Mal, Durch, Kuerze, Hoch };

// One "Berechne " that gave its result: the inputs and z as reals, with
// their polar forms in the method of the calculation.
struct TRechnung {
    TOperation operation = TOperation::Plus;
    TKomplex z1, z2, z;
    TPolarform p1, p2, p;
};

struct TBildPfeil {
    TPixelPunkt von, bis;
    QColor farbe;
    Qt::PenStyle stil;
};

// An arc around the origin, from angle von to bis in radians.
struct TBildBogen {
    long double radius;  // pixels
    long double von, bis;
    QColor farbe;
};

// A label centred on its point.
struct TBildText {
    TPixelPunkt mitte;
    QString text;
    QColor farbe;
};

struct TRechnungsplan {
    TPixelPunkt ursprung;  // the origin's pixel, the arcs' centre
    std::vector<TBildBogen> boegen;
    std::vector<TBildPfeil> pfeile;  // in drawing order: dashed first, z last
    std::vector<TBildText> texte;
};

// The radii of the arcs of z1, z2 and z, in pixels: separate circles, so
// that no arc hides another.
inline constexpr long double BogenRadius[] = {26.0L, 40.0L, 54.0L};

namespace Rechnungsfarbe {
inline const QColor Z1 = Farbe::Blau;
inline const QColor Z2 = Farbe::Gruen;
inline const QColor Z{200, 0, 0};
}  // namespace Rechnungsfarbe

// The half side of the square view that shows z1, z2 and z; 0 when all three
// are 0.
long double RechnungHalbeSeite(const TRechnung& rechnung);
// What is drawn on the view; measures its labels in the canvas's plot font.
TRechnungsplan PlaneRechnung(const TRechnung& rechnung, const TAnsicht& ansicht);
// Draws the plan on ZeichenCanvas, leaving its font as it was.
void ZeichneRechnung(const TRechnungsplan& plan);
// The angle label of an arc: the degrees of the polar form, "135°" or
// "≈ 53,13°"; empty where the angle is not defined.
QString Winkelmarke(const TPolarform& p);
