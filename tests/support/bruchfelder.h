// The six fraction fields as the window tests know them: each field's exit
// handler and the part of the working state that handler stores into, and
// the one way the tests type a value into a field.
//
// The window has such a table too, private to it, and this one is written
// out again on purpose: it is what the tests expect, so a row of the window
// that pairs a field with the wrong handler or the wrong value fails them.
// Read from the window's own table, the tests would agree with any mistake
// in it.
#pragma once

#include "VelorinU.h"

#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QtGlobal>

struct Testbruchfeld {
    const char* name;
    QLineEdit* TForm1::*feld;
    void (TForm1::*exitHandler)();
    TBruch& (*ziel)(TArbeitsstand&);
};

// clang-format off
inline const Testbruchfeld testbruchfelder[] = {
    {"Editz1Re", &TForm1::Editz1Re, &TForm1::Editz1ReExit, [](TArbeitsstand& s) -> TBruch& { return s.z1B.Re; }},
    {"Editz1Im", &TForm1::Editz1Im, &TForm1::Editz1ImExit, [](TArbeitsstand& s) -> TBruch& { return s.z1B.Im; }},
    {"Editz2Re", &TForm1::Editz2Re, &TForm1::Editz2ReExit, [](TArbeitsstand& s) -> TBruch& { return s.z2B.Re; }},
    {"Editz2Im", &TForm1::Editz2Im, &TForm1::Editz2ImExit, [](TArbeitsstand& s) -> TBruch& { return s.z2B.Im; }},
    {"EditzRe",  &TForm1::EditzRe,  &TForm1::EditzReExit,  [](TArbeitsstand& s) -> TBruch& { return s.zB.Re; }},
    {"EditzIm",  &TForm1::EditzIm,  &TForm1::EditzImExit,  [](TArbeitsstand& s) -> TBruch& { return s.zB.Im; }},
};
// clang-format on

// The row of a field by its object name.
inline const Testbruchfeld& Bruchfeld(const QString& name)
{
    for (const Testbruchfeld& zeile : testbruchfelder)
        if (name == QLatin1String(zeile.name))
            return zeile;
    qFatal("Kein Bruchfeld: %s", qPrintable(name));
}

// The stored value behind a field.
inline TBruch& Ziel(TForm1& form, const QString& name)
{
    return Bruchfeld(name).ziel(form.Stand());
}

// Writes the text into the field and runs the field's exit handler, as
// leaving the field for a button does, without moving the focus.
inline void Tippe(TForm1& form, QLineEdit* feld, const QString& text)
{
    feld->setText(text);
    (form.*Bruchfeld(feld->objectName()).exitHandler)();
}
