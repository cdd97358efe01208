// Liang-Barsky for segments, Sutherland-Hodgman for polygons, both measured
// from the nearer end of each edge.
#include "zuschnitt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace Zuschnitt {

// The margin is 16 plus twice the pen width, counting a width below 1 as 1. A width of 3 gives 22,
// so a clip at left 0 with width 100 becomes links -22 and rechts 122. The right and bottom edges
// are taken as left plus width, one past QRect::right().
TRahmen Rand(const QRect& clip, int stiftBreite)
{
    const long double rand = 16.0L + 2.0L * std::max(stiftBreite, 1);
    return {clip.left() - rand,
        clip.top() - rand,
        clip.left() + clip.width() + rand,
        clip.top() + clip.height() + rand};
}

// A quarter of the largest value leaves room for the differences taken later: LDBL_MAX/4 minus
// -LDBL_MAX/4 is still finite.
long double Endlich(long double v) { return std::isinf(v) ? std::copysign(LDBL_MAX / 4, v) : v; }

TPixelPunkt Endlich(TPixelPunkt p) { return {Endlich(p.x), Endlich(p.y)}; }

long double Ferne(TPixelPunkt p) { return std::fabs(p.x) + std::fabs(p.y); }

bool SchneideZu(const TRahmen& k, TPixelPunkt& a, TPixelPunkt& b)
{
    // Both the direction and t are taken from the nearer end p, so the crossing points are rounded
    // at p's magnitude.
    const bool umgekehrt = Ferne(a) > Ferne(b);
    const TPixelPunkt p = umgekehrt ? b : a;
    const TPixelPunkt q = umgekehrt ? a : b;
    const long double dx = q.x - p.x;
    const long double dy = q.y - p.y;
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    // Keeps the part of the segment where r * t <= s.
    auto kante = [&](long double r, long double s) {
        if (r == 0.0L)
            return s >= 0.0L;
        const long double t = s / r;
        if (r < 0.0L) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!(kante(-dx, p.x - k.links) && kante(dx, k.rechts - p.x) && kante(-dy, p.y - k.oben) &&
            kante(dy, k.unten - p.y)))
        return false;
    // An end that is not cut keeps its exact value instead of being recomputed.
    const TPixelPunkt neuP = t0 > 0.0L ? TPixelPunkt{p.x + t0 * dx, p.y + t0 * dy} : p;
    const TPixelPunkt neuQ = t1 < 1.0L ? TPixelPunkt{p.x + t1 * dx, p.y + t1 * dy} : q;
    // The ends go back to the caller's order.
    a = umgekehrt ? neuQ : neuP;
    b = umgekehrt ? neuP : neuQ;
    return true;
}

namespace {

// Where a-b crosses the column x or the row y.
TPixelPunkt SchnittSpalte(TPixelPunkt a, TPixelPunkt b, long double x)
{
    // The ends straddle the column, so b.x != a.x.
    if (Ferne(a) > Ferne(b))
        std::swap(a, b);
    return {x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)};
}

TPixelPunkt SchnittZeile(TPixelPunkt a, TPixelPunkt b, long double y)
{
    if (Ferne(a) > Ferne(b))
        std::swap(a, b);
    return {a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), y};
}

}  // namespace

QVector<TPixelPunkt> SchneideZu(const TRahmen& k, QVector<TPixelPunkt> ecken)
{
    // Each pass walks the closed ring, with the last corner joined to the first. It keeps the
    // corners inside and adds a crossing wherever the side changes. Once a pass leaves nothing,
    // the later passes get an empty ring and return it.
    auto schneide = [&ecken](auto innen, auto schnitt) {
        QVector<TPixelPunkt> rest;
        for (qsizetype i = 0; i < ecken.size(); ++i) {
            const TPixelPunkt a = ecken[i];
            const TPixelPunkt b = ecken[(i + 1) % ecken.size()];
            if (innen(a))
                rest.push_back(a);
            if (innen(a) != innen(b))
                rest.push_back(schnitt(a, b));
        }
        ecken = std::move(rest);
    };
    schneide([&](TPixelPunkt p) { return p.x >= k.links; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittSpalte(a, b, k.links); });
    schneide([&](TPixelPunkt p) { return p.x <= k.rechts; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittSpalte(a, b, k.rechts); });
    schneide([&](TPixelPunkt p) { return p.y >= k.oben; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittZeile(a, b, k.oben); });
    schneide([&](TPixelPunkt p) { return p.y <= k.unten; },
        [&](TPixelPunkt a, TPixelPunkt b) { return SchnittZeile(a, b, k.unten); });
    return ecken;
}

}  // namespace Zuschnitt
