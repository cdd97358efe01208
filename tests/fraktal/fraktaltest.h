// Shared pieces of the set tests: readable row names and a one-pixel job.
#pragma once

#include "UFraktalK.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace fraktaltest {

// Rows are named by their `name` field.
template <class Fall>
void druckeName(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

struct ZeilenName {
    template <class Fall>
    std::string operator()(const testing::TestParamInfo<Fall>& info) const
    {
        return info.param.name;
    }
};

// The count of the single point (x, y), as a grid of one pixel.
inline std::uint32_t ZahlAm(TMengenArt art,
    double x,
    double y,
    double cRe,
    double cIm,
    std::uint32_t grenze,
    TRechenweg weg)
{
    TMengenAuftrag auftrag;
    auftrag.Ansicht = {x, 0.0, y, 0.0, 1, 1};
    auftrag.Art = art;
    auftrag.cRe = cRe;
    auftrag.cIm = cIm;
    auftrag.Grenze = grenze;
    return BerechneMenge(auftrag, {}, weg, 1).value().Zaehler.at(0);
}

inline const char* WegName(TRechenweg weg) { return weg == TRechenweg::Simd ? "SIMD" : "skalar"; }

}  // namespace fraktaltest
