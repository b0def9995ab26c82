// The ANOVA simulation without its window: a fixed sample's table against R, shift steps and the
// re-evaluation of the stored outcomes, the outcomes of another design, and the F values of
// seeded samples under the null hypothesis against the F distribution.
#include <gtest/gtest.h>

#include <cmath>

#include "maths/rekkans.h"
#include "platform/random.h"
#include "resampling/anovafpaneel.h"
#include "resampling/anovasimulatie.h"
#include "resampling/anovatekenen.h"
#include "goedheid.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The shared models are program-wide; each test starts without them and leaves none behind.
struct Schoon {
    Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
    // The destructor also runs when an ASSERT leaves the test early, so a failing test cannot hand
    // its models to the next one.
    ~Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
};

// Three groups of four, sigma 10 (so one shift step is 0.5).
void vastesteekproef(t_anova& m)
{
    // The values stand group after group, four at a time, with means 49.475, 51.575 and 47.575.
    const long double waarden[] = {48.2L, 51.5L, 47.9L, 50.3L, 52.1L, 49.8L, 53.4L, 51.0L, 46.5L, 49.1L, 48.8L, 45.9L};
    for (std::size_t i = 0; i < 12; ++i)
        m.waarnemingen[i] = waarden[i];
    // Writing the observations leaves the model's F as it was, so it must be computed anew before
    // an outcome is taken from it.
    m.bereken();
}

std::vector<std::vector<QString>> tabel(t_anova& m)
{
    // The p-value is worked out in a step of its own and must be there before the cells are read.
    // geefcel1 takes the column before the row.
    berekenpwaarde(m);
    std::vector<std::vector<QString>> t(4);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 6; ++k)
            t[static_cast<std::size_t>(r)].push_back(geefcel1(m, k, r, false));
    return t;
}

} // namespace

TEST(AnovaSimulation, FixedSampleWithShiftsGivesRsTableAndShiftsZeroReturnsToTheDraw)
{
    Schoon schoon;
    tanovasimulatie sim;
    // A model that exists before the preparation is used as it is and adds no first outcome, so
    // the outcome stored by hand below gets index 0.
    anovamodel = std::make_unique<t_anova>(3, 50, 10, 4);
    sim.prepareer();
    vastesteekproef(sim.model1());
    sim.uitkomsten1.push_back(std::make_unique<tuitkomstF>(tuitkomstF::create(sim.model1())));
    const long double alsgetrokken = sim.uitkomsten1[0]->waarde;

    // Group 2 three steps right (+1.5), group 3 one step left (-0.5).
    for (int i = 0; i < 3; ++i)
        sim.verschuif(2, true);
    sim.verschuif(3, false);
    // R: anova(lm(y ~ g)) on the shifted values.
    const std::vector<std::vector<QString>> verwacht = {
        {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"},
        {"Between groups", "2", "72.9600", "36.4800", "13.8167", "0.0018"},
        {"Within groups", "9", "23.7625", "2.6403", "", ""},
        {"Total", "11", "96.7225", "", "", ""},
    };
    EXPECT_EQ(tabel(sim.model1()), verwacht);
    EXPECT_TRUE(test::relatief(sim.uitkomsten1[0]->waarde, 13.816728037874839L, 1e-12L)) << "the stored outcome follows";
    EXPECT_EQ(geefcel1(sim.model1(), 3, 0, true), "Mean sum of squares ") << "the document's header";
    EXPECT_TRUE(test::relatief(sim.fmaximum, 13.816728037874839L, 1e-12L)) << "the shift raises the maximum to the largest F";

    sim.verschuivingennul();
    const auto t = tabel(sim.model1());
    EXPECT_EQ(t[1][4], "6.0650");
    EXPECT_EQ(t[1][5], "0.0215"); // R: pf(6.065018, 2, 9, lower.tail = FALSE) = 0.02148
    // A shift adds the same amount to a whole group, so it cancels in the deviations from the
    // group's own mean.
    EXPECT_EQ(t[2], verwacht[2]) << "a shift never changes the within-groups row";
    EXPECT_TRUE(test::relatief(sim.uitkomsten1[0]->waarde, alsgetrokken, 1e-15L));
    EXPECT_TRUE(test::relatief(sim.fmaximum, 6.0650184113624634L, 1e-12L)) << "restarted at 3.0, raised to the F as drawn";
}

TEST(AnovaSimulation, AShiftStepReEvaluatesEveryStoredOutcomeAsARecomputationWould)
{
    Schoon schoon;
    programRandom().seed(118);
    anovamodel = std::make_unique<t_anova>(4, 50, 8, 10);
    tanovasimulatie sim;
    sim.prepareer();
    std::vector<std::vector<long double>> steekproeven;
    for (int i = 0; i < 50; ++i) {
        sim.maakanova(1);
        // Each sample is copied right after its draw, because the model holds only the latest one.
        // The copies are the reference for the recomputation.
        steekproeven.push_back(sim.model1().waarnemingen);
    }
    ASSERT_EQ(sim.uitkomsten1.size(), 50u);

    sim.verschuif(2, true);
    // A step is sigma / 20, here 0.4. Groups are numbered from 1 in the call and from 0 in the
    // stored shifts.
    EXPECT_EQ(sim.model1().verschuivingen[1], 8.0L / 20);
    sim.verschuif(4, false);
    sim.verschuif(4, false);

    // The copy carries the shifts along and bereken applies them, so replacing the observations is
    // enough to redo a stored sample in full. The simulation itself works from the means kept in
    // each outcome.
    t_anova opnieuw = sim.model1();
    long double grootste = 0;
    for (std::size_t i = 0; i < steekproeven.size(); ++i) {
        opnieuw.waarnemingen = steekproeven[i];
        opnieuw.bereken();
        EXPECT_TRUE(test::relatief(sim.uitkomsten1[i]->waarde, opnieuw.fwaarde, 1e-12L)) << "outcome " << i;
        EXPECT_EQ(sim.uitkomsten1[i]->waarde, sim.uitkomsten1[i]->fwaarde);
        grootste = std::max(grootste, opnieuw.fwaarde);
    }
    // The maximum never falls below 3.0, even when all F values are smaller.
    EXPECT_TRUE(test::relatief(sim.fmaximum, std::max(grootste, 3.0L), 1e-12L));
}

TEST(AnovaSimulation, FirstPreparationMakesBothModelsWithTheirFirstOutcomeAndALaterOneReusesThem)
{
    Schoon schoon;
    programRandom().seed(3);
    tanovasimulatie sim;
    sim.prepareer();
    ASSERT_TRUE(anovamodel && twoanovamodel);
    const t_anova& m = *anovamodel;
    EXPECT_EQ(m.groepen, 4);
    EXPECT_EQ(m.pergroep, 10);
    EXPECT_EQ(m.mu, 50.0L);
    EXPECT_EQ(m.sigma, 10.0L);
    EXPECT_EQ(twoanovamodel->rijen, 4);
    EXPECT_EQ(twoanovamodel->kolommen, 3);
    EXPECT_EQ(twoanovamodel->percel, 10);
    ASSERT_EQ(sim.uitkomsten1.size(), 1u);
    ASSERT_EQ(sim.uitkomsten2.size(), 1u);
    EXPECT_EQ(sim.uitkomsten1[0]->waarde, m.fwaarde);
    EXPECT_EQ(sim.uitkomsten2[0]->waarde, twoanovamodel->frijen) << "the first effect: rows";
    // One maximum serves both designs, so the first outcome of each can raise it above its start
    // of 3.0.
    EXPECT_EQ(sim.fmaximum, std::max({3.0L, m.fwaarde, twoanovamodel->frijen}));

    // Comparing addresses shows that the second simulation took over the same model and did not
    // make an equal one. As nothing is drawn for it, its lists stay empty and its maximum stays at
    // the start.
    const t_anova* zelfde = anovamodel.get();
    tanovasimulatie later;
    later.prepareer();
    EXPECT_EQ(anovamodel.get(), zelfde);
    EXPECT_TRUE(later.uitkomsten1.empty());
    EXPECT_TRUE(later.uitkomsten2.empty());
    EXPECT_EQ(later.fmaximum, 3.0L);
}

TEST(AnovaSimulation, AModelOfAnotherDesignDiscardsTheOutcomesAndOneOfOtherMuOrSigmaKeepsThem)
{
    Schoon schoon;
    programRandom().seed(9);
    anovamodel = std::make_unique<t_anova>(4, 50, 10, 10);
    tanovasimulatie sim;
    sim.prepareer();
    sim.verschuif(1, true);
    sim.maakanova(20);

    // The number of groups and of observations is unchanged, so the stored means still fit the
    // design and the shift after this can re-evaluate all 20 outcomes.
    sim.vervangmodel1(std::make_unique<t_anova>(4, 80, 3, 10));
    EXPECT_EQ(sim.uitkomsten1.size(), 20u) << "only mu and sigma changed";
    sim.verschuif(2, true);
    EXPECT_EQ(sim.uitkomsten1.size(), 20u);

    // The second entry follows on the first: the groups stay at 6 and only the observations go
    // from 10 to 5. That alone must discard the outcomes too.
    const struct {
        const char* naam;
        std::int32_t k, n;
    } ontwerpen[] = {{"more groups", 6, 10}, {"fewer observations", 6, 5}};
    for (const auto& o : ontwerpen) {
        SCOPED_TRACE(o.naam);
        sim.maakanova(3);
        // A value far above the start makes it visible that the replacement resets the maximum.
        sim.fmaximum = 40;
        sim.vervangmodel1(std::make_unique<t_anova>(o.k, 50, 10, o.n));
        EXPECT_TRUE(sim.uitkomsten1.empty());
        EXPECT_EQ(sim.fmaximum, 3.0L);
        // The new design's shift steps read no stored means of the old one.
        sim.verschuif(o.k, true);
        sim.maakanova(1);
        sim.verschuif(o.k, false);
        ASSERT_EQ(sim.uitkomsten1.size(), 1u);
        // The number of stored means must equal the number of groups, since each shift step reads
        // them group by group.
        EXPECT_EQ(sim.uitkomsten1[0]->ruwegemiddelden.size(), static_cast<std::size_t>(o.k));
    }
}

TEST(AnovaSimulation, SamplingRaisesTheSharedMaximumOnBothPagesAndClearingRestartsIt)
{
    Schoon schoon;
    programRandom().seed(21);
    tanovasimulatie sim;
    sim.prepareer();
    // Twenty steps move group 1 up by one sigma, which gives F values well above 3.
    for (int i = 0; i < 20; ++i)
        sim.verschuif(1, true);
    sim.maakanova(10);
    long double grootste = 0;
    for (const auto& u : sim.uitkomsten1)
        grootste = std::max(grootste, u->waarde);
    // Without a value above 3.0 the next check would only compare the starting value with itself.
    ASSERT_GT(grootste, 3.0L);
    EXPECT_EQ(sim.fmaximum, grootste);

    // The maximum is put back by hand, so that only the two-factor samples can raise it from here.
    sim.fmaximum = 3.0L;
    sim.effect = 0;
    for (int i = 0; i < 30; ++i)
        sim.maaktwoanova(1);
    long double grootste2 = 3.0L;
    for (const auto& u : sim.uitkomsten2)
        grootste2 = std::max(grootste2, u->waarde);
    EXPECT_EQ(sim.fmaximum, grootste2) << "sampling on page 1 raises it too";

    sim.wis1();
    EXPECT_TRUE(sim.uitkomsten1.empty());
    EXPECT_EQ(sim.fmaximum, 3.0L);
}

TEST(AnovaSimulation, UnderTheNullHypothesisTheFValuesFollowF336AndTheSliderAt95PercentSeesFivePercent)
{
    Schoon schoon;
    programRandom().seed(20261228);
    tanovasimulatie sim;
    sim.prepareer();
    // The preparation stores one outcome of its own. Clearing it first makes the total exactly
    // 5000.
    sim.wis1();
    sim.maakanova(5000);
    ASSERT_EQ(sim.uitkomsten1.size(), 5000u);
    std::vector<double> f;
    for (const auto& u : sim.uitkomsten1)
        f.push_back(static_cast<double>(u->waarde));
    // Returns the cumulative distribution for the given degrees of freedom as a function of x: one
    // minus the right tail, and 0 at or below zero.
    const auto F = [](int d1, int d2) {
        return [d1, d2](double x) { return x <= 0 ? 0.0 : static_cast<double>(1 - fverdelingrechts(d1, d2, x)); };
    };
    EXPECT_GT(test::kspwaarde(f, F(3, 36)), 0.001);
    // The same numerator with only 6 denominator degrees of freedom has a much heavier tail.
    // Rejecting it shows that the test can tell the distributions apart.
    EXPECT_LT(test::kspwaarde(f, F(3, 6)), 0.001) << "a wrong distribution must fail";

    const tverdeling fv = fverdelingvan(3, 36);
    // The maximum is at least 3.0, so the axis reaches at least 3.3 and the slider at 2.866 is not
    // clamped.
    const tfpaneel p = fpaneelindeling(600, 300, 13, 18, sim.fmaximum, fv);
    t_schuif schuif;
    schuif.waarde = 2.866266L; // R: qf(0.95, 3, 36)
    const tfschuifstand s = fschuifstand(schuif, sim.uitkomsten1, p, fv);
    EXPECT_EQ(s.theorie, "5.00%");
    // The standard error of a 5 percent share in 5000 draws is about 0.31 percentage points, so
    // the margin of 1.3 is roughly four of them.
    EXPECT_NEAR(100.0 * s.rechts / 5000, 5.0, 1.3) << s.simulatie.toStdString();
    EXPECT_EQ(s.links + s.rechts, 5000);
}

TEST(AnovaSimulation, TheSamplePictureSharesOneRoundValueAxisAndGivesEachGroupABand)
{
    t_anova m(4, 50, 10, 10);
    const tanova1as as = anova1as(m, 700, 30);
    // schaalbereik over 20 .. 80 with 3 decimals: start 20, step 10, seven steps to pass 80.
    EXPECT_EQ(as.minimum, 20.0L);
    EXPECT_EQ(as.maximum, 90.0L);
    EXPECT_EQ(as.intervallen, 7);
    EXPECT_EQ(as.links, 90);
    EXPECT_EQ(as.rechts, 680);
    EXPECT_EQ(as.pixel(20), 90);
    EXPECT_EQ(as.pixel(90), 680);
    // 70 units cover 590 px. The value 55 is halfway along the axis, and so is its pixel: (90 +
    // 680) / 2 = 385.
    EXPECT_EQ(as.pixel(55), 385);

    // The height of 801 over four groups gives bands of 200 px, with the remainder dropped. Group
    // 2, for example, has y0 = 208, its axis line at 361 and its separator at 187.
    const std::vector<tanova1band> banden = anova1banden(m, 801, 13, {40, 40, 40, 40});
    ASSERT_EQ(banden.size(), 4u);
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const tanova1band& b = banden[static_cast<std::size_t>(g)];
        EXPECT_EQ(b.y0, g * 200 + 2 + 6);
        EXPECT_EQ(b.aslijn, (g + 1) * 200 - 39);
        EXPECT_EQ(b.scheiding, g * 200 - 13);
        EXPECT_EQ(b.knop, QPoint(55, b.y0));
    }
}

TEST(AnovaSimulation, TheEffectChooserReplotsEveryTwoFactorOutcomeAndRestartsTheMaximum)
{
    Schoon schoon;
    programRandom().seed(5);
    tanovasimulatie sim;
    sim.prepareer();
    sim.model2().rijeffecten = {0, 8, 0, -8}; // rows far apart: large row F, small interaction F
    sim.maaktwoanova(30);
    // The row effects must first produce a large F. Otherwise the maximum could stay the same when
    // another effect is chosen, and a missing restart would go unnoticed.
    ASSERT_GT(sim.fmaximum, 10.0L);
    const struct {
        std::int32_t effect;
        // A pointer to a member names the F that each choice must plot, so one loop checks all
        // three. The order ends with rows, which shows that the choice can be undone.
        long double tuitkomstF::*f;
    } gevallen[] = {{2, &tuitkomstF::finteractie}, {1, &tuitkomstF::fkolommen}, {0, &tuitkomstF::frijen}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.effect);
        sim.kieseffect(g.effect);
        long double grootste = 3.0L;
        for (const auto& u : sim.uitkomsten2) {
            EXPECT_EQ(u->waarde, (*u).*g.f);
            grootste = std::max(grootste, u->waarde);
        }
        EXPECT_EQ(sim.fmaximum, grootste);
    }
}
