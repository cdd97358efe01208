// The window's colours on every desktop: a dark or otherwise coloured
// desktop palette changes none of them.
#pragma once

class QWidget;

// Gives the window every palette role of the Active, Inactive and Disabled
// groups from one table: the layout's window colour and white fields, and
// for the rest the light colours the controls are drawn with by default.
// Every role is set on the window, so the application palette no longer
// reaches it or its controls, also when it changes while the window is open.
void SetzeFensterfarben(QWidget& fenster);
