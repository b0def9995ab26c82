// Sorted outcome lists: sorting, insertion, the summary statistics and the two-sample statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/instellingen.h"
#include "core/smallrecords.h"
#include "core/vars.h"
#include "maths/besstat.h"
#include "platform/random.h"
#include "sampling/varssampling.h"
#include "testsupport.h"

using namespace pm;

namespace {

constexpr long double mis = ongedefinieerd;

// The list comes back sorted, as the quartile and rank tests need, whatever order the values are
// written in.
tsortlist lijstvan(std::initializer_list<long double> waarden)
{
    tsortlist l;
    for (long double w : waarden)
        l.add(std::make_unique<tmysort>(w));
    l.sorteer();
    return l;
}

std::vector<long double> waardenvan(const tsortlist& l)
{
    std::vector<long double> v;
    for (std::int32_t i = 0; i < l.count(); ++i)
        v.push_back(l[i].waarde);
    return v;
}

// A profile with the quartile switch as the test sets it; the old one comes back afterwards.
struct tprofiel {
    explicit tprofiel(bool kwartned) { p.profile().zetschakelaar(sw::selbol_kwartned, kwartned); }
    // The member exists before the constructor body runs, so the switch is set in the temporary
    // profile. It lasts as long as the tprofiel object, which must stay in scope during the
    // calculation.
    pm::test::WithProfile p;
};

} // namespace

TEST(Sorteerlijst, SortsEmptySingleAndMixedLists)
{
    tsortlist leeg;
    leeg.sorteer();
    EXPECT_EQ(leeg.count(), 0);
    EXPECT_EQ(waardenvan(lijstvan({7})), std::vector<long double>{7});
    EXPECT_EQ(waardenvan(lijstvan({5, -1, 3, 3, 9, 0})), (std::vector<long double>{-1, 0, 3, 3, 5, 9}));
}

TEST(Sorteerlijst, InsertsBeforeAnEqualValueAndAppendsAtTheEnd)
{
    tsortlist l = lijstvan({1, 2, 4, 6});
    auto gelijk = std::make_unique<tmysort>(4);
    // The raw pointer is taken before the move, since the list owns the item afterwards; it shows
    // which of two equal items stands at an index.
    tposition* nieuw = gelijk.get();
    l.invoegen(std::move(gelijk));
    ASSERT_EQ(l.count(), 5);
    // The new 4 takes index 2 and pushes the old one to index 3.
    EXPECT_EQ(&l[2], nieuw);

    auto laatste = std::make_unique<tmysort>(6);
    tposition* achter = laatste.get();
    // The last value is treated differently from the others: the new 6 goes behind the old one, to
    // index 5.
    l.invoegen(std::move(laatste));
    EXPECT_EQ(&l[5], achter) << "a value equal to the last is appended";
    l.invoegen(std::make_unique<tmysort>(0.5L));
    l.invoegen(std::make_unique<tmysort>(3));
    EXPECT_EQ(waardenvan(l), (std::vector<long double>{0.5L, 1, 2, 3, 4, 4, 6, 6}));
}

// Starting empty and drawing from few distinct values, the run meets an empty list, both ends and
// many ties.
TEST(Sorteerlijst, ThousandSeededInsertionsStaySorted)
{
    programRandom().seed(99);
    tsortlist l;
    for (int i = 0; i < 1000; ++i)
        l.invoegen(std::make_unique<tmysort>(programRandom().below(50) / 4.0L));
    const auto v = waardenvan(l);
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

TEST(Sorteerlijst, HoldsOutcomesAndSortItemsAlike)
{
    tsortlist l;
    auto u = std::make_unique<tuitkomst>();
    u->waarde = 2;
    u->waarden.resize(3);
    l.add(std::move(u));
    l.add(std::make_unique<tmysort>(1));
    l.sorteer();
    EXPECT_EQ(waardenvan(l), (std::vector<long double>{1, 2}));
    // Emptying removes the items, but the kentallenkopie record remains and can still be read,
    // marked as not valid.
    l.leegmaken();
    EXPECT_EQ(l.count(), 0);
    EXPECT_FALSE(l.kentallenkopie->geldig);
}

// The expected statistics of one list. Those that need more values than there are hold mis: the
// standard deviation needs two, the skewness three and the kurtosis four.
struct tkentalgeval {
    const char* naam;
    std::vector<long double> waarden;
    std::int32_t aantal;
    long double gemiddelde, mediaan, q1, q3, sd, scheefheid, kurtosis, absafwijkingen;
};

TEST(Kentallen, SmallAndOrdinaryLists)
{
    // The quartiles of lists of odd length depend on this switch, so it is fixed for the whole
    // table.
    const tprofiel profiel(true);
    const tkentalgeval gevallen[] = {
        {"empty", {}, 0, mis, mis, mis, mis, mis, mis, mis, mis},
        {"one", {5}, 1, 5, 5, 5, 5, mis, mis, mis, mis},
        {"two", {4, 10}, 2, 7, 7, 4, 10, std::sqrt(18.0L), mis, mis, 6},
        {"four", {1, 2, 3, 4}, 4, 2.5L, 2.5L, 1.5L, 3.5L, std::sqrt(5.0L / 3), 0, -1.2L, 4},
        // mean, sd, G1 and G2 as R gives them for these values
        {"primes", {2, 3, 5, 7, 11, 13}, 6, 6.833333L, 6, 3, 11, 4.400758L, 0.4626805L, -1.545943L, 21},
        {"equal", {3, 3, 3, 3, 3}, 5, 3, 3, 3, 3, 0, mis, mis, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tsortlist l;
        // Nothing sorts the list here, so the rows of the table have to be written in ascending
        // order.
        for (long double w : g.waarden)
            l.add(std::make_unique<tmysort>(w));
        l.berekenkentallen();
        const tuitkomst& k = *l.kentallen;
        EXPECT_EQ(k.aantal, g.aantal);
        // The equality test comes first so that two undefined values match. Otherwise the
        // tolerance is 1e-6, scaled up for expected values above 1: 11 allows a difference of
        // 1.1e-5.
        const auto dicht = [](long double a, long double b) {
            return a == b || std::fabs(a - b) < 1e-6L * std::max<long double>(1, std::fabs(b));
        };
        EXPECT_PRED2(dicht, k.gemiddelde, g.gemiddelde);
        EXPECT_PRED2(dicht, k.mediaan, g.mediaan);
        EXPECT_PRED2(dicht, k.q1, g.q1);
        EXPECT_PRED2(dicht, k.q3, g.q3);
        EXPECT_PRED2(dicht, k.sd, g.sd);
        EXPECT_PRED2(dicht, k.scheefheid, g.scheefheid);
        EXPECT_PRED2(dicht, k.kurtosis, g.kurtosis);
        EXPECT_PRED2(dicht, k.absafwijkingen, g.absafwijkingen);
        if (g.aantal == 0) {
            EXPECT_EQ(k.minimum, mis);
            EXPECT_EQ(k.maximum, mis);
        }
    }
}

// The deviations are taken from the mean. For the primes their squares add to 96.8333 and their
// sum is 21, so 96.8333 - 21 * 21 / 6 = 23.3333; deviations from the median 6 would give 27.5.
TEST(Kentallen, LeveneWithinSumOfSquares)
{
    tsortlist priem = lijstvan({2, 3, 5, 7, 11, 13});
    priem.berekenkentallen();
    EXPECT_NEAR(static_cast<double>(priem.kentallen->kwadratenabs), 23.33333, 1e-5);
    // Both absolute deviations of two values are equal, so nothing varies within the sample.
    tsortlist twee = lijstvan({4, 10});
    twee.berekenkentallen();
    EXPECT_NEAR(static_cast<double>(twee.kentallen->kwadratenabs), 0, 1e-12);
}

// With the switch on, the middle value of an odd list belongs to both halves: 1, 2, 3 gives q1 =
// 2. With it off, 1, 2 gives 1.5. A list of even length has no middle value, so its quartiles do
// not move.
TEST(Kentallen, QuartilesFollowTheMiddleValueSwitch)
{
    for (bool aan : {true, false}) {
        const tprofiel profiel(aan);
        tsortlist vier = lijstvan({1, 2, 3, 4});
        vier.berekenkentallen();
        EXPECT_EQ(vier.kentallen->q1, 1.5L);
        EXPECT_EQ(vier.kentallen->q3, 3.5L);
        tsortlist vijf = lijstvan({1, 2, 3, 4, 5});
        vijf.berekenkentallen();
        EXPECT_EQ(vijf.kentallen->q1, aan ? 2 : 1.5L);
        EXPECT_EQ(vijf.kentallen->q3, aan ? 4 : 4.5L);
    }
}

// The successes are the sum as a whole number. A negative sum gives 0, and so does a sum of
// 100000, whether it comes from one value or from two; 2.5 gives 2.
TEST(Kentallen, Successes)
{
    const struct {
        std::initializer_list<long double> waarden;
        std::int32_t successen;
    } gevallen[] = {{{0, 1, 1, 0, 1}, 3}, {{-2, 1}, 0}, {{100000}, 0}, {{60000, 40000}, 0}, {{2.5L}, 2}};
    for (const auto& g : gevallen) {
        tsortlist l = lijstvan(g.waarden);
        l.berekenkentallen();
        EXPECT_EQ(l.kentallen->successen, g.successen) << l.kentallen->som;
    }
}

// Two separate calculations get the same random values, so an error in one of the formulas shows
// as a difference.
TEST(Kentallen, ShapeAgreesWithTheDescriptiveRecord)
{
    programRandom().seed(7);
    for (int n : {3, 4, 9, 40}) {
        SCOPED_TRACE(n);
        tsortlist l;
        twaardenlijst x;
        tbesstat b;
        for (int i = 0; i < n; ++i) {
            const long double w = programRandom().below(1000) / 10.0L;
            l.add(std::make_unique<tmysort>(w));
            x.emplace_back(w, 0, 0);
            // tbesstat starts from sums that the caller has collected, while the list works out
            // its own.
            b.som += w;
            b.kwadratensom += w * w;
        }
        l.sorteer();
        l.berekenkentallen();
        std::sort(x.begin(), x.end(), [](const tsort& p, const tsort& q) { return p.waarde < q.waarde; });
        b.eerste = 0;
        // The range is given by its first and last index, both included.
        b.laatste = n - 1;
        b.bereken(x);
        EXPECT_NEAR(static_cast<double>(l.kentallen->scheefheid), static_cast<double>(b.scheefheid), 1e-9);
        // The kurtosis formula divides by n - 3, so three values leave it undefined.
        if (n >= 4)
            EXPECT_NEAR(static_cast<double>(l.kentallen->kurtosis), static_cast<double>(b.kurtosis), 1e-9);
        else
            EXPECT_EQ(l.kentallen->kurtosis, mis);
    }
}

TEST(Kentallen, CopyTakesTheStatisticsOnly)
{
    tsortlist l = lijstvan({1, 2, 6});
    l.berekenkentallen();
    l.kentallen->geldig = true;
    // geldig and waarde get values other than their defaults, so that copying them by mistake
    // would show below.
    l.kentallen->waarde = 42;
    l.kentallen->ztoets = 1.25L;
    l.kopieerkentallen();
    const tuitkomst& c = *l.kentallenkopie;
    EXPECT_EQ(c.gemiddelde, 3);
    EXPECT_EQ(c.mediaan, 2);
    EXPECT_EQ(c.successen, 9);
    EXPECT_EQ(c.ztoets, 1.25L);
    EXPECT_FALSE(c.geldig);
    EXPECT_EQ(c.waarde, 0);
}

namespace {

// Both lists must have been through berekenkentallen, because the means and standard deviations
// are read from their kentallen.
tuitkomst2 paarvan(const tsortlist& a, const tsortlist& b)
{
    tuitkomst2 p;
    p.n1 = a.count();
    p.n2 = b.count();
    p.gemiddelde1 = a.kentallen->gemiddelde;
    p.gemiddelde2 = b.kentallen->gemiddelde;
    p.sd1 = a.kentallen->sd;
    p.sd2 = b.kentallen->sd;
    return p;
}

} // namespace

TEST(Tweesteekproeven, StatisticsAgreeWithR)
{
    tsortlist a = lijstvan({3.1L, 4.7L, 5.2L, 6.0L, 8.3L});
    tsortlist b = lijstvan({4.0L, 6.5L, 7.1L, 7.7L, 9.9L, 10.4L});
    a.berekenkentallen();
    b.berekenkentallen();
    tuitkomst2 p = paarvan(a, b);
    EXPECT_NEAR(static_cast<double>(p.tgepoold()), -1.633403, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.twelch()), -1.667369, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.fverhouding()), 0.6609216, 1e-7);
    // In the merged order the values of a take ranks 1, 3, 4, 5 and 9.
    EXPECT_EQ(rangsom(a, b), 22);
    // tgepoold also stores the pooled variance and its own result, so these fields are read after
    // the call.
    EXPECT_GT(p.gepooldevariantie, 0);
    EXPECT_EQ(p.tpooled, p.tgepoold());
}

// Ties get no shared ranks: for 1, 2 against 2, 3 the first list takes ranks 1 and 2, a sum of 3,
// where averaged ranks would give 3.5.
TEST(Tweesteekproeven, RankSumGivesTiesToTheFirstList)
{
    EXPECT_EQ(rangsom(lijstvan({1, 2}), lijstvan({2, 3})), 3);
    EXPECT_EQ(rangsom(lijstvan({5, 6}), lijstvan({})), 3);
    EXPECT_EQ(rangsom(lijstvan({}), lijstvan({1})), 0);
    EXPECT_EQ(rangsom(lijstvan({9}), lijstvan({1, 2})), 3);
}

// The statistic has no continuity correction: 45 * (7 * 13 - 12 * 13)^2 / (20 * 25 * 19 * 26) =
// 0.7697. The call also fills in the two totals.
TEST(Tweesteekproeven, ChiSquareOfTwoProportions)
{
    tuitkomst2 p;
    p.n1 = 20;
    p.n2 = 25;
    p.successen1 = 7;
    p.successen2 = 12;
    EXPECT_NEAR(static_cast<double>(p.berekenchikwadraat()), 0.7697368, 1e-7);
    EXPECT_EQ(p.totaalsuccessen, 19);
    EXPECT_EQ(p.totaalmislukkingen, 26);

    // With no successes the two empty success cells would divide by zero; only failures count.
    tuitkomst2 geen;
    geen.n1 = 10;
    geen.n2 = 5;
    EXPECT_EQ(geen.berekenchikwadraat(), 0);
    EXPECT_EQ(geen.totaalmislukkingen, 15);
}

// Piling works on positions, so the kind of item must not matter. One list alternates the two
// kinds, the other holds one, with equal values in equal order.
TEST(Stapellijst, OutcomesAndSortItemsPileAlike)
{
    const std::initializer_list<long double> waarden = {1, 1, 1.5L, 2, 2, 2, 7};
    tsortlist gemengd;
    tsortlist enkel;
    bool uitkomst = false;
    for (long double w : waarden) {
        if (uitkomst) {
            auto u = std::make_unique<tuitkomst>();
            u->waarde = w;
            gemengd.add(std::move(u));
        } else {
            gemengd.add(std::make_unique<tmysort>(w));
        }
        uitkomst = !uitkomst;
        enkel.add(std::make_unique<tmysort>(w));
    }
    // The positions point to the items inside the lists, so both lists must outlive them.
    auto p1 = gemengd.posities();
    auto p2 = enkel.posities();
    stapeldotslijst(p1, 200, 150, 5, 10, 3);
    stapeldotslijst(p2, 200, 150, 5, 10, 3);
    for (std::size_t i = 0; i < p1.size(); ++i) {
        EXPECT_EQ(p1[i]->x, p2[i]->x);
        EXPECT_EQ(p1[i]->hoogte, p2[i]->hoogte) << i;
        EXPECT_EQ(p1[i]->y, p2[i]->y);
    }
    // Indexes 3 to 5 are the three values 2; the last of them must lie higher in the pile than the
    // first.
    EXPECT_GT(p1[5]->hoogte, p1[3]->hoogte);
}
