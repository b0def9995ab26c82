/*
 * Converts between an exponential bound and its upper-tail probability, and builds the scales and
 * filled areas of the density chart. expschaal comes first; its result and one texpvlak go through
 * px, py and expgebieden, and changing either in between would make areas and axes disagree.
 */
#include "distributions/exponentieel.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/scales.h"

namespace pm {

texpkans expkans(long double lambda, long double x)
{
    texpkans k;
    if (x <= 0) {
        k.schrijven = true;
        k.waarde = 1;
    } else if (lambda > 0) {
        k.schrijven = true;
        k.waarde = std::nearbyint(std::exp(-lambda * x) * 100000) / 100000;
    }
    return k;
}

QString expgrens(long double lambda, long double p)
{
    if (!(lambda > 0) || !(p > 0))
        return {};
    // Solves e^(-lambda x) = p for x: p = 0.05 with lambda = 0.5 gives 5.99146.
    const long double x = -std::log(p) / lambda;
    if (!std::isfinite(x))
        return {};
    return format(QStringLiteral("%.5f"), {x});
}

QString expkental(long double lambda)
{
    return format(QStringLiteral("%.4f"), {1 / lambda});
}

texpschaal expschaal(long double lambda)
{
    texpschaal s;
    long double lo, tweede;
    std::int32_t aantal;
    s.ymax = 1.2L * lambda;
    schaalbereik(4, 0, s.ymax, lo, tweede, aantal);
    s.ystap = tweede - lo;
    // The density starts at lambda and falls to 1/300 of that at ln(300) / lambda, 11.4 for lambda
    // = 0.5. lambda must be above 0.
    s.xmax = std::max(std::log(300.0L) / lambda, 5.0L);
    // Overwrites lo and tweede, so ystap has to be taken before this call.
    schaalbereik(0, 0, s.xmax, lo, tweede, aantal);
    s.xstap = tweede - lo;
    s.eind = lo + aantal * s.xstap;
    return s;
}

double texpvlak::px(long double x, const texpschaal& s) const
{
    return links + static_cast<double>(x / s.asmax()) * (rechts - links);
}

double texpvlak::py(long double y, const texpschaal& s) const
{
    return onder - static_cast<double>(y / s.ymax) * (onder - boven);
}

std::vector<texpgebied> expgebieden(const texpschaal& s, const texpvlak& v, long double lambda, long double x)
{
    std::vector<texpgebied> uit;
    if (x < 0)
        return uit;
    auto gebied = [&](long double van, long double tot, TColor kleur) {
        QPolygonF vorm;
        const double p0 = v.px(van, s), p1 = v.px(tot, s);
        vorm << QPointF(p0, v.onder);
        // Steps one pixel at a time and turns each pixel back into a value, the inverse of px. The
        // end point is added separately because the steps need not land on p1.
        for (double p = p0; p < p1; p += 1) {
            const long double w = (p - v.links) / (v.rechts - v.links) * s.asmax();
            vorm << QPointF(p, std::max<double>(v.boven, v.py(lambda * std::exp(-lambda * w), s)));
        }
        vorm << QPointF(p1, std::max<double>(v.boven, v.py(lambda * std::exp(-lambda * tot), s)))
             << QPointF(p1, v.onder);
        uit.push_back({vorm, kleur});
    };
    const double bx = v.px(x, s);
    if (bx > v.links + 1)
        gebied(0, std::min(x, s.asmax()), 0xFF0000);
    if (v.onder - v.py(lambda * std::exp(-lambda * x), s) > 2 && x <= s.asmax())
        gebied(x, s.asmax(), 0x00FFFF);
    return uit;
}

} // namespace pm
