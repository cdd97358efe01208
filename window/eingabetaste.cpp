// Return in a fraction field: a calculator is expected to compute on Return.
// The field's own exit handler stores its text first; the command then reads
// only the stored values, as after leaving the field for the button.
#include "VelorinU.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>

void TForm1::VerbindeEingabetaste()
{
    const std::pair<QLineEdit*, void (TForm1::*)()> felder[] = {
        {Editz1Re, &TForm1::Editz1ReExit},
        {Editz1Im, &TForm1::Editz1ImExit},
        {Editz2Re, &TForm1::Editz2ReExit},
        {Editz2Im, &TForm1::Editz2ImExit},
        {EditzRe, &TForm1::EditzReExit},
        {EditzIm, &TForm1::EditzImExit},
    };
    // returnPressed comes for Return and for Enter on the keypad.
    for (const auto& [feld, exitHandler] : felder)
        connect(feld, &QLineEdit::returnPressed, this, [this, exitHandler = exitHandler] {
            BruchfeldReturn(exitHandler);
        });
}

// A text that does not convert keeps the focus in its field, as on leaving
// it, and nothing is computed. The focus stays in the field either way.
void TForm1::BruchfeldReturn(void (TForm1::*exitHandler)())
{
    (this->*exitHandler)();
    if (!bruchfeldGelesen_)
        return;
    ButtonBerechneBruch->click();
}
