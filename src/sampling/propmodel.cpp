/*
 * Fills a grid of blue and other members, draws samples from it, records each sample with a
 * confidence interval and works out the axis and bar pixels for the pictures. The class first
 * builds a population with exactly the rounded count of blue, and then for each sample begin,
 * trekenlid per member and verwerk run in that order, sharing the drawn counters. The interval
 * functions read a bounds struct that has to be made beforehand for the same level and sample
 * size. The geometry functions keep no state and pass a count range on to an axis, then to classes
 * and bars.
 */
#include "sampling/propmodel.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "maths/rekkans.h"
#include "platform/random.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}

} // namespace

std::int32_t aantalblauwdoel(std::int32_t n, long double p)
{
    return rond(static_cast<long double>(n) * p);
}

// Division rounded up: 101 members in 20 columns need (101 + 19) / 20 = 6 rows. The sum is taken
// in 64 bits so that it cannot overflow.
std::int32_t rasterrijen(std::int32_t n, std::int32_t kolommen)
{
    if (kolommen <= 0)
        return 0;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(n) + kolommen - 1) / kolommen);
}

// The two chances lie 0.1c on either side of p, and the corrections keep their effective mean at
// p. With p = 0.3 and c = 4, even becomes -0.1 and oneven 0.6, the mean of 0.6 and 0 being 0.3.
// With p = 0.8 and c = 3, oneven is 1.1, which works as 1, and even becomes 0.6.
void blokkansen(long double p, std::int32_t c, long double& oneven, long double& even)
{
    oneven = p + 0.1L * c;
    even = p - 0.1L * c;
    if (even < 0) {
        // the even blocks keep their negative chance and get no blue member
        oneven = 2 * p;
    } else if (oneven > 1) {
        even = 2 * p - 1;
    }
}

void trekblauw(std::vector<std::uint8_t>& populatie, std::int32_t n, std::int32_t kolommen, long double p,
               std::int32_t c)
{
    // assign also wipes the previous population; the 100 spare entries behind the members stay 0.
    // The max keeps a negative n from turning into a huge size.
    populatie.assign(static_cast<std::size_t>(std::max(n, 0)) + 100, 0);
    const std::int32_t k = aantalblauwdoel(n, p);
    long double oneven = p, even = p;
    if (c >= 1 && c <= 4)
        blokkansen(p, c, oneven, even);
    for (std::int32_t i = 0; i < n; ++i) {
        bool blauw;
        // Level 5 is complete separation: the first k members are blue and no random number is
        // used.
        if (c == 5) {
            blauw = i < k;
        } else if (c == 0) {
            blauw = programRandom().uniform() < p;
        } else {
            // Blocks of 10 rows by 15 columns alternate like a chessboard. With 30 columns member
            // 45 is in row 1, column 15, so 0 + 1 is odd and it takes the odd chance. kolommen
            // must not be 0 here; nieuwepopulatie passes at least 1.
            const std::int32_t r = i / kolommen, kol = i % kolommen;
            const long double q = ((r / 10 + kol / 15) % 2) ? oneven : even;
            blauw = programRandom().uniform() < q;
        }
        populatie[static_cast<std::size_t>(i)] = blauw ? 1 : 0;
    }
}

void corrigeerblauw(std::vector<std::uint8_t>& populatie, std::int32_t n, std::int32_t k)
{
    if (n <= 0)
        return;
    // Without the clamp a k outside 0..n could never be reached and the loop below would not end.
    k = std::clamp(k, 0, n);
    std::int32_t b = static_cast<std::int32_t>(std::count(populatie.begin(), populatie.begin() + n, 1));
    // A pick that already has the wanted colour is simply drawn again, so b moves one step at a
    // time towards k and cannot pass it.
    while (b != k) {
        auto& lid = populatie[static_cast<std::size_t>(programRandom().below(static_cast<std::uint64_t>(n)))];
        if (b > k && lid == 1) {
            lid = 0;
            --b;
        } else if (b < k && lid == 0) {
            lid = 1;
            ++b;
        }
    }
}

// P(X <= k) falls as p rises, so a value still at or above doel means that the wanted p lies to
// the right of m.
long double zoekgrens(std::int32_t k, std::int32_t n, long double doel)
{
    long double a = 0, b = 1;
    long double m = 0.5L;
    // The tolerance on F alone can be out of reach in a flat tail; the bracket's width ends it too.
    for (int i = 0; i < 200; ++i) {
        m = (a + b) / 2;
        // The distribution function follows from the incomplete beta function. For k >= n its last
        // parameter would be 0 or less, and the probability is 1 anyway.
        const long double f = k >= n ? 1.0L : 1.0L - betai(m, k + 1, n - k);
        if (std::fabs(f - doel) < 0.000001L)
            break;
        if (doel <= f)
            a = m;
        else
            b = m;
        // The bracket halves each round, so this width is reached after 50 rounds at the latest,
        // well before the loop's limit.
        if (b - a < 1e-15L)
            break;
    }
    return m;
}

// For small n the bounds come from the binomial distribution itself: the lower one leaves P(X >=
// k) = staart, the upper one P(X <= k) = staart. At level 0.95 and n = 10, k = 0 gives 0 and about
// 0.308. From n = 20 the tables stay zero and only zfactor counts.
ttrouwgrenzen grenzentrouwbepalen(long double niveau, std::int32_t n)
{
    ttrouwgrenzen g;
    g.zfactor = ZET(1 - (1 - niveau) / 2);
    g.n = n;
    if (n >= 0 && n < 20) {
        const long double staart = (1 - niveau) / 2;
        for (std::int32_t k = 0; k <= n; ++k) {
            g.onder[static_cast<std::size_t>(k)] = k == 0 ? 0.0L : zoekgrens(k - 1, n, 1 - staart);
            g.boven[static_cast<std::size_t>(k)] = k == n ? 1.0L : zoekgrens(k, n, staart);
        }
    }
    return g;
}

// The struct g must have been made for this same n, since below 20 the bounds are just looked up
// by k. A sample of 0 also takes that path, which keeps the divisions by n further down away from
// zero.
void proportieinterval(const ttrouwgrenzen& g, std::int32_t k, std::int32_t n, std::int32_t populatie,
                       bool zonderteruglegging, long double& onder, long double& boven)
{
    if (n < 20) {
        const std::size_t i = static_cast<std::size_t>(std::clamp(k, 0, 21));
        onder = g.onder[i];
        boven = g.boven[i];
        return;
    }
    const long double ph = static_cast<long double>(k) / n;
    long double f = 1;
    // Drawing 50 from 101 without replacement gives 51 / 100 = 0.51. A population of 1 would make
    // the divisor 0.
    if (zonderteruglegging && populatie > 1)
        f = static_cast<long double>(populatie - n) / (populatie - 1);
    // The factor turns negative when the sample is larger than the population; the max then gives
    // width 0 instead of a NaN. The bounds are not cut off at 0 and 1.
    const long double half = g.zfactor * std::sqrt(std::max(0.0L, f * ph * (1 - ph) / n));
    onder = ph - half;
    boven = ph + half;
}

// For 20 members this is 2 * 1000 / 20 = 100 ms each, for 50 it is 60 ms. n must not be 0.
long double msperlid(std::int32_t n)
{
    const int k = n < 20 ? 1 : n < 50 ? 2 : 3;
    return static_cast<long double>(k) * 1000.0L / n;
}

// The colours are drawn first and corrected afterwards, because the correction needs the filled
// vector. The recorded samples are left alone; wisresultaten clears those.
void tpropsteekproeven::nieuwepopulatie(std::int32_t omvang, std::int32_t kolommen, long double p, std::int32_t c)
{
    n = std::max(omvang, 0);
    trekblauw(populatie, n, std::max(kolommen, 1), p, c);
    corrigeerblauw(populatie, n, aantalblauwdoel(n, p));
    getrokkenleden.assign(populatie.size(), 0);
    getrokken = blauwgetrokken = rozegetrokken = 0;
    laatstgetrokken = -1;
}

void tpropsteekproeven::begin()
{
    std::fill(getrokkenleden.begin(), getrokkenleden.end(), 0);
    getrokken = blauwgetrokken = rozegetrokken = 0;
    laatstgetrokken = -1;
}

void tpropsteekproeven::trekenlid(bool zonderteruglegging)
{
    if (n <= 0)
        return;
    std::uint64_t j = programRandom().below(static_cast<std::uint64_t>(n));
    // While getrokken < n at least one member is unmarked, so the redraw loop can end. Once as
    // many draws as members have been made, a member may come up again.
    if (zonderteruglegging && getrokken < n)
        while (getrokkenleden[j] != 0)
            j = programRandom().below(static_cast<std::uint64_t>(n));
    getrokkenleden[j] = 1;
    if (populatie[j])
        ++blauwgetrokken;
    else
        ++rozegetrokken;
    ++getrokken;
    laatstgetrokken = static_cast<std::int32_t>(j);
}

void tpropsteekproeven::wisresultaten(std::int32_t steekproefomvang)
{
    steekproeven.clear();
    blauwgetrokken = rozegetrokken = 0;
    aantalsteekproeven = aantalgoed = 0;
    somblauw = somkwadraatblauw = 0;
    // Starting at the largest possible count lets the first sample set the minimum, just as 0 does
    // for the maximum.
    minblauw = steekproefomvang;
    maxblauw = 0;
}

// Call this once per completed sample, before begin resets the counters it reads. steekproefomvang
// is a divisor and must not be 0.
void tpropsteekproeven::verwerk(std::int32_t steekproefomvang, long double p, const ttrouwgrenzen& g,
                                bool zonderteruglegging)
{
    // The old count serves as the index, so this must come before the increment; samples after the
    // first 250 are not stored here.
    if (aantalsteekproeven < 250)
        eerstewaarden[static_cast<std::size_t>(aantalsteekproeven)].waarde = blauwgetrokken;
    ++aantalsteekproeven;
    auto w = std::make_unique<varsprop::twaarde>();
    w->aantalblauw = blauwgetrokken;
    w->proportie = static_cast<long double>(blauwgetrokken) / steekproefomvang;
    minblauw = std::min<std::int64_t>(minblauw, blauwgetrokken);
    maxblauw = std::max<std::int64_t>(maxblauw, blauwgetrokken);
    somblauw += blauwgetrokken;
    somkwadraatblauw += static_cast<std::int64_t>(blauwgetrokken) * blauwgetrokken;
    proportieinterval(g, w->aantalblauw, steekproefomvang, n, zonderteruglegging, w->ondergrens, w->bovengrens);
    w->bevatp = w->ondergrens <= p && p <= w->bovengrens;
    if (w->bevatp)
        ++aantalgoed;
    steekproeven.push_back(std::move(w));
}

// Keeps the blue counts and renews only the intervals, for instance after a change of level;
// aantalgoed is therefore counted again from 0.
void tpropsteekproeven::herberekenintervallen(std::int32_t steekproefomvang, long double p, const ttrouwgrenzen& g,
                                              bool zonderteruglegging)
{
    aantalgoed = 0;
    for (auto& w : steekproeven) {
        proportieinterval(g, w->aantalblauw, steekproefomvang, n, zonderteruglegging, w->ondergrens, w->bovengrens);
        w->bevatp = w->ondergrens <= p && p <= w->bovengrens;
        if (w->bevatp)
            ++aantalgoed;
    }
}

// With a width of 900 and characters of 8, u = 852 / 81 = 10, x0 = 50 and the axis runs from 150
// to 750, which is 60u.
tpropindeling propindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t tekenbreedte,
                           std::int32_t tekenhoogte)
{
    tpropindeling l;
    l.u = std::max(1, (breedte - 6 * tekenbreedte) / 81);
    l.x0 = (breedte - 80 * l.u) / 2;
    l.boven = 2 * tekenhoogte;
    l.onder = hoogte - 3 * tekenhoogte;
    l.lijnlinks = l.x0 + l.u / 2;
    l.lijnrechts = l.lijnlinks + 80 * l.u;
    l.links = l.x0 + 10 * l.u;
    l.rechts = l.x0 + 70 * l.u;
    return l;
}

void telbereik(std::int32_t n, long double p, bool zoom, std::int32_t aantal, std::int64_t minb, std::int64_t maxb,
               std::int32_t& lo, std::int32_t& hi)
{
    if (!zoom) {
        lo = 0;
        hi = n;
    } else if (aantal < 100) {
        // Under 100 samples the range is three standard deviations around the expectation: n = 100
        // and p = 0.5 give 35 to 66. From 100 on the observed extremes decide.
        const long double s = std::sqrt(n * p * (1 - p));
        lo = std::max<std::int32_t>(0, static_cast<std::int32_t>(std::trunc(n * p - 3 * s)));
        hi = std::min<std::int32_t>(n, static_cast<std::int32_t>(std::trunc(n * p + 3 * s)) + 1);
    } else {
        lo = static_cast<std::int32_t>(minb);
        hi = static_cast<std::int32_t>(maxb);
    }
    if (hi <= lo)
        hi = lo + 1; // one observed count still needs an axis of some width
}

// Takes the union of two ranges so that both distributions fit: n = 100, p0 = 0.5 and p = 0.6 give
// 35..66 and 45..75, together 35..75.
void hypobereik(std::int32_t n, long double p0, long double p, std::int32_t aantal, std::int64_t minb,
                std::int64_t maxb, std::int32_t& lo, std::int32_t& hi)
{
    const long double s0 = std::sqrt(n * p0 * (1 - p0)), s = std::sqrt(n * p * (1 - p));
    const std::int32_t lo0 = std::max<std::int32_t>(0, static_cast<std::int32_t>(std::trunc(n * p0 - 3 * s0)));
    const std::int32_t hi0 = std::min<std::int32_t>(n, static_cast<std::int32_t>(std::trunc(n * p0 + 3 * s0)) + 1);
    if (aantal < 100) {
        lo = std::min(lo0, std::max<std::int32_t>(0, static_cast<std::int32_t>(std::trunc(n * p - 3 * s))));
        hi = std::max(hi0, std::min<std::int32_t>(n, static_cast<std::int32_t>(std::trunc(n * p + 3 * s)) + 1));
    } else {
        lo = std::min(static_cast<std::int32_t>(minb), lo0);
        hi = std::max(static_cast<std::int32_t>(maxb), hi0);
    }
    if (hi <= lo)
        hi = lo + 1;
}

void propklassen(std::int32_t lo, std::int32_t hi, std::int32_t& w, std::int32_t& c)
{
    if (hi - lo < 100) {
        w = 1;
        c = hi - lo + 1;
        return;
    }
    w = 2;
    // The smallest width that leaves at most 100 intervals: a range of 250 passes 2 (125) and
    // stops at 3 (83.3), giving 84 classes.
    while (static_cast<long double>(hi - lo) / w > 100)
        ++w;
    c = rond(static_cast<long double>(hi - lo) / w) + 1;
}

// The result lies strictly above m, so the highest bar stays below the top: 24 gives 25, 25 gives
// 50 and 80 gives 100.
std::int32_t frequentiemaximum(std::int32_t m)
{
    return m < 80 ? (m / 25 + 1) * 25 : (m / 50 + 1) * 50;
}

std::int32_t labelstap(std::int32_t c)
{
    if (c < 20)
        return 1;
    if (c < 75)
        return 5;
    if (c < 150)
        return 10;
    if (c < 300)
        return 20;
    if (c < 600)
        return 50;
    if (c < 1200)
        return 100;
    return 200;
}

std::int32_t tpropas::pixel(long double v) const
{
    return rond(v * schaal + offset);
}

tpropas proportieas(const tpropindeling& l, std::int32_t n, std::int32_t lo, std::int32_t hi, bool proportie)
{
    tpropas as;
    propklassen(lo, hi, as.breedte, as.klassen);
    as.start = lo;
    const long double lengte = l.lengte();
    if (proportie && lo == 0 && hi == n) {
        as.minimum = 0;
        as.maximum = 1;
        as.schaal = lengte;
        as.offset = l.links;
        for (int i = 0; i <= 10; ++i)
            as.strepen.push_back({as.pixel(i / 10.0L), true, format(QStringLiteral("%.1f"), {i / 10.0L})});
    } else if (proportie) {
        // A zoomed proportion axis maps lo / n to the left end and hi / n to the right end, so n
        // must not be 0.
        as.minimum = static_cast<long double>(lo) / n;
        as.maximum = static_cast<long double>(hi) / n;
        as.schaal = lengte / (as.maximum - as.minimum);
        as.offset = l.links - as.minimum * as.schaal;
        long double start = 0, stap = 0;
        schaalmetaantal(5, as.minimum, as.maximum, 5, start, stap);
        for (int i = 0; i <= 5 && stap > 0; ++i) {
            const long double v = start + i * stap;
            if (v > as.minimum && v < as.maximum)
                as.strepen.push_back({as.pixel(v), true, geefgetal(-1, v)});
        }
    } else {
        const std::int32_t stap = labelstap(as.klassen);
        // The start goes down to a multiple of the label step, so the first stripe gets a label.
        // For lo = 37 and hi = 60 the step is 5, the start 35 and the number of classes 26 instead
        // of 24.
        as.start = static_cast<std::int32_t>(std::trunc((lo + 0.000001L) / stap)) * stap;
        as.klassen = rond(static_cast<long double>(hi - as.start) / as.breedte) + 1;
        as.minimum = as.start;
        as.maximum = hi;
        as.schaal = lengte / (as.maximum - as.minimum);
        as.offset = l.links - as.minimum * as.schaal;
        for (std::int32_t i = 0; i < as.klassen; ++i) {
            const std::int32_t v = as.start + i * as.breedte;
            const std::int32_t x = as.klassen > 1 ? rond(l.links + lengte * i / (as.klassen - 1)) : l.links;
            const bool lang = v % stap == 0;
            as.strepen.push_back({x, lang, lang ? QString::number(v) : QString()});
        }
    }
    return as;
}

std::vector<std::int32_t> maakklassen(const std::vector<std::int32_t>& tellingen, const tpropas& as, std::int32_t lo)
{
    std::vector<std::int32_t> klassen(static_cast<std::size_t>(std::max(as.klassen, 1)), 0);
    for (std::int32_t t : tellingen) {
        // With lo = 0 and width 3 a count of 8 falls in class 2; an index outside the vector is
        // skipped.
        const std::int32_t k = as.breedte == 1 ? t - lo : (t - lo) / as.breedte;
        if (k >= 0 && k < static_cast<std::int32_t>(klassen.size()))
            ++klassen[static_cast<std::size_t>(k)];
    }
    return klassen;
}

std::vector<tpropstaaf> histogramstaven(const std::vector<std::int32_t>& klassen, const tpropas& as,
                                        const tpropindeling& l, std::int32_t lo, std::int32_t hi, std::int32_t fmax)
{
    std::vector<tpropstaaf> staven;
    if (hi <= lo || fmax <= 0)
        return staven;
    // Each bar is centred on its axis point: 600 pixels over a range of 60 give bars of 10, the
    // first starting 5 pixels left of the axis minimum. Wide bars of single counts lose a pixel on
    // both sides to show a gap.
    const long double bw = l.lengte() * as.breedte / (hi - lo);
    const long double xs = l.links - bw / 2;
    const bool krimp = bw >= 8 && as.breedte == 1;
    for (std::size_t k = 0; k < klassen.size(); ++k) {
        tpropstaaf s;
        s.links = rond(k * bw + xs) + (krimp ? 1 : 0);
        s.rechts = rond((k + 1) * bw + xs) - (krimp ? 1 : 0);
        s.hoogte = rond(static_cast<long double>(klassen[k]) / fmax * (l.onder - l.boven));
        staven.push_back(s);
    }
    return staven;
}

} // namespace pm
