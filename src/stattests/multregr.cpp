/*
 * Fits a linear model with a constant by least squares and gives the texts for its equation and
 * its three grids. prepareuitvoer must run first: it makes the matrices and sums the products;
 * maakuitvoer then inverts them, computes the coefficients and passes over the cases for residuals
 * and spread. Both share one tmultregressie, whose genoeg and gelukt flags tell the later steps
 * whether they may go on. The fitted value and residual are kept in the work values of the cases
 * themselves, so the residual grid is right only until something else writes those. The text
 * functions only read, and take the same list of independent variables in the same order as the
 * fit.
 */
#include "stattests/multregr.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/besstat.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// A sum of squares formed by subtraction counts as 0 within rounding of the sums it came from,
// so an exact fit is not reported as a tiny spread.
long double kwadratensom(long double ss, long double bron)
{
    // The limit is relative: with a source sum of 1000, anything up to 1e-11 in size becomes 0.
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

// Quicksort on the residual in werkwaarde2, bounds inclusive, for a range of at least one element.
// The pivot is held as a value, because swaps may move the element it came from. Both scans stop
// at a value equal to the pivot, which keeps them inside the range without a bounds test.
void sorteerresiduen(std::vector<tpersoon*>& l, int links, int rechts)
{
    int i = links, j = rechts;
    const long double pivot = l[static_cast<std::size_t>((links + rechts) / 2)]->werkwaarde2();
    do {
        while (l[static_cast<std::size_t>(i)]->werkwaarde2() < pivot)
            ++i;
        while (pivot < l[static_cast<std::size_t>(j)]->werkwaarde2())
            --j;
        if (i <= j) {
            std::swap(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (links < j)
        sorteerresiduen(l, links, j);
    if (i < rechts)
        sorteerresiduen(l, i, rechts);
}

// Whether C is the inverse of the block 0..k of A: a second guard, after the inversion's own
// refusal of collinear columns, against an "inverse" too inexact to use.
bool isinverse(std::int32_t k, const tmatrix& A, const tmatrix& C)
{
    for (std::int32_t i = 0; i <= k; ++i)
        for (std::int32_t l = 0; l <= k; ++l) {
            long double s = 0;
            for (std::int32_t j = 0; j <= k; ++j)
                s += A[i][j] * C[j][l];
            // A NaN compares false with the tolerance and would pass, hence the separate test for
            // finite values.
            if (!std::isfinite(s) || std::fabs(s - (i == l ? 1 : 0)) > 1e-6L)
                return false;
        }
    return true;
}

} // namespace

// Works with k independent variables plus the dependent, which goes last so that its products land
// in row and column k + 1. With 2 independent variables lengte is 3, the matrices get size 4 for
// the constant as well, and the least number of cases is 6.
bool prepareuitvoer(tsetup& set, tmultregressie& r, tvariabele& afhankelijke,
                    const std::vector<tvariabele*>& onafhankelijke)
{
    r.gebruiktegevallen.clear();
    r.genoeg = r.gelukt = false;
    std::vector<tvariabele*> lijst = onafhankelijke;
    lijst.push_back(&afhankelijke);
    const auto lengte = static_cast<std::int32_t>(lijst.size());
    maakregressiematrices(lengte + 1, r.sommenmatrix, r.inversematrix, r.xyvector, r.coefficienten, r.sommenvector,
                          r.standaardfouten, r.reserve);
    r.genoeg = maaksommenmatrix(set, *r.sommenmatrix, *r.sommenvector, lijst, lengte + 3, r.aantalwaarnemingen);
    // Set even when there are too few cases; genoeg, not this count, tells whether a fit may
    // follow.
    r.aantalonafh = lengte - 1;
    return r.genoeg;
}

bool maakuitvoer(tsetup& set, tmultregressie& r, const tvariabele& afhankelijke,
                 const std::vector<tvariabele*>& onafhankelijke)
{
    // The flags are cleared before the first possible return, so a failed fit can't leave results
    // of an earlier one marked as valid.
    r.gelukt = false;
    r.multipelerok = r.scheefheidok = r.kurtosisok = r.schaalok = false;
    r.gebruiktegevallen.clear();
    if (!r.genoeg || !r.sommenmatrix)
        return false;
    const std::int32_t k = r.aantalonafh;
    const long double n = r.aantalwaarnemingen;
    tmatrix& S = *r.sommenmatrix;
    tmatrix& C = *r.inversematrix;
    tvector& xy = *r.xyvector;
    tvector& b = *r.coefficienten;
    tvector& se = *r.standaardfouten;
    // Column k + 1 holds the products with the dependent variable: entry 0 is the sum of y,
    // entries 1..k the sums of x times y, and entry k + 1 the sum of y².
    for (std::int32_t i = 0; i <= k + 1; ++i)
        xy[i] = S[i][k + 1];
    if (!inverteermatrix(k, S, C) || !isinverse(k, S, C))
        return false;
    try {
        for (std::int32_t i = 0; i <= k; ++i) {
            long double s = 0;
            for (std::int32_t j = 0; j <= k; ++j)
                s += C[i][j] * xy[j];
            // b is the inverse times xy. A FloatError in this block means no fit, and gelukt is
            // still false at that point.
            b[i] = checked(s);
        }
        r.kwadratensomy = xy[k + 1];
        r.bxy = 0;
        for (std::int32_t i = 0; i <= k; ++i)
            r.bxy += b[i] * xy[i];
    } catch (const FloatError&) {
        return false;
    }

    // The total and the residual sums of squares are summed from the deviations in passes of
    // their own: taken from the sums of y and y², values far from 0 with a small spread lose
    // every digit of that spread, and a shift of y would change the verdict "no spread".
    long double somy = 0, kleinste = 0, grootste = 0;
    bool eerste = true;
    for (tpersoon& p : set.personen()) {
        long double y = 0;
        if (!p.compleet || !set.geefgetal(afhankelijke, p, y))
            continue;
        somy += y;
        // The first value sets both extremes; starting from 0 would give a false spread when no
        // value lies near 0.
        kleinste = eerste ? y : std::min(kleinste, y);
        grootste = eerste ? y : std::max(grootste, y);
        eerste = false;
    }
    const long double gemiddelde = somy / n;
    long double s1 = 0, s2 = 0, s3 = 0, s4 = 0, totaal = 0;
    for (tpersoon& p : set.personen()) {
        if (!p.compleet)
            continue;
        long double y = 0, x = 0;
        set.geefgetal(afhankelijke, p, y);
        long double geschat = b[0];
        for (std::int32_t j = 1; j <= k; ++j) {
            set.geefgetal(*onafhankelijke[static_cast<std::size_t>(j - 1)], p, x);
            geschat += b[j] * x;
        }
        // Observed minus estimated, so a positive residual means the case lies above the fit.
        const long double e = y - geschat;
        p.zetwerkwaarde1(geschat);
        p.zetwerkwaarde2(e);
        r.gebruiktegevallen.push_back(&p);
        totaal += (y - gemiddelde) * (y - gemiddelde);
        // Sums of the powers of the residuals: s1 and s2 serve the standard deviation, s3 and s4
        // the skewness and kurtosis.
        s1 += e;
        s2 += e * e;
        s3 += e * e * e;
        s4 += e * e * e * e;
    }
    try {
        // Whether y varies is decided by its extremes, which are exact. A rounded mean could leave
        // a tiny total for a constant y, and that would then pass as spread.
        r.ssttotaal = grootste > kleinste ? checked(totaal) : 0;
        // Without spread there is nothing left to explain.
        r.ssresidu = r.ssttotaal > 0 ? kwadratensom(checked(s2), r.ssttotaal) : 0;
        if (r.ssresidu > 0) {
            r.residustandaard = std::sqrt(r.ssresidu / n);
        } else {
            r.ssresidu = 0;
            r.residustandaard = 0;
        }
        r.ssregressie = r.ssttotaal - r.ssresidu;
        r.msregressie = r.ssregressie / k;
        // At least k + 4 cases took part, so the divisor is 3 or more.
        r.msresidu = r.ssresidu / (n - k - 1);
        r.multipelerok = r.ssttotaal > 0;
        // R is the root of the explained share: a total of 200 with a residual of 50 gives the
        // root of 0.75, about 0.866. The max keeps rounding from putting a negative number under
        // the root.
        r.multipeler = r.multipelerok ? std::sqrt(std::max(1 - r.ssresidu / r.ssttotaal, 0.0L)) : 0;
        // residustandaard divides by n; the last factor changes that to the n - k - 1 degrees of
        // freedom the standard error needs. On an exact fit every standard error is 0.
        for (std::int32_t i = 0; i <= k; ++i)
            se[i] = std::sqrt(std::max(C[i][i], 0.0L)) * r.residustandaard * std::sqrt(n / (n - k - 1));
    } catch (const FloatError&) {
        r.gebruiktegevallen.clear();
        return false;
    }
    const auto m = static_cast<std::int64_t>(r.gebruiktegevallen.size());
    // With no cases the right bound would be -1, so the sort is called for two or more only.
    if (m > 1)
        sorteerresiduen(r.gebruiktegevallen, 0, static_cast<int>(m - 1));
    const long double sd = sdsteekproef(m, s2, s1);
    // The scale 1 / sd is formed only for a usable spread; after an exact fit the flag stays false
    // and the standardised column shows "...".
    r.schaalok = sd > 0 && sd < 1e100L && r.ssresidu > 0;
    r.schaalresidu = r.schaalok ? 1 / sd : 0;
    // The kurtosis divides by m - 3, so four cases are the least.
    if (r.schaalok && m > 3) {
        const long double md = static_cast<long double>(m);
        // The moments are taken around 0, not around the mean, which fits because the residuals of
        // a model with a constant sum to 0 apart from rounding. The factors with md correct for
        // sample size: with m = 5 and g2 = -1 the kurtosis is (6 * -1 + 6) * 4 / (3 * 2) = 0.
        const long double g1 = std::sqrt(md) * s3 / (s2 * std::sqrt(s2));
        r.scheefheid = std::sqrt(md * (md - 1)) / (md - 2) * g1;
        const long double g2 = md * s4 / (s2 * s2) - 3;
        r.kurtosis = ((md + 1) * g2 + 6) * (md - 1) / ((md - 2) * (md - 3));
        r.scheefheidok = std::isfinite(r.scheefheid);
        r.kurtosisok = std::isfinite(r.kurtosis);
    }
    r.gelukt = true;
    return true;
}

QString multvergelijking(const tmultregressie& r, const tvariabele& afhankelijke,
                         const std::vector<tvariabele*>& onafhankelijke)
{
    if (!r.gelukt)
        return {};
    // The terms are joined by a plus whatever their sign, so a negative coefficient follows the
    // plus with its own minus.
    QString t = afhankelijke.naam + QStringLiteral(" = ") + geefgetal(-1, (*r.coefficienten)[0]);
    for (std::int32_t j = 1; j <= r.aantalonafh; ++j)
        t += QStringLiteral(" + ") + geefgetal(-1, (*r.coefficienten)[j]) + QChar(' ') +
             onafhankelijke[static_cast<std::size_t>(j - 1)]->naam;
    return t;
}

QString multcorrelatietekst(const tmultregressie& r)
{
    if (!r.gelukt)
        return {};
    return QStringLiteral("Multiple Correlation coefficient  ") +
           (r.multipelerok ? geefgetal(-1, r.multipeler) : QStringLiteral("..."));
}

QString geefcelvar(const tmultregressie& r, int kolom, int rij)
{
    // Headings and row names come before the test on gelukt, so they show without a fit; the
    // numbers do not.
    if (rij == 0) {
        static const char* const kop[] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
        return kolom >= 0 && kolom < 6 ? QString::fromLatin1(kop[kolom]) : QString();
    }
    static const char* const bron[] = {"From regression  ", "Residual         ", "Total"};
    if (kolom == 0 && rij >= 1 && rij <= 3)
        return QString::fromLatin1(bron[rij - 1]);
    if (!r.gelukt || rij < 1 || rij > 3)
        return {};
    const std::int32_t k = r.aantalonafh, n = r.aantalwaarnemingen;
    const QString f3 = QStringLiteral("%.3f"), f4 = QStringLiteral("%.4f");
    switch (kolom) {
    // Degrees of freedom: with n = 20 and k = 3 the rows give 3, 16 and 19.
    case 1: return QString::number(rij == 1 ? k : rij == 2 ? n - k - 1 : n - 1);
    case 2: return format(f3, {rij == 1 ? r.ssregressie : rij == 2 ? r.ssresidu : r.ssregressie + r.ssresidu});
    case 3: return rij == 3 ? QString() : format(f3, {rij == 1 ? r.msregressie : r.msresidu});
    case 4:
    case 5: {
        // F and its p-value belong to the regression row alone. An exact fit has no residual mean
        // square to divide by, and both cells stay empty.
        if (rij != 1 || !(r.msresidu > 0))
            return {};
        const long double f = r.msregressie / r.msresidu;
        return format(f4, {kolom == 4 ? f : fverdelingrechts(k, n - k - 1, f)});
    }
    default: return {};
    }
}

QString geefcelparameter(const tmultregressie& r, const std::vector<tvariabele*>& onafhankelijke, int kolom, int rij)
{
    if (rij == 0) {
        static const char* const kop[] = {"Model", "Coefficient", "std. error", "t", "p-value"};
        return kolom >= 0 && kolom < 5 ? QString::fromLatin1(kop[kolom]) : QString();
    }
    // Grid row 1 is the constant, so i is also the index into the coefficients, while the
    // variable's name is at i - 1.
    const std::int32_t i = rij - 1;
    if (i < 0 || i > static_cast<std::int32_t>(onafhankelijke.size()))
        return {};
    if (kolom == 0)
        return i == 0 ? QStringLiteral("CONSTANT") : onafhankelijke[static_cast<std::size_t>(i - 1)]->naam;
    // The list may be longer than the one that was fitted; the extra rows get a name but no
    // numbers.
    if (!r.gelukt || i > r.aantalonafh)
        return {};
    const long double b = (*r.coefficienten)[i], se = (*r.standaardfouten)[i];
    switch (kolom) {
    case 1: return geefgetal(-1, b);
    case 2: return geefgetal(-1, se);
    case 3: return se > 0 ? geefgetal(-1, b / se) : QStringLiteral("...");
    case 4:
        if (!(se > 0))
            return {};
        // Two-sided: the right tail beyond the absolute t is doubled, with n - k - 1 degrees of
        // freedom.
        return geefgetal(6, 2 * studentrechts(r.aantalwaarnemingen - r.aantalonafh - 1, std::fabs(b / se)));
    default: return {};
    }
}

QString geefcelresidu(const tsetup& set, const tmultregressie& r, const tvariabele& afhankelijke,
                      const std::vector<tvariabele*>& onafhankelijke, int kolom, int rij)
{
    const int k = static_cast<int>(onafhankelijke.size());
    if (kolom < 0 || kolom >= k + 5)
        return {};
    if (rij == 0) {
        const QString y = afhankelijke.naam;
        switch (kolom) {
        case 0: return QStringLiteral("No.\n");
        case 1: return QStringLiteral("Observed\n") + y;
        case 2: return QStringLiteral("Estimated\n") + y;
        case 3: return QStringLiteral("Residual\n") + y;
        case 4: return QStringLiteral("Residual\nStandard");
        default: return onafhankelijke[static_cast<std::size_t>(kolom - 5)]->naam + QChar('\n');
        }
    }
    // Rows follow gebruiktegevallen, so grid row 1 is the case with the lowest residual. Before a
    // fit the list is empty and only the headings remain.
    if (rij > static_cast<int>(r.gebruiktegevallen.size()))
        return {};
    const tpersoon& p = *r.gebruiktegevallen[static_cast<std::size_t>(rij - 1)];
    QString t;
    bool numeriek = false, vast = false;
    // Fitted values and residuals get two decimals more than the dependent variable itself.
    const int d = afhankelijke.decimalen() + 2;
    switch (kolom) {
    case 0: return QString::number(p.vorigepositie);
    case 1: set.geeftekst(&afhankelijke, p, t, numeriek, vast); return t;
    case 2: return geefgetal(d, p.werkwaarde1());
    case 3: return geefgetal(d, p.werkwaarde2());
    // The residual divided by its standard deviation: with a deviation of 2 the scale is 0.5, and
    // a residual of 3 shows as 1.5.
    case 4: return r.schaalok ? geefgetal(4, p.werkwaarde2() * r.schaalresidu) : QStringLiteral("...");
    default: set.geeftekst(onafhankelijke[static_cast<std::size_t>(kolom - 5)], p, t, numeriek, vast); return t;
    }
}

} // namespace pm
