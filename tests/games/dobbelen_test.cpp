// The dice experiments: the chart's top, the slot colours, the summary texts and the data set.
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "games/dobbelen.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "testsupport.h"

using namespace pm;

// Each row gives the chart top for one, two and three dice after a number of throws. The top
// doesn't simply grow: 29 throws give 30, while 30 throws give 25. At 100 throws three dice
// already part from the others, with 25 against 50.
TEST(DiceChartTop, ByThrowsAndDice)
{
    struct Case {
        int throws;
        int one, two, three;
    };
    const Case cases[] = {{0, 5, 5, 5}, {29, 30, 30, 30}, {30, 25, 25, 25}, {50, 25, 25, 25}, {100, 50, 50, 25}, {1000, 300, 300, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throws);
        EXPECT_EQ(maximumworpen(c.throws, 1), c.one);
        EXPECT_EQ(maximumworpen(c.throws, 2), c.two);
        EXPECT_EQ(maximumworpen(c.throws, 3), c.three);
    }
}

TEST(DiceChartTop, ThreeDiceTopStaysAboveTheMostLikelyTotalsThreeSigmaBound)
{
    // Totals 10 and 11 of three dice have probability 27/216; the top must clear
    // n·p + 3σ, or their bars cross the frame in about half of the experiments.
    EXPECT_EQ(maximumworpen(500, 1), 150);
    EXPECT_EQ(maximumworpen(500, 2), 150);
    EXPECT_EQ(maximumworpen(500, 3), 100);
    // For 500 throws n·p is 62.5 and three sigma about 22.2, so the bound is 84.7 and a top of 100
    // clears it. For 1000 throws it is about 156.4 against 200.
    for (int n : {500, 1000, 4000}) {
        const double p = 27.0 / 216.0;
        EXPECT_GT(maximumworpen(n, 3), n * p + 3 * std::sqrt(n * p * (1 - p))) << n;
    }
}

TEST(DiceSlots, ThreeDiceUseSixteenSlotsAndSlotTwelveIsRed)
{
    tdobbelmodel m;
    m.stenen = 3;
    EXPECT_EQ(m.aantalslots(), 16);
    EXPECT_EQ(slotkleur(12), QColor(Qt::red));
    EXPECT_EQ(tcolorToQColor(kleuren[12]), QColor(Qt::black)) << "the series table's own entry 12";
    // Past slot 12 the colours start again from slot 0, so 13, 14 and 15 share those of 0, 1 and
    // 2.
    for (int k = 13; k <= 15; ++k) EXPECT_EQ(slotkleur(k), slotkleur(k - 13));
    EXPECT_EQ(m.experimentcel(1, 0), "3");
    EXPECT_EQ(m.experimentcel(16, 0), "18");
}

TEST(DiceSummary, MeansAfterOneExperimentSDsAfterTwo)
{
    test::WithProfile profile;
    programRandom().seed(5);
    tdobbelmodel m;
    m.stenen = 2;
    m.worpen = 12;
    m.begin();
    EXPECT_EQ(m.samenvattingcel(1, 1), "...");
    EXPECT_EQ(m.samenvattingcel(0, 0), "Total score");
    EXPECT_EQ(m.samenvattingcel(1, 0), "2");
    // One call throws once and reports klaar when the experiment has all its throws, so the empty
    // loop plays exactly one experiment.
    while (!m.gooi().klaar) {}
    EXPECT_NE(m.samenvattingcel(1, 1), "...");
    EXPECT_EQ(m.samenvattingcel(1, 2), "...");
    // Setting worp back to 0 lets a second experiment start while the first one's results stay;
    // calling begin() here is not needed.
    m.worp = 0;
    while (!m.gooi().klaar) {}
    EXPECT_NE(m.samenvattingcel(1, 2), "...");
    int total = 0;
    for (int k = 0; k < 11; ++k) total += m.totalen[static_cast<std::size_t>(k)];
    // Two experiments of 12 throws must add up to 24 over the 11 totals that two dice can give, 2
    // to 12.
    EXPECT_EQ(total, 24);
}

TEST(DiceDataSet, PartialLastExperimentIsSavedUnderItsTotals)
{
    programRandom().seed(9);
    tdobbelmodel m;
    EXPECT_EQ(m.maaksetup(), nullptr) << "nothing while the list is empty";
    m.stenen = 3;
    m.worpen = 20;
    m.begin();
    while (!m.gooi().klaar) {}
    m.worp = 0;
    // Seven of the 20 throws leave the second experiment unfinished, which is the state the data
    // set has to cope with.
    for (int i = 0; i < 7; ++i) m.gooi();
    auto set = m.maaksetup();
    ASSERT_EQ(set->variabelen().Count(), 16);
    EXPECT_EQ(set->variabelen()[0].naam, "V3");
    EXPECT_EQ(set->variabelen()[15].naam, "V18");
    ASSERT_EQ(set->personen().Count(), 2);
    int sum = 0;
    tgegrecord w;
    for (int k = 0; k < 16; ++k) {
        set->geefwaarde(set->variabelen()[k], &set->personen()[1], w);
        sum += w.intwaarde;
        EXPECT_EQ(set->variabelen()[k].soort, soortInteger);
    }
    // The counts of the second case add up to the throws really made, 7, not to the 20 that were
    // planned, and voltooid still counts one experiment.
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(m.voltooid, 1);
}

TEST(DiceCharts, LayoutOfTheSlots)
{
    const tdobbelindeling d = dobbelindeling({640, 300}, 1, 25, 15, 30);
    EXPECT_EQ(d.links, 30 + 10 + 10);
    EXPECT_EQ(d.boven, 30);
    EXPECT_EQ(d.onder, 300 - 60);
    EXPECT_EQ(d.rechts, 620);
    // The slots share the width between left edge 50 and right edge 620: 570 over the six faces of
    // one die, 95 each.
    EXPECT_NEAR(double(d.slotbreedte), 570.0 / 6, 1e-12);
    const QRect full = d.staaf(0, 25);
    EXPECT_EQ(full.top(), d.boven);
    EXPECT_EQ(full.left(), 50 + 5 - 1);
    EXPECT_EQ(d.staaf(2, 0).top(), d.onder);
}
