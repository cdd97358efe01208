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

// Row names of the parameterised tests: each row's own name.
inline constexpr auto zeilenName = [](const auto& info) { return std::string(info.param.name); };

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

// Runs f and checks its result, or its error text when fehler is set.
template <typename T, typename F>
void pruefe(F f, const T& erwartet, const char* fehler)
{
    if (fehler) {
        try {
            const T r = f();
            ADD_FAILURE() << "no error, got " << testing::PrintToString(r);
        } catch (const Rechenfehler& e) {
            EXPECT_STREQ(e.what(), fehler);
        }
    } else {
        EXPECT_EQ(f(), erwartet);
    }
}

// The four binary operations of the fraction tables.
enum class Op { Add, Sub, Mul, Div };

inline TBruch rechne(Op op, TBruch a, TBruch b)
{
    switch (op) {
    case Op::Add:
        return BAdd(a, b);
    case Op::Sub:
        return BSub(a, b);
    case Op::Mul:
        return BMul(a, b);
    case Op::Div:
        return BDiv(a, b);
    }
    return {};
}

inline TKomplexBruch rechne(Op op, TKomplexBruch z1, TKomplexBruch z2)
{
    switch (op) {
    case Op::Add:
        return KBAdd(z1, z2);
    case Op::Sub:
        return KBSub(z1, z2);
    case Op::Mul:
        return KBMul(z1, z2);
    case Op::Div:
        return KBDiv(z1, z2);
    }
    return {};
}

// A row of the operation tables: two operands, the result or the error, and
// the overflow messages shown before either.
template <typename T>
struct OpFall {
    const char* name;
    Op op;
    T a, b;
    T erwartet;
    const char* fehler;  // nullptr: a result is expected
    int anzahlMeldungen;
};

template <typename T>
void PrintTo(const OpFall<T>& f, std::ostream* os)
{
    druckeName(f, os);
}

template <typename T>
class OperationsTabelle : public MitMeldungen<testing::TestWithParam<OpFall<T>>> {
protected:
    void PruefeZeile()
    {
        const OpFall<T>& f = this->GetParam();
        pruefe([&] { return rechne(f.op, f.a, f.b); }, f.erwartet, f.fehler);
        EXPECT_EQ(this->meldungen, std::vector<std::string>(f.anzahlMeldungen, kUeberlauf));
    }
};

// A call that must fail with exactly this text.
struct FehlerFall {
    const char* name;
    std::function<void()> aufruf;
    std::string text;
};

inline void PrintTo(const FehlerFall& fall, std::ostream* os) { druckeName(fall, os); }

// The fixture of the error tables; each file names its own suite after it.
class FehlerTabelle : public testing::TestWithParam<FehlerFall> {
protected:
    void PruefeText() const { EXPECT_EQ(fehlerVon(GetParam().aufruf), GetParam().text); }
};

}  // namespace zahltest
