// Smoking and life expectancy: the life table, the survival tables, the age at death for a
// given draw, smoking-related deaths, the row of a death at 110 and the result data set.
#include <gtest/gtest.h>
#include <numeric>

#include "core/setup.h"
#include "core/variabele.h"
#include "experiments/sigaret.h"
#include "platform/random.h"

using namespace pm;

TEST(Smoking, LifeTableSums)
{
    const auto& t = levenstabel();
    // Starting from 0.0 makes the sum a double, in which whole numbers of this size are exact, so
    // EXPECT_EQ will do. Two separate sums show in which half an entry was changed.
    EXPECT_EQ(std::accumulate(t.begin(), t.begin() + 96, 0.0), 584936814.0);
    EXPECT_EQ(std::accumulate(t.begin() + 96, t.end(), 0.0), 648712199.0);
}

TEST(Smoking, SurvivalTables)
{
    // The arguments are whether it is a woman and the cigarettes per day. S0 gives the survivors
    // without smoking and S1 those with it, per 1000 at the start.
    const toverleving man20 = overleving(false, 20);
    EXPECT_NEAR(static_cast<double>(man20.S1[65]), 580.68, 0.005);
    EXPECT_NEAR(static_cast<double>(man20.S0[65]), 1000.0 * 7673360 / 9961392, 1e-6);
    EXPECT_NEAR(static_cast<double>(overleving(true, 20).S1[16]), 999.4876, 5e-5);
    EXPECT_EQ(man20.S0[108], 0) << "nobody lives past 108";
    const toverleving vrouw0 = overleving(true, 0);
    // Without cigarettes both curves must be identical, not merely close, since smoking may not
    // add even a rounding difference.
    for (int a = 15; a <= 110; ++a)
        EXPECT_EQ(vrouw0.S0[static_cast<std::size_t>(a)], vrouw0.S1[static_cast<std::size_t>(a)]) << a;
}

TEST(Smoking, AgeAtDeathForAGivenDraw)
{
    // The draw lies on the scale of 1000 survivors. A man smoking 20 still has 580.68 at 65, so a
    // draw of 500 puts his death later, at 69.
    EXPECT_EQ(sterfleeftijd(overleving(false, 20), 500), 69);
    EXPECT_EQ(sterfleeftijd(overleving(false, 0), 500), 76);
    EXPECT_EQ(sterfleeftijd(overleving(true, 20), 500), 75);
    // A draw of 0 outlives the whole table for a woman, up to 110. For a man the survivors reach 0
    // at 108, so he dies there.
    EXPECT_EQ(sterfleeftijd(overleving(true, 0), 0), 110);
    EXPECT_EQ(sterfleeftijd(overleving(false, 0), 0), 108);
}

TEST(Smoking, NonSmokersNeverDieOfSmokingAndADeathAt110HasItsRow)
{
    tsigaret m;
    m.groepen[0].sigaretten = 0;
    m.groepen[0].vrouw = true;
    m.start();
    // The arguments are the group, the draw for the age and the draw that decides whether smoking
    // was the cause. Even 0.999 may not blame smoking for someone who does not smoke.
    m.sterf(0, 0, 0.999);
    // A death goes to the row of its tens and the leaf is its last digit: 110 gives row 11 and
    // digit 0.
    EXPECT_EQ(m.groepen[0].rijen[11].size(), 1u);
    EXPECT_EQ(m.groepen[0].rijen[11][0].cijfer, 0);
    RandomGenerator g(12);
    // The death entered by hand and the people added here count as one experiment.
    m.heelexperiment(g);
    EXPECT_EQ(m.groepen[0].rookdoden, 0);
    EXPECT_GT(m.groepen[1].rookdoden, 0) << "twenty a day";
    EXPECT_EQ(m.experiment, 1);
    // The leaves have to stand in ascending order within a row, although the deaths come in at
    // random.
    for (const auto& rij : m.groepen[1].rijen)
        EXPECT_TRUE(std::is_sorted(rij.begin(), rij.end(), [](const tblad& a, const tblad& b) { return a.cijfer < b.cijfer; }));
}

TEST(Smoking, DataSetOfTheExperiments)
{
    tsigaret m;
    m.start();
    RandomGenerator g(5);
    for (int i = 0; i < 3; ++i)
        m.heelexperiment(g);
    const std::unique_ptr<tsetup> set = m.maaksetup();
    ASSERT_EQ(set->variabelen().Count(), 4);
    EXPECT_EQ(set->variabelen()[0].naam, "Mean 1");
    EXPECT_EQ(set->variabelen()[0].omschrijving, "Group 1  100 young women aged 15 20 cigarettes per day");
    EXPECT_EQ(set->variabelen()[1].naam, "Died of smoking 1");
    EXPECT_EQ(set->variabelen()[1].omschrijving, "Group 1 Died of smoking");
    EXPECT_EQ(set->variabelen()[2].omschrijving, "Group 2  100 young men aged 15 20 cigarettes per day");
    EXPECT_EQ(set->variabelen()[3].naam, "Died of smoking2");
    EXPECT_EQ(set->personen().Count(), 3);
    tgegrecord w;
    // somleeftijd covers the latest experiment only, so the third person is the one to compare
    // with; dividing by the 100 people gives the mean.
    set->geefwaarde(set->variabelen()[0], &set->personen()[2], w);
    EXPECT_NEAR(static_cast<double>(w.reeelwaarde), static_cast<double>(m.groepen[0].somleeftijd / 100), 1e-9);
}
