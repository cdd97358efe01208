#include "bahnurteilanzeige.h"

#include "VelorinU.h"
#include "zahlanzeige.h"

TBahnurteilanzeige::TBahnurteilanzeige(TForm1& form) : QObject(&form), form_(form)
{
    // Connected after the window's own handlers, so each runs once the
    // command has done its work.
    for (QAbstractButton* start : {static_cast<QAbstractButton*>(form.ButtonStarteIter),
             static_cast<QAbstractButton*>(form.SpeedButtonZoomIn),
             static_cast<QAbstractButton*>(form.SpeedButtonZoomOut)})
        connect(start, &QAbstractButton::clicked, this, &TBahnurteilanzeige::NachStart);
    connect(form.ButtonZgleichNull, &QAbstractButton::clicked, this, &TBahnurteilanzeige::NachNull);
    // A key clicks the button as well, so pressed comes before every step.
    connect(form.ButtonIteriere, &QAbstractButton::pressed, this, &TBahnurteilanzeige::VorSchritt);
    connect(form.ButtonIteriere, &QAbstractButton::clicked, this, &TBahnurteilanzeige::NachSchritt);
    connect(&form, &TForm1::Ueberlaufwarnung, this, [this] { gewarnt_ = true; });
    form.LabelBahnurteil->setAccessibleName(QStringLiteral("Verlauf der Bahn"));
}

// A start that failed left the counter where it was; a start sets it to 0.
// The decimal orbit's first step refreshes z2D from z2B, so that copy is
// the c the orbit will follow, not the z2D of some earlier command.
void TBahnurteilanzeige::NachStart()
{
    const TArbeitsstand& s = form_.Stand();
    if (s.n != 0)
        return;
    gestartet_ = true;
    try {
        if (form_.MethodeIndex() == 0) {
            TKomplex c;
            SetzeDezimal(c, s.z2B);
            urteil_.Starte(s.zD, c);
        } else {
            urteil_.Starte(s.zB, s.z2B);
        }
    } catch (const Rechenfehler&) {
        // z2 has a zero denominator: the first step will fail with its box.
        gestartet_ = false;
    }
    Zeige();
}

void TBahnurteilanzeige::NachNull()
{
    gestartet_ = false;
    Zeige();
}

void TBahnurteilanzeige::VorSchritt()
{
    nVorher_ = form_.Stand().n;
    gewarnt_ = false;
}

// A step that failed before it counted added nothing to the orbit.
void TBahnurteilanzeige::NachSchritt()
{
    const TArbeitsstand& s = form_.Stand();
    if (!gestartet_ || s.n == nVorher_)
        return;
    if (form_.MethodeIndex() == 0) {
        urteil_.Weiter(s.zD, s.z2D);
    } else {
        urteil_.Weiter(s.zB, s.z2B);
        if (gewarnt_)
            urteil_.Ueberlauf();
    }
    Zeige();
}

void TBahnurteilanzeige::Zeige()
{
    form_.LabelBahnurteil->setText(gestartet_ ? QString::fromStdString(urteil_.Text()) : QString());
    form_.LabelBahnurteil->setAccessibleDescription(form_.LabelBahnurteil->text());
}

void TForm1::ZeigeBahnurteil() { new TBahnurteilanzeige(*this); }
