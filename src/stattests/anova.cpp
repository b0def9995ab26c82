/*
 * Computes a one-way analysis of variance with its companion tests from the cases of a data set.
 * berekenanova gathers the usable cases and the sums per class, and then runs Levene's test, the
 * Kruskal-Wallis test and the ANOVA with its pairwise comparisons on one shared result record. The
 * steps must follow the gathering, because they read its counts, sums and means. Each has its own
 * guard and validity flag, so a fault in one leaves the others' answers standing. The tests also
 * reorder the shared list of cases.
 */
#include "stattests/anova.h"

#include <cmath>
#include <utility>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/posthoc.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

constexpr long double alpha = 0.05L;

// A sum of squares formed by subtraction, taken as 0 within rounding of the sum it came from:
// groups without spread must not give a huge statistic.
long double kwadratensom(long double ss, long double bron)
{
    // The tolerance is relative: with a source sum of 1000, a difference up to 1e-11 counts as 0.
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

// Passes each quotient through checked, so that a division fault surfaces as an exception that
// ends the step instead of travelling on through the formulas.
long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

// The recursive quicksort of the lists: two scans towards the middle element's key, exchanges
// where they stop, then both parts. The dot graph and the ranks read the order it leaves.
template <typename T, typename Kleiner> void quicksort(std::vector<T>& v, int lo, int hi, Kleiner kleiner)
{
    int i = lo, j = hi;
    // A copy, not a reference: the exchanges below can move the middle element, and the scans must
    // keep comparing with the same key.
    const T midden = v[static_cast<std::size_t>((lo + hi) / 2)];
    // Both scans stop at an element equal to the key, which keeps the indexes inside the range.
    // When the loop ends j lies below i, and the parts lo..j and i..hi remain. Equal elements may
    // change places, so the sort is not stable.
    do {
        while (kleiner(v[static_cast<std::size_t>(i)], midden))
            ++i;
        while (kleiner(midden, v[static_cast<std::size_t>(j)]))
            --j;
        if (i <= j) {
            std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        quicksort(v, lo, j, kleiner);
    if (i < hi)
        quicksort(v, i, hi, kleiner);
}

template <typename T, typename Kleiner> void sorteer(std::vector<T>& v, Kleiner kleiner)
{
    if (v.size() > 1)
        quicksort(v, 0, static_cast<int>(v.size()) - 1, kleiner);
}

// Puts the cases of each group in one unbroken run, ascending by value, which the median walk in
// levene depends on.
void sorteerpergroep(std::vector<tanovawaarneming>& w)
{
    sorteer(w, [](const tanovawaarneming& a, const tanovawaarneming& b) {
        return a.groep < b.groep || (a.groep == b.groep && a.waarde < b.waarde);
    });
}

void sorteerwaarden(std::vector<tanovawaarneming>& w)
{
    sorteer(w, [](const tanovawaarneming& a, const tanovawaarneming& b) { return a.waarde < b.waarde; });
}

void sorteergemiddelden(std::vector<tgroup>& g)
{
    sorteer(g, [](const tgroup& a, const tgroup& b) { return a.gemiddelde < b.gemiddelde; });
}

// Works on each case's absolute distance to its group's centre and compares the spread of the mean
// distances between groups with the spread within them. It needs the counts and means filled in,
// and with mediaan it reorders the list of cases.
void levene(tanovaresultaat& r, bool mediaan)
{
    r.levenegeldig = 0;
    r.levenewaarde = r.levenekans = 0;
    auto& w = r.waarnemingen;
    if (mediaan) {
        sorteerpergroep(w);
        std::int32_t s = 0;
        for (tanovagroep& g : r.statistiek) {
            if (g.aantal == 0)
                continue;
            // The group's cases occupy s..e. With s = 3 and four cases e is 6, and positions 4 and
            // 5 are averaged; with three cases e is 5 and both expressions give position 4, the
            // middle one.
            const std::int32_t e = s + g.aantal - 1;
            g.mediaan = (w[static_cast<std::size_t>((s + e) / 2)].waarde +
                         w[static_cast<std::size_t>((s + e + 1) / 2)].waarde) /
                        2;
            s = e + 1;
        }
    }
    for (const tanovawaarneming& x : w) {
        tanovagroep& g = r.statistiek[static_cast<std::size_t>(x.groep)];
        const long double d = checked(std::fabs(x.waarde - (mediaan ? g.mediaan : g.gemiddelde)));
        g.levene1 += d;
        g.levene2 += d * d;
    }
    long double N = 0, D = 0, E = 0;
    for (tanovagroep& g : r.statistiek) {
        if (g.aantal == 0)
            continue;
        N += g.aantal;
        D += g.levene1;
        // levene1 is still the sum of the distances here and is needed as such for the
        // subtraction; the next step turns it into their mean, so the two cannot change places.
        g.levene2 = kwadratensom(checked(g.levene2 - deel(g.levene1 * g.levene1, g.aantal)), g.levene2);
        g.levene1 = deel(g.levene1, g.aantal);
        E += g.levene2;
    }
    r.aantalwaarnemingen = static_cast<std::int32_t>(w.size());
    const std::int32_t k = r.gevuldegroepen;
    const long double noemer = static_cast<long double>(k - 1) * E;
    // One group, or no spread of the deviations in any group: no statistic (shown as "...").
    if (!(noemer > 0))
        return;
    // The overall mean distance weighs by case, not by group, since D and N are totals over the
    // cases.
    const long double dgem = deel(D, N);
    long double B = 0;
    for (const tanovagroep& g : r.statistiek)
        if (g.aantal > 0)
            B += g.aantal * (g.levene1 - dgem) * (g.levene1 - dgem);
    r.levenewaarde = deel((N - k) * B, noemer);
    r.levenekans = fverdelingrechts(k - 1, r.aantalwaarnemingen - k, r.levenewaarde);
    r.levenegeldig = 1;
}

// Sorts by value, gives tied values their shared mean rank, adds the ranks per group and corrects
// the statistic for ties. Faults leave by exception, and the caller sets the validity flag.
void kruskalwallis(tanovaresultaat& r)
{
    auto& w = r.waarnemingen;
    sorteerwaarden(w);
    // With one group of values the chi-square has no degree of freedom.
    if (w.empty() || r.gevuldegroepen < 2)
        throw FloatError(fpInvalidOp);
    for (long double& s : r.rangsommen)
        s = 0;
    long double T = 0;
    std::size_t s = 0;
    long double p = w.front().waarde;
    const std::size_t n = w.size();
    // Past the end stands the sentinel 1e100, larger than every value, which closes the last run.
    for (std::size_t i = 1; i <= n; ++i) {
        const long double x = i < n ? w[i].waarde : ongedefinieerd;
        if (x == p)
            continue;
        // Positions s..i-1 hold one value and share the mean of their ranks. For 2, 5, 5, 9 the
        // run of fives has s = 1 and i = 3, giving (1 + 3 - 1) / 2 + 1 = 2.5.
        const long double rang = (static_cast<long double>(s) + static_cast<long double>(i) - 1) / 2 + 1;
        for (std::size_t j = s; j < i; ++j)
            r.rangsommen.at(static_cast<std::size_t>(w[j].groep)) += rang;
        // A value that occurs once adds 0 to the tie sum, a pair adds 6. With four values and one
        // pair the factor below is 1 - 6/60 = 0.9.
        const long double t = static_cast<long double>(i - s);
        T += t * t * t - t;
        s = i;
        p = x;
    }
    long double K0 = 0;
    for (std::size_t g = 0; g < r.statistiek.size(); ++g)
        if (r.statistiek[g].aantal > 0)
            K0 += deel(r.rangsommen[g] * r.rangsommen[g], r.statistiek[g].aantal);
    const long double N = static_cast<long double>(n);
    const long double H = checked(deel(12 * K0, N * (N + 1)) - 3 * (N + 1));
    // All values equal (or one case): the tie factor is 0 and the test has no answer.
    const long double factor = kwadratensom(1 - deel(T, N * N * N - N), 1);
    r.kwwaarde = deel(H, factor);
    // The statistic cannot be negative in exact arithmetic, so the absolute value just absorbs
    // rounding.
    r.kwkans = chikwadraatrechts(r.gevuldegroepen - 1, std::fabs(r.kwwaarde));
}

void anovasommen(tanovaresultaat& r)
{
    const long double N = r.aantalwaarnemingen;
    const std::int32_t k = r.gevuldegroepen;
    // At least two groups with values and more cases than groups are needed, or one of the mean
    // squares would divide by zero degrees of freedom.
    if (k < 2 || r.aantalwaarnemingen <= k)
        throw FloatError(fpZeroDivide);
    long double A = 0, S = 0, G = 0;
    for (const tanovagroep& g : r.statistiek) {
        A += g.kwadratensom;
        S += g.som;
        if (g.aantal > 0)
            G += deel(g.som * g.som, g.aantal);
    }
    // C is the correction for the overall mean. For groups {1, 3} and {5, 7}: A = 84, S = 16, G =
    // 80 and C = 64, so between is 16, within 4 and total 20; the mean squares are 16 and 2, and F
    // is 8.
    const long double C = deel(S * S, N);
    r.sstussen = kwadratensom(checked(G - C), G);
    r.ssbinnen = kwadratensom(checked(A - G), A);
    r.sstotaal = kwadratensom(checked(A - C), A);
    r.totaalsom = S;
    r.mstussen = deel(r.sstussen, k - 1);
    r.msbinnen = deel(r.ssbinnen, N - k);
    r.fwaarde = r.fkans = 0;
    // Without spread inside the groups F and its probability stay 0, and the post-hoc step that
    // follows then fails on its own division.
    if (r.msbinnen != 0) {
        r.fwaarde = deel(r.mstussen, r.msbinnen);
        r.fkans = fverdelingrechts(k - 1, r.aantalwaarnemingen - k, r.fwaarde);
    }
}

// Compares two groups by the Tukey-Kramer statistic. The groups come from either the class list or
// the mean-ordered list, and i and j are positions in that same list.
tposthoc vergelijk(const tanovaresultaat& r, const tstatistic& a, const tstatistic& b, std::int32_t i, std::int32_t j)
{
    tposthoc p;
    p.groep1 = i;
    p.groep2 = j;
    if (a.aantal > 0 && b.aantal > 0) {
        p.gevuld = true;
        p.verschil = checked(a.gemiddelde - b.gemiddelde);
        // The two counts may differ. With a within mean square of 2, two cases in each group and
        // means 4 apart, the root is 1 and q is 4.
        const long double q =
            deel(std::fabs(p.verschil), checked(std::sqrt(r.msbinnen / 2 * (1.0L / a.aantal + 1.0L / b.aantal))));
        p.kans = posthockans(q, r.aantalwaarnemingen - r.gevuldegroepen, r.gevuldegroepen);
    }
    return p;
}

void vulposthoc(tanovaresultaat& r)
{
    const std::int32_t k = r.aantalgroepen;
    r.paren.clear();
    r.gesorteerdeparen.clear();
    r.groepen.clear();
    for (std::int32_t g = 0; g < k; ++g) {
        tgroup t = tgroup::create(r.statistiek[static_cast<std::size_t>(g)]);
        // Sorting loses the class position, so each copy carries its class number and title along.
        t.groepnummer = g;
        t.naam = r.titels.value(g);
        r.groepen.push_back(std::move(t));
    }
    // A group without values keeps the missing mean and so sorts last.
    sorteergemiddelden(r.groepen);
    for (std::int32_t i = 0; i + 1 < k; ++i)
        for (std::int32_t j = i + 1; j < k; ++j) {
            tposthoc p = vergelijk(r, r.statistiek[static_cast<std::size_t>(i)],
                                   r.statistiek[static_cast<std::size_t>(j)], i, j);
            p.naam = r.titels.value(i) + QStringLiteral(" - ") + r.titels.value(j);
            r.paren.push_back(std::move(p));
        }
    for (std::int32_t i = 0; i + 1 < k; ++i)
        for (std::int32_t j = i + 1; j < k; ++j)
            r.gesorteerdeparen.push_back(
                vergelijk(r, r.groepen[static_cast<std::size_t>(i)], r.groepen[static_cast<std::size_t>(j)], i, j));

    // The walk over the mean-ordered pairs: a group that starts a subset loses its earlier
    // memberships. Groups without values take no part.
    std::int32_t s = 0;
    // The walk starts at the lowest mean. That group has values, because anovasommen has already
    // demanded two filled groups and empty ones sort last.
    std::int32_t c = 0;
    std::int32_t volgende = -1;
    do {
        tgroup& start = r.groepen[static_cast<std::size_t>(c)];
        start.begonnen = 1;
        start.deelgroepen = {s};
        volgende = -1;
        for (const tposthoc& p : r.gesorteerdeparen) {
            if (!p.gevuld || (p.groep1 != c && p.groep2 != c))
                continue;
            const std::int32_t ander = p.groep1 == c ? p.groep2 : p.groep1;
            // A group that does not differ significantly from the starting one joins its subset.
            // Among those that do differ, the first that has not yet started a subset starts the
            // next; as a group can start just once, the walk ends after at most k rounds.
            if (p.kans > alpha) {
                r.groepen[static_cast<std::size_t>(ander)].deelgroepen.insert(s);
            } else if (volgende == -1) {
                volgende = ander;
                if (r.groepen[static_cast<std::size_t>(ander)].begonnen)
                    volgende = -1;
            }
        }
        ++s;
        c = volgende;
    } while (volgende != -1);
    r.aantaldeelgroepen = s;
}

} // namespace

tgroup tgroup::create(const tstatistic& bron)
{
    tgroup g;
    g.aantal = bron.aantal;
    g.som = bron.som;
    g.kwadratensom = bron.kwadratensom;
    g.gemiddelde = bron.gemiddelde;
    return g;
}

// Starts from an empty result, so nothing of an earlier run survives even on an early return. The
// return value speaks for the ANOVA alone; the other tests have their own flags.
bool berekenanova(tsetup& set, const tvariabele& afhankelijke, bool mediaan, tanovaresultaat& r)
{
    r = tanovaresultaat();
    r.decimalen = afhankelijke.decimalen();
    if (!set.indeling1)
        return false;
    set.maakgroepen();
    const std::int32_t k = static_cast<std::int32_t>(set.indeling1->titels.size());
    // Each class needs its own record in the data set, because the loop below writes to them by
    // class position.
    if (static_cast<std::int32_t>(set.statistiek1.size()) != k || k == 0)
        return false;
    r.aantalgroepen = k;
    r.titels = set.indeling1->titels;
    r.statistiek.resize(static_cast<std::size_t>(k));
    r.rangsommen.assign(static_cast<std::size_t>(k), 0);

    for (tpersoon& p : set.personen()) {
        // Cleared for each case and set again just for those that enter the analysis, so marks
        // from an earlier analysis disappear.
        p.compleet = 0;
        long double x = 0;
        if (!p.geselecteerd || p.klasse1 < 0 || p.klasse1 >= k || !set.geefgetal(afhankelijke, p, x))
            continue;
        tanovagroep& g = r.statistiek[static_cast<std::size_t>(p.klasse1)];
        ++g.aantal;
        g.som += x;
        g.kwadratensom += x * x;
        p.compleet = 1;
        r.waarnemingen.push_back({&p, p.klasse1, x});
    }
    r.aantalwaarnemingen = static_cast<std::int32_t>(r.waarnemingen.size());
    for (std::int32_t i = 0; i < k; ++i) {
        tanovagroep& g = r.statistiek[static_cast<std::size_t>(i)];
        // An empty class gets no mean and is not counted in gevuldegroepen, on which the degrees
        // of freedom rest.
        if (g.aantal > 0) {
            g.gemiddelde = g.som / g.aantal;
            ++r.gevuldegroepen;
        }
        g.standaardafwijking = sdpopulatie(g.aantal, g.kwadratensom, g.som);
        tstatistic& d = *set.statistiek1[static_cast<std::size_t>(i)];
        d.wis();
        d.aantal = g.aantal;
        d.som = g.som;
        d.kwadratensom = g.kwadratensom;
        d.gemiddelde = g.gemiddelde;
        d.standaardafwijking = g.standaardafwijking;
    }

    try {
        levene(r, mediaan);
    } catch (const FloatError&) {
        r.levenegeldig = 0;
    } catch (const RangeError&) {
        r.levenegeldig = 0;
    }
    // Runs after Levene's test, so the list of cases ends up in order of value whichever centre
    // was used.
    try {
        kruskalwallis(r);
        r.kwgeldig = 1;
    } catch (const FloatError&) {
        r.kwgeldig = 0;
    } catch (const std::out_of_range&) {
        r.kwgeldig = 0;
    } catch (const RangeError&) {
        r.kwgeldig = 0;
    }
    try {
        anovasommen(r);
        vulposthoc(r);
        // Set last, so it holds only when both the sums and the comparisons came through.
        r.anovageldig = 1;
    } catch (const FloatError&) {
        r.anovageldig = 0;
    } catch (const RangeError&) {
        r.anovageldig = 0;
    }
    return r.anovageldig != 0;
}

} // namespace pm
