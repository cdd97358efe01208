// Contrast as the accessibility guidelines (WCAG 2) define it: the relative
// luminance of an sRGB colour and the ratio of two of them.
#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

inline double Leuchtdichte(QRgb farbe)
{
    const auto linear = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
        0.0722 * linear(qBlue(farbe));
}

inline double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
