// Number texts: every field write and every read goes through these, so
// each conversion must stay well below what a user could notice.
#include "UKomplexK.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ZahlZuTextMessen(benchmark::State& state, long double x)
{
    for (auto _ : state) {
        std::string text = ZahlZuText(x);
        benchmark::DoNotOptimize(text);
    }
}

void TextZuZahlMessen(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        long double x = TextZuZahl(text);
        benchmark::DoNotOptimize(x);
    }
}

struct Zahl {
    const char* name;
    long double x;
};

// The start-up values and a typical modulus; then values near the 64-bit
// border, written in exponent form; then the far ends of the range.
const Zahl zahlen[] = {
    {"MinusNullKommaDrei", -0.3L},
    {"NullKommaSieben", 0.7L},
    {"Betrag", 1.52315462117278L},
    {"Int64Grenze", 4611686014132420609.0L},
    {"9_2E18", 9.2e18L},
    {"Groesste", 1.18973149535723176502e4932L},
    {"KleinsteDenormale", 3.64519953188247460253e-4951L},
};

struct Text {
    const char* name;
    const char* text;
};

const Text texte[] = {
    {"MinusNullKommaDrei", "-0,3"},
    {"NullKommaSieben", "0,7"},
    {"Betrag", "1,52315462117278"},
    {"Int64Grenze", "4611686014132420609"},
    {"9_2E18", "9,2E18"},
};

const bool registriert = [] {
    for (const Zahl& z : zahlen)
        benchmark::RegisterBenchmark(
            (std::string("BM_ZahlZuText_") + z.name).c_str(), ZahlZuTextMessen, z.x);
    for (const Text& t : texte)
        benchmark::RegisterBenchmark((std::string("BM_TextZuZahl_") + t.name).c_str(),
            TextZuZahlMessen,
            std::string(t.text));
    return true;
}();

}  // namespace
