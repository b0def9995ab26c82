/*
 * Turns an analysis result into plot coordinates: a value becomes a height, a position an x, and a
 * line index a fitted value, marker and colour. anova2waardeas has to scale the axis before
 * anova2layout runs, because the layout divides the pixel height by that axis range. The layout
 * then keeps slope, intercept and positions, so y() no longer needs the axis.
 */
#include "stattests/anova2plot.h"

#include <cmath>

#include "core/assen.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/vars.h"
#include "stattests/anova2.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    const std::int64_t r = roundHalfEven(checked(x));
    // Compared in 64 bits, because narrowing first would turn a huge value into a wrong pixel
    // instead of RangeError.
    if (r < INT32_MIN || r > INT32_MAX)
        throw RangeError();
    return static_cast<std::int32_t>(r);
}

} // namespace

std::int32_t tanova2indeling::y(long double v) const
{
    return rond(a * v + b);
}

void anova2waardeas(const tanova2resultaat& r, t_as& as)
{
    // Written as a negation so that a NaN bound is refused too.
    if (!(r.laagstegemiddelde <= r.hoogstegemiddelde))
        throw RangeError();
    long double start = 0, eerste = 0;
    std::int32_t intervallen = 4;
    schaalbereik(3, r.laagstegemiddelde, r.hoogstegemiddelde, start, eerste, intervallen);
    as.horizontaal = 0;
    as.aantalintervallen = intervallen;
    as.minimum = start;
    // eerste − start is one interval: start 10, eerste 15 and 4 intervals give a maximum of 30.
    as.maximum = checked(start + intervallen * (eerste - start));
}

std::vector<std::int32_t> anova2posities(std::int32_t breedte, std::int32_t links, std::int32_t L)
{
    std::vector<std::int32_t> x;
    // Dividing by L + 1 keeps the first and last position off the edges: breedte 500, links 80 and
    // L = 3 give 185, 290 and 395.
    for (std::int32_t k = 1; k <= L; ++k)
        x.push_back(rond(static_cast<long double>(breedte - links) * k / (L + 1)) + links);
    return x;
}

tanova2indeling anova2layout(t_as& as, std::int32_t breedte, std::int32_t hoogte, std::int32_t th,
                             std::int32_t labelbreedte, std::int32_t L)
{
    tanova2indeling g;
    as.labelhoogte = th;
    as.links = as.rechts = labelbreedte + 20;
    as.onder = hoogte - 3 * th;
    as.boven = th;
    g.links = as.links;
    g.onder = as.onder;
    g.boven = as.boven;
    // Pixels count downwards, so the slope is negative: onder 340, boven 20 and an axis of 0 to 10
    // give a = −32, b = 340 and y(10) = 20.
    g.a = checked(static_cast<long double>(as.boven - as.onder) / (as.maximum - as.minimum), fpZeroDivide);
    g.b = checked(as.onder - g.a * as.minimum);
    g.posities = anova2posities(breedte, g.links, L);
    return g;
}

std::int32_t anova2posities(const tanova2resultaat& r, bool rijenlijnen)
{
    return rijenlijnen ? r.C : r.R;
}

std::int32_t anova2lijnen(const tanova2resultaat& r, bool rijenlijnen)
{
    return rijenlijnen ? r.R : r.C;
}

long double anova2waarde(const tanova2resultaat& r, bool metinteractie, bool rijenlijnen, std::int32_t m,
                         std::int32_t k)
{
    // cel takes the row first, hence the swap. Keep m and k below anova2lijnen and anova2posities,
    // as one further lands in the totals.
    const tstatanova2& c = rijenlijnen ? r.cel(m, k) : r.cel(k, m);
    return metinteractie ? c.fitmetinteractie : c.fitzonderinteractie;
}

tanova2marker anova2marker(std::int32_t nummer)
{
    if (nummer < 1 || nummer >= 7)
        return tanova2marker::geen;
    // Relies on the enumerators' order: number 5 gives 4 % 3 = 1, vierkant.
    return static_cast<tanova2marker>((nummer - 1) % 3);
}

TColor anova2kleur(std::int32_t i)
{
    // In C++ the remainder of a negative i is negative, so 13 is added: −1 gives 12.
    return kleuren[static_cast<std::size_t>(((i % 13) + 13) % 13)];
}

} // namespace pm
