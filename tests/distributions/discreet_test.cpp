// The hypergeometric, Poisson and exponential pages' computations against R
// (tests/distributions/reference/normal-hyper-poisson.R).
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/discreet.h"
#include "distributions/exponentieel.h"
#include "maths/rekkans.h"

using namespace pm;

// Compares the table cells, key figures, axis limits, bars and areas of three distribution pages
// with values from R or from closed formulas. The functions under test receive the distribution's
// parameters as arguments, so the tests share no state. Cell functions take a column and a row,
// where row 0 is the header, and return the displayed text, so rounding is checked along with the
// value. Some results feed later calls: poissonkmax needs the top that poissonbovenkant returned,
// and the exponential areas need the scale from expschaal.
TEST(HyperPage, TableAndKeyFiguresMatchR)
{
    // phyper(2, 7, 13, 5), dhyper(2, 7, 13, 5), 1 - phyper(1, 7, 13, 5)
    EXPECT_EQ(hypercel(0, 0, 20, 7, 5), " k ");
    EXPECT_EQ(hypercel(2, 0, 20, 7, 5), "P( X = k )");
    // Row r shows k = r - 1, so row 3 is k = 2; population 20, subgroup 7 and sample 5 follow.
    EXPECT_EQ(hypercel(0, 3, 20, 7, 5), "2");
    EXPECT_EQ(hypercel(1, 3, 20, 7, 5), "0.7932");
    // Two of the 7 and three of the other 13, over all samples of 5: 21 * 286 / 15504 = 0.3874.
    EXPECT_EQ(hypercel(2, 3, 20, 7, 5), "0.3874");
    // Columns 1 and 3 both include k itself, so 0.7932 + 0.5942 exceeds 1 by the 0.3874 of column
    // 2.
    EXPECT_EQ(hypercel(3, 3, 20, 7, 5), "0.5942");
    EXPECT_EQ(hyperverwachting(20, 7, 5), "1.75");
    EXPECT_EQ(hypersd(20, 7, 5), "0.95");
    // The rows run to the subgroup size 7, not to the sample size 5: k = 0 to 7 is 8 rows.
    EXPECT_EQ(hyperrijen(7, 5) + 1, 9); // with the header row
    // Beyond the subgroup the cells show "-"; beyond the sample but within it, 1, 0 and 0.
    EXPECT_EQ(hypercel(1, 12, 30, 10, 15), "-");
    EXPECT_EQ(hypercel(0, 12, 30, 10, 15), "11");
    for (int k = 6; k <= 20; ++k) {
        EXPECT_EQ(hypercel(1, k + 1, 30, 20, 5), "1.0000") << k;
        EXPECT_EQ(hypercel(2, k + 1, 30, 20, 5), "0.0000") << k;
        EXPECT_EQ(hypercel(3, k + 1, 30, 20, 5), "0.0000") << k;
    }
}

// In the narrow case the variance is 2 * 0.01 * 0.99 * 98 / 99 = 0.0196, which would give a top of
// 2.85; the first case stays at 0.421 and is kept.
TEST(HyperPage, ChecksAndVerticalTop)
{
    EXPECT_EQ(hyperfout(20, 7, 20), "Sample larger or equal to population");
    EXPECT_EQ(hyperfout(20, 20, 5), "Subgroup larger or equal to population");
    // Both rules are broken here; the message about the sample takes precedence.
    EXPECT_EQ(hyperfout(20, 25, 25), "Sample larger or equal to population");
    EXPECT_TRUE(hyperfout(20, 7, 5).isEmpty());
    // 1 / sqrt(2 pi v) with v = 5 * 0.35 * 0.65 * 15 / 19
    EXPECT_NEAR(static_cast<double>(hyperbovenkant(20, 7, 5, false)), 1 / std::sqrt(2 * M_PI * 0.8980263), 1e-6);
    EXPECT_EQ(hyperbovenkant(20, 7, 5, true), 0.84L);
    // A narrow distribution's density top above 0.6 is replaced by 1.
    EXPECT_EQ(hyperbovenkant(100, 1, 2, false), 1.0L);
}

TEST(HyperPage, BarsEndAtTheLargestPossibleValue)
{
    const tbinbalken b = hyperbalken(30, 20, 5, false, true, 2, 3, 40, 600, 1, 300, tbinboxplot{});
    ASSERT_EQ(b.balken.size(), 6u); // kmax = min(D, n) = 5
    // Six bars share 600 pixels starting at 40, 100 pixels each, so the last one ends at 640.
    EXPECT_EQ(b.balken.back().x1, 640);
    EXPECT_EQ(b.balken[3].kleur, 0x0000FFu);
    EXPECT_EQ(b.balken[2].kleur, 0x00FFFFu);
    // The binomial(5, 2/3) dots.
    EXPECT_EQ(b.balken[4].poissonhoogte, static_cast<int>(std::nearbyint(binomkans(5, 4, 2.0L / 3) * 300)));
    // The bar is 0.33999 * 300, rounded to 102; the binomial dot, 80 / 243 * 300, rounds to 99, so
    // a mix-up of the two would show.
    EXPECT_EQ(b.balken[4].hoogte, static_cast<int>(std::nearbyint(hyperkans(30, 20, 5, 4) * 300)));
    // qhyper(c(0.25, 0.5, 0.75), 20, 10, 5) = 3 3 4
    EXPECT_EQ(b.box.kwartiel1, 3);
    // The cumulative chances are 0.191 at 2, 0.551 at 3 and 0.891 at 4, so 3 is the first value to
    // reach both 0.25 and 0.5.
    EXPECT_EQ(b.box.mediaan, 3);
    EXPECT_EQ(b.box.kwartiel3, 4);
}

TEST(PoissonPage, TableMatchesR)
{
    // ppois(3, 2.5), dpois(3, 2.5), 1 - ppois(2, 2.5)
    EXPECT_EQ(poissoncel(1, 4, 0, 2.5L), "0.7576");
    EXPECT_EQ(poissoncel(2, 4, 0, 2.5L), "0.2138");
    EXPECT_EQ(poissoncel(3, 4, 0, 2.5L), "0.4562");
    // P(X >= 0) is certain and is written as a bare 1, without decimals.
    EXPECT_EQ(poissoncel(3, 1, 0, 2.5L), "1");
    // The third argument is the k of row 1, so the table can start further on.
    EXPECT_EQ(poissoncel(0, 1, 5, 2.5L), "5");
    EXPECT_EQ(poissoncel(1, 0, 0, 2.5L), "P(X<=k)");
    EXPECT_EQ(poissonsd(2.5L), "1.5811");
    // A mean of 0 blanks the data cells, while the header below keeps its text.
    EXPECT_TRUE(poissoncel(1, 4, 0, 0).isEmpty());
    EXPECT_EQ(poissoncel(1, 0, 0, 0), "P(X<=k)");
}

TEST(PoissonPage, LargestValueGrowsUntilTheBarsVanish)
{
    // The largest value does not simply rise with lambda: 1 gives 10 but 1.1 gives 8, so do not
    // expect a monotone result.
    const struct {
        double lambda;
        int kmax, rond, rijen;
    } gevallen[] = {{4, 13, 14, 14}, {1, 10, 12, 10}, {0.5, 10, 12, 10}, {1.1, 8, 10, 10}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lambda);
        const std::int32_t kmax = poissonkmax(g.lambda, poissonbovenkant(g.lambda, false));
        EXPECT_EQ(kmax, g.kmax);
        EXPECT_EQ(poissonrond(kmax), g.rond);
        EXPECT_EQ(poissonrijen(kmax), g.rijen);
    }
    // dpois(13, 4) = 0.000197 lies below 0.001 * 1.2 * dpois(4, 4) = 0.000234; dpois(10, 4) does not.
    const long double top = poissonbovenkant(4, false);
    EXPECT_LT(poissonkans(13, 4), 0.001L * top);
    EXPECT_GT(poissonkans(10, 4), 0.001L * top);
    EXPECT_EQ(poissonbovenkant(4, true), 1.01L);
}

TEST(DiscretePages, TickLabels)
{
    // The label step widens with kmax: 7 of 19 has a label, 6 of 30 does not, 175 of 200 does, and
    // 25 of 500 no longer does.
    const struct {
        int k, kmax;
        bool label;
    } gevallen[] = {{7, 19, true}, {5, 30, true}, {6, 30, false}, {25, 30, true}, {30, 30, true}, {26, 30, false},
                    {190, 200, false}, {175, 200, true}, {200, 200, true}, {50, 500, true}, {25, 500, false}};
    for (const auto& g : gevallen)
        EXPECT_EQ(staaflabel(g.k, g.kmax), g.label) << g.k << " of " << g.kmax;
}

TEST(ExponentialPage, BoundAndProbability)
{
    const texpkans k = expkans(0.5L, 3);
    ASSERT_TRUE(k.schrijven);
    // exp(-1.5) = 0.2231302 is rounded to 5 decimals before it is returned, which is why an exact
    // comparison holds.
    EXPECT_EQ(k.waarde, 0.22313L);
    EXPECT_EQ(k.decimalen, 5);
    EXPECT_EQ(expkans(1, 0).waarde, 1.0L);
    EXPECT_EQ(expkans(0, -1).waarde, 1.0L);
    // At rate 0 a positive bound yields nothing to write, whereas the negative bound above still
    // gives 1.
    EXPECT_FALSE(expkans(0, 1).schrijven);
    // The bound solves exp(-0.5 x) = 0.25, so x = ln 4 / 0.5 = 2.77259.
    EXPECT_EQ(expgrens(0.5L, 0.25L), "2.77259");
    EXPECT_EQ(expgrens(2, 0.5L), "0.34657");
    EXPECT_TRUE(expgrens(0, 0.5L).isEmpty());
    EXPECT_EQ(expkental(0.5L), "2.0000");
}

TEST(ExponentialPage, AxisEndsOnePastTheRoundEnd)
{
    const texpschaal s = expschaal(0.1L);
    // The axis must reach the x where exp(-0.1 x) has dropped to 1/300, here 57.04.
    EXPECT_NEAR(static_cast<double>(s.xmax), std::log(300.0) / 0.1, 1e-9);
    EXPECT_GT(s.eind, s.xmax);
    EXPECT_EQ(s.asmax(), s.eind + 1);
    EXPECT_NEAR(static_cast<double>(s.ymax), 0.12, 1e-12);
    // A fast rate keeps the axis at least 5 long.
    EXPECT_EQ(expschaal(10).xmax, 5.0L);
    const texpschaal een = expschaal(1);
    EXPECT_GT(een.asmax(), std::log(300.0));
}

TEST(ExponentialPage, AreasEitherSideOfTheBound)
{
    const texpschaal s = expschaal(1);
    texpvlak v;
    v.links = 40;
    v.rechts = 640;
    v.onder = 400;
    // Collects the region colours in drawing order, so the comparisons below check both which
    // areas exist and their sequence from left to right.
    auto kleuren = [&](long double x) {
        std::vector<TColor> k;
        for (const texpgebied& g : expgebieden(s, v, 1, x))
            k.push_back(g.kleur);
        return k;
    };
    EXPECT_EQ(kleuren(1), (std::vector<TColor>{0xFF0000, 0x00FFFF}));
    EXPECT_EQ(kleuren(0), (std::vector<TColor>{0x00FFFF}));
    // Where the curve is flat on the axis there is no yellow region.
    EXPECT_EQ(kleuren(s.asmax() - 0.01L), (std::vector<TColor>{0xFF0000}));
    const auto g = expgebieden(s, v, 1, 1);
    // Both regions meet at the pixel of the bound, so no gap or overlap appears between them.
    EXPECT_NEAR(g[0].vorm.boundingRect().right(), v.px(1, s), 0.01);
    EXPECT_NEAR(g[1].vorm.boundingRect().left(), v.px(1, s), 0.01);
}
