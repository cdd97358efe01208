// The colours of a set drawn from its escape counts: the Julia set behind
// the plot and the map of the Mandelbrot set. Light tones only, so that
// every line colour of the plot but the grid's silver keeps a contrast of at
// least 3:1 on each of them (the silver has 1.8:1 even on white).
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace Mengenfarbe {
// A point of the set: a pale sand.
inline constexpr QRgb Innen = qRgb(255, 230, 170);
// The slowest escape, near the set's boundary: a pale blue. The fastest
// escape is white.
inline constexpr QRgb Langsam = qRgb(210, 228, 255);
}  // namespace Mengenfarbe

// The colour of a pixel whose count is `zahl` of at most `grenze`: the set's
// colour at the limit, otherwise white to the pale blue along the logarithm
// of the count, so that the bands near the set stay apart at every limit.
QRgb MengenFarbe(std::uint32_t zahl, std::uint32_t grenze);

// The counts (row by row from the top, breite × hoehe of them) as a picture.
QImage MengenBild(const std::uint32_t* zaehler, int breite, int hoehe, std::uint32_t grenze);
