// Test fixture of the window tests: the modal boxes are recorded instead of
// shown, so that no test ever waits for a click. Each test takes the boxes
// it expects; what is left at the end is an unexpected box.
#pragma once

#include "VelorinU.h"

#include <QStringList>
#include <QtGlobal>

// The tests run without a display unless the caller chose a platform.
inline const bool velorinOhneBildschirm = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

class Kastenprotokoll {
public:
    Kastenprotokoll() : alteMeldung_(Dialoge::Meldung), alterFehler_(Dialoge::Fehler)
    {
        Dialoge::Meldung = [this](const QString& text) {
            kaesten_ << QStringLiteral("Meldung: ") + text;
        };
        Dialoge::Fehler = [this](const QString& text) {
            kaesten_ << QStringLiteral("Fehler: ") + text;
        };
    }
    ~Kastenprotokoll()
    {
        Dialoge::Meldung = alteMeldung_;
        Dialoge::Fehler = alterFehler_;
    }
    Kastenprotokoll(const Kastenprotokoll&) = delete;
    Kastenprotokoll& operator=(const Kastenprotokoll&) = delete;

    // The boxes shown since the last call, in order, as "Meldung: text" or
    // "Fehler: text" (the error text as the box shows it, with its full stop).
    QStringList Nimm()
    {
        QStringList genommen = kaesten_;
        kaesten_.clear();
        return genommen;
    }
    const QStringList& Offen() const { return kaesten_; }

private:
    std::function<void(const QString&)> alteMeldung_, alterFehler_;
    QStringList kaesten_;
};
