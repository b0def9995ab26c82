/*
 * Computes the paired and the independent two-group comparisons and turns their results into text.
 * gepaard and onafhankelijk each pass once over the persons, gathering sums for the t-tests and a
 * list of twilcpunt entries that is then sorted for the rank test. For independent samples,
 * tgrenzen::groep decides the group of each case, so the bounds must be filled in first. The text
 * functions calculate no statistics: they read the result record and use the fields still equal to
 * ongedefinieerd to decide which lines to leave out or replace.
 */
#include "stattests/tweegroepen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

const QString CR = QStringLiteral("\r");
const QString puntjes = QStringLiteral("...");
// An absolute tolerance that does not scale with the data: absolute differences below it count as
// zero in gepaard, and sorted values this close together share a rank in both rank tests.
constexpr long double nulgrens = 1e-15L;

QString getal(long double x)
{
    // The exact comparison works because the record fields start out as ongedefinieerd and keep
    // that very value until a result is assigned.
    return x == ongedefinieerd ? puntjes : geefgetal(-1, x);
}

long double deel(long double a, long double b)
{
    // Both the paired and the independent test call this inside a try block that catches
    // FloatError, so a failed division ends the calculation there and not in the caller.
    return checked(a / b, fpZeroDivide);
}

// A corrected sum of squares within rounding of the raw sum counts as no spread.
long double kwadratensom(long double ss, long double bron)
{
    // Subtracting two nearly equal sums can leave a tiny residue, even a negative one. With a raw
    // sum of 300, anything up to 3e-12 in size becomes exactly 0, so that the callers' "> 0" tests
    // reject it before a square root or division.
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

// One entry to be ranked. In gepaard, waarde is the absolute difference and telt says that the
// first value was the larger; in onafhankelijk, waarde is the observation and telt says that it
// belongs to group 1. Only ranks of entries with telt set are summed.
struct twilcpunt {
    long double waarde;
    bool telt;
};

} // namespace

int tgrenzen::groep(long double x) const
{
    // The upper bound is exclusive here so that two adjoining groups can share a bound: with 0, 5,
    // 5, 10 the value 5 fails this test and goes to group 2, as does 10.
    if (ondergrens1 <= x && x < bovengrens1)
        return 1;
    if (ondergrens2 <= x && x <= bovengrens2)
        return 2;
    return 0;
}

const std::array<QString, 4>& grenslabels()
{
    static const std::array<QString, 4> labels{
        QStringLiteral("Lower bound first group"), QStringLiteral("Upper bound (EXCLUSIVE) first group"),
        QStringLiteral("Lower bound (INCLUSIVE) second group"), QStringLiteral("Upper bound second group")};
    return labels;
}

bool leesgrenzen(const std::array<QString, 4>& teksten, tgrenzen& g, QString& melding)
{
    // Same order as grenslabels, so one index gives both the field and the label for the message.
    long double* velden[4] = {&g.ondergrens1, &g.bovengrens1, &g.ondergrens2, &g.bovengrens2};
    for (std::size_t i = 0; i < 4; ++i) {
        long double x = 0;
        QString fout;
        // Parsing goes into x first, so a box that fails leaves its own bound as it was.
        if (!leesreeel(teksten[i], x, fout)) {
            // The parser's own message is used only when there is one and the box is not blank.
            melding = fout.trimmed().isEmpty() || teksten[i].trimmed().isEmpty()
                          ? QStringLiteral("No number given for ") + grenslabels()[i]
                          : fout;
            return false;
        }
        *velden[i] = x;
    }
    melding.clear();
    return true;
}

std::array<long double, 4> voorstelgrenzen(long double minimum, long double maximum)
{
    // The midpoint closes the first group and opens the second: 2 and 10 give 2, 6, 6, 10, and the
    // value 6 falls in the second. When minimum equals maximum the first range is empty and that
    // value belongs to the second group.
    const long double midden = (minimum + maximum) / 2;
    return {minimum, midden, midden, maximum};
}

bool labelgrenzen(const tvariabele& v, bool labelsoorttoegestaan, tgrenzen& g)
{
    if (!(v.soort == soortInteger || (labelsoorttoegestaan && v.soort == soortLabel)))
        return false;
    const tlabellist& labels = v.indeling().labels;
    if (labels.Count() != 2)
        return false;
    // The labels keep their list order, so group 1 need not have the lower value. Labels 2 and 1
    // give 2, 3, 1, 2; the value 2 lies in both ranges and still lands in group 1, because groep
    // tests that range first.
    const long double a = labels[0].waarde;
    const long double b = labels[1].waarde;
    g = {a, a + 1, b, b + 1};
    return true;
}

// --- Matched pairs -------------------------------------------------------------------------

tgepaard gepaard(const tsetup& set, const tvariabele& v1, const tvariabele& v2)
{
    tgepaard r;
    std::vector<twilcpunt> paren;
    long double s1 = 0, q1 = 0, s2 = 0, q2 = 0, sd = 0, qd = 0;
    for (const tpersoon& p : set.personen()) {
        long double x = 0, y = 0;
        // A case missing either value is dropped completely, so both means, both spreads and the
        // tests rest on the same n pairs.
        if (!set.geefgetal(v1, p, x) || !set.geefgetal(v2, p, y))
            continue;
        const long double d = x - y;
        s1 += x;
        q1 += x * x;
        s2 += y;
        q2 += y * y;
        sd += d;
        qd += d * d;
        // The sign of the difference survives only in telt, since the ranking uses absolute sizes.
        paren.push_back({std::fabs(d), x > y});
    }
    const auto n = static_cast<std::int32_t>(paren.size());
    r.aantalparen = n;
    if (n >= 1) {
        r.gemiddelde1 = s1 / n;
        r.gemiddelde2 = s2 / n;
    }
    if (n >= 2) {
        r.spreiding1 = sdsteekproef(n, q1, s1);
        r.spreiding2 = sdsteekproef(n, q2, s2);
    }
    // Ascending order puts the zero differences in front and equal sizes side by side; the
    // counting of zeros and the search for ties below both depend on it.
    std::sort(paren.begin(), paren.end(), [](const twilcpunt& a, const twilcpunt& b) { return a.waarde < b.waarde; });

    try {
        if (n >= 2) {
            // Differences 1, 2, 3 give sd = 6, qd = 14 and ss = 14 - 36/3 = 2, so s = 1 and t = 6
            // / (1 * sqrt(3)) = 3.46 with 2 degrees of freedom. If all differences are equal, ss
            // is 0 and t stays undefined.
            const long double ss = kwadratensom(qd - sd * sd / n, qd);
            if (ss > 0) {
                const long double s = std::sqrt(ss / (n - 1));
                r.ttoetswaarde = checked(deel(sd, s * std::sqrt(static_cast<long double>(n))));
                // Twice the right tail of the absolute value gives the two-sided probability.
                r.pt = 2 * studentrechts(n - 1, std::fabs(r.ttoetswaarde));
            }
        }
    } catch (const FloatError&) {
        // The statistic may already be set when its probability fails, so both are cleared
        // together. The rank test below still runs.
        r.ttoetswaarde = r.pt = ongedefinieerd;
    }

    std::int32_t m = 0;
    while (m < n && paren[static_cast<std::size_t>(m)].waarde < nulgrens)
        ++m;
    r.nullen = m;
    long double T = 0, C = 0;
    // Each round handles one run of ties, a to b counted from 0, and gives it the average of ranks
    // a + 1 to b + 1. Sizes 0, 2, 2, 5 give m = 1, rank 2.5 for both twos and rank 4 for the 5.
    // Starting at m lets the zeros use up the lowest ranks without adding to T. Closeness is
    // measured from the first entry of the run, so a chain of small steps cannot stretch it.
    for (std::int32_t a = m; a < n;) {
        std::int32_t b = a;
        while (b + 1 < n &&
               paren[static_cast<std::size_t>(b + 1)].waarde - paren[static_cast<std::size_t>(a)].waarde <= nulgrens)
            ++b;
        const long double rang = (a + 1 + b + 1) / 2.0L;
        for (std::int32_t i = a; i <= b; ++i)
            if (paren[static_cast<std::size_t>(i)].telt)
                T += rang;
        const long double g = b - a + 1;
        // The tie correction: a run of two adds 8 - 2 = 6, a single value adds nothing.
        C += g * g * g - g;
        a = b + 1;
    }
    // Floating copies keep the products below from overflowing 32 bits, which n * (n + 1) * (2n +
    // 1) would do from n = 1024.
    const long double nn = n;
    const long double mm = m;
    r.rangsom = T;
    r.tiesom = C;
    // The ranks 1 to m of the zeros are taken out of both moments. For sizes 0, 2, 2, 5 the
    // expected sum is 5 - 0.5 = 4.5, half of the ranks 2 + 3 + 4, and the variance is (180 - 6) /
    // 24 - 6 / 48 = 7.125.
    r.verwachtesom = nn * (nn + 1) / 4 - mm * (mm + 1) / 4;
    r.variantie = (nn * (nn + 1) * (2 * nn + 1) - mm * (mm + 1) * (2 * mm + 1)) / 24 - C / 48;
    // With no pairs, or only zero differences, the variance is 0 and z stays undefined.
    if (r.variantie > 0) {
        r.zwaarde = (T - r.verwachtesom) / std::sqrt(r.variantie);
        r.pz = 2 * normaalrechts(std::fabs(r.zwaarde));
    }
    return r;
}

QString gepaardaantal(const tgepaard& r)
{
    return QStringLiteral("The number of pairs is ") + QString::number(r.aantalparen);
}

QString gepaardgroep(const tgepaard& r, int variabele)
{
    const bool een = variabele == 1;
    return QStringLiteral("Mean ") + getal(een ? r.gemiddelde1 : r.gemiddelde2) + CR + QStringLiteral("Spread") + " " +
           getal(een ? r.spreiding1 : r.spreiding2);
}

QString gepaardrangen(const tgepaard& r)
{
    QString t = QStringLiteral("The sum of the ranks is ") + geefgetal(-1, r.rangsom);
    // The rank sum is shown in every case; the lines on the normal approximation need a defined z.
    if (r.zwaarde != ongedefinieerd)
        t += CR + QStringLiteral("The expected sum under the null hypothesis is") + " " +
             geefgetal(-1, r.verwachtesom) + CR + QStringLiteral("Using the normal approximation the z-value is") +
             " " + geefgetal(-1, r.zwaarde) + CR +
             format(QStringLiteral("P( |Z| > %3.2f) = %3.3f"), {std::fabs(r.zwaarde), r.pz});
    return t;
}

QString gepaardttoets(const tgepaard& r)
{
    if (r.ttoetswaarde == ongedefinieerd)
        return QStringLiteral("The calculations cannot be performed");
    return QStringLiteral("The t-statistic is:  ") + geefgetal(-1, r.ttoetswaarde) + " with " + " " +
           QString::number(r.aantalparen - 1) + " " + "degrees of freedom" + "." + CR +
           format(QStringLiteral("P( |T| > %4.2f) = %5.3f"), {std::fabs(r.ttoetswaarde), r.pt});
}

QStringList gepaardrapport(const tgepaard& r, const QString& naam1, const QString& naam2)
{
    // Holds the same results as the label texts, but as separate list entries without CR; an empty
    // entry makes a blank line.
    QStringList l;
    l << QStringLiteral("Signed Rank Test and The t-test for matched pairs.") << QString();
    l << QStringLiteral("Variable ") + naam1 << QStringLiteral("Mean ") + getal(r.gemiddelde1)
      << QStringLiteral("Spread ") + getal(r.spreiding1) << QString();
    l << QStringLiteral("Variable ") + naam2 << QStringLiteral("Mean ") + getal(r.gemiddelde2)
      << QStringLiteral("Spread ") + getal(r.spreiding2) << QString();
    l << QStringLiteral("Signed Rank Test") << QStringLiteral("The sum of the ranks is ") + geefgetal(-1, r.rangsom);
    if (r.zwaarde != ongedefinieerd)
        l << QStringLiteral("The expected sum under the null hypothesis is ") + geefgetal(-1, r.verwachtesom)
          << QStringLiteral("Using the normal approximation the z-value is ") + geefgetal(-1, r.zwaarde)
          << format(QStringLiteral("P(|Z|>%3.2f)=%3.3f"), {std::fabs(r.zwaarde), r.pz});
    l << QString() << QStringLiteral("The t-test for matched pairs.");
    if (r.ttoetswaarde != ongedefinieerd)
        l << QStringLiteral("The t-statistic is: ") + geefgetal(-1, r.ttoetswaarde) + " with " +
                 QString::number(r.aantalparen - 1) + " degrees of freedom."
          << format(QStringLiteral("P(|T|>%4.2f)=%5.3f"), {std::fabs(r.ttoetswaarde), r.pt});
    else
        l << QStringLiteral("The calculations cannot be performed");
    return l;
}

// --- Independent samples -------------------------------------------------------------------

tonafhankelijk onafhankelijk(const tsetup& set, const tvariabele& splits, const tvariabele& toets, const tgrenzen& g)
{
    tonafhankelijk r;
    std::vector<twilcpunt> waarnemingen;
    // Indexed by group number, so element 0 stays unused.
    long double s[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    std::int32_t n[3] = {0, 0, 0};
    for (const tpersoon& p : set.personen()) {
        long double x = 0, y = 0;
        if (!set.geefgetal(splits, p, x))
            continue;
        const int groep = g.groep(x);
        // The test variable is read only for cases inside a group; a case without a valid test
        // value counts in neither group.
        if (groep == 0 || !set.geefgetal(toets, p, y))
            continue;
        waarnemingen.push_back({y, groep == 1});
        ++n[groep];
        s[groep] += y;
        q[groep] += y * y;
    }
    r.aantal1 = n[1];
    r.aantal2 = n[2];
    r.aantal = n[1] + n[2];
    // The counts are already filled in, so they can be shown although gelukt stays false. Two
    // groups of one are refused as well, since N - 2 would leave no degrees of freedom.
    if (n[1] == 0 || n[2] == 0 || r.aantal <= 2)
        return r;
    std::sort(waarnemingen.begin(), waarnemingen.end(),
              [](const twilcpunt& a, const twilcpunt& b) { return a.waarde < b.waarde; });
    try {
        const long double n1 = n[1], n2 = n[2], N = r.aantal;
        r.gemiddelde1 = s[1] / n1;
        r.gemiddelde2 = s[2] / n2;
        // One observation has no spread of its own: it stays undefined and keeps the
        // unequal-variances test out.
        if (n[1] >= 2)
            r.spreiding1 = sdsteekproef(n[1], q[1], s[1]);
        if (n[2] >= 2)
            r.spreiding2 = sdsteekproef(n[2], q[2], s[2]);
        const long double ss1 = kwadratensom(q[1] - s[1] * s[1] / n1, q[1]);
        const long double ss2 = kwadratensom(q[2] - s[2] * s[2] / n2, q[2]);
        // Without spread inside either group there is no t, and the rank test is skipped too; the
        // means, and the spreads of groups with two or more values, remain.
        if (!(ss1 + ss2 > 0))
            return r;
        // Groups 1, 2, 3 and 4, 6 have sums of squares 2 and 2, so the pooled variance is 4 / 3
        // and t = (5 - 2) / sqrt(4/3 * (1/3 + 1/2)) = 2.85 with 3 degrees of freedom.
        r.gepoordevariantie = (ss1 + ss2) / (N - 2);
        const long double sp = std::sqrt(r.gepoordevariantie);
        r.tgepoold = checked(deel(r.gemiddelde2 - r.gemiddelde1, sp * std::sqrt(1 / n1 + 1 / n2)));
        r.pgepoold = 2 * studentrechts(r.aantal - 2, std::fabs(r.tgepoold));
        r.vrijheidsgraden = (n[1] < n[2] ? n[1] : n[2]) - 1;
        // Both spreads defined means at least two observations in each group, so the degrees of
        // freedom passed on here are at least 1.
        if (r.spreiding1 != ongedefinieerd && r.spreiding2 != ongedefinieerd) {
            const long double se = std::sqrt(r.spreiding1 * r.spreiding1 / n1 + r.spreiding2 * r.spreiding2 / n2);
            if (se > 0) {
                r.tongelijk = checked(deel(r.gemiddelde2 - r.gemiddelde1, se));
                r.pongelijk = 2 * studentrechts(r.vrijheidsgraden, std::fabs(r.tongelijk));
            }
        }
        long double W = 0, C = 0;
        const auto aantal = static_cast<std::int32_t>(waarnemingen.size());
        for (std::int32_t a = 0; a < aantal;) {
            std::int32_t b = a;
            // The same averaging of tied ranks as in gepaard, now over the observations of both
            // groups together.
            while (b + 1 < aantal && waarnemingen[static_cast<std::size_t>(b + 1)].waarde -
                                             waarnemingen[static_cast<std::size_t>(a)].waarde <
                                         nulgrens)
                ++b;
            const long double rang = (a + 1 + b + 1) / 2.0L;
            for (std::int32_t i = a; i <= b; ++i)
                if (waarnemingen[static_cast<std::size_t>(i)].telt)
                    W += rang;
            const long double gr = b - a + 1;
            C += gr * gr * gr - gr;
            a = b + 1;
        }
        r.rangsom = W;
        // Groups 1, 2, 3 and 3, 6 share rank 3.5 for the two threes, so W = 1 + 2 + 3.5 = 6.5
        // against an expected 3 * 6 / 2 = 9. With C = 6 the variance is 3 - 36 / 240 = 2.85 and z
        // = -1.48: negative because the first group holds the lower values.
        r.verwachtesom = n1 * (N + 1) / 2;
        r.variantie = n1 * n2 * (N + 1) / 12 - n1 * n2 * C / (12 * N * (N - 1));
        if (r.variantie > 0) {
            r.zwaarde = (W - r.verwachtesom) / std::sqrt(r.variantie);
            r.pz = 2 * normaalrechts(std::fabs(r.zwaarde));
        }
        // Set last, so it is true only when every step above has finished. After a FloatError the
        // fields filled so far keep their values.
        r.gelukt = true;
    } catch (const FloatError&) {
        r.gelukt = false;
    }
    return r;
}

std::array<QString, 3> onafhankelijkgroep(const tonafhankelijk& r, int groep)
{
    const bool een = groep == 1;
    return {getal(een ? r.gemiddelde1 : r.gemiddelde2), getal(een ? r.spreiding1 : r.spreiding2),
            QString::number(een ? r.aantal1 : r.aantal2)};
}

QString onafhankelijkkop(const QString& splitsnaam, const QString& toetsnaam)
{
    return QStringLiteral("The group is dived by up by the variable ") + splitsnaam +
           QStringLiteral(". The test variable is") + " " + toetsnaam;
}

QString onafhankelijkrangen(const tonafhankelijk& r)
{
    QString t = QStringLiteral(" The sum of the ranks of the first group is          ") + geefgetal(-1, r.rangsom) +
                CR + QStringLiteral(" The expected sum under the null hypothesis is") + " " +
                geefgetal(-1, r.verwachtesom);
    if (r.zwaarde != ongedefinieerd) {
        // The z text becomes part of the format string itself; the remaining placeholder takes the
        // probability.
        t += CR + QStringLiteral(" Using a normal approximation the z-value is     ") + geefgetal(-1, r.zwaarde) + CR +
             format(QStringLiteral(" P( |Z| > ") + geefgetal(-1, std::fabs(r.zwaarde)) + QStringLiteral(" ) = %3.3f"),
                    {r.pz});
    }
    return t;
}

QString onafhankelijkgepoold(const tonafhankelijk& r)
{
    if (r.tgepoold == ongedefinieerd)
        return QStringLiteral("The calculations cannot be performed");
    // Here the t-value reaches the format as ready text through %s, so it appears with the same
    // decimals as in the line above it.
    return QStringLiteral("The pooled variance is ") + geefgetal(-1, r.gepoordevariantie) + CR +
           QStringLiteral("The t-statistic is") + " " + geefgetal(-1, r.tgepoold) + " with " + " " +
           QString::number(r.aantal - 2) + " " + "degrees of freedom" + "." + CR +
           format(QStringLiteral("P( |T| >%s ) = %3.2f"), {geefgetal(-1, std::fabs(r.tgepoold)), r.pgepoold});
}

QString onafhankelijkongelijk(const tonafhankelijk& r)
{
    if (r.tongelijk == ongedefinieerd)
        return QStringLiteral("The calculations cannot be performed");
    return QStringLiteral("The t-statistic is ") + geefgetal(-1, r.tongelijk) + " with " + " " +
           QString::number(r.vrijheidsgraden) + " " + "degrees of freedom" + CR +
           format(QStringLiteral("P( |T| > %3.2f) = %3.2f"), {std::fabs(r.tongelijk), r.pongelijk});
}

} // namespace pm
