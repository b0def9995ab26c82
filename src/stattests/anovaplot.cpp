/*
 * Lays out one column of dots per group over a shared value axis, with a mean line and a title for
 * each column. anovawaardeas sets the axis range first; anovaindeling then derives from it the
 * value scale, the column width and the dot spacing. The small methods of tanovagrafiek only
 * combine those stored numbers, so they are meaningful after anovaindeling has filled them.
 */
#include "stattests/anovaplot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/assen.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/scales.h"
#include "stattests/anova.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    const std::int64_t r = roundHalfEven(checked(x));
    if (r < INT32_MIN || r > INT32_MAX)
        throw RangeError();
    return static_cast<std::int32_t>(r);
}

} // namespace

std::int32_t tanovagrafiek::y(long double v) const
{
    return rond(a * v + b);
}

std::int32_t tanovagrafiek::x(std::int32_t g, std::int32_t n) const
{
    // With links 50, w 60 and stap 15, dot 2 of group 1 lies at 30 + 60 + 50 = 140.
    return rond(n * stap) + g * w + links;
}

std::int32_t tanovagrafiek::lijnlinks(std::int32_t g) const
{
    // Same x as the group's first dot, so the mean line starts there and not at the column's edge.
    return rond(stap) + g * w + links;
}

std::int32_t tanovagrafiek::lijnrechts(std::int32_t g) const
{
    return (g + 1) * w + links;
}

std::int32_t tanovagrafiek::titellinks(std::int32_t g, std::int32_t titelbreedte) const
{
    // Centres the title on the column: w 60, g 1, links 50 and a title of 20 give (180 − 20) / 2 +
    // 50 = 130. A title wider than the column sticks out on both sides.
    return ((2 * g + 1) * w - titelbreedte) / 2 + links;
}

void anovawaardeas(const tanovaresultaat& r, t_as& as)
{
    if (r.waarnemingen.empty())
        throw RangeError();
    long double start = 0, eerste = 0;
    std::int32_t intervallen = 0;
    // Reads only the two ends of the list, so it must already be sorted by value.
    schaalbereik(r.decimalen, r.waarnemingen.front().waarde, r.waarnemingen.back().waarde, start, eerste, intervallen);
    as.horizontaal = 0;
    as.aantalintervallen = intervallen;
    as.minimum = start;
    as.maximum = checked(start + intervallen * (eerste - start));
}

tanovagrafiek anovaindeling(const tanovaresultaat& r, t_as& as, std::int32_t breedte, std::int32_t hoogte,
                            std::int32_t th, std::int32_t labelbreedte, std::int32_t breedteW)
{
    if (r.aantalgroepen < 1 || r.waarnemingen.empty())
        throw RangeError();
    tanovagrafiek g;
    as.labelhoogte = th;
    as.links = as.rechts = labelbreedte + 10;
    as.onder = hoogte - 2 * th;
    as.boven = th;
    g.links = as.links;
    g.boven = as.boven;
    g.onder = as.onder;
    g.a = checked(static_cast<long double>(as.boven - as.onder) / (as.maximum - as.minimum), fpZeroDivide);
    g.b = checked(as.boven - g.a * as.maximum);
    // Integer division rounds down, so the columns together never exceed the room left: 430 over 4
    // groups gives 107 each.
    g.w = (breedte - g.links - 10) / r.aantalgroepen;
    for (const tanovagroep& s : r.statistiek)
        g.M = std::max(g.M, s.aantal);
    // Limits the spacing to one breedteW per dot, so small groups are not stretched out: breedteW
    // 12 and M 5 shrink w from 107 to 60. The test is in long double because the integer product
    // could overflow; once it is below w, it fits.
    if (static_cast<long double>(breedteW) * g.M < g.w)
        g.w = breedteW * g.M;
    g.stap = checked(static_cast<long double>(g.w) / g.M, fpZeroDivide);
    return g;
}

} // namespace pm
