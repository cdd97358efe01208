/*
 * Writes the plot or the worksheet into an open device in the format that a file name's ending
 * picks. FormatAusName maps the ending to a TGrafikformat through the Dateitypen table, and
 * SchreibeGrafik dispatches on that format. PNG and BMP save the canvas rectangle as an image. SVG
 * loads its module on demand and lets it paint the canvas at scale 1. PDF draws the worksheet
 * through QPdfWriter. Only the SVG path fills grund.
 */
#include "export.h"

#include "VelorinU.h"
#include "arbeitsblatt.h"
#include "dateifehler.h"
#include "modul.h"
#include "svgauftrag.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace {

bool SchreibePixel(QIODevice& ziel, const char* format)
{
    // The rectangle the clipboard button copies, pixel for pixel.
    const QImage bild = GrafikAusschnitt(0, 0, CanvasBreite(), CanvasHoehe());
    return bild.save(&ziel, format);
}

bool SchreibeSvg(QIODevice& ziel, QString& grund)
{
    const TModul<TSvgauftrag> modul = LadeModul<TSvgauftrag>(
        QStringLiteral(VELORIN_SVGMODUL), Svgeinstieg, QStringLiteral("Das SVG-Modul"));
    if (!modul.einstieg) {
        // The reason ends with the module's place in quotes and parentheses.
        grund = modul.grund + QStringLiteral(" (") + Angefuehrt(modul.ort) + QLatin1Char(')');
        return false;
    }
    TSvgauftrag auftrag;
    auftrag.ziel = &ziel;
    auftrag.groesse = QSize(CanvasBreite(), CanvasHoehe());
    auftrag.titel = QStringLiteral("Velorin V4 – Grafik");
    auftrag.zeichne = [](QPainter& maler) { ZeichenCanvas->Wiedergeben(maler, 1.0); };
    modul.einstieg(&auftrag);
    // geschrieben stays false unless the module sets it, so a module that returns early reports a
    // failure.
    return auftrag.geschrieben;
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
    // suffix() is the part after the last dot, so "a.b.SVG" gives "SVG", which matches "svg" in
    // any case.
    const QString endung = QFileInfo(datei).suffix();
    for (const TDateityp& typ : Dateitypen)
        if (endung.compare(QLatin1String(typ.endung), Qt::CaseInsensitive) == 0)
            return typ.format;
    // A name with no ending or an unknown one falls back to PNG.
    return TGrafikformat::Png;
}

bool SchreibeGrafik(QIODevice& ziel, TGrafikformat format, const TForm1& form, QString& grund)
{
    switch (format) {
    case TGrafikformat::Png:
        return SchreibePixel(ziel, "PNG");
    case TGrafikformat::Bmp:
        return SchreibePixel(ziel, "BMP");
    case TGrafikformat::Svg:
        return SchreibeSvg(ziel, grund);
    case TGrafikformat::Pdf:
        return SchreibePdf(ziel, form);
    }
    // This line is reached only for a value outside the enum's four cases.
    return false;
}
