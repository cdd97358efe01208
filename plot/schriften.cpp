// Each stand-in was chosen by rendering the layout's label texts at their
// sizes and weights and comparing the advance widths with the label widths
// the layout gives (QFontMetrics::horizontalAdvance, pixels):
//   Arial: Liberation Sans is metric-compatible; "z(n+1)=z(n)²+z2 " 13 bold
//     98 for 99, "= z2" 15 bold 29 for 29, "xscl=" 12 bold 30 for 31.
//   Tahoma: DejaVu Sans Condensed; "Rechnen mit komplexen Zahlen" 16 bold
//     255 for 257, the 11 px bold input hint 342 for 340, "Ergebnisse:" 65
//     for 64 (DejaVu Sans is 10-17 % wider, Liberation Sans 6 % narrower).
//   MS Sans Serif: DejaVu Sans Condensed; 13 bold "z1 =" 29 for 28,
//     "n = 0" 34 for 33, "z1 + z2 =" 62 for 59, 16 bold "+ i" 22 for 20
//     (Liberation Sans and FreeSans are 2-6 px narrower on the same texts).
//   Courier New: Liberation Mono is metric-compatible, 0.6 em a character.
//   Symbol: FreeSans; "• " 12 regular 8 for 8, "√" 16 bold 10 for 10, and it
//     has both glyphs.
// The packages: fonts-liberation, fonts-dejavu-extra, fonts-freefont-ttf.
#include "schriften.h"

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

}  // namespace Schriften
