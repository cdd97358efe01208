// The program's modules: what needs a large library of its own (printing,
// the SVG writer) lives in a module that the program loads on first use, so
// that starting the program loads none of those libraries.
#pragma once

#include <QString>

#include <utility>

// A module's entry point, which takes the module's one job, or why there is
// none.
template <typename TAuftrag>
struct TModul {
    void (*einstieg)(TAuftrag*) = nullptr;  // null when the module is missing or broken
    QString ort;  // the file loaded, or where it was looked for
    QString grund;  // why there is none, a German sentence without its stop
};

// Looks the symbol `einstieg` up in the module file `datei`: in a build tree
// in the module folder, installed beside the program. A module that loaded
// stays for the program's life: unloading a library that made dialogs and
// printers is not safe. `name` names the module in the reason: "Das
// Druckmodul fehlt". The address is untyped; LadeModul gives it its type.
TModul<void> SucheModul(const QString& datei, const char* einstieg, const QString& name);

// The entry point of a module whose one job is a TAuftrag: the only place
// where a looked-up address becomes a function.
template <typename TAuftrag>
TModul<TAuftrag> LadeModul(const QString& datei, const char* einstieg, const QString& name)
{
    TModul<void> gefunden = SucheModul(datei, einstieg, name);
    return {reinterpret_cast<void (*)(TAuftrag*)>(gefunden.einstieg),
        std::move(gefunden.ort),
        std::move(gefunden.grund)};
}
