// One row of the orbit's table and the way it writes a complex number,
// shared by the orbit log that keeps the rows and the worksheet that prints
// them.
#pragma once

#include <QString>

// A complex number from the texts of its parts, as the window's
// "+ i" and dot between the fields read on paper.
inline QString KomplexText(const QString& re, const QString& im)
{
    return re + QStringLiteral(" + i·") + im;
}

// One step of the orbit as the window showed it after the step; the start
// value as a step would have shown it.
struct TBahnzeile {
    QString n;  // the counter
    QString z;  // real and imaginary part as the fields showed them
    QString betrag;  // the modulus line; empty for the start value
};
