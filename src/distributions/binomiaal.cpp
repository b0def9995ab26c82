/*
 * Computes binomial probabilities and prepares them for a table and a bar chart. The right tail
 * binrechts is the base: the left tail, the point probability and the chart heights are derived
 * from it. bincel formats one table cell, while binbereik picks the range of k and binbalken turns
 * that range into bars, colours and box plot positions.
 */
#include "distributions/binomiaal.h"

#include <cmath>

#include "core/format.h"
#include "maths/rekkans.h"

namespace pm {

namespace {
// TColor keeps red in the lowest byte and green in the next.
constexpr TColor rood = 0x0000FF;
constexpr TColor geel = 0x00FFFF;
} // namespace

// P(X >= k) as an incomplete beta function. The two guards keep both of its parameters at 1 or
// more. For n = 2, p = 0.5 and k = 1 it gives 0.75.
long double binrechts(std::int32_t k, std::int32_t n, long double p)
{
    if (k <= 0)
        return 1;
    if (k > n)
        return 0;
    return betai(p, k, n - k + 1);
}

long double binlinks(std::int32_t k, std::int32_t n, long double p)
{
    if (k >= n)
        return 1;
    return 1 - binrechts(k + 1, n, p);
}

long double binpuntkans(std::int32_t k, std::int32_t n, long double p)
{
    return binlinks(k, n, p) + binrechts(k, n, p) - 1;
}

long double binmaxkans(std::int32_t k, std::int32_t n, long double p)
{
    const long double a = binpuntkans(k, n, p);
    if (k >= n)
        return a;
    return std::max(a, binpuntkans(k + 1, n, p));
}

tkansstap kansstap(long double p)
{
    // Steps depend on the distance to the nearer end, so 0.99 is handled as 0.01 and gives {0.001,
    // 3}.
    const long double q = p > 0.5L ? 1 - p : p;
    if (q <= 0.0015L)
        return {0.0001L, 4};
    if (q <= 0.015L)
        return {0.001L, 3};
    if (q <= 0.15L)
        return {0.01L, 2};
    return {0.1L, 2};
}

QString bincel(int kolom, int rij, std::int32_t n, long double binp)
{
    if (rij == 0) {
        static const char* koppen[] = {" k ", "P( X <= k )", "P( X = k)", "P( X >= k)"};
        return kolom >= 0 && kolom < 4 ? QString::fromLatin1(koppen[kolom]) : QString();
    }
    // Row 1 stands for k = 0, so the rows end at n + 1. The negated test also turns away a p that
    // is not a number.
    if (!(binp > 0 && binp < 1) || rij - 1 > n)
        return {};
    const std::int32_t k = rij - 1;
    if (kolom == 0)
        return QString::number(k);
    // Such a small n leaves only the column of k filled.
    if (n <= 1)
        return {};
    long double w = 0;
    switch (kolom) {
    case 1: w = binlinks(k, n, binp); break;
    case 2: w = binpuntkans(k, n, binp); break;
    case 3: w = binrechts(k, n, binp); break;
    default: return {};
    }
    return format(QStringLiteral(" %6.4f"), {w});
}

QString binverwachting(std::int32_t n, long double p)
{
    return format(QStringLiteral("%.2f"), {n * p});
}

QString binsd(std::int32_t n, long double p)
{
    return format(QStringLiteral("%.2f"), {std::sqrt(n * p * (1 - p))});
}

long double binbovenkant(std::int32_t n, long double p, bool cumulatief)
{
    if (cumulatief)
        return 1.001L;
    // The most likely k is this m or the next one, and binmaxkans looks at both. With n = 3 and p
    // = 0.6, m is 1 but the peak is 0.432 at k = 2, giving a top of 0.5184.
    const auto m = static_cast<std::int32_t>(std::trunc(n * p));
    return 1.2L * binmaxkans(m, n, p);
}

tbinbereik binbereik(std::int32_t n, long double p, bool zoom, long double drempel)
{
    if (!zoom)
        return {0, n};
    // Cuts both tails up to the first k that reaches drempel. With n = 10, p = 0.5 and drempel
    // 0.005 the range is 1 to 9. If no k reaches it, both ends meet at n.
    std::int32_t van = 0;
    while (van < n && binpuntkans(van, n, p) < drempel)
        ++van;
    std::int32_t tot = n;
    while (tot > van && binpuntkans(tot, n, p) < drempel)
        --tot;
    return {van, tot};
}

std::int32_t binlabelstap(std::int32_t s)
{
    if (s < 15)
        return 1;
    if (s < 50)
        return 5;
    if (s < 200)
        return 10;
    if (s < 500)
        return 25;
    if (s < 1000)
        return 50;
    return 200;
}

bool binlabel(std::int32_t k, std::int32_t van, std::int32_t tot)
{
    const std::int32_t s = tot - van;
    if (s < 20 || k == tot)
        return true;
    const std::int32_t stap = binlabelstap(s);
    // Multiples less than one step before tot are dropped to leave room for its own label. From 0
    // to 52 the step is 10, so 40 and 52 are labelled but 50 is not.
    return k % stap == 0 && k <= tot - stap;
}

tbinbalken binbalken(std::int32_t van, std::int32_t tot, bool cumulatief, long double p, int kolom, std::int32_t s,
                     std::int32_t n, int links, int lengte, long double ymax, int plothoogte, bool poisson)
{
    tbinbalken uit;
    const long double lambda = n * p;
    // u is the right tail from the current k on and v the tail beyond it. Starting at 1 puts
    // levels crossed before van on the first bar.
    long double u = 1;
    int x0 = links;
    // A level belongs to the k at which the tail drops below it. For n = 2 and p = 0.4 the tails
    // beyond k are 0.64, 0.16 and 0, so the first quartile is 0, the median 1 and boxboven 2.
    auto kruist = [&](long double niveau, long double v, std::int32_t k, std::int32_t& waarde) {
        if (u >= niveau && niveau > v)
            waarde = k;
    };
    auto pixels = [&](long double w) { return static_cast<int>(std::nearbyint(w / ymax * plothoogte)); };
    for (std::int32_t k = van; k <= tot; ++k) {
        tbinbalk b{};
        b.k = k;
        if (cumulatief)
            b.kleur = geel;
        else {
            const bool rd = (kolom == 1 && k <= s) || (kolom == 2 && k == s) || (kolom == 3 && k >= s);
            b.kleur = rd ? rood : geel;
        }
        const long double v = k >= n ? 0 : binrechts(k + 1, n, p);
        kruist(0.9953L, v, k, uit.box.boxonder);
        kruist(0.75L, v, k, uit.box.kwartiel1);
        kruist(0.5L, v, k, uit.box.mediaan);
        kruist(0.25L, v, k, uit.box.kwartiel3);
        kruist(0.0047L, v, k, uit.box.boxboven);
        b.hoogte = pixels(cumulatief ? 1 - v : binpuntkans(k, n, p));
        // -1 means no Poisson bar, since 0 is a possible height.
        b.poissonhoogte = -1;
        if (poisson)
            b.poissonhoogte = pixels(cumulatief ? 1 - poissonrechts(k + 1, lambda) : poissonkans(k, lambda));
        // Each edge is computed from links, so rounding does not add up: three bars over 100
        // pixels end at 33, 67 and 100.
        const int x1 =
            static_cast<int>(std::nearbyint(links + static_cast<long double>(k + 1 - van) / (tot - van + 1) * lengte));
        b.x0 = x0;
        b.x1 = x1;
        b.xm = (x0 + x1) / 2;
        uit.balken.push_back(b);
        // The tail and the right edge carry over, so neighbouring bars touch without a gap.
        u = v;
        x0 = x1;
    }
    return uit;
}

} // namespace pm
