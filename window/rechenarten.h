// The two methods and the operations of the calculation, one row each. A
// row gives its radio button's caption, its accessible description and the
// key that selects it; an operation row also gives the result caption and
// how each method computes it. The radio groups, the accessible texts, the
// shortcuts and the calculation are all made from these rows, so a new
// operation is one new row.
#pragma once

#include "UKomplexK.h"

#include <QKeyCombination>

#include <span>

// A choice of a radio group.
struct TWahl {
    const char* text;  // the radio button's caption
    const char* beschreibung;  // what a screen reader adds to the caption
    QKeyCombination taste;  // the shortcut that clicks the button
    const char* tastenname;  // the key as tooltip and description name it
};

using DezimalRechnung = TKomplex (*)(TKomplex z1, TKomplex z2);
using BruchRechnung = TKomplexBruch (*)(TKomplexBruch z1, TKomplexBruch z2);

// How each method computes z from z1 and z2. A method without a function
// shows "nicht def." and leaves its z as it is.
struct TRechenart {
    TWahl wahl;
    const char* ergebnis;  // LabelOp's caption of the result
    DezimalRechnung dezimal;
    BruchRechnung mitBruechen;
};

// In the order of RadioGroupBruchDezimal: the decimal method first.
std::span<const TWahl> Methoden();
// In the order of RadioGroupOp.
std::span<const TRechenart> Rechenarten();
