// The type faces the window and the plot are laid out for, and the installed
// families that stand in for them. Every font the program sets goes through
// here, so that one table decides which family draws which face.
#pragma once

#include <QFont>
#include <QString>

namespace Schriften {

enum class TEinheit { Pixel, Punkt };

// The family that draws the named face: the installed family whose advance
// widths at the layout's sizes and weights come closest to the face's. A
// name that is not one of the layout's faces is returned unchanged.
QString Familie(const QString& schriftName);

// The one font factory: the named face through Familie, bold or not, its
// size in whole pixels (rounded) or in points.
QFont Schrift(const QString& schriftName, qreal groesse, TEinheit einheit, bool fett = false);

}  // namespace Schriften
