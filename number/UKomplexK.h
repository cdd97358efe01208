// Number core: exact fractions of 64-bit integers, complex numbers over
// fractions and over extended reals, powers and roots, and the conversions
// between numbers and texts. Plain values and free functions; standard
// library only. Errors are thrown as Rechenfehler and never caught here.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------- types

// A fraction as typed or computed. No invariant: 3/-4, 0/5 and 5/0 are
// legal values; Kuerze gives the reduced form.
struct TBruch {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 0;
};

struct TKomplexBruch {
    TBruch Re;
    TBruch Im;
};

// The 80-bit extended real of x86-64 (64-bit significand).
struct TKomplex {
    long double Re = 0.0L;
    long double Im = 0.0L;
};

using TFeld = std::vector<TKomplex>;

// ---------------------------------------------------------------- errors

// The one error type of the arithmetic and the conversions. what() is the
// German text the user sees (UTF-8), without a trailing full stop.
class Rechenfehler : public std::runtime_error {
public:
    explicit Rechenfehler(const std::string& text) : std::runtime_error(text) {}
};

namespace Fehlertext {
// Integer division or remainder by 0, in particular Kuerze of 0/0.
inline constexpr const char* DivisionDurchNull = "Division durch Null";
// 0/0, root or logarithm of a negative number, a real that does not fit a
// 64-bit integer when rounded.
inline constexpr const char* UngueltigeOperation = "Ungültige Gleitkommaoperation";
// A non-zero real divided by 0, the logarithm of 0.
inline constexpr const char* DivisionDurchNullReal = "Gleitkommadivision durch Null";
// A result beyond the extended range, or beyond double where one is made.
inline constexpr const char* Ueberlauf = "Gleitkommaüberlauf";
// The overflow warning of the fraction arithmetic; a message, not an error.
inline constexpr const char* Ganzzahlueberlauf = "Ganzzahlüberlauf !!";
// TextZuZahl on a text that is not a number; the whole text is quoted,
// every byte of it, a NUL as the visible sign "␀" (U+2400), because the
// error's text travels as a C string.
std::string KeinGleitkommawert(const std::string& text);
}  // namespace Fehlertext

// ---------------------------------------------------------------- message seam

// The overflow warning "Ganzzahlüberlauf !!" goes through this seam. The
// window points it at a modal box; tests record the texts. Without a
// receiver a message is dropped.
using Meldungsempfaenger = std::function<void(const std::string&)>;
void SetzeMeldungsempfaenger(Meldungsempfaenger empfaenger);
void ZeigeMeldung(const std::string& text);

// ---------------------------------------------------------------- checked reals

// Extended-precision operations with the error rules of the arithmetic:
// invalid -> "Ungültige Gleitkommaoperation", x/0 -> "Gleitkommadivision
// durch Null", beyond the range -> "Gleitkommaüberlauf"; underflow is silent.
// Every result is checked on its own, so errors surface at the step that
// causes them, whatever the optimiser reorders.
namespace Real {
long double Add(long double a, long double b);
long double Sub(long double a, long double b);
long double Mul(long double a, long double b);
long double Div(long double a, long double b);
long double Wurzel(long double x);
long double Ln(long double x);
long double Log2(long double x);
long double Exp(long double x);
long double Sin(long double x);
long double Cos(long double x);
long double ArcTan(long double x);
// Rounds to the nearest integer, ties to even; fails unless it fits 64 bits.
std::int64_t RundeGanz(long double x);
// Rounds to double precision; fails beyond the double range.
double ZuDouble(long double x);
}  // namespace Real

// Zaehler / Nenner as extended reals, each converted exactly.
long double BruchZuZahl(TBruch b);

// ---------------------------------------------------------------- fractions

std::int64_t ggT(std::int64_t a, std::int64_t b);
TBruch Kuerze(TBruch x);
bool BIstNull(TBruch x);
TBruch BAdd(TBruch a, TBruch b);
TBruch BNeg(TBruch a);
TBruch BSub(TBruch a, TBruch b);
TBruch BMul(TBruch a, TBruch b);
TBruch BDiv(TBruch a, TBruch b);

// ---------------------------------------------------------------- complex fractions

TKomplexBruch KBKuerze(TKomplexBruch z);
TKomplexBruch KBAdd(TKomplexBruch z1, TKomplexBruch z2);
TKomplexBruch KBNeg(TKomplexBruch z);
TKomplexBruch KBSub(TKomplexBruch z1, TKomplexBruch z2);
TKomplexBruch KBMul(TKomplexBruch z1, TKomplexBruch z2);
TBruch KBBetragQuadrat(TKomplexBruch z);
TKomplexBruch KBKonj(TKomplexBruch z);
TKomplexBruch KBDiv(TKomplexBruch z1, TKomplexBruch z2);

// ---------------------------------------------------------------- complex reals

TKomplex KAdd(TKomplex a, TKomplex b);
TKomplex KSub(TKomplex a, TKomplex b);
TKomplex KMul(TKomplex a, TKomplex b);
TKomplex KDiv(TKomplex a, TKomplex b);
TKomplex KKonj(TKomplex z);
long double KBetragQuadrat(TKomplex z);
long double KBetrag(TKomplex z);

// ---------------------------------------------------------------- powers and roots

// The extended values nearest to pi/2, pi and 3pi/2.
inline constexpr long double PiHalbe = 1.57079632679489661923132169163975144209858L;
inline constexpr long double Pi = 3.14159265358979323846264338327950288419717L;
inline constexpr long double DreiPiHalbe = 4.71238898038468985769396507491925432629575L;

// The argument in (-pi/2, 3pi/2].
long double KArg(TKomplex z);
long double Potenz(long double basis, long double exponent);
TKomplex KPotenz(TKomplex z, long double x);

struct TWurzeln {
    TFeld wurzeln;  // root k at index k
    long double radius;  // modulus of every root
    long double winkel;  // KArg of z itself, not of a root
};
TWurzeln KWurzeln(TKomplex z, int n);
// The angle of root k among the n roots: (2 pi k + winkel) / n, with winkel
// the KArg of z.
long double WurzelWinkel(long double winkel, int n, int k);

// ---------------------------------------------------------------- number texts

// The general number format: 15 significant digits (a 5 in the 16th digit
// rounds up), fixed for 1E-4 <= |x| < 1E15, else "d,dddE-5"; comma always.
std::string ZahlZuText(long double x);
// x rounded to d decimals (0..37), as a double.
double RundeAuf(long double x, int d);
// "  re+i*im" with d decimals; the lead and the sign follow the unrounded parts.
std::string KZuText(TKomplex z, int d);
// Blanks, sign, digits with an optional comma, optional exponent ("E" or
// "e", an optional sign and at least one digit), blanks.
// Fails with "'s' ist kein gültiger Gleitkommawert" otherwise or when the
// value leaves the extended range.
long double TextZuZahl(const std::string& s);
std::string GanzZuText(std::int64_t i);
// A 32-bit integer: leading blanks, one optional sign, decimal digits or a
// hexadecimal number after "$", "x", "X", "0x" or "0X". Returns false for
// any other text; the exit handlers of the fraction fields swallow that.
bool TextZuGanz(const std::string& s, std::int32_t& wert);
// Splits at the first "/": numerator text and denominator text ("1" when
// there is no "/"). Nothing is trimmed.
void TeileBruchText(const std::string& text, std::string& zaehler, std::string& nenner);

// ---------------------------------------------------------------- polar form

// n = aussen² · innen with innen free of square factors; 0 gives {0, 1}.
// Bounded for every 64-bit n (Miller-Rabin and Pollard's rho, no trial
// division up to the square root).
struct TWurzelZerlegung {
    std::uint64_t aussen = 0;
    std::uint64_t innen = 0;
};
TWurzelZerlegung ZerlegeWurzel(std::uint64_t n);

// A fraction reduced to sign, magnitude and a positive denominator, read
// without overflow: -2^63 has the magnitude 2^63. 0 is never negative; a
// zero denominator stays 0 (x/0 becomes 1/0, 0/0 stays 0/0).
struct TBruchBetrag {
    bool negativ = false;
    std::uint64_t zaehler = 0;
    std::uint64_t nenner = 0;
};
TBruchBetrag Normiere(TBruch b);

// |z|² = zaehler / nenner², exactly and without overflow messages; nenner is
// the least common denominator of the reduced parts. gueltig is false where a
// denominator is 0 or where nenner would leave 64 bits or zaehler 127 bits.
struct TBetragQuadratExakt {
    bool gueltig = false;
    unsigned __int128 zaehler = 0;
    std::uint64_t nenner = 0;
};
TBetragQuadratExakt KBBetragQuadratExakt(TKomplexBruch z);

// The texts beside a result z, each one short line (about 30 characters).
// A value after "=" is exact for the z given; "≈" marks a rounded one, so
// nothing claims an exactness it does not have:
//   betrag       "r = 2·√2", "r = 29/50", "r ≈ 1,4142" (4 decimals)
//   winkel       "φ = 135° = 3π/4", "φ = 0°", "φ ≈ 53,13°" (2 decimals),
//                "φ nicht definiert" for z = 0; degrees in (-180°, 180°]
//   exponential  "z = 2·√2 · e^(i·3π/4)", "z = e^(-i·π/2)",
//                "z ≈ 5 · e^(i·0,9273)" (radians, 4 decimals), "z = 0"
//   gesprochen   the same in German words for screen readers
// An angle is exact when z lies on an axis or a diagonal; with fractions it
// is then also written as a multiple of pi (not for 0°). Minus signs are the
// ASCII "-" of every other number text; decimals as ZahlZuText writes them.
// A value rounded to -180° is written as 180°, and its radians as +3,1416.
struct TPolarform {
    std::string betrag;
    std::string winkel;
    std::string exponential;
    std::string gesprochen;
    long double r = 0.0L;  // |z|
    long double phi = 0.0L;  // arg z in radians, (-pi, pi]; 0 where undefined
    bool winkelDefiniert = false;  // false for z = 0 and a zero denominator
    bool betragExakt = false;
    bool winkelExakt = false;
};
// With fractions: r as a simplified root where it fits, else its decimal; a
// zero denominator gives "nicht definiert" texts. Never throws a Rechenfehler
// and never calls the message seam.
TPolarform PolarformBruch(TKomplexBruch z);
// With reals: decimals only. r counts as exact where Re², Im², their sum and
// the root are all exact in the extended format.
TPolarform PolarformReal(TKomplex z);

// ---------------------------------------------------------------- orbit verdict

// The fate of the orbit z(n+1) = z(n)² + c, judged step by step from the
// values the iteration computes. Escape: once |z(n)| > max(2, |c|) (strict)
// the orbit is certain to escape. With fractions this is decided exactly
// where the squared moduli fit 128 bits (KBBetragQuadratExakt); elsewhere,
// and with reals, by extended reals with a margin of 2^-56 relative, which
// errs towards not claiming it (the claim may then come a step late; "ab"
// stays true). Cycles: every value since the start is kept in a hash map;
// the first repeat gives the period. Reals repeat only exactly.
// A verdict once found stays until the next start. A change of c or of the
// method starts the judgement afresh at that step, since the earlier values
// belong to another map.
enum class TBahnArt { Beschraenkt, Entkommt, Periodisch, Unsicher };

class TBahnurteil {
public:
    // "Start" (after "z = 0" too): z0 is z(0).
    void Starte(TKomplexBruch z0, TKomplexBruch c);
    void Starte(TKomplex z0, TKomplex c);
    // One "Iteriere": z is z(n+1), computed with c.
    void Weiter(TKomplexBruch z, TKomplexBruch c);
    void Weiter(TKomplex z, TKomplex c);
    // The step that gave the last value warned of an integer overflow: no
    // verdict is claimed from that value on ("nach Überlauf nicht mehr
    // sicher"); a verdict found before it stays.
    void Ueberlauf();

    // "entkommt ab n = 5", "periodisch, Periode 2", "ab n = 2 periodisch,
    // Periode 1", "nach Überlauf nicht mehr sicher", "beschränkt bis n = 7";
    // empty before the first start.
    std::string Text() const;
    TBahnArt Art() const { return art_; }
    std::int64_t N() const { return n_; }
    std::int64_t Ab() const { return ab_; }  // escape or start of the cycle
    std::int64_t Periode() const { return periode_; }

private:
    // A value reduced to a canonical key: the sign bits and the four 64-bit
    // magnitudes of a fraction, or the bits of two extended reals.
    struct TSchluessel {
        std::uint64_t wort[4]{};
        std::uint32_t zusatz = 0;
        bool operator==(const TSchluessel&) const = default;
    };
    struct THash {
        std::size_t operator()(const TSchluessel& s) const;
    };
    enum class TMethode { Keine, Bruch, Real };

    void Beginne(TMethode methode, const TSchluessel& c, long double betragQuadratC);
    void Merke(const TSchluessel& z, bool entkommen);
    bool Entkommen(TKomplexBruch z) const;

    TMethode methode_ = TMethode::Keine;
    TSchluessel c_;
    // max(2, |c|)² as the exact zaehler / nenner² of KBBetragQuadratExakt,
    // or as an extended real where that does not fit or with reals.
    TBetragQuadratExakt grenzeExakt_;
    long double grenze_ = 4.0L;
    std::unordered_map<TSchluessel, std::int64_t, THash> gesehen_;
    std::int64_t n_ = 0;
    TBahnArt art_ = TBahnArt::Beschraenkt;
    std::int64_t ab_ = 0;
    std::int64_t periode_ = 0;
    std::int64_t gefunden_ = 0;  // the step whose value gave the verdict
};
