// The polar form of a result: modulus and argument as short German texts
// for the window, in words for screen readers, and as numbers for drawing.
// With fractions the texts are exact where the value is (a simplified root,
// a multiple of pi); everything rounded is marked with "≈".
#include "UKomplexK.h"

#include <cmath>
#include <numeric>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Every 64-bit integer fits; a longer exact text would crowd the window's
// line, and the decimal replaces it.
constexpr std::size_t LaengsterExakterBetrag = 20;

constexpr int BetragStellen = 4;
constexpr int GradStellen = 2;
constexpr int BogenStellen = 4;

// A modulus or an angle as text, words, value and whether the text is exact.
struct TTeil {
    std::string text;
    std::string worte;
    long double wert = 0.0L;
    bool exakt = false;
};

// The argument: an exact multiple k·pi/4 (k in -3..4) or a rounded value.
struct TArgument {
    bool definiert = false;
    bool exakt = false;
    int achtel = 0;  // k where exakt
    long double wert = 0.0L;
};

std::size_t Zeichen(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string Ganz(u64 x) { return std::to_string(x); }

// A leading minus read as a word.
std::string Vorgelesen(const std::string& zahl)
{
    return !zahl.empty() && zahl[0] == '-' ? "minus " + zahl.substr(1) : zahl;
}

// x with the given decimals. Where RundeAuf fails (x·10^d beyond 64 bits,
// x beyond double) or would leave 0 of a non-zero x, the general format
// writes it with 15 significant digits instead.
std::string Dezimal(long double x, int stellen, bool& exakt)
{
    exakt = false;
    try {
        const double gerundet = RundeAuf(x, stellen);
        if (gerundet != 0.0 || x == 0.0L) {
            exakt = static_cast<long double>(gerundet) == x;
            return ZahlZuText(gerundet);
        }
    } catch (const Rechenfehler&) {
    }
    return ZahlZuText(x);
}

TTeil DezimalBetrag(long double r, bool wertExakt)
{
    TTeil t;
    t.text = Dezimal(r, BetragStellen, t.exakt);
    t.exakt = t.exakt && wertExakt;
    t.worte = t.text;
    t.wert = r;
    return t;
}

// a·√w / n as text and words.
TTeil Wurzelform(u64 a, u64 w, u64 n)
{
    TTeil t;
    t.exakt = true;
    if (w == 1) {
        t.text = Ganz(a);
        t.worte = t.text;
    } else {
        t.text = (a == 1 ? "" : Ganz(a) + "·") + "√" + Ganz(w);
        t.worte = (a == 1 ? "" : Ganz(a) + " mal ") + "Wurzel aus " + Ganz(w);
    }
    if (n != 1) {
        t.text += "/" + Ganz(n);
        t.worte += (w == 1 ? " durch " : ", geteilt durch ") + Ganz(n);
    }
    t.wert = static_cast<long double>(a) * std::sqrt(static_cast<long double>(w)) /
        static_cast<long double>(n);
    return t;
}

// The floor of the square root of a 128-bit number.
u128 GanzeWurzel128(u128 n)
{
    u128 w = static_cast<u128>(std::sqrt(static_cast<long double>(n)));
    while (w * w > n)
        --w;
    while ((w + 1) * (w + 1) <= n)
        ++w;
    return w;
}

// r = √zaehler / nenner: the square factors of the numerator leave the root,
// then the fraction in front of it is reduced. A numerator beyond 64 bits is
// exact only as a perfect square.
bool ExakterBetrag(const TBetragQuadratExakt& q, TTeil& betrag)
{
    if (!q.gueltig)
        return false;
    u64 aussen = 0;
    u64 innen = 1;
    if (q.zaehler >> 64 == 0) {
        const TWurzelZerlegung z = ZerlegeWurzel(static_cast<u64>(q.zaehler));
        aussen = z.aussen;
        innen = z.innen;
    } else {
        const u128 w = GanzeWurzel128(q.zaehler);
        if (w * w != q.zaehler)
            return false;
        aussen = static_cast<u64>(w);
    }
    const u64 g = std::gcd(aussen, q.nenner);
    betrag = Wurzelform(aussen / g, innen, q.nenner / g);
    return Zeichen(betrag.text) <= LaengsterExakterBetrag;
}

long double Wert(const TBruchBetrag& b)
{
    const long double x = static_cast<long double>(b.zaehler) / static_cast<long double>(b.nenner);
    return b.negativ ? -x : x;
}

// The angle k·pi/4 for a point on an axis or a diagonal, from the signs of
// the parts and whether their magnitudes are equal.
TArgument Exakt(int achtel)
{
    TArgument a;
    a.definiert = true;
    a.exakt = true;
    a.achtel = achtel;
    a.wert = Pi * static_cast<long double>(achtel) / 4.0L;
    return a;
}

TArgument Argument(bool reNull,
    bool imNull,
    bool reNegativ,
    bool imNegativ,
    bool gleicherBetrag,
    long double x,
    long double y)
{
    if (reNull && imNull)
        return {};
    if (imNull)
        return Exakt(reNegativ ? 4 : 0);
    if (reNull)
        return Exakt(imNegativ ? -2 : 2);
    if (gleicherBetrag) {
        const int k = reNegativ ? 3 : 1;
        return Exakt(imNegativ ? -k : k);
    }
    TArgument a;
    a.definiert = true;
    a.wert = std::atan2(y, x);
    return a;
}

std::string PiText(int achtel)
{
    switch (achtel < 0 ? -achtel : achtel) {
    case 1:
        return "π/4";
    case 2:
        return "π/2";
    case 3:
        return "3π/4";
    case 4:
        return "π";
    default:
        return "0";
    }
}

std::string PiWorte(int achtel)
{
    switch (achtel < 0 ? -achtel : achtel) {
    case 1:
        return "Pi Viertel";
    case 2:
        return "Pi Halbe";
    case 3:
        return "drei Pi Viertel";
    case 4:
        return "Pi";
    default:
        return "0";
    }
}

TPolarform Baue(const TTeil& betrag, const TArgument& argument, bool mitPi)
{
    TPolarform p;
    p.r = betrag.wert;
    p.betragExakt = betrag.exakt;
    p.betrag = std::string("r ") + (betrag.exakt ? "= " : "≈ ") + betrag.text;
    std::string worte = "Betrag: " + std::string(betrag.exakt ? "" : "ungefähr ") + betrag.worte;

    if (!argument.definiert) {
        p.winkel = "φ nicht definiert";
        p.exponential = "z = 0";
        p.gesprochen = worte + "; Winkel: nicht definiert";
        return p;
    }
    p.winkelDefiniert = true;
    p.winkelExakt = argument.exakt;
    p.phi = argument.wert;

    std::string bogen;
    bool negativ = false;
    bool bogenExakt = false;
    if (argument.exakt) {
        const std::string grad = GanzZuText(std::int64_t{45} * argument.achtel);
        p.winkel = "φ = " + grad + "°";
        worte += "; Winkel: " + Vorgelesen(grad) + " Grad";
        if (mitPi && argument.achtel != 0) {
            const std::string pi = (argument.achtel < 0 ? "-" : "") + PiText(argument.achtel);
            p.winkel += " = " + pi;
            worte += ", gleich " + std::string(argument.achtel < 0 ? "minus " : "") +
                PiWorte(argument.achtel);
        }
        negativ = argument.achtel < 0;
        if (mitPi || argument.achtel == 0) {
            bogen = PiText(argument.achtel);
            bogenExakt = true;
        }
    }
    if (!bogenExakt) {
        // (-180°, 180°]: a value that rounds to the lower end is written as the upper.
        const long double grad = argument.wert * 180.0L / Pi;
        const bool untenRand = RundeAuf(grad, GradStellen) == -180.0;
        negativ = argument.wert < 0 && !untenRand;
        bool exakt = false;
        bogen = Dezimal(std::fabs(argument.wert), BogenStellen, exakt);
        if (!argument.exakt) {
            const std::string gradText = untenRand ? "180" : Dezimal(grad, GradStellen, exakt);
            p.winkel = "φ ≈ " + gradText + "°";
            worte += "; Winkel: ungefähr " + Vorgelesen(gradText) + " Grad";
        }
    }
    const bool alleExakt = betrag.exakt && bogenExakt;
    const std::string faktor = betrag.exakt && betrag.text == "1" ? "" : betrag.text + " · ";
    p.exponential = std::string("z ") + (alleExakt ? "= " : "≈ ") + faktor +
        (negativ ? "e^(-i·" : "e^(i·") + bogen + ")";
    p.gesprochen = worte;
    return p;
}

TPolarform NichtDefiniert()
{
    TPolarform p;
    p.betrag = "r nicht definiert";
    p.winkel = "φ nicht definiert";
    p.exponential = "z nicht definiert";
    p.gesprochen = "Betrag und Winkel nicht definiert";
    p.r = std::nanl("");
    return p;
}

// Whether r is the exact modulus: Re², Im², their sum and r² all leave no
// remainder. Tiny parts are excluded, where a remainder could underflow.
bool BetragExakt(long double re, long double im, long double r)
{
    constexpr long double Kleinste = 0x1p-8000L;
    for (const long double t : {re, im})
        if (t != 0.0L && std::fabs(t) < Kleinste)
            return false;
    long double a = re * re;
    long double b = im * im;
    if (std::fma(re, re, -a) != 0.0L || std::fma(im, im, -b) != 0.0L)
        return false;
    if (a < b)
        std::swap(a, b);
    const long double s = a + b;
    if (b - (s - a) != 0.0L || !std::isfinite(s))
        return false;
    return std::fma(r, r, -s) == 0.0L;
}

}  // namespace

TPolarform PolarformBruch(TKomplexBruch z)
{
    const TBruchBetrag re = Normiere(z.Re);
    const TBruchBetrag im = Normiere(z.Im);
    if (re.nenner == 0 || im.nenner == 0)
        return NichtDefiniert();
    const long double x = Wert(re);
    const long double y = Wert(im);

    TTeil betrag;
    const TBetragQuadratExakt q = KBBetragQuadratExakt(z);
    if (!ExakterBetrag(q, betrag)) {
        const long double r = q.gueltig
            ? std::sqrt(static_cast<long double>(q.zaehler)) / static_cast<long double>(q.nenner)
            : std::hypot(x, y);
        betrag = DezimalBetrag(r, false);
    }
    // Reduced fractions are equal exactly when their parts are.
    const bool gleich = re.zaehler == im.zaehler && re.nenner == im.nenner;
    const TArgument argument =
        Argument(re.zaehler == 0, im.zaehler == 0, re.negativ, im.negativ, gleich, x, y);
    return Baue(betrag, argument, true);
}

TPolarform PolarformReal(TKomplex z)
{
    if (!std::isfinite(z.Re) || !std::isfinite(z.Im))
        return NichtDefiniert();
    const long double r = std::hypot(z.Re, z.Im);
    const TTeil betrag = DezimalBetrag(r, BetragExakt(z.Re, z.Im, r));
    const TArgument argument = Argument(z.Re == 0.0L,
        z.Im == 0.0L,
        z.Re < 0.0L,
        z.Im < 0.0L,
        std::fabs(z.Re) == std::fabs(z.Im),
        z.Re,
        z.Im);
    return Baue(betrag, argument, false);
}
