/*
 * Produces the texts of the one-way analysis tables, one cell per call, and the sentences that
 * report the K statistic. The cell functions share one scheme: row 0 holds the headers, data rows
 * count from 1 and map to index rij − 1, and a cell outside the table is an empty string. Nothing
 * is computed here beyond degrees of freedom and mean ranks; the validity flags in the result
 * decide whether a number, dots or a blank appears.
 */
#include "stattests/anovatekst.h"

#include <cmath>
#include <cstdlib>

#include "core/format.h"
#include "core/indeling.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "stattests/anova.h"

namespace pm {

namespace {

const QString puntjes = QStringLiteral("...");

QString geheel(std::int32_t n)
{
    return QString::number(n);
}

QString kop(int kolom, std::initializer_list<const char*> koppen)
{
    // Callers pass the column on unchecked for row 0, so the bounds are kept here; a column past
    // the last header is blank.
    if (kolom < 0 || kolom >= static_cast<int>(koppen.size()))
        return {};
    return QString::fromLatin1(*(koppen.begin() + kolom));
}

} // namespace

QString anovacel(const tanovaresultaat& r, int kolom, int rij)
{
    if (rij == 0)
        return kop(kolom, {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"});
    if (!r.anovageldig || rij > 3)
        return {};
    const std::int32_t N = r.aantalwaarnemingen, k = r.gevuldegroepen;
    // F divides by the mean square within groups. When that is 0, as with equal values inside
    // every group, F and its p-value show dots while the other cells stay filled.
    const bool metf = r.msbinnen != 0;
    // Row and column form one key, so row 2, column 1 is case 21. This needs kolom below 10, since
    // column 10 of row 1 would also give 20.
    switch (rij * 10 + kolom) {
    case 10: return QStringLiteral("Between groups");
    case 11: return geheel(k - 1);
    case 12: return geefgetal(-1, r.sstussen);
    case 13: return geefgetal(-1, r.mstussen);
    case 14: return metf ? geefgetal(-1, r.fwaarde) : puntjes;
    case 15: return metf ? geefgetal(-1, r.fkans) : puntjes;
    case 20: return QStringLiteral("Within groups");
    // The degrees of freedom add up to the total: N = 20 and k = 3 give 2 + 17 = 19.
    case 21: return geheel(N - k);
    case 22: return geefgetal(-1, r.ssbinnen);
    case 23: return geefgetal(-1, r.msbinnen);
    case 30: return QStringLiteral("Total");
    case 31: return geheel(N - 1);
    case 32: return geefgetal(-1, r.sstotaal);
    default: return {};
    }
}

QString levenecel(const tanovaresultaat& r, int kolom, int rij)
{
    if (rij == 0)
        return kop(kolom, {"Levene statistic", "p-value", "df1", "df2"});
    if (rij != 1)
        return {};
    switch (kolom) {
    // Without a valid test only the statistic and p-value become dots; both degrees of freedom
    // follow from the counts and are still shown.
    case 0: return r.levenegeldig ? format(QStringLiteral("%.4f"), {r.levenewaarde}) : puntjes;
    case 1: return r.levenegeldig ? format(QStringLiteral("%.4f"), {r.levenekans}) : puntjes;
    case 2: return geheel(r.gevuldegroepen - 1);
    case 3: return geheel(r.aantalwaarnemingen - r.gevuldegroepen);
    default: return {};
    }
}

QString groepscel(const tsetup& set, const tvariabele* afhankelijke, int kolom, int rij)
{
    // The column of means exists only with a dependent variable. The list type is spelled out
    // because a bare braced list cannot be an operand of ?:.
    if (rij == 0)
        return kop(kolom, afhankelijke ? std::initializer_list<const char*>{"Number", "Name class", "Count", "Mean"}
                                       : std::initializer_list<const char*>{"Number", "Name class", "Count"});
    if (!set.indeling1 || rij < 1 || rij > static_cast<int>(set.statistiek1.size()))
        return {};
    const tstatistic& s = *set.statistiek1[static_cast<std::size_t>(rij - 1)];
    switch (kolom) {
    case 0: return geheel(rij);
    // value() gives an empty string when there are fewer titles than classes, where indexing would
    // go out of bounds.
    case 1: return set.indeling1->titels.value(rij - 1);
    case 2: return geheel(s.aantal);
    case 3:
        if (!afhankelijke)
            return {};
        // An empty class has no mean, so it shows a star instead of the undefined marker value
        // printed as a number.
        if (s.aantal == 0 || s.gemiddelde == ongedefinieerd)
            return QStringLiteral("*");
        // Two decimals more than the data: a variable with 1 decimal shows its mean with 3.
        return format(QStringLiteral("%.*f"), {afhankelijke->decimalen() + 2, s.gemiddelde});
    default: return {};
    }
}

QString kwcel(const tanovaresultaat& r, int kolom, int rij)
{
    if (rij == 0)
        return kop(kolom, {"Group", "Mean rank", "Count"});
    if (rij < 1 || rij > r.aantalgroepen)
        return {};
    const std::size_t g = static_cast<std::size_t>(rij - 1);
    const std::int32_t n = r.statistiek[g].aantal;
    switch (kolom) {
    case 0: return r.titels.value(rij - 1);
    // The count test guards the division. A rank sum of 45 over 6 cases gives 7.5; an empty group
    // keeps its name and count of 0 but has a blank mean rank.
    case 1: return r.kwgeldig && n >= 1 ? geefgetal(2, r.rangsommen[g] / n) : QString();
    case 2: return r.kwgeldig ? geheel(n) : QString();
    default: return {};
    }
}

QString paarcel(const tanovaresultaat& r, int kolom, int rij)
{
    if (rij == 0)
        return kop(kolom, {"Groups", "Difference", "Probability"});
    if (rij < 1 || rij > static_cast<int>(r.paren.size()))
        return {};
    const tposthoc& p = r.paren[static_cast<std::size_t>(rij - 1)];
    switch (kolom) {
    case 0: return p.naam;
    // An unfilled pair still shows its name, with both number cells blank.
    case 1: return p.gevuld ? format(QStringLiteral("%.*f"), {r.decimalen + 2, p.verschil}) : QString();
    case 2: return p.gevuld ? format(QStringLiteral("%.4f"), {p.kans}) : QString();
    default: return {};
    }
}

QString deelgroepcel(const tanovaresultaat& r, int kolom, int rij)
{
    if (rij == 0)
        return kolom == 0 ? QStringLiteral("Locate") : (kolom <= r.aantaldeelgroepen ? geheel(kolom) : QString());
    if (rij < 1 || rij > static_cast<int>(r.groepen.size()))
        return {};
    const tgroup& g = r.groepen[static_cast<std::size_t>(rij - 1)];
    if (kolom == 0)
        return g.naam;
    // Subsets are numbered from 0 but shown from column 1, so column 3 looks up subset 2. A group
    // in several subsets repeats its mean in each of those columns, and a group without cases
    // shows only its name.
    if (g.aantal > 0 && g.deelgroepen.count(kolom - 1))
        return format(QStringLiteral("%.3f"), {g.gemiddelde});
    return {};
}

QStringList kwlabelregels(const tanovaresultaat& r)
{
    if (!r.kwgeldig)
        return {};
    return {QStringLiteral("The test statistic K is ") + geefgetal(2, r.kwwaarde) + QStringLiteral("."),
            QStringLiteral("The test statistic K is approximated with a chi-square distribution with ") +
                QStringLiteral(" ") + geheel(r.gevuldegroepen - 1) + QStringLiteral(" ") +
                QStringLiteral("degrees of freedom") + QStringLiteral("."),
            format(QStringLiteral("P(chi-square > %5.2f)=%5.3f"), {std::fabs(r.kwwaarde), r.kwkans})};
}

// Close to kwlabelregels, but the probability has two decimals here and three there: 0.034 reads
// 0.03 here. A change in wording has to be made in both.
QStringList kwuitvoerregels(const tanovaresultaat& r)
{
    if (!r.kwgeldig)
        return {};
    return {QStringLiteral("The test statistic K is ") + geefgetal(2, r.kwwaarde) + QStringLiteral("."),
            QStringLiteral("The test statistic K is approximated with a chi-square distribution with ") +
                geheel(r.gevuldegroepen - 1) + QStringLiteral(" ") + QStringLiteral("degrees of freedom") +
                QStringLiteral("."),
            format(QStringLiteral("P(chi-square > %5.2f) = %5.2f "), {std::fabs(r.kwwaarde), r.kwkans})};
}

} // namespace pm
