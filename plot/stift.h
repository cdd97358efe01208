// Pen and brush: what outlines and what fills a shape. Plain values, so
// that a drawing step carries them and code that draws for a while saves
// and restores them as one value.
#pragma once

#include <QColor>

#include <cstdint>

// Pen modes: only copy (the pen colour replaces the pixel) is used; the
// drawing surface's data model names the attribute, so it stays.
enum class TStiftModus : std::uint8_t { Kopieren };

// Brush styles used by the program.
enum class TPinselStil : std::uint8_t { Voll, Klar, DiagonalKreuz };

struct TStift {
    QColor farbe{Qt::black};
    int breite = 1;
    Qt::PenStyle stil = Qt::SolidLine;  // NoPen draws no outline
    TStiftModus modus = TStiftModus::Kopieren;
};

struct TPinsel {
    QColor farbe{Qt::white};
    TPinselStil stil = TPinselStil::Voll;  // Klar fills nothing
};

struct TStiftUndPinsel {
    TStift stift;
    TPinsel pinsel;
};
