#include "juliarechner.h"

#include "mengenfarben.h"

#include <stdexcept>

TJuliaRechner::TJuliaRechner(QObject* eltern) : QObject(eltern) {}

TJuliaRechner::~TJuliaRechner()
{
    {
        std::lock_guard lock(sperre_);
        laufend_.request_stop();
    }
    if (arbeiter_.joinable()) {
        arbeiter_.request_stop();
        arbeiter_.join();
    }
}

void TJuliaRechner::Fordere(const TJuliaWunsch& wunsch)
{
    if (offenerWunsch_ == wunsch)
        return;
    ++gefordert_;
    const bool geliefert = geliefert_ == wunsch;
    {
        std::lock_guard lock(sperre_);
        laufend_.request_stop();
        auftrag_.reset();
        if (!geliefert) {
            laufend_ = std::stop_source();
            auftrag_ = TAuftrag{wunsch, gefordert_, laufend_.get_token()};
        }
    }
    if (geliefert) {
        offenerWunsch_.reset();
        if (fertig_)
            fertig_(gelieferteBilder_);
        return;
    }
    offenerWunsch_ = wunsch;
    // Started by the first wish, so that nothing runs before the box is
    // first ticked.
    if (!arbeiter_.joinable())
        arbeiter_ = std::jthread([this](const std::stop_token& ende) { Arbeite(ende); });
    wecker_.notify_one();
}

void TJuliaRechner::Verwirf()
{
    ++gefordert_;
    offenerWunsch_.reset();
    std::lock_guard lock(sperre_);
    laufend_.request_stop();
    auftrag_.reset();
}

void TJuliaRechner::Arbeite(const std::stop_token& ende)
{
    while (true) {
        TAuftrag auftrag;
        {
            std::unique_lock lock(sperre_);
            if (!wecker_.wait(lock, ende, [this] { return auftrag_.has_value(); }))
                return;
            auftrag = std::move(*auftrag_);
            auftrag_.reset();
        }
        std::vector<QImage> bilder;
        try {
            for (const TMengenAuftrag& teil : auftrag.wunsch) {
                const std::optional<TZaehlgitter> gitter = BerechneMenge(teil, auftrag.halt);
                if (!gitter)
                    break;
                bilder.push_back(MengenBild(
                    gitter->Zaehler.data(), gitter->Breite, gitter->Hoehe, gitter->Grenze));
            }
        } catch (const std::invalid_argument&) {
            // The window asks only for jobs inside the library's limits; an
            // exception must not end the program from this thread.
            bilder.clear();
        }
        if (bilder.size() != auftrag.wunsch.size())
            continue;  // stopped: a newer wish is on its way
        // Delivered on the GUI thread; a window gone meanwhile takes the
        // call with it.
        QMetaObject::invokeMethod(
            this,
            [this,
                nummer = auftrag.nummer,
                wunsch = std::move(auftrag.wunsch),
                bilder = std::move(bilder)]() mutable {
                Liefere(nummer, wunsch, std::move(bilder));
            },
            Qt::QueuedConnection);
    }
}

void TJuliaRechner::Liefere(
    std::uint64_t nummer, const TJuliaWunsch& wunsch, std::vector<QImage> bilder)
{
    if (nummer != gefordert_)
        return;
    offenerWunsch_.reset();
    geliefert_ = wunsch;
    gelieferteBilder_ = std::move(bilder);
    if (fertig_)
        fertig_(gelieferteBilder_);
}
