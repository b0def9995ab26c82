#pragma once
// The one-way analysis of variance of a dependent variable over the classes of a data set's
// first division: group statistics, Levene's test for equal variances, the ANOVA sums, the
// Kruskal-Wallis test, Tukey-Kramer comparisons of every pair and homogeneous subsets.
//
// A class without values keeps its place (its row, its column in the graph) but has no mean and
// carries no degree of freedom: every count of groups in a formula is the number of groups with
// values, gevuldegroepen. Arithmetic faults end a step as on hardware that traps them; a sum of
// squares formed by subtraction counts as 0 within rounding of the sum it came from.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

#include "core/statistic.h"
#include "core/vars.h"

namespace pm {

class tpersoon;
class tsetup;
class tvariabele;

// One case of the analysis with its value; the list owns no case.
struct tanovawaarneming {
    tpersoon* persoon = nullptr;
    std::int32_t groep = 0;
    long double waarde = 0;
};

// A class's statistics with the work values of Levene's test.
class tanovagroep : public tstatistic {
public:
    long double mediaan = ongedefinieerd;
    long double levene1 = 0; // sum of the deviations, then their mean
    long double levene2 = 0; // sum of their squares, then their sum of squares about that mean
};

// One comparison of two groups (class positions, or positions in the mean order).
class tposthoc {
public:
    QString naam; // the two class titles joined by " - "; empty in the mean-ordered list
    std::int32_t groep1 = 0, groep2 = 0;
    long double verschil = 0; // first minus second
    long double kans = 0;
    bool gevuld = false; // both groups have values; otherwise there is no difference to show
};

// A group in the mean order.
class tgroup : public tstatistic {
public:
    // Count, sums and mean copied; the other statistics as in a new record.
    static tgroup create(const tstatistic& bron);
    std::set<std::int32_t> deelgroepen; // the homogeneous subsets, numbered from 0
    QString naam;
    std::uint8_t begonnen = 0;
    std::int32_t groepnummer = 0;
};

struct tanovaresultaat {
    std::vector<tanovagroep> statistiek; // per class, in class order
    QStringList titels;                  // the class titles
    std::vector<tanovawaarneming> waarnemingen;
    std::int32_t aantalgroepen = 0;      // k: every class
    std::int32_t gevuldegroepen = 0;     // k': the classes with values
    std::int32_t aantalwaarnemingen = 0; // N
    std::int32_t decimalen = 0;          // of the dependent variable
    long double totaalsom = 0;
    long double sstotaal = 0, sstussen = 0, ssbinnen = 0;
    long double mstussen = 0, msbinnen = 0;
    long double fwaarde = 0, fkans = 0; // only while msbinnen is not 0
    long double levenewaarde = 0, levenekans = 0;
    std::uint8_t levenegeldig = 0; // 0 when the denominator is 0 or the test failed
    long double kwwaarde = 0, kwkans = 0;
    std::vector<long double> rangsommen;
    std::uint8_t anovageldig = 0, kwgeldig = 0;
    std::vector<tposthoc> paren, gesorteerdeparen;
    std::vector<tgroup> groepen; // sorted by mean; groups without values last
    std::int32_t aantaldeelgroepen = 0;
};

// The whole computation for the data set's first division (its class numbers made first when
// the group statistics are out of date) and the dependent variable: gathering over the selected
// cases with a class and a value, the group statistics (also written to the data set's per-class
// records, which the groups table reads), Levene's test with the mean or, with mediaan, the
// median as centre, and then calculate's two guarded steps. A failed Kruskal-Wallis step only
// clears kwgeldig; the result is false when the ANOVA or the post-hoc step failed (fewer than two
// groups with values, no degree of freedom within the groups, a within mean square of 0).
bool berekenanova(tsetup& set, const tvariabele& afhankelijke, bool mediaan, tanovaresultaat& r);

} // namespace pm
