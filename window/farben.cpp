/*
 * Builds one fixed palette from a table and sets it on a window, so the window's colours do not
 * depend on the desktop's. Each table row names a role with its active, inactive and disabled
 * colours. SetzeFensterfarben copies every row into a fresh palette, with one setColor per colour
 * group.
 */
#include "farben.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <array>

namespace {

// One table row holds a palette role and its colours in the Active, Inactive and Disabled groups,
// in that order.
struct Rolle {
    QPalette::ColorRole rolle;
    QColor aktiv, inaktiv, gesperrt;
};

// These shared colours are used by several rows. They are defined before the table in the same
// file, so they are already constructed when the table's initializer uses them.
const QColor schwarz(0, 0, 0);
const QColor weiss(255, 255, 255);
// The button face in all three groups.
const QColor hellgrau(239, 239, 239);
// The disabled text of the window, the fields and the buttons, and the disabled Dark shade.
const QColor grau(190, 190, 190);

// One line a role: active, inactive, disabled. The window colour and the
// white of the fields belong to the layout; the other colours are the
// controls' own light defaults, so a light desktop sees no change.
// clang-format off
const std::array<Rolle, QPalette::NColorRoles> tabelle{{
    {QPalette::Window,          QColor(242, 251, 255), QColor(242, 251, 255), QColor(242, 251, 255)},
    {QPalette::WindowText,      schwarz,               schwarz,               grau},
    {QPalette::Base,            weiss,                 weiss,                 weiss},
    {QPalette::AlternateBase,   QColor(247, 247, 247), QColor(247, 247, 247), QColor(247, 247, 247)},
    {QPalette::Text,            schwarz,               schwarz,               grau},
    {QPalette::PlaceholderText, QColor(0, 0, 0, 128),  QColor(0, 0, 0, 128),  QColor(0, 0, 0, 128)},
    {QPalette::Button,          hellgrau,              hellgrau,              hellgrau},
    {QPalette::ButtonText,      schwarz,               schwarz,               grau},
    {QPalette::BrightText,      weiss,                 weiss,                 weiss},
    {QPalette::Highlight,       QColor(48, 140, 198),  QColor(48, 140, 198),  QColor(145, 145, 145)},
    {QPalette::HighlightedText, weiss,                 weiss,                 weiss},
    {QPalette::Light,           weiss,                 weiss,                 weiss},
    {QPalette::Midlight,        QColor(202, 202, 202), QColor(202, 202, 202), QColor(202, 202, 202)},
    {QPalette::Mid,             QColor(184, 184, 184), QColor(184, 184, 184), QColor(184, 184, 184)},
    {QPalette::Dark,            QColor(159, 159, 159), QColor(159, 159, 159), grau},
    {QPalette::Shadow,          QColor(118, 118, 118), QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::ToolTipBase,     QColor(255, 255, 220), QColor(255, 255, 220), QColor(255, 255, 220)},
    {QPalette::ToolTipText,     schwarz,               schwarz,               schwarz},
    {QPalette::Link,            QColor(0, 0, 255),     QColor(0, 0, 255),     QColor(0, 0, 255)},
    {QPalette::LinkVisited,     QColor(255, 0, 255),   QColor(255, 0, 255),   QColor(255, 0, 255)},
    {QPalette::NoRole,          schwarz,               schwarz,               schwarz},
}};
// clang-format on

}  // namespace

void SetzeFensterfarben(QWidget& fenster)
{
    // A default-constructed QPalette starts from the application's default palette. The loop then
    // overwrites each listed role in all three groups, so the order of the rows does not matter.
    QPalette palette;
    for (const Rolle& r : tabelle) {
        palette.setColor(QPalette::Active, r.rolle, r.aktiv);
        palette.setColor(QPalette::Inactive, r.rolle, r.inaktiv);
        palette.setColor(QPalette::Disabled, r.rolle, r.gesperrt);
    }
    fenster.setPalette(palette);
}
