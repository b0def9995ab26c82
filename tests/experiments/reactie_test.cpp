// The reaction-time results: the grid, the data set built from them, the disc and the clock.
#include <gtest/gtest.h>

#include "core/labels.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "experiments/reactie.h"
#include "uitkomsten.h"

using namespace pm;

using test::intvan;
using test::labelteksten;

TEST(ReactionTime, ClockAndDisc)
{
    EXPECT_EQ(reactieklok(1270), "00:01.27");
    EXPECT_EQ(reactieklok(0), "00:00.00");
    // The clock cuts off after hundredths and does not round: 61999 ms stays 1.99 and does not
    // become 2.00 seconds.
    EXPECT_EQ(reactieklok(61999), "01:01.99");

    // The radius grows by one pixel per 200 ms from a start of 8: 1270 / 200 = 6.35.
    const Reactie::tschijf s = groeischijf(1270, 100, 100, 400, 300);
    EXPECT_EQ(s.straal, 14); // round(6.35) + 8
    EXPECT_EQ(s.middenx, 100);

    // Near the edge the centre moves in; too big for the box it stops at half the box.
    const Reactie::tschijf rand = groeischijf(4000, 30, 290, 400, 300);
    // The radius is 4000 / 200 + 8 = 28. At x = 30 there is room enough, so it stays, but y may be
    // at most 300 - 28 = 272.
    EXPECT_EQ(rand.straal, 28);
    EXPECT_EQ(rand.middenx, 30);
    EXPECT_EQ(rand.middeny, 272);
    const Reactie::tschijf groot = groeischijf(600000, 30, 30, 400, 300);
    // The radius would be 3008; half the shorter side, 150, is the limit. A disc of that size fits
    // in one height only, and x moves from 30 to 150.
    EXPECT_EQ(groot.straal, 150);
    EXPECT_EQ(groot.middenx, 150);
    EXPECT_EQ(groot.middeny, 150);
}

TEST(ReactionTime, GridShowsMillisecondsOfTheCurrentExperimentWhileTheDataSetStoresSeconds)
{
    treactiemodel m;
    EXPECT_EQ(m.statistiekcel(1, 1), "...");
    EXPECT_EQ(m.statistiekcel(1, 3), "...");
    m.startexperiment();
    m.afrondenworp(600, false, false, "Ann");
    // Starts a new experiment for the grid but keeps the earlier attempts for the data set, hence
    // two attempts in the grid and three cases in the set.
    m.startexperiment();
    m.afrondenworp(450, false, false, "Ann");
    m.afrondenworp(520, false, false, "Ann");
    EXPECT_EQ(m.statistiekcel(1, 0), "Space bar");
    EXPECT_EQ(m.statistiekcel(0, 2), "Slowest");
    EXPECT_EQ(m.statistiekcel(1, 1), "450.00");
    EXPECT_EQ(m.statistiekcel(1, 2), "520.00"); // not the 600 of the earlier experiment
    EXPECT_EQ(m.statistiekcel(1, 3), "2");
    EXPECT_EQ(m.statistiekcel(2, 1), "...");
    // Once an experiment has begun, a kind without attempts counts 0, while its times stay dots;
    // before that the count is dots too.
    EXPECT_EQ(m.statistiekcel(2, 3), "0");

    const auto set = m.vertaalexperiment();
    ASSERT_EQ(set->personen().Count(), 3);
    tgegrecord t;
    // Case 1 is the second attempt, 450 ms, stored as 0.45 seconds.
    set->geefwaarde(set->variabelen()[1], &set->personen()[1], t);
    EXPECT_NEAR(static_cast<double>(t.reeelwaarde), 0.45, 1e-12);
    EXPECT_EQ(set->variabelen()[1].naam, "Time");
    EXPECT_EQ(set->variabelen()[1].soort, soortNumber);
    EXPECT_EQ(set->variabelen()[1].ndecimalen, 2);
    // The number runs on across experiments: the third attempt is 3, although it is the second of
    // its own experiment.
    EXPECT_EQ(intvan(*set, 3, 2), 3);
}

TEST(ReactionTime, TypeLabelsKeepOnlyTheKindsUsed)
{
    // The value is 2 for the mouse plus 1 for mixed, so a mixed mouse attempt is 3. The labels
    // stand in order of value and not of first use: the last case plays 3 before 1.
    struct Case {
        const char* wat;
        std::vector<std::pair<bool, bool>> pogingen; // muis, gemengd
        QStringList labels;
        std::vector<std::int32_t> waarden;
    } cases[] = {
        {"space bar only", {{false, false}, {false, false}}, {"0=Space bar"}, {0, 0}},
        {"mouse only", {{true, false}}, {"2=Mouse"}, {2}},
        {"mixed", {{true, true}, {false, true}}, {"1=Spacebar mixed", "3=mouse mixed"}, {3, 1}},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that the kinds used earlier leave no labels behind.
        treactiemodel m;
        for (auto [muis, gemengd] : c.pogingen)
            m.afrondenworp(300, muis, gemengd, "P");
        const auto set = m.vertaalexperiment();
        EXPECT_EQ(set->variabelen()[0].naam, "Type") << c.wat;
        EXPECT_EQ(labelteksten(set->variabelen()[0]), c.labels) << c.wat;
        for (std::size_t i = 0; i < c.waarden.size(); ++i)
            EXPECT_EQ(intvan(*set, 0, static_cast<int>(i)), c.waarden[i]) << c.wat;
    }
}

TEST(ReactionTime, PlayersAreLabelledInOrderOfFirstAppearanceAndDeleteForgetsThem)
{
    treactiemodel m;
    m.startexperiment();
    m.afrondenworp(300, false, false, "Bo");
    m.afrondenworp(300, false, false, "");
    m.startexperiment();
    m.afrondenworp(300, false, false, "Ann");
    m.afrondenworp(300, false, false, "Bo");
    auto set = m.vertaalexperiment();
    EXPECT_EQ(set->variabelen()[2].naam, "Player ");
    EXPECT_EQ(labelteksten(set->variabelen()[2]), (QStringList{"1=Bo", "2=", "3=Ann"}));
    // Bo returns in the second experiment and keeps label 1; Ann, who came later, has 3.
    EXPECT_EQ(intvan(*set, 2, 3), 1);
    EXPECT_EQ(intvan(*set, 2, 2), 3);

    m.wis();
    EXPECT_TRUE(m.scorelijst.empty());
    EXPECT_EQ(m.statistiekcel(1, 1), "...");
    m.afrondenworp(300, false, false, "Cy");
    // The set is built again from the model, which now knows one player, so the labels start at 1
    // again.
    set = m.vertaalexperiment();
    EXPECT_EQ(labelteksten(set->variabelen()[2]), (QStringList{"1=Cy"}));
}
