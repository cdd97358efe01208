/*
 * Writes the plot or the worksheet to any QIODevice in the format that a file name's suffix picks.
 * PNG and BMP save the pixel image of the whole canvas. SVG replays the canvas drawing at scale
 * 1.0 onto a generator. PDF lays out the worksheet built from the form on a page. Each writer
 * reports whether its output succeeded, and SchreibeGrafik passes that on.
 */
#include "export.h"

#include "VelorinU.h"
#include "arbeitsblatt.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

bool SchreibePixel(QIODevice& ziel, const char* format)
{
    // The rectangle the clipboard button copies, pixel for pixel.
    const QImage bild = GrafikAusschnitt(0, 0, CanvasBreite(), CanvasHoehe());
    return bild.save(&ziel, format);
}

bool SchreibeSvg(QIODevice& ziel)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&ziel);
    const QSize groesse(CanvasBreite(), CanvasHoehe());
    // One surface pixel is one SVG unit at 96 dpi, the surface's own size.
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Velorin V4 – Grafik"));
    QPainter maler;
    // If the painter cannot start on the generator, nothing is written and failure is reported.
    if (!maler.begin(&svg))
        return false;
    ZeichenCanvas->Wiedergeben(maler, 1.0);
    return maler.end();
}

bool SchreibePdf(QIODevice& ziel, const TForm1& form)
{
    QPdfWriter pdf(&ziel);
    pdf.setPageLayout(ArbeitsblattSeite());
    pdf.setTitle(QStringLiteral("Velorin V4 – Arbeitsblatt"));
    pdf.setCreator(QStringLiteral("Velorin V4"));
    return ZeichneArbeitsblatt(pdf, ArbeitsblattVon(form));
}

}  // namespace

TGrafikformat FormatAusName(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix();
    // The suffix is compared without regard to case, so "Bild.SVG" picks the SVG entry; the first
    // matching entry of Dateitypen wins.
    for (const TDateityp& typ : Dateitypen)
        if (endung.compare(QLatin1String(typ.endung), Qt::CaseInsensitive) == 0)
            return typ.format;
    // A name with no suffix, or with an unknown one, is written as PNG.
    return TGrafikformat::Png;
}

bool SchreibeGrafik(QIODevice& ziel, TGrafikformat format, const TForm1& form)
{
    switch (format) {
    case TGrafikformat::Png:
        return SchreibePixel(ziel, "PNG");
    case TGrafikformat::Bmp:
        return SchreibePixel(ziel, "BMP");
    case TGrafikformat::Svg:
        return SchreibeSvg(ziel);
    case TGrafikformat::Pdf:
        return SchreibePdf(ziel, form);
    }
    return false;
}
