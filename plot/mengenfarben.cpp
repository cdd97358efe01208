#include "mengenfarben.h"

#include <algorithm>
#include <cmath>
#include <vector>

QRgb MengenFarbe(std::uint32_t zahl, std::uint32_t grenze)
{
    if (zahl >= grenze)
        return Mengenfarbe::Innen;
    const double anteil =
        std::log2(1.0 + static_cast<double>(zahl)) / std::log2(1.0 + static_cast<double>(grenze));
    // Each channel runs from white straight to the pale blue, so the
    // luminance falls monotonically and never below the blue's.
    const auto kanal = [anteil](int ende) {
        return static_cast<int>(std::lround(255.0 + (ende - 255) * anteil));
    };
    return qRgb(kanal(qRed(Mengenfarbe::Langsam)),
        kanal(qGreen(Mengenfarbe::Langsam)),
        kanal(qBlue(Mengenfarbe::Langsam)));
}

QImage MengenBild(const std::uint32_t* zaehler, int breite, int hoehe, std::uint32_t grenze)
{
    QImage bild(std::max(breite, 0), std::max(hoehe, 0), QImage::Format_RGB32);
    // One logarithm per count, not per pixel.
    std::vector<QRgb> tafel(static_cast<std::size_t>(grenze) + 1);
    for (std::uint32_t n = 0; n <= grenze; ++n)
        tafel[n] = MengenFarbe(n, grenze);
    for (int j = 0; j < bild.height(); ++j) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(j));
        const std::uint32_t* zahlen =
            zaehler + static_cast<std::size_t>(j) * static_cast<std::size_t>(breite);
        for (int i = 0; i < breite; ++i)
            zeile[i] = tafel[std::min(zahlen[i], grenze)];
    }
    return bild;
}
