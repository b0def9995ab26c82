/*
 * Computes Spearman's rho and Kendall's tau for pairs of numbers, with the spread each has when
 * there is no relation, and writes them as report lines. The version that takes a setup collects
 * the pairs and passes them to the one that calculates. There the pairs are counted by telparen
 * with a merge sort, and each variable is ranked apart by rangschik, which also gives the tie sums
 * that correct both spreads. What can't be formed is meant to carry the value ongedefinieerd,
 * which rhotauregels prints as "...".
 */
#include "stattests/rangcorrelatie.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/persoon.h"
#include "core/setup.h"

namespace pm {

namespace {

using tpaar = std::pair<long double, long double>;

// Sums over the runs of equal values, with t the length of a run. A value without ties has t = 1
// and adds 0 to all four; a run of 2 adds 6, 18, 0 and 2, a run of 3 adds 24, 66, 6 and 6.
struct ttiesommen {
    long double t3 = 0, A = 0, B = 0, C = 0;
};

// Average ranks of the sorted values (index order given), with the tie sums of the runs.
ttiesommen rangschik(std::vector<long double>& waarden, const std::vector<std::size_t>& volgorde)
{
    ttiesommen s;
    const std::size_t n = volgorde.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        // The ranks overwrite the values in place. That is safe for this comparison because a run
        // is measured to its end before its ranks are written, and i then moves past it.
        while (j + 1 < n && waarden[volgorde[j + 1]] == waarden[volgorde[i]])
            ++j;
        const long double t = static_cast<long double>(j - i + 1);
        // The mean of the positions the run covers: i = 2 and t = 3 cover positions 3, 4 and 5,
        // and give 2 + 1 + 1 = 4.
        const long double rang = static_cast<long double>(i) + 1 + (t - 1) / 2;
        for (std::size_t k = i; k <= j; ++k)
            waarden[volgorde[k]] = rang;
        s.t3 += t * t * t - t;
        s.A += t * (t - 1) * (2 * t + 5);
        s.B += t * (t - 1) * (t - 2);
        s.C += t * (t - 1);
        i = j + 1;
    }
    return s;
}

// Pairs of equal values in a sorted run structure: sum of t(t - 1) / 2.
template <class Gelijk> std::int64_t gelijkeparen(const std::vector<tpaar>& p, Gelijk gelijk)
{
    std::int64_t som = 0;
    for (std::size_t i = 0; i < p.size();) {
        std::size_t j = i;
        // Only neighbours are compared, so values that count as equal must already stand together.
        while (j + 1 < p.size() && gelijk(p[j + 1], p[i]))
            ++j;
        const auto t = static_cast<std::int64_t>(j - i + 1);
        som += t * (t - 1) / 2;
        i = j + 1;
    }
    return som;
}

// Sorts y and returns the number of strict inversions.
std::int64_t inversies(std::vector<long double>& y, std::vector<long double>& hulp, std::size_t van, std::size_t tot)
{
    // The range runs from van up to but not including tot; none or one element has no inversions.
    if (tot - van < 2)
        return 0;
    const std::size_t midden = van + (tot - van) / 2;
    std::int64_t telling = inversies(y, hulp, van, midden) + inversies(y, hulp, midden, tot);
    std::size_t i = van, j = midden, k = van;
    while (i < midden && j < tot) {
        // When the right value is smaller, it is smaller than everything left in the sorted left
        // half, so all those pairs count at once: left 2, 5 against right 1 adds 2. On equal
        // values the left one goes first and nothing is added, which keeps ties out of the count.
        if (y[j] < y[i]) {
            telling += static_cast<std::int64_t>(midden - i);
            hulp[k++] = y[j++];
        } else {
            hulp[k++] = y[i++];
        }
    }
    while (i < midden)
        hulp[k++] = y[i++];
    while (j < tot)
        hulp[k++] = y[j++];
    // The merged part must go back into y, because the level above merges from y.
    std::copy(hulp.begin() + static_cast<std::ptrdiff_t>(van), hulp.begin() + static_cast<std::ptrdiff_t>(tot),
              y.begin() + static_cast<std::ptrdiff_t>(van));
    return telling;
}

} // namespace

// Concordant pairs are what remains after the discordant and the tied ones. Take (1,1), (2,3),
// (3,2), (3,4): 6 pairs in all, 1 tied on x, 1 inversion in the y order 1, 3, 2, 4, so 4 are
// concordant.
tparentelling telparen(std::vector<tpaar> paren)
{
    std::sort(paren.begin(), paren.end());
    const auto n = static_cast<std::int64_t>(paren.size());
    const std::int64_t alle = n * (n - 1) / 2;
    const std::int64_t inx = gelijkeparen(paren, [](const tpaar& a, const tpaar& b) { return a.first == b.first; });
    const std::int64_t inbeide = gelijkeparen(paren, [](const tpaar& a, const tpaar& b) { return a == b; });
    std::vector<long double> y(paren.size()), hulp(paren.size());
    for (std::size_t i = 0; i < paren.size(); ++i)
        y[i] = paren[i].second;
    // Within equal x the y are ascending, so every strict inversion is a discordant pair.
    tparentelling t;
    t.discordant = inversies(y, hulp, 0, y.size());
    // inversies has left y sorted, so equal values now stand together and can be counted in runs;
    // before that call this loop would miss ties.
    std::int64_t iny = 0;
    for (std::size_t i = 0; i < y.size();) {
        std::size_t j = i;
        while (j + 1 < y.size() && y[j + 1] == y[i])
            ++j;
        const auto g = static_cast<std::int64_t>(j - i + 1);
        iny += g * (g - 1) / 2;
        i = j + 1;
    }
    // Pairs equal in both x and y are in inx as well as in iny, so they are taken off once.
    t.concordant = alle - (inx + iny - inbeide) - t.discordant;
    return t;
}

trangcorrelatie rangcorrelatie(std::vector<tpaar> paren)
{
    trangcorrelatie r;
    const std::size_t n = paren.size();
    r.aantalparen = static_cast<std::int32_t>(n);
    const tparentelling telling = telparen(paren);
    r.concordant = static_cast<long double>(telling.concordant);
    r.discordant = static_cast<long double>(telling.discordant);

    std::vector<long double> xs(n), ys(n);
    std::vector<std::size_t> vx(n), vy(n);
    for (std::size_t i = 0; i < n; ++i) {
        xs[i] = paren[i].first;
        ys[i] = paren[i].second;
        vx[i] = vy[i] = i;
    }
    // The index lists are sorted, not the values, so xs[i] and ys[i] still belong to the same pair
    // when their ranks are subtracted below.
    std::sort(vx.begin(), vx.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
    std::sort(vy.begin(), vy.end(), [&](std::size_t a, std::size_t b) { return ys[a] < ys[b]; });
    const ttiesommen tx = rangschik(xs, vx);
    const ttiesommen ty = rangschik(ys, vy);
    r.tiesx = tx.t3;
    r.tiesy = ty.t3;
    for (std::size_t i = 0; i < n; ++i)
        r.dkwadraat += (xs[i] - ys[i]) * (xs[i] - ys[i]);

    const long double nn = static_cast<long double>(n);
    const long double N3 = nn * nn * nn - nn;
    // Each value is guarded on its own, so what can be computed still shows.
    if (N3 > 0) {
        // N3 is n³ - n and is 0 for fewer than two pairs. For 5 pairs without ties it is 120: the
        // expectation is 20, and a dkwadraat of 4 gives rho = 1 - 24 / 120 = 0.8.
        r.verwachtingd = N3 / 6 - r.tiesx / 12 - r.tiesy / 12;
        r.rho = 1 - 6 * r.dkwadraat / N3;
        r.variantied = (nn - 1) * nn * nn * (nn + 1) * (nn + 1) / 36 * (1 - r.tiesx / N3) * (1 - r.tiesy / N3);
    }
    const long double h = nn * (nn - 1) / 2;
    // Each root holds the number of pairs not tied on that variable, so a constant variable makes
    // the product 0 and tau is skipped.
    const long double noemer = std::sqrt(std::max(h - tx.C / 2, 0.0L)) * std::sqrt(std::max(h - ty.C / 2, 0.0L));
    // The variance below divides by n - 2, hence at least three pairs.
    if (noemer > 0 && n >= 3) {
        r.tau = (r.concordant - r.discordant) / noemer;
        // The variance of concordant minus discordant, corrected for ties; dividing its root by
        // noemer brings it to the scale of tau. Four pairs without ties give 156 / 18 = 8.67, and
        // a spread of 2.94 / 6 = 0.49.
        const long double VS = (nn * (nn - 1) * (2 * nn + 5) - tx.A - ty.A) / 18 +
                               tx.B * ty.B / (9 * nn * (nn - 1) * (nn - 2)) + tx.C * ty.C / (2 * nn * (nn - 1));
        if (VS >= 0)
            r.sdtau = std::sqrt(VS) / noemer;
    }
    // A constant variable leaves rho and D**'s spread without meaning.
    if (r.tiesx == N3 || r.tiesy == N3) {
        r.rho = ongedefinieerd;
        r.variantied = ongedefinieerd;
    }
    return r;
}

trangcorrelatie rangcorrelatie(const tsetup& set, const tvariabele& x, const tvariabele& y)
{
    std::vector<tpaar> paren;
    for (const tpersoon& p : set.personen()) {
        long double a = 0, b = 0;
        // A case forms a pair only when both variables give a number; otherwise it is left out for
        // both.
        if (set.geefgetal(x, p, a) && set.geefgetal(y, p, b))
            paren.emplace_back(a, b);
    }
    return rangcorrelatie(std::move(paren));
}

QStringList rhotauregels(const trangcorrelatie& r, const QString& caption, const QString& naam1, const QString& naam2)
{
    const auto getal = [](const char* fmt, long double x) {
        // For an undefined value the text before the percent sign is kept and "..." follows, as in
        // "Spearman's rho is ...".
        return x == ongedefinieerd ? QString::fromUtf8(fmt).section('%', 0, 0) + "..."
                                   : format(QString::fromUtf8(fmt), {x});
    };
    QStringList l;
    // D** is shown as undefined without pairs, since a sum over nothing would read as a real 0. A
    // negative variance is treated as undefined, so that no root is taken of it.
    l << caption << QString() << QStringLiteral("The number of pairs is ") + QString::number(r.aantalparen) << QString()
      << QStringLiteral("The variables are   ") + naam1 + " and " + naam2 << QString()
      << getal("Spearman's rho is %7.4f", r.rho) << QString()
      << getal("The test statistic D** is %5.1f", r.aantalparen > 0 ? r.dkwadraat : ongedefinieerd)
      << getal("Under the hypothesis of no difference, the expectation is %5.3f", r.verwachtingd)
      << getal("The standard deviation is %5.3f",
               r.variantied == ongedefinieerd || r.variantied < 0 ? ongedefinieerd : std::sqrt(r.variantied))
      << QString() << getal("Kendall's tau is %5.3f", r.tau) << QString()
      << QStringLiteral("Under the hypothesis of no difference")
      << QStringLiteral("is the expectation of Kendall's tau 0") << getal("The standard deviation is %5.3f", r.sdtau);
    return l;
}

} // namespace pm
