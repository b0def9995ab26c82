// The pairs of the two-population window: the statistics of a pair against R, the undefined
// statistics, the null distributions with their separators and axes, re-plotting after a switch
// of statistic, and seeded pairs under the null hypothesis against their distributions.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "core/vars.h"
#include "platform/random.h"
#include "sampling/paren2.h"
#include "sampling/samplingtoetsen.h"
#include "goedheid.h"

using namespace pm;

namespace {

// Refills a list from scratch. The summary statistics are computed last, over the complete and
// sorted list, and the lists must be in that state before vulnumeriekpaar compares them.
void vul(tsortlist& l, const std::vector<long double>& w)
{
    l.leegmaken();
    for (long double x : w)
        l.add(std::make_unique<tmysort>(x));
    l.sorteer();
    l.berekenkentallen();
}

// Both lists are destroyed on return, so the callers look only at the figures that vulnumeriekpaar
// has written into the returned p.
tuitkomst2 paar(const std::vector<long double>& a, const std::vector<long double>& b)
{
    tsortlist l1, l2;
    vul(l1, a);
    vul(l2, b);
    tuitkomst2 p;
    vulnumeriekpaar(p, l1, l2);
    return p;
}

} // namespace

TEST(Paren2, LeveneAndRankSumAgreeWithR)
{
    // The rank sum is that of the first sample in the merged order: 3.1, 4.7, 5.2, 6.0 and 8.3
    // take ranks 1, 3, 4, 5 and 9, together 22. Levene's statistic here is built on absolute
    // deviations from each sample mean, 5.46 and 7.6.
    const tuitkomst2 p = paar({3.1L, 4.7L, 5.2L, 6.0L, 8.3L}, {4.0L, 6.5L, 7.1L, 7.7L, 9.9L, 10.4L});
    EXPECT_NEAR(static_cast<double>(p.levene), 0.2384956, 1e-7);
    EXPECT_EQ(p.rangsomw, 22);
    EXPECT_EQ(p.n1, 5);
    EXPECT_EQ(p.n2, 6);
    EXPECT_EQ(p.totaal, 11);
    // t.test(a, b, var.equal = TRUE) and t.test(a, b)
    EXPECT_NEAR(static_cast<double>(p.tpooled), -1.6334027, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.tongepoold), -1.6673694, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.fwaarde), 0.6609216, 1e-6); // var(a) / var(b)
}

TEST(Paren2, LeveneOfASampleOfTwoUsesTheReducedWithinSum)
{
    // The unreduced within sum gives 0.1263158.
    const tuitkomst2 p = paar({1, 5}, {2, 4, 9});
    // The absolute deviations are 2, 2 and 3, 1, 4. The first sample has no spread in them, so the
    // within sum is 14/3 on 3 degrees of freedom and the between sum 8/15, which gives 12/35.
    // Leaving the first sample's 2² + 2² = 8 in the within sum produces the lower figure.
    EXPECT_NEAR(static_cast<double>(p.levene), 0.3428571, 1e-7);
}

TEST(Paren2, ASampleOfOneLeavesOnlyThePooledTAndTheRankSum)
{
    // A single value has no variance of its own, since n - 1 = 0. In the pooled variance it simply
    // gets weight zero, so the pooled t survives on the second sample alone. The rank sum needs no
    // variance: 3 is third among 1, 2, 3, 4, 7.
    const tuitkomst2 p = paar({3}, {1, 2, 4, 7});
    EXPECT_FALSE(heeftwaarde(p.tongepoold));
    EXPECT_FALSE(heeftwaarde(p.fwaarde));
    EXPECT_FALSE(heeftwaarde(p.levene));
    // pooled variance = s2^2 = 7: (3 - 3.5) / sqrt(7 (1 + 1/4))
    EXPECT_NEAR(static_cast<double>(p.gepooldevariantie), 7, 1e-12);
    EXPECT_NEAR(static_cast<double>(p.tpooled), -0.5 / std::sqrt(8.75), 1e-12);
    EXPECT_EQ(p.rangsomw, 3);
}

TEST(Paren2, ZeroDivisorsLeaveTheirStatisticUndefined)
{
    // The four flags say whether a statistic must have a value, in the order pooled t, Welch t, F,
    // Levene.
    struct Geval {
        const char* naam;
        std::vector<long double> a, b;
        bool tgepoold, welch, f, levene;
    };
    // Each row makes a particular divisor zero. With N = 2 the pooled variance has no degrees of
    // freedom. Constant second values leave F without a denominator, while both t statistics still
    // have the spread of the first sample. In the last two rows the absolute deviations are equal
    // within each sample (1, 1, 1, 1 against 2, 2, 2, 2), so Levene's within sum vanishes although
    // the variances do not.
    const Geval gevallen[] = {
        {"pooled t with N = 2", {1}, {2}, false, false, false, false},
        {"F with s2 = 0", {1, 2, 4}, {3, 3, 3}, true, true, false, true},
        {"no spread in either sample", {1, 1}, {2, 2}, false, false, false, false},
        {"Levene of two samples of two", {1, 2}, {5, 9}, true, true, true, false},
        {"equal absolute deviations", {1, 3, 1, 3}, {4, 8, 4, 8}, true, true, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tuitkomst2 p = paar(g.a, g.b);
        EXPECT_EQ(heeftwaarde(p.tpooled), g.tgepoold);
        EXPECT_EQ(heeftwaarde(p.tongepoold), g.welch);
        EXPECT_EQ(heeftwaarde(p.fwaarde), g.f);
        EXPECT_EQ(heeftwaarde(p.levene), g.levene);
        // none of them may slip through as a plain number
        for (long double x : {p.tpooled, p.tongepoold, p.fwaarde, p.levene})
            EXPECT_TRUE(!heeftwaarde(x) || std::fabs(x) < 1e6);
    }
}

TEST(Paren2, ProportionsGiveZAndChiSquare)
{
    tuitkomst2 p;
    // The arguments are both sizes, then both counts of ones. The pooled share is 19/45, so z =
    // (0.35 - 0.48) / sqrt(19/45 · 26/45 · (1/20 + 1/25)) = -0.877, and chi-square is its square.
    vulproportiepaar(p, 20, 25, 7, 12);
    EXPECT_NEAR(static_cast<double>(p.zverschil), -0.8773465, 1e-7);
    EXPECT_NEAR(static_cast<double>(p.chikwadraat), 0.7697368, 1e-7);
    // The flag decides from which set of constants the third argument is read, so the two must be
    // changed together. The comparison is exact because the stored field itself is expected back.
    EXPECT_EQ(gekozenstatistiek(p, true, proportiestatistiek2::z), p.zverschil);
    EXPECT_EQ(gekozenstatistiek(p, true, proportiestatistiek2::chikwadraat), p.chikwadraat);

    // With only zeros or only ones in both samples the pooled share is 0 or 1 and the standard
    // error is zero. The difference is zero too, and the expected result is 0 instead of an
    // undefined value.
    for (std::int32_t enen : {0, 1}) {
        SCOPED_TRACE(enen);
        tuitkomst2 q;
        vulproportiepaar(q, 6, 15, enen * 6, enen * 15);
        EXPECT_EQ(q.zverschil, 0);
        EXPECT_EQ(q.chikwadraat, 0); // only the non-empty row, whose cells match their expectation
    }
}

TEST(Paren2, NullDistributionsForSizesSixAndFifteen)
{
    struct Geval {
        bool proporties;
        std::int32_t keuze;
        std::int32_t soort;
        double onder, boven; // NAN: stays where it was
        double asonder, asboven;
    };
    // The separators do not follow one rule. The t and z rows use ±1.96, F and chi-square their
    // 2.5% and 97.5% points, and Levene only an upper 95% point. The rank sum has its separators
    // at 2 and its axis ends at 3 standard deviations from the mean: 66 ± 2 · 12.845 and 66 ± 3 ·
    // 12.845.
    const Geval gevallen[] = {
        {false, paarstatistiek::tgepoold, verdelingsoort::student, -1.96, 1.96, -3, 3},
        {false, paarstatistiek::wilcoxon, verdelingsoort::normaal, 40.30953, 91.69047, 27.46430, 104.53570},
        {false, paarstatistiek::fverhouding, verdelingsoort::fverdeling, 0.1549037, 3.663423, 0, 3},
        {false, paarstatistiek::levene, verdelingsoort::fverdeling, NAN, 4.380750, 0, 3},
        {true, proportiestatistiek2::z, verdelingsoort::normaal, -1.96, 1.96, -3, 3},
        {true, proportiestatistiek2::chikwadraat, verdelingsoort::chikwadraat, 0.0009820691, 5.023886, 0, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.proporties << " " << g.keuze);
        const tnulkeuze2 k = nulkeuze2(g.proporties, g.keuze, 6, 15);
        EXPECT_EQ(k.verdeling.soort, g.soort);
        // When the lower separator stays put, the value in k.onder is not checked at all.
        EXPECT_EQ(k.onderblijft, std::isnan(g.onder));
        if (!std::isnan(g.onder)) {
            // The tolerance is relative for large values but does not drop below 2e-6, so the tiny
            // chi-square point is compared absolutely.
            EXPECT_NEAR(static_cast<double>(k.onder), g.onder, 2e-6 * std::max(1.0, std::fabs(g.onder)));
        }
        EXPECT_NEAR(static_cast<double>(k.boven), g.boven, 2e-6 * std::max(1.0, g.boven));
        EXPECT_NEAR(static_cast<double>(k.asonder), g.asonder, 1e-5);
        EXPECT_NEAR(static_cast<double>(k.asboven), g.asboven, 1e-5);
    }
    const tnulkeuze2 t = nulkeuze2(false, paarstatistiek::tgepoold, 6, 15);
    // The degrees of freedom are 6 + 15 - 2.
    EXPECT_EQ(t.verdeling.geheel1, 19);
    const tnulkeuze2 w = nulkeuze2(false, paarstatistiek::wilcoxon, 6, 15);
    // The mean is 6 · 22 / 2 = 66 and the variance 6 · 15 · 22 / 12 = 165. The mean must also
    // arrive in the distribution itself.
    EXPECT_EQ(w.m, 66);
    EXPECT_NEAR(static_cast<double>(w.s), std::sqrt(165.0), 1e-12);
    EXPECT_EQ(w.verdeling.reeel1, 66);
}

TEST(Paren2, PointsAreFoundBeyondTheFirstBracketAndRefusedWithoutADistribution)
{
    // F with 1 and 2 degrees of freedom has so heavy a tail that its 95% point lies far from the
    // bulk of the distribution.
    tverdeling f;
    f.soort = verdelingsoort::fverdeling;
    f.geheel1 = 1;
    f.geheel2 = 2;
    EXPECT_NEAR(static_cast<double>(verdelingspunt(f, 0.95L)), 18.51282, 1e-4); // qf(0.95, 1, 2)
    tverdeling n;
    // The opposite difficulty: a very narrow distribution far from zero. The second parameter is a
    // standard deviation, so the point lies 1.96 · 0.001 below 500.
    n.soort = verdelingsoort::normaal;
    n.reeel1 = 500;
    n.reeel2 = 0.001L;
    EXPECT_NEAR(static_cast<double>(verdelingspunt(n, 0.025L)), 500 - 1.959964e-3, 1e-7);
    f.geheel2 = 0; // Levene with N = 2
    EXPECT_FALSE(heeftwaarde(verdelingspunt(f, 0.95L)));
}

TEST(Paren2, SwitchingTheStatisticReplotsFreedPairsAndRebuildsTheSortedStatistics)
{
    programRandom().seed(107);
    std::vector<std::unique_ptr<tuitkomst2>> uitkomsten;
    tparenbron bron;
    bron.n1 = 2;
    bron.n2 = 3;
    tstatistiekbereik bereik{-3, 3};
    trekparen(uitkomsten, bron, 300, bereik);
    ASSERT_EQ(uitkomsten.size(), 300u);
    EXPECT_EQ(uitkomsten[0]->paar->waarden.size(), 2u);
    EXPECT_EQ(uitkomsten[0]->paar->waarden2.size(), 3u);
    // The last 20 of the 300 pairs count as drawn but not yet shown. They must be recomputed as
    // well, yet stay out of the sorted list.
    const std::int32_t getoond = 280;
    tsortlist gesorteerd;
    // The list starts out filled with values of the earlier statistic, so a re-plot that only
    // appended would fail the count below.
    for (std::int32_t i = 0; i < getoond; ++i)
        gesorteerd.add(std::make_unique<tmysort>(uitkomsten[static_cast<std::size_t>(i)]->waarde));
    // Only the first 250 pairs lose their elements, so the re-plot meets shown pairs with and
    // without them and has to rely on the statistics stored in each pair.
    for (std::int32_t i = 0; i < 250; ++i) {
        uitkomsten[static_cast<std::size_t>(i)]->paar->waarden.clear();
        uitkomsten[static_cast<std::size_t>(i)]->paar->waarden2.clear();
    }

    for (std::int32_t keuze : {paarstatistiek::levene, paarstatistiek::wilcoxon}) {
        SCOPED_TRACE(keuze);
        const tnulkeuze2 k = nulkeuze2(false, keuze, 2, 3);
        tstatistiekbereik b{k.asonder, k.asboven};
        herplotparen(uitkomsten, getoond, false, keuze, b, gesorteerd);
        std::vector<long double> verwacht;
        // The maximum starts at the end of the new axis and runs over all pairs, including those
        // not yet shown. For the rank sum of sizes 2 and 3 the largest value is 4 + 5 = 9, below
        // the axis end of about 11.2, so there the axis end remains.
        long double hoogste = k.asboven;
        for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
            const long double x = keuze == paarstatistiek::levene ? uitkomsten[i]->levene : uitkomsten[i]->rangsomw;
            EXPECT_EQ(uitkomsten[i]->waarde, x);
            if (heeftwaarde(x)) {
                hoogste = std::max(hoogste, x);
                if (i < static_cast<std::size_t>(getoond))
                    verwacht.push_back(x);
            }
        }
        std::sort(verwacht.begin(), verwacht.end());
        // A fatal check, because the loop below indexes both lists by this count.
        ASSERT_EQ(gesorteerd.count(), static_cast<std::int32_t>(verwacht.size()));
        for (std::int32_t i = 0; i < gesorteerd.count(); ++i)
            EXPECT_EQ(gesorteerd[i].waarde, verwacht[static_cast<std::size_t>(i)]);
        EXPECT_EQ(b.hoogste, hoogste);
        EXPECT_EQ(gesorteerd.kentallen->aantal, gesorteerd.count());
    }
}

TEST(Paren2, ProportionPairsCountTheirOnes)
{
    programRandom().seed(5);
    std::vector<std::unique_ptr<tuitkomst2>> uitkomsten;
    tparenbron bron;
    bron.soort = populatiesoort2::proporties;
    bron.n1 = 20;
    bron.n2 = 25;
    bron.proportie = {0.35L, 0.5L};
    bron.keuze = proportiestatistiek2::chikwadraat;
    tstatistiekbereik bereik{0, 4};
    trekparen(uitkomsten, bron, 50, bereik);
    for (const auto& p : uitkomsten) {
        // The ones are recounted from the elements, so that the stored counts and the drawn values
        // cannot drift apart unnoticed.
        std::int32_t a = 0, b = 0;
        for (const tposition& w : p->paar->waarden)
            a += w.waarde == 1;
        for (const tposition& w : p->paar->waarden2)
            b += w.waarde == 1;
        EXPECT_EQ(p->successen1, a);
        EXPECT_EQ(p->successen2, b);
        EXPECT_EQ(p->waarde, p->chikwadraat);
        // The range starts at 0 to 4, and drawing has to raise its upper end when a chi-square
        // value exceeds it.
        EXPECT_LE(p->waarde, bereik.hoogste);
    }
}

TEST(Paren2, StatisticsUnderTheNullHypothesisFollowTheirDistributions)
{
    // The fixed seed makes the p-values below repeatable; with a free seed a correct program would
    // now and then fall under the 0.001 limit.
    programRandom().seed(20100);
    std::vector<std::unique_ptr<tuitkomst2>> uitkomsten;
    tparenbron bron; // two N(0, 1) populations, sizes 6 and 15
    tstatistiekbereik bereik{-3, 3};
    trekparen(uitkomsten, bron, 2000, bereik);

    std::vector<double> t, f;
    // Indexed directly by rank sum. Six ranks out of 21 add up to at least 1 + ... + 6 = 21 and at
    // most 16 + ... + 21 = 111, hence 112 places.
    std::vector<double> w(112, 0);
    for (const auto& p : uitkomsten) {
        t.push_back(static_cast<double>(p->tpooled));
        f.push_back(static_cast<double>(p->fwaarde));
        w[static_cast<std::size_t>(p->rangsomw)] += 1;
    }
    const tnulkeuze2 nt = nulkeuze2(false, paarstatistiek::tgepoold, 6, 15);
    const tnulkeuze2 nf = nulkeuze2(false, paarstatistiek::fverhouding, 6, 15);
    EXPECT_GT(test::kspwaarde(t, [&](double x) { return static_cast<double>(nt.verdeling.kanstot(x)); }), 0.001);
    EXPECT_GT(test::kspwaarde(f, [&](double x) { return static_cast<double>(nf.verdeling.kanstot(x)); }), 0.001);

    // dwilcox: the number of 6-subsets of the ranks 1..21 with each sum, over C(21, 6).
    std::vector<std::vector<double>> telling(7, std::vector<double>(112, 0));
    // The empty subset has sum 0 in one way. Each rank r then extends the subsets of k - 1 ranks.
    // Because k runs downwards, those do not yet contain r, so no rank is used twice: after ranks
    // 1 and 2 there is one pair, with sum 3.
    telling[0][0] = 1;
    for (int r = 1; r <= 21; ++r)
        for (int k = std::min(r, 6); k >= 1; --k)
            for (int s = 111; s >= r; --s)
                telling[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] +=
                    telling[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - r)];
    std::vector<double> waargenomen, verwacht;
    for (int s = 21; s <= 111; ++s) {
        waargenomen.push_back(w[static_cast<std::size_t>(s)]);
        // Subset counts become expected numbers of pairs: the sum 21 occurs in one subset, so 2000
        // / 54264, about 0.04 pairs.
        verwacht.push_back(2000 * telling[6][static_cast<std::size_t>(s)] / 54264.0);
    }
    EXPECT_GT(test::chipwaarde(waargenomen, verwacht), 0.001);
}

TEST(Paren2, StatisticAxisRangeAndClasses)
{
    struct Geval {
        bool paren;
        long double laag, hoog;
        double minimum, maximum, breedte;
        std::int32_t klassen;
    };
    // With pairs, a tenth of the range is added on both sides and the class width is a hundredth
    // of the range: 40 to 160 becomes 28 to 172 with width 1.2, rounded to 1. The number of
    // classes is one more than the widths that fit, 144 + 1 = 145. Without pairs the given range 5
    // to 9 is ignored and the default bounds are not widened.
    const Geval gevallen[] = {
        {true, 40, 160, 28, 172, 1, 145},  // 1.2 lies within 0.5 of 1
        {true, -3, 3, -3.6, 3.6, 0.06, 121},
        {true, 0, 200, -20, 220, 2, 121},  // 2 is not replaced
        {false, 5, 9, -3, 3, 0.06, 101},   // without pairs the bounds -3 .. 3
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.hoog));
        const tstatistiekas2 as = statistiekas2(g.paren, {g.laag, g.hoog}, -3, 3);
        EXPECT_NEAR(static_cast<double>(as.minimum), g.minimum, 1e-12);
        EXPECT_NEAR(static_cast<double>(as.maximum), g.maximum, 1e-12);
        EXPECT_NEAR(static_cast<double>(as.klassebreedte), g.breedte, 1e-12);
        EXPECT_EQ(as.klassen, g.klassen);
    }
}

TEST(Paren2, HistogramCountsOnlyShownPairsOnTheAxis)
{
    std::vector<std::unique_ptr<tuitkomst2>> uitkomsten;
    // 0.5 and 0.7 fall in class 0 and 2.2 in class 2. The undefined value, 9.0 and -1.0 belong to
    // no class, and 1.5 would show up in class 1 if the limit of six pairs were ignored.
    for (long double x : {0.5L, 0.7L, 2.2L, ongedefinieerd, 9.0L, -1.0L, 1.5L}) {
        uitkomsten.push_back(std::make_unique<tuitkomst2>());
        uitkomsten.back()->waarde = x;
    }
    tstatistiekas2 as{0, 4, 1, 5};
    // the last pair is drawn ahead, not shown
    EXPECT_EQ(klassentellingen2(uitkomsten, 6, as), (std::vector<std::int32_t>{2, 0, 1, 0, 0}));
}

TEST(Paren2, BarViewMaximumIsTheNextRoundStepAbove)
{
    // The maximum lies strictly above the highest bar, so 25 goes to 50. The steps are not all 25
    // apart, as 100 goes to 150. Zero still yields 25, which keeps the axis from having no height.
    const std::pair<std::int32_t, std::int32_t> gevallen[] = {{20, 25}, {21, 25}, {25, 50}, {79, 100}, {80, 100}, {100, 150}, {0, 25}};
    for (const auto& [grootste, maximum] : gevallen)
        EXPECT_EQ(staafmaximum2(grootste), maximum) << grootste;
}
