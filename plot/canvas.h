// The drawing surface: a canvas with pen, brush, font, current position
// and clip rectangle over an off-screen image.
//
// The image at 96 dpi is the reference picture. Beside it the canvas keeps
// what was drawn since the surface was last cleared as a list of steps in
// surface pixels (zeichenliste.h), so that the same picture can be drawn
// again at any scale on any painter: a screen with a device pixel ratio
// other than 1, a vector file, a printed page.
#pragma once

#include "stift.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

// The face of the plot's texts, the surface's default font as well as the
// coordinate system's.
inline const QString PlotSchrift = QStringLiteral("Arial");

// A point on the surface in pixels. Positions may lie far outside the
// surface (an orbit running away); drawing clips them, nothing wraps.
struct TPixelPunkt {
    long double x = 0.0L;
    long double y = 0.0L;
};

struct TZeichenliste;

// Every call acts on the image at once and is noted as a step. Lines leave
// out their end pixel, ellipses their right column and bottom row;
// antialiasing is off.
class TCanvas {
public:
    explicit TCanvas(QSize groesse = QSize(380, 380));
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The image is 96 dpi: 8 pt is 11 px.
    const QImage& Bild() const { return bild_; }
    QRect ClipRect() const { return clip_; }

    // Pen and brush, as one value and attribute by attribute.
    const TStiftUndPinsel& StiftUndPinsel() const { return zeug_; }
    void SetzeStiftUndPinsel(const TStiftUndPinsel& z) { zeug_ = z; }
    const TStift& Stift() const { return zeug_.stift; }
    void SetzeStift(const TStift& s) { zeug_.stift = s; }
    QColor StiftFarbe() const { return zeug_.stift.farbe; }
    void SetzeStiftFarbe(QColor c) { zeug_.stift.farbe = c; }
    int StiftBreite() const { return zeug_.stift.breite; }
    void SetzeStiftBreite(int b) { zeug_.stift.breite = b; }
    Qt::PenStyle StiftStil() const { return zeug_.stift.stil; }
    void SetzeStiftStil(Qt::PenStyle s) { zeug_.stift.stil = s; }
    TStiftModus StiftModus() const { return zeug_.stift.modus; }
    void SetzeStiftModus(TStiftModus m) { zeug_.stift.modus = m; }
    const TPinsel& Pinsel() const { return zeug_.pinsel; }
    void SetzePinsel(const TPinsel& p) { zeug_.pinsel = p; }
    QColor PinselFarbe() const { return zeug_.pinsel.farbe; }
    void SetzePinselFarbe(QColor c) { zeug_.pinsel.farbe = c; }
    TPinselStil PinselStil() const { return zeug_.pinsel.stil; }
    void SetzePinselStil(TPinselStil s) { zeug_.pinsel.stil = s; }

    // Font: size in points; the style used is bold or not.
    QString SchriftName() const { return schriftName_; }
    void SetzeSchriftName(const QString& n)
    {
        schriftName_ = n;
        glyphenSchrift_ = nullptr;
    }
    int SchriftGroesse() const { return schriftGroesse_; }
    void SetzeSchriftGroesse(int pt)
    {
        schriftGroesse_ = pt;
        glyphenSchrift_ = nullptr;
    }
    bool SchriftFett() const { return schriftFett_; }
    void SetzeSchriftFett(bool f)
    {
        schriftFett_ = f;
        glyphenSchrift_ = nullptr;
    }
    QColor SchriftFarbe() const { return schriftFarbe_; }
    void SetzeSchriftFarbe(QColor c) { schriftFarbe_ = c; }
    // The four font attributes as one value, for code that sets its own
    // font for a while.
    struct TSchriftart {
        QString name;
        int groesse;
        bool fett;
        QColor farbe;
    };
    TSchriftart Schriftart() const
    {
        return {schriftName_, schriftGroesse_, schriftFett_, schriftFarbe_};
    }
    void SetzeSchriftart(const TSchriftart& s)
    {
        SetzeSchriftName(s.name);
        SetzeSchriftFett(s.fett);
        SetzeSchriftGroesse(s.groesse);
        SetzeSchriftFarbe(s.farbe);
    }
    // The font as drawn: the size in pixels is the point size at 96 dpi,
    // rounded; no antialiasing.
    QFont Schrift() const;
    // The same face and weight with its size in pixels given.
    static QFont Schrift(const QString& name, qreal pixel, bool fett);
    // Points to pixels at 96 dpi, rounded half up: 8 pt -> 11 px.
    static int PunktZuPixel(int pt);

    // One character of a font as Qt draws it, kept per font (glyphen.cpp).
    struct TGlyphe;
    // A text laid out once in the current font, so that measuring it and
    // drawing it share one layout.
    struct TGesetzterText {
        QString text;
        QSize masse;  // advance width and font height, as TextExtent
        // The ink relative to the top-left corner; empty when nothing is
        // inked. Where the glyphs are not known one by one, the whole box.
        QRect tinte;
        // Each character with its pen offset; empty when the text goes to
        // Qt's text drawing (characters beyond Latin, fractional advances).
        QVector<std::pair<int, const TGlyphe*>> glyphen;
    };
    TGesetzterText SetzeText(const QString& text) const;

    // Current position.
    TPixelPunkt Position() const { return position_; }
    void MoveTo(TPixelPunkt p) { position_ = p; }
    void MoveTo(int x, int y)
    {
        position_ = {static_cast<long double>(x), static_cast<long double>(y)};
    }
    // Line from the current position to p with the pen; the end pixel is
    // left out; the position moves to p.
    void LineTo(TPixelPunkt p);
    void LineTo(int x, int y)
    {
        LineTo(TPixelPunkt{static_cast<long double>(x), static_cast<long double>(y)});
    }

    // Ellipse inside (l, t, r, b), r and b exclusive, corners in either order:
    // outlined with the pen, filled with the brush unless it is clear.
    void Ellipse(long double l, long double t, long double r, long double b);
    // Closed polygon, outlined with the pen, filled with the brush.
    void Polygon(const QVector<QPoint>& ecken);
    void Polygon(const QVector<TPixelPunkt>& ecken);
    // Fills the rectangle (right, bottom exclusive) with the brush.
    void FillRect(const QRect& r);
    // Text with its top-left corner at (x, y), in the font colour, never
    // with a background; the position moves to the top-right corner.
    void TextOut(long double x, long double y, const QString& text)
    {
        TextOut(x, y, SetzeText(text));
    }
    void TextOut(long double x, long double y, const TGesetzterText& text);
    QSize TextExtent(const QString& text) const { return SetzeText(text).masse; }

    QRgb Pixel(int x, int y) const { return bild_.pixel(x, y); }

    // Draws everything drawn on the surface since its last clear onto the
    // painter, one surface pixel = skala device units, the surface's top-left
    // at the painter's origin: lines max(1, round(skala)) wide (wider pens in
    // proportion), dots, circles and fills scaled, texts as text in the same
    // face at skala times the size. Clipped to the surface.
    void Wiedergeben(QPainter& maler, qreal skala) const { WiedergebenAb(maler, skala, 0); }
    // The same from step `ab` on, for a picture that already holds the
    // steps before it.
    void WiedergebenAb(QPainter& maler, qreal skala, std::size_t ab) const;
    // The steps noted since the last clear.
    std::size_t Schrittzahl() const;
    // How often the whole surface was cleared: a picture replayed before the
    // last clear is out of date.
    std::uint64_t Loeschungen() const { return loeschungen_; }

    // Called after every change of the image, so that a widget showing it
    // can schedule a repaint.
    void BeiAenderung(std::function<void()> melde) { geaendert_ = std::move(melde); }

    // A picture under the drawing (a set behind the orbit). It shows wherever
    // the surface still has the white of its clear: on the screen, in every
    // copy of the image, and in place of that white where the drawing is
    // replayed. Each picture covers the whole surface at its own resolution
    // (the surface's, a scaled screen's). Clearing the whole surface drops
    // it, since it belongs to the view it was made for. Nothing drawn is
    // white but the clear, so the white tells the two apart.
    void SetzeHintergrund(std::vector<QImage> bilder);
    bool HatHintergrund() const { return !hintergrund_.empty(); }
    // The picture of exactly that size, else the largest; null without one.
    const QImage* Hintergrund(QSize groesse) const;
    // Counts every change of the picture, for pictures replayed before it.
    std::uint64_t HintergrundStand() const { return hintergrundStand_; }
    // The image with the picture in its white; the image itself without one.
    const QImage& BildMitHintergrund() const;

private:
    void Geaendert() const;
    struct TSchriftMitGlyphen;
    // The resolved font of the current attributes with its metrics and
    // glyphs, built once per distinct font and kept for the canvas's life.
    TSchriftMitGlyphen& GlyphenSchrift() const;
    const TGlyphe* Glyphe(TSchriftMitGlyphen& schrift, QChar zeichen) const;
    // Notes a segment (cut to the margin) or an ellipse as a step.
    void NotiereLinie(TPixelPunkt a, TPixelPunkt b);
    void NotiereEllipse(long double l, long double t, long double r, long double b);
    // Thin solid lines: exact in integers while both ends are whole and
    // near, otherwise along the true slope from the nearer end.
    void DuenneLinie(TPixelPunkt a, TPixelPunkt b);
    struct TLinienlauf;
    void GanzeLinie(const TLinienlauf& lauf);
    void FerneLinie(const TLinienlauf& lauf);
    void StiftLinie(TPixelPunkt a, TPixelPunkt b);
    void RiesenEllipse(long double l, long double t, long double r, long double b);

    QImage bild_;
    QRect clip_;
    TStiftUndPinsel zeug_;
    QString schriftName_{PlotSchrift};
    int schriftGroesse_ = 12;
    bool schriftFett_ = false;
    QColor schriftFarbe_{Qt::black};
    TPixelPunkt position_;
    std::function<void()> geaendert_;
    mutable std::map<QString, std::unique_ptr<TSchriftMitGlyphen>> glyphenSchriften_;
    mutable TSchriftMitGlyphen* glyphenSchrift_ = nullptr;  // of the current attributes
    std::unique_ptr<TZeichenliste> liste_;
    std::uint64_t loeschungen_ = 0;
    std::vector<QImage> hintergrund_;
    std::uint64_t hintergrundStand_ = 0;
    mutable QImage mitHintergrund_;  // made when asked after a change
    mutable bool mitHintergrundAktuell_ = false;
};
