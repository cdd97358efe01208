#include "bahnprotokoll.h"

#include "VelorinU.h"
#include "zahlanzeige.h"

TBahnzeile TBahnprotokoll::Zeile(bool mitBetrag) const
{
    return {QString::fromStdString(GanzZuText(form_.Stand().n)),
        KomplexText(form_.EditzRe->text(), form_.EditzIm->text()),
        mitBetrag ? form_.EditZBetrag->text() : QString()};
}

// A start that failed before it set the counter left the counter, the plot
// and the table as they were, even where the counter was 0 already; a start
// that set it begins the table anew. A start writes no field: the start
// value zB stands in the row as a step of the method writes its value, with
// fractions with a blank on each side of the "/". The modulus field holds
// the line of an earlier command then, not the start value's, so the start
// row has none.
void TBahnprotokoll::NachStart()
{
    const TArbeitsstand& s = form_.Stand();
    n_ = s.n;
    if (s.starts == starts_)
        return;
    starts_ = s.starts;
    TBahnzeile start = Zeile(false);
    const TTeiltexte z = ZTexte(form_.MethodeIndex() == 0, s.zD, s.zB, " / ");
    start.z = KomplexText(z.re, z.im);
    zeilen_ = {start};
}

// A step that failed before it counted added nothing to the orbit.
void TBahnprotokoll::NachSchritt()
{
    if (form_.Stand().n == n_)
        return;
    n_ = form_.Stand().n;
    zeilen_.push_back(Zeile(true));
}
