/*
 * Makes one pass over the persons to add up the weights, the weighted sum and the weighted
 * squares, and keeps each accepted value with its weight. The mean and the standard deviation are
 * worked out from those sums when asked for. The median needs the values in order, so the kept
 * pairs are sorted once the pass is over.
 */
#include "datawindow/gewogenstatistiek.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/algprocs.h"
#include "core/setup.h"

namespace pm {

namespace {

constexpr long double grootstegewicht = 2147483647.0L;

struct tpaar {
    long double x;
    std::int64_t w;
};

// The x of the first pair at which the running sum of the weights reaches k. Negative weights
// can keep the sum below k throughout; the last pair's value serves then.
long double kwantiel(const std::vector<tpaar>& paren, std::int64_t k)
{
    std::int64_t som = 0;
    for (const tpaar& p : paren) {
        som += p.w;
        if (som >= k)
            return p.x;
    }
    return paren.back().x;
}

} // namespace

long double tgewogenstatistiek::standaardafwijking() const
{
    return sdinstelling(totaalgewicht, somwx2, somwx);
}

tgewogenstatistiek berekengewogen(const tsetup& set, const tvariabele* waarde, const tvariabele* gewicht)
{
    tgewogenstatistiek r;
    if (!waarde || waarde == gewicht)
        return r;
    std::vector<tpaar> paren;
    paren.reserve(static_cast<std::size_t>(set.personen().Count()));
    for (const tpersoon& p : set.personen()) {
        long double x = 0;
        if (!set.geefgetal(*waarde, p, x)) {
            r.probleem = QStringLiteral("Missing values at variable ") + waarde->naam;
            continue;
        }
        long double w = 1;
        if (gewicht) {
            if (!set.geefgetal(*gewicht, p, w)) {
                r.probleem = QStringLiteral("Missing values at variable ") + gewicht->naam;
                continue;
            }
            // Must come before the cast: a NaN fails the first test, and the bound keeps the
            // conversion to 64 bits defined.
            if (w != std::trunc(w) || std::fabs(w) > grootstegewicht) {
                r.probleem = QStringLiteral("Only integers are allowed at Frequency");
                continue;
            }
        }
        const auto wi = static_cast<std::int64_t>(w);
        r.somwx += x * wi;
        r.somwx2 += x * x * wi;
        r.totaalgewicht += wi;
        paren.push_back({x, wi});
    }
    // Past this point N is above 0, so paren holds at least one pair, which kwantiel needs for its
    // back().
    if (!r.toonbaar())
        return r;
    std::sort(paren.begin(), paren.end(), [](const tpaar& a, const tpaar& b) { return a.x < b.x; });
    const std::int64_t N = r.totaalgewicht;
    // N = 5 gives rank 3 twice; N = 4 gives ranks 2 and 3, whose values are averaged.
    r.mediaan = (kwantiel(paren, (N + 1) / 2) + kwantiel(paren, (N + 2) / 2)) / 2;
    return r;
}

} // namespace pm
