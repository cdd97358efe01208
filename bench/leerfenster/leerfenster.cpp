// The bare window as a program of its own, started by tools/startzeit
// beside the real program to compare their cold start-up. With
// "--beschriftung" it shows one line of text too, the floor of any window
// with text: the font configuration, one font and its glyphs.
#include "leerfenster.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LeeresFenster fenster;
    if (argc > 1 && std::strcmp(argv[1], "--beschriftung") == 0) {
        auto* zeile = new QLabel(QStringLiteral("Rechnen mit komplexen Zahlen"), &fenster);
        QFont schrift(QStringLiteral("DejaVu Sans Condensed"));
        schrift.setPixelSize(16);
        schrift.setBold(true);
        zeile->setFont(schrift);
        zeile->setGeometry(312, 8, 257, 19);
    }
    fenster.show();
    return app.exec();
}
