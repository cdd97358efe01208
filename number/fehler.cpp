// Error texts and the message seam.
#include "UKomplexK.h"

#include <utility>

namespace {
Meldungsempfaenger& empfaenger()
{
    // Created on first use and shared by SetzeMeldungsempfaenger and ZeigeMeldung; it starts out
    // default-constructed.
    static Meldungsempfaenger e;
    return e;
}
}  // namespace

std::string Fehlertext::KeinGleitkommawert(const std::string& text)
{
    std::string zitat;
    zitat.reserve(text.size() + 2);
    for (const char zeichen : text) {
        // A NUL byte is replaced by a visible symbol so that it shows in the quoted text.
        if (zeichen == '\0')
            zitat += "\u2400";
        else
            zitat += zeichen;
    }
    return "'" + zitat + "' ist kein gültiger Gleitkommawert";
}

void SetzeMeldungsempfaenger(Meldungsempfaenger e) { empfaenger() = std::move(e); }

void ZeigeMeldung(const std::string& text)
{
    // With no receiver set, or one that tests false, the message is dropped.
    if (empfaenger())
        empfaenger()(text);
}
