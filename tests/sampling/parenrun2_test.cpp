// The run of the two-population window with a manual clock, the timers' step methods called by
// the test: the refusal at Start, the animation intervals, one full pair through both samples and
// the statistic, Turbo from idle and during a run, Step and the speed buttons, the freeing of
// older samples and a switch of statistic after a run.
#include <gtest/gtest.h>

#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/parenrun2.h"
#include "sampling/samplingtoetsen.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The hooks record what the run asked to draw.
struct Venster : tparenhaken2 {
    // The run gets its settings through bron(), which returns a copy of b. A test therefore edits
    // b directly, before Start or before another call that reads the settings, such as herplotten.
    tparenbron b;
    int steekproeven = 0, vallend = 0, statistieken = 0, banden = 0, nieuwebanden = 0;
    // Sample index of each falling element drawn, in order: 0 for sample 1 and 1 for sample 2.
    std::vector<int> vallendesteekproef;
    tparenbron bron() const override { return b; }
    void tekensteekproef(bool) override { ++steekproeven; }
    void tekenvallendelement(int s, std::int32_t, std::int32_t) override
    {
        ++vallend;
        vallendesteekproef.push_back(s);
    }
    void tekenvallendestatistiek(std::int32_t) override { ++statistieken; }
    void tekenstatistieken(bool nieuw) override
    {
        ++banden;
        // banden counts every redraw of the bands, nieuwebanden just those asked for with nieuw
        // set.
        nieuwebanden += nieuw ? 1 : 0;
    }
};

// A run on a seeded generator and a clock that moves only when wacht is called. The clock function
// captures this, so a Proef must stay where it was built. The destructor puts the previous clock
// back before the members are destroyed.
struct Proef {
    explicit Proef(std::uint64_t zaad = 3)
    {
        // A fixed seed makes the samples the same on each run of the test.
        programRandom().seed(zaad);
        // The function reads nu at every call, so an increase in wacht is seen at once without any
        // real waiting.
        vorige = zetsimklok([this] { return nu; });
    }
    ~Proef() { zetsimklok(vorige); }
    void wacht(std::int64_t ms) { nu += ms; }

    std::int64_t nu = 1000;
    tklokbron vorige;
    // Declared before run, which keeps a reference to it: members are built in this order and
    // destroyed in the reverse, so the hooks outlive the run.
    Venster venster;
    tparenrun2 run{venster};
};

// Counts the pairs that still hold values of at least one sample. A pair counts as freed when both
// vectors are empty.
std::size_t metsteekproeven(const tparenrun2& run)
{
    std::size_t n = 0;
    for (const auto& p : run.uitkomsten())
        n += p->paar->waarden.empty() && p->paar->waarden2.empty() ? 0 : 1;
    return n;
}

} // namespace

TEST(PairRun, ANormalPopulationThePictureCannotDrawIsRefusedByName)
{
    struct Geval {
        const char* naam;
        long double sd1, sd2;
        QString tekst;
    };
    // The limit differs per population: 1e-8 itself is refused for population 1, while the last
    // part of this test accepts it for population 2.
    const Geval gevallen[] = {
        {"population 2 without spread", 1, 0, "The standard deviation of population 2 must be above 0."},
        {"population 1 at the limit", 1e-8L, 1, "The standard deviation of population 1 must be above 0."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::ScriptedDialogs dialogen;
        Proef r;
        // Set before Start, because the refusal is decided from what bron() returns at that
        // moment.
        r.venster.b.sd = {g.sd1, g.sd2};
        EXPECT_FALSE(r.run.startsimuleren());
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), g.tekst);
        EXPECT_FALSE(r.run.bezig());
        // A refused start leaves no pairs behind, so there is nothing half begun to clean up.
        EXPECT_TRUE(r.run.uitkomsten().empty());
        // Turbo can begin a run by itself, so it has to meet the same refusal. The scripted
        // dialogs are still in place to take its message.
        r.run.Button3Click();
        EXPECT_FALSE(r.run.bezig()) << "nor does Turbo";
        EXPECT_FALSE(r.run.turbobezig());
    }
    // population 2 may be exactly at the limit its picture draws
    test::ScriptedDialogs dialogen;
    Proef r;
    r.venster.b.sd = {1, 1e-8L};
    EXPECT_TRUE(r.run.startsimuleren());
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(PairRun, TheAnimationIntervalComesFromTheFirstSize)
{
    struct Geval {
        std::int32_t n1, n2, interval;
    };
    // With n1 = 6 the interval is round(1000 / 60) = 17 ms. The larger sizes do not follow that
    // formula: n1 = 10 gives 20, not 10. The n2 values are chosen to differ, so an interval taken
    // from n2 would show: n1 = 10 with n2 = 1 must give 20, while a first size of 1 gives 100.
    for (const Geval g : {Geval{1, 15, 100}, Geval{6, 15, 17}, Geval{10, 1, 20}, Geval{100, 6, 3}, Geval{1000, 6, 1}}) {
        SCOPED_TRACE(g.n1);
        Proef r;
        r.venster.b.n1 = g.n1;
        r.venster.b.n2 = g.n2;
        r.run.snelheidsknop(samplingsnelheid::normaal);
        ASSERT_TRUE(r.run.startsimuleren());
        EXPECT_EQ(r.run.timer2.interval, g.interval);
        EXPECT_TRUE(r.run.timer2.aan);
        // sample 2 keeps that interval
        while (r.run.vallend1())
            r.run.Timer2Timer();
        // The loop above ends although the clock stands still, so a tick moves the animation on
        // even when no time has passed.
        EXPECT_EQ(r.run.timer2.interval, g.interval);
    }
}

TEST(PairRun, OnePairAtNormalSpeedDropsSampleOneThenTwoThenItsStatistic)
{
    Proef r;
    r.venster.b.n1 = 2;
    r.venster.b.n2 = 3;
    // The speed is chosen before Start, so that the first pair is already animated at it.
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    const std::int32_t iv = r.run.timer2.interval; // round(1000 / 20) = 50 ms
    ASSERT_EQ(iv, 50);
    // The pointer stays usable through the test because the pairs are held by pointer in
    // uitkomsten(): drawing more pairs does not move this one.
    tuitkomst2* paar = r.run.huidige();
    ASSERT_NE(paar, nullptr);
    // zichtbaar of the pair concerns its statistic, which appears last. The elements of the
    // samples have a zichtbaar of their own.
    EXPECT_FALSE(paar->zichtbaar);
    // The first pair counts as shown from the start of its animation, not from its landing.
    EXPECT_EQ(r.run.getoond(), 1);
    // A tick of Timer1 during the animation makes no step.
    r.run.Timer1Timer();
    EXPECT_EQ(r.run.getoond(), 1);

    int tikken1 = 0;
    while (r.run.vallend1()) {
        // Exactly one interval passes before each tick, so one tick is one step and the counts
        // below are step counts: 2 elements times 10 steps is 20.
        r.wacht(iv);
        r.run.Timer2Timer();
        ++tikken1;
        // Checked only while sample 1 still falls, since the last tick of this loop hands over to
        // sample 2.
        if (r.run.vallend1()) EXPECT_TRUE(paar->paar->waarden2[0].zichtbaar == false);
    }
    EXPECT_EQ(tikken1, 20) << "ten steps per element of sample 1";
    EXPECT_TRUE(r.run.compleet1());
    for (const tposition& e : paar->paar->waarden)
        EXPECT_TRUE(e.zichtbaar);
    for (const tposition& e : paar->paar->waarden2)
        EXPECT_FALSE(e.zichtbaar) << "sample 2 begins from its first element";

    int tikken2 = 0;
    while (r.run.vallend()) {
        r.wacht(iv);
        r.run.Timer2Timer();
        ++tikken2;
    }
    // Three elements of ten steps each.
    EXPECT_EQ(tikken2, 30);
    for (const tposition& e : paar->paar->waarden2)
        EXPECT_TRUE(e.zichtbaar);
    // Once both samples lie, the timer changes to 100 ms for the fall of the statistic, whatever
    // the sample sizes were.
    EXPECT_EQ(r.run.timer2.interval, 100);
    // Both indices must occur among the recorded draws, which shows that each sample was drawn as
    // falling and did not merely become visible.
    for (std::size_t s : {0u, 1u})
        EXPECT_NE(std::find(r.venster.vallendesteekproef.begin(), r.venster.vallendesteekproef.end(), int(s)),
                  r.venster.vallendesteekproef.end());

    int tikken3 = 0;
    while (r.run.timer2.aan) {
        r.wacht(100);
        // Timer1 ticks in between on purpose: a next pair now would replace the one whose
        // statistic is still on its way.
        r.run.Timer1Timer(); // no step while the statistic falls
        EXPECT_EQ(r.run.getoond(), 1);
        r.run.Timer2Timer();
        ++tikken3;
    }
    EXPECT_EQ(tikken3, 10);
    // One draw fewer than there are ticks: the tenth tick places the statistic instead of drawing
    // it in the air.
    EXPECT_EQ(r.venster.statistieken, 9);
    EXPECT_TRUE(paar->zichtbaar);
    EXPECT_TRUE(r.run.geplaatst());
    r.run.Timer1Timer();
    EXPECT_EQ(r.run.getoond(), 2) << "only now does the next step come";
}

TEST(PairRun, TheAnimationCatchesUpWithMissedTicks)
{
    Proef r;
    r.venster.b.n1 = 6;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    const std::int32_t iv = r.run.timer2.interval;
    // The clock jumps 25 intervals and a single tick follows, so the step has to come from the
    // elapsed time and not from the number of ticks.
    r.wacht(25 * iv);
    r.run.Timer2Timer();
    // At ten steps per element, step 25 means that elements 0 and 1 have landed and element 2 is
    // halfway down.
    EXPECT_EQ(r.run.stap(), 25);
    EXPECT_EQ(r.run.huidige()->paar->waarden[1].zichtbaar, true);
    EXPECT_EQ(r.run.huidige()->paar->waarden[2].zichtbaar, false);
    // A thousand intervals is far more than the 60 steps of sample 1, so the step must be held at
    // its end.
    r.wacht(1000 * iv);
    r.run.Timer2Timer();
    EXPECT_TRUE(r.run.compleet1()) << "never past the end of sample 1";
}

TEST(PairRun, TurboFromIdleShowsAThousandPairsAndLeavesTimer1Off)
{
    for (std::int32_t snelheid : {samplingsnelheid::normaal, samplingsnelheid::snel, samplingsnelheid::stap}) {
        SCOPED_TRACE(snelheid);
        Proef r;
        r.run.snelheidsknop(snelheid);
        r.run.Button3Click();
        EXPECT_TRUE(r.run.bezig());
        // Turbo starts the run itself when none is going, and the first pair is included in the
        // thousand.
        EXPECT_EQ(r.run.getoond(), 1000);
        EXPECT_EQ(r.run.gesorteerd().count(), 1000);
        // Turbo leaves the chosen speed alone; it is not a speed of its own.
        EXPECT_EQ(r.run.snelheid(), snelheid);
        // The stock of pairs drawn ahead is full again after the jump.
        EXPECT_EQ(r.run.voorraad(), 25);
        EXPECT_FALSE(r.run.timer1.aan);
        EXPECT_FALSE(r.run.timer2.aan);
        // With 1000 pairs shown the first 999 have lost their samples, so the total less 999 is
        // what must remain.
        EXPECT_EQ(metsteekproeven(r.run), r.run.uitkomsten().size() - 999) << "only the newest and those ahead";
        if (snelheid == samplingsnelheid::stap) {
            EXPECT_TRUE(r.run.bediening.doorgaan);
            // At step speed this button asks for the next pair. At the timed speeds the same
            // button interrupts and continues.
            r.run.onderbrbuttonClick();
            EXPECT_EQ(r.run.getoond(), 1001) << "Next goes on";
        } else {
            // no pair comes until another speed button applies its speed
            const std::int32_t ander = snelheid == samplingsnelheid::snel ? samplingsnelheid::normaal
                                                                        : samplingsnelheid::snel;
            // It has to be a speed other than the current one, as that is what switches Timer1 on
            // again.
            r.run.snelheidsknop(ander);
            EXPECT_TRUE(r.run.timer1.aan);
            r.wacht(100);
            r.run.Timer1Timer();
            EXPECT_GT(r.run.getoond(), 1000);
        }
    }
}

TEST(PairRun, TurboDuringARunAddsAThousandAndTheRunGoesOn)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    r.wacht(300);
    r.run.Timer1Timer();
    const std::int32_t voor = r.run.getoond();
    // The first pair from Start plus four in 300 ms. A later 100 ms brings two, so one tick can
    // show several pairs.
    EXPECT_EQ(voor, 1 + 4);
    r.run.Button3Click();
    // 5 becomes 1005: the thousand comes on top of what was shown and is not a target to fill up
    // to.
    EXPECT_EQ(r.run.getoond(), voor + 1000);
    EXPECT_EQ(r.run.snelheid(), samplingsnelheid::snel);
    EXPECT_TRUE(r.run.timer1.aan);
    EXPECT_EQ(r.run.timer1.interval, 100);
    r.wacht(100);
    r.run.Timer1Timer();
    // The clock stood still during Turbo, so the next 100 ms bring their normal two pairs, 1007 in
    // all.
    EXPECT_EQ(r.run.getoond(), voor + 1000 + 2);
}

TEST(PairRun, StepSpeedAndTheCurrentSpeedButtonShowTheNextPair)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::stap);
    ASSERT_TRUE(r.run.startsimuleren());
    EXPECT_EQ(r.run.bediening.doorgaanhint, "Next");
    // At step speed no timer brings pairs. Timer2 still runs, for the animation.
    EXPECT_FALSE(r.run.timer1.aan);
    // the animation of the first pair is still going: Next waits for it
    r.run.snelheidsknop(samplingsnelheid::stap);
    EXPECT_EQ(r.run.getoond(), 1);
    while (r.run.timer2.aan) {
        r.wacht(100);
        r.run.Timer2Timer();
    }
    // Pressing the button of the speed already in use shows the next pair, now that nothing is
    // falling.
    r.run.snelheidsknop(samplingsnelheid::stap);
    EXPECT_EQ(r.run.getoond(), 2);

    // Normal: interrupt and continue on the run's own buttons
    r.run.snelheidsknop(samplingsnelheid::normaal);
    EXPECT_TRUE(r.run.timer1.aan);
    EXPECT_EQ(r.run.timer1.interval, 500);
    r.run.onderbrbuttonClick();
    // 2 is the state after the user's interruption and 0 that of a run going on.
    EXPECT_EQ(r.run.onderbreking(), 2);
    EXPECT_EQ(r.run.bediening.doorgaanhint, "Continue");
    r.run.onderbrbuttonClick();
    EXPECT_EQ(r.run.onderbreking(), 0);
}

TEST(PairRun, OnlyTheNewestShownPairAndThoseAheadKeepTheirSamples)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    while (r.run.getoond() < 100) {
        r.wacht(100);
        r.run.Timer1Timer();
    }
    const auto& u = r.run.uitkomsten();
    // The loop may pass 100, as a tick can show more than one pair. The index is therefore taken
    // from the count reached, less one for counting from 0.
    const std::size_t nieuwste = static_cast<std::size_t>(r.run.getoond() - 1);
    for (std::size_t i = 0; i < u.size(); ++i) {
        const bool heeft = !u[i]->paar->waarden.empty();
        // Compared both ways: pairs before the newest must be empty, and the newest with those
        // drawn ahead must not be.
        EXPECT_EQ(heeft, i >= nieuwste) << "pair " << i;
        if (heeft) EXPECT_EQ(u[i]->paar->waarden2.size(), 15u);
    }
    EXPECT_EQ(r.run.huidige(), u[nieuwste].get());
}

TEST(PairRun, StopShowsWhatIsPendingAndTheSwitchReplotsEveryPair)
{
    Proef r;
    r.venster.b.keuze = paarstatistiek::tgepoold;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    while (r.run.getoond() < 300) {
        r.wacht(100);
        r.run.Timer1Timer();
    }
    r.run.stopsimuleren();
    EXPECT_FALSE(r.run.bezig());
    EXPECT_TRUE(r.run.bediening.start);
    EXPECT_TRUE(r.run.bediening.instellingen);
    EXPECT_FALSE(r.run.timer1.aan);

    // The choice changes in the settings only; herplotten has to fetch it through bron() and apply
    // it to the pairs already there.
    r.venster.b.keuze = paarstatistiek::wilcoxon;
    r.run.herplotten();
    // The null distribution goes along with the statistic: from that of the pooled t to a normal
    // one for Wilcoxon.
    EXPECT_EQ(r.run.nul().verdeling.soort, verdelingsoort::normaal);
    EXPECT_EQ(r.run.gesorteerd().count(), r.run.getoond());
    std::vector<long double> w;
    for (std::int32_t i = 0; i < r.run.getoond(); ++i)
        w.push_back(r.run.uitkomsten()[static_cast<std::size_t>(i)]->rangsomw);
    // The expected order is built from the rangsomw of each pair. That is still there although the
    // samples of older pairs are gone, so switching needs no samples.
    std::sort(w.begin(), w.end());
    // Exact equality is meant: the sorted list must hold the stored values themselves, not
    // recomputed ones.
    for (std::size_t i = 0; i < w.size(); ++i)
        ASSERT_EQ(r.run.gesorteerd()[static_cast<int>(i)].waarde, w[i]) << i;
    for (const auto& p : r.run.uitkomsten())
        EXPECT_EQ(p->waarde, p->rangsomw) << "pairs drawn ahead too";
    // The axis has to take in every replotted value, so its range must be set again for the new
    // statistic.
    EXPECT_LE(r.run.bereik().laagste, w.front());
    EXPECT_GE(r.run.bereik().hoogste, w.back());
}
