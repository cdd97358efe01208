#include "fensterort.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QPoint Fensterort(QPoint gewuenscht, QSize groesse, const QRect& verfuegbar)
{
    if (verfuegbar.contains(QRect(gewuenscht, groesse)))
        return gewuenscht;
    // Right and bottom first, then left and top, so that the top-left
    // corner wins where the window is larger than the area.
    const int x = std::max(verfuegbar.left(),
        std::min(gewuenscht.x(), verfuegbar.left() + verfuegbar.width() - groesse.width()));
    const int y = std::max(verfuegbar.top(),
        std::min(gewuenscht.y(), verfuegbar.top() + verfuegbar.height() - groesse.height()));
    return {x, y};
}

void PlatziereImBildschirm(QWidget& fenster)
{
    const QScreen* bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect rahmen = fenster.frameGeometry();
    const QPoint ort = Fensterort(rahmen.topLeft(), rahmen.size(), bildschirm->availableGeometry());
    if (ort != rahmen.topLeft())
        fenster.move(ort);
}

TFensterplatz Fensterplatz(
    const QRect& form, const QMargins& rahmen, const QRect& verfuegbar, int rollbalken)
{
    const QRect aussen = form.marginsAdded(rahmen);
    if (aussen.width() <= verfuegbar.width() && aussen.height() <= verfuegbar.height()) {
        const QPoint ort = Fensterort(aussen.topLeft(), aussen.size(), verfuegbar);
        return {false, QRect(ort + QPoint(rahmen.left(), rahmen.top()), form.size())};
    }
    const QRect platz = verfuegbar.marginsRemoved(rahmen);
    // A scroll bar in one direction takes room from the other.
    bool senkrecht = form.height() > platz.height();
    const bool waagerecht = form.width() + (senkrecht ? rollbalken : 0) > platz.width();
    senkrecht = form.height() + (waagerecht ? rollbalken : 0) > platz.height();
    const QSize innen(std::min(platz.width(), form.width() + (senkrecht ? rollbalken : 0)),
        std::min(platz.height(), form.height() + (waagerecht ? rollbalken : 0)));
    return {true, QRect(platz.topLeft(), innen)};
}

namespace {

// The frame as far as the platform knows it; none before it is known.
QMargins Rahmen(const QWidget& fenster)
{
    const QRect aussen = fenster.frameGeometry(), innen = fenster.geometry();
    return {innen.left() - aussen.left(),
        innen.top() - aussen.top(),
        aussen.right() - innen.right(),
        aussen.bottom() - innen.bottom()};
}

}  // namespace

TBildschirmplatz::TBildschirmplatz(QWidget& form) : form_(form), gewuenscht_(form.geometry()) {}

TBildschirmplatz::~TBildschirmplatz()
{
    // The form belongs to its creator, not to the scrolling window.
    if (rollfenster_)
        rollfenster_->takeWidget();
}

QWidget& TBildschirmplatz::Fenster() const { return rollfenster_ ? *rollfenster_ : form_; }

void TBildschirmplatz::Zeige()
{
    Richte();
    Fenster().installEventFilter(this);
    Fenster().show();
}

// The frame becomes known when the window is shown or, with a window
// manager, when it has framed the window; each change is counted again.
bool TBildschirmplatz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &Fenster()) {
        switch (ereignis->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // Later, not inside the window's own event: Richte may move the
            // form into another window.
            if (Rahmen(Fenster()) != rahmen_)
                QMetaObject::invokeMethod(
                    this, [this] { Richte(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TBildschirmplatz::Richte()
{
    QWidget& fenster = Fenster();
    // The screen the form wants to open on.
    const QScreen* bildschirm = QGuiApplication::screenAt(gewuenscht_.center());
    if (!bildschirm)
        bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect aussen = fenster.frameGeometry();
    rahmen_ = Rahmen(fenster);
    const int rollbalken = fenster.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const TFensterplatz platz =
        Fensterplatz(gewuenscht_, rahmen_, bildschirm->availableGeometry(), rollbalken);
    if (!platz.rollt && !rollfenster_) {
        const QPoint ort =
            Fensterort(aussen.topLeft(), aussen.size(), bildschirm->availableGeometry());
        if (ort != aussen.topLeft())
            form_.move(ort);
        return;
    }
    if (!rollfenster_)
        Umhuelle();
    QScrollArea& rollfenster = *rollfenster_;
    rollfenster.setFixedSize(platz.innen.size());
    rollfenster.move(platz.innen.topLeft() - QPoint(rahmen_.left(), rahmen_.top()));
}

// The form moves into a scrolling window that takes over the title, the
// icon and the window kind; the form keeps its size, its controls and its
// focus.
void TBildschirmplatz::Umhuelle()
{
    const bool sichtbar = form_.isVisible();
    if (sichtbar)
        form_.removeEventFilter(this);
    rollfenster_ = std::make_unique<QScrollArea>();
    QScrollArea& rollfenster = *rollfenster_;
    rollfenster.setWindowFlags(form_.windowFlags());
    rollfenster.setWindowTitle(form_.windowTitle());
    rollfenster.setWindowIcon(form_.windowIcon());
    rollfenster.setAccessibleName(form_.accessibleName());
    rollfenster.setFrameShape(QFrame::NoFrame);
    rollfenster.setFocusPolicy(Qt::NoFocus);
    rollfenster.horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    rollfenster.verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    rollfenster.setWidgetResizable(false);
    QWidget* fokus = form_.focusWidget();
    rollfenster.setWidget(&form_);
    form_.move(0, 0);
    form_.show();
    if (fokus)
        fokus->setFocus();
    if (sichtbar) {
        rollfenster.installEventFilter(this);
        rollfenster.show();
    }
}
