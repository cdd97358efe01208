#include "modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// In a build tree the modules lie at the same place relative to every
// program; the installed program has them beside itself.
QStringList Modulorte(const QString& datei)
{
    // Cleaned, as the error boxes name them.
    const QDir programm(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(
                programm.filePath(QStringLiteral(VELORIN_MODULORDNER) + QLatin1Char('/') + datei)),
        programm.filePath(datei)};
}

}  // namespace

TModul<void> SucheModul(const QString& datei, const char* einstieg, const QString& name)
{
    for (const QString& ort : Modulorte(datei)) {
        if (!QFileInfo::exists(ort))
            continue;
        // The library stays loaded when `modul` goes: QLibrary unloads only
        // when asked to, and a second look-up finds it loaded.
        QLibrary modul(ort);
        const QFunctionPointer adresse = modul.resolve(einstieg);
        if (!adresse)
            return {nullptr,
                ort,
                name + QStringLiteral(" ließ sich nicht laden: ") + modul.errorString()};
        return {reinterpret_cast<void (*)(void*)>(adresse), ort, QString()};
    }
    return {nullptr, Modulorte(datei).constFirst(), name + QStringLiteral(" fehlt")};
}
