// Return in a fraction field: a calculator is expected to compute on Return.
// The field's own exit handler stores its text first; the command then reads
// only the stored values, as after leaving the field for the button.
#include "VelorinU.h"

#include <QLineEdit>
#include <QPushButton>

void TForm1::VerbindeEingabetaste()
{
    // returnPressed comes for Return and for Enter on the keypad.
    for (const Bruchfeld& zeile : bruchfelder_)
        connect(this->*zeile.feld,
            &QLineEdit::returnPressed,
            this,
            [this, exitHandler = zeile.exitHandler] { BruchfeldReturn(exitHandler); });
}

// A text that does not convert keeps the focus in its field, as on leaving
// it, and nothing is computed. The focus stays in the field either way.
void TForm1::BruchfeldReturn(Handler exitHandler)
{
    (this->*exitHandler)();
    if (!bruchfeldGelesen_)
        return;
    ButtonBerechneBruch->click();
}
