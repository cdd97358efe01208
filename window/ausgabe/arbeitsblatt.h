// The worksheet: the window's inputs, results, orbit, roots and the plot on
// A4 pages, for the PDF file and the printer alike.
#pragma once

#include "bahnzeile.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class TForm1;

// What the worksheet shows; every number text is the window's own.
struct TArbeitsblatt {
    QString datum;
    QString z1Re, z1Im, z2Re, z2Im;  // as typed
    QString methode;
    QString operation;  // the caption before the result, "z1 * z2 ="
    QString ergebnisRe, ergebnisIm, betrag;
    QStringList polarform;  // the polar lines below the result; empty when cleared
    QString gleichung;  // "x⁵ = z2"
    QStringList wurzeln;  // the lines of the root list; empty before a solve
    std::vector<TBahnzeile> bahn;  // since the last "Start"
    QString bahnurteil;  // the orbit's fate in words, as the window shows it
};

// The worksheet of the window as it stands now.
TArbeitsblatt ArbeitsblattVon(const TForm1& form);

// The orbit rows the first page holds; more continue on further pages.
inline constexpr int BahnzeilenErsteSeite = 40;

// A4 upright with margins of 12 mm: the page of the PDF file and the one the
// print dialog starts with.
QPageLayout ArbeitsblattSeite();

// Lays the worksheet out on the pages of the device, the plot as vector at
// least 12 cm wide. False when the device could not be painted on.
bool ZeichneArbeitsblatt(QPagedPaintDevice& geraet, const TArbeitsblatt& blatt);
