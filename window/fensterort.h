// Where a top-level window opens: at its place when it fits on the screen,
// else moved into the screen's available area; and where the screen is
// smaller than the window, a window of the area's size in which the fixed
// form scrolls.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QScrollArea;
class QWidget;

// The top-left corner for a window of the given outer size that wants to
// open at gewuenscht: gewuenscht itself when the window lies wholly inside
// verfuegbar there; otherwise moved just far enough to lie inside, and where
// it is larger than the area, its top-left corner at the area's, so that
// caption and close button stay reachable.
QPoint Fensterort(QPoint gewuenscht, QSize groesse, const QRect& verfuegbar);

// Moves the window by Fensterort within the available area of the screen
// it is on, counting its frame when the frame is already known.
void PlatziereImBildschirm(QWidget& fenster);

// The window's client area on the screen. rollt is false where the window
// with its frame fits into the available area: then innen is the form's
// own rectangle, placed by Fensterort. Otherwise the form scrolls inside a
// window that starts at the area's top-left corner and is, in each
// direction, as large as the form with the other direction's scroll bar,
// but no larger than the area less the frame.
struct TFensterplatz {
    bool rollt;
    QRect innen;
};
TFensterplatz Fensterplatz(
    const QRect& form, const QMargins& rahmen, const QRect& verfuegbar, int rollbalken);

// Shows the fixed-size window on its screen by Fensterplatz: as it is where
// it fits, else inside a scrolling window of the same title, with scroll
// bars. The frame is counted once the platform reports it, which may be
// only after the window is shown; a window that turns out too large then
// moves into the scrolling window. The form must outlive this object.
class TBildschirmplatz : public QObject {
public:
    explicit TBildschirmplatz(QWidget& form);
    ~TBildschirmplatz() override;

    void Zeige();
    // The top-level window: the form itself, or the scrolling one around it.
    QWidget& Fenster() const;
    QScrollArea* Rollfenster() const { return rollfenster_.get(); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Richte();
    void Umhuelle();

    QWidget& form_;
    QRect gewuenscht_;  // the form's own place and size
    std::unique_ptr<QScrollArea> rollfenster_;
    QMargins rahmen_;  // the frame last counted
};
