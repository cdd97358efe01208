#include "beschriftung.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

TBeschriftung::TBeschriftung(QWidget* eltern, const QRect& lage) : QLabel(eltern), lage_(lage)
{
    setGeometry(lage_);
}

void TBeschriftung::setText(const QString& text)
{
    QLabel::setText(text);
    Einpassen();
}

void TBeschriftung::SetzeGrenze(int rechts)
{
    grenze_ = rechts;
    Einpassen();
}

int TBeschriftung::NoetigeBreite() const
{
    // sizeHint is what QLabel needs to draw the text uncut; the advance
    // covers a text whose last glyph has no ink at its right end.
    return std::max(sizeHint().width(), QFontMetrics(font()).horizontalAdvance(text()));
}

void TBeschriftung::changeEvent(QEvent* ereignis)
{
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange)
        Einpassen();
}

void TBeschriftung::Einpassen()
{
    const int breite = std::max(lage_.width(), NoetigeBreite());
    const int hoehe = std::max(lage_.height(), sizeHint().height());
    int links = lage_.left();
    if (grenze_ != std::numeric_limits<int>::max() && links + breite > grenze_)
        links = std::max(0, grenze_ - breite);
    setGeometry(links, lage_.top(), breite, hoehe);
}
