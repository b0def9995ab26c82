/*
 * Turns the drawn counts of a run into class layouts, critical limits, comparisons, intervals and
 * a data set, without painting. samplebelgbeeld takes its classes from samplebelgklassen, counts
 * the samples per class to choose the vertical scale, and then fills in both axes and stacks the
 * markers. The limits come either from the binomial distribution or from walking over the samples
 * themselves, and both end up as the same L and H pair. The functions that go over the samples
 * take their number from aantalmonsters, so they agree on how many count.
 */
#include "resampling/samplebelguitslag.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}
std::int32_t afkap(long double x)
{
    return static_cast<std::int32_t>(std::trunc(x));
}

// The clamp keeps gedaan within the stored counts, so loops up to this number can index aantallen
// directly, and a negative value counts as none.
std::int32_t aantalmonsters(const tsample& run)
{
    return std::clamp<std::int32_t>(run.gedaan, 0, static_cast<std::int32_t>(run.aantallen.size()));
}

template <class F> std::int32_t tel(const tsample& run, F&& voorwaarde)
{
    const std::int32_t S = aantalmonsters(run);
    return static_cast<std::int32_t>(
        std::count_if(run.aantallen.begin(), run.aantallen.begin() + S, std::forward<F>(voorwaarde)));
}

long double proportiestap(long double R)
{
    if (R > 0.15L)
        return 0.05L;
    if (R > 0.03L)
        return 0.01L;
    if (R > 0.015L)
        return 0.005L;
    if (R > 0.0003L)
        return 0.001L;
    return 0.0005L;
}

// The count axis above M: the next multiple of 100, 20 or 10.
void telasmaximum(std::int32_t M, std::int32_t& maximum, std::int32_t& intervallen)
{
    const std::int32_t stap = M > 200 ? 100 : M > 100 ? 20 : 10;
    // The result lies strictly above M, even when M is a multiple itself: 100 gives 110 in 11
    // intervals, 250 gives 300 in 3.
    maximum = (M / stap + 1) * stap;
    intervallen = maximum / stap;
}

} // namespace

tsbklassen samplebelgklassen(std::int32_t W, std::int32_t n, long double p, std::int32_t S, bool rechthoek)
{
    tsbklassen k;
    n = std::max(n, 1);
    const long double se = std::sqrt(std::max(p * (1 - p) / n, 0.0L));
    // Range in whole percents, four standard errors to each side. Where one end passes 0 or 100
    // the range is pushed back with its width of eight standard errors: n = 100 and p = 0.05 give
    // se 0.0218, lop -3 and then a range of 0 to 17.
    std::int32_t lop = afkap((p - 4 * se) * 100);
    std::int32_t hip = rond((p + 4 * se) * 100);
    if (lop < 0) {
        lop = 0;
        hip = rond(800 * se);
    }
    if (hip > 100) {
        hip = 100;
        lop = rond(100 - 800 * se);
    }
    const std::int32_t maxcols = std::max(1, rond((W - 60) / 20.0L));
    std::int32_t lo = 0, hi = n;
    if (n >= maxcols) {
        lo = std::max(0, rond(static_cast<long double>(n) * lop / 100));
        hi = std::min(n, rond(static_cast<long double>(n) * hip / 100));
    }
    const std::int32_t ncls = std::max(1, hi - lo + 1);
    const long double np = n * p;
    const std::int32_t m = rond(np);
    // Wide ranges put several counts in a class. With W = 660 there are 30 columns; the 18 counts
    // of the example fit, so w stays 1, and further down klassen drops to 18 and the columns widen
    // to 33 pixels.
    k.w = std::max(1, rond(static_cast<long double>(ncls) / maxcols));
    k.klassen = maxcols;
    k.markerbreedte = 20;
    if (rechthoek && S > 50) {
        const long double sd = std::sqrt(np * (1 - p));
        if (sd > 0) {
            // Each pass compares the expected number in the class around np with 30 and takes one
            // count off the width. The negated test also ends the loop on a value that is not a
            // number, and sd above 0 keeps the divisions valid when p is 0 or 1.
            while (k.w > 1) {
                const long double a = rond(np - k.w / 2.0L);
                const long double verwacht = S *
                                             (normaalrechts((a - 0.5L - np) / sd) - normaalrechts((a + k.w - np) / sd));
                if (!(verwacht > 30))
                    break;
                --k.w;
            }
        }
        k.klassen = std::max(1, ncls / k.w);
        k.markerbreedte = rond((W - 60) / static_cast<long double>(k.klassen));
    }
    if (k.klassen > ncls) {
        k.klassen = ncls;
        k.kolombreedte = rond((W - 60) / static_cast<long double>(k.klassen));
    } else {
        k.kolombreedte = k.markerbreedte;
    }
    const std::int32_t span = k.klassen * k.w;
    // The range is centred on the expected count. Clipped at 0 it keeps its span, as hi is counted
    // from the clipped lo; at n it is cut short. Since hi itself belongs to the range, it can hold
    // span + 1 counts, such as 0 to 18 in the example.
    k.lo = std::max(0, m - span / 2);
    k.hi = std::min(n, k.lo + span);
    if (n < k.klassen) {
        k.lo = 0;
        k.hi = n;
    }
    k.asmin = (k.lo - 0.5L) / n;
    k.asmax = (k.hi + 0.5L) / n;
    k.stap = proportiestap(static_cast<long double>(k.hi - k.lo + 1) / n);
    k.eerstestreep = std::trunc(k.asmin / k.stap) * k.stap;
    return k;
}

// The parameter rond hides the rounding helper of the same name here. Counting comes first,
// because the vertical scale, and with it each marker's height, depends on the fullest class.
tsbbeeld samplebelgbeeld(t_assen& assen, tsbbeeldsoort soort, std::int32_t W, std::int32_t H, std::int32_t th,
                         std::int32_t regelhoogte, const QFont& font, const ttekstmaat& maat, const tsample& run,
                         bool rond)
{
    tsbbeeld b;
    b.rond = rond;
    const std::int32_t S = aantalmonsters(run);
    const std::int32_t n = std::max(run.omvang, 1);
    b.klassen = samplebelgklassen(W, n, run.proportie, S, !rond);
    const tsbklassen& k = b.klassen;
    // One entry extra: count hi can lie klassen * w above lo, so the class index can reach klassen
    // itself.
    b.telling.assign(static_cast<std::size_t>(k.klassen) + 1, 0);
    std::int32_t M = 0;
    for (std::int32_t i = 0; i < S; ++i) {
        const std::int32_t c = k.klasse(run.aantallen[static_cast<std::size_t>(i)]);
        if (c >= 0 && c <= k.klassen)
            M = std::max(M, ++b.telling[static_cast<std::size_t>(c)]);
    }

    b.hory = H - 3 * th;
    b.vertonder = b.hory - 20;
    std::int32_t D = 0;
    if (soort == tsbbeeldsoort::resultaten)
        D = (std::min(20, afkap((b.hory - 4 * th) / 20.0L)) / 4) * 4;
    else
        D = std::min(20, afkap((b.vertonder - 4 * th) / 20.0L));
    D = std::max(D, 4);
    std::int32_t intervallen = 4;
    std::int32_t lengte = 0;
    // D is at most 20, so both lengths give at least 20 pixels per sample and the cap below makes
    // it exactly 20.
    if (M <= D) {
        b.vertmaximum = D;
        lengte = soort == tsbbeeldsoort::resultaten ? 400 : 20 * D;
    } else {
        telasmaximum(M, b.vertmaximum, intervallen);
        lengte = b.vertonder - 4 * th;
    }
    b.ppc = std::min<long double>(static_cast<long double>(std::max(lengte, 1)) / b.vertmaximum, 20);
    b.vertboven = b.vertonder - pm::lijnpixel(b.ppc * b.vertmaximum);

    t_as& v = assen.verticaal;
    v.horizontaal = 0;
    v.gelijkeintervallen = 1;
    v.minimum = 0;
    v.maximum = b.vertmaximum;
    v.aantalintervallen = intervallen;
    v.labelhoogte = th;
    b.vertx = v.labelbreedte(font, maat) + 10;
    v.links = v.rechts = b.vertx;
    v.boven = b.vertboven;
    v.onder = b.vertonder;

    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.gelijkeintervallen = 0;
    h.minimum = k.asmin;
    h.maximum = k.asmax;
    h.stap = k.stap;
    h.eerstestreep = k.eerstestreep;
    h.labelhoogte = th;
    b.horlinks = b.vertx + 20;
    b.horrechts = soort == tsbbeeldsoort::resultaten ? W - 30 : b.horlinks + k.klassen * k.kolombreedte;
    h.links = b.horlinks;
    h.rechts = b.horrechts;
    h.boven = h.onder = b.hory;

    const long double aslengte = b.horrechts - b.horlinks;
    // Pixels per class: 18 columns of 33 pixels make 594, and divided over the 19 counts 0 to 18 a
    // class of one count gets about 31.3.
    b.dx = static_cast<long double>(k.w) / (k.hi - k.lo + 1) * aslengte;
    std::int32_t offset = 0;
    // A circle is placed by its centre, in the middle of its column. A wide column holds a 20
    // pixel bar in its middle, a narrow one is filled from its left side. baroffset in the
    // painting code repeats this rule for the outlines and has to stay equal to it.
    if (rond) {
        offset = pm::lijnpixel(k.kolombreedte / 2.0L);
    } else if (k.kolombreedte > 20) {
        offset = pm::lijnpixel(k.kolombreedte / 2.0L) - 10;
        b.markerbreedte = 20;
    } else {
        b.markerbreedte = k.markerbreedte;
    }
    const long double x0 = b.horlinks + offset;
    std::vector<std::int32_t> stapel(b.telling.size(), 0);
    b.markers.reserve(static_cast<std::size_t>(S));
    for (std::int32_t i = 0; i < S; ++i) {
        const std::int32_t c = k.klasse(run.aantallen[static_cast<std::size_t>(i)]);
        if (c < 0 || c > k.klassen)
            continue;
        // The t-th sample of a class sits between t - 1 and t steps above the axis: the third, at
        // 8 pixels a sample and with vertonder 365, runs from 341 to 349.
        const std::int32_t t = ++stapel[static_cast<std::size_t>(c)];
        tsbmarker m;
        m.monster = i;
        m.x = pm::lijnpixel(c * b.dx + x0);
        m.boven = pm::lijnpixel(b.vertonder - t * b.ppc);
        m.onder = pm::lijnpixel(b.vertonder - (t - 1) * b.ppc);
        m.getekend = !rond || m.boven > 4 * regelhoogte;
        b.markers.push_back(m);
    }
    return b;
}

// Finds the smallest and largest count whose percentage lies within procent of p. With n = 30, p =
// 0.5 and procent = 5 the bounds are 45 and 55 percent: 13.5 is cut to 13, which is 43.3 percent
// and so moves up to 14, and 16.5 is cut to 16.
tsbmarge samplebelgmarge(std::int32_t n, long double p, long double procent)
{
    tsbmarge m;
    n = std::max(n, 1);
    const long double onder = 100 * p - procent;
    const long double boven = 100 * p + procent;
    m.lo = afkap(onder * n / 100);
    if (m.lo * 100.0L / n + 1e-10L < onder)
        ++m.lo;
    m.hi = afkap(boven * n / 100);
    // Catches a product that landed just under a whole count; the 1e-10 lets a count exactly on
    // the bound take part.
    if ((m.hi + 1) * 100.0L / n - 1e-10L < boven)
        ++m.hi;
    return m;
}

std::int32_t telbinnenmarge(const tsample& run, const tsbmarge& m)
{
    return tel(run, [&](std::int32_t k) { return m.binnen(k); });
}

tsbgrenzen theoriegrenzen(std::int32_t n, long double p, long double alpha, tsbzijde zijde)
{
    tsbgrenzen g{-1, n + 1};
    long double P = 0;
    const long double staart = zijde == tsbzijde::tweezijdig ? alpha / 2 : alpha;
    if (zijde != tsbzijde::links)
        g.H = binomkritiek(n, p, staart, P);
    // The lower limit is the upper limit of the mirrored count n - k with 1 - p. A side that is
    // not tested keeps the value that no count reaches.
    if (zijde != tsbzijde::rechts)
        g.L = n - binomkritiek(n, 1 - p, staart, P);
    return g;
}

std::optional<std::int32_t> bepaalgrens(const tsample& run, tsbzijde zijde, long double alpha)
{
    const std::int32_t S = aantalmonsters(run);
    if (S <= 0 || !(alpha > 0 && alpha < 1) || zijde == tsbzijde::tweezijdig)
        return std::nullopt;
    const std::int32_t n = run.omvang;
    const long double p = run.proportie;
    const long double d = ZET(1 - alpha) * std::sqrt(std::max(n * p * (1 - p), 0.0L));
    const bool links = zijde == tsbzijde::links;
    std::int32_t g = rond(links ? n * p - d : n * p + d);
    const auto f = [&](std::int32_t grens) {
        return static_cast<long double>(tel(run, [&](std::int32_t k) { return links ? k < grens : k > grens; })) / S;
    };
    // Toward the centre, then outward: the start only decides how many steps are taken.
    const std::int32_t naarmidden = links ? 1 : -1;
    // f is the share strictly beyond g, so the first walk ends once that share exceeds alpha and
    // the second once it no longer does. With 100 samples, alpha 0.05, 4 samples below 12 and 9
    // below 13, a left limit starting at 12 goes to 13 and back to 12.
    while (alpha >= f(g))
        g += naarmidden;
    while (alpha < f(g))
        g -= naarmidden;
    // A count strictly beyond g is one at or beyond the next count out, so the example returns 11:
    // 4 of the 100 samples have k <= 11.
    return g - naarmidden;
}

std::optional<tsbacceptatie> bepalengrenzen(const tsample& run, long double c)
{
    const std::int32_t S = aantalmonsters(run);
    if (S <= 0 || !(c > 0 && c < 1))
        return std::nullopt;
    const std::int32_t n = run.omvang;
    const long double p = run.proportie;
    const long double m = n * p;
    const long double d = -ZET(c / 2) * std::sqrt(std::max(m * (1 - p), 0.0L));
    std::int32_t laag = rond(m - d), hoog = rond(m + d);
    const auto f = [&](std::int32_t a, std::int32_t b) {
        return static_cast<long double>(tel(run, [&](std::int32_t k) { return k >= a && k <= b; })) / S;
    };
    long double aandeel = f(laag, hoog);
    // Widens until the share is above c; c below 1 makes this end once all samples are inside.
    while (c >= aandeel) {
        --laag;
        ++hoog;
        aandeel = f(laag, hoog);
    }
    std::int32_t goedlaag = laag, goedhoog = hoog;
    // Narrows by one count at each end, storing a pair only after its share was found large
    // enough. The distance test keeps laag from passing hoog.
    while (aandeel >= c && hoog - laag >= 2) {
        goedlaag = laag;
        goedhoog = hoog;
        ++laag;
        --hoog;
        aandeel = f(laag, hoog);
    }
    // When the expected count is not in the middle, one count is tried off the farther end and
    // dropped only if the share still suffices.
    if (m - laag != hoog - m) {
        std::int32_t a = goedlaag, b = goedhoog;
        if (hoog - m > m - laag)
            --b;
        else
            ++a;
        if (f(a, b) >= c) {
            goedlaag = a;
            goedhoog = b;
        }
    }
    tsbacceptatie uit;
    uit.laag = goedlaag;
    uit.hoog = goedhoog;
    // The longer side decides: n = 25 and p = 0.5 with 9 to 15 give 0.14 and 0.10, so 0.14. A
    // count of 16 then has the interval 0.50 to 0.78 and holds p as well.
    uit.marge = std::max(p - static_cast<long double>(goedlaag) / n, static_cast<long double>(goedhoog) / n - p);
    // Counted by the intervals p-hat -/+ margin themselves: an asymmetric pair's shorter side
    // reaches one count further out there.
    tsbintervalinstelling zondertheorie;
    zondertheorie.theorie = false;
    zondertheorie.marge = uit.marge;
    uit.binnen = telcorrect(zondertheorie, run);
    return uit;
}

std::optional<tsbgrenzen> empirischegrenzen(const tsample& run, long double alpha, tsbzijde zijde)
{
    tsbgrenzen g{-1, run.omvang + 1};
    if (zijde == tsbzijde::tweezijdig) {
        const auto a = bepalengrenzen(run, 1 - alpha);
        if (!a)
            return std::nullopt;
        // From accepted counts to rejected ones: 9 to 15 becomes L = 8 and H = 16.
        g.L = a->laag - 1;
        g.H = a->hoog + 1;
        return g;
    }
    const auto grens = bepaalgrens(run, zijde, alpha);
    if (!grens)
        return std::nullopt;
    (zijde == tsbzijde::links ? g.L : g.H) = *grens;
    return g;
}

tsbvergelijking vergelijk(const tsample& run, std::int32_t K)
{
    tsbvergelijking v;
    // Mirrors K about the rounded expected count: 12.4 gives m2 = 24, and both K = 9 and K = 15
    // give c1 = 9 and c2 = 15.
    const std::int32_t m2 = 2 * rond(run.omvang * run.proportie);
    if (K <= run.omvang * run.proportie) {
        v.c1 = K;
        v.c2 = m2 - K;
    } else {
        v.c1 = m2 - K;
        v.c2 = K;
    }
    v.kleinerofgelijk = tel(run, [&](std::int32_t k) { return k <= K; });
    v.groterofgelijk = tel(run, [&](std::int32_t k) { return k >= K; });
    v.extreem = tel(run, [&](std::int32_t k) { return k <= v.c1 || k >= v.c2; });
    return v;
}

QString vergelijkzin(const tsbvergelijking& v, std::int32_t K, std::int32_t S, tsbzijde zijde)
{
    const long double s = std::max(S, 1);
    switch (zijde) {
    case tsbzijde::links:
        return format(QStringLiteral("In this simulation is with %s of the drawings smaller or equal to the %d of blue "
                                     "in the sample"),
                      {format(QStringLiteral("%.1f"), {v.kleinerofgelijk / s * 100}) + QStringLiteral(" % "), K});
    case tsbzijde::rechts:
        return format(QStringLiteral("In this simulation is with %s of the drawings larger or equal to the %d of blue "
                                     "in the sample"),
                      {format(QStringLiteral("%.3f"), {v.groterofgelijk / s}), K});
    case tsbzijde::tweezijdig: break;
    }
    return format(QStringLiteral("%s of the drawings is at a equal or larger from the expected value then the %d of "
                                 "blue in the sample"),
                  {format(QStringLiteral("%.3f"), {v.extreem / s}), K});
}

namespace {

std::optional<long double> leesfractie(const QString& tekst, long double tot)
{
    long double v = 0;
    QString fout;
    if (!leesreeel(tekst, v, fout) || !std::isfinite(v))
        return std::nullopt;
    // The text is a percentage: 5 becomes 0.05. Both ends are excluded, so 90 is refused as a
    // significance level.
    const long double a = v / 100;
    if (!(a > 0 && a < tot))
        return std::nullopt;
    return a;
}

} // namespace

std::optional<long double> leessignificantie(const QString& tekst)
{
    return leesfractie(tekst, 0.9L);
}
std::optional<long double> leesbetrouwbaarheid(const QString& tekst)
{
    return leesfractie(tekst, 1);
}

tsbinterval samplebelginterval(const tsbintervalinstelling& s, const tsample& run, std::int32_t k)
{
    tsbinterval i;
    const std::int32_t n = std::max(run.omvang, 1);
    if (!s.theorie) {
        const long double ph = static_cast<long double>(k) / n;
        // The bounds are not clipped to 0 and 1, so the lower one can be negative.
        i.onder = ph - s.marge;
        i.boven = ph + s.marge;
        return i;
    }
    proportieinterval(s.grenzen, k, n, run.populatie, s.zonderteruglegging, i.onder, i.boven);
    return i;
}

std::int32_t telcorrect(const tsbintervalinstelling& s, const tsample& run)
{
    return tel(run, [&](std::int32_t k) { return samplebelginterval(s, run, k).bevat(run.proportie); });
}

QString samplebelgintervaltekst(const tsbinterval& i)
{
    const auto grens = [](const QString& vorm, long double w) {
        QString t = format(vorm, {w});
        const qsizetype min = t.indexOf(u'-');
        if (min >= 0)
            t.insert(min + 1, u' ');
        return t;
    };
    return grens(QStringLiteral("(%.3f ; "), i.onder) + grens(QStringLiteral("%.3f )"), i.boven);
}

void samplebelgintervalas(t_as& as, std::int32_t n, long double p)
{
    as.horizontaal = 1;
    as.gelijkeintervallen = 1;
    if (n < 20) {
        as.minimum = 0;
        as.maximum = 1;
        as.aantalintervallen = 5;
        return;
    }
    long double start = 0, tweede = 0;
    std::int32_t stappen = 1;
    // Three standard errors at their largest, as sqrt(p * (1 - p)) is at most 0.5: n = 100 and p =
    // 0.4 give 0.25 to 0.55 before rounding to the scale.
    const long double half = 1.5L / std::sqrt(static_cast<long double>(n));
    schaalbereik(4, std::max(0.0L, p - half), std::min(1.0L, p + half), start, tweede, stappen);
    as.minimum = start;
    as.maximum = start + stappen * (tweede - start);
    as.aantalintervallen = stappen;
}

namespace {

void sorteeraantallen(std::vector<std::int32_t>& a, tsteekproefwaarden& w, std::int32_t links, std::int32_t rechts)
{
    std::int32_t i = links, j = rechts;
    const std::int32_t spil = a[static_cast<std::size_t>((links + rechts) / 2)];
    while (i <= j) {
        // Strict comparisons let the pivot value stop both scans, so no index check is needed;
        // equal values are swapped and stepped over.
        while (a[static_cast<std::size_t>(i)] < spil)
            ++i;
        while (a[static_cast<std::size_t>(j)] > spil)
            --j;
        if (i <= j) {
            std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
            // Records are swapped only where both indices exist, so with an empty waarden just the
            // counts are sorted.
            if (static_cast<std::size_t>(std::max(i, j)) < w.size())
                std::swap(w[static_cast<std::size_t>(i)], w[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (links < j)
        sorteeraantallen(a, w, links, j);
    if (i < rechts)
        sorteeraantallen(a, w, i, rechts);
}

} // namespace

void samplebelgsorteer(tsample& run, tsteekproefwaarden& waarden)
{
    const std::int32_t S = aantalmonsters(run);
    if (S > 1)
        sorteeraantallen(run.aantallen, waarden, 0, S - 1);
}

std::unique_ptr<tsetup> samplebelgsetup(const tsample& run)
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const auto voegtoe = [&](const QString& naam, std::int16_t soort, std::int16_t decimalen) -> tvariabele& {
        auto v = std::make_unique<tvariabele>();
        v->naam = naam;
        v->soort = soort;
        v->ndecimalen = decimalen;
        return lijst.Add(std::move(v));
    };
    tvariabele& aantal = voegtoe(QStringLiteral("Number blue"), soortInteger, 0);
    tvariabele& proportie = voegtoe(QStringLiteral("Proportion blue"), soortNumber, 3);
    lijst.berekenposities();
    set->maakleegpersoon();
    const std::int32_t S = aantalmonsters(run);
    // Floating point, so that k / n further down is no integer division.
    const long double n = std::max(run.omvang, 1);
    for (std::int32_t i = 0; i < S; ++i) {
        const std::int32_t k = run.aantallen[static_cast<std::size_t>(i)];
        tpersoon& p = set->nieuwpersoon();
        tgegrecord a;
        a.intwaarde = k;
        set->zetwaarde(aantal, p, a);
        tgegrecord b;
        b.reeelwaarde = k / n;
        set->zetwaarde(proportie, p, b);
    }
    return set;
}

} // namespace pm
