// The box recorder: while it lives, the modal boxes of the message seam are
// recorded instead of shown. The window tests and the window benchmarks use
// it; it needs no test library.
#pragma once

#include "VelorinU.h"

#include <QString>
#include <QStringList>

#include <functional>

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
