#include "modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <utility>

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

TModuleinstieg Lade(const QString& datei, const char* einstieg, const QString& name)
{
    for (const QString& ort : Modulorte(datei)) {
        if (!QFileInfo::exists(ort))
            continue;
        QLibrary modul(ort);
        void* adresse = reinterpret_cast<void*>(modul.resolve(einstieg));
        if (!adresse)
            return {nullptr,
                ort,
                name + QStringLiteral(" ließ sich nicht laden: ") + modul.errorString()};
        return {adresse, ort, QString()};
    }
    return {nullptr, Modulorte(datei).constFirst(), name + QStringLiteral(" fehlt")};
}

}  // namespace

TModuleinstieg LadeModul(const QString& datei, const char* einstieg, const QString& name)
{
    // Only what loaded is kept: a module put in place later is found then.
    static std::map<std::pair<QString, QString>, TModuleinstieg> geladen;
    const auto schluessel = std::make_pair(datei, QString::fromLatin1(einstieg));
    if (const auto eintrag = geladen.find(schluessel); eintrag != geladen.end())
        return eintrag->second;
    TModuleinstieg modul = Lade(datei, einstieg, name);
    if (modul.einstieg)
        geladen.emplace(schluessel, modul);
    return modul;
}
