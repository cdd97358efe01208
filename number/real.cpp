// Checked extended-precision operations. gcc ignores FENV_ACCESS, so the
// floating-point flags cannot be trusted at -O2; every result is judged by
// itself instead: NaN from non-NaN operands is invalid, infinity from finite
// operands is an overflow (or a division by zero where the divisor is 0).
#include "UKomplexK.h"

#include <cmath>

namespace {
[[noreturn]] void wirf(const char* text) { throw Rechenfehler(text); }

long double pruefe(long double r)
{
    if (std::isnan(r))
        wirf(Fehlertext::UngueltigeOperation);
    if (std::isinf(r))
        wirf(Fehlertext::Ueberlauf);
    return r;
}
// A logarithm of a negative number is invalid, that of 0 a division by 0.
long double Logarithmierbar(long double x)
{
    if (x < 0.0L)
        wirf(Fehlertext::UngueltigeOperation);
    if (x == 0.0L)
        wirf(Fehlertext::DivisionDurchNullReal);
    return x;
}

}  // namespace

namespace Real {

long double Add(long double a, long double b) { return pruefe(a + b); }
long double Sub(long double a, long double b) { return pruefe(a - b); }
long double Mul(long double a, long double b) { return pruefe(a * b); }

long double Div(long double a, long double b)
{
    if (b == 0.0L)
        wirf(a == 0.0L || std::isnan(a) ? Fehlertext::UngueltigeOperation
                                        : Fehlertext::DivisionDurchNullReal);
    return pruefe(a / b);
}

long double Wurzel(long double x)
{
    if (x < 0.0L)
        wirf(Fehlertext::UngueltigeOperation);
    return pruefe(std::sqrt(x));
}

long double Ln(long double x) { return pruefe(std::log(Logarithmierbar(x))); }
long double Log2(long double x) { return pruefe(std::log2(Logarithmierbar(x))); }

long double Exp(long double x) { return pruefe(std::exp(x)); }
long double Sin(long double x) { return pruefe(std::sin(x)); }
long double Cos(long double x) { return pruefe(std::cos(x)); }
long double ArcTan(long double x) { return pruefe(std::atan(x)); }

std::int64_t RundeGanz(long double x)
{
    const long double r = std::nearbyint(x);
    // [-2^63, 2^63) is exactly the range of int64; NaN fails both tests.
    if (!(r >= -0x1p63L && r < 0x1p63L))
        wirf(Fehlertext::UngueltigeOperation);
    return static_cast<std::int64_t>(r);
}

double ZuDouble(long double x)
{
    const double d = static_cast<double>(x);
    if (std::isnan(d))
        wirf(Fehlertext::UngueltigeOperation);
    if (std::isinf(d))
        wirf(Fehlertext::Ueberlauf);
    return d;
}

}  // namespace Real

long double BruchZuZahl(TBruch b)
{
    return Real::Div(static_cast<long double>(b.Zaehler), static_cast<long double>(b.Nenner));
}
