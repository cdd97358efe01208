// Strg+P: the worksheet through the system's print dialog.
#include "VelorinU.h"
#include "arbeitsblatt.h"
#include "dateifehler.h"
#include "druckauftrag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// In a build tree the module lies at the same place relative to every
// program; the installed program has it beside itself.
QStringList Modulorte()
{
    const QDir programm(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(VELORIN_DRUCKMODUL);
    return {programm.filePath(QStringLiteral(VELORIN_MODULORDNER) + QLatin1Char('/') + name),
        programm.filePath(name)};
}

// Loaded once and kept for the program's life: unloading a library that
// made dialogs and printers is not safe.
TDruckeinstieg LadeDruckmodul(QString& ort, QString& grund)
{
    static TDruckeinstieg einstieg = nullptr;
    static QString geladenAus, fehler;
    if (!einstieg) {
        for (const QString& datei : Modulorte()) {
            if (!QFileInfo::exists(datei))
                continue;
            QLibrary modul(datei);
            einstieg = reinterpret_cast<TDruckeinstieg>(modul.resolve(Druckeinstieg));
            geladenAus = datei;
            fehler = einstieg ? QString() : modul.errorString();
            break;
        }
        if (geladenAus.isEmpty()) {
            geladenAus = Modulorte().constFirst();
            fehler = QStringLiteral("Das Druckmodul fehlt");
        }
    }
    ort = geladenAus;
    grund = fehler;
    return einstieg;
}

}  // namespace

namespace Dialoge {

std::function<void(TDruckauftrag&)> Drucken = [](TDruckauftrag& auftrag) {
    QString grund;
    const TDruckeinstieg einstieg = LadeDruckmodul(auftrag.ziel, grund);
    if (!einstieg) {
        auftrag.ergebnis = TDruckergebnis::Fehlgeschlagen;
        auftrag.grund = grund;
        return;
    }
    einstieg(&auftrag);
};

}  // namespace Dialoge

void TForm1::ArbeitsblattDruckenClick()
{
    Ausfuehren([this] {
        const TArbeitsblatt blatt = ArbeitsblattVon(*this);
        TDruckauftrag auftrag;
        auftrag.eltern = this;
        auftrag.dokumentname = QStringLiteral("Velorin V4 – Arbeitsblatt");
        auftrag.seite = ArbeitsblattSeite();
        auftrag.seiten = [&blatt](QPagedPaintDevice& geraet) {
            return ZeichneArbeitsblatt(geraet, blatt);
        };
        Dialoge::Drucken(auftrag);
        if (auftrag.ergebnis != TDruckergebnis::Fehlgeschlagen)
            return;
        QString text = QStringLiteral("Das Arbeitsblatt konnte nicht auf ") +
            Angefuehrt(auftrag.ziel) + QStringLiteral(" gedruckt werden");
        if (!auftrag.grund.isEmpty())
            text += QStringLiteral(": ") + auftrag.grund;
        Dialoge::Fehler(Dialoge::MitPunkt(text));
    });
}
