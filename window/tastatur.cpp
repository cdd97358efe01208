// Every command from the keyboard. One table gives each shortcut its
// control; from it come the shortcuts, the tooltips and the accessible
// descriptions that name them.
#include "VelorinU.h"
#include "rechenarten.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>

#include <variant>

void TForm1::VerbindeTastatur()
{
    // Key names as German keyboards label them.
    tastenkuerzel_ = {
        {QKeySequence(Qt::Key_F5), QStringLiteral("F5"), ButtonBerechneBruch},
        {QKeySequence(Qt::Key_F6), QStringLiteral("F6"), ButtonStarteIter},
        {QKeySequence(Qt::Key_F7), QStringLiteral("F7"), ButtonIteriere},
        {QKeySequence(Qt::Key_F8), QStringLiteral("F8"), ButtonZgleichNull},
        {QKeySequence(Qt::Key_F9), QStringLiteral("F9"), ButtonGleichungLoesen},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QStringLiteral("Strg++"), SpeedButtonZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), QStringLiteral("Strg+-"), SpeedButtonZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("Strg+R"), SpeedButtonGrafikReset},
        {QKeySequence(Qt::CTRL | Qt::Key_G), QStringLiteral("Strg+G"), CheckBoxRechnungZeichnen},
        {QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("Strg+J"), CheckBoxJulia},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            QStringLiteral("Strg+Umschalt+C"),
            SpeedButton1},
        {QKeySequence(Qt::CTRL | Qt::Key_S),
            QStringLiteral("Strg+S"),
            &TForm1::GrafikSpeichernClick},
        {QKeySequence(Qt::CTRL | Qt::Key_P),
            QStringLiteral("Strg+P"),
            &TForm1::ArbeitsblattDruckenClick},
    };
    // The radio buttons' keys come with their rows of the calculation.
    auto wahltaste = [this](const TWahl& wahl, QAbstractButton* knopf) {
        tastenkuerzel_.push_back(
            {QKeySequence(wahl.taste), QString::fromUtf8(wahl.tastenname), knopf});
    };
    for (int i = 0; i < static_cast<int>(Methoden().size()); ++i)
        wahltaste(Methoden()[i], MethodeGruppe->button(i));
    for (int i = 0; i < static_cast<int>(Rechenarten().size()); ++i)
        wahltaste(Rechenarten()[i].wahl, OpGruppe->button(i));

    for (const TTastenkuerzel& kuerzel : tastenkuerzel_) {
        auto* aktion = new QAction(this);
        aktion->setShortcut(kuerzel.taste);
        aktion->setShortcutContext(Qt::WindowShortcut);
        // One press, one click, as with the mouse.
        aktion->setAutoRepeat(false);
        addAction(aktion);
        if (const Handler* befehl = std::get_if<Handler>(&kuerzel.befehl)) {
            connect(aktion, &QAction::triggered, this, [this, h = *befehl] { (this->*h)(); });
            continue;
        }
        QAbstractButton* knopf = std::get<QAbstractButton*>(kuerzel.befehl);
        connect(aktion, &QAction::triggered, this, [this, knopf] { TasteWieKlick(knopf); });
        const QString name =
            knopf->toolTip().isEmpty() ? knopf->accessibleName() : knopf->toolTip();
        knopf->setToolTip(name + QStringLiteral(" (") + kuerzel.anzeige + QLatin1Char(')'));
        const QString beschreibung = knopf->accessibleDescription();
        knopf->setAccessibleDescription(
            (beschreibung.isEmpty() ? QString() : beschreibung + QStringLiteral("; ")) +
            QStringLiteral("Tastenkürzel ") + kuerzel.anzeige);
    }
}

// A press on a control that takes the focus first takes it from the field
// that has it, which runs the field's exit handler; a field that cannot
// read its text keeps the focus, and then the press does nothing. Glyph
// buttons take no focus, so their keys click them at once.
void TForm1::TasteWieKlick(QAbstractButton* knopf)
{
    if ((knopf->focusPolicy() & Qt::ClickFocus) != 0) {
        knopf->setFocus(Qt::ShortcutFocusReason);
        if (FeldHaeltFokus())
            return;
    }
    knopf->click();
}
