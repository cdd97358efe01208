// The plot as a file: pixels as PNG or BMP, the plot as vector as SVG, the
// worksheet as PDF. The name's ending chooses the type.
#pragma once

#include <QString>

class QIODevice;
class TForm1;

enum class TGrafikformat { Png, Bmp, Svg, Pdf };

// One row per type, in the order the save dialog offers them.
struct TDateityp {
    TGrafikformat format;
    const char* endung;  // without the dot, lower case
    const char* filter;  // the save dialog's name filter
};
inline constexpr TDateityp Dateitypen[] = {
    {TGrafikformat::Png, "png", "PNG-Bild (*.png)"},
    {TGrafikformat::Bmp, "bmp", "BMP-Bild (*.bmp)"},
    {TGrafikformat::Svg, "svg", "SVG-Vektorgrafik (*.svg)"},
    {TGrafikformat::Pdf, "pdf", "PDF-Arbeitsblatt (*.pdf)"},
};

// The type whose ending the name has, in any case; PNG for every other name.
TGrafikformat FormatAusName(const QString& datei);

// Writes the file's content: the 380 × 380 pixels of the clipboard copy for
// PNG and BMP, the plot as vector with its texts as text for SVG, the
// worksheet for PDF. False when the writer failed; `grund` then says why
// where the file's own error does not (the SVG writer's module is missing).
bool SchreibeGrafik(QIODevice& ziel, TGrafikformat format, const TForm1& form, QString& grund);
