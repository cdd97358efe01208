// The plot area on the screen: the widget that shows the canvas, and the
// canvas replayed at a scaled screen's own resolution.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

// The plot at a device pixel ratio other than 1: the canvas's steps replayed
// at that scale into an image of device pixels. Brought up to date by the
// steps added since, so an orbit step costs its line and its dot; a clear or
// a new scale or a new picture under the drawing draws it anew.
class TSchirmbild {
public:
    const QImage& Bild(const TCanvas& canvas, qreal skala);
    // How many steps the last Bild() replayed.
    std::size_t ZuletztWiedergegeben() const { return zuletzt_; }

private:
    QImage bild_;
    qreal skala_ = 0;
    std::uint64_t loeschungen_ = 0;
    std::uint64_t hintergrundStand_ = 0;
    std::size_t gezeichnet_ = 0;
    std::size_t zuletzt_ = 0;
};

// The plot area: owns the surface and shows its image on every repaint. On a
// screen scaled by s != 1 it shows the drawing replayed at s instead, at the
// screen's own resolution.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    TCanvas& Canvas() { return canvas_; }
    // The picture shown on a scaled screen, as of the last repaint.
    const TSchirmbild& Schirmbild() const { return schirmbild_; }

    // The tooltip for a point of the area, asked when the mouse rests
    // there; an empty text shows none.
    void SetzeHinweis(std::function<QString(QPoint)> hinweis) { hinweis_ = std::move(hinweis); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TCanvas canvas_;
    TSchirmbild schirmbild_;
    std::function<QString(QPoint)> hinweis_;
};
