// What the window asks of the print module and what the module answers. The
// module holds everything that needs the printing libraries; the program
// loads it on the first print, so that starting it loads none of them.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

enum class TDruckergebnis { Gedruckt, Abgebrochen, Fehlgeschlagen };

struct TDruckauftrag {
    QWidget* eltern = nullptr;  // of the print dialog
    QString dokumentname;  // the job's name in the printer's queue
    QPageLayout seite;  // paper and margins the dialog starts with
    // Draws the pages on the printer; false when it could not paint.
    std::function<bool(QPagedPaintDevice&)> seiten;
    // When set, no dialog: the pages go to this PDF file, as when the user
    // chose printing to a file.
    QString pdfDatei;

    // The answers.
    TDruckergebnis ergebnis = TDruckergebnis::Fehlgeschlagen;
    QString ziel;  // the printer's name or the file printed to
    QString grund;  // why it failed, where known
};

// The module's one entry point, looked up by this name; it takes a
// TDruckauftrag* (LadeModul, modul.h).
inline constexpr char Druckeinstieg[] = "velorin_drucke";
