#pragma once
// What the proportion-sampling lesson makes of a run, without widgets: the classes, axes and
// stacked markers of the results view and of the test picture (one layout serves both), the
// margin of error in counts, the critical limits with and without theory, the comparison with a
// given count and its sentence, each sample's confidence interval and the correct count, the
// sorting of the samples and the samples as a data set. samplebelgtekenen.cpp paints it.
//
// A count k is a sample's number of blue; n the run's sample size, p its hidden proportion, S
// the samples drawn. Limits are counts: the rejection region is k <= L or k >= H, with L = -1
// and H = n + 1 where there is none.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "resampling/samplebelg.h"
#include "sampling/propmodel.h"

namespace pm {

class tsetup;

// --- Classes and layout of the two stacked-marker pictures ---

struct tsbklassen {
    std::int32_t lo = 0, hi = 0; // counts at the ends of the range
    std::int32_t w = 1;          // class width in counts
    std::int32_t klassen = 1;
    std::int32_t markerbreedte = 20, kolombreedte = 20;
    long double asmin = 0, asmax = 0, stap = 0.05L, eerstestreep = 0;
    std::int32_t klasse(std::int32_t k) const { return (k - lo) / w; }
};
// The range and classes for a picture W pixels wide; `rechthoek` with S > 50 narrows the classes
// until the central one expects at most 30 samples.
tsbklassen samplebelgklassen(std::int32_t W, std::int32_t n, long double p, std::int32_t S, bool rechthoek);

enum class tsbbeeldsoort { resultaten, toets };

struct tsbmarker {
    std::int32_t monster = 0; // index of the sample
    std::int32_t x = 0;       // left of a bar, centre of a circle
    std::int32_t boven = 0, onder = 0;
    bool getekend = true; // a circle too near the top is left out
};
struct tsbbeeld {
    tsbklassen klassen;
    std::int32_t horlinks = 0, horrechts = 0, hory = 0;
    std::int32_t vertx = 0, vertboven = 0, vertonder = 0;
    std::int32_t vertmaximum = 20;
    long double ppc = 0;
    long double dx = 0;
    bool rond = true;
    std::int32_t markerbreedte = 20;   // of a bar
    std::vector<std::int32_t> telling; // samples per class, classes + 1 entries
    std::vector<tsbmarker> markers;    // samples outside the classes have none
};
// Lays both axes out on `assen` and stacks the markers of the first S samples in their order.
tsbbeeld samplebelgbeeld(t_assen& assen, tsbbeeldsoort soort, std::int32_t W, std::int32_t H, std::int32_t teksthoogte,
                         std::int32_t regelhoogte, const QFont& font, const ttekstmaat& maat, const tsample& run,
                         bool rond);

// --- Margin of error ---

struct tsbmarge {
    std::int32_t lo = 0, hi = 0; // counts within the margin, both included
    bool binnen(std::int32_t k) const { return k >= lo && k <= hi; }
};
tsbmarge samplebelgmarge(std::int32_t n, long double p, long double procent);
std::int32_t telbinnenmarge(const tsample& run, const tsbmarge& m);

// --- Tests ---

enum class tsbzijde { links = 0, rechts = 1, tweezijdig = 2 };
struct tsbgrenzen {
    std::int32_t L = -1, H = 0;
};
// With theory: binomial limits, alpha / 2 on each side when two-sided.
tsbgrenzen theoriegrenzen(std::int32_t n, long double p, long double alpha, tsbzijde zijde);
// One-sided empirical limit; none without samples or with alpha outside (0, 1).
std::optional<std::int32_t> bepaalgrens(const tsample& run, tsbzijde zijde, long double alpha);
struct tsbacceptatie {
    std::int32_t laag = 0, hoog = 0; // both accepted
    long double marge = 0;
    std::int32_t binnen = 0; // samples with laag <= k <= hoog
};
// Two-sided empirical acceptance interval holding at least the share c of the samples. Refused
// (none) for c outside (0, 1): at 1 or more the widening would never end.
std::optional<tsbacceptatie> bepalengrenzen(const tsample& run, long double c);
// Without theory: from the samples; two-sided through bepalengrenzen with 1 - alpha.
std::optional<tsbgrenzen> empirischegrenzen(const tsample& run, long double alpha, tsbzijde zijde);

struct tsbvergelijking {
    std::int32_t kleinerofgelijk = 0, groterofgelijk = 0, extreem = 0;
    std::int32_t c1 = 0, c2 = 0;
};
tsbvergelijking vergelijk(const tsample& run, std::int32_t K);
QString vergelijkzin(const tsbvergelijking& v, std::int32_t K, std::int32_t S, tsbzijde zijde);
// A typed significance level as a fraction; none when it is no number or not in (0, 0.9).
std::optional<long double> leessignificantie(const QString& tekst);
// A typed confidence level as a fraction; none when it is no number or not in (0, 1).
std::optional<long double> leesbetrouwbaarheid(const QString& tekst);

// --- Confidence intervals ---

struct tsbintervalinstelling {
    bool theorie = true;
    long double marge = 0;           // the empirical margin without theory
    bool zonderteruglegging = false; // from the shown population: the finite-population factor
    ttrouwgrenzen grenzen;
};
struct tsbinterval {
    long double onder = 0, boven = 0;
    // Both bounds included. A bound is p-hat -/+ a margin that was itself measured from p, so a
    // bound that is p can land a rounding step beyond it: within that step it counts as p.
    bool bevat(long double p) const
    {
        const long double stap = 16 * std::numeric_limits<long double>::epsilon() *
                                 std::max({1.0L, std::fabs(onder), std::fabs(boven), std::fabs(p)});
        return onder - stap <= p && p <= boven + stap;
    }
};
tsbinterval samplebelginterval(const tsbintervalinstelling& s, const tsample& run, std::int32_t k);
std::int32_t telcorrect(const tsbintervalinstelling& s, const tsample& run);
// The grid's text of an interval: "(%.3f ; " and "%.3f )", a negative bound with a blank right
// after its minus sign: "(- 0.149 ; 0.149 )".
QString samplebelgintervaltekst(const tsbinterval& i);

// The proportion axis of the interval grid: 0 to 1 below n = 20, else a round scale of
// p -/+ 1.5 / sqrt(n) with 4 decimals.
void samplebelgintervalas(t_as& as, std::int32_t n, long double p);

// --- Painting the two pictures on `beeld`, already of the panel's size ---

struct tsbresultaatopties {
    bool rond = true;
    bool marge = true; // "Margin of Error" checked
    long double procent = 2;
    bool normaal = false; // "Normal distribution" checked
    bool geheim = true;   // the profile's mark of p
    std::int32_t regelhoogte = 13;
};
// The results view; returns the samples within the margin (every sample, drawn or not).
std::int32_t tekenresultaten(QImage& beeld, t_assen& assen, std::int32_t teksthoogte, const tsample* run,
                             const tsbresultaatopties& o);

struct tsbtoetsopties {
    bool rond = true;
    bool theorie = true;
    bool significant = true;
    std::optional<long double> alpha; // none: the level is no valid number
    tsbzijde zijde = tsbzijde::tweezijdig;
    bool vergelijken = true;
    std::int32_t K = 0;
    std::int32_t regelhoogte = 13;
};
struct tsbtoetsuitslag {
    bool getekend = false;             // a run with samples was drawn
    std::optional<tsbgrenzen> grenzen; // only with a valid level
    tsbvergelijking vergelijking;
    std::int32_t geaccepteerd = 0;
    std::vector<std::int32_t> rood; // samples drawn red
};
tsbtoetsuitslag tekentoets(QImage& beeld, t_assen& assen, std::int32_t teksthoogte, const tsample* run,
                           const tsbtoetsopties& o);

// --- The samples ---

// Sorts the counts ascending (quicksort, middle pivot) and moves the records along.
void samplebelgsorteer(tsample& run, tsteekproefwaarden& waarden);
// "Number blue" (Integer) and "Proportion blue" (Number, 3 decimals), a case per sample.
std::unique_ptr<tsetup> samplebelgsetup(const tsample& run);

} // namespace pm
