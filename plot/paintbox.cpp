// The plot area: shows the canvas image and never draws by itself, so the
// picture survives being covered and uncovered. On a scaled screen it shows
// the canvas's steps replayed at the screen's scale instead.
#include "paintbox.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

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

const QImage& TSchirmbild::Bild(const TCanvas& canvas, qreal skala)
{
    const QSize groesse(static_cast<int>(std::ceil(canvas.Bild().width() * skala)),
        static_cast<int>(std::ceil(canvas.Bild().height() * skala)));
    if (bild_.size() != groesse || skala != skala_ || canvas.Loeschungen() != loeschungen_ ||
        canvas.HintergrundStand() != hintergrundStand_ || canvas.Schrittzahl() < gezeichnet_) {
        bild_ = QImage(groesse, QImage::Format_RGB32);
        bild_.fill(Qt::white);
        skala_ = skala;
        loeschungen_ = canvas.Loeschungen();
        hintergrundStand_ = canvas.HintergrundStand();
        gezeichnet_ = 0;
    }
    zuletzt_ = canvas.Schrittzahl() - gezeichnet_;
    if (zuletzt_ > 0) {
        QPainter maler(&bild_);
        canvas.WiedergebenAb(maler, skala, gezeichnet_);
        gezeichnet_ = canvas.Schrittzahl();
    }
    return bild_;
}

// At scale 1 the image itself (with the picture under it), pixel for pixel. Otherwise the replayed
// picture, one of its pixels per device pixel. The whole picture is mapped
// onto the whole widget and the update region only clips it, so that a
// partial repaint samples the same screen pixels as a full one.
void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal skala = devicePixelRatioF();
    if (skala == 1.0) {
        maler.drawImage(rect(), canvas_.BildMitHintergrund());
        return;
    }
    const QImage& bild = schirmbild_.Bild(canvas_, skala);
    maler.drawImage(QRectF(rect()), bild, QRectF(bild.rect()));
}
