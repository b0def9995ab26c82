// Weighted descriptive statistics: which cases count, the weighted median and the sums.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/gewogenstatistiek.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// Stands for a missing number in the tables below: {M, 5} is a case without a value, {1, M} a case
// without a weight.
constexpr long double M = ontbrekendreeel;

// x (Number) and w (Number) per case; selected unless listed in nietgekozen.
struct Gewogen {
    // x() and w() point into this set, so their results may be used only as long as the Gewogen
    // lives.
    tsetup set;
    Gewogen(std::vector<std::pair<long double, long double>> paren, std::vector<int> nietgekozen = {})
    {
        // The order of adding fixes the indices: x is variable 0 and w is variable 1, which the
        // loop below and both accessors rely on.
        voegvariabeletoe(set, "x", soortNumber, 1);
        voegvariabeletoe(set, "w", soortNumber, 0);
        for (std::size_t i = 0; i < paren.size(); ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, set.variabelen()[0], p, paren[i].first);
            zetreeel(set, set.variabelen()[1], p, paren[i].second);
            // Positions in nietgekozen count from 0 in the order of paren, so {0, 2} deselects the
            // first and third case.
            if (std::find(nietgekozen.begin(), nietgekozen.end(), int(i)) != nietgekozen.end()) p.geselecteerd = 0;
        }
    }
    tvariabele* x() { return &set.variabelen()[0]; }
    tvariabele* w() { return &set.variabelen()[1]; }
};

} // namespace

TEST(WeightedStatistics, CountsMediansMeansAndProblems)
{
    // A weight of k makes a case act as k equal observations. In the first row weights 1, 1, 2
    // give 1, 2, 3, 3, so N = 4, the mean is 9 / 4 = 2.25 and the median (2 + 3) / 2 = 2.5.
    const struct {
        const char* naam;
        std::vector<std::pair<long double, long double>> paren;
        // When false, null is passed for the weight variable and each case counts once. Those rows
        // still store 9 or 0 in w, which must not change N.
        bool metgewicht;
        std::vector<int> nietgekozen;
        // A refused case adds nothing, so {M, 5}, {2, 1}, {4, 1} gives 2 and not 7. A weight of 0
        // adds nothing either but is no problem: {1, 0}, {5, 3}, {9, 1} reads as 5, 5, 5, 9, with
        // mean 24 / 4 = 6.
        std::int64_t N;
        // Compared only when N > 0; the zeros in the row without usable cases are not checked.
        long double gemiddelde, mediaan;
        // One text is kept per run. The row with three bad cases meets a missing weight, a missing
        // value and then 2.5, and expects the text about 2.5.
        const char* probleem;
    } gevallen[] = {
        {"weights 1, 1, 2", {{1, 1}, {2, 1}, {3, 2}}, true, {}, 4, 2.25L, 2.5L, ""},
        {"no weights, odd count", {{4, 9}, {1, 9}, {3, 9}}, false, {}, 3, 8.0L / 3, 3, ""},
        {"no weights, even count", {{4, 0}, {1, 0}, {3, 0}, {10, 0}}, false, {}, 4, 4.5L, 3.5L, ""},
        {"unselected cases count", {{1, 1}, {2, 1}, {3, 2}}, true, {0, 2}, 4, 2.25L, 2.5L, ""},
        {"a weight of 1.5 leaves the case out", {{1, 1}, {2, 1.5L}, {3, 2}}, true, {}, 3, 7.0L / 3, 3, "Only integers are allowed at Frequency"},
        {"a missing value", {{M, 5}, {2, 1}, {4, 1}}, true, {}, 2, 3, 3, "Missing values at variable x"},
        {"a missing weight", {{1, M}, {2, 1}, {4, 1}}, true, {}, 2, 3, 3, "Missing values at variable w"},
        {"the last problem found wins", {{1, M}, {M, 1}, {4, 2.5L}, {6, 1}}, true, {}, 1, 6, 6, "Only integers are allowed at Frequency"},
        {"a zero weight weighs nothing", {{1, 0}, {5, 3}, {9, 1}}, true, {}, 4, 6, 5, ""},
        {"a weight beyond the int32 range is refused", {{1, 3e9L}, {2, 1}}, true, {}, 1, 2, 2, "Only integers are allowed at Frequency"},
        {"nothing usable", {{M, 1}}, true, {}, 0, 0, 0, "Missing values at variable x"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Gewogen d(g.paren, g.nietgekozen);
        const tgewogenstatistiek r = berekengewogen(d.set, d.x(), g.metgewicht ? d.w() : nullptr);
        EXPECT_EQ(r.totaalgewicht, g.N);
        EXPECT_EQ(r.probleem, QString::fromLatin1(g.probleem));
        EXPECT_EQ(r.toonbaar(), g.N > 0);
        if (g.N > 0) {
            // Means such as 8 / 3 have no exact binary form and need a tolerance; the expected
            // medians are whole or end in .5, so they are compared exactly.
            EXPECT_TRUE(relatief(r.gemiddelde(), g.gemiddelde, 1e-15L));
            EXPECT_EQ(r.mediaan, g.mediaan);
        }
    }
}

TEST(WeightedStatistics, NothingWithoutAValueVariableOrWithTheSameVariableTwice)
{
    // The 1.5 would give a problem text if w were used as a weight in a normal run, so the empty
    // text expected below shows that this choice of variables yields no message at all.
    Gewogen d({{1, 1}, {2, 1.5L}});
    // The cast gives both pairs the same type, without which the braced list could not be deduced.
    for (const auto& [x, w] : {std::pair{d.x(), d.x()}, std::pair{(tvariabele*)nullptr, d.w()}}) {
        const tgewogenstatistiek r = berekengewogen(d.set, x, w);
        EXPECT_FALSE(r.toonbaar());
        EXPECT_EQ(r.totaalgewicht, 0);
        EXPECT_TRUE(r.probleem.isEmpty());
    }
}

TEST(WeightedStatistics, LargeCountsSumBeyondTheInt32RangeWithoutTurningNegative)
{
    // Each weight fits in an int32, whose maximum is 2147483647, but their sum does not.
    Gewogen d({{1, 2000000000}, {3, 2000000000}});
    const tgewogenstatistiek r = berekengewogen(d.set, d.x(), d.w());
    EXPECT_EQ(r.totaalgewicht, 4000000000LL);
    EXPECT_EQ(r.gemiddelde(), 2);
    // With 4000000000 observations the middle two are the last 1 and the first 3, hence (1 + 3) /
    // 2 = 2.
    EXPECT_EQ(r.mediaan, 2) << "quantiles 2000000000 and 2000000001 fall in the two halves";
    // Half the observations lie 1 below the mean and half 1 above.
    EXPECT_TRUE(relatief(r.standaardafwijking(), 1, 1e-9L));
}

// Sums of 1, 2, 3 with weights 1, 1, 2: N = 4, sum 9, sum of squares 23, so 23 - 81/4 = 2.75.
TEST(WeightedStatistics, TheStandardDeviationFollowsTheProfilesDivisor)
{
    WithProfile profiel;
    Gewogen d({{1, 1}, {2, 1}, {3, 2}});
    // Computed once, before either switch setting. Both outcomes below come from this same result,
    // so the divisor is picked when standaardafwijking() is called: N - 1 = 3 with the switch off,
    // N = 4 with it on.
    const tgewogenstatistiek r = berekengewogen(d.set, d.x(), d.w());
    profiel.profile().zetschakelaar(sw::selboL_sdn, false);
    EXPECT_TRUE(relatief(r.standaardafwijking(), std::sqrt(2.75L / 3), 1e-15L));
    profiel.profile().zetschakelaar(sw::selboL_sdn, true);
    EXPECT_TRUE(relatief(r.standaardafwijking(), std::sqrt(2.75L / 4), 1e-15L));
}

TEST(WeightedStatistics, IntegerAndLabelVariablesServeAsValuesAndWeights)
{
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "grade", soortLabel, 0);
    tvariabele& n = voegvariabeletoe(set, "count", soortInteger, 0);
    // The third case has no count and drops out. What remains is 1, 2, 2, 2, so the sum is 7, the
    // mean 7 / 4 = 1.75 and the median 2.
    for (auto [g, c] : {std::pair{2, 3}, std::pair{1, 1}, std::pair{2, ontbrekendint}}) {
        tpersoon& p = set.nieuwpersoon();
        zetgeheel(set, x, p, g);
        zetgeheel(set, n, p, c);
    }
    const tgewogenstatistiek r = berekengewogen(set, &x, &n);
    EXPECT_EQ(r.totaalgewicht, 4);
    EXPECT_EQ(r.gemiddelde(), 1.75L);
    EXPECT_EQ(r.mediaan, 2);
    EXPECT_EQ(r.probleem, QStringLiteral("Missing values at variable count"));
}
