/*
 * Works out the numbers and pixel geometry behind the power charts of the binomial test. The range
 * from bepaalgrenzen is the input for the curve's axis, the bars and the ticks, while the highest
 * probability from maximumbepalen is what machtastop turns into a vertical scale. The functions
 * share no state, so a caller passes the same range, region and mapping to each of them to keep
 * bars, ticks and axis aligned.
 */
#include "distributions/toetsmacht.h"

#include <algorithm>
#include <cmath>

#include "core/scales.h"
#include "distributions/binomiaal.h"

namespace pm {

namespace {

// Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int rond(long double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// For n = 100 and p = 0.5, s is 5 and the range 30..70. The ends may fall below 0 or above n;
// bepaalgrenzen clips them afterwards.
void ruimte(std::int32_t n, long double p, std::int32_t& laag, std::int32_t& hoog)
{
    const long double s = std::sqrt(n * p * (1 - p));
    laag = static_cast<std::int32_t>(std::trunc(n * p - 4 * s));
    hoog = static_cast<std::int32_t>(std::trunc(n * p + 4 * s));
}

// The most likely count is trunc(n p) or the one after it: for n = 10 and p = 0.39 the product is
// 3.9, but 4 is likelier than 3. Hence both are tried, unless the second would exceed n.
long double piek(std::int32_t n, long double p)
{
    const auto m = static_cast<std::int32_t>(std::trunc(n * p));
    long double f = binpuntkans(m, n, p);
    if (m < n)
        f = std::max(f, binpuntkans(m + 1, n, p));
    return f;
}

} // namespace

tkbereik bepaalgrenzen(int zijde, std::int32_t n, long double p0, long double p1)
{
    tkbereik r;
    if (n <= 20) {
        r.grootstek = n;
        return r;
    }
    std::int32_t l0, h0, l1, h1;
    ruimte(n, p0, l0, h0);
    ruimte(n, p1, l1, h1);
    r.kleinstek = std::min(l0, l1);
    r.grootstek = std::max(h0, h1);
    if (zijde == zijdebeide) {
        // p0 = 0.5 and p1 = 0.7 give q = 0.3. For 0.3 and 0.7 it is -0.1, which would put a
        // negative number under the root in ruimte, so values at or beyond the ends get a fixed
        // pair of counts.
        const long double q = 2 * p0 - p1;
        std::int32_t lq, hq;
        if (q <= 0.0001L) {
            lq = 0;
            hq = 1;
        } else if (q > 0.9999L) {
            lq = n - 1;
            hq = n;
        } else
            ruimte(n, q, lq, hq);
        r.kleinstek = std::min(r.kleinstek, lq);
        r.grootstek = std::max(r.grootstek, hq);
    }
    r.kleinstek = std::max(r.kleinstek, 0);
    r.grootstek = std::min(r.grootstek, n);
    return r;
}

long double maximumbepalen(int zijde, std::int32_t n, long double p0, long double p1)
{
    long double m = std::max(piek(n, p0), piek(n, p1));
    const long double q = 2 * p0 - p1;
    if (zijde == zijdebeide && q > 0.0001L && q < 0.9999L)
        m = std::max(m, piek(n, q));
    return m;
}

// The result is the scale's last tick, not 1.2 times the maximum itself: a start of 0, a second
// tick of 0.05 and 6 steps give 0.3.
long double machtastop(long double maximum)
{
    long double start = 0, tweede = 0;
    std::int32_t stappen = 0;
    schaalbereik(4, 0, 1.2L * maximum, start, tweede, stappen);
    return start + stappen * (tweede - start);
}

QString gebiedtekst(tkritiekgebied g, std::int32_t n)
{
    QString t;
    if (g.linkergrens >= 0)
        t = QStringLiteral("k<=") + QString::number(g.linkergrens);
    if (g.rechtergrens <= n) {
        if (!t.isEmpty())
            t += QStringLiteral(" ") + QStringLiteral("or") + QStringLiteral(" ");
        t += QStringLiteral("k>=") + QString::number(g.rechtergrens);
    }
    return t;
}

long double onderscheidingsvermogen(std::int32_t n, tkritiekgebied g, long double p, bool invbeta)
{
    long double macht = 0;
    if (g.rechtergrens <= n)
        macht += binrechts(g.rechtergrens, n, p);
    if (g.linkergrens >= 0)
        macht += binlinks(g.linkergrens, n, p);
    return invbeta ? 1 - macht : macht;
}

tkrommeas krommeas(std::int32_t n, tkbereik r)
{
    tkrommeas a;
    a.minimum = (r.kleinstek - 0.5L) / n;
    a.maximum = (r.grootstek + 0.5L) / n;
    a.pstart = a.minimum < 0 ? 0 : a.minimum;
    a.peind = a.maximum > 1 ? 1 : a.maximum;
    return a;
}

// Squaring d shrinks the steps towards p0: index 49 lies at 0.02² = 0.0004 of the distance to
// pstart, index 0 at the whole of it.
std::vector<long double> krommepunten(long double p0, long double pstart, long double peind)
{
    std::vector<long double> uit;
    uit.reserve(101);
    for (int i = 0; i <= 100; ++i) {
        if (i <= 50) {
            const long double d = (50 - i) / 50.0L;
            uit.push_back(p0 + (pstart - p0) * d * d);
        } else {
            const long double d = (i - 50) / 50.0L;
            uit.push_back(p0 + (peind - p0) * d * d);
        }
    }
    return uit;
}

// From 40 to 540 with 30 counts, w is 16 and the axis ends at 520. With 200 counts w is only 2,
// and the full width stays in use.
int staafasrechts(std::int32_t kleinstek, std::int32_t grootstek, int links, int rechts)
{
    const std::int32_t c = grootstek - kleinstek + 1;
    const int w = (rechts - links) / c;
    return w >= 3 ? links + c * w : rechts;
}

std::vector<tmachtstaaf> machtstaven(std::int32_t n, long double p0, long double p1, tkbereik r, tkritiekgebied g,
                                     tafbeelding h, tafbeelding v, int links, int as)
{
    std::vector<tmachtstaaf> uit;
    int vorige = links;
    // The tails are carried from one count to the next.
    long double rechts0 = binrechts(r.kleinstek, n, p0), rechts1 = binrechts(r.kleinstek, n, p1);
    for (std::int32_t k = r.kleinstek; k <= r.grootstek; ++k) {
        tmachtstaaf s;
        s.k = k;
        const int x = rond(h.pixel(k + 0.5L));
        s.ingebied = k <= g.linkergrens || k >= g.rechtergrens;
        const long double volgende0 = binrechts(k + 1, n, p0), volgende1 = binrechts(k + 1, n, p1);
        // The right tail from k minus the one from k + 1 leaves the probability of k alone.
        const int y0 = rond(v.pixel(rechts0 - volgende0));
        const int y1 = rond(v.pixel(rechts1 - volgende1));
        s.nulzichtbaar = y0 < as;
        // Within one count's width the two bars overlap in the middle third: between 30 and 60 the
        // first spans 30..50 and the second 40..59.
        s.nul = QRect(QPoint(vorige, y0), QPoint((vorige + 2 * x) / 3, as));
        s.altzichtbaar = y1 < as;
        s.alt = QRect(QPoint((2 * vorige + x) / 3, y1), QPoint(x - 1, as));
        rechts0 = volgende0;
        rechts1 = volgende1;
        vorige = x;
        uit.push_back(s);
    }
    return uit;
}

std::vector<tbinstreep> machtstrepen(std::int32_t n, tkbereik r, tafbeelding h)
{
    std::vector<tbinstreep> uit;
    const std::int32_t c = r.grootstek - r.kleinstek + 1;
    const std::int32_t s = c < 50 ? 5 : c < 200 ? 10 : c < 500 ? 25 : 50;
    for (std::int32_t k = r.kleinstek; k <= r.grootstek; ++k) {
        // Multiples of s closer than s to n stay unlabelled so they don't crowd the last label:
        // with n = 97 and s = 10, 90 is skipped and 97 is shown.
        const bool label = c < 20 || n <= 20 || (k % s == 0 && k <= n - s) || k == r.grootstek;
        uit.push_back({k, rond(h.pixel(k)), label});
    }
    return uit;
}

} // namespace pm
