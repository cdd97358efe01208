// The orbit's texts step by step, as the window showed them, for the
// worksheet's table.
#pragma once

#include "arbeitsblatt.h"

#include <QObject>

#include <cstdint>
#include <vector>

class TForm1;

// A child of the window. It reads the window after every command that starts
// the orbit or takes a step of it, so each step's row holds the texts the
// fields showed after it.
class TBahnprotokoll : public QObject {
    Q_OBJECT
public:
    explicit TBahnprotokoll(TForm1& form);
    // Since the last start; the first row is the start value.
    const std::vector<TBahnzeile>& Zeilen() const { return zeilen_; }

private:
    TBahnzeile Zeile(bool mitBetrag) const;
    void NachStart();
    void NachSchritt();

    TForm1& form_;
    std::vector<TBahnzeile> zeilen_;
    std::int32_t n_ = 0;  // the counter of the last row
    std::uint64_t starts_ = 0;  // the start the first row belongs to
};
