// The program's modules: what needs a large library of its own (printing,
// the SVG writer) lives in a module that the program loads on first use, so
// that starting the program loads none of those libraries.
#pragma once

#include <QString>

// A module's entry point, or why there is none.
struct TModuleinstieg {
    void* einstieg = nullptr;  // null when the module is missing or broken
    QString ort;  // the file loaded, or where it was looked for
    QString grund;  // why there is none, a German sentence without its stop
};

// Looks the entry point `einstieg` up in the module file `datei`: in a build
// tree in the module folder, installed beside the program. A module that
// loaded stays for the program's life: unloading a library that made dialogs
// and printers is not safe. `name` names the module in the reason: "Das
// Druckmodul fehlt".
TModuleinstieg LadeModul(const QString& datei, const char* einstieg, const QString& name);
