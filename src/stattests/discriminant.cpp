/*
 * Finds the weighted sum of predictors that best separates two groups, and formats the weights and
 * the scores. berekendiscriminant collects the usable cases, pools their within-group covariance,
 * inverts it to get the weights, and then scores and sorts the same cases. Everything lands in one
 * tdiscriminant, whose berekend flag tells whether weights and scores may be used. The two text
 * functions work from that result.
 */
#include "stattests/discriminant.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/mat.h"

namespace pm {

bool berekendiscriminant(const tsetup& set, const tvariabele& splits, const std::vector<tvariabele*>& voorspellers,
                         const tgrenzen& g, tdiscriminant& r)
{
    // Starting from an empty result keeps counts and scores of an earlier run out of this one.
    r = tdiscriminant{};
    const auto p = static_cast<std::int32_t>(voorspellers.size());
    if (p < 1)
        return false;
    const auto P = static_cast<std::size_t>(p);
    struct tgeval {
        int groep;
        std::vector<long double> x;
    };
    std::vector<tgeval> gevallen;
    std::vector<long double> som1(P, 0), som2(P, 0);
    for (const tpersoon& persoon : set.personen()) {
        long double gw = 0;
        if (!set.geefgetal(splits, persoon, gw))
            continue;
        const int groep = g.groep(gw);
        // Group 0 means that the value falls in neither group, so the case is left out.
        if (groep == 0)
            continue;
        std::vector<long double> x(P);
        bool geldig = true;
        for (std::size_t i = 0; i < P && geldig; ++i)
            geldig = set.geefgetal(*voorspellers[i], persoon, x[i]);
        if (!geldig)
            continue;
        // Sums and counts change only after all predictors proved valid, so a case with a gap
        // cannot shift a group mean.
        auto& som = groep == 1 ? som1 : som2;
        for (std::size_t i = 0; i < P; ++i)
            som[i] += x[i];
        ++(groep == 1 ? r.aantal1 : r.aantal2);
        gevallen.push_back({groep, std::move(x)});
    }
    try {
        // The covariance is divided by the number of cases minus 2; one case in each group would
        // make that 0.
        if (r.aantal1 == 0 || r.aantal2 == 0 || r.aantal1 + r.aantal2 <= 2)
            return false;
        std::vector<long double> m1(P), m2(P);
        for (std::size_t i = 0; i < P; ++i) {
            m1[i] = som1[i] / r.aantal1;
            m2[i] = som2[i] / r.aantal2;
        }
        // The matrix takes its highest index, so p - 1 gives room for 0 to p - 1, in step with the
        // vectors.
        tmatrix W(p - 1), inverse(p - 1);
        for (const tgeval& c : gevallen) {
            const auto& m = c.groep == 1 ? m1 : m2;
            for (std::size_t i = 0; i < P; ++i)
                for (std::size_t j = i; j < P; ++j)
                    W[static_cast<std::int32_t>(i)][static_cast<std::int32_t>(j)] += (c.x[i] - m[i]) * (c.x[j] - m[j]);
        }
        const long double deler = r.aantal1 + r.aantal2 - 2;
        r.binnenmatrix.assign(P, std::vector<long double>(P, 0));
        for (std::int32_t i = 0; i < p; ++i)
            for (std::int32_t j = i; j < p; ++j) {
                W[i][j] = W[i][j] / deler;
                // The loops above filled the upper triangle; the lower one is completed here,
                // before the matrix is inverted.
                W[j][i] = W[i][j];
                r.binnenmatrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = W[i][j];
                r.binnenmatrix[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = W[i][j];
            }
        // On this exit the counts and the covariance stay filled while berekend is still false.
        if (!inverteermatrix(p - 1, W, inverse))
            return false;
        r.gewichten.assign(P, 0);
        long double absoluut = 0;
        for (std::int32_t i = 0; i < p; ++i) {
            long double a = 0;
            // Because the difference is group 2 minus group 1, group 2 has the higher mean score.
            for (std::int32_t j = 0; j < p; ++j)
                a += inverse[i][j] * (m2[static_cast<std::size_t>(j)] - m1[static_cast<std::size_t>(j)]);
            r.gewichten[static_cast<std::size_t>(i)] = checked(a);
            absoluut += std::fabs(a);
        }
        // Raw weights 3 and -1 become 0.75 and -0.25; signs and proportions stay. With equal group
        // means all weights are 0 and there is nothing to scale by, hence the zero-divide check.
        for (long double& a : r.gewichten)
            a = checked(a / absoluut, fpZeroDivide);
        for (const tgeval& c : gevallen) {
            long double s = 0;
            for (std::size_t i = 0; i < P; ++i)
                s += r.gewichten[i] * c.x[i];
            r.scores.push_back({checked(s), c.groep, 0, 0});
        }
        // Stable, so cases with equal scores keep the order of the data set.
        std::stable_sort(r.scores.begin(), r.scores.end(),
                         [](const tweight& a, const tweight& b) { return a.score < b.score; });
        std::int32_t a1 = 0, a2 = 0;
        // For sorted groups 1, 1, 2, 1 the pairs of counts are (1, 0), (2, 0), (2, 1) and (3, 1).
        // The last pair equals the group sizes.
        for (tweight& w : r.scores) {
            ++(w.groep == 1 ? a1 : a2);
            w.aantal1 = a1;
            w.aantal2 = a2;
        }
        r.berekend = true;
    } catch (const std::exception&) {
        r.berekend = false;
        r.scores.clear();
    }
    return r.berekend;
}

QStringList discriminantregels(const tdiscriminant& r, const std::vector<tvariabele*>& voorspellers)
{
    if (!r.berekend)
        return {QStringLiteral("Berekeningen niet gelukt")};
    QStringList l;
    // Weights are matched to names by position, so this must be the same list, in the same order,
    // that the calculation got.
    for (std::size_t i = 0; i < voorspellers.size(); ++i)
        l << format(QStringLiteral("%-20s   %s"), {voorspellers[i]->naam, geefgetal(-1, r.gewichten[i])});
    return l;
}

QString scorecel(const tdiscriminant& r, int kolom, int rij)
{
    if (rij == 0) {
        static const char* const kop[4] = {"record", "Weight", "Group 1", "Group 2"};
        return kolom >= 0 && kolom < 4 ? QString::fromUtf8(kop[kolom]) : QString();
    }
    if (rij < 0 || rij > static_cast<int>(r.scores.size()))
        return {};
    const tweight& w = r.scores[static_cast<std::size_t>(rij - 1)];
    switch (kolom) {
    // The record number is the rank after sorting, not the place of the case in the data set.
    case 0: return QString::number(rij);
    case 1: return geefgetal(-1, w.score);
    case 2: return QString::number(w.aantal1);
    case 3: return QString::number(w.aantal2);
    default: return {};
    }
}

} // namespace pm
