// The window's labels: each sizes itself to its text.
#pragma once

#include <QLabel>
#include <QRect>

#include <limits>

// A label at its place in the layout that is never narrower than its text:
// at least the layout's size, wider when the text needs it, and back to the
// layout's size when a shorter text comes. It keeps its left edge, unless its
// right end would pass the limit (the left edge of what stands to its right):
// then the right end stays at the limit and the label reaches further left,
// so a long text neither is cut nor covers its neighbour.
class TBeschriftung : public QLabel {
    Q_OBJECT
public:
    TBeschriftung(QWidget* eltern, const QRect& lage);

    // Hides QLabel::setText on purpose: the window holds its labels as
    // TBeschriftung*, so every text a command writes is fitted here.
    void setText(const QString& text);

    // The right limit in the container's coordinates; none at first.
    void SetzeGrenze(int rechts);
    int Grenze() const { return grenze_; }
    // The layout's place and size.
    const QRect& Lage() const { return lage_; }
    // The width the text needs in the label's font.
    int NoetigeBreite() const;

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void Einpassen();

    QRect lage_;
    int grenze_ = std::numeric_limits<int>::max();
};
