// The type faces the window and the plot are laid out for, and the installed
// families that stand in for them. Every font the program sets goes through
// here, so that one table decides which family draws which face.
#pragma once

#include <QString>

namespace Schriften {

// The family that draws the named face: the installed family whose advance
// widths at the layout's sizes and weights come closest to the face's. A
// name that is not one of the layout's faces is returned unchanged.
QString Familie(const QString& schriftName);

}  // namespace Schriften
