#pragma once
// The computations of the binomial page: probabilities from the incomplete beta function, the
// table's cell texts, the key figures, the probability field's step, and the chart's range,
// labels, bars and box plot as plain values that the paint handler draws.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

// P(X >= k), P(X <= k) and P(X = k) = P(X <= k) + P(X >= k) - 1 of binomial(n, p).
long double binrechts(std::int32_t k, std::int32_t n, long double p);
long double binlinks(std::int32_t k, std::int32_t n, long double p);
long double binpuntkans(std::int32_t k, std::int32_t n, long double p);
// The larger of P(X = k) and P(X = k + 1); P(X = k) alone when k = n.
long double binmaxkans(std::int32_t k, std::int32_t n, long double p);

// The step and shown decimals of a probability field holding p.
struct tkansstap {
    long double stap;
    int decimalen;
};
tkansstap kansstap(long double p);

// The text of a table cell (column 0 k, 1 P(X <= k), 2 P(X = k), 3 P(X >= k); row 0 the header,
// row r >= 1 k = r - 1); empty where the page shows nothing.
QString bincel(int kolom, int rij, std::int32_t n, long double binp);

// Expected value and standard deviation as the page shows them ("%.2f").
QString binverwachting(std::int32_t n, long double p);
QString binsd(std::int32_t n, long double p);

// The top of the drawn probabilities: 1.2 times the highest bar, 1.001 cumulative. The vertical
// axis runs to 1.2 times that.
long double binbovenkant(std::int32_t n, long double p, bool cumulatief);

// The values drawn: 0 .. n, or with zoom those whose probability reaches the pixel threshold.
struct tbinbereik {
    std::int32_t van, tot;
};
tbinbereik binbereik(std::int32_t n, long double p, bool zoom, long double drempel);

// The label step of a shown range of width s, and whether the tick of k carries a label.
std::int32_t binlabelstap(std::int32_t s);
bool binlabel(std::int32_t k, std::int32_t van, std::int32_t tot);

// One bar of the chart, in pixels of the picture.
struct tbinbalk {
    std::int32_t k;
    int x0, x1, xm; // left and right edge, middle
    int hoogte;
    TColor kleur;
    int poissonhoogte; // -1 without the Poisson approximation
};
struct tbinboxplot {
    std::int32_t boxonder = 0, kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, boxboven = 0;
};
struct tbinbalken {
    std::vector<tbinbalk> balken;
    tbinboxplot box;
};
// The bars of van .. tot on a horizontal axis from links over lengte pixels and a plot of
// plothoogte pixels whose top is ymax; kolom and s the selected table column and k.
tbinbalken binbalken(std::int32_t van, std::int32_t tot, bool cumulatief, long double p, int kolom, std::int32_t s,
                     std::int32_t n, int links, int lengte, long double ymax, int plothoogte, bool poisson);

} // namespace pm
