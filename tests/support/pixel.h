// Pixel colours as the plot and window tests compare them: opaque QRgb
// values, as the plot's image holds them. A screen grab may carry another
// alpha, so the reader takes the colour alone and makes it opaque.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

inline constexpr QRgb Weiss = qRgb(255, 255, 255);
inline constexpr QRgb Schwarz = qRgb(0, 0, 0);
inline constexpr QRgb Rot = qRgb(255, 0, 0);
inline constexpr QRgb Gruen = qRgb(0, 128, 0);
inline constexpr QRgb Blau = qRgb(0, 0, 255);
inline constexpr QRgb Grau = qRgb(128, 128, 128);
inline constexpr QRgb Silber = qRgb(192, 192, 192);

// The colour of one pixel of any picture, without its alpha.
inline QRgb Farbwert(const QImage& bild, int x, int y)
{
    const QRgb p = bild.pixel(x, y);
    return qRgb(qRed(p), qGreen(p), qBlue(p));
}

inline QRgb Farbwert(const QImage& bild, QPoint punkt)
{
    return Farbwert(bild, punkt.x(), punkt.y());
}
