// The program: create the window, run until it is closed. Nothing is saved.
#include "VelorinU.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Ties the window to its desktop entry and icon in docks and task bars.
    app.setDesktopFileName(QStringLiteral("de.velorin.Velorin"));
    QIcon icon;
    for (int seite : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/velorin-%1.png").arg(seite), QSize(seite, seite));
    app.setWindowIcon(icon);
    TForm1 form1;
    form1.show();
    return app.exec();
}
