/*
 * Computes Pearson correlations and Cronbach's alpha over one set of variables, and formats both
 * for display. maakcorrelaties has to run first: it fills a tcorrelatie with raw sums, spreads and
 * the correlation matrix, and refuses when there are too few cases. reliability then reads those
 * sums from the same object, walks the cases a second time and fills the two alpha vectors. The
 * text functions at the end read the object and change nothing.
 */
#include "stattests/correlat.h"

#include <cmath>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/besstat.h"

namespace pm {

namespace {

// A corrected sum of squares within rounding of the raw sum counts as no spread.
long double kwadratensom(long double ss, long double bron)
{
    // With a raw sum of 1e6, a remainder of at most 1e-8 of either sign becomes exactly 0. A
    // larger negative remainder passes unchanged, so the caller still guards its square root.
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

} // namespace

bool maakcorrelaties(tsetup& set, tcorrelatie& r, const std::vector<tvariabele*>& variabelen)
{
    const auto p = static_cast<std::int32_t>(variabelen.size());
    r.sommenmatrix = std::make_unique<tmatrix>(p);
    r.sommenvector = std::make_unique<tvector>(p);
    r.sommen = std::make_unique<tvector>(p);
    r.standaarddeviaties = std::make_unique<tvector>(p);
    r.kwadratensommen = std::make_unique<tvector>(p);
    r.alphazonder = std::make_unique<tvector>(p + 1);
    r.standaardalphazonder = std::make_unique<tvector>(p + 1);
    r.zonderspreiding.assign(static_cast<std::size_t>(p) + 1, false);
    tmatrix& S = *r.sommenmatrix;
    tvector& V = *r.sommenvector;
    r.genoeg = maaksommenmatrix(set, S, V, variabelen, p + 3, r.aantalwaarnemingen);
    if (!r.genoeg)
        return false;
    const long double n = r.aantalwaarnemingen;
    // The raw sums of squares are copied before the next loop overwrites the diagonal. The spread
    // test below and the standard deviations in reliability both need them uncorrected.
    for (std::int32_t i = 1; i <= p; ++i)
        (*r.kwadratensommen)[i] = S[i][i];
    // Centres the upper triangle in place: for the values 1, 2, 3 the raw sum is 14 and the total
    // 6, so 14 - 6 * 6 / 3 = 2 remains. Row 0 is left as it was.
    for (std::int32_t i = 1; i <= p; ++i)
        for (std::int32_t j = i; j <= p; ++j)
            S[i][j] = S[i][j] - V[i] * V[j] / n;
    for (std::int32_t i = 0; i <= p; ++i)
        (*r.sommen)[i] = V[i];
    // These "standard deviations" are square roots of corrected sums of squares, not divided by n
    // or n - 1. The divisor would cancel in a correlation, but the values are unfit for showing as
    // deviations.
    for (std::int32_t i = 1; i <= p; ++i) {
        const long double ss = kwadratensom(S[i][i], (*r.kwadratensommen)[i]);
        (*r.standaarddeviaties)[i] = std::sqrt(std::max(ss, 0.0L));
        r.zonderspreiding[static_cast<std::size_t>(i)] = !(ss > 0);
    }
    for (std::int32_t i = 1; i <= p; ++i)
        for (std::int32_t j = i; j <= p; ++j) {
            const long double d = (*r.standaarddeviaties)[i] * (*r.standaarddeviaties)[j];
            // A variable without spread gets 0 as a placeholder, not as a measured correlation;
            // zonderspreiding tells the two apart.
            S[i][j] = d > 0 ? S[i][j] / d : 0;
            // The mirror copy lets the grid read a coefficient from either side of the diagonal.
            S[j][i] = S[i][j];
        }
    return true;
}

QString correlatiecel(const tcorrelatie& r, const std::vector<tvariabele*>& variabelen, int kolom, int rij)
{
    const int p = static_cast<int>(variabelen.size());
    if (kolom < 0 || rij < 0 || kolom > p || rij > p || (kolom == 0 && rij == 0))
        return {};
    if (rij == 0)
        return variabelen[static_cast<std::size_t>(kolom - 1)]->naam;
    if (kolom == 0)
        return variabelen[static_cast<std::size_t>(rij - 1)]->naam;
    // The names are handled above this test, so the grid keeps its headings when there are no
    // coefficients.
    if (!r.genoeg || !r.sommenmatrix)
        return {};
    if (r.zonderspreiding[static_cast<std::size_t>(kolom)] || r.zonderspreiding[static_cast<std::size_t>(rij)])
        return QStringLiteral("...");
    return geefgetal(4, (*r.sommenmatrix)[rij][kolom]);
}

bool reliability(tsetup& set, tcorrelatie& r, const std::vector<tvariabele*>& variabelen)
{
    if (!r.genoeg || !r.sommenmatrix)
        return false;
    const auto p = static_cast<std::int32_t>(variabelen.size());
    const std::int64_t n = r.aantalwaarnemingen;
    tvector& alpha = *r.alphazonder;
    tvector& salpha = *r.standaardalphazonder;
    // Cleared first because the steps below skip an entry when its total has no spread, and skip
    // the per-item alphas for two items.
    alpha.wis();
    salpha.wis();
    try {
        std::vector<long double> m(static_cast<std::size_t>(p) + 1), s(m.size()), v(m.size());
        for (std::int32_t i = 1; i <= p; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            m[ii] = deel((*r.sommen)[i], static_cast<long double>(n));
            s[ii] = checked(sdpopulatie(n, (*r.kwadratensommen)[i], (*r.sommen)[i]));
            // One item without spread ends the whole calculation, since its z scores would divide
            // by zero.
            if (r.zonderspreiding[ii] || !(s[ii] > 0))
                throw FloatError(fpZeroDivide);
        }
        // Sum and sum of squares of T - x_j and Z - z_j; j = 0 takes T and Z themselves.
        std::vector<long double> somt(m.size()), kwt(m.size()), somz(m.size()), kwz(m.size());
        // Entry 0 of x and z is never filled and stays 0, so that j = 0 in the loop below
        // subtracts nothing and yields the full totals.
        std::vector<long double> x(m.size()), z(m.size());
        for (tpersoon& c : set.personen()) {
            // The cases admitted here must be the same n that the stored sums cover, because means
            // and deviations are taken with that n.
            if (!c.compleet)
                continue;
            long double T = 0, Z = 0;
            for (std::int32_t i = 1; i <= p; ++i) {
                const auto ii = static_cast<std::size_t>(i);
                set.geefgetal(*variabelen[ii - 1], c, x[ii]);
                z[ii] = deel(x[ii] - m[ii], s[ii]);
                T += x[ii];
                Z += z[ii];
            }
            for (std::int32_t j = 0; j <= p; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                const long double t = T - x[jj], zz = Z - z[jj];
                somt[jj] += t;
                kwt[jj] += t * t;
                somz[jj] += zz;
                kwz[jj] += zz * zz;
            }
        }
        long double V = 0;
        for (std::int32_t i = 1; i <= p; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            v[ii] = s[ii] * s[ii];
            V += v[ii];
        }
        const long double pd = p;
        const auto sd = [n](long double kw, long double som) { return checked(sdpopulatie(n, kw, som)); };
        // Example for three items of variance 1 and a total score of variance 6: 3 / 2 * (1 - 3 /
        // 6) = 0.75.
        const long double sT = sd(kwt[0], somt[0]);
        if (sT > 0)
            alpha[0] = checked(pd / (pd - 1) * (1 - V / (sT * sT)));
        // Standardized items have variance 1, so p takes the place of the summed variances.
        const long double sZ = sd(kwz[0], somz[0]);
        if (sZ > 0)
            salpha[0] = checked(pd / (pd - 1) * (1 - pd / (sZ * sZ)));
        // Leaving one of two items out leaves a single item, for which the factor (p - 1) / (p -
        // 2) does not exist.
        if (p > 2)
            for (std::int32_t j = 1; j <= p; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                const long double st = sd(kwt[jj], somt[jj]);
                if (st > 0)
                    alpha[j] = checked((pd - 1) / (pd - 2) * (1 - (V - v[jj]) / (st * st)));
                const long double sz = sd(kwz[jj], somz[jj]);
                if (sz > 0)
                    salpha[j] = checked((pd - 1) / (pd - 2) * (1 - (pd - 1) / (sz * sz)));
            }
    } catch (const FloatError&) {
        // Entries computed before the exception keep their values, so the alphas count only after
        // a true result.
        return false;
    }
    return true;
}

QString alphatekst(const tcorrelatie& r)
{
    return format(QStringLiteral("ALPHA %.4f"), {r.alphazonder ? (*r.alphazonder)[0] : 0.0L});
}

QString standaardalphatekst(const tcorrelatie& r)
{
    return format(QStringLiteral("Standardized item alpha  %.4f"),
                  {r.standaardalphazonder ? (*r.standaardalphazonder)[0] : 0.0L});
}

QString alphalijstregel(const tcorrelatie& r, const std::vector<tvariabele*>& variabelen, int i)
{
    // i is 1-based as in the alpha vector, while the list of variables starts at 0.
    return format(QStringLiteral("%15s  %.4f"),
                  {variabelen[static_cast<std::size_t>(i - 1)]->naam, r.alphazonder ? (*r.alphazonder)[i] : 0.0L});
}

} // namespace pm
