// Number core: exact fractions of 64-bit integers, complex numbers over
// fractions and over extended reals, powers and roots, and the conversions
// between numbers and texts. Plain values and free functions; standard
// library only. Errors are thrown as Rechenfehler and never caught here.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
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
