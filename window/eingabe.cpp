// The six fraction fields and how leaving one stores its value.
#include "VelorinU.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <utility>

void TeileBruchText(const std::string& text, std::string& zaehler, std::string& nenner)
{
    const auto strich = text.find('/');
    if (strich == std::string::npos) {
        zaehler = text;
        nenner = "1";
        return;
    }
    zaehler = text.substr(0, strich);
    nenner = text.substr(strich + 1);
}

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

// Not inside the focus change still being delivered, but right after it.
// From here until the field has the focus again the window holds back its
// input (HaeltZurueck), so the press that took the focus from the field does
// nothing, however long it is held; nor does its release or a double click.
void TForm1::FokusZurueck(QWidget* feld)
{
    haltendesFeld_ = feld;
    QTimer::singleShot(0, feld, [this, feld] {
        feld->setFocus(Qt::OtherFocusReason);
        if (haltendesFeld_ == feld)
            haltendesFeld_ = nullptr;
    });
}

namespace {

// Sees every event of the application before its receiver and its
// receiver's filters do.
class Vorfilter : public QObject {
public:
    Vorfilter(QObject* eltern, std::function<bool(QObject*, QEvent*)> haeltZurueck)
        : QObject(eltern), haeltZurueck_(std::move(haeltZurueck))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        return haeltZurueck_(objekt, ereignis);
    }

private:
    std::function<bool(QObject*, QEvent*)> haeltZurueck_;
};

}  // namespace

void TForm1::VerbindeFelder()
{
    for (QLineEdit* feld :
        {Editz1Re, Editz1Im, Editz2Re, Editz2Im, EditzRe, EditzIm, EditZBetrag, Editxscl, Edityscl})
        feld->installEventFilter(this);
    vorfilter_ = new Vorfilter(
        this, [this](QObject* objekt, QEvent* ereignis) { return HaeltZurueck(objekt, ereignis); });
    QCoreApplication::instance()->installEventFilter(vorfilter_);
}

// The controls die after the window's destructor body; their last focus loss
// is no exit.
void TForm1::TrenneFelder()
{
    QCoreApplication::instance()->removeEventFilter(vorfilter_);
    for (QLineEdit* feld :
        {Editz1Re, Editz1Im, Editz2Re, Editz2Im, EditzRe, EditzIm, EditZBetrag, Editxscl, Edityscl})
        feld->removeEventFilter(this);
}

// The toolkit gives a control the focus on a press before the press reaches
// any filter; so the field's failing exit handler has already run when the
// press arrives here, and the press is dropped whatever its length.
bool TForm1::HaeltZurueck(QObject* empfaenger, QEvent* ereignis) const
{
    if (!haltendesFeld_ || !empfaenger->isWidgetType())
        return false;
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    const auto* steuerelement = static_cast<const QWidget*>(empfaenger);
    return steuerelement != haltendesFeld_ && steuerelement->window() == this;
}

// An exit is a real loss of the focus to another control of the window, not
// the window losing its activation or a popup opening.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut && !haltendesFeld_) {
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
