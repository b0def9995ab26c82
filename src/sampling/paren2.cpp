/*
 * Draws pairs of samples, works out their two-sample statistics and prepares what is needed to
 * plot them. trekparen fills the pairs through vulnumeriekpaar or vulproportiepaar, and
 * gekozenstatistiek picks the one statistic that becomes waarde and widens the range. herplotparen
 * picks another statistic from the stored pairs without drawing again. statistiekas2 turns the
 * range into an axis, on which klassentellingen2 counts the values, while nulkeuze2 gives the
 * matching null distribution with its bounds. A statistic that can't be calculated is
 * ongedefinieerd, and the range, the sorted list and the counts pass over it.
 */
#include "sampling/paren2.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

bool heeftsd(long double sd)
{
    return heeftwaarde(sd);
}

// Reads a sum as a number of ones: 11.9999 becomes 12. A negative sum, one of 100000 or more, or
// NaN gives 0, which also keeps the cast within range.
std::int32_t enen(long double som)
{
    return som >= 0 && som < 100000 ? static_cast<std::int32_t>(std::nearbyint(som)) : 0;
}

} // namespace

// Levene's F for two groups, from the sums of absolute deviations and of their squares. With two
// groups the numerator has one degree of freedom, so there is no division for it. For n1 = n2 =
// 10, deviation sums 20 and 30 and q = 45, the means are 2, 3 and 2.5 overall, and F = (2.5 + 2.5)
// * 18 / 45 = 2.
long double levenef(const tuitkomst& k1, const tuitkomst& k2)
{
    const long double n1 = k1.aantal;
    const long double n2 = k2.aantal;
    const long double n = n1 + n2;
    const long double q = k1.kwadratenabs + k2.kwadratenabs;
    // A within sum that is only rounding residue is a divisor of 0 as well.
    if (k1.aantal < 2 || k2.aantal < 2 || !(q > 1e-12L * (k1.kwadratensom + k2.kwadratensom)))
        return ongedefinieerd;
    const long double z1 = k1.absafwijkingen / n1;
    const long double z2 = k2.absafwijkingen / n2;
    const long double z = (k1.absafwijkingen + k2.absafwijkingen) / n;
    const long double f = (n1 * (z1 - z) * (z1 - z) + n2 * (z2 - z) * (z2 - z)) * (n - 2) / q;
    return std::max<long double>(0, f);
}

// Both lists must be sorted and have their kentallen calculated first, as trekparen does. All
// statistics are filled at once, so that herplotparen can switch between them later.
void vulnumeriekpaar(tuitkomst2& p, const tsortlist& lijst1, const tsortlist& lijst2)
{
    const tuitkomst& a = *lijst1.kentallen;
    const tuitkomst& b = *lijst2.kentallen;
    p.n1 = lijst1.count();
    p.n2 = lijst2.count();
    p.totaal = p.n1 + p.n2;
    p.minimum1 = a.minimum;
    p.maximum1 = a.maximum;
    p.gemiddelde1 = a.gemiddelde;
    p.mediaan1 = a.mediaan;
    p.scheefheid1 = a.scheefheid;
    p.sd1 = a.sd;
    p.q11 = a.q1;
    p.q31 = a.q3;
    p.minimum2 = b.minimum;
    p.maximum2 = b.maximum;
    p.gemiddelde2 = b.gemiddelde;
    p.mediaan2 = b.mediaan;
    p.scheefheid2 = b.scheefheid;
    p.sd2 = b.sd;
    p.q12 = b.q1;
    p.q32 = b.q3;
    // Only for data of zeros and ones is the sum a number of successes; for other data these four
    // fields have no such meaning.
    p.successen1 = enen(a.som);
    p.successen2 = enen(b.som);
    p.totaalsuccessen = p.successen1 + p.successen2;
    p.totaalmislukkingen = p.totaal - p.totaalsuccessen;
    p.levene = levenef(a, b);
    p.rangsomw = rangsom(lijst1, lijst2);

    // A sample of one has no spread: its term of the pooled variance is 0.
    const long double kw1 = p.n1 > 1 ? (p.n1 - 1) * p.sd1 * p.sd1 : 0;
    const long double kw2 = p.n2 > 1 ? (p.n2 - 1) * p.sd2 * p.sd2 : 0;
    // Needs more than two values in all, since two degrees of freedom go to the two means. With
    // ten values each and sds 2 and 3 it is (36 + 81) / 18 = 6.5; a difference in means of 1 then
    // gives t = 1 / sqrt(6.5 * 0.2), about 0.88.
    p.gepooldevariantie = p.totaal > 2 ? (kw1 + kw2) / (p.totaal - 2) : ongedefinieerd;
    if (p.totaal > 2 && p.gepooldevariantie > 0)
        p.tpooled = (p.gemiddelde1 - p.gemiddelde2) / std::sqrt(p.gepooldevariantie * (1.0L / p.n1 + 1.0L / p.n2));
    else
        p.tpooled = ongedefinieerd;
    // The F ratio divides by the second variance, so sd2 must be above 0. Welch's t needs just one
    // sd above 0, as its standard error vanishes only when both are 0.
    const bool beide = heeftsd(p.sd1) && heeftsd(p.sd2);
    if (beide && p.sd2 > 0)
        p.fverhouding();
    else
        p.fwaarde = ongedefinieerd;
    if (beide && (p.sd1 > 0 || p.sd2 > 0))
        p.twelch();
    else
        p.tongepoold = ongedefinieerd;
}

// Works from the counts alone: a ones out of n1 and b out of n2. The t, F, Levene and rank-sum
// fields are not filled; gekozenstatistiek does not read them for proportions.
void vulproportiepaar(tuitkomst2& p, std::int32_t n1, std::int32_t n2, std::int32_t a, std::int32_t b)
{
    p.n1 = n1;
    p.n2 = n2;
    p.totaal = n1 + n2;
    p.successen1 = a;
    p.successen2 = b;
    p.gemiddelde1 = static_cast<long double>(a) / n1;
    p.gemiddelde2 = static_cast<long double>(b) / n2;
    // the median of a sorted sample of n - k zeros and k ones
    const auto mediaan = [](std::int32_t n, std::int32_t k) {
        // Position i of the sorted sample is a one from n - k on. For n = 4 and k = 2 the middle
        // positions 1 and 2 hold 0 and 1, so the median is 0.5; for n = 5 and k = 2 both indexes
        // are 2 and it is 0.
        const auto v = [&](std::int32_t i) { return i >= n - k ? 1.0L : 0.0L; };
        return n > 0 ? (v((n - 1) / 2) + v(n / 2)) / 2 : ongedefinieerd;
    };
    p.mediaan1 = mediaan(n1, a);
    p.mediaan2 = mediaan(n2, b);
    const long double pp = static_cast<long double>(a + b) / p.totaal;
    // When all outcomes are the same, pp is 0 or 1 and the standard error 0; the proportions are
    // then equal and z is set to 0. For 12 and 8 successes out of 20 each, pp = 0.5 and z = 0.2 /
    // sqrt(0.25 * 0.1), about 1.26.
    p.zverschil =
        pp > 0 && pp < 1 ? (p.gemiddelde1 - p.gemiddelde2) / std::sqrt(pp * (1 - pp) * (1.0L / n1 + 1.0L / n2)) : 0;
    p.berekenchikwadraat();
}

long double gekozenstatistiek(const tuitkomst2& p, bool proporties, std::int32_t keuze)
{
    if (proporties)
        return keuze == proportiestatistiek2::chikwadraat ? p.chikwadraat : p.zverschil;
    // The default serves the pooled t. A new statistic needs a case here and a branch in
    // nulkeuze2, whose last branch is Levene's.
    switch (keuze) {
    case paarstatistiek::wilcoxon: return p.rangsomw;
    case paarstatistiek::fverhouding: return p.fwaarde;
    case paarstatistiek::levene: return p.levene;
    default: return p.tpooled;
    }
}

// Finds the point with probability p below it by bracketing and halving, so it needs nothing but
// kanstot. Degrees of freedom below 1, or a normal sd that is not above 0, give ongedefinieerd.
long double verdelingspunt(const tverdeling& v, long double p)
{
    const bool positief = v.soort == verdelingsoort::fverdeling || v.soort == verdelingsoort::chikwadraat;
    if (v.soort == verdelingsoort::fverdeling && (v.geheel1 < 1 || v.geheel2 < 1))
        return ongedefinieerd;
    if ((v.soort == verdelingsoort::chikwadraat || v.soort == verdelingsoort::student) && v.geheel1 < 1)
        return ongedefinieerd;
    if (v.soort == verdelingsoort::normaal && !(v.reeel2 > 0))
        return ongedefinieerd;
    const long double midden = v.soort == verdelingsoort::normaal ? v.reeel1 : 0;
    const long double stap = v.soort == verdelingsoort::normaal ? v.reeel2 : 1;
    long double lo = positief ? 0 : midden - stap;
    long double hi = midden + stap;
    // Doubles the distance until the point lies below hi. For a normal with mean 100 and sd 10 and
    // p = 0.975, hi goes from 110 to 120 and stops. The cap of 200 ends the search for a p that
    // kanstot never reaches.
    for (int i = 0; i < 200 && v.kanstot(hi) < p; ++i)
        hi = midden + (hi - midden) * 2;
    // F and chi-square have no values below 0, so there lo stays 0.
    for (int i = 0; !positief && i < 200 && v.kanstot(lo) > p; ++i)
        lo = midden - (midden - lo) * 2;
    for (int i = 0; i < 400; ++i) {
        const long double m = (lo + hi) / 2;
        // The width is measured against the midpoint, so small and large points get the same
        // relative precision. Around a point at 0, such as Student's median, that limit keeps
        // shrinking along with the interval, and the 400 passes end the loop.
        if (hi - lo <= 1e-10L * std::max(std::fabs(m), 1e-300L))
            break;
        (v.kanstot(m) < p ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

// Picks the null distribution of the chosen statistic, the bounds onder and boven, and the ends of
// the theoretical axis. Fields that a branch does not set keep the defaults of tnulkeuze2.
tnulkeuze2 nulkeuze2(bool proporties, std::int32_t keuze, std::int32_t n1, std::int32_t n2)
{
    tnulkeuze2 k;
    const std::int32_t n = n1 + n2;
    tverdeling& v = k.verdeling;
    const auto punten = [&](long double p1, long double p2) {
        k.onder = verdelingspunt(v, p1);
        k.boven = verdelingspunt(v, p2);
    };
    if (proporties && keuze == proportiestatistiek2::chikwadraat) {
        v.soort = verdelingsoort::chikwadraat;
        // Two groups by two outcomes leave one degree of freedom.
        v.geheel1 = 1;
        punten(0.025L, 0.975L);
        k.asboven = 4;
    } else if (proporties || keuze == paarstatistiek::tgepoold) {
        if (proporties) {
            v.soort = verdelingsoort::normaal;
            v.reeel2 = 1;
        } else {
            v.soort = verdelingsoort::student;
            v.geheel1 = n - 2;
        }
        k.onder = -1.96L;
        k.boven = 1.96L;
        k.asonder = -3;
        k.asboven = 3;
    } else if (keuze == paarstatistiek::wilcoxon) {
        // Normal approximation of the rank sum of the first sample. For n1 = n2 = 10 the mean is
        // 105 and s = sqrt(175), about 13.2, so the bounds are about 78.5 and 131.5. The axis is
        // kept between 0 and n1 * n, as no rank is above n.
        k.m = n1 * (n + 1.0L) / 2;
        k.s = std::sqrt(static_cast<long double>(n1) * n2 * (n + 1.0L) / 12);
        v.soort = verdelingsoort::normaal;
        v.reeel1 = k.m;
        v.reeel2 = k.s;
        k.onder = k.m - 2 * k.s;
        k.boven = k.m + 2 * k.s;
        k.asonder = std::max<long double>(k.m - 3 * k.s, 0);
        k.asboven = std::min<long double>(static_cast<long double>(n1) * n, k.m + 3 * k.s);
    } else if (keuze == paarstatistiek::fverhouding) {
        v.soort = verdelingsoort::fverdeling;
        // A sample of one gives 0 degrees of freedom, for which verdelingspunt returns
        // ongedefinieerd as both bounds.
        v.geheel1 = n1 - 1;
        v.geheel2 = n2 - 1;
        punten(0.025L, 0.975L);
        k.asboven = 3;
    } else {
        v.soort = verdelingsoort::fverdeling;
        v.geheel1 = 1;
        v.geheel2 = n - 2;
        // Only large values of Levene's F speak against equal spreads, so the whole 5% lies above
        // boven and onder is not set.
        k.onderblijft = true;
        k.boven = verdelingspunt(v, 0.95L);
        k.asboven = 3;
    }
    return k;
}

// Only widens the range. For a new start the caller must hand over a fresh tstatistiekbereik.
void tstatistiekbereik::neem(long double x)
{
    if (!heeftwaarde(x))
        return;
    laagste = std::min(laagste, x);
    hoogste = std::max(hoogste, x);
}

// Appends k pairs and leaves the existing ones alone. The first sample is drawn completely before
// the second, and changing that order would give other samples from the same random stream.
// bron.populaties is used only when the kind is neither proportions nor normal.
void trekparen(std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, const tparenbron& bron, std::int32_t k,
               tstatistiekbereik& bereik)
{
    const bool proporties = bron.soort == populatiesoort2::proporties;
    tsortlist lijst1, lijst2;
    const std::array<std::int32_t, 2> omvang{bron.n1, bron.n2};
    for (std::int32_t i = 0; i < k; ++i) {
        auto paar = std::make_unique<tuitkomst2>();
        // The lists are reused from pair to pair, so they must be empty before new values go in.
        lijst1.leegmaken();
        lijst2.leegmaken();
        std::array<std::int32_t, 2> aantalenen{0, 0};
        for (int s = 0; s < 2; ++s) {
            auto& waarden = s == 0 ? paar->paar->waarden : paar->paar->waarden2;
            tsortlist& lijst = s == 0 ? lijst1 : lijst2;
            waarden.assign(static_cast<std::size_t>(std::max(omvang[s], 0)), tposition{});
            for (tposition& w : waarden) {
                if (proporties) {
                    const bool een = programRandom().uniform() <= bron.proportie[s];
                    w.waarde = een ? 1 : 0;
                    aantalenen[s] += een ? 1 : 0;
                    // Proportions need just the count of ones, so the sorted list is skipped.
                    continue;
                }
                if (bron.soort == populatiesoort2::normaal) {
                    bool ok = true;
                    w.waarde = normaalrandom(ok, bron.sd[s], bron.gemiddelde[s]);
                } else {
                    const long double u = programRandom().uniform();
                    w.waarde = s == 0 ? bron.populaties->geefrandom(u) : bron.populaties->geefrandom2(u);
                }
                // The list gets its own copy of the value, so sorting it leaves waarden in the
                // order of drawing.
                lijst.add(std::make_unique<tmysort>(w.waarde));
            }
        }
        if (proporties) {
            vulproportiepaar(*paar, bron.n1, bron.n2, aantalenen[0], aantalenen[1]);
        } else {
            lijst1.sorteer();
            lijst1.berekenkentallen();
            lijst2.sorteer();
            lijst2.berekenkentallen();
            vulnumeriekpaar(*paar, lijst1, lijst2);
        }
        paar->waarde = gekozenstatistiek(*paar, proporties, bron.keuze);
        bereik.neem(paar->waarde);
        uitkomsten.push_back(std::move(paar));
    }
}

// All pairs get a new waarde and count for the range, but only the first getoond go into
// gesorteerd. With 100 pairs and 40 shown, the axis already has room for the 60 still to come.
void herplotparen(std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, std::int32_t getoond, bool proporties,
                  std::int32_t keuze, tstatistiekbereik& bereik, tsortlist& gesorteerd)
{
    gesorteerd.leegmaken();
    for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
        tuitkomst2& p = *uitkomsten[i];
        p.waarde = gekozenstatistiek(p, proporties, keuze);
        bereik.neem(p.waarde);
        if (static_cast<std::int64_t>(i) < getoond && heeftwaarde(p.waarde))
            gesorteerd.add(std::make_unique<tmysort>(p.waarde));
    }
    gesorteerd.sorteer();
    gesorteerd.berekenkentallen();
}

// With paren the axis follows the observed range with a tenth of it added on both sides; otherwise
// it runs exactly from asonder to asboven. The class width is a hundredth of the range without the
// margins: a range from 2 to 12 gives an axis from 1 to 13, width 0.1 and 121 classes.
tstatistiekas2 statistiekas2(bool paren, const tstatistiekbereik& bereik, long double asonder, long double asboven)
{
    tstatistiekas2 as;
    const long double lo = paren ? bereik.laagste : asonder;
    const long double hi = paren ? bereik.hoogste : asboven;
    as.minimum = paren ? lo - 0.1L * (hi - lo) : lo;
    as.maximum = paren ? hi + 0.1L * (hi - lo) : hi;
    as.klassebreedte = (hi - lo) / 100;
    // A width between 0.5 and 1.5 becomes 1, so that whole-number statistics such as rank sums
    // fall evenly over the classes. A range from 60 to 140 has width 0.8, which becomes 1, with 97
    // classes from 52 to 148.
    if (std::fabs(as.klassebreedte - 1) < 0.5L)
        as.klassebreedte = 1;
    if (!(as.klassebreedte > 0)) // no spread at all: one class
        as.klassebreedte = 1;
    as.klassen = static_cast<std::int32_t>(std::nearbyint((as.maximum - as.minimum) / as.klassebreedte)) + 1;
    return as;
}

std::vector<std::int32_t> klassentellingen2(const std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten,
                                            std::int32_t getoond, const tstatistiekas2& as)
{
    std::vector<std::int32_t> tellingen(static_cast<std::size_t>(std::max(as.klassen, 1)), 0);
    const auto n = std::min<std::size_t>(uitkomsten.size(), static_cast<std::size_t>(std::max(getoond, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        const long double x = uitkomsten[i]->waarde;
        if (!heeftwaarde(x) || x < as.minimum || x > as.maximum)
            continue;
        const auto k = static_cast<std::size_t>(std::trunc((x - as.minimum) / as.klassebreedte));
        // Keeps a value at the upper end of the axis in the last class, whatever the division
        // rounds to.
        tellingen[std::min(k, tellingen.size() - 1)] += 1;
    }
    return tellingen;
}

// Gives the first multiple of the step strictly above the tallest bar, so there is room left over
// it: 0 gives 25, 25 gives 50, 79 gives 100 and, with step 50, 100 gives 150.
std::int32_t staafmaximum2(std::int32_t grootste)
{
    const std::int32_t stap = grootste >= 80 ? 50 : 25;
    return (std::max(grootste, 0) / stap + 1) * stap;
}

} // namespace pm
