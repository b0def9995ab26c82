// The coin experiments and their charts' geometry, seeded.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <numeric>
#include <cmath>

#include "../core/vastemaat.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "games/munten.h"
#include "games/muntengrafiek.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Reseeds the shared generator on each call, so the throws depend only on the arguments and not on
// the tests that ran before. The parameters must be set before begin(), and each heelexperiment()
// then adds one record. With experiments = 0 the model is begun but holds no results.
tmuntenmodel run(int coins, int n, long double p, int experiments)
{
    programRandom().seed(11);
    tmuntenmodel m;
    m.munten = coins;
    m.n = n;
    m.p = p;
    m.begin();
    for (int e = 0; e < experiments; ++e) m.heelexperiment();
    return m;
}

} // namespace

// At both ends the outcome is certain, so the counts can be compared exactly whatever the seed. A
// p outside 0..1 must act as the nearest end instead of failing.
TEST(CoinThrows, ProbabilitiesAtAndBeyondTheEnds)
{
    struct Case {
        const char* what;
        long double p;
        int heads;
    };
    const Case cases[] = {{"p = 1", 1, 50}, {"p = 0", 0, 0}, {"p = 1.5 acts as 1", 1.5L, 50}, {"p = -0.5 acts as 0", -0.5L, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tmuntenmodel m = run(1, 50, c.p, 3);
        for (const ttelsom& r : m.records) {
            EXPECT_EQ(r.tellers[1], c.heads);
            EXPECT_EQ(r.tellers[2], 50 - c.heads);
        }
        const tmuntenmodel twee = run(2, 50, c.p, 1);
        // With two coins the slot is the number of heads plus one: p = 1 puts all 50 throws in
        // slot 3 and p = 0 puts them in slot 1.
        EXPECT_EQ(twee.records[0].tellers[c.heads ? 3 : 1], 50) << "two coins";
    }
}

// The fences lie 1.5 times the box height outside the quartiles; a whisker ends at the outermost
// count that is still inside its fence, not at the fence itself.
TEST(CoinSummary, QuartilesFencesAndWhiskers)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> sorted;
        long double lq, med, uq, lowFence, highFence, lowWhisker, highWhisker;
        // Zero-based index in the sorted counts of the last one within the upper fence.
        int lastInside;
    };
    // Four counts: the quartiles are the medians of the halves, (45 + 48) / 2 = 46.5 and (52 + 55)
    // / 2 = 53.5, so the height is 7 and the fences are 46.5 - 10.5 = 36 and 53.5 + 10.5 = 64.
    // With five counts the middle one belongs to both halves: 45 and 52, upper fence 62.5, so 70
    // falls outside and the whisker stops at 52, index 3.
    const Case cases[] = {
        {"four counts", {45, 48, 52, 55}, 46.5L, 50, 53.5L, 36, 64, 45, 55, 3},
        {"an outlier above", {40, 45, 50, 52, 70}, 45, 50, 52, 34.5L, 62.5L, 40, 52, 3},
        {"one experiment", {47}, 47, 47, 47, 47, 47, 47, 47, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tmuntenkwartielen k = muntenkwartielen(c.sorted);
        EXPECT_EQ(k.onderkwartiel, c.lq);
        EXPECT_EQ(k.mediaan, c.med);
        EXPECT_EQ(k.bovenkwartiel, c.uq);
        EXPECT_EQ(k.ondergrens, c.lowFence);
        EXPECT_EQ(k.bovengrens, c.highFence);
        EXPECT_EQ(k.onderwhisker, c.lowWhisker);
        EXPECT_EQ(k.bovenwhisker, c.highWhisker);
        EXPECT_EQ(k.laatstebinnen, c.lastInside);
    }
}

TEST(CoinSummary, RunKeepsTheHeadsCountsSortedAndTheLabelsFollow)
{
    test::WithProfile profile;
    const tmuntenmodel m = run(1, 40, 0.5L, 7);
    std::vector<std::int32_t> heads;
    for (const ttelsom& r : m.records) heads.push_back(r.tellers[1]);
    // The records stay in the order of the experiments, so the expected list is sorted here on its
    // own.
    std::sort(heads.begin(), heads.end());
    EXPECT_EQ(m.gesorteerd(), heads);
    const tmuntenlabels l = muntenlabels(m, false);
    EXPECT_EQ(l.minimum, QString::number(heads.front()));
    EXPECT_EQ(l.maximum, QString::number(heads.back()));
    const tmuntenlabels pc = muntenlabels(m, true);
    EXPECT_TRUE(pc.mediaan.endsWith(" %"));

    const tmuntenmodel one = run(1, 40, 0.5L, 1);
    const tmuntenlabels l1 = muntenlabels(one, false);
    EXPECT_EQ(l1.onderkwartiel, "....") << "quartiles need four experiments";
    // The median label keeps one decimal even when it is a whole count, because an even number of
    // experiments can give a half.
    EXPECT_EQ(l1.mediaan, QString::number(one.records[0].tellers[1]) + ".0");
    EXPECT_EQ(l1.sd, ".....");
}

TEST(CoinSummary, TwoCoinBoxesCountMinimaAndMaxima)
{
    const tmuntenmodel m = run(2, 30, 0.5L, 5);
    for (int c = 0; c < 3; ++c) {
        // Each search starts at the opposite end of the possible range 0..30, so the first record
        // already replaces both values or equals them.
        std::int32_t lo = 30, hi = 0;
        for (const ttelsom& r : m.records) {
            lo = std::min(lo, r.tellers[static_cast<std::size_t>(c + 1)]);
            hi = std::max(hi, r.tellers[static_cast<std::size_t>(c + 1)]);
        }
        const tmuntbox b = muntbox(m, c);
        EXPECT_EQ(b.minimum, QString::number(lo));
        EXPECT_EQ(b.maximum, QString::number(hi));
    }
    // Each throw of two coins lands in exactly one of the three slots, so together they must give
    // back n.
    for (const ttelsom& r : m.records) EXPECT_EQ(r.tellers[1] + r.tellers[2] + r.tellers[3], 30);
}

TEST(CoinGrid, FromTwoHundredExperimentsRowOneShowsTheOldestOfTheLast199NotOneBefore)
{
    // From 200 experiments on, row r shows experiment r + total - 199: for 205 that is 1 + 6 = 7.
    // With fewer, row and experiment number are equal. Experiments count from 1, which leaves 0
    // free to mean an empty row.
    EXPECT_EQ(rasterexperiment(1, 205), 7);
    EXPECT_EQ(rasterexperiment(199, 205), 205) << "the newest experiment is shown";
    EXPECT_EQ(rasterexperiment(1, 200), 2);
    EXPECT_EQ(rasterexperiment(5, 3), 0) << "rows beyond the experiments are empty";
    EXPECT_EQ(rasterexperiment(3, 3), 3);
}

TEST(CoinProbabilitySpin, StepsShrinkNearTheEnds)
{
    struct Case {
        long double p;
        bool up;
        long double want;
    };
    // The step is 0.1 in the middle, 0.01 from 0.9 upward or 0.1 downward, and 0.001 from 0.99
    // upward or 0.01 downward. The direction counts as well as the value, and the last case of
    // each row shows p staying where it is.
    const Case cases[] = {{0.5L, true, 0.6L}, {0.9L, true, 0.91L}, {0.99L, true, 0.991L}, {0.996L, true, 0.996L},
                          {0.5L, false, 0.4L}, {0.1L, false, 0.09L}, {0.01L, false, 0.009L}, {0.001L, false, 0.001L}};
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(muntkansstap(c.p, c.up)), static_cast<double>(c.want), 1e-12) << double(c.p) << c.up;
}

TEST(CoinDataSet, OneCoinCarriesHeadsAndTwoCoinsTheSixCounts)
{
    const tmuntenmodel one = run(1, 40, 0.5L, 10);
    auto set = one.maaksetup();
    ASSERT_EQ(set->variabelen().Count(), 2);
    EXPECT_EQ(set->variabelen()[0].naam, "Heads");
    EXPECT_EQ(set->variabelen()[0].soort, soortInteger);
    EXPECT_EQ(set->variabelen()[1].naam, "% Heads");
    EXPECT_EQ(set->variabelen()[1].soort, soortNumber);
    ASSERT_EQ(set->personen().Count(), 10);
    // One record serves all the reads: an integer variable is read from intwaarde and a number
    // variable from reeelwaarde.
    tgegrecord w;
    set->geefwaarde(set->variabelen()[0], &set->personen()[3], w);
    EXPECT_EQ(w.intwaarde, one.records[3].tellers[1]);
    set->geefwaarde(set->variabelen()[1], &set->personen()[3], w);
    EXPECT_EQ(w.reeelwaarde, one.records[3].tellers[1] / 40.0L * 100);

    tmuntenmodel two = run(2, 40, 0.5L, 10);
    two.n = 80; // changed after the run: the percentages keep the run's n
    auto s2 = two.maaksetup();
    const char* names[] = {"0 Head", "1 Head", "2 Heads", "% 0 Head", "% 1 Head", "% 2 Heads"};
    ASSERT_EQ(s2->variabelen().Count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s2->variabelen()[i].naam, names[i]);
    // Variable 4 is "% 1 Head", which belongs to slot 2. Dividing by the new n of 80 would give
    // half the expected percentage.
    s2->geefwaarde(s2->variabelen()[4], &s2->personen()[0], w);
    EXPECT_EQ(w.reeelwaarde, two.records[0].tellers[2] / 40.0L * 100);
}

TEST(CoinCharts, FrequencyAxisAndFunnel)
{
    test::VasteMaat maat;
    const QFont font;
    EXPECT_EQ(balkindeling({300, 200}, 100, 0.5L, font, maat).frek.maximum, 75);
    const long double z = *trechterz(1);
    EXPECT_NEAR(double(z), 1.959964, 1e-6);
    // Half the throws expected, with a standard error of sqrt(0.25 / 100) = 0.05: 50 % plus or
    // minus 1.96 * 5 % gives 40.20 and 59.80.
    const ttrechterpunt t = trechterpunt(100, 0.5L, z);
    ASSERT_TRUE(t.onder && t.boven);
    EXPECT_NEAR(double(*t.onder), 40.20, 0.005);
    EXPECT_NEAR(double(*t.boven), 59.80, 0.005);
    // Even at t = 400 the expected count is only 400 * 0.01 = 4, so no point in this loop may have
    // a side.
    for (int tt = 1; tt <= 400; ++tt) {
        const ttrechterpunt k = trechterpunt(tt, 0.01L, z);
        EXPECT_FALSE(k.onder || k.boven) << "t·p < 5 at t = " << tt;
    }
    EXPECT_FALSE(trechterz(3)) << "None";
    // Here t * p is exactly 5, which is already enough for both sides.
    const ttrechterpunt vroeg = trechterpunt(10, 0.5L, z);
    EXPECT_TRUE(vroeg.onder && vroeg.boven);
    // The expected count of 5.4 is large enough, but 90 % + 1.96 * 12.2 % lies above 100 %.
    EXPECT_FALSE(trechterpunt(6, 0.9L, z).boven) << "the upper side from 100 % is not drawn";
}

// Curves are grouped by ten: after ten experiments the group is 1 to 10, and the next one leaves
// only number 11 in it.
TEST(CoinCharts, TheEleventhExperimentStartsANewGroup)
{
    tmuntenmodel m = run(1, 20, 0.5L, 10);
    std::vector<std::int32_t> first(10);
    std::iota(first.begin(), first.end(), 1);
    EXPECT_EQ(groepkrommen(m), first);
    m.heelexperiment();
    EXPECT_EQ(groepkrommen(m), std::vector<std::int32_t>{11});
}

TEST(CoinCharts, BoxPlotIsObservedFromFourExperiments)
{
    const tmuntenmodel three = run(1, 100, 0.5L, 3);
    EXPECT_TRUE(muntboxplot(three).theoretisch);
    // Without enough results the box comes from theory: the mean is 100 * 0.5 = 50 and the
    // standard deviation sqrt(25) = 5, so the top lies at 53.4.
    EXPECT_NEAR(double(muntboxplot(three).boxboven), 50 + 0.68 * 5, 1e-9);
    const tmuntenmodel four = run(1, 100, 0.5L, 4);
    const tmuntboxplot b = muntboxplot(four);
    EXPECT_FALSE(b.theoretisch);
    EXPECT_EQ(b.boxonder, four.kwartielen.onderkwartiel);
}

TEST(CoinCharts, NoGridBeyond200Throws)
{
    // The grid of all paths is drawn in silver; above 200 throws it is left out.
    const auto silverPixels = [](int n) {
        // No experiments are run, so no path of results is drawn over the grid.
        tmuntenmodel m = run(1, n, 0.5L, 0);
        QImage picture(500, 300, QImage::Format_RGB32);
        tgrafiekopties o;
        o.raster = true;
        o.boxplot = false;
        tekenworpen(picture, m, o);
        QPainter c(&picture);
        c.setFont(asfont());
        // The layout is computed again for the same size, n and font to find the plot area. The
        // count stays 3 pixels inside its edges.
        const tgrafiekindeling g = grafiekindeling(picture.size(), n, c.font(), tapparaatmaat(&picture));
        c.end();
        int count = 0;
        for (int y = g.procent.boven + 3; y < g.procent.onder - 3; ++y)
            for (int x = g.worpen.links + 3; x < g.worpen.rechts - 3; ++x)
                count += picture.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
        return count;
    };
    EXPECT_GT(silverPixels(50), 1000);
    // 201 is the first number of throws past the limit, and there not one silver pixel may remain.
    EXPECT_EQ(silverPixels(201), 0);
}
