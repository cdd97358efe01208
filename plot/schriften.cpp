// The stand-ins were chosen by comparing advance widths with the layout's
// label widths; the measurements are in docs/schriften.md.
#include "schriften.h"

#include <QFont>

#include <array>

namespace Schriften {

namespace {

struct Ersatz {
    const char* gesetzt;
    const char* familie;
};

constexpr std::array<Ersatz, 5> ersatz{{
    {"Arial", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans Condensed"},
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"Courier New", "Liberation Mono"},
    {"Symbol", "FreeSans"},
}};

}  // namespace

QString Familie(const QString& schriftName)
{
    for (const Ersatz& e : ersatz)
        if (schriftName.compare(QLatin1String(e.gesetzt), Qt::CaseInsensitive) == 0)
            return QLatin1String(e.familie);
    return schriftName;
}

QFont Schrift(const QString& schriftName, qreal groesse, TEinheit einheit, bool fett)
{
    QFont schrift(Familie(schriftName));
    if (einheit == TEinheit::Pixel)
        schrift.setPixelSize(qRound(groesse));
    else
        schrift.setPointSizeF(groesse);
    schrift.setBold(fett);
    return schrift;
}

}  // namespace Schriften
