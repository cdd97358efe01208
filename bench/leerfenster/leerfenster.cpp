// The bare window as a program of its own, started by tools/startzeit
// beside the real program to compare their cold start-up.
#include "leerfenster.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LeeresFenster fenster;
    fenster.show();
    return app.exec();
}
