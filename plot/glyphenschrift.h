// The glyph cache of the exact raster: each Latin character of a font as Qt
// draws it, kept per font for the canvas's life.
#pragma once

#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// Characters below this are drawn from the glyph cache: Latin needs no
// shaping, so a text is its glyphs one after the other.
constexpr char16_t GlyphenGrenze = 0x180;

// Advances are kept in 64ths of a pixel, as exactly as Qt keeps them.
struct TCanvas::TGlyphe {
    std::int64_t vorschub = 0;
    QRect tinte;  // relative to the pen's top-left corner
    // The ink as runs of pixels along a row, same origin.
    struct TLauf {
        int x, y, laenge;
    };
    QVector<TLauf> laeufe;
};

struct TCanvas::TSchriftMitGlyphen {
    explicit TSchriftMitGlyphen(const QFont& f, const QImage* bild) : schrift(f), masse(f, bild) {}
    QFont schrift;
    QFontMetrics masse;
    // Per character: not yet looked at, or the glyph, or nullptr where Qt
    // must draw the text.
    std::array<std::optional<std::unique_ptr<TGlyphe>>, GlyphenGrenze> glyphen;
};
