#pragma once
// The exponential page as plain functions: the probability from the bound and back, the
// chart's scales and the two coloured areas. Here lambda is the rate.
#include <QPolygonF>
#include <QString>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

// What the probability field gets for a bound: e^(-lambda x) rounded to 5 decimals, or 1 for
// x <= 0; nothing when lambda <= 0 and x > 0.
struct texpkans {
    bool schrijven = false;
    long double waarde = 0;
    int decimalen = 5;
};
texpkans expkans(long double lambda, long double x);
// The bound of a probability, -ln(p) / lambda with "%.5f"; empty when it cannot be computed.
QString expgrens(long double lambda, long double p);
QString expkental(long double lambda);

struct texpschaal {
    long double ymax = 1.2L, ystap = 0.2L;
    long double xmax = 5, eind = 6, xstap = 1; // xmax the density's 1/300 point, eind the round end
    long double asmax() const { return eind + 1; }
};
texpschaal expschaal(long double lambda);

// The plot in pixels and the regions under the density: blue left of the bound, yellow right.
struct texpvlak {
    int links = 0, boven = 10, rechts = 0, onder = 0;
    double px(long double x, const texpschaal& s) const;
    double py(long double y, const texpschaal& s) const;
};
struct texpgebied {
    QPolygonF vorm;
    TColor kleur;
};
std::vector<texpgebied> expgebieden(const texpschaal& s, const texpvlak& v, long double lambda, long double x);

} // namespace pm
