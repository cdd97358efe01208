// The pictures of the plot's four picture buttons, drawn once at start.
#pragma once

#include <QPixmap>

namespace Knopfbilder {
// 22 x 22: a magnifying glass with a red minus sign in a blue frame.
QPixmap LupeMinus();
// 22 x 22: the same magnifying glass with a red plus sign.
QPixmap LupePlus();
// 24 x 24: a clipboard with a blue arrow pointing into it.
QPixmap Klemmbrett();
// 20 x 20: a red cross.
QPixmap Kreuz();
}  // namespace Knopfbilder
