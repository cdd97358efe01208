// Arbitrary extended operands for powers, roots and the quotient: no crash,
// and every failure carries one of the texts of the arithmetic.
#include "UKomplexK.h"
#include "erweitert.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

long double Lies(const std::uint8_t* daten)
{
    long double x = 0.0L;
    return LiesErweitert(daten, x) ? x : 0.0L;
}

void Pruefe(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Rechenfehler& fehler) {
        const std::string text = fehler.what();
        if (text != Fehlertext::UngueltigeOperation && text != Fehlertext::DivisionDurchNullReal &&
            text != Fehlertext::Ueberlauf)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 51)
        return 0;
    const TKomplex a{Lies(daten), Lies(daten + 10)};
    const TKomplex b{Lies(daten + 20), Lies(daten + 30)};
    const long double x = Lies(daten + 40);
    const int n = 1 + daten[50] % 16;

    Pruefe([&] { KPotenz(a, x); });
    Pruefe([&] {
        const TWurzeln w = KWurzeln(a, n);
        if (w.wurzeln.size() != static_cast<std::size_t>(n))
            std::abort();
        for (const TKomplex& wurzel : w.wurzeln)
            if (!std::isfinite(wurzel.Re) || !std::isfinite(wurzel.Im))
                std::abort();
    });
    Pruefe([&] {
        const TKomplex q = KDiv(a, b);
        if (!std::isfinite(q.Re) || !std::isfinite(q.Im))
            std::abort();
    });
    return 0;
}
