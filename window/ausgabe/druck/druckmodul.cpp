// The print module: the system's print dialog and the printer. Loaded by the
// program on the first print.
#include "druckauftrag.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void velorin_drucke(TDruckauftrag* auftrag)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(auftrag->dokumentname);
    drucker.setPageLayout(auftrag->seite);
    if (!auftrag->pdfDatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(auftrag->pdfDatei);
    } else {
        QPrintDialog dialog(&drucker, auftrag->eltern);
        dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
        if (dialog.exec() != QDialog::Accepted) {
            auftrag->ergebnis = TDruckergebnis::Abgebrochen;
            return;
        }
    }
    const QString datei = drucker.outputFileName();
    auftrag->ziel = datei.isEmpty() ? drucker.printerName() : datei;
    if (auftrag->seiten(drucker)) {
        auftrag->ergebnis = TDruckergebnis::Gedruckt;
        return;
    }
    auftrag->ergebnis = TDruckergebnis::Fehlgeschlagen;
    // Printing to a file writes it as it goes: what a failure left of it goes.
    if (!datei.isEmpty())
        QFile::remove(datei);
}
