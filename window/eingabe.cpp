// The six fraction fields and how leaving one stores its value.
#include "VelorinU.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

// The six fraction fields; the target is where the handler stores, the
// field the text it reads.
// clang-format off
const TForm1::Bruchfeld TForm1::bruchfelder_[6] = {
    {&TForm1::Editz1Re, &TForm1::Editz1ReExit, [](TArbeitsstand& s) -> TBruch& { return s.z1B.Re; }},
    {&TForm1::Editz1Im, &TForm1::Editz1ImExit, [](TArbeitsstand& s) -> TBruch& { return s.z1B.Im; }},
    {&TForm1::Editz2Re, &TForm1::Editz2ReExit, [](TArbeitsstand& s) -> TBruch& { return s.z2B.Re; }},
    {&TForm1::Editz2Im, &TForm1::Editz2ImExit, [](TArbeitsstand& s) -> TBruch& { return s.z2B.Im; }},
    {&TForm1::EditzRe,  &TForm1::EditzReExit,  [](TArbeitsstand& s) -> TBruch& { return s.zB.Re; }},
    {&TForm1::EditzIm,  &TForm1::EditzImExit,  [](TArbeitsstand& s) -> TBruch& { return s.zB.Im; }},
};
// clang-format on

std::vector<std::pair<QLineEdit*, TForm1::Handler>> TForm1::Austritte() const
{
    std::vector<std::pair<QLineEdit*, Handler>> austritte;
    for (const Bruchfeld& zeile : bruchfelder_)
        austritte.emplace_back(this->*zeile.feld, zeile.exitHandler);
    // The modulus belongs to the result z: leaving it reads EditzRe again.
    austritte.emplace_back(EditZBetrag, &TForm1::EditzReExit);
    austritte.emplace_back(Editxscl, &TForm1::EditxsclExit);
    austritte.emplace_back(Edityscl, &TForm1::EditysclExit);
    return austritte;
}

// Each half is stored as soon as it converts, so a failing denominator leaves
// the new numerator beside the old denominator. A failure shows nothing: the
// field only gets the focus back.
void TForm1::BruchfeldExit(Handler exitHandler)
{
    const Bruchfeld* zeile = std::find_if(std::begin(bruchfelder_),
        std::end(bruchfelder_),
        [exitHandler](const Bruchfeld& z) { return z.exitHandler == exitHandler; });
    QLineEdit* feld = this->*zeile->feld;
    TBruch& ziel = zeile->ziel(stand_);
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

void TForm1::Editz1ReExit() { BruchfeldExit(&TForm1::Editz1ReExit); }

void TForm1::Editz1ImExit() { BruchfeldExit(&TForm1::Editz1ImExit); }

// The Julia set behind the plot follows a new c.
void TForm1::Editz2ReExit()
{
    BruchfeldExit(&TForm1::Editz2ReExit);
    JuliaFolgen();
}

void TForm1::Editz2ImExit()
{
    BruchfeldExit(&TForm1::Editz2ImExit);
    JuliaFolgen();
}

void TForm1::EditzReExit() { BruchfeldExit(&TForm1::EditzReExit); }

void TForm1::EditzImExit() { BruchfeldExit(&TForm1::EditzImExit); }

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
    for (const auto& austritt : Austritte())
        austritt.first->installEventFilter(this);
    vorfilter_ = new Vorfilter(
        this, [this](QObject* objekt, QEvent* ereignis) { return HaeltZurueck(objekt, ereignis); });
    QCoreApplication::instance()->installEventFilter(vorfilter_);
}

// The controls die after the window's destructor body; their last focus loss
// is no exit.
void TForm1::TrenneFelder()
{
    QCoreApplication::instance()->removeEventFilter(vorfilter_);
    for (const auto& austritt : Austritte())
        austritt.first->removeEventFilter(this);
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
    return steuerelement != haltendesFeld_ && steuerelement->window() == window();
}

// An exit is a real loss of the focus to another control of the window, not
// the window losing its activation or a popup opening.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut && !haltendesFeld_) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            for (const auto& [feld, exitHandler] : Austritte())
                if (objekt == feld) {
                    (this->*exitHandler)();
                    break;
                }
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
