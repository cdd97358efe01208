// The orbit's texts step by step, as the window showed them, for the
// worksheet's table.
#pragma once

#include "bahnzeile.h"

#include <cstdint>
#include <vector>

class TForm1;

// Part of the window. The window calls it at the end of every command that
// starts the orbit or takes a step of it, so each step's row holds the texts
// the fields showed after it.
class TBahnprotokoll {
public:
    explicit TBahnprotokoll(const TForm1& form) : form_(form) {}
    // Since the last start; the first row is the start value.
    const std::vector<TBahnzeile>& Zeilen() const { return zeilen_; }

    // After "Start" and a zoom, which start the orbit anew.
    void NachStart();
    // After "Iteriere".
    void NachSchritt();

private:
    TBahnzeile Zeile(bool mitBetrag) const;

    const TForm1& form_;
    std::vector<TBahnzeile> zeilen_;
    std::int32_t n_ = 0;  // the counter of the last row
    std::uint64_t starts_ = 0;  // the start the first row belongs to
};
