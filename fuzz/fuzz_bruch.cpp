// Arbitrary 64-bit fields: every fraction and complex-fraction operation is
// free of undefined behaviour, returns reduced parts, fails only with the
// texts of the arithmetic and shows at most its number of messages.
#include "UKomplexK.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

int meldungen = 0;

bool IstErlaubterFehler(const std::string& text)
{
    return text == Fehlertext::DivisionDurchNull || text == Fehlertext::UngueltigeOperation ||
        text == Fehlertext::DivisionDurchNullReal;
}

// The reduced form: 0/1, 1/0, or a positive denominator without a common
// divisor; -2^63 falls outside that description and is not judged.
bool IstGekuerzt(TBruch b)
{
    if (b.Zaehler == INT64_MIN || b.Nenner == INT64_MIN)
        return true;
    if (b.Nenner == 0)
        return b.Zaehler == 1;
    if (b.Zaehler == 0)
        return b.Nenner == 1;
    return b.Nenner > 0 && ggT(b.Zaehler, b.Nenner) == 1;
}

void Pruefe(int hoechstensMeldungen, const std::function<void()>& operation)
{
    meldungen = 0;
    try {
        operation();
    } catch (const Rechenfehler& fehler) {
        if (!IstErlaubterFehler(fehler.what()))
            std::abort();
    }
    if (meldungen > hoechstensMeldungen)
        std::abort();
}

void Gekuerzt(TBruch b)
{
    if (!IstGekuerzt(b))
        std::abort();
}

void Gekuerzt(TKomplexBruch z)
{
    Gekuerzt(z.Re);
    Gekuerzt(z.Im);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 64)
        return 0;
    std::int64_t f[8];
    std::memcpy(f, daten, sizeof f);
    const TBruch a{f[0], f[1]}, b{f[2], f[3]}, c{f[4], f[5]}, d{f[6], f[7]};
    const TKomplexBruch z1{a, b}, z2{c, d};
    SetzeMeldungsempfaenger([](const std::string& text) {
        if (text != Fehlertext::Ganzzahlueberlauf)
            std::abort();
        ++meldungen;
    });

    Pruefe(0, [&] { ggT(f[0], f[1]); });
    Pruefe(0, [&] { Gekuerzt(Kuerze(a)); });
    Pruefe(1, [&] { Gekuerzt(BAdd(a, b)); });
    Pruefe(1, [&] { Gekuerzt(BSub(a, b)); });
    Pruefe(1, [&] { Gekuerzt(BMul(a, b)); });
    Pruefe(0, [&] { Gekuerzt(BDiv(a, b)); });
    Pruefe(0, [&] { BNeg(a); });
    Pruefe(0, [&] { Gekuerzt(KBKuerze(z1)); });
    Pruefe(2, [&] { Gekuerzt(KBAdd(z1, z2)); });
    Pruefe(2, [&] { Gekuerzt(KBSub(z1, z2)); });
    Pruefe(6, [&] { Gekuerzt(KBMul(z1, z2)); });
    Pruefe(3, [&] { Gekuerzt(KBBetragQuadrat(z1)); });
    Pruefe(12, [&] { Gekuerzt(KBDiv(z1, z2)); });
    SetzeMeldungsempfaenger(nullptr);
    return 0;
}
