#include "qtdeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LadeQtTexteDeutsch(QCoreApplication& anwendung)
{
    // By name, not by the system locale: the program speaks German under
    // every locale, and so must Qt inside it.
    auto* uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(
            QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}
