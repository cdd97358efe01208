// The grid of a job: rows handed out one at a time to a thread per core, so
// that rows of very different cost even out; a requested stop is seen before
// every row.
#include "UFraktalK.h"
#include "zeile.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace {

void PruefeAuftrag(const TMengenAuftrag& auftrag)
{
    const TGitterAnsicht& a = auftrag.Ansicht;
    if (a.Breite < 1 || a.Hoehe < 1 || a.Breite > SeiteHoechstens || a.Hoehe > SeiteHoechstens)
        throw std::invalid_argument("set grid: width and height must lie in 1..16384");
    if (auftrag.Grenze < 1 || auftrag.Grenze > GrenzeHoechstens)
        throw std::invalid_argument("set grid: limit must lie in 1..2^20");
    const double xEnde = a.x0 + static_cast<double>(a.Breite - 1) * a.dx;
    const double yEnde = a.y0 - static_cast<double>(a.Hoehe - 1) * a.dy;
    for (const double wert : {a.x0, a.dx, a.y0, a.dy, xEnde, yEnde, auftrag.cRe, auftrag.cIm}) {
        if (!std::isfinite(wert))
            throw std::invalid_argument("set grid: view and c must be finite");
    }
}

}  // namespace

void ZaehleZeile(const TMengenAuftrag& auftrag, int j, std::uint32_t* zeile, TRechenweg weg)
{
    const TZeilenAuftrag zeilenAuftrag = ZeilenAuftrag(auftrag, j);
    if (weg == TRechenweg::Simd)
        ZaehleZeileVektor(zeilenAuftrag, zeile);
    else
        ZaehleZeileSkalar(zeilenAuftrag, zeile);
}

std::optional<TZaehlgitter> BerechneMenge(
    const TMengenAuftrag& auftrag, std::stop_token halt, TRechenweg weg, int faeden)
{
    PruefeAuftrag(auftrag);
    TZaehlgitter gitter;
    gitter.Breite = auftrag.Ansicht.Breite;
    gitter.Hoehe = auftrag.Ansicht.Hoehe;
    gitter.Grenze = auftrag.Grenze;
    gitter.Zaehler.resize(
        static_cast<std::size_t>(gitter.Breite) * static_cast<std::size_t>(gitter.Hoehe));

    std::atomic<int> naechsteZeile{0};
    const auto arbeite = [&] {
        for (;;) {
            if (halt.stop_requested())
                return;
            const int j = naechsteZeile.fetch_add(1, std::memory_order_relaxed);
            if (j >= gitter.Hoehe)
                return;
            ZaehleZeile(auftrag,
                j,
                gitter.Zaehler.data() +
                    static_cast<std::size_t>(j) * static_cast<std::size_t>(gitter.Breite),
                weg);
        }
    };

    if (faeden <= 0)
        faeden = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    {
        // The calling thread takes rows too; the helpers are joined when
        // the block ends, before the grid is looked at.
        std::vector<std::jthread> helfer;
        for (int f = 1; f < faeden && f < gitter.Hoehe; ++f)
            helfer.emplace_back(arbeite);
        arbeite();
    }
    if (halt.stop_requested())
        return std::nullopt;
    return gitter;
}
