// The one- and two-factor ANOVA simulation models: raw and shifted means, the sums of squares,
// a fixed data set against R (reference/anova.R), and the F values of seeded samples against
// the F distribution.
#include <gtest/gtest.h>

#include <cmath>

#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/anovamodellen.h"
#include "goedheid.h"

using namespace pm;

namespace {

// The observations of reference/anova.R.
t_twoanova vastmodel()
{
    // Four rows, three columns and ten observations per cell give 120 slots. The index (i * 3 + j)
    // * 10 + m runs cell by cell, so cell (2, 1) starts at 70 and the last slot is 119.
    t_twoanova a(4, 50, 10, 3, 10);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < 10; ++m)
                a.waarnemingen[static_cast<std::size_t>((i * 3 + j) * 10 + m)] =
                    50 + ((7 * i + 3 * j + 11 * m + i * j * m) % 17) - 8 + 1.5L * i - 1.25L * j + (i == j ? 3 : 0);
    // The observations were written straight into the array, so the means, sums of squares and F
    // values still belong to the earlier ones until this call.
    a.bereken();
    return a;
}

} // namespace

TEST(AnovaModels, WithoutShiftsTheRawMeansAreTheMeans)
{
    programRandom().seed(11);
    t_anova een(4, 50, 10, 10);
    // There are more shift entries than the four groups in use, so loops here run over the groups
    // and not over this array's size.
    ASSERT_EQ(een.verschuivingen.size(), 14u);
    ASSERT_EQ(een.totaal, 40);
    for (std::size_t g = 0; g < 4; ++g) {
        long double som = 0;
        // Observations lie group after group: group 2 occupies 20 to 29.
        for (std::size_t m = 0; m < 10; ++m)
            som += een.waarnemingen[g * 10 + m];
        EXPECT_NEAR(een.ruwegemiddelden[g], som / 10, 1e-12);
        EXPECT_NEAR(een.groepsgemiddelden[g], een.ruwegemiddelden[g], 1e-12);
    }
    t_twoanova twee(4, 50, 10, 3, 10);
    EXPECT_TRUE(twee.kleurlijnen);
    for (std::size_t c = 0; c < 12; ++c)
        EXPECT_NEAR(twee.celgemiddelden[c], twee.ruwecelgemiddelden[c], 1e-12);
    EXPECT_NEAR(twee.totaalgemiddelde, twee.ruwtotaalgemiddelde, 1e-12);
}

TEST(AnovaModels, AShiftRaisesOneGroupAndLeavesTheWithinSumOfSquares)
{
    programRandom().seed(12);
    t_anova a(4, 50, 10, 10);
    const auto voor = a.groepsgemiddelden;
    const long double binnen = a.ssbinnen;
    const long double f = a.fwaarde;
    // A shift takes effect at the next bereken, which adds it to the same observations and draws
    // nothing new.
    a.verschuivingen[2] = 7.5L;
    a.bereken();
    for (std::size_t g = 0; g < 4; ++g)
        EXPECT_NEAR(a.groepsgemiddelden[g], voor[g] + (g == 2 ? 7.5L : 0), 1e-10) << g;
    // Adding a constant to a whole group moves its mean by the same amount, so the deviations
    // within the group stay as they were.
    EXPECT_NEAR(a.ssbinnen, binnen, 1e-8);
    EXPECT_NE(a.fwaarde, f);
    EXPECT_NEAR(a.sstotaal, a.sstussen + a.ssbinnen, 1e-8);
    EXPECT_NEAR(a.ruwegemiddelden[2], voor[2], 1e-12) << "the raw mean ignores the shift";
    // Four groups leave 4 - 1 = 3 degrees of freedom between them, and 40 observations leave 40 -
    // 4 = 36 within.
    EXPECT_NEAR(a.fwaarde, (a.sstussen / 3) / (a.ssbinnen / 36), 1e-10);
}

TEST(AnovaModels, TwoFactorSumsOfSquaresAddUpAndAnEqualRowEffectChangesNoF)
{
    programRandom().seed(13);
    t_twoanova a(4, 50, 10, 3, 10);
    a.kolomeffecten[1] = 4;
    a.interactie[a.cel(2, 0)] = -3;
    a.bereken();
    EXPECT_NEAR(a.sstotaal, a.ssrijen + a.sskolommen + a.ssinteractie + a.ssfout, 1e-7);
    // Copies are needed because the next bereken overwrites these fields.
    const long double fr = a.frijen, fk = a.fkolommen, fi = a.finteractie;
    // The same 6 in each row raises the row means and the grand mean alike, so every deviation
    // that enters a sum of squares is unchanged.
    for (long double& e : a.rijeffecten)
        e = 6;
    a.bereken();
    EXPECT_NEAR(a.frijen, fr, 1e-9);
    EXPECT_NEAR(a.fkolommen, fk, 1e-9);
    EXPECT_NEAR(a.finteractie, fi, 1e-9);
}

TEST(AnovaModels, InteractionSumOfSquaresIsNotAddedToTheLastComputation)
{
    programRandom().seed(14);
    t_twoanova a(4, 50, 10, 3, 10);
    const long double eerste = a.ssinteractie;
    const long double f = a.finteractie;
    // Computing twice on the same data must give the same sum. A sum that is not reset first would
    // come out doubled here.
    a.bereken();
    EXPECT_NEAR(a.ssinteractie, eerste, 1e-9);
    EXPECT_NEAR(a.finteractie, f, 1e-12);
    EXPECT_NEAR(a.sstotaal, a.ssrijen + a.sskolommen + a.ssinteractie + a.ssfout, 1e-7);
}

TEST(AnovaModels, FixedObservationsGiveRsAnalysis)
{
    const t_twoanova a = vastmodel();
    EXPECT_EQ(a.dfrijen, 3);
    EXPECT_EQ(a.dfkolommen, 2);
    EXPECT_EQ(a.dfinteractie, 6);
    // 120 observations minus 12 cell means leaves 108; the interaction has 3 * 2 = 6.
    EXPECT_EQ(a.dffout, 108);
    EXPECT_NEAR(a.ssfout, 2696.9L, 1e-8);
    // Rscript tests/sampling/reference/anova.R
    EXPECT_NEAR(a.frijen, 3.46475583077L, 1e-9);
    EXPECT_NEAR(a.fkolommen, 1.54310504653L, 1e-9);
    EXPECT_NEAR(a.finteractie, 1.95201898476L, 1e-9);
    EXPECT_NEAR(a.prijen, 0.0188277290041L, 1e-8);
    EXPECT_NEAR(a.pkolommen, 0.218390971964L, 1e-8);
    EXPECT_NEAR(a.pinteractie, 0.0789080857641L, 1e-8);
    // the cell means bound the window's scale
    long double lo = 1e9, hi = -1e9;
    for (long double m : a.celgemiddelden) {
        lo = std::min(lo, m);
        hi = std::max(hi, m);
    }
    // Exact comparison holds because the extremes are picked from the cell means without further
    // arithmetic.
    EXPECT_EQ(a.mincelgemiddelde, lo);
    EXPECT_EQ(a.maxcelgemiddelde, hi);
}

TEST(AnovaModels, OutcomesCopyTheModelAndPlotTheChosenF)
{
    const t_twoanova a = vastmodel();
    const struct {
        int effect;
        long double waarde;
    } gevallen[] = {{0, a.frijen}, {1, a.fkolommen}, {2, a.finteractie}, {7, 0}};
    for (const auto& g : gevallen) {
        // Effect 7 lies outside 0 to 2 and gives the value 0, while the outcome still counts as
        // valid.
        const tuitkomstF u = tuitkomstF::createtwee(a, g.effect);
        EXPECT_EQ(u.waarde, g.waarde) << g.effect;
        EXPECT_TRUE(u.geldig);
        EXPECT_EQ(u.ssbinnen, a.ssfout);
        EXPECT_EQ(u.ruwecelgemiddelden, a.ruwecelgemiddelden);
        EXPECT_EQ(u.ruwtotaalgemiddelde, a.ruwtotaalgemiddelde);
    }
    programRandom().seed(15);
    t_anova een(3, 20, 4, 5);
    een.verschuivingen[0] = 2;
    een.bereken();
    const tuitkomstF u = tuitkomstF::create(een);
    EXPECT_EQ(u.waarde, een.fwaarde);
    EXPECT_EQ(u.ssbinnen, een.ssbinnen);
    EXPECT_EQ(u.sstotaal, een.sstotaal);
    EXPECT_EQ(u.ruwegemiddelden, een.ruwegemiddelden);
    EXPECT_EQ(een.pwaarde, 0) << "written only by the window";
}

TEST(AnovaModels, SeededSamplesFollowTheFDistribution)
{
    // The fixed seed gives the same p-values on each run, so the 0.001 limits cannot fail by
    // chance now and then.
    programRandom().seed(2026);
    t_anova een(4, 50, 10, 10);
    std::vector<double> f1;
    for (int i = 0; i < 2000; ++i) {
        // The draw has to come before bereken, or the F value of the previous sample would be
        // stored again.
        een.nieuwesteekproef();
        een.bereken();
        f1.push_back(static_cast<double>(een.fwaarde));
    }
    // fverdelingrechts gives the upper tail, while the test needs the cumulative probability,
    // hence one minus it, and 0 for x at or below 0.
    const auto F = [](int d1, int d2) {
        return [d1, d2](double x) { return x <= 0 ? 0.0 : 1.0 - static_cast<double>(fverdelingrechts(d1, d2, x)); };
    };
    EXPECT_GT(test::kspwaarde(f1, F(3, 36)), 0.001);
    EXPECT_LT(test::kspwaarde(f1, F(3, 4)), 0.001) << "a wrong distribution must fail";

    t_twoanova twee(4, 50, 10, 3, 10);
    std::vector<double> f2;
    for (int i = 0; i < 2000; ++i) {
        twee.nieuwesteekproef();
        twee.bereken();
        f2.push_back(static_cast<double>(twee.frijen));
    }
    EXPECT_GT(test::kspwaarde(f2, F(3, 108)), 0.001);
}
