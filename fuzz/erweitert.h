// Reads an 80-bit extended value from ten arbitrary bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Only canonical finite encodings count: the explicit integer bit must be set
// exactly when the exponent is not zero. Pseudo-denormals and unnormals are
// patterns no arithmetic produces, and glibc and the processor read them
// differently.
inline bool LiesErweitert(const std::uint8_t* daten, long double& x)
{
    std::uint64_t signifikand = 0;
    std::uint16_t vorzeichenExponent = 0;
    std::memcpy(&signifikand, daten, 8);
    std::memcpy(&vorzeichenExponent, daten + 8, 2);
    const bool ganzzahlbit = (signifikand >> 63) != 0;
    const bool exponentNull = (vorzeichenExponent & 0x7FFF) == 0;
    if (ganzzahlbit == exponentNull)
        return false;
    std::memcpy(&x, daten, 10);
    return std::isfinite(x);
}
