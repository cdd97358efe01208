#include "mandelbrotkarte.h"

#include "UFraktalK.h"
#include "mengenfarben.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The view in hundredths, so that a chosen point is an exact fraction.
constexpr std::int64_t XMinH = -225, XMaxH = 75, YMinH = -150, YMaxH = 150;
constexpr long double XMin = -2.25L, XMax = 0.75L, YMin = -1.5L, YMax = 1.5L;

// The step between pixel centres along a side of n pixels; a single pixel
// lies on the view's first edge, as in the set library's grid.
long double Pixelabstand(long double spanne, int pixel)
{
    return pixel > 1 ? spanne / static_cast<long double>(pixel - 1) : 0.0L;
}

// The hundredths of the view coordinate at the pixel centre u (0 for the
// first pixel's centre) along a side of n pixels: anfang·100 +
// u·spanne·100/(n - 1). Rounded half away from
// zero (std::round), so 0.125 gives 13 and -0.125 gives -13 hundredths. The
// product is formed in long double before the one division, so a point
// exactly on a half hundredth stays exactly there. Clamped to the view, so
// that a click at the border half pixel still shows its cross.
std::int64_t Hundertstel(long double u,
    int pixel,
    long double anfangH,
    long double spanneH,
    std::int64_t kleinste,
    std::int64_t groesste)
{
    const long double wert =
        pixel > 1 ? anfangH + u * spanneH / static_cast<long double>(pixel - 1) : anfangH;
    const long double gerundet = std::clamp(
        std::round(wert), static_cast<long double>(kleinste), static_cast<long double>(groesste));
    return static_cast<std::int64_t>(gerundet);
}

// v moved by k hundredths on the hundredths grid: (round(100·v) + k)/100,
// the rounding half away from zero. Computed in 128 bits, so no step
// overflows; none where v has a zero denominator or the result leaves 64 bits.
std::optional<TBruch> UmHundertstel(TBruch v, int k)
{
    if (v.Nenner == 0)
        return std::nullopt;
    __int128 zaehler = static_cast<__int128>(v.Zaehler) * 100;
    __int128 nenner = v.Nenner;
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    __int128 q = zaehler / nenner;  // towards zero
    const __int128 rest = zaehler % nenner;  // the sign of zaehler
    if (2 * (rest < 0 ? -rest : rest) >= nenner)
        q += zaehler < 0 ? -1 : 1;
    q += k;
    if (q < std::numeric_limits<std::int64_t>::min() ||
        q > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return Kuerze({static_cast<std::int64_t>(q), 100});
}

// "-3/4", reduced with a positive denominator, read without overflow.
QString Betragstext(const TBruchBetrag& b)
{
    return QString::number(b.zaehler) + QLatin1Char('/') + QString::number(b.nenner);
}

// "z2 = -3/4 + 1/10·i", the imaginary part's sign as the operator.
QString Z2Worte(const TKomplexBruch& z2)
{
    const TBruchBetrag re = Normiere(z2.Re);
    const TBruchBetrag im = Normiere(z2.Im);
    return QStringLiteral("z2 = ") + (re.negativ ? QStringLiteral("-") : QString()) +
        Betragstext(re) + (im.negativ ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
        Betragstext(im) + QStringLiteral("·i; Klick oder Pfeiltasten wählen z2");
}

}  // namespace

TMandelbrotKarte::TMandelbrotKarte(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Mandelbrot-Karte"));
    setToolTip(QStringLiteral("Mandelbrot-Menge: Klick wählt z2, Pfeiltasten verschieben z2 um "
                              "1/100, mit Umschalt um 1/10"));
    SetzeZ2(z2_);
}

void TMandelbrotKarte::BeiWahl(std::function<void(const TKomplexBruch&)> wahl)
{
    wahl_ = std::move(wahl);
}

void TMandelbrotKarte::SetzeZ2(const TKomplexBruch& z2)
{
    z2_ = z2;
    kreuz_.reset();
    try {
        const long double x = BruchZuZahl(z2.Re);
        const long double y = BruchZuZahl(z2.Im);
        if (x >= XMin && x <= XMax && y >= YMin && y <= YMax)
            kreuz_ = QPointF(static_cast<qreal>(x), static_cast<qreal>(y));
    } catch (const Rechenfehler&) {
        // A zero denominator: z2 is no point, so there is no cross.
    }
    setAccessibleDescription(Z2Worte(z2_));
    QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ereignis);
    update();
}

std::optional<QPoint> TMandelbrotKarte::KreuzPixel() const
{
    if (!kreuz_)
        return std::nullopt;
    const long double dx = Pixelabstand(XMax - XMin, width());
    const long double dy = Pixelabstand(YMax - YMin, height());
    const auto pixel = [](long double abstand, long double schritt) {
        return schritt > 0.0L ? static_cast<int>(std::lround(abstand / schritt)) : 0;
    };
    return QPoint(pixel(static_cast<long double>(kreuz_->x()) - XMin, dx),
        pixel(YMax - static_cast<long double>(kreuz_->y()), dy));
}

void TMandelbrotKarte::BerechneBildWennNoetig()
{
    const qreal skala = devicePixelRatioF();
    if (!bild_.isNull() && bildGroesse_ == size() && bild_.devicePixelRatio() == skala)
        return;
    const int breite = static_cast<int>(std::ceil(width() * skala));
    const int hoehe = static_cast<int>(std::ceil(height() * skala));
    if (breite < 1 || hoehe < 1)
        return;
    TMengenAuftrag auftrag;
    auftrag.Ansicht = GitterAusGrenzen(static_cast<double>(XMin),
        static_cast<double>(XMax),
        static_cast<double>(YMin),
        static_cast<double>(YMax),
        breite,
        hoehe);
    auftrag.Art = TMengenArt::Mandelbrot;
    auftrag.Grenze = KleinsteGrenze;
    try {
        const std::optional<TZaehlgitter> gitter = BerechneMenge(auftrag, {}, TRechenweg::Simd, 1);
        if (!gitter)
            return;
        bild_ = MengenBild(gitter->Zaehler.data(), gitter->Breite, gitter->Hoehe, gitter->Grenze);
    } catch (const std::invalid_argument&) {
        // A side beyond the library's limit: the map stays blank.
        bild_ = QImage();
        return;
    }
    bild_.setDevicePixelRatio(skala);
    bildGroesse_ = size();
}

void TMandelbrotKarte::paintEvent(QPaintEvent*)
{
    BerechneBildWennNoetig();
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    if (!bild_.isNull())
        maler.drawImage(QPoint(0, 0), bild_);
    if (const std::optional<QPoint> mitte = KreuzPixel()) {
        // Black on a white outline, so the cross shows on every tone of the set.
        const int x = mitte->x(), y = mitte->y();
        maler.fillRect(QRect(x - 5, y - 1, 11, 3), Qt::white);
        maler.fillRect(QRect(x - 1, y - 5, 3, 11), Qt::white);
        maler.fillRect(QRect(x - 4, y, 9, 1), Qt::black);
        maler.fillRect(QRect(x, y - 4, 1, 9), Qt::black);
    }
    const QRect aussen = rect();
    if (hasFocus()) {
        const QColor farbe = palette().color(QPalette::Highlight);
        maler.fillRect(QRect(aussen.left(), aussen.top(), aussen.width(), 2), farbe);
        maler.fillRect(QRect(aussen.left(), aussen.bottom() - 1, aussen.width(), 2), farbe);
        maler.fillRect(QRect(aussen.left(), aussen.top(), 2, aussen.height()), farbe);
        maler.fillRect(QRect(aussen.right() - 1, aussen.top(), 2, aussen.height()), farbe);
    } else {
        maler.setPen(QPen(Qt::darkGray, 0));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(aussen.adjusted(0, 0, -1, -1));
    }
}

void TMandelbrotKarte::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    // The point of the pixel under the mouse, its centre: the mouse
    // reports the pixel's top-left corner, whole at scale 1. On a scaled
    // screen the device pixels of one pixel choose alike, as the plot's
    // pointer tip does; the arrow keys reach every hundredth between.
    const auto mitte = [](qreal p) { return static_cast<long double>(std::floor(p)); };
    const QPointF p = ereignis->position();
    const std::int64_t re = Hundertstel(mitte(p.x()), width(), XMinH, XMaxH - XMinH, XMinH, XMaxH);
    const std::int64_t im = Hundertstel(mitte(p.y()), height(), YMaxH, YMinH - YMaxH, YMinH, YMaxH);
    TKomplexBruch neu;
    try {
        neu = {Kuerze({re, 100}), Kuerze({im, 100})};
    } catch (const Rechenfehler&) {
        // Kuerze of n/100 cannot fail; should the core ever throw here, the
        // click is ignored rather than let through a Qt frame.
        return;
    }
    Waehle(neu);
    ereignis->accept();
}

void TMandelbrotKarte::keyPressEvent(QKeyEvent* ereignis)
{
    const Qt::KeyboardModifiers andere =
        ereignis->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int k = ereignis->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int dRe = 0, dIm = 0;
    switch (ereignis->key()) {
    case Qt::Key_Left:
        dRe = -k;
        break;
    case Qt::Key_Right:
        dRe = k;
        break;
    case Qt::Key_Up:
        dIm = k;
        break;
    case Qt::Key_Down:
        dIm = -k;
        break;
    default:
        break;
    }
    if (andere != Qt::NoModifier || (dRe == 0 && dIm == 0)) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    ereignis->accept();
    std::optional<TBruch> teil;
    try {
        teil = dRe != 0 ? UmHundertstel(z2_.Re, dRe) : UmHundertstel(z2_.Im, dIm);
    } catch (const Rechenfehler&) {
        // Kuerze of n/100 cannot fail; should the core ever throw here, the
        // key is ignored rather than let through a Qt frame.
        return;
    }
    if (!teil)  // a zero denominator or beyond 64 bits: nothing to step from
        return;
    TKomplexBruch neu = z2_;
    (dRe != 0 ? neu.Re : neu.Im) = *teil;
    Waehle(neu);
}

void TMandelbrotKarte::Waehle(const TKomplexBruch& z2)
{
    SetzeZ2(z2);
    // A copy: the receiver may set another receiver while it runs.
    const std::function<void(const TKomplexBruch&)> wahl = wahl_;
    if (wahl)
        wahl(z2);
}
