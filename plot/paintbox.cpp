// The plot area: shows the canvas image and never draws by itself, so the
// picture survives being covered and uncovered.
#include "UGrafikK.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setFixedSize(canvas_.Bild().size());
    // The image covers the whole widget; no background needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.BeiAenderung([this] { update(); });
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    maler.drawImage(event->rect(), canvas_.Bild(), event->rect());
}
