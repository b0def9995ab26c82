/*
 * Turns one group's sorted values into the pixel points of its Lorenz curve and sets the cell
 * spacings that plotraster works from.
 */
#include "descriptive/lorenz.h"

#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/plotten.h"
#include "descriptive/pixels.h"

namespace pm {

// The values must be in ascending order, as they are cumulated as they come. For 1 and 3 in a cell
// 300 wide and 200 high from the left top, the points are (0, 200), (150, 150) and (300, 0).
std::vector<QPoint> lorenzpunten(const std::vector<long double>& oplopend, std::int32_t links, std::int32_t rechts,
                                 std::int32_t boven, std::int32_t onder)
{
    std::vector<QPoint> punten;
    long double S = 0;
    for (long double x : oplopend)
        S += x;
    const auto n = static_cast<std::int64_t>(oplopend.size());
    // S is a divisor below, so zero, infinite and NaN totals stop here with no points.
    if (n == 0 || S == 0 || !std::isfinite(static_cast<double>(S)))
        return punten;
    punten.reserve(oplopend.size() + 1);
    punten.emplace_back(links, onder);
    long double C = 0;
    for (std::int64_t k = 1; k <= n; ++k) {
        C += oplopend[static_cast<std::size_t>(k - 1)];
        const std::int32_t x = links + naarpixel(static_cast<long double>(k) / n * (rechts - links));
        const std::int32_t y = naarpixel(C / S * (boven - onder) + onder);
        punten.emplace_back(x, y);
    }
    return punten;
}

void lorenzraster(t_assen& a, std::int32_t breedte, std::int32_t hoogte, std::int32_t h, std::int32_t labelbreedte,
                  std::int32_t titelhoogte, std::int32_t groepen, bool gesplitst)
{
    a.vlakbreedte = breedte;
    a.vlakhoogte = hoogte;
    a.hormarge = labelbreedte;
    a.linksmarge = 2 * h;
    if (groepen > 1) {
        a.aantalplots = groepen;
        a.bovenmarge = h + titelhoogte;
        a.vertmarge = 2 * h;
        a.onderreserve = 2 * h;
    } else {
        a.aantalplots = 1;
        a.bovenmarge = titelhoogte;
        a.vertmarge = h;
        a.onderreserve = gesplitst ? 3 * h : 2 * h;
    }
    // Must come last, after every spacing above is set.
    plotraster(a);
}

} // namespace pm
