/*
 * Computes a proportion-sampling lesson from the population to the pixels, without painting.
 * nieuwepopulatie lays a pattern of blue squares and then corrects their number; kiesvierkanten
 * draws a sample from it and telblauw counts the blue among the first squares drawn. The counts
 * that noteer keeps are what dotplot groups into classes and stacks. worpbalken needs the scale
 * that samplepaneel laid out, so that one comes first. The population's marks and the program's
 * random generator are shared state that a draw changes.
 */
#include "resampling/samplebelg.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format.h"
#include "core/numbers.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/propmodel.h"

namespace pm {

namespace {

// Halves go to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The value must fit
// 32 bits, since the cast does not check it.
std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}

} // namespace

std::unique_ptr<tsample> tsample::create(std::int32_t aantal, std::int32_t omvang)
{
    auto s = std::make_unique<tsample>();
    s->aantallen.assign(static_cast<std::size_t>(std::max(aantal, 0)), 0);
    s->omvang = omvang;
    s->gedaan = 0;
    s->binnenmarge = 0;
    s->foutenmarge = 2.0L;
    return s;
}

// The array grows once per call, so i may lie at most 1000 past its size, which holds when samples
// are noted in order. gedaan becomes i itself: noting an earlier sample again lowers it.
void tsample::noteer(std::int32_t i, std::int32_t b)
{
    if (i < 1)
        return;
    if (static_cast<std::size_t>(i) > aantallen.size())
        aantallen.resize(aantallen.size() + 1000, 0);
    aantallen[static_cast<std::size_t>(i - 1)] = b;
    gedaan = i;
}

long double kiesgeheimeproportie(std::int32_t geheimekans)
{
    // One random number is used here and none for a fixed proportion. A uniform value of 0.25
    // gives 0.4, hence 400 / 1000.
    if (geheimekans == -1)
        return rond(1000 * (0.4L * programRandom().uniform() + 0.3L)) / 1000.0L;
    return geheimekans / 1000.0L;
}

bool leesgeheimeproportie(const QString& tekst, long double& p, QString& reden)
{
    long double v = 0;
    QString melding;
    if (!leesreeel(tekst, v, melding)) {
        reden = melding.isEmpty() ? QStringLiteral("Choose a proportion between 0.001 and 0.999") : melding;
        return false;
    }
    // Rounding comes before the range test, so 0.0004 becomes 0 and is refused while 0.0006 is
    // accepted as 0.001. The negated test also refuses a NaN, and p is written on success alone.
    const long double k = std::nearbyint(1000 * v);
    if (!(k > 0 && k < 1000)) {
        reden = QStringLiteral("Choose a proportion between 0.001 and 0.999");
        return false;
    }
    p = k / 1000.0L;
    return true;
}

std::int32_t tpopulatie::aantalblauw() const
{
    // The spare entries behind the first n squares are left out of the count.
    return static_cast<std::int32_t>(
        std::count(isblauw.begin(), isblauw.begin() + std::min<std::size_t>(isblauw.size(), std::max(n, 0)), 1));
}

void clusterpatroon(tpopulatie& pop, std::int32_t n, std::int32_t kolommen, long double p, std::int32_t c)
{
    pop.n = std::max(n, 0);
    const std::size_t lengte = static_cast<std::size_t>(pop.n) + 100;
    // The shared rule sets every square below n anew; the marks keep what they held.
    trekblauw(pop.isblauw, pop.n, std::max(kolommen, 1), p, c);
    pop.insteekproef.resize(lengte, 0);
    if (c >= 1 && c <= 4)
        std::fill(pop.insteekproef.begin(), pop.insteekproef.end(), 0);
}

void exactaantal(tpopulatie& pop, long double p)
{
    corrigeerblauw(pop.isblauw, pop.n, aantalblauwdoel(pop.n, p));
}

void nieuwepopulatie(tpopulatie& pop, std::int32_t n, std::int32_t kolommen, long double p, std::int32_t c)
{
    // The pattern sets the squares anew, so the exact count has to be made after it or it would be
    // lost.
    clusterpatroon(pop, n, kolommen, p, c);
    exactaantal(pop, p);
}

std::vector<std::int32_t> kiesvierkanten(tpopulatie& pop, std::int32_t n, bool zonderteruglegging)
{
    // The marks are cleared even when the population or the sample is empty and nothing is drawn.
    std::fill(pop.insteekproef.begin(), pop.insteekproef.end(), 0);
    std::vector<std::int32_t> uit;
    if (pop.n <= 0 || n <= 0)
        return uit;
    uit.reserve(static_cast<std::size_t>(n));
    // Without replacement a sample larger than the population could never complete.
    const bool zonder = zonderteruglegging && n <= pop.n;
    const auto N = static_cast<std::uint64_t>(pop.n);
    for (std::int32_t j = 0; j < n; ++j) {
        auto x = programRandom().below(N);
        // The marks serve as the memory of this sample: a draw that hits a marked square is
        // repeated, so repeats grow more frequent as n nears the population size.
        if (zonder)
            while (pop.insteekproef[x])
                x = programRandom().below(N);
        pop.insteekproef[x] = 1;
        uit.push_back(static_cast<std::int32_t>(x));
    }
    return uit;
}

// Counts over the first tot draws, cut to the list's length, so a sample can be shown growing. A
// blue square drawn twice counts twice. The list must come from this population, as its entries
// index isblauw unchecked.
std::int32_t telblauw(const tpopulatie& pop, const std::vector<std::int32_t>& vierkanten, std::size_t tot)
{
    std::int32_t b = 0;
    tot = std::min(tot, vierkanten.size());
    for (std::size_t j = 0; j < tot; ++j)
        if (pop.isblauw[static_cast<std::size_t>(vierkanten[j])])
            ++b;
    return b;
}

tsamplepaneel samplepaneel(t_as& as, std::int32_t breedte, std::int32_t hoogte, std::int32_t regelhoogte,
                           std::int32_t n, long double p, const QFont& font, const ttekstmaat& maat)
{
    tsamplepaneel s;
    as.horizontaal = 0;
    as.gelijkeintervallen = 1;
    as.minimum = 0;
    // At least 1, because pixelsperaantal divides by it.
    as.maximum = std::max(binomasmax(n, p), 1);
    as.aantalintervallen = 5;
    const std::int32_t x = as.labelbreedte(font, maat) + 20;
    as.links = as.rechts = x;
    as.boven = 2 * regelhoogte;
    as.onder = hoogte - 2 * regelhoogte;
    s.links = x;
    s.boven = as.boven;
    s.onder = as.onder;
    s.balklinks = x;
    s.balkrechts = breedte - 20;
    // Negative because y grows downwards. With onder 280, boven 20 and a maximum of 13 it is -20,
    // so a count of 5 lies at 280 - 100 = 180.
    s.pixelsperaantal = -static_cast<long double>(s.onder - s.boven) / as.maximum;
    s.balkbodem = s.onder;
    return s;
}

tworpbalken worpbalken(const tsamplepaneel& s, std::int32_t hoogte, std::int32_t regelhoogte, std::int32_t k,
                       std::int32_t blauw)
{
    tworpbalken b;
    const std::int32_t midden = (s.balklinks + s.balkrechts) / 2;
    const auto y = [&](std::int32_t c) { return rond(c * s.pixelsperaantal + s.balkbodem); };
    b.blauwbalk = {s.balklinks + 5, y(blauw), midden - 5, s.onder - 1};
    b.anderbalk = {midden + 5, y(k - blauw), s.balkrechts - 5, s.onder - 1};
    // The quarter points are the centres of the two bars: for 40 to 240 the bars run 45 to 135 and
    // 145 to 235, with their texts at 90 and 190.
    b.blauwx = (3 * s.balklinks + s.balkrechts) / 4;
    b.anderx = (s.balklinks + 3 * s.balkrechts) / 4;
    b.teksty = hoogte - (3 * regelhoogte) / 2;
    b.blauwtekst = format(QStringLiteral("%4d "), {blauw});
    b.andertekst = format(QStringLiteral("%4d "), {k - blauw});
    return b;
}

// Chooses which blue counts get a column. If n is below the number of columns, each count has its
// own class; otherwise the range is about three standard deviations around n p, in classes of w
// counts. For breedte 180, n 100 and p 0.5 there are 15 columns, the range 35 to 65 gives w = 2,
// and hi becomes 35 + 16 * 2 = 67.
tdotklassen dotklassen(std::int32_t breedte, std::int32_t n, long double p)
{
    tdotklassen d;
    const std::int32_t r = dotstraal;
    d.m = std::max((breedte - 60) / (2 * r), 1);
    if (n < d.m) {
        d.w = 1;
        d.lo = 0;
        d.hi = n;
    } else {
        const long double s = std::sqrt(std::max(static_cast<long double>(n) * p * (1 - p), 0.0L));
        d.lo = rond(n * p - 3 * s);
        d.hi = rond(n * p + 3 * s);
        // The integer division gives 0 when the range is narrower than the columns, and klasse
        // divides by w, hence the floor of 1.
        d.w = std::max(1, (d.hi - d.lo) / d.m);
        // Above one half the classes are fixed from the upper end: hi moves to one below a
        // multiple of w, and lo is counted back from it. With p 0.6 in the same example 45 to 75
        // becomes 43 to 75.
        if (p > 0.5L) {
            d.hi =
                std::min(static_cast<std::int32_t>(std::trunc(static_cast<long double>(d.hi) / d.w) + 1) * d.w - 1, n);
            d.lo = std::max(
                d.hi - (static_cast<std::int32_t>(std::trunc(static_cast<long double>(d.hi - d.lo) / d.w)) + 1) * d.w,
                0);
        } else {
            d.lo = std::max(d.lo, 0);
            d.hi = std::min(
                d.lo + (static_cast<std::int32_t>(std::trunc(static_cast<long double>(d.hi - d.lo) / d.w)) + 1) * d.w,
                n);
        }
    }
    const long double nn = std::max(n, 1);
    d.asmin = rond(100 * d.lo / nn) / 100.0L;
    d.asmax = rond(100 * d.hi / nn) / 100.0L;
    const long double R = d.asmax - d.asmin;
    if (R > 0.3L)
        d.stap = 0.1L;
    else if (R > 0.15L)
        d.stap = 0.05L;
    else if (R > 0.03L)
        d.stap = 0.01L;
    else if (R > 0.015L)
        d.stap = 0.005L;
    else if (R > 0.0003L)
        d.stap = 0.001L;
    else
        d.stap = 0.0005L;
    // The multiple of the step at or below asmin, so it may lie before the axis: 0.35 with step
    // 0.1 gives 0.3.
    d.eerstestreep = std::trunc(d.asmin / d.stap) * d.stap;
    return d;
}

tdotvertas dotvertas(std::int32_t M)
{
    tdotvertas v;
    if (M <= 20)
        return v;
    const std::int32_t stap = M > 200 ? 100 : M > 100 ? 20 : 10;
    // The maximum lies strictly above M: 45 gives 50, 50 gives 60, and 120 with step 20 gives 140
    // in 7 intervals.
    v.maximum = (M / stap + 1) * stap;
    v.intervallen = v.maximum / stap;
    return v;
}

tproportiedotplot dotplot(t_assen& assen, std::int32_t breedte, std::int32_t hoogte, std::int32_t teksthoogte,
                          const QFont& font, const ttekstmaat& maat, std::int32_t n, long double p,
                          const std::vector<std::int32_t>& aantallen, std::int32_t gedaan)
{
    const std::int32_t r = dotstraal;
    tproportiedotplot d;
    d.klassen = dotklassen(breedte, n, p);
    const tdotklassen& k = d.klassen;
    gedaan = std::clamp<std::int32_t>(gedaan, 0, static_cast<std::int32_t>(aantallen.size()));
    // Two passes are needed: this one finds the largest class, which sets the vertical scale, and
    // the second places the dots on that scale.
    std::vector<std::int32_t> telling(maxdotklassen, 0);
    std::int32_t M = 0;
    for (std::int32_t i = 0; i < gedaan; ++i) {
        const std::int32_t c = k.klasse(aantallen[static_cast<std::size_t>(i)]);
        if (c >= 0 && c < maxdotklassen)
            M = std::max(M, ++telling[static_cast<std::size_t>(c)]);
    }
    d.vert = dotvertas(M);

    t_as& v = assen.verticaal;
    v.horizontaal = 0;
    v.gelijkeintervallen = 1;
    v.minimum = 0;
    v.maximum = d.vert.maximum;
    v.aantalintervallen = d.vert.intervallen;
    v.labelhoogte = teksthoogte;
    d.vertx = v.labelbreedte(font, maat) + r;
    d.hory = hoogte - 3 * teksthoogte;
    d.vertonder = d.hory - 2 * r;
    const std::int32_t lengte = d.vert.maximum == 20 ? 40 * r : d.vertonder - 4 * teksthoogte;
    // A dot takes at most its own diameter. At a maximum of 20 that is 160 / 20 = 8 pixels; with
    // 340 pixels for 50 it is 6.8, and the dots overlap.
    d.ppc = std::min<long double>(static_cast<long double>(lengte) / d.vert.maximum, 2 * r);
    d.vertboven = d.vertonder - rond(d.ppc * d.vert.maximum);
    v.links = v.rechts = d.vertx;
    v.boven = d.vertboven;
    v.onder = d.vertonder;

    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.gelijkeintervallen = 0;
    h.minimum = k.asmin;
    // Equal ends are widened by one step to keep a positive span.
    h.maximum = k.asmax > k.asmin ? k.asmax : k.asmin + k.stap;
    h.stap = k.stap;
    h.eerstestreep = k.eerstestreep;
    h.labelhoogte = teksthoogte;
    d.horlinks = d.vertx + 2 * r;
    d.horrechts = d.horlinks + 2 * k.m * r;
    h.links = d.horlinks;
    h.rechts = d.horrechts;
    h.boven = h.onder = d.hory;

    const long double lengteas = d.horrechts - d.horlinks;
    const long double dx = static_cast<long double>(k.w) / std::max(k.hi - k.lo, 1) * lengteas;
    // The middle of class 0, read from the axis laid out just above: for lo 35 and w 2 that is
    // 35.5 / 100. Each further class lies dx to the right.
    const long double x0 = h.pixelreeel((static_cast<long double>(2 * k.lo + k.w - 1) / 2) / std::max(n, 1));
    // The same counters now give each dot its height in its stack.
    std::fill(telling.begin(), telling.end(), 0);
    // Below a pixel per count many dots of a class fall on the same place; one of them is drawn.
    std::vector<std::int32_t> laatstey(maxdotklassen, std::numeric_limits<std::int32_t>::min());
    for (std::int32_t i = 0; i < gedaan; ++i) {
        const std::int32_t c = k.klasse(aantallen[static_cast<std::size_t>(i)]);
        if (c < 0 || c >= maxdotklassen)
            continue;
        const std::int32_t t = ++telling[static_cast<std::size_t>(c)];
        // The first dot lies on vertonder and dot t lies t - 1 steps higher: with 400 and 6.8 the
        // third is at 386.
        const std::int32_t y = rond(d.vertonder - t * d.ppc + d.ppc);
        if (y < 3 * teksthoogte || y == laatstey[static_cast<std::size_t>(c)])
            continue;
        const tdotpunt punt{rond(c * dx + x0), y};
        laatstey[static_cast<std::size_t>(c)] = punt.y;
        d.dots.push_back(punt);
    }
    return d;
}

} // namespace pm
