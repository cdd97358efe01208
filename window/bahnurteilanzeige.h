// The orbit's fate in words under the iteration's buttons, kept beside the
// window's own handlers.
#pragma once

#include "UKomplexK.h"

#include <QObject>

#include <cstdint>

class TForm1;

// A child of the window. It reads the working state after every "Start"
// (and zoom, which starts again), "z = 0" and "Iteriere", and writes the
// verdict into LabelBahnurteil. The words speak of the orbit since "Start":
// after "z = 0" they wait for the next start, since the next step no longer
// continues the orbit they judged.
class TBahnurteilanzeige : public QObject {
    Q_OBJECT
public:
    explicit TBahnurteilanzeige(TForm1& form);

private:
    void NachStart();
    void NachNull();
    void VorSchritt();
    void NachSchritt();
    void Zeige();

    TForm1& form_;
    TBahnurteil urteil_;
    bool gestartet_ = false;
    // The counter before the step and whether the step's fraction arithmetic
    // warned of an overflow (the modulus line included: the window cannot
    // tell the two apart, and doubting is never a false claim).
    std::int32_t nVorher_ = 0;
    bool gewarnt_ = false;
};
