// The central-limit page's numbers against a convolution done by hand (R: the counts of
// outer(1:6, 1:6, "+") and its three-dice analogue), and the dice graphs' quantities.
#include <gtest/gtest.h>

#include "distributions/dobbelsom.h"
#include "testsupport.h"

using namespace pm;

namespace {
// Checks the distribution of the sum of n dice, the validation of typed face probabilities, the
// table of means and variances, and the pixel layout and graphs drawn from them. calculatekansen
// turns six face probabilities into the chances of the sums, and somindeling places that result on
// a canvas together with the mean and standard deviation. Index j of the chances stands for the
// sum n + j, an offset that the expected arrays rely on. Expected values come from counting
// outcomes or from short hand calculations.
const std::array<long double, 6> eerlijk = {1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L};
}

TEST(DiceSums, FairDieThreeTimes)
{
    // table(rowSums(expand.grid(1:6, 1:6, 1:6))) / 216, sums 3 .. 18
    const int tellingen[] = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
    const tsomkansen s = calculatekansen(3, eerlijk);
    // Sums run from n to 6n, which is 5n + 1 values: 16 for three dice.
    ASSERT_EQ(s.kansen.size(), 16u);
    for (int j = 0; j < 16; ++j)
        EXPECT_NEAR(s.kansen[static_cast<std::size_t>(j)], tellingen[j] / 216.0, 1e-15) << "sum " << j + 3;
    // Index 7 is the sum 10, with 27 of the 216 outcomes; index 8, the sum 11, ties with it.
    EXPECT_NEAR(s.kansen[7], 0.125, 1e-15);
    EXPECT_NEAR(s.kansen[8], 0.125, 1e-15);
    EXPECT_DOUBLE_EQ(s.grootste, s.kansen[7]);
}

TEST(DiceSums, RightSkewedDieTwice)
{
    const std::array<long double, 6> P = {0.81L, 0.1L, 0, 0, 0, 0.09L};
    // Sum 3 is 2 * 0.81 * 0.1 = 0.162 and sum 7 is 2 * 0.81 * 0.09 = 0.1458. The zeros matter:
    // with faces 3, 4 and 5 impossible, sums such as 5 and 6 cannot occur.
    const double verwacht[] = {0.6561, 0.162, 0.01, 0, 0, 0.1458, 0.018, 0, 0, 0, 0.0081};
    const tsomkansen s = calculatekansen(2, P);
    ASSERT_EQ(s.kansen.size(), 11u);
    for (int j = 0; j < 11; ++j)
        EXPECT_NEAR(s.kansen[static_cast<std::size_t>(j)], verwacht[j], 1e-12) << "sum " << j + 2;
    // 1 * 0.81 + 2 * 0.1 + 6 * 0.09 = 1.55.
    EXPECT_NEAR(static_cast<double>(dobbelgemiddelde(P)), 1.55, 1e-15);
}

TEST(DiceSums, TwoHundredDiceFillTheWholeArray)
{
    const tsomkansen s = calculatekansen(200, eerlijk);
    ASSERT_EQ(s.kansen.size(), 1001u);
    double som = 0;
    for (double k : s.kansen)
        som += k;
    EXPECT_NEAR(som, 1.0, 1e-12);
    // The sum 200 needs all ones, a chance of about 2e-156; that is still within the range of a
    // double and must not become 0.
    EXPECT_GT(s.kansen.front(), 0.0);
}

TEST(DiceSums, TypedProbabilities)
{
    // A sum that is off by 0.001 is accepted and rescaled, one that is off by 0.002 is refused.
    // The last case sums to exactly 1, so it can be caught only by a separate check on the sign.
    const struct {
        const char* naam;
        std::array<long double, 6> w;
        tdobbelkeuze keuze;
    } gevallen[] = {
        {"sum 0.999 is normalised", {0.2L, 0.1665L, 0.1665L, 0.1665L, 0.1665L, 0.133L}, tdobbelkeuze::aanvaard},
        {"sum 0.99", {0.2L, 0.1665L, 0.1665L, 0.1665L, 0.1665L, 0.124L}, tdobbelkeuze::somniet1},
        {"sum 1.002 is not within", {0.2L, 0.2L, 0.2L, 0.2L, 0.2L, 0.002L}, tdobbelkeuze::somniet1},
        {"a negative value, though the sum is 1", {1.1L, -0.1L, 0, 0, 0, 0}, tdobbelkeuze::negatief},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tdobbelcontrole c = controleerdobbel(g.w);
        EXPECT_EQ(c.keuze, g.keuze);
        if (c.keuze == tdobbelkeuze::aanvaard) {
            long double som = 0;
            for (long double p : c.P)
                som += p;
            EXPECT_NEAR(static_cast<double>(som), 1.0, 1e-15);
            // Rescaling divides by the typed sum, so the first face goes from 0.2 to 0.2 / 0.999.
            EXPECT_NEAR(static_cast<double>(c.P[0]), 0.2 / 0.999, 1e-15);
        }
    }
    // The typed sum is still reported when the input is refused.
    EXPECT_NEAR(static_cast<double>(controleerdobbel(gevallen[1].w).som), 0.99, 1e-15);
}

TEST(DiceSums, TableRows)
{
    // Columns 1 to 3 describe the mean of the dice, 4 to 6 their sum. With sigma squared 2.917,
    // four dice give 2.917 / 4 = 0.73 for the mean and 2.917 * 4 = 11.67 for the sum.
    const long double mu = 3.5L, sigma = 1.708L;
    const QStringList rij1{"1", "3.50", "2.92", "1.708", "3.50", "2.92", "1.708"};
    const QStringList rij4{"4", "3.50", "0.73", "0.854", "14.00", "11.67", "3.416"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(dobbelcel(c, 1, mu, sigma), rij1[c]) << c;
        EXPECT_EQ(dobbelcel(c, 4, mu, sigma), rij4[c]) << c;
        // Row 0 has no number of dice to compute with and yields empty text.
        EXPECT_EQ(dobbelcel(c, 0, mu, sigma), "");
    }
}

TEST(DiceSums, HatchingSwitchesAtFivePixelsAUnit)
{
    const tsomkansen s = calculatekansen(1, eerlijk);
    // One die: the axis runs from 0.5 to 6.5, six units. Labels 40, the n text 60 pixels.
    const struct {
        // The plot keeps 30 or 31 pixels for six units; exactly 5 a unit is not enough for
        // hatching, only more than 5 is.
        int breedte;
        bool gearceerd;
    } gevallen[] = {{40 + 30 + 60, false}, {40 + 31 + 60, true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.breedte);
        const tsomindeling d = somindeling(1, s, 3.5L, 1.708L, false, g.breedte, 300, 12, 40, 60);
        EXPECT_EQ(d.gearceerd, g.gearceerd);
        EXPECT_EQ(d.balken.size(), 6u);
    }
    const tsomindeling d = somindeling(1, s, 3.5L, 1.708L, false, 700, 300, 12, 40, 60);
    EXPECT_EQ(d.links, 40);
    // 700 less the 60 for the n text; the 600 pixels left over six units make 100 a unit.
    EXPECT_EQ(d.rechts, 640);
    EXPECT_EQ(d.onder, 300 - 48);
    EXPECT_EQ(d.somlijn, d.onder + 12 + 15);
    EXPECT_NEAR(static_cast<double>(d.ytop), 1.2 / 6, 1e-12);
    EXPECT_NEAR(static_cast<double>(somindeling(1, s, 3.5L, 1.708L, true, 700, 300, 12, 40, 60).ytop), 1.8 / 6, 1e-12);
    // The mean 3.5 lies halfway; the mean scale's 1 sits on the sum 1.
    EXPECT_EQ(d.mux, 340);
    // 40 + (1 - 0.5) * 100 = 90, since the axis starts half a unit before the first sum.
    EXPECT_EQ(d.schaalx[0], 90);
    EXPECT_EQ(d.sdlinks, 169); // 1.708 units of 100 pixels left of 340
    EXPECT_EQ(d.balken[0].x0, 40);
    // The axis top is 1.2 times the largest chance, so the tallest bar takes 1 / 1.2 of the plot
    // height.
    EXPECT_EQ(d.balken[0].boven, d.onder - static_cast<int>(std::lround((d.onder - d.boven) / 1.2)));
    // Two hundred dice on 600 pixels: bars no wider than a pixel are lines.
    const tsomindeling veel = somindeling(200, calculatekansen(200, eerlijk), 3.5L, 1.708L, false, 700, 300, 12, 40, 60);
    // 1001 bars on 600 pixels leave about 0.6 pixel each, far below the hatching limit.
    EXPECT_FALSE(veel.gearceerd);
    EXPECT_TRUE(veel.balken[500].lijn);
}

TEST(DiceGraphs, QuantitiesAgainstTheNumberOfDice)
{
    const long double sigma = std::sqrt(35 / 12.0L);
    // Variance Sum with 30 dice: a straight line from the origin, labels every 5.
    const tgrafdobbelbeeld v = grafdobbelbeeld(5, 30, 3.5L, sigma);
    EXPECT_EQ(v.N, 30);
    // Two points suffice for a straight line, while the curved graph further down gets 101.
    ASSERT_EQ(v.kromme.size(), 2u);
    EXPECT_EQ(v.kromme[0], std::make_pair(0.0L, 0.0L));
    EXPECT_EQ(v.kromme[1].first, 30.0L);
    EXPECT_NEAR(static_cast<double>(v.kromme[1].second), 30 * 35 / 12.0, 1e-12);
    std::vector<int> labels;
    for (const tgrafstreep& s : v.strepen)
        if (s.label)
            labels.push_back(s.k);
    EXPECT_EQ(labels, (std::vector<int>{5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(v.dots.size(), 30u);

    // SD Mean of one fair die: x to 5, one dot, the curve sigma/sqrt(k) from 1 to 5.
    const tgrafdobbelbeeld s = grafdobbelbeeld(1, 1, 3.5L, 1.708L);
    // The axis is stretched to 5 for a single die, but the dots stop at the actual number of dice.
    EXPECT_EQ(s.N, 5);
    ASSERT_EQ(s.dots.size(), 1u);
    EXPECT_EQ(s.dots[0].first, 1.0L);
    EXPECT_NEAR(static_cast<double>(s.dots[0].second), 1.708, 1e-15);
    ASSERT_EQ(s.kromme.size(), 101u);
    // The curve starts at 1 because sigma / sqrt(k) has no value at 0.
    EXPECT_EQ(s.kromme.front().first, 1.0L);
    EXPECT_EQ(s.kromme.back().first, 5.0L);
    EXPECT_NEAR(static_cast<double>(s.kromme.back().second), 1.708 / std::sqrt(5.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(s.ymax), 1.2 * 1.708, 1e-15);
    EXPECT_TRUE(s.strepen[0].label); // below 20 dice every k has its label

    // Expectation Mean: a horizontal line; with 60 dice labels every 10.
    const tgrafdobbelbeeld e = grafdobbelbeeld(0, 60, 3.5L, sigma);
    EXPECT_EQ(e.kromme.front(), std::make_pair(0.0L, 3.5L));
    EXPECT_EQ(e.kromme.back(), std::make_pair(60.0L, 3.5L));
    int aantal = 0;
    // label is a bool, so adding it counts the labelled ticks.
    for (const tgrafstreep& t : e.strepen)
        aantal += t.label;
    EXPECT_EQ(aantal, 6); // 10 .. 50 and 60
}
