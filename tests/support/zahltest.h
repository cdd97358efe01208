// Shared pieces of the number-core tests: comparison and printing of the
// fraction types, readable row names, a message recorder and error capture.
#pragma once

#include "UKomplexK.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline bool operator==(const TBruch& x, const TBruch& y)
{
    return x.Zaehler == y.Zaehler && x.Nenner == y.Nenner;
}

inline bool operator==(const TKomplexBruch& x, const TKomplexBruch& y)
{
    return x.Re == y.Re && x.Im == y.Im;
}

inline void PrintTo(const TBruch& x, std::ostream* os) { *os << x.Zaehler << "/" << x.Nenner; }

inline void PrintTo(const TKomplexBruch& z, std::ostream* os)
{
    PrintTo(z.Re, os);
    *os << " + ";
    PrintTo(z.Im, os);
    *os << "·i";
}

namespace zahltest {

// The texts written out, so that a changed constant in the core shows.
inline constexpr const char* kUeberlauf = "Ganzzahlüberlauf !!";
inline constexpr const char* kDivNull = "Division durch Null";
inline constexpr const char* kGleitDivNull = "Gleitkommadivision durch Null";
inline constexpr const char* kUngueltig = "Ungültige Gleitkommaoperation";

// The start-up value of the window, -3/10 + 7/10 i, as its fields give it.
inline const TKomplex startwert{-3.0L / 10.0L, 7.0L / 10.0L};

template <typename Row>
std::string zeilenName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// A row prints as its name, which keeps test listings readable.
template <typename Row>
void druckeName(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// Records every message in order; each test starts and ends without a receiver.
template <typename Basis>
class MitMeldungen : public Basis {
protected:
    void SetUp() override
    {
        SetzeMeldungsempfaenger([this](const std::string& t) { meldungen.push_back(t); });
    }
    void TearDown() override { SetzeMeldungsempfaenger(nullptr); }

    std::vector<std::string> meldungen;
};

// The text of the Rechenfehler that f throws, or a marker when none.
inline std::string fehlerVon(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Rechenfehler& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

}  // namespace zahltest
