// The plot area: shows the canvas image and never draws by itself, so the
// picture survives being covered and uncovered.
#include "UGrafikK.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setFixedSize(canvas_.Bild().size());
    // The image covers the whole widget; no background needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.BeiAenderung([this] { update(); });
}

// The tip belongs to the one pixel under the mouse: moving off it hides the
// tip, and the next rest shows the new point.
bool TPaintBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !hinweis_)
        return QWidget::event(event);
    const auto* hilfe = static_cast<QHelpEvent*>(event);
    const QString text = hinweis_(hilfe->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(hilfe->globalPos(), text, this, QRect(hilfe->pos(), QSize(1, 1)));
    }
    return true;
}

// The image has one pixel per logical pixel of the widget; on a scaled
// screen the painter enlarges it, and without smoothing every pixel keeps
// its exact colour, so thin lines stay sharp. The whole image is mapped onto
// the whole widget and the update region only clips it, so that a partial
// repaint at a fractional scale samples the same screen pixels as a full one.
void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(rect(), canvas_.Bild());
}
