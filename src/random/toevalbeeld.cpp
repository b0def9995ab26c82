/*
 * Computes the preview of a distribution with its axes, and the geometry of a histogram with its
 * bars, normal curve and two sliders. voorbeeldpagina chooses a horizontal range, a vertical
 * maximum and the shapes for one page, and also adjusts some of the parameters it was given;
 * voorbeeldassen then turns that range into two placed axes. The histogram functions keep no
 * state: bars and curve line up only when they get the same axis line, plot height and vertmax,
 * and ordenschuiven needs the scale from maakbeeldschaal.
 */
#include "random/toevalbeeld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// The parser's message is dropped: a preview that cannot be read is simply not drawn.
bool leesgetal(const QString& tekst, long double& x)
{
    QString melding;
    return leesreeel(tekst, x, melding);
}

std::int32_t pixel(long double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}

long double normaal(long double x, long double m, long double s)
{
    const long double z = (x - m) / s;
    return std::exp(-z * z / 2) / (s * std::sqrt(2 * std::numbers::pi_v<long double>));
}

void pieken(tvoorbeeld& v, long double van, long double tot, const auto& kans)
{
    // Both ends are cut towards zero and negative counts are left out. A range of 2.7 to 9.4 gives
    // spikes at 2 to 9, and one that starts at -0.5 begins at 0.
    for (long double k = std::max<long double>(std::trunc(van), 0); k <= std::trunc(tot); ++k)
        v.pieken.push_back({k, kans(static_cast<std::int32_t>(k))});
}

// 51 points of a density over the horizontal range.
std::vector<tvoorbeeldpiek> kromme(const tvoorbeeld& v, const auto& f)
{
    // Reads hormin and hormax, so a page must set its range before it asks for a curve. A range of
    // -3 to 3 gives steps of 0.12 with a point on either end.
    std::vector<tvoorbeeldpiek> punten;
    for (int i = 0; i <= 50; ++i) {
        const long double x = v.hormin + i * (v.hormax - v.hormin) / 50;
        punten.push_back({x, f(x)});
    }
    return punten;
}

// The area under a curve: down to the axis at both ends.
std::vector<tvoorbeeldpiek> gesloten(std::vector<tvoorbeeldpiek> punten)
{
    // front() and back() below need at least one point.
    if (punten.empty())
        return punten;
    punten.insert(punten.begin(), {punten.front().x, 0});
    punten.push_back({punten.back().x, 0});
    return punten;
}

} // namespace

// Up to 30 valid values give a third as many classes, with a minimum of 2: 5 values give 2, 30
// give 10 and 31 give 20. A number that was read and is above 1 overrides this.
std::int32_t histogramklassen(std::int32_t geldig, bool spingelezen, std::int32_t spinwaarde)
{
    std::int32_t k = geldig > 30 ? 20 : std::max(geldig / 3, 2);
    if (spingelezen && spinwaarde > 1)
        k = spinwaarde;
    return k;
}

// The added 1 keeps the top strictly above m, so the highest bar never touches it: 12 gives 15, 25
// gives 30, 30 gives 50 and 80 gives 100. An empty histogram still gets 5.
std::int32_t histogrammaximum(std::int32_t m)
{
    if (m < 30)
        return (m / 5 + 1) * 5;
    if (m < 80)
        return (m / 25 + 1) * 25;
    return (m / 50 + 1) * 50;
}

// The curve has the height a normal distribution would give the bars: n w times the density, in
// the bars' own pixel scale. It is empty when sd or vertmax is not positive, since both are
// divisors.
std::vector<QPoint> histogramnormaal(std::int32_t links, std::int32_t rechts, std::int32_t aslijn, long double minimum,
                                     long double maximum, long double n, long double w, std::int32_t plothoogte,
                                     long double vertmax, long double gem, long double sd)
{
    std::vector<QPoint> punten;
    if (sd <= 0 || vertmax <= 0)
        return punten;
    // Negative because pixel rows grow downwards. With n = 100, w = 1, sd = 2, plothoogte = 200
    // and vertmax = 20 it is about -199.5, so the top of the curve lies that far above the axis
    // line.
    const long double A = -n * w * plothoogte / (vertmax * std::sqrt(2 * std::numbers::pi_v<long double>) * sd);
    for (int k = 0; k <= 100; ++k) {
        const long double v = minimum + k * (maximum - minimum) / 100;
        const long double z = v - gem;
        punten.emplace_back(pixel(links + k * static_cast<long double>(rechts - links) / 100),
                            pixel(aslijn + A * std::exp(-z * z / (2 * sd * sd))));
    }
    return punten;
}

std::vector<thistogramstaaf> histogramstaven(const std::vector<std::pair<std::int32_t, std::int32_t>>& klassen,
                                             const std::vector<std::int32_t>& aantallen, std::int32_t aslijn,
                                             std::int32_t plothoogte, std::int32_t vertmax, std::int32_t regel,
                                             const std::function<int(const QString&)>& breedte)
{
    std::vector<thistogramstaaf> staven;
    // Stops at the shorter of the two lists, so a class without a count gets no bar.
    for (std::size_t i = 0; i < klassen.size() && i < aantallen.size(); ++i) {
        const auto [links, rechts] = klassen[i];
        thistogramstaaf s;
        // Integer division rounds the height down: a count of 7 with plothoogte 200 and vertmax 30
        // gives 46 pixels. A vertmax of 0 gives flat bars.
        const std::int32_t top = aslijn - (vertmax > 0 ? aantallen[i] * plothoogte / vertmax : 0);
        // Both corners belong to a QRect built from two points. Classes 100 to 120 and 120 to 140
        // fill columns 101 to 119 and 121 to 139, which leaves column 120 open between them.
        s.rechthoek = QRect(QPoint(links + 1, top), QPoint(rechts - 1, aslijn));
        const QString tekst = QString::number(aantallen[i]);
        const int w = breedte(tekst);
        // The count is shown only when it is narrower than its class; otherwise neighbouring
        // counts would run into each other.
        s.metaantal = w < rechts - links;
        s.aantalplek = QPoint((links + rechts - w) / 2, top - regel);
        staven.push_back(s);
    }
    return staven;
}

// The mapping is pixel = value x pixelsperwaarde + pixelnul. Values 10 to 30 over pixels 100 to
// 500 give 20 pixels per value, pixelnul = -100 and waardebijnul = 5, the value at pixel 0.
tbeeldschaal maakbeeldschaal(std::int32_t links, std::int32_t rechts, long double minimum, long double maximum)
{
    tbeeldschaal s;
    const long double bereik = maximum - minimum;
    s.pixelsperwaarde = bereik > 0 ? (rechts - links) / bereik : 1;
    // Happens when links equals rechts; the division two lines below needs a factor other than 0.
    if (s.pixelsperwaarde == 0)
        s.pixelsperwaarde = 1;
    s.pixelnul = links - s.pixelsperwaarde * minimum;
    s.waardebijnul = -s.pixelnul / s.pixelsperwaarde;
    return s;
}

void ordenschuiven(t_schuif& links, t_schuif& rechts, t_schuif*& sleep, const tbeeldschaal& schaal, long double minimum,
                   long double maximum, const std::vector<long double>& waarden, long double gem, long double sd)
{
    // When the sliders cross, only their values change places, so links stays the lower one. The
    // drag pointer moves along with the value: links dragged to 8 past rechts at 5 becomes 5 and
    // 8, and the drag goes on with rechts.
    if (links.waarde > rechts.waarde) {
        std::swap(links.waarde, rechts.waarde);
        if (sleep == &links)
            sleep = &rechts;
        else if (sleep == &rechts)
            sleep = &links;
    }
    for (t_schuif* s : {&links, &rechts}) {
        // std::clamp requires its lower bound not to exceed the upper, hence the min and max.
        // Clamping both to the same bounds keeps them in order.
        s->waarde = std::clamp(s->waarde, std::min(minimum, maximum), std::max(minimum, maximum));
        s->pixel = pixel(s->waarde * schaal.pixelsperwaarde + schaal.pixelnul);
        s->aantal1 = s->aantal2 = 0;
        s->aandeel1 = s->aandeel2 = 0;
    }
    for (const long double x : waarden) {
        if (x == ontbrekendreeel)
            continue;
        // Both comparisons include the slider itself, so a value on two coinciding sliders counts
        // on either side.
        if (x <= links.waarde)
            ++links.aantal1;
        if (x >= rechts.waarde)
            ++rechts.aantal2;
    }
    // The normal shares of the lower tail, the upper tail and what lies between. Sliders one sd
    // either side of the mean give about 0.16, 0.16 and 0.68. Without a positive sd the shares
    // stay 0.
    if (sd > 0) {
        links.aandeel1 = normaalcum((links.waarde - gem) / sd);
        rechts.aandeel2 = 1 - normaalcum((rechts.waarde - gem) / sd);
        links.aandeel2 = 1 - links.aandeel1 - rechts.aandeel2;
    }
}

// The chance that the r-th success falls exactly on throw k. The last throw must be a success, and
// r / k is the part of the binomial arrangements where it is. For r = 1, q = 1/6 and k = 2: 1/2 x
// 10/36 = 5/36.
long double gooitotkans(std::int32_t r, long double q, std::int32_t k)
{
    if (k < r || r < 1)
        return 0;
    return static_cast<long double>(r) / k * binomkans(k, r, q);
}

// P[k] becomes the chance that the m-th different value turns up at draw k, with N equally likely
// values; K is the last k worth showing. q[j] holds the chance of j different values after d
// draws. This needs N >= 1 and m - 1 <= N for the indices. For N = 2 and m = 2: P[2] = 0.5 and
// P[3] = 0.25.
std::vector<long double> uniekkansen(std::int32_t N, std::int32_t m, std::int32_t& K)
{
    std::vector<long double> P;
    if (m <= 1) {
        K = 1;
        return {0, 1};
    }
    const long double n = N;
    // An upper limit on the number of draws, normally cut short by the break below. For N = 6 the
    // formula gives about 40, so 1000 holds; for N = 1000 it gives 11750.
    const std::int32_t L =
        std::max<std::int32_t>(1000, pixel(n * std::log(n) + 0.6L * n + 3 * std::numbers::sqrt2_v<long double> * n));
    std::vector<long double> q(static_cast<std::size_t>(N) + 1, 0);
    q[1] = 1;
    P.assign(2, 0);
    long double hoogste = 0;
    // Set once the chances start to fall. The zeros before draw m neither raise hoogste nor set
    // it, so the test for 1 percent of the peak cannot end the loop on the way up.
    bool voorbij = false;
    for (std::int32_t d = 1; d <= L; ++d) {
        const long double p = (n - m + 1) / n * q[static_cast<std::size_t>(m - 1)];
        P.push_back(p); // P[d + 1]
        if (p > hoogste)
            hoogste = p;
        else if (p < hoogste)
            voorbij = true;
        if (voorbij && p < 0.01L * hoogste)
            break;
        // Only q_1 .. q_(m-1) reach P(T = d + 1), and none of them depends on a higher j.
        for (std::int32_t j = std::min(N, m - 1); j >= 2; --j)
            q[static_cast<std::size_t>(j)] = (n - j + 1) / n * q[static_cast<std::size_t>(j - 1)] +
                                             j / n * q[static_cast<std::size_t>(j)];
        q[1] = q[1] / n;
    }
    // Trims the tail below 1 percent of the peak, but never to before draw m, the first that can
    // succeed. P itself may be longer than K.
    K = std::min<std::int32_t>(1000, static_cast<std::int32_t>(P.size()) - 1);
    while (K > m && P[static_cast<std::size_t>(K)] < 0.01L * hoogste)
        --K;
    return P;
}

// Each early return skips the last step, which sets getekend, so refused input leaves only the
// page number and what was filled in so far. Some pages also replace the range or decimals in p,
// and the list page sorts its values in place.
tvoorbeeld voorbeeldpagina(const ttrekinvoer& invoer, tparameters& p)
{
    tvoorbeeld v;
    v.pagina = trekkingpagina(invoer.soort);
    QString reden;
    if (!startparameters(invoer, p, reden))
        return v;
    // Widens a range by a part of its width on either side: 0 to 10 with 0.2 becomes -2 to 12.
    const auto bereik = [&v](long double a, long double b, long double rand) {
        v.hormin = a - rand * (b - a);
        v.hormax = b + rand * (b - a);
    };
    switch (v.pagina) {
    case 0: {
        const long double a = invoer.uniformvan, b = invoer.uniformtot;
        if (!(b > a))
            return v;
        bereik(a, b, 0.2L);
        v.vertmax = 1.4L / (b - a);
        // The corners of a rectangle of area 1. For 0 to 2 its height is 0.5 under an axis maximum
        // of 0.7.
        v.vlak = {{a, 0}, {a, 1 / (b - a)}, {b, 1 / (b - a)}, {b, 0}};
        break;
    }
    case 1:
    case 2: {
        const long double a = v.pagina == 1 ? invoer.heelvan : invoer.lootjesvan;
        const long double b = v.pagina == 1 ? invoer.heeltot : invoer.lootjestot;
        if (!(b > a))
            return v;
        bereik(a, b, 0.2L);
        v.vertmax = 1.3L / (b - a + 1);
        for (long double k = a; k <= b; ++k)
            v.pieken.push_back({k, 1 / (b - a + 1)});
        break;
    }
    case 3:
        v.hormin = -0.5L;
        v.hormax = 1.5L;
        v.vertmax = 1;
        v.pieken = {{0, 1 - p.kans}, {1, p.kans}};
        v.bernoulli = true;
        break;
    case 4: {
        long double kans = 0;
        if (!leesgetal(invoer.binomiaalkans, kans) || kans < 0 || kans > 1)
            return v;
        const std::int32_t n = invoer.binomiaaln;
        const long double np = n * kans;
        // Above 5 expected successes the range is four standard deviations either side, cut off at
        // n; below that it runs to three times the expectation. n = 20 with 0.5 gives about 1.06
        // to 18.94, n = 10 with 0.2 gives -0.5 to 6. The -0.5 keeps the spike at 0 clear of the
        // edge.
        if (np > 5) {
            const long double s = std::sqrt(np * (1 - kans));
            v.hormin = np - 4 * s;
            if (v.hormin < 0)
                v.hormin = -0.5L;
            v.hormax = std::min(np + 4 * s, static_cast<long double>(n));
        } else {
            v.hormin = -0.5L;
            v.hormax = std::min(3 * np, static_cast<long double>(n));
        }
        // The most likely count is the expectation cut to a whole number or the one after it. With
        // n = 10 and 0.19 the expectation is 1.9, yet 2 is more likely than 1, so both are tried.
        // At a chance of 1, k equals n and there is no next count.
        const auto k = static_cast<std::int32_t>(std::trunc(np));
        v.vertmax = binomkans(n, std::min(k, n), kans);
        if (k < n)
            v.vertmax = std::max(v.vertmax, binomkans(n, k + 1, kans));
        pieken(v, v.hormin, v.hormax, [&](std::int32_t i) { return binomkans(n, i, kans); });
        p.bereikmin = v.hormin;
        p.bereikmax = v.hormax;
        break;
    }
    case 5: {
        long double m = 0, s = 0;
        if (!leesgetal(invoer.normaalgem, m) || !leesgetal(invoer.normaalsd, s) || !(s > 1e-10L))
            return v;
        v.hormin = m - 3 * s;
        v.hormax = m + 3 * s;
        // Just above the peak of the density, which is about 0.399 / s.
        v.vertmax = 0.4L / s;
        v.vlak = gesloten(kromme(v, [&](long double x) { return normaal(x, m, s); }));
        p.decimalen = aantalnullen(v.hormax - v.hormin) + 3;
        break;
    }
    case 6: {
        const long double l = invoer.lambda;
        if (!(l >= 1e-10L))
            return v;
        // Three standard deviations either side, from 0 at the lowest and to 5 at the least: l = 4
        // gives 0 to 10.
        v.hormin = std::max(l - 3 * std::sqrt(l), 0.0L);
        v.hormax = std::max(l + 3 * std::sqrt(l), 5.0L);
        // A Poisson chance is highest at l cut to a whole number, so this is the tallest spike.
        v.vertmax = poissonkans(static_cast<std::int32_t>(std::trunc(l)), l);
        pieken(v, v.hormin, v.hormax, [&](std::int32_t k) { return poissonkans(k, l); });
        break;
    }
    case 7: {
        const long double m = invoer.expgem;
        if (!(m > 1e-10L))
            return v;
        v.hormin = 0;
        // At -m ln 0.01, about 4.6 m, 1 percent of the distribution remains to the right. The
        // density starts at its highest value, 1 / m, so the axis maximum leaves a fifth above it.
        v.hormax = std::max(-m * std::log(0.01L), 5.0L);
        v.vertmax = 1.2L / m;
        v.vlak = gesloten(kromme(v, [&](long double x) { return std::exp(-x / m) / m; }));
        p.decimalen = 4;
        break;
    }
    case 8: {
        const std::int32_t a = invoer.gooivan, b = invoer.gooitot, r = invoer.gooikeer;
        if (!(b > a))
            return v;
        const long double q = 1.0L / (b - a + 1);
        // The standard deviation of the number of throws, whose mean is r / q. The distribution
        // has a long right tail, hence 8 deviations to the right against 3 to the left: for r = 1
        // and six values about 0 to 49.8.
        const long double s = std::sqrt(r * (1 - q)) / q;
        v.hormin = std::max(r / q - 3 * s, 0.0L);
        v.hormax = std::max(r / q + 8 * s, 5.0L);
        long double vorige = gooitotkans(r, q, r);
        // The chances rise to one peak and then fall, so the value before the first drop is the
        // maximum. This relies on r >= 1: gooitotkans gives 0 for a smaller r and the loop would
        // never see a drop.
        for (std::int32_t k = r + 1;; ++k) {
            const long double x = gooitotkans(r, q, k);
            if (x < vorige)
                break;
            vorige = x;
        }
        v.vertmax = vorige;
        pieken(v, v.hormin, v.hormax, [&](std::int32_t k) { return gooitotkans(r, q, k); });
        break;
    }
    case 9: {
        // Sorting brings equal values together, so that the loop below can count them as runs. The
        // list 2, 5, 2 gives spikes of height 2 at 2 and 1 at 5; these heights are counts, not
        // chances.
        std::sort(p.lijstwaarden.begin(), p.lijstwaarden.end());
        if (p.lijstwaarden.empty())
            return v;
        const long double lo = p.lijstwaarden.front(), hi = p.lijstwaarden.back();
        // One distinct value still needs an axis of some width.
        const long double w = hi > lo ? hi - lo : 1;
        v.hormin = lo - 0.1L * w;
        v.hormax = hi + 0.1L * w;
        v.vertmax = 0;
        for (std::size_t i = 0; i < p.lijstwaarden.size();) {
            std::size_t j = i;
            while (j < p.lijstwaarden.size() && p.lijstwaarden[j] == p.lijstwaarden[i])
                ++j;
            v.pieken.push_back({p.lijstwaarden[i], static_cast<long double>(j - i)});
            v.vertmax = std::max(v.vertmax, static_cast<long double>(j - i));
            i = j;
        }
        break;
    }
    case 10: {
        const std::int32_t N = invoer.uniektot - invoer.uniekvan + 1, m = invoer.uniekaantal;
        std::int32_t K = 0;
        const std::vector<long double> P = uniekkansen(N, m, K);
        v.hormin = 0;
        v.hormax = K;
        v.vertmax = *std::max_element(P.begin(), P.end());
        // Fewer than m draws cannot give m different values, so the spikes start at m.
        for (std::int32_t k = std::max(m, 1); k <= K && k < static_cast<std::int32_t>(P.size()); ++k)
            v.pieken.push_back({static_cast<long double>(k), P[static_cast<std::size_t>(k)]});
        break;
    }
    case 11: {
        long double m1 = 0, s1 = 0, m2 = 0, s2 = 0, k = 0;
        if (!leesgetal(invoer.ruism1, m1) || !leesgetal(invoer.ruiss1, s1) || !leesgetal(invoer.ruism2, m2) ||
            !leesgetal(invoer.ruiss2, s2) || !leesgetal(invoer.ruiskans, k) || !(s1 > 1e-10L) || !(s2 > 1e-10L) ||
            k < 0 || k > 1)
            return v;
        v.hormin = std::min(m1 - 3 * s1, m2 - 3 * s2);
        v.hormax = std::max(m1 + 3 * s1, m2 + 3 * s2);
        // The sum of the two separate peaks, so the mixture stays below it even when both means
        // coincide. With k = 0.5, s1 = 1 and s2 = 2 it is 0.2 + 0.1 = 0.3.
        v.vertmax = 0.4L * k / s1 + 0.4L * (1 - k) / s2;
        v.vlak =
            gesloten(kromme(v, [&](long double x) { return k * normaal(x, m1, s1) + (1 - k) * normaal(x, m2, s2); }));
        // The two parts add up to the curve of vlak. A part with weight 0 stays empty instead of
        // lying flat on the axis.
        if (k > 0)
            v.wit = kromme(v, [&](long double x) { return k * normaal(x, m1, s1); });
        if (k < 1)
            v.rood = kromme(v, [&](long double x) { return (1 - k) * normaal(x, m2, s2); });
        p.bereikmin = v.hormin;
        p.bereikmax = v.hormax;
        p.decimalen = aantalnullen(v.hormax - v.hormin) + 3;
        break;
    }
    case 12: {
        const auto N = static_cast<std::int32_t>(std::nearbyint(invoer.hyperpopulatie));
        const auto D = static_cast<std::int32_t>(std::nearbyint(invoer.hyperdeelgroep));
        const auto n = static_cast<std::int32_t>(std::nearbyint(invoer.hypersteekproef));
        if (!(n < N) || !(D < N))
            return v;
        // When the sample is larger than the rest of the population, some of it must come from the
        // group. N = 20, D = 15 and n = 8 leave 5 others, so at least 3.
        const std::int32_t laag = std::max(0, n - (N - D));
        v.hormin = laag - 0.5L;
        v.hormax = std::max(n, D);
        // The cast makes the whole product long double; in 32 bits it would soon overflow. The
        // example above gives 7200 / 7600, an sd of about 0.97 and an axis maximum of about 0.41.
        const long double var = static_cast<long double>(n) * (N - n) * D * (N - D) /
                                (static_cast<long double>(N) * N * (N - 1));
        const long double sd = std::sqrt(var);
        // An empty sample or group has one certain outcome and sd 0; its spike needs the full
        // height of 1.
        v.vertmax = sd == 0 ? 1 : 0.4L / sd;
        if (v.vertmax > 0.6L)
            v.vertmax = 1;
        pieken(v, v.hormin, v.hormax, [&](std::int32_t k) { return hyperkans(N, D, n, k); });
        p.bereikmin = laag;
        p.bereikmax = std::min(n, D);
        p.kans = static_cast<long double>(D) / N;
        break;
    }
    case 13: {
        const long double a = invoer.driehoekmin, c = invoer.driehoektop, b = invoer.driehoekmax;
        if (!(a <= c && c <= b && a < b))
            return v;
        bereik(a, b, 0.2L);
        // This height makes the area 1: for 0 to 4 it is 0.5. The top may coincide with either
        // end.
        const long double h = 2 / (b - a);
        v.vertmax = 1.4L * h;
        v.vlak = {{a, 0}, {c, h}, {b, 0}};
        break;
    }
    default: return v;
    }
    v.getekend = v.hormax > v.hormin && v.vertmax > 0;
    return v;
}

// The order matters: the vertical axis is scaled first, its labels decide where both axes start,
// and only then can the horizontal axis be scaled.
void voorbeeldassen(t_assen& assen, const tvoorbeeld& v, int W, int H, const QFont& font, const ttekstmaat& maat)
{
    const int L = maat.hoogte(font);
    // With L = 16 and H = 300 the plot runs from 16 to 276, which leaves a line and a half for the
    // labels below it.
    const int boven = L, onder = H - 3 * L / 2;
    assen.teksthoogte = L;
    t_as& vert = assen.verticaal;
    vert.links = vert.rechts = L;
    vert.boven = boven;
    vert.onder = onder;
    vert.minimum = 0;
    vert.maximum = v.vertmax;
    vert.labelhoogte = L;
    vert.tekenschaal(font, maat, 1);
    // A vertical axis' ticks do not depend on where it stands, so its labels can be measured
    // before it is placed; they stand 7 pixels left of it.
    const int links = std::max(L, vert.indeling(true, QString(), font, maat).breedstelabel + 7 + 2);
    vert.links = vert.rechts = links;
    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.links = links;
    h.rechts = W - L;
    h.boven = h.onder = onder;
    h.minimum = v.hormin;
    h.maximum = v.hormax;
    h.labelhoogte = L;
    h.tekenschaal(font, maat, 1);
    // The last label is centred on its tick: the axis ends early enough for it to fit.
    int uitsteek = 0;
    for (const tstreep& s : h.indeling(true, QString(), font, maat).strepen)
        if (s.metlabel)
            uitsteek = std::max(uitsteek, s.labelplek.x() + maat.breedte(font, s.label) - (W - 2));
    // A label at 380 that is 30 wide in a picture of 400 passes the limit of 398 by 12, so the
    // axis ends 12 pixels earlier. Its scale was made for the old length and has to be made again.
    if (uitsteek > 0) {
        h.rechts -= uitsteek;
        h.tekenschaal(font, maat, 1);
    }
}

} // namespace pm
