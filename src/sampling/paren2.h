#pragma once
// The pairs of samples of the two-population window and the statistic of their difference:
// drawing pairs ahead, the statistics of a pair, the null distribution of each statistic with
// its separators and axis bounds, and re-plotting every pair when the statistic changes.
//
// A statistic that cannot be computed is ongedefinieerd and so plotted nowhere: Welch t, F and
// Levene F of a pair with a sample of one, and every statistic whose divisor is 0 (pooled t
// with N = 2 or no spread at all, F with s2 = 0, Welch with both spreads 0, Levene with
// Q1 + Q2 = 0). The pooled t of a sample of one takes its variance from the other sample.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "maths/verdeling.h"
#include "sampling/populaties2.h"
#include "sampling/varssampling.h"

namespace pm {

// ComboBox2, the numeric kinds.
namespace paarstatistiek {
enum : std::int32_t { tgepoold = 0, wilcoxon = 1, fverhouding = 2, levene = 3 };
}
// ComboBox3, Proportions.
namespace proportiestatistiek2 {
enum : std::int32_t { z = 0, chikwadraat = 1 };
}

// Levene's F from the summaries of two sorted lists (S in absafwijkingen, Q in kwadratenabs).
long double levenef(const tuitkomst& k1, const tuitkomst& k2);

// Fills the pair's summaries and statistics from two sorted lists whose summaries are computed.
void vulnumeriekpaar(tuitkomst2& p, const tsortlist& lijst1, const tsortlist& lijst2);
// Fills a Proportions pair from its sizes and counts of ones: proportions, z and chi-square.
void vulproportiepaar(tuitkomst2& p, std::int32_t n1, std::int32_t n2, std::int32_t a, std::int32_t b);
// The stored statistic that `keuze` (ComboBox3 for Proportions, else ComboBox2) plots.
long double gekozenstatistiek(const tuitkomst2& p, bool proporties, std::int32_t keuze);

// The value where the distribution function of v reaches p, by bisection over a bracket widened
// until it holds the point, to a relative 1e-10; ongedefinieerd when v has no distribution.
long double verdelingspunt(const tverdeling& v, long double p);

// aanpassenverdeling and grenzenbepalen: the null distribution, the separators' start values
// and the axis bounds. Levene leaves the lower separator where it was (onderblijft).
struct tnulkeuze2 {
    tverdeling verdeling;
    long double onder = 0, boven = 0;
    bool onderblijft = false;
    long double asonder = 0, asboven = 0;
    long double m = 0, s = 0; // the Wilcoxon mean and standard deviation
};
tnulkeuze2 nulkeuze2(bool proporties, std::int32_t keuze, std::int32_t n1, std::int32_t n2);

// What a pair is drawn from: the kind, the sample sizes, the normal parameters and proportions
// of both populations, and the populations for the shaped kinds.
struct tparenbron {
    std::int32_t soort = populatiesoort2::normaal;
    std::int32_t n1 = 6, n2 = 15;
    std::array<long double, 2> gemiddelde{0, 0}, sd{1, 1}, proportie{0.3L, 0.3L};
    const ttweepopulaties* populaties = nullptr;
    std::int32_t keuze = 0;
};

// The lowest and highest plotted statistic so far.
struct tstatistiekbereik {
    long double laagste = 0, hoogste = 0;
    void neem(long double x);
};

// opvoorraad of the window: appends k new pairs, each with its samples, and widens the range.
void trekparen(std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, const tparenbron& bron, std::int32_t k,
               tstatistiekbereik& bereik);

// ComboBox2Change steps 2 and 3: every pair (drawn ahead included) plots the new statistic and
// the range, set to the axis bounds by the caller, widens to it. The sorted statistics are made
// anew from the first `getoond` pairs with a defined statistic, sorted and summarised, so that
// they hold exactly the new statistics of the shown pairs.
void herplotparen(std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, std::int32_t getoond, bool proporties,
                  std::int32_t keuze, tstatistiekbereik& bereik, tsortlist& gesorteerd);

// The horizontal range and classes of the statistic band: with pairs a tenth beyond the lowest
// and highest statistic, class width (hi - lo) / 100 (1 when it differs from 1 by less than
// 0.5), classes round((maximum - minimum) / width) + 1; without pairs the axis bounds.
struct tstatistiekas2 {
    long double minimum = 0, maximum = 1;
    long double klassebreedte = 1;
    std::int32_t klassen = 1;
};
tstatistiekas2 statistiekas2(bool paren, const tstatistiekbereik& bereik, long double asonder, long double asboven);

// The histogram's count per class of the first `getoond` pairs whose statistic lies on the
// axis: class trunc((x - minimum) / width).
std::vector<std::int32_t> klassentellingen2(const std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten,
                                            std::int32_t getoond, const tstatistiekas2& as);

// The vertical maximum of the sample band's bar view: the next multiple of 50 above a largest
// count of at least 80, else the next multiple of 25 above it.
std::int32_t staafmaximum2(std::int32_t grootste);

} // namespace pm
