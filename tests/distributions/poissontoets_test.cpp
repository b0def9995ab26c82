// The Poisson test page's computations against R (tests/distributions/reference/poisson.R).
//
// Intended difference from R, kept on purpose: the two-sided p-value doubles the tail on the
// side of k ("2*P(X <= k)" below lambda0, " 2*P(X >= k)" from lambda0 on), as the lesson
// teaches; R's poisson.test sums the counts no more likely than k (0.0214 where we give 0.0427
// for lambda0 4, k 9, and 0.2023 where we give 0.1832 for k 1).
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/hypothese.h"
#include "maths/rekkans.h"
#include "testsupport.h"

using namespace pm;

namespace {

struct PoissonTest : ::testing::Test {
    void SetUp() override { pm::test::initProgramForTests(); }
};

TEST_F(PoissonTest, RegionPValueAndRejectionAgainstR)
{
    const struct {
        const char* naam;
        long double lambda0;
        std::int32_t k;
        int zijde;
        // The edges of the critical region, both inside it; geenlinks and geenrechts say that a
        // side has none. For lambda0 4 two-sided each tail may hold 0.025: P(X <= 0) = 0.0183 fits
        // and P(X <= 1) = 0.0916 does not, so the left edge is 0. On the right P(X >= 9) = 0.0214
        // fits and P(X >= 8) = 0.0511 does not, which gives 9.
        std::int32_t links, rechts;
        const char* label;
        bool verworpen;
    } gevallen[] = {
        {"right", 4, 9, zijderechts, geenlinks, 9, "The p-value is P(X >= 9) = 0.0214", true},
        {"both, above", 4, 9, zijdebeide, 0, 9, "The p-value is  2*P(X >= 9) = 0.0427", true},
        {"both, below", 4, 1, zijdebeide, 0, 9, "The p-value is 2*P(X <= 1) = 0.1832", false},
        {"left, lambda 10", 10, 4, zijdelinks, 4, geenrechts, "The p-value is P(X <= 4) = 0.0293", true},
        {"left, lambda 10, k 5", 10, 5, zijdelinks, 4, geenrechts, "The p-value is P(X <= 5) = 0.0671", false},
        {"both, capped at 1", 1.5L, 1, zijdebeide, geenlinks, 5, "The p-value is  1", false},
        {"defaults", 1, 10, zijdebeide, geenlinks, 4, "The p-value is  2*P(X >= 10) = 0.0000", true},
        {"tiny mean, left", 0.001L, 0, zijdelinks, geenlinks, geenrechts, "The p-value is P(X <= 0) = 0.9990", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tpoissongebied r = poissonkritiekgebied(g.lambda0, 0.05L, g.zijde);
        EXPECT_EQ(r.links, g.links);
        EXPECT_EQ(r.rechts, g.rechts);
        // The label is compared to the letter, its double spaces included. The capped row has 2 *
        // P(X <= 1) = 1.1157 for lambda0 1.5, which is shown as 1 without a formula.
        EXPECT_EQ(poissonpwaardetekst(g.k, g.lambda0, g.zijde), QString::fromUtf8(g.label));
        EXPECT_EQ(poissonverworpen(g.k, r, g.zijde), g.verworpen);
    }
}

TEST_F(PoissonTest, TinyMeanOnTheLeftNeverRejects)
{
    // P(X <= 0) is 0.9990 here, so not even a count of 0 fits in 0.05 and the left region is
    // empty. The marker for that must not act as an edge that some count could reach.
    const tpoissongebied r = poissonkritiekgebied(0.001L, 0.05L, zijdelinks);
    for (std::int32_t k : {0, 1, 5, 1000}) {
        EXPECT_FALSE(poissonverworpen(k, r, zijdelinks)) << k;
    }
}

// A plain scan of the tails the search uses.
tpoissongebied scan(long double lambda0, long double a, bool links, bool rechts)
{
    tpoissongebied g;
    // P(X >= k), with 1 for k of 0 or less, so poissonrechts is asked for positive counts only.
    // The left tail P(X <= k) follows as 1 - staart(k + 1).
    const auto staart = [&](std::int32_t k) { return k <= 0 ? 1.0L : poissonrechts(k, lambda0); };
    if (links)
        for (std::int32_t k = 0; 1 - staart(k + 1) <= a; ++k)
            g.links = k;
    if (rechts) {
        std::int32_t k = 0;
        // Starts at a tail of 1 and stops at the first k whose right tail is at most a, so for a
        // below 1 the edge is at least 1.
        while (staart(k) > a)
            ++k;
        g.rechts = k;
    }
    return g;
}

TEST_F(PoissonTest, RegionSearchEqualsAPlainScanOfTheTails)
{
    // One-sided bounds from R (ppois), which the scan of these lambda0 matches as well.
    const struct {
        long double lambda0, alfa;
        std::int32_t links, rechts;
    } r[] = {
        {0.5, 0.05, geenlinks, 3}, {1, 0.0005, geenlinks, 7}, {2.5, 0.1, 0, 6}, {4, 0.1, 1, 8},
        {4, 0.01, geenlinks, 10},  {10, 0.025, 3, 18},        {10, 0.0005, 1, 23}, {30, 0.001, 14, 49},
        {30, 0.0005, 13, 51},
    };
    for (const auto& g : r) {
        EXPECT_EQ(poissonkritiekgebied(g.lambda0, g.alfa, zijdelinks).links, g.links) << double(g.lambda0);
        EXPECT_EQ(poissonkritiekgebied(g.lambda0, g.alfa, zijderechts).rechts, g.rechts) << double(g.lambda0);
    }
    for (long double lambda0 : {0.5L, 1.0L, 2.5L, 4.0L, 10.0L, 30.0L})
        for (long double a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L}) {
            SCOPED_TRACE(testing::Message() << "lambda0 " << double(lambda0) << " alpha " << double(a));
            const tpoissongebied l = poissonkritiekgebied(lambda0, a, zijdelinks);
            const tpoissongebied re = poissonkritiekgebied(lambda0, a, zijderechts);
            const tpoissongebied b = poissonkritiekgebied(lambda0, a, zijdebeide);
            EXPECT_EQ(l.links, scan(lambda0, a, true, false).links);
            // A one-sided region must leave the other side without an edge.
            EXPECT_EQ(l.rechts, geenrechts);
            EXPECT_EQ(re.links, geenlinks);
            EXPECT_EQ(re.rechts, scan(lambda0, a, false, true).rechts);
            // Two-sided testing gives half of alpha to each tail, so the scan to compare with runs
            // at a / 2.
            const tpoissongebied sb = scan(lambda0, a / 2, true, true);
            EXPECT_EQ(b.links, sb.links);
            EXPECT_EQ(b.rechts, sb.rechts);
        }
}

TEST_F(PoissonTest, SearchedBoundMayDifferFromTheExactTailByOneCount)
{
    // The search goes by poissonrechts, whose approximation above k·lambda0 = 1000 puts the
    // bound one count past the exact 135 of R.
    EXPECT_EQ(poissonkritiekgebied(100, 0.0005L, zijderechts).rechts, 136);
}

TEST_F(PoissonTest, ModeBelowTheRoundedMeanStaysUnderTheAxisTop)
{
    // The bar of 0 for lambda0 0.6 is 0.5488; a scale fitted to P(X = round(0.6)) ended at 0.35.
    EXPECT_NEAR(static_cast<double>(poissonpiek(0.6L)), 0.5488, 5e-5);
    EXPECT_NEAR(static_cast<double>(poissonastop(0.6L)), 0.6, 1e-9);
    for (long double l = 0.01L; l < 60; l += 0.01L) {
        const long double top = poissonastop(l);
        // The most likely count is lambda0 rounded down. For a whole lambda0 the count just below
        // it is equally likely, and the summed steps of 0.01 may land slightly under a whole
        // number, so both neighbours are checked too.
        const auto mode = static_cast<std::int32_t>(std::trunc(l));
        ASSERT_LE(poissonkans(mode, l), top) << double(l);
        ASSERT_LE(poissonkans(mode + 1, l), top) << double(l);
        // With mode 0 there is no count below it.
        if (mode > 0) {
            ASSERT_LE(poissonkans(mode - 1, l), top) << double(l);
        }
    }
}

TEST_F(PoissonTest, HighestCountShown)
{
    const struct {
        long double lambda0;
        // For lambda0 4 and k 9 the limit is 0.001 * 0.1954. P(X = 12) = 0.00064 is still above it
        // and P(X = 15) = 0.000015 is below, so the end is 15. The second row shows that the axis
        // does not end before 10.
        std::int32_t k, m;
    } gevallen[] = {
        {1, 10, 11},  // k + 1 is larger than 10
        {0.5L, 3, 10},
        {4, 9, 15},  // 9, 12, 15: by round(sqrt(m)) until P(X = m) <= 0.001 peak
        {4, 40, 45}, // at 20 and above the axis rounds the end
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(poissonhoogste(g.lambda0, g.k), g.m) << double(g.lambda0) << " " << g.k;
    }
}

TEST_F(PoissonTest, NormalApproximationLabels)
{
    const tpoissonbenadering klein = poissonnormaallabels(4, QStringLiteral("4"));
    EXPECT_EQ(klein.eerste, QStringLiteral("Impossible: Mean > =  10"));
    EXPECT_FALSE(klein.tweedezichtbaar);
    const tpoissonbenadering groot = poissonnormaallabels(16, QStringLiteral("16"));
    EXPECT_EQ(groot.eerste, QStringLiteral("Mean 16 "));
    EXPECT_EQ(groot.tweede, QStringLiteral("Standard deviation  4.00"));
    EXPECT_TRUE(groot.tweedezichtbaar);
}

TEST_F(PoissonTest, RedBarsByTheDrawChoice)
{
    const tpoissongebied gebied{0, 9};
    const struct {
        // With tekenpwaarde the red bars are the tail that starts at k, and the region passed in
        // is ignored: two-sided, k 2 is below lambda0 and colours the left, k 4 equals lambda0 and
        // colours the right. One-sided, the tested side decides, even for k 6 on the left. With
        // tekengebied the region comes back unchanged.
        int zijde, keuze;
        std::int32_t k, links, rechts;
    } gevallen[] = {
        {zijdelinks, tekenpwaarde, 6, 6, geenrechts},  {zijderechts, tekenpwaarde, 2, geenlinks, 2},
        {zijdebeide, tekenpwaarde, 2, 2, geenrechts},  {zijdebeide, tekenpwaarde, 4, geenlinks, 4},
        {zijdebeide, tekengebied, 4, 0, 9},
    };
    for (const auto& g : gevallen) {
        const tpoissongebied r = poissonroodgebied(g.k, 4, g.zijde, g.keuze, gebied);
        EXPECT_EQ(r.links, g.links);
        EXPECT_EQ(r.rechts, g.rechts);
    }
}

TEST_F(PoissonTest, BarsAndTicksFollowTheAxis)
{
    // Counts 0 to 11 make twelve bars of 10 pixels over 120. The region starts at 4, so bar 3 is
    // blue and bar 4 red, 0x0000FF being red in a TColor.
    const std::vector<tbinstaaf> s = poissonstaven(11, {geenlinks, 4}, 1, 0, 120, 10, 110, poissonastop(1));
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s.front().x0, 0);
    EXPECT_EQ(s.back().x1, 120);
    EXPECT_EQ(s[3].vulling, TColor(0xFF0000));
    EXPECT_EQ(s[4].vulling, TColor(0x0000FF));
    // Bars stand on y = 110 and the axis top is at y = 10, so a probability equal to poissonastop
    // would be 100 pixels high.
    EXPECT_EQ(s[0].top, 110 - static_cast<int>(std::nearbyint(poissonkans(0, 1) / poissonastop(1) * 100)));
    const std::vector<tbinstreep> t = poissonstrepen(11, 0, 120);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_TRUE(t[7].label);
    // A tick stands in the middle of its bar: bar 0 runs from 0 to 10.
    EXPECT_EQ(t[0].x, 5);
}

TEST_F(PoissonTest, HugeMeanStaysWithinTheIntegerTypeAndDrawsFewBars)
{
    const long double l = 1e9L;
    const tpoissongebied g = poissonkritiekgebied(l, 0.05L, zijdebeide);
    // The standard deviation is about 31623, so the two-sided edges lie some 62000 from the mean,
    // within the 100000 allowed here.
    EXPECT_GT(g.links, 999'900'000);
    EXPECT_LT(g.rechts, 1'000'100'000);
    const std::int32_t m = poissonhoogste(l, 10);
    EXPECT_GT(m, 1'000'000'000);
    const auto staven = poissonstaven(m, g, l, 40, 1040, 10, 400, poissonastop(l));
    // The plot is 1000 pixels wide. Bars are limited to about one per pixel; one per count would
    // mean over a billion.
    EXPECT_LE(staven.size(), 1002u);
    EXPECT_LE(poissonstrepen(m, 40, 1040).size(), 1002u);
    // Even larger means reach the end of the integer type without wrapping.
    const tpoissongebied h = poissonkritiekgebied(5e9L, 0.05L, zijderechts);
    // A mean of 5e9 is beyond the largest 32-bit count, 2147483647, so no count that fits the type
    // can be an edge and the result is that there is none.
    EXPECT_EQ(h.rechts, geenrechts);
}

TEST_F(PoissonTest, DragRoundsToACount)
{
    // The pixel is scaled and shifted: 101 * 0.1 - 2.5 = 7.6 rounds to 8. At pixel 0 the value
    // -2.5 is a tie and goes to the even -2.
    EXPECT_EQ(poissonsleepwaarde(101, 0.1L, -2.5L), 8);
    EXPECT_EQ(poissonsleepwaarde(0, 0.1L, -2.5L), -2); // the spin edit clips this
}

} // namespace
