// Strg+P: the worksheet through the system's print dialog.
#include "VelorinU.h"
#include "arbeitsblatt.h"
#include "dateifehler.h"
#include "druckauftrag.h"
#include "modul.h"

namespace Dialoge {

// Drucken is a replaceable std::function. Each call looks the print module up through LadeModul
// and hands it the job, or marks the job as failed.
std::function<void(TDruckauftrag&)> Drucken = [](TDruckauftrag& auftrag) {
    const TModul<TDruckauftrag> modul = LadeModul<TDruckauftrag>(
        QStringLiteral(VELORIN_DRUCKMODUL), Druckeinstieg, QStringLiteral("Das Druckmodul"));
    // When the module is missing or broken, the job carries the place that was looked at and the
    // reason, so the error box below can name both.
    if (!modul.einstieg) {
        auftrag.ergebnis = TDruckergebnis::Fehlgeschlagen;
        auftrag.ziel = modul.ort;
        auftrag.grund = modul.grund;
        return;
    }
    modul.einstieg(&auftrag);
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
        // The lambda holds blatt by reference, which is fine because blatt lives until this
        // handler ends, after Drucken has returned.
        auftrag.seiten = [&blatt](QPagedPaintDevice& geraet) {
            return ZeichneArbeitsblatt(geraet, blatt);
        };
        Dialoge::Drucken(auftrag);
        // Any result other than Fehlgeschlagen ends the command without a box.
        if (auftrag.ergebnis != TDruckergebnis::Fehlgeschlagen)
            return;
        QString text = QStringLiteral("Das Arbeitsblatt konnte nicht auf ") +
            Angefuehrt(auftrag.ziel) + QStringLiteral(" gedruckt werden");
        // With an empty reason the text ends at "gedruckt werden", and MitPunkt then adds the
        // stop.
        if (!auftrag.grund.isEmpty())
            text += QStringLiteral(": ") + auftrag.grund;
        Dialoge::Fehler(Dialoge::MitPunkt(text));
    });
}
