/*
 * Works out the picture and the decision table for testing a proportion p0 against an alternative
 * p1 with n trials. The probabilities come from bovenstaart, the upper tail of the binomial
 * distribution, and that of a single count is the difference of two tails. maakallegrenzen chooses
 * the counts to show and the height of the scale, kaartgeometrie turns these into a linear map to
 * pixels, and the bars, ticks and regions are placed with that map. The boundary L splits the
 * counts into accept and reject, and verwerpt and beslistabel must split them the same way.
 */
#include "resampling/alternatief.h"

#include <QFont>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/scales.h"
#include "core/tekstmaat.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// Pixels far outside any picture still come out as whole numbers.
int rond(long double x)
{
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(x > -1e6L))
        return -1000000;
    if (x > 1e6L)
        return 1000000;
    return static_cast<int>(std::nearbyint(x));
}

// Four standard deviations around the mean; n = 100 with p = 0.5 gives 30 and 70. The results may
// fall below 0 or above n, and bepaalgrenzen cuts them off.
void ruimte(std::int32_t n, long double p, std::int32_t& laag, std::int32_t& hoog)
{
    const long double m = n * p;
    const long double s = std::sqrt(n * p * (1 - p));
    laag = static_cast<std::int32_t>(std::trunc(m - 4 * s));
    hoog = static_cast<std::int32_t>(std::trunc(m + 4 * s));
}

// The probability of the most likely count. That count is either trunc(n * p) or the next one, so
// both are computed: with n = 10 and p = 0.65, k is 6 but 7 is the more likely.
long double piek(std::int32_t n, long double p)
{
    const auto k = static_cast<std::int32_t>(std::trunc(n * p));
    long double v = 0;
    if (k <= 0)
        v = 1 - bovenstaart(n, p, 1);
    else if (k < n)
        v = bovenstaart(n, p, k) - bovenstaart(n, p, k + 1);
    else
        v = bovenstaart(n, p, k);
    // Stays below any probability when k is n and there is no next count.
    long double w = -1;
    if (k < n - 1)
        w = bovenstaart(n, p, k + 1) - bovenstaart(n, p, k + 2);
    else if (k == n - 1)
        w = bovenstaart(n, p, n);
    return std::max(v, w);
}

tbeslisgebied gebied(bool links, bool verwerp, int grenspixel, const tkaart& kaart, int h, const QFont& font,
                     const ttekstmaat& maat)
{
    tbeslisgebied g;
    g.van = links ? kaart.links : grenspixel;
    g.tot = links ? grenspixel : kaart.rechts;
    g.verwerp = verwerp;
    g.kleur = verwerp ? kleurrood : kleuroranje;
    g.tekst1 = verwerp ? QStringLiteral("p   reject") : QStringLiteral("p  accept");
    g.tekst2 = verwerp ? QStringLiteral("Reject region") : QStringLiteral("Accept region");
    const int tekstrij = kaart.onder + 3 * h;
    const int midden = (g.van + g.tot) / 2;
    g.tekst1plek = QPoint(midden - maat.breedte(font, g.tekst1) / 2, tekstrij);
    // Right behind the p, over the blanks in tekst1 and 5 pixels lower, as for an index.
    g.nulplek = QPoint(g.tekst1plek.x() + maat.breedte(font, QStringLiteral("p")), tekstrij + 5);
    g.tekst2plek = QPoint(midden - maat.breedte(font, g.tekst2) / 2, tekstrij + h);
    const int y = kaart.onder + (5 * h) / 2;
    const int punt = links ? kaart.links : kaart.rechts;
    const int kop = links ? punt + 5 : punt - 5;
    // The arrow points to the outer edge of the picture, with a head 5 pixels long, and its shaft
    // starts at the boundary.
    g.pijl = QPolygon({QPoint(punt, y), QPoint(kop, y - 5), QPoint(kop, y - 1), QPoint(grenspixel, y - 1),
                       QPoint(grenspixel, y + 1), QPoint(kop, y + 1), QPoint(kop, y + 5)});
    return g;
}

} // namespace

// The probability of k or more successes, through the incomplete beta function. The two early
// returns are the certain and the impossible case and keep both shape arguments at 1 or more. For
// n = 2, p = 0.5 and k = 1 the result is 0.75.
long double bovenstaart(std::int32_t n, long double p, std::int32_t k)
{
    if (k <= 0)
        return 1;
    if (k > n)
        return 0;
    return betai(p, k, n - k + 1);
}

ttelbereik bepaalgrenzen(std::int32_t n, long double p0, long double p1)
{
    ttelbereik r;
    if (n <= 20) {
        r.bovengrens = n;
        return r;
    }
    std::int32_t l0, h0, l1, h1;
    ruimte(n, p0, l0, h0);
    ruimte(n, p1, l1, h1);
    // The range must cover both distributions: n = 100 with 0.5 and 0.6 gives 30 to 70 and 40 to
    // 79, together 30 to 79.
    r.ondergrens = std::max(std::min(l0, l1), 0);
    r.bovengrens = std::min(std::max(h0, h1), n);
    return r;
}

long double maximumbepalen(std::int32_t n, long double p0, long double p1)
{
    return std::max(piek(n, p0), piek(n, p1));
}

talternatiefgrenzen maakallegrenzen(std::int32_t n, long double p0, long double p1)
{
    talternatiefgrenzen g;
    g.bereik = bepaalgrenzen(n, p0, p1);
    g.maximum = maximumbepalen(n, p0, p1);
    long double start = 0, tweede = 0;
    // The factor 1.2 leaves room above the highest bar.
    schaalbereik(4, 0, 1.2L * g.maximum, start, tweede, g.intervallen);
    g.vertmaximum = start + g.intervallen * (tweede - start);
    return g;
}

bool verwerpt(std::int32_t k, std::int32_t L, long double p0, long double p1)
{
    // L itself belongs to the upper side. With L = 8, counts from 8 up reject when p1 is above p0;
    // otherwise counts up to 7 do.
    return p1 > p0 ? k >= L : k < L;
}

std::int32_t beslissingsgrensbinnen(std::int32_t L, ttelbereik r)
{
    if (L < r.ondergrens || L > r.bovengrens)
        return (r.ondergrens + r.bovengrens) / 2;
    return L;
}

int tkaart::pixel(long double k) const
{
    return rond(k * ax + bx);
}
int tkaart::ypixel(long double kans) const
{
    return rond(kans * ay + by);
}
std::int32_t tkaart::telling(int x) const
{
    // The inverse of pixel, rounded to the nearest count.
    return rond(x * invax + invbx);
}

tkaart kaartgeometrie(const tkaartmaten& m, ttelbereik r, long double vertminimum, long double vertmaximum)
{
    tkaart k;
    k.boven = m.boven;
    k.onder = m.hoogte - (m.beslisgebied ? 6 : 3) * m.labelhoogte;
    k.links = m.vertx;
    k.rechts = m.breedte - m.nbreedte;
    const std::int32_t c = r.aantal();
    k.staafbreedte = (k.rechts - k.links) / c;
    // With bars of 3 pixels or more the right edge moves in so that they all get the same whole
    // width: 505 pixels for 50 counts become 500, 10 each. Narrower bars keep the full width and a
    // fractional scale.
    if (k.staafbreedte >= 3)
        k.rechts = k.links + c * k.staafbreedte;
    // Starting half a count lower puts a count in the middle of its bar.
    const long double minimum = r.ondergrens - 0.5L;
    k.ax = (k.rechts - k.links) / static_cast<long double>(c);
    k.bx = k.links - k.ax * minimum;
    // Negative, since pixel rows count downwards.
    k.ay = (k.boven - k.onder) / (vertmaximum - vertminimum);
    k.by = k.onder - k.ay * vertminimum;
    k.invax = 1 / k.ax;
    k.invbx = -k.bx / k.ax;
    return k;
}

std::int32_t tellabelstap(std::int32_t c)
{
    return c < 50 ? 5 : c < 200 ? 10 : c < 500 ? 25 : 50;
}

std::vector<tteltick> telstrepen(std::int32_t n, ttelbereik r, const tkaart& kaart)
{
    std::vector<tteltick> uit;
    const std::int32_t c = r.aantal();
    const std::int32_t stap = tellabelstap(c);
    for (std::int32_t k = r.ondergrens; k <= r.bovengrens; ++k) {
        // The last count always gets a label; k <= n - stap keeps the regular labels a full step
        // away from n.
        const bool label = c < 20 || (k % stap == 0 && k <= n - stap) || k == r.bovengrens;
        uit.push_back({k, kaart.pixel(k), label});
    }
    return uit;
}

std::vector<tstaafpaar> staafparen(std::int32_t n, long double p0, long double p1, std::int32_t L, ttelbereik r,
                                   const tkaart& kaart, bool fouten)
{
    std::vector<tstaafpaar> uit;
    int links = kaart.links;
    // Consecutive upper tails, each computed once.
    long double g0 = bovenstaart(n, p0, r.ondergrens), g1 = bovenstaart(n, p1, r.ondergrens);
    for (std::int32_t k = r.ondergrens; k <= r.bovengrens; ++k) {
        const long double h0 = bovenstaart(n, p0, k + 1), h1 = bovenstaart(n, p1, k + 1);
        tstaafpaar s;
        s.k = k;
        // The right edge becomes the left edge of the next pair, so rounding leaves no gaps or
        // overlaps between pairs.
        const int xr = kaart.pixel(k + 0.5L);
        const int midden = (links + xr) / 2;
        const int y0 = kaart.ypixel(g0 - h0);
        const int y1 = kaart.ypixel(g1 - h1);
        s.nulzichtbaar = y0 < kaart.onder;
        s.altzichtbaar = y1 < kaart.onder;
        s.nul = QRect(links, y0, midden - links, kaart.onder - y0);
        // One pixel less than the full width separates this pair from the next.
        s.alt = QRect(midden, y1, xr - 1 - midden, kaart.onder - y1);
        const bool verwerp = verwerpt(k, L, p0, p1);
        // With fouten on, the colours mark the errors: bars of p0 where the test rejects and bars
        // of p1 where it accepts.
        s.nulkleur = fouten && verwerp ? kleurrood : alternatiefblauw;
        s.altkleur = fouten && !verwerp ? kleuroranje : kleurolijf;
        uit.push_back(s);
        g0 = h0;
        g1 = h1;
        links = xr;
    }
    return uit;
}

std::array<tbeslisgebied, 2> beslisgebieden(long double p0, long double p1, int grenspixel, const tkaart& kaart,
                                            int labelhoogte, const QFont& font, const ttekstmaat& maat)
{
    // With p0 below p1 the left region accepts and the right one rejects; with p0 above p1 it is
    // the other way round.
    return {gebied(true, !(p0 < p1), grenspixel, kaart, labelhoogte, font, maat),
            gebied(false, !(p0 > p1), grenspixel, kaart, labelhoogte, font, maat)};
}

tbeslistabel beslistabel(std::int32_t n, long double p0, long double p1, std::int32_t L)
{
    tbeslistabel t;
    // Both are the probability of L or more, which means rejecting when p1 is above p0 and
    // accepting otherwise. For n = 2, L = 2, p0 = 0.5 and p1 = 0.8 they are 0.25 and 0.64, so p0
    // is wrongly rejected with 0.25 and wrongly accepted with 0.36.
    const long double g0 = bovenstaart(n, p0, L), g1 = bovenstaart(n, p1, L);
    if (p1 > p0) {
        t.aanvaardp0 = 1 - g0;
        t.verwerpp0 = g0;
        t.aanvaardp1 = 1 - g1;
        t.verwerpp1 = g1;
    } else {
        t.aanvaardp0 = g0;
        t.verwerpp0 = 1 - g0;
        t.aanvaardp1 = g1;
        t.verwerpp1 = 1 - g1;
    }
    return t;
}

tbesliscel besliscel(int kolom, int rij, const tbeslistabel& t)
{
    tbesliscel c;
    const auto kans = [](long double p) { return format(QStringLiteral("%.5f"), {p}); };
    if (kolom == 0 && rij == 0) {
        c.diagonaal = true;
    } else if (rij == 0) {
        c.kop = QStringLiteral("Decision p");
        c.index = kolom == 1 ? QStringLiteral("0") : QStringLiteral("1");
    } else if (kolom == 0) {
        c.kop = QStringLiteral("Reality p");
        c.index = rij == 1 ? QStringLiteral("0") : QStringLiteral("1");
    } else {
        c.gevuld = true;
        const bool ok = kolom == rij;
        c.vulling = ok ? kleurlimoen : rij == 1 ? kleurrood : kleuroranje;
        c.kop = ok ? QStringLiteral("OK") : rij == 1 ? QStringLiteral("Type I error") : QStringLiteral("Type II error");
        c.waarde =
            kans(rij == 1 ? (kolom == 1 ? t.aanvaardp0 : t.verwerpp0) : (kolom == 1 ? t.aanvaardp1 : t.verwerpp1));
    }
    return c;
}

} // namespace pm
