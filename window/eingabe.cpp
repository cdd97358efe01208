// The six fraction fields and how leaving one stores its value.
#include "VelorinU.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

// Each half is stored as soon as it converts, so a failing denominator leaves
// the new numerator beside the old denominator. A failure shows nothing: the
// field only gets the focus back.
void TForm1::BruchfeldExit(QLineEdit* feld, TBruch& ziel)
{
    bruchfeldGelesen_ = false;
    TeileBruchText(feld->text().toStdString(), stand_.zaehlerText, stand_.nennerText);
    std::int32_t wert = 0;
    if (!TextZuGanz(stand_.zaehlerText, wert)) {
        FokusZurueck(feld);
        return;
    }
    ziel.Zaehler = wert;
    if (!TextZuGanz(stand_.nennerText, wert)) {
        FokusZurueck(feld);
        return;
    }
    ziel.Nenner = wert;
    bruchfeldGelesen_ = true;
}

void TForm1::Editz1ReExit() { BruchfeldExit(Editz1Re, stand_.z1B.Re); }

void TForm1::Editz1ImExit() { BruchfeldExit(Editz1Im, stand_.z1B.Im); }

void TForm1::Editz2ReExit() { BruchfeldExit(Editz2Re, stand_.z2B.Re); }

void TForm1::Editz2ImExit() { BruchfeldExit(Editz2Im, stand_.z2B.Im); }

void TForm1::EditzReExit() { BruchfeldExit(EditzRe, stand_.zB.Re); }

void TForm1::EditzImExit() { BruchfeldExit(EditzIm, stand_.zB.Im); }

// Not inside the focus change still being delivered, but right after it. The
// control that has the focus meanwhile does not run its exit handler when it
// loses the focus this way: the user never left it.
void TForm1::FokusZurueck(QWidget* feld)
{
    QTimer::singleShot(0, feld, [this, feld] {
        fokusRueckgabe_ = true;
        feld->setFocus(Qt::OtherFocusReason);
        fokusRueckgabe_ = false;
    });
}

// An exit is a real loss of the focus to another control of the window, not
// the window losing its activation or a popup opening.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut && !fokusRueckgabe_) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (objekt == Editz1Re)
                Editz1ReExit();
            else if (objekt == Editz1Im)
                Editz1ImExit();
            else if (objekt == Editz2Re)
                Editz2ReExit();
            else if (objekt == Editz2Im)
                Editz2ImExit();
            else if (objekt == EditzRe || objekt == EditZBetrag)
                EditzReExit();
            else if (objekt == EditzIm)
                EditzImExit();
            else if (objekt == Editxscl)
                EditxsclExit();
            else if (objekt == Edityscl)
                EditysclExit();
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
