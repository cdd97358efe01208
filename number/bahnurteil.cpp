// The orbit's fate in words: escape, an exact cycle, or bounded so far.
#include "UKomplexK.h"

#include <cmath>
#include <cstring>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Covers the rounding of two squared moduli in extended reals (a few units
// of 2^-64 each) with room to spare.
constexpr long double Spielraum = 1.0L + 0x1p-56L;

struct T256 {
    u128 hoch;
    u128 tief;
};

// The full 256-bit product of two 128-bit numbers.
T256 Produkt(u128 a, u128 b)
{
    const u128 a0 = static_cast<u64>(a), a1 = a >> 64;
    const u128 b0 = static_cast<u64>(b), b1 = b >> 64;
    const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u128 mitte = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64), (mitte << 64) | static_cast<u64>(p00)};
}

// p / q² > r / s², decided on the exact products p·s² and r·q².
bool Groesser(const TBetragQuadratExakt& links, const TBetragQuadratExakt& rechts)
{
    const u128 linksNenner = static_cast<u128>(links.nenner) * links.nenner;
    const u128 rechtsNenner = static_cast<u128>(rechts.nenner) * rechts.nenner;
    const T256 l = Produkt(links.zaehler, rechtsNenner);
    const T256 r = Produkt(rechts.zaehler, linksNenner);
    return l.hoch != r.hoch ? l.hoch > r.hoch : l.tief > r.tief;
}

long double Wert(TBruch b)
{
    const TBruchBetrag n = Normiere(b);
    const long double x = static_cast<long double>(n.zaehler) / static_cast<long double>(n.nenner);
    return n.negativ ? -x : x;
}

long double BetragQuadrat(TKomplexBruch z)
{
    const long double x = Wert(z.Re);
    const long double y = Wert(z.Im);
    return x * x + y * y;
}

long double BetragQuadrat(TKomplex z) { return z.Re * z.Re + z.Im * z.Im; }

u64 Mische(u64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Both methods' keys in one type; zusatz tells them apart.
constexpr std::uint32_t BruchMarke = 4;
constexpr std::uint32_t RealMarke = 8;

template <typename Schluessel>
Schluessel BruchSchluessel(TKomplexBruch z)
{
    const TBruchBetrag re = Normiere(z.Re);
    const TBruchBetrag im = Normiere(z.Im);
    Schluessel s;
    s.wort[0] = re.zaehler;
    s.wort[1] = re.nenner;
    s.wort[2] = im.zaehler;
    s.wort[3] = im.nenner;
    s.zusatz = BruchMarke | (re.negativ ? 1u : 0u) | (im.negativ ? 2u : 0u);
    return s;
}

// The ten bytes of an extended real: significand, then sign and exponent;
// -0 is read as +0, so that the two zeros are one value.
void Bits(long double x, u64& signifikand, u64& exponent)
{
    const long double y = x + 0.0L;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &y, sizeof y);
    std::memcpy(&signifikand, bytes, 8);
    std::uint16_t e = 0;
    std::memcpy(&e, bytes + 8, 2);
    exponent = e;
}

template <typename Schluessel>
Schluessel RealSchluessel(TKomplex z)
{
    Schluessel s;
    Bits(z.Re, s.wort[0], s.wort[1]);
    Bits(z.Im, s.wort[2], s.wort[3]);
    s.zusatz = RealMarke;
    return s;
}

}  // namespace

std::size_t TBahnurteil::THash::operator()(const TSchluessel& s) const
{
    u64 h = Mische(s.zusatz);
    for (const u64 w : s.wort)
        h = Mische(h ^ w);
    return static_cast<std::size_t>(h);
}

void TBahnurteil::Beginne(TMethode methode, const TSchluessel& c, long double betragQuadratC)
{
    methode_ = methode;
    c_ = c;
    grenze_ = std::fmax(4.0L, betragQuadratC);
    gesehen_.clear();
    art_ = TBahnArt::Beschraenkt;
    ab_ = 0;
    periode_ = 0;
    gefunden_ = 0;
}

void TBahnurteil::Merke(const TSchluessel& z, bool entkommen)
{
    if (art_ != TBahnArt::Beschraenkt)
        return;
    if (entkommen) {
        art_ = TBahnArt::Entkommt;
        ab_ = n_;
    } else {
        const auto [eintrag, neu] = gesehen_.emplace(z, n_);
        if (neu)
            return;
        art_ = TBahnArt::Periodisch;
        ab_ = eintrag->second;
        periode_ = n_ - eintrag->second;
    }
    gefunden_ = n_;
    // The verdict stays until the next start; the values are not needed.
    gesehen_.clear();
}

bool TBahnurteil::Entkommen(TKomplexBruch z) const
{
    const TBetragQuadratExakt q = KBBetragQuadratExakt(z);
    if (q.gueltig && grenzeExakt_.gueltig)
        return Groesser(q, grenzeExakt_);
    // A zero denominator is no point of the plane and escapes nowhere.
    const long double s = BetragQuadrat(z);
    return std::isfinite(s) && s > grenze_ * Spielraum;
}

void TBahnurteil::Starte(TKomplexBruch z0, TKomplexBruch c)
{
    n_ = 0;
    methode_ = TMethode::Keine;
    Weiter(z0, c);
}

void TBahnurteil::Weiter(TKomplexBruch z, TKomplexBruch c)
{
    if (methode_ != TMethode::Keine)
        ++n_;
    const TSchluessel schluessel = BruchSchluessel<TSchluessel>(c);
    if (methode_ != TMethode::Bruch || !(schluessel == c_)) {
        Beginne(TMethode::Bruch, schluessel, BetragQuadrat(c));
        const TBetragQuadratExakt vier{true, 4, 1};
        const TBetragQuadratExakt q = KBBetragQuadratExakt(c);
        grenzeExakt_ = q.gueltig ? (Groesser(q, vier) ? q : vier) : TBetragQuadratExakt{};
    }
    Merke(BruchSchluessel<TSchluessel>(z), Entkommen(z));
}

void TBahnurteil::Starte(TKomplex z0, TKomplex c)
{
    n_ = 0;
    methode_ = TMethode::Keine;
    Weiter(z0, c);
}

void TBahnurteil::Weiter(TKomplex z, TKomplex c)
{
    if (methode_ != TMethode::Keine)
        ++n_;
    const TSchluessel schluessel = RealSchluessel<TSchluessel>(c);
    if (methode_ != TMethode::Real || !(schluessel == c_)) {
        Beginne(TMethode::Real, schluessel, BetragQuadrat(c));
        grenzeExakt_ = {};
    }
    Merke(RealSchluessel<TSchluessel>(z), BetragQuadrat(z) > grenze_ * Spielraum);
}

void TBahnurteil::Ueberlauf()
{
    if (methode_ == TMethode::Keine)
        return;
    // A verdict read from the value of this very step is withdrawn with it.
    if (art_ == TBahnArt::Beschraenkt || gefunden_ == n_) {
        art_ = TBahnArt::Unsicher;
        gesehen_.clear();
    }
}

std::string TBahnurteil::Text() const
{
    switch (art_) {
    case TBahnArt::Entkommt:
        return "entkommt ab n = " + GanzZuText(ab_);
    case TBahnArt::Periodisch:
        return (ab_ == 0 ? std::string() : "ab n = " + GanzZuText(ab_) + " ") +
            "periodisch, Periode " + GanzZuText(periode_);
    case TBahnArt::Unsicher:
        return "nach Überlauf nicht mehr sicher";
    case TBahnArt::Beschraenkt:
        break;
    }
    return methode_ == TMethode::Keine ? std::string() : "beschränkt bis n = " + GanzZuText(n_);
}
