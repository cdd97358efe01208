// The program: create the window, run until it is closed. Nothing is saved.
#include "VelorinU.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/velorin.svg")));
    TForm1 form1;
    form1.show();
    return app.exec();
}
