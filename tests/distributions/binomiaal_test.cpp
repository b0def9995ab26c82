// The binomial page's computations against R (tests/distributions/reference/binomial.R).
#include <gtest/gtest.h>

#include "distributions/binomiaal.h"
#include "testsupport.h"

using namespace pm;

namespace {

// pbinom(0:10, 10, 0.3) and dbinom(0:10, 10, 0.3)
const long double pbinom10[] = {0.028247524899999987L, 0.14930834590000003L, 0.38278278639999974L,
                                0.64961071840000018L, 0.84973166740000017L, 0.95265101260000007L,
                                0.98940792160000002L, 0.99840961360000002L, 0.99985631409999998L,
                                0.99999409509999992L, 1};
// Entry k is the probability of exactly k successes, and the running sum gives pbinom10: 0.0282 +
// 0.1211 = 0.1493 for k = 1. The largest entry is at k = 3, which the axis test below relies on.
const long double dbinom10[] = {0.02824752489999998L, 0.12106082099999992L, 0.23347444049999999L,
                                0.26682793199999993L, 0.20012094900000008L, 0.10291934520000003L,
                                0.036756909000000004L, 0.0090016919999999865L, 0.0014467005000000008L,
                                0.00013778099999999991L, 5.9048999999999949e-06L};

TEST(BinomialPage, ProbabilitiesMatchR)
{
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(static_cast<double>(binlinks(k, 10, 0.3L)), static_cast<double>(pbinom10[k]), 1e-12);
        EXPECT_NEAR(static_cast<double>(binpuntkans(k, 10, 0.3L)), static_cast<double>(dbinom10[k]), 1e-12);
        // P(X >= k) is 1 - P(X <= k - 1), so for k = 3 it is 1 - 0.3828 = 0.6172. For k = 0 there
        // is no entry k - 1, and the probability is 1.
        const long double rechts = k == 0 ? 1 : 1 - pbinom10[k - 1];
        EXPECT_NEAR(static_cast<double>(binrechts(k, 10, 0.3L)), static_cast<double>(rechts), 1e-12);
    }
    EXPECT_NEAR(static_cast<double>(binpuntkans(12, 1000, 0.01L)), 0.095161515766620047, 1e-12);
}

TEST(BinomialPage, TableRowAndKeyFigures)
{
    EXPECT_EQ(bincel(0, 0, 10, 0.3L), " k ");
    EXPECT_EQ(bincel(1, 0, 10, 0.3L), "P( X <= k )");
    EXPECT_EQ(bincel(2, 0, 10, 0.3L), "P( X = k)");
    EXPECT_EQ(bincel(3, 0, 10, 0.3L), "P( X >= k)");
    // Column 0 of the grid holds k, and row 0 the headings, so row r stands for k = r - 1. Row 3
    // therefore shows the probabilities of k = 2, the last one being 1 - 0.1493 = 0.8507.
    EXPECT_EQ(bincel(0, 3, 10, 0.3L), "2");
    EXPECT_EQ(bincel(1, 3, 10, 0.3L), " 0.3828");
    EXPECT_EQ(bincel(2, 3, 10, 0.3L), " 0.2335");
    EXPECT_EQ(bincel(3, 3, 10, 0.3L), " 0.8507");
    EXPECT_EQ(binverwachting(10, 0.3L), "3.00");
    // The standard deviation is the root of n * p * (1 - p): the root of 2.1 is 1.449, and for p =
    // 0.5 the root of 2.5 is 1.581.
    EXPECT_EQ(binsd(10, 0.3L), "1.45");
    EXPECT_EQ(binverwachting(10, 0.5L), "5.00");
    EXPECT_EQ(binsd(10, 0.5L), "1.58");
    // A count of 1 leaves the probabilities empty; no accepted probability leaves every cell empty.
    EXPECT_EQ(bincel(1, 1, 1, 0.3L), "");
    EXPECT_EQ(bincel(0, 1, 10, 0), "");
}

TEST(BinomialPage, BoxPlotValuesAreTheQuartilesOfR)
{
    const tbinbalken b = binbalken(0, 10, false, 0.3L, 1, 3, 10, 0, 110, 1, 100, false);
    EXPECT_EQ(b.box.boxonder, 0);
    EXPECT_EQ(b.box.kwartiel1, 2); // qbinom(c(0.25, 0.5, 0.75), 10, 0.3) = 2 3 4
    EXPECT_EQ(b.box.mediaan, 3);
    EXPECT_EQ(b.box.kwartiel3, 4);
    // The ends agree with 1.5 times the distance between the quartiles: 4 + 1.5 * 2 = 7 above,
    // while 2 - 3 = -1 below is held at 0.
    EXPECT_EQ(b.box.boxboven, 7);
}

TEST(BinomialPage, HighestBarSetsTheVerticalAxis)
{
    const long double top = binbovenkant(10, 0.3L, false);
    // The factor 1.2 occurs twice: once inside binbovenkant, over the highest probability, and
    // once where the caller sets the axis.
    EXPECT_NEAR(static_cast<double>(1.2L * top), 1.2 * 1.2 * static_cast<double>(dbinom10[3]), 1e-12);
    const tbinbalken b = binbalken(0, 10, false, 0.3L, 0, 0, 10, 0, 110, 1.2L * top, 500, false);
    // Serves both as a value of k and as an index into the bars, which works because the range
    // starts at 0. The strict comparison keeps the first of equally high bars.
    int hoogste = 0;
    for (const tbinbalk& balk : b.balken)
        if (balk.hoogte > b.balken[static_cast<std::size_t>(hoogste)].hoogte)
            hoogste = balk.k;
    EXPECT_EQ(hoogste, 3);
    EXPECT_EQ(binbovenkant(10, 0.3L, true), 1.001L);
}

TEST(BinomialPage, SelectedColumnColoursTheBarsOfItsProbability)
{
    struct Geval {
        int kolom;
        bool cumulatief;
        int eerste, laatste; // red bars; eerste > laatste for none
    };
    // With k = 3 the columns stand for P(X <= 3), P(X = 3) and P(X >= 3). In the cumulative plot
    // no bar is red, which the empty range 1 to 0 expresses.
    const Geval gevallen[] = {{1, false, 0, 3}, {2, false, 3, 3}, {3, false, 3, 10}, {1, true, 1, 0}, {3, true, 1, 0}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.kolom * 10 + g.cumulatief);
        const tbinbalken b = binbalken(0, 10, g.cumulatief, 0.3L, g.kolom, 3, 10, 0, 110, 1.2L, 100, false);
        ASSERT_EQ(b.balken.size(), 11u);
        for (const tbinbalk& balk : b.balken)
            EXPECT_EQ(balk.kleur, (balk.k >= g.eerste && balk.k <= g.laatste) ? 0x0000FFu : 0x00FFFFu) << balk.k;
    }
}

TEST(BinomialPage, CumulativeBarsTouchAndClimbToOne)
{
    const tbinbalken b = binbalken(0, 10, true, 0.3L, 0, 0, 10, 20, 220, 1.2L * 1.001L, 1000, true);
    for (std::size_t i = 1; i < b.balken.size(); ++i) {
        // Neighbours must share the same edge without gap or overlap. The 11 bars divide a width
        // of 220 starting at 20, so the last one ends at 240.
        EXPECT_EQ(b.balken[i].x0, b.balken[i - 1].x1);
        EXPECT_GE(b.balken[i].hoogte, b.balken[i - 1].hoogte);
    }
    EXPECT_EQ(b.balken.front().x0, 20);
    EXPECT_EQ(b.balken.back().x1, 240);
    // The last cumulative probability is 1, so its bar is the plot height divided by the axis
    // maximum: 1000 / 1.2012, rounded to 833.
    EXPECT_EQ(b.balken.back().hoogte, static_cast<int>(std::nearbyint(1000 / (1.2L * 1.001L))));
    EXPECT_GE(b.balken.back().poissonhoogte, 0);
}

TEST(BinomialPage, ZoomKeepsTheValuesOfAboutOnePixel)
{
    const long double drempel = binbovenkant(1000, 0.01L, false) / 600;
    const tbinbereik r = binbereik(1000, 0.01L, true, drempel);
    // dbinom(x, 1000, 0.01) from R: the ends are the first and last values at the threshold.
    // At 600 pixels one pixel is about 0.00025: dbinom(1) = 0.00044 and dbinom(22) = 0.00038 reach
    // it, dbinom(0) = 0.00004 and dbinom(23) = 0.00016 do not.
    EXPECT_EQ(r.van, 1);
    EXPECT_EQ(r.tot, 22);
    EXPECT_GE(binpuntkans(r.tot, 1000, 0.01L), drempel);
    EXPECT_LT(binpuntkans(r.tot + 1, 1000, 0.01L), drempel);
    EXPECT_LT(binpuntkans(0, 1000, 0.01L), drempel);
    // The range 1 to 22 gives 21 and a label step of 5. Labelled are the last value and multiples
    // of 5 such as 10 and 15; 20 is skipped because it lies just 2 below 22.
    const std::int32_t s = r.tot - r.van;
    EXPECT_GE(s, 20); // so the labels follow the label step
    EXPECT_EQ(binlabelstap(s), 5);
    EXPECT_TRUE(binlabel(r.tot, r.van, r.tot));
    EXPECT_TRUE(binlabel(10, r.van, r.tot));
    EXPECT_TRUE(binlabel(15, r.van, r.tot));
    EXPECT_FALSE(binlabel(11, r.van, r.tot));
    EXPECT_FALSE(binlabel(20, r.van, r.tot)); // less than a step below the last
    EXPECT_TRUE(binlabel(3, 0, 10)); // a narrow range labels every value
    // Without zoom the threshold does not shorten the range, which runs on to n.
    EXPECT_EQ(binbereik(1000, 0.01L, false, drempel).tot, 1000);
}

TEST(BinomialPage, ProbabilityFieldStepFollowsP)
{
    struct Geval {
        long double p, stap;
        int decimalen;
    };
    // The step depends on the distance to the nearer end of 0 to 1: 0.9 gets the same 0.01 as 0.1.
    // Between 0.0015 and 0.003 it changes from 0.0001 to 0.001. At 0.5 the step is 0.1, but two
    // decimals are still shown.
    const Geval gevallen[] = {{0.003L, 0.001L, 3},  {0.999L, 0.0001L, 4}, {0.5L, 0.1L, 2},
                              {0.1L, 0.01L, 2},     {0.0015L, 0.0001L, 4}, {0.9L, 0.01L, 2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.p));
        // Compared exactly, so the expected steps need the L suffix: where long double is wider
        // than double, 0.1 and 0.1L are different numbers.
        EXPECT_EQ(kansstap(g.p).stap, g.stap);
        EXPECT_EQ(kansstap(g.p).decimalen, g.decimalen);
    }
}

} // namespace
