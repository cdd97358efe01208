// The drawing surface of the plot: a canvas with pen, brush, font, current
// position and clip rectangle over an off-screen image, the one global
// surface ZeichenCanvas, and the small drawing layer on top of it.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>

// Pen modes: only copy (the pen colour replaces the pixel) is used.
enum class TStiftModus { Kopieren };

// Brush styles used by the program.
enum class TPinselStil { Solid, Klar, DiagonalKreuz };

// A point on the surface in pixels. Positions may lie far outside the
// surface (an orbit running away); drawing clips them, nothing wraps.
struct TPixelPunkt {
    long double x = 0.0L;
    long double y = 0.0L;
};

// Every call acts on the image at once; nothing keeps a list of what was
// drawn. Lines leave out their end pixel, ellipses their right column and
// bottom row; antialiasing is off.
class TCanvas {
public:
    explicit TCanvas(QSize groesse = QSize(380, 380));
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The image is 96 dpi: 8 pt is 11 px.
    const QImage& Bild() const { return bild_; }
    QRect ClipRect() const { return clip_; }

    // Pen.
    QColor StiftFarbe() const { return stiftFarbe_; }
    void SetzeStiftFarbe(QColor c) { stiftFarbe_ = c; }
    int StiftBreite() const { return stiftBreite_; }
    void SetzeStiftBreite(int b) { stiftBreite_ = b; }
    Qt::PenStyle StiftStil() const { return stiftStil_; }
    void SetzeStiftStil(Qt::PenStyle s) { stiftStil_ = s; }
    TStiftModus StiftModus() const { return stiftModus_; }
    void SetzeStiftModus(TStiftModus m) { stiftModus_ = m; }

    // Brush.
    QColor PinselFarbe() const { return pinselFarbe_; }
    void SetzePinselFarbe(QColor c) { pinselFarbe_ = c; }
    TPinselStil PinselStil() const { return pinselStil_; }
    void SetzePinselStil(TPinselStil s) { pinselStil_ = s; }

    // Font: size in points; the style used is bold or not.
    QString SchriftName() const { return schriftName_; }
    void SetzeSchriftName(const QString& n)
    {
        schriftName_ = n;
        satz_ = nullptr;
    }
    int SchriftGroesse() const { return schriftGroesse_; }
    void SetzeSchriftGroesse(int pt)
    {
        schriftGroesse_ = pt;
        satz_ = nullptr;
    }
    bool SchriftFett() const { return schriftFett_; }
    void SetzeSchriftFett(bool f)
    {
        schriftFett_ = f;
        satz_ = nullptr;
    }
    QColor SchriftFarbe() const { return schriftFarbe_; }
    void SetzeSchriftFarbe(QColor c) { schriftFarbe_ = c; }
    // The font as drawn: the size in pixels is the point size at 96 dpi,
    // rounded; no antialiasing.
    QFont Schrift() const;

    // One character of a font as Qt draws it, kept per font (canvas.cpp).
    struct TGlyphe;
    // A text laid out once in the current font, so that measuring it and
    // drawing it share one layout.
    struct TSatz {
        QString text;
        QSize masse;  // advance width and font height, as TextExtent
        // The ink relative to the top-left corner; empty when nothing is
        // inked. Where the glyphs are not known one by one, the whole box.
        QRect tinte;
        // Each character with its pen offset; empty when the text goes to
        // Qt's text drawing (characters beyond Latin, fractional advances).
        QVector<std::pair<int, const TGlyphe*>> glyphen;
    };
    TSatz Setze(const QString& text) const;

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
    void TextOut(long double x, long double y, const QString& text) { TextOut(x, y, Setze(text)); }
    void TextOut(long double x, long double y, const TSatz& satz);
    QSize TextExtent(const QString& text) const { return Setze(text).masse; }

    QRgb Pixel(int x, int y) const { return bild_.pixel(x, y); }

    // Called after every change of the image, so that a widget showing it
    // can schedule a repaint.
    void BeiAenderung(std::function<void()> melde) { geaendert_ = std::move(melde); }

private:
    void Geaendert() const;
    struct TSchriftsatz;
    // The resolved font of the current attributes with its metrics and
    // glyphs, built once per distinct font and kept for the canvas's life.
    TSchriftsatz& Satz() const;
    const TGlyphe* Glyphe(TSchriftsatz& satz, QChar zeichen) const;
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
    QColor stiftFarbe_{Qt::black};
    int stiftBreite_ = 1;
    Qt::PenStyle stiftStil_ = Qt::SolidLine;
    TStiftModus stiftModus_ = TStiftModus::Kopieren;
    QColor pinselFarbe_{Qt::white};
    TPinselStil pinselStil_ = TPinselStil::Solid;
    QString schriftName_{QStringLiteral("Arial")};
    int schriftGroesse_ = 12;
    bool schriftFett_ = false;
    QColor schriftFarbe_{Qt::black};
    TPixelPunkt position_;
    std::function<void()> geaendert_;
    mutable std::map<QString, std::unique_ptr<TSchriftsatz>> schriftsaetze_;
    mutable TSchriftsatz* satz_ = nullptr;  // of the current attributes
};

// The plot area: owns the surface and shows its image on every repaint. On a
// scaled screen each image pixel becomes a sharp block of screen pixels.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    TCanvas& Canvas() { return canvas_; }

    // The tooltip for a point of the area, asked when the mouse rests
    // there; an empty text shows none.
    void SetzeHinweis(std::function<QString(QPoint)> hinweis) { hinweis_ = std::move(hinweis); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TCanvas canvas_;
    std::function<QString(QPoint)> hinweis_;
};

// The one drawing surface of the program, bound by InitCanvas.
extern TCanvas* ZeichenCanvas;

// The colours of the plot.
namespace Farbe {
inline const QColor Schwarz{0, 0, 0};
inline const QColor Weiss{255, 255, 255};
inline const QColor Rot{255, 0, 0};
inline const QColor Blau{0, 0, 255};
inline const QColor Gruen{0, 128, 0};
inline const QColor Grau{128, 128, 128};
inline const QColor Silber{192, 192, 192};
}  // namespace Farbe

// Binds ZeichenCanvas and sets the default attributes in their order.
void InitCanvas(TCanvas& canvas);
int CanvasBreite();
int CanvasHoehe();
void LoescheCanvas(QColor farbe);
void ZeichneLinie(int x1, int y1, int x2, int y2, QColor farbe, int breite, Qt::PenStyle stil);
void ZeichnePfeilX(int xs,
    int xt,
    int y,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite);
void ZeichnePfeilY(int x,
    int ys,
    int yt,
    QColor farbe,
    int breite,
    Qt::PenStyle stil,
    TPinselStil fuellung,
    int laenge,
    int halbbreite);
// Puts the rectangle of the surface on the clipboard, then shows
// "Grafik im Clipboard !" through the message seam.
void GrafikInsClipboard(int links, int oben, int rechts, int unten);
void NeueBitmap(int breite, int hoehe);
void KopiereInBitmap(int links, int oben, int rechts, int unten);
