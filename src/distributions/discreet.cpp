/*
 * Turns the parameters of two discrete distributions into table texts, key figures and bar
 * geometry. Both chart functions pass a tail and a point probability as callbacks to staafbalken,
 * which walks k upward once and derives edges, heights, colours and box-plot values together. The
 * callbacks hold references to their maker's arguments, which works because they run before it
 * returns. No results are stored between calls, so scale and bars agree only when the caller
 * passes matching parameters.
 */
#include "distributions/discreet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/format.h"
#include "core/scales.h"
#include "maths/rekkans.h"

namespace pm {

namespace {
// TColor keeps red in its lowest byte, so 0x0000FF is red and 0x00FFFF, red plus green, is yellow.
constexpr TColor rood = 0x0000FF;
constexpr TColor geel = 0x00FFFF;
} // namespace

bool staaflabel(std::int32_t k, std::int32_t kmax)
{
    if (kmax < 20 || k == kmax)
        return true;
    // For kmax = 47 the step is 5: 0, 5 .. 40 and 47 get labels, while 45 is dropped because it
    // lies above 47 - 5 = 42, too close to the end label.
    const std::int32_t stap = kmax < 50 ? 5 : kmax < 200 ? 10 : kmax < 500 ? 25 : 50;
    return k % stap == 0 && k <= kmax - stap;
}

tbinbalken staafbalken(std::int32_t kmax, bool cumulatief, int kolom, std::int32_t s, int links, int lengte,
                       long double ymax, int plothoogte, const std::function<long double(std::int32_t)>& staart,
                       const std::function<long double(std::int32_t)>& punt,
                       const std::function<long double(std::int32_t)>& stip, tbinboxplot box)
{
    tbinbalken uit;
    uit.box = box;
    long double u = 1;
    int x0 = links;
    // Sets waarde to the k at which the tail drops through niveau. u is captured by reference and
    // still holds the tail of the previous k, so a fall from 0.8 to 0.6 at k = 3 makes 3 the first
    // quartile. A level not crossed up to kmax keeps the value handed in through box.
    auto kruist = [&](long double niveau, long double v, std::int32_t k, std::int32_t& waarde) {
        if (u >= niveau && niveau > v)
            waarde = k;
    };
    auto pixels = [&](long double w) { return static_cast<int>(std::nearbyint(w / ymax * plothoogte)); };
    for (std::int32_t k = 0; k <= kmax; ++k) {
        tbinbalk b{};
        b.k = k;
        // The red bars together make up the selected table cell: column 3 with s = 4 reddens k = 4
        // and above. Cumulative bars stay yellow, as each is already a sum.
        const bool rd = !cumulatief && ((kolom == 1 && k <= s) || (kolom == 2 && k == s) || (kolom == 3 && k >= s));
        b.kleur = rd ? rood : geel;
        const long double v = staart(k);
        kruist(0.9953L, v, k, uit.box.boxonder);
        kruist(0.75L, v, k, uit.box.kwartiel1);
        kruist(0.5L, v, k, uit.box.mediaan);
        kruist(0.25L, v, k, uit.box.kwartiel3);
        kruist(0.0047L, v, k, uit.box.boxboven);
        b.hoogte = pixels(cumulatief ? 1 - v : punt(k));
        b.poissonhoogte = -1;
        if (stip)
            b.poissonhoogte = pixels(stip(k));
        // Each edge is computed from links instead of adding rounded widths, so rounding does not
        // pile up, and the next bar starts where this one ends. With links 40, lengte 100 and kmax
        // 2 the edges are 40, 73, 107 and 140.
        const int x1 = static_cast<int>(std::nearbyint(links + static_cast<long double>(k + 1) / (kmax + 1) * lengte));
        b.x0 = x0;
        b.x1 = x1;
        b.xm = (x0 + x1) / 2;
        uit.balken.push_back(b);
        u = v;
        x0 = x1;
    }
    return uit;
}

// ---- Hypergeometric ----

QString hyperfout(std::int32_t N, std::int32_t D, std::int32_t n)
{
    if (n >= N)
        return QStringLiteral("Sample larger or equal to population");
    if (D >= N)
        return QStringLiteral("Subgroup larger or equal to population");
    return {};
}

long double hypervariantie(std::int32_t N, std::int32_t D, std::int32_t n)
{
    const long double p = static_cast<long double>(D) / N;
    // Evaluation from left to right keeps this in long double; grouping (N - n) / (N - 1) would
    // divide integers and give 0 for n > 1. N = 50, D = 10, n = 5 gives 0.8 * 45 / 49 = 0.735. N
    // must exceed 1.
    return n * p * (1 - p) * (N - n) / (N - 1);
}

long double hyperbovenkant(std::int32_t N, std::int32_t D, std::int32_t n, bool cumulatief)
{
    if (cumulatief)
        return 0.84L;
    const long double v = hypervariantie(N, D, n);
    if (v == 0)
        return 1;
    // The peak of a normal density with this variance serves as the estimate of the highest bar:
    // 0.735 gives 0.465.
    const long double top = 1 / std::sqrt(2 * std::numbers::pi_v<long double> * v);
    return top > 0.6L ? 1 : top;
}

QString hypercel(int kolom, int rij, std::int32_t N, std::int32_t D, std::int32_t n)
{
    if (rij == 0) {
        static const char* koppen[] = {" k ", "P( X <= k )", "P( X = k )", "P( X >= k)"};
        return kolom >= 0 && kolom < 4 ? QString::fromLatin1(koppen[kolom]) : QString();
    }
    const std::int32_t k = rij - 1;
    if (kolom == 0)
        return QString::number(k);
    if (k > N || D > N || k > D)
        return QStringLiteral("-");
    long double w = 0;
    switch (kolom) {
    case 1: w = 1 - hyperrechts(N, D, n, k + 1); break;
    case 2: w = hyperkans(N, D, n, k); break;
    case 3: w = hyperrechts(N, D, n, k); break;
    default: return {};
    }
    return format(QStringLiteral("%6.4f"), {w});
}

int hyperrijen(std::int32_t D, std::int32_t n)
{
    // D = 3 and n = 5 give 6 rows, k = 0 .. 5; hypercel shows a dash in the probability columns
    // for k = 4 and 5, while the chart stops at the smaller size, 3.
    return std::max(D, n) + 1;
}

QString hyperverwachting(std::int32_t N, std::int32_t D, std::int32_t n)
{
    return format(QStringLiteral("%f"), {static_cast<long double>(n) * D / N});
}

QString hypersd(std::int32_t N, std::int32_t D, std::int32_t n)
{
    return format(QStringLiteral("%f"), {std::sqrt(hypervariantie(N, D, n))});
}

tbinbalken hyperbalken(std::int32_t N, std::int32_t D, std::int32_t n, bool cumulatief, bool binomiaal, int kolom,
                       std::int32_t s, int links, int lengte, long double ymax, int plothoogte, tbinboxplot box)
{
    const long double p = static_cast<long double>(D) / N;
    std::function<long double(std::int32_t)> stip;
    if (binomiaal)
        stip = [&](std::int32_t k) -> long double {
            if (!cumulatief)
                return binomkans(n, k, p);
            // The beta function gives P(X >= k + 1). Its last parameter would be 0 at k = n, where
            // the cumulative probability is 1 anyway.
            return k >= n ? 1 : 1 - betai(p, k + 1, n - k);
        };
    return staafbalken(
        std::min(D, n), cumulatief, kolom, s, links, lengte, ymax, plothoogte,
        [&](std::int32_t k) { return hyperrechts(N, D, n, k + 1); },
        [&](std::int32_t k) { return hyperkans(N, D, n, k); }, stip, box);
}

// ---- Poisson ----

long double poissonbovenkant(long double lambda, bool cumulatief)
{
    if (cumulatief)
        return 1.01L;
    // A Poisson probability is highest at the whole part of lambda, so 3.7 takes the bar of k = 3.
    return 1.2L * poissonkans(static_cast<std::int32_t>(std::trunc(lambda)), lambda);
}

std::int32_t poissonkmax(long double lambda, long double top)
{
    if (lambda < 1.1L)
        return 10;
    // Starts at the whole part of the mean, at least 1 here, so each step is at least 1 and the
    // loop moves on. For lambda = 4 and top = 0.234 it visits 6, 8, 10 and 13, where the
    // probability 0.0002 falls below the threshold.
    auto kmax = static_cast<std::int32_t>(std::trunc(lambda));
    do
        kmax += static_cast<std::int32_t>(std::trunc(std::sqrt(static_cast<long double>(kmax))));
    while (poissonkans(kmax, lambda) > 0.001L * top);
    return kmax;
}

std::int32_t poissonrond(std::int32_t kmax)
{
    long double lo, tweede;
    std::int32_t aantal;
    schaalbereik(0, 0, kmax, lo, tweede, aantal);
    return static_cast<std::int32_t>(std::nearbyint(lo + aantal * (tweede - lo)));
}

int poissonrijen(std::int32_t kmax)
{
    return kmax > 10 ? kmax + 1 : 10;
}

QString poissoncel(int kolom, int rij, std::int32_t begin, long double lambda)
{
    if (rij == 0) {
        static const char* koppen[] = {"k", "P(X<=k)", "P(X=k)", "P(X>=k)"};
        return kolom >= 0 && kolom < 4 ? QString::fromLatin1(koppen[kolom]) : QString();
    }
    if (!(lambda > 0))
        return {};
    const std::int32_t k = begin + rij - 1;
    switch (kolom) {
    case 0: return QString::number(k);
    case 1: return format(QStringLiteral("%.4f"), {1 - poissonstaart(k + 1, lambda)});
    case 2: return format(QStringLiteral("%.4f"), {poissonkans(k, lambda)});
    case 3: return k == 0 ? QStringLiteral("1") : format(QStringLiteral("%.4f"), {poissonstaart(k, lambda)});
    default: return {};
    }
}

QString poissonsd(long double lambda)
{
    return format(QStringLiteral("%.4f"), {std::sqrt(lambda)});
}

tbinbalken poissonbalken(std::int32_t kmax, long double lambda, bool cumulatief, int kolom, std::int32_t s, int links,
                         int lengte, long double ymax, int plothoogte)
{
    // The empty braces are an empty function, which leaves every poissonhoogte at -1, and the
    // box-plot values start from 0.
    return staafbalken(
        kmax, cumulatief, kolom, s, links, lengte, ymax, plothoogte,
        [&](std::int32_t k) { return poissonstaart(k + 1, lambda); },
        [&](std::int32_t k) { return poissonkans(k, lambda); }, {}, tbinboxplot{});
}

} // namespace pm
