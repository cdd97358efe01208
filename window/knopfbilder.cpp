#include "knopfbilder.h"
#include "plotfarben.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Farbe::Blau;
using Farbe::Rot;

QPixmap LeeresBild(int seite)
{
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    return bild;
}

// The glass: a light lens with a dark rim and a handle to the lower right,
// inside a blue frame; the sign goes into the lens.
QPixmap Lupe(bool plus)
{
    QPixmap bild = LeeresBild(22);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    maler.setPen(QPen(Blau, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(0.5, 0.5, 21, 21));

    maler.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(13.5, 13.5), QPointF(18.5, 18.5));

    maler.setPen(QPen(QColor(40, 40, 40), 1.5));
    maler.setBrush(QColor(225, 245, 255));
    maler.drawEllipse(QPointF(9.5, 9.5), 6, 6);

    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Rot);
    maler.drawRect(QRect(6, 9, 8, 2));
    if (plus)
        maler.drawRect(QRect(9, 6, 2, 8));
    return bild;
}

}  // namespace

namespace Knopfbilder {

QPixmap LupeMinus() { return Lupe(false); }

QPixmap LupePlus() { return Lupe(true); }

QPixmap Klemmbrett()
{
    QPixmap bild = LeeresBild(24);
    QPainter maler(&bild);

    // The board, the sheet on it and the clip at its top.
    maler.setPen(QColor(80, 50, 20));
    maler.setBrush(QColor(170, 120, 60));
    maler.drawRect(2, 3, 15, 19);
    maler.setPen(QColor(150, 150, 150));
    maler.setBrush(Qt::white);
    maler.drawRect(4, 6, 11, 14);
    maler.setPen(QColor(60, 60, 60));
    maler.setBrush(QColor(190, 190, 190));
    maler.drawRect(6, 1, 7, 4);

    // The arrow comes from the right and points onto the sheet.
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Blau, 3, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(QPointF(23, 13.5), QPointF(14, 13.5));
    QPainterPath spitze;
    spitze.moveTo(8, 13.5);
    spitze.lineTo(14.5, 8);
    spitze.lineTo(14.5, 19);
    spitze.closeSubpath();
    maler.fillPath(spitze, Blau);
    return bild;
}

QPixmap Kreuz()
{
    QPixmap bild = LeeresBild(20);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Rot, 3.5, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(4, 4), QPointF(16, 16));
    maler.drawLine(QPointF(16, 4), QPointF(4, 16));
    return bild;
}

}  // namespace Knopfbilder
