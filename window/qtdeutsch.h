// Qt's own texts in the window (the fields' context menu and its key names,
// the file dialog, the buttons of the boxes) in German, as the program's
// own texts are, whatever the user's locale.
#pragma once

class QCoreApplication;

// Installs Qt's German translation, qtbase_de from Qt's translations folder,
// into the application. False when the file is missing or unreadable: Qt's
// texts then stay English.
bool LadeQtTexteDeutsch(QCoreApplication& anwendung);
