// The map of the Mandelbrot set beside the iteration: the set over a fixed
// view with a cross at z2; a click or the arrow keys choose z2.
#pragma once

#include "UKomplexK.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

// The view is -2.25..0.75 × -1.5..1.5 at any size. Pixel column i has its
// centre at x = -2.25 + i·dx with dx = 3/(w - 1), row j at y = 1.5 - j·dy,
// the grid of the set library. The picture is computed on the first paint
// and again when the size or the device pixel ratio changes, never before:
// the program computes no set until the user asks for one.
class TMandelbrotKarte : public QWidget {
    Q_OBJECT
public:
    explicit TMandelbrotKarte(QWidget* parent = nullptr);

    // Moves the cross to z2 (none where z2 lies outside the view or has a
    // zero denominator) and says z2 in the accessible description.
    void SetzeZ2(const TKomplexBruch& z2);
    const TKomplexBruch& Z2() const { return z2_; }

    // Called with the chosen z2 after every click and arrow key, after the
    // cross has moved.
    void BeiWahl(std::function<void(const TKomplexBruch&)> wahl);

    // Whether the picture has been computed.
    bool HatBild() const { return !bild_.isNull(); }
    // The pixel (widget pixels at scale 1) of the cross's centre, if drawn.
    std::optional<QPoint> KreuzPixel() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void BerechneBildWennNoetig();
    void Waehle(const TKomplexBruch& z2);

    TKomplexBruch z2_{{0, 1}, {0, 1}};
    // z2 as a point of the view while it lies inside it.
    std::optional<QPointF> kreuz_;
    std::function<void(const TKomplexBruch&)> wahl_;
    QImage bild_;  // device pixels, with their ratio
    QSize bildGroesse_;  // the widget size the picture was computed for
};
