// The Julia set behind the plot, computed away from the GUI thread: one
// worker thread, started by the first wish, that always works on the
// newest wish only. A newer wish stops the older computation at its next
// row, and a result that is no longer the newest wish is never delivered,
// so no picture of an old view or an old c ever appears.
#pragma once

#include "UFraktalK.h"

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

// One picture for each job: the surface's and, on a scaled screen, the
// screen's.
using TJuliaWunsch = std::vector<TMengenAuftrag>;

class TJuliaRechner : public QObject {
    Q_OBJECT
public:
    explicit TJuliaRechner(QObject* eltern = nullptr);
    // Stops the computation at its next row and waits for the worker.
    ~TJuliaRechner() override;

    // Called on the GUI thread with the pictures of the newest wish.
    void BeiFertig(std::function<void(std::vector<QImage>)> fertig) { fertig_ = std::move(fertig); }

    // Asks for the pictures of `wunsch` and abandons any older wish. The
    // pictures of the last delivered wish come back at once, before this
    // returns, when it is the same wish.
    void Fordere(const TJuliaWunsch& wunsch);
    // Abandons the wish: nothing is delivered until the next Fordere.
    void Verwirf();
    // Whether a wish is still being computed.
    bool Rechnet() const { return offenerWunsch_.has_value(); }

private:
    struct TAuftrag {
        TJuliaWunsch wunsch;
        std::uint64_t nummer;
        std::stop_token halt;
    };
    void Arbeite(const std::stop_token& ende);
    void Liefere(std::uint64_t nummer, const TJuliaWunsch& wunsch, std::vector<QImage> bilder);

    std::function<void(std::vector<QImage>)> fertig_;
    // GUI thread only.
    std::uint64_t gefordert_ = 0;  // the number of the newest wish
    std::optional<TJuliaWunsch> offenerWunsch_;  // being computed
    std::optional<TJuliaWunsch> geliefert_;
    std::vector<QImage> gelieferteBilder_;
    // Shared with the worker.
    std::mutex sperre_;
    std::condition_variable_any wecker_;
    std::optional<TAuftrag> auftrag_;
    std::stop_source laufend_;
    std::jthread arbeiter_;  // last: it ends before the rest goes
};
