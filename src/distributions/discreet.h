#pragma once
// The hypergeometric and Poisson pages as plain functions: their table texts, key figures,
// vertical tops, largest values, tick labels and bars, drawn the binomial chart's way.
#include <QString>
#include <cstdint>
#include <functional>

#include "distributions/binomiaal.h"

namespace pm {

// Whether the tick of k carries a label on an axis up to kmax: every k below 20, otherwise the
// multiples of the label step at least one step below kmax, and kmax.
bool staaflabel(std::int32_t k, std::int32_t kmax);

// The bars of k = 0 .. kmax from the upper tail P(X >= k + 1) and the point probability, with an
// optional second value drawn as a dot (-1 where there is none). The box-plot values start from
// box and are set where the running tail crosses their levels.
tbinbalken staafbalken(std::int32_t kmax, bool cumulatief, int kolom, std::int32_t s, int links, int lengte,
                       long double ymax, int plothoogte, const std::function<long double(std::int32_t)>& staart,
                       const std::function<long double(std::int32_t)>& punt,
                       const std::function<long double(std::int32_t)>& stip, tbinboxplot box);

// ---- Hypergeometric: population N, subgroup D, sample n ----

// The failure of the sizes, or empty.
QString hyperfout(std::int32_t N, std::int32_t D, std::int32_t n);
long double hypervariantie(std::int32_t N, std::int32_t D, std::int32_t n);
// The top of the drawn probabilities; the vertical axis runs to 1.2 times it.
long double hyperbovenkant(std::int32_t N, std::int32_t D, std::int32_t n, bool cumulatief);
// Table cell of (kolom, rij); row 0 the header, row r >= 1 k = r - 1.
QString hypercel(int kolom, int rij, std::int32_t N, std::int32_t D, std::int32_t n);
// Rows of the table below its header.
int hyperrijen(std::int32_t D, std::int32_t n);
QString hyperverwachting(std::int32_t N, std::int32_t D, std::int32_t n);
QString hypersd(std::int32_t N, std::int32_t D, std::int32_t n);
tbinbalken hyperbalken(std::int32_t N, std::int32_t D, std::int32_t n, bool cumulatief, bool binomiaal, int kolom,
                       std::int32_t s, int links, int lengte, long double ymax, int plothoogte, tbinboxplot box);

// ---- Poisson with mean lambda ----

long double poissonbovenkant(long double lambda, bool cumulatief);
// The largest value before the round scale.
std::int32_t poissonkmax(long double lambda, long double top);
// The end of the round scale over 0 .. kmax.
std::int32_t poissonrond(std::int32_t kmax);
// Rows of the table for the kmax before the round scale.
int poissonrijen(std::int32_t kmax);
// Table cell of (kolom, rij) with the table starting at begin; empty for lambda <= 0.
QString poissoncel(int kolom, int rij, std::int32_t begin, long double lambda);
QString poissonsd(long double lambda);
tbinbalken poissonbalken(std::int32_t kmax, long double lambda, bool cumulatief, int kolom, std::int32_t s, int links,
                         int lengte, long double ymax, int plothoogte);

} // namespace pm

namespace pm {

// The laid-out chart of a bar page, kept for the bar redraw of a table click.
struct tstaafplot {
    bool klaar = false;
    int links = 0, lengte = 0, boven = 0, onder = 0;
    long double ymax = 1;
    std::int32_t kmax = 0;
    bool cumulatief = false;
};

} // namespace pm
