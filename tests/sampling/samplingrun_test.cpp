// The run of the sampling window with a manual clock, the timers' step methods called by the
// test: Step, Normal and Fast, the falling dots, Stop, Turbo, the stock, refused starts, the test
// values, and the statistics of long seeded runs against their theoretical distributions.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/simklok.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/samplingrun.h"
#include "sampling/samplingtoetsen.h"
#include "goedheid.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Gives the run the choices a test has put in k, read afresh at each call of keuze. Tests can thus
// change a setting halfway through a run.
struct Venster : tsamplinghaken {
    tsamplingkeuze k;
    tsamplingkeuze keuze() const override { return k; }
};

// A run over a manual clock; the generator is seeded.
struct Proef {
    // The clock installed here reads nu through this object, so the destructor must put the
    // previous clock back before the object is gone. Objects nested in scope unwind in the right
    // order, each restoring the clock it found.
    explicit Proef(std::uint64_t zaad = 1)
    {
        programRandom().seed(zaad);
        vorige = zetsimklok([this] { return nu; });
    }
    ~Proef() { zetsimklok(vorige); }
    // Moves the time only. No timer fires by itself, so a test follows this with the TimerNTimer
    // call it wants to see act.
    void wacht(std::int64_t ms) { nu += ms; }

    std::int64_t nu = 1000;
    tklokbron vorige;
    Venster venster;
    // Built from venster, which therefore has to be declared above it.
    tsamplingrun run{venster};
};

} // namespace

TEST(SamplingRun, StepShowsTheFirstSampleAtOnceAndOneMorePerNext)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::stap);
    ASSERT_TRUE(r.run.startsimuleren());
    EXPECT_EQ(r.run.getoond(), 1);
    EXPECT_EQ(r.run.bediening.nummer, "1");
    EXPECT_TRUE(r.run.bediening.nummerzichtbaar);
    EXPECT_EQ(r.run.bediening.doorgaanhint, "Next");
    EXPECT_TRUE(r.run.bediening.doorgaan);
    EXPECT_FALSE(r.run.bediening.onderbreken);
    EXPECT_FALSE(r.run.bediening.start);
    EXPECT_FALSE(r.run.bediening.instellingen);
    // Step moves on by clicks alone, so the ticking timer stays off and the interrupt button gives
    // way to Next.
    EXPECT_FALSE(r.run.timer1.aan);
    for (int i = 2; i <= 5; ++i) {
        r.run.onderbrbuttonClick();
        EXPECT_EQ(r.run.getoond(), i);
        EXPECT_EQ(r.run.gesorteerd().count(), i);
    }
    r.run.Timer1Timer(); // Step has no ticking timer; a stray tick makes no step
    EXPECT_EQ(r.run.getoond(), 5);
}

// A tick in Fast makes round(ms / 100) + 1 steps, with ms counted from the previous step, and at
// most 11. At the start no time has passed, which leaves the single first sample.
TEST(SamplingRun, FastCatchesUpWithTheClock)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    EXPECT_EQ(r.run.getoond(), 1) << "0 ms since the previous step";
    EXPECT_TRUE(r.run.timer1.aan);
    EXPECT_EQ(r.run.timer1.interval, 100);
    struct Stap {
        std::int64_t ms;
        std::int32_t erbij;
    };
    // round(2.5) is 2, halves to even: 250 ms gives 2 + 1.
    const Stap stappen[] = {{250, 3}, {300, 4}, {2000, 11}};
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.ms);
        const std::int32_t voor = r.run.getoond();
        r.wacht(s.ms);
        r.run.Timer1Timer();
        EXPECT_EQ(r.run.getoond() - voor, s.erbij);
    }
    EXPECT_TRUE(r.run.huidige()->zichtbaar) << "Fast shows the current sample at once";
    EXPECT_FALSE(r.run.timer2.aan);
}

// Follows one sample through its three timers: timer2 lets the values fall, then timer3 brings
// down the statistic, and only after that does a tick of timer1 draw the next sample. The test
// calls each step method itself and moves the clock only for the fall.
TEST(SamplingRun, NormalLetsTheValuesFallForThreeSecondsThenTheStatisticForTwentyTicks)
{
    Proef r;
    r.venster.k.omvang = 10;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    EXPECT_EQ(r.run.timer1.interval, 500);
    EXPECT_EQ(r.run.timer2.interval, 20) << "2000 / (10 n) ms for n = 10";
    ASSERT_TRUE(r.run.timer2.aan);
    tuitkomst* u = r.run.huidige();
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->zichtbaar);
    // Ten values in three seconds is one per 300 ms. Nine rounds leave the last value in the air,
    // so timer2 must still be running and timer1 must be held back.
    for (int tik = 1; tik <= 9; ++tik) {
        r.wacht(300);
        r.run.Timer2Timer();
        const auto gevallen = std::count_if(u->waarden.begin(), u->waarden.end(), [](const tposition& w) { return w.zichtbaar; });
        EXPECT_EQ(gevallen, tik) << "one value per 300 ms";
        r.run.Timer1Timer();
        EXPECT_EQ(r.run.getoond(), 1) << "no step while the values fall";
    }
    // The tenth value lands, which is the moment timer2 hands over to timer3.
    r.wacht(300);
    r.run.Timer2Timer();
    EXPECT_TRUE(std::all_of(u->waarden.begin(), u->waarden.end(), [](const tposition& w) { return w.zichtbaar; }));
    EXPECT_FALSE(r.run.timer2.aan);
    ASSERT_TRUE(r.run.timer3.aan);
    EXPECT_EQ(r.run.timer3.interval, 200);
    // Nineteen ticks keep the statistic falling; the twentieth, after the loop, lands it. At 200
    // ms per tick that is four seconds.
    for (int tik = 1; tik < 20; ++tik) {
        r.run.Timer3Timer();
        ASSERT_TRUE(r.run.timer3.aan) << "tick " << tik;
        r.run.Timer1Timer();
        EXPECT_EQ(r.run.getoond(), 1);
    }
    r.run.Timer3Timer();
    EXPECT_FALSE(r.run.timer3.aan);
    // Only now does the outcome itself count as visible; its separate values were visible since
    // the end of timer2.
    EXPECT_TRUE(u->zichtbaar);
    EXPECT_TRUE(r.run.gesorteerd().kentallenkopie->geldig);
    r.run.Timer1Timer();
    EXPECT_EQ(r.run.getoond(), 2) << "the next tick steps";
}

TEST(SamplingRun, NormalSpeedWithBothBarChartsKeepsStepping)
{
    Proef r;
    r.run.bediening.histogram = true;
    r.run.bediening.histogramsample = true;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    // Starts at 2 because the start has already shown sample 1. Each round plays one whole cycle
    // of timer2, timer3 and timer1, in that order; timer1 would make no step while either of the
    // others is still busy.
    for (int stap = 2; stap <= 4; ++stap) {
        EXPECT_TRUE(r.run.timer1.aan);
        // The full three seconds pass at once, so a single tick of timer2 drops all the values.
        r.wacht(3000);
        r.run.Timer2Timer();
        r.venster.k.verdelingzichtbaar = false; // the statistic then lands at once
        r.run.Timer3Timer();
        r.run.Timer1Timer();
        EXPECT_EQ(r.run.getoond(), stap);
    }
}

TEST(SamplingRun, StopDuringTheFallingDotsShowsTheWholeSample)
{
    Proef r;
    r.venster.k.omvang = 20;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    // 100 ms is a small part of the three-second fall, so the sample is certainly incomplete when
    // Stop comes.
    r.wacht(100);
    r.run.Timer2Timer();
    tuitkomst* u = r.run.huidige();
    ASSERT_FALSE(std::all_of(u->waarden.begin(), u->waarden.end(), [](const tposition& w) { return w.zichtbaar; }));
    // Stop finishes the fall rather than dropping the sample, and turns off all three timers so
    // that no late tick touches a run that has ended. The buttons return to their idle state.
    r.run.stopsimuleren();
    EXPECT_TRUE(std::all_of(u->waarden.begin(), u->waarden.end(), [](const tposition& w) { return w.zichtbaar; }));
    EXPECT_FALSE(r.run.bezig());
    EXPECT_FALSE(r.run.timer1.aan || r.run.timer2.aan || r.run.timer3.aan);
    EXPECT_TRUE(r.run.bediening.start);
    EXPECT_TRUE(r.run.bediening.instellingen);
    EXPECT_TRUE(r.run.bediening.verwijderen);
    EXPECT_FALSE(r.run.bediening.stop || r.run.bediening.onderbreken || r.run.bediening.doorgaan);
}

// Turbo means two things. From idle the count is the total to reach, with the first sample
// included; in a running run it is added to what is shown. Hence 1000 after the first click and
// 2000 after the second.
TEST(SamplingRun, TurboStartsARunOrAddsItsCountAndForcesTheBarChartAbove1500)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::stap);
    r.run.Button3Click();
    EXPECT_TRUE(r.run.bezig());
    EXPECT_EQ(r.run.getoond(), 1000) << "idle, Turbo shows its count in all";
    EXPECT_EQ(r.run.snelheid(), samplingsnelheid::stap) << "the speed comes back";
    EXPECT_EQ(r.run.voorraad(), 25);
    EXPECT_FALSE(r.run.bediening.histogram) << "1024 outcomes";
    r.run.Button3Click();
    EXPECT_EQ(r.run.getoond(), 2000) << "running, Turbo adds its count";
    // Past 1500 outcomes the bar chart goes on and its switch is disabled, so the user cannot go
    // back to separate dots. Turbo also turns on the normal approximation.
    EXPECT_TRUE(r.run.bediening.histogram);
    EXPECT_FALSE(r.run.bediening.histogramaan);
    EXPECT_TRUE(r.run.bediening.normalebenadering);
    EXPECT_TRUE(r.run.staafgeforceerd());
    EXPECT_EQ(r.run.gesorteerd().count(), 2000);
    r.run.onderbrbuttonClick();
    EXPECT_EQ(r.run.getoond(), 2001) << "Step goes on after the burst";
    // The run is stopped before it is cleared. Clearing has to release the switch as well as the
    // chart, or the next small run would remain a bar chart.
    r.run.stopsimuleren();
    r.run.schoonmaken();
    EXPECT_FALSE(r.run.bediening.histogram) << "clearing undoes a forced bar chart";
    EXPECT_TRUE(r.run.bediening.histogramaan);
}

// Takes a burst apart into turbobegin and a turbostap, so that the state between slices can be
// seen. Button3Click in the other tests comes back with the whole burst done.
TEST(SamplingRun, ABurstInSlicesEndsWithStop)
{
    Proef r;
    r.venster.k.omvang = 500;
    r.run.turbobegin();
    ASSERT_TRUE(r.run.turbobezig());
    EXPECT_TRUE(r.run.bediening.burst);
    // A slice with no time to spend must still make progress, otherwise a slow machine could never
    // finish a burst. The default count is far from reached after it, so the burst is still on.
    r.run.turbostap(0); // one outcome at least
    ASSERT_TRUE(r.run.turbobezig());
    // A timer tick or a click between two slices would add samples behind the burst's back, so
    // both are ignored until it ends.
    r.run.Timer1Timer();
    r.run.onderbrbuttonClick();
    EXPECT_TRUE(r.run.turbobezig()) << "the run controls do nothing during a burst";
    r.run.stopsimuleren();
    EXPECT_FALSE(r.run.turbobezig());
    EXPECT_FALSE(r.run.bediening.burst);
    EXPECT_EQ(r.run.voorraad(), 25);
    // Stop closes the burst by showing the outcomes already drawn, so shown and drawn are equal.
    // It does not go on to the requested count.
    EXPECT_EQ(r.run.getoond(), static_cast<std::int32_t>(r.run.uitkomsten().size()))
        << "Stop shows what is in stock, no more";
}

// Guards the memory rule of a long run: old outcomes lose their separate values but keep their
// statistics, from which the distribution can still be replotted.
TEST(SamplingRun, ARefillFreesTheValuesOfAllButTheFourteenNewestOutcomes)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::stap);
    ASSERT_TRUE(r.run.startsimuleren());
    for (int i = 2; i <= 101; ++i)
        r.run.onderbrbuttonClick();
    ASSERT_EQ(r.run.getoond(), 101);
    ASSERT_EQ(r.run.uitkomsten().size(), 125u) << "refills at 1, 26, 51, 76 and 101";
    for (std::size_t i = 0; i < 125; ++i) {
        const tuitkomst& u = *r.run.uitkomsten()[i];
        // The last refill comes at sample 101, when 100 outcomes exist. Of those the fourteen
        // newest, 87 to 100, keep their values, and the 25 just drawn, 101 to 125, have theirs
        // too. Everything before 87 is empty.
        const bool houdt = i + 1 >= 87;
        EXPECT_EQ(u.waarden.size(), houdt ? 6u : 0u) << "outcome " << i + 1;
        EXPECT_EQ(u.aantal, 6) << "the statistics stay";
    }
}

TEST(SamplingRun, RefusedStartsSayWhyAndStartNothing)
{
    // Each row spoils one setting of an otherwise acceptable default choice, so the message can
    // only come from that setting.
    struct Geval {
        const char* naam;
        std::function<void(tsamplingkeuze&)> zet;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {"sample of 10000", [](auto& k) { k.omvang = 10000; }, "Sample too large"},
        {"normal sd 0", [](auto& k) { k.parameters.sd = 0; }, "The standard deviation of the population must be above 0."},
        {"uniform to = from", [](auto& k) { k.soort = populatiesoort::uniform, k.parameters.totreal = 0; },
         "\"To\" must be above \"From\"."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Has to exist before the start is tried, since it catches the message that would
        // otherwise wait for a user.
        test::ScriptedDialogs dialogen;
        Proef r;
        g.zet(r.venster.k);
        EXPECT_FALSE(r.run.startsimuleren());
        // Counted before the Turbo click below, so this is the one message of the ordinary start.
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), g.tekst);
        EXPECT_FALSE(r.run.bezig());
        EXPECT_TRUE(r.run.uitkomsten().empty());
        EXPECT_TRUE(r.run.bediening.start);
        r.run.Button3Click();
        EXPECT_FALSE(r.run.bezig()) << "nor does Turbo";
        EXPECT_FALSE(r.run.turbobezig());
    }
}

// Covers the divisions by zero in the test formulas. A result is either replaced by a plain number
// (0 for z, 6 for t) or marked as having no value, which heeftwaarde reports.
TEST(SamplingRun, TestValuesWhereTheFormulasHaveNoValue)
{
    Proef r;
    r.run.tabel.vuleigen({}, 40); // every value 40
    r.venster.k.soort = populatiesoort::eigen;
    r.venster.k.toetspagina = true;
    r.venster.k.toets = samplingtoets::t;
    ASSERT_TRUE(r.run.startsimuleren());
    const tuitkomst& u = *r.run.huidige();
    EXPECT_EQ(u.ttoets, 6) << "a constant sample above mu";
    EXPECT_EQ(u.waarde, 6);
    // Six values of 40 against mu 0 and sigma 1 give z = 40 / (1 / sqrt(6)), about 97.98. The
    // z-test takes its spread from the setting, so a constant sample is no problem for it.
    EXPECT_NEAR(static_cast<double>(u.ztoets), 40 * std::sqrt(6.0), 1e-9);
    // Chi-square is (n - 1) times the sample variance over the hypothesised one. A variance of 0
    // makes it a true 0, not an undefined value.
    EXPECT_EQ(u.chitoets, 0);

    struct Geval {
        const char* naam;
        std::function<void(tsamplingkeuze&)> zet;
        std::function<bool(const tuitkomst&)> klopt;
    };
    // At p0 = 0 or 1 the standard error sqrt(p0 (1 - p0) / n) is 0, hence the fixed z. One value
    // has no sample spread, which t and chi-square need, while z does without it.
    const Geval gevallen[] = {
        {"sigma 0 gives z = 0", [](auto& k) { k.zsigma = 0; }, [](const tuitkomst& x) { return x.ztoets == 0; }},
        {"sigma0 0 leaves chi-square undefined", [](auto& k) { k.chisigma0 = 0; },
         [](const tuitkomst& x) { return !heeftwaarde(x.chitoets); }},
        {"p0 = 0 gives z = 0", [](auto& k) { k.soort = populatiesoort::proporties, k.p0 = 0; },
         [](const tuitkomst& x) { return x.ztoets == 0; }},
        {"p0 = 1 gives z = 0", [](auto& k) { k.soort = populatiesoort::proporties, k.p0 = 1; },
         [](const tuitkomst& x) { return x.ztoets == 0; }},
        {"one value: no t and no chi-square", [](auto& k) { k.omvang = 1; },
         [](const tuitkomst& x) { return !heeftwaarde(x.ttoets) && !heeftwaarde(x.chitoets) && heeftwaarde(x.ztoets); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A fresh run for each row, so no setting leaks into the next. It lives inside the scope
        // of r: its constructor saves the clock of r and its destructor gives it back.
        Proef s;
        g.zet(s.venster.k);
        ASSERT_TRUE(s.run.startsimuleren());
        EXPECT_TRUE(g.klopt(*s.run.huidige()));
    }
}

TEST(SamplingRun, ASampleOfOneWithTheTTestPlotsNothing)
{
    Proef r;
    r.venster.k.omvang = 1;
    r.venster.k.toetspagina = true;
    r.venster.k.toets = samplingtoets::t;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    // 1000 ms gives 10 + 1 steps, which with the first sample makes the 12 below.
    r.wacht(1000);
    r.run.Timer1Timer();
    EXPECT_EQ(r.run.getoond(), 12);
    // Samples are shown and counted even though their t has no value; such values stay out of the
    // sorted list. Being shown and being plotted are therefore separate counts.
    EXPECT_EQ(r.run.gesorteerd().count(), 0) << "nothing plotted";
    // Degrees of freedom are n - 1, so 0 here, and a t distribution with none has no density to
    // draw or to take shares from.
    EXPECT_EQ(vrijheidsgraden(r.run.toetsverdeling()), 0);
    EXPECT_FALSE(modelkanstot(r.run.toetsverdeling(), 0)) << "no density, no model shares";
    // With nothing to plot, the axis keeps the plain range from -3 to 3.
    EXPECT_EQ(r.run.laagste(), -3);
    EXPECT_EQ(r.run.hoogste(), 3) << "undefined values do not widen the range";
}

TEST(SamplingRun, TheTestPageReplotsTheShownOutcomes)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    r.wacht(1000);
    r.run.Timer1Timer();
    ASSERT_EQ(r.run.getoond(), 12);
    r.venster.k.toetspagina = true;
    r.venster.k.toets = samplingtoets::chikwadraat;
    // The change of page takes effect in two calls: the first sets up the distribution that goes
    // with the chosen test, the second finds the range of the axis.
    r.run.verdelingaanpassen();
    r.run.grenzenbepalen();
    // The first refill drew 25 outcomes, of which 12 are shown. The 13 in stock must not turn up
    // in the plot.
    EXPECT_EQ(r.run.gesorteerd().count(), 12) << "only the shown outcomes";
    long double som = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(r.run.uitkomsten()[i]->waarde, r.run.uitkomsten()[i]->chitoets);
        som += r.run.uitkomsten()[i]->chitoets;
    }
    EXPECT_NEAR(static_cast<double>(r.run.gesorteerd().kentallen->som), static_cast<double>(som), 1e-9);
    // With 5 degrees of freedom chi-square has mean 5 and sd sqrt(10), so three sd below the mean
    // is about -4.49. A chi-square cannot be negative, so the range is cut off at 0.
    EXPECT_EQ(r.run.laagste(), 0) << "5 - 3 sqrt(10) is negative";
}

// Compares 2000 samples of six standard normal values with theory by Kolmogorov-Smirnov p-values.
// The seed is fixed, so the outcome is the same each time; a change in the order in which random
// numbers are drawn gives other samples and other p-values.
TEST(SamplingRun, StatisticsOfALongRunFollowTheirTheory)
{
    Proef r(2024);
    r.venster.k.turbo = 2000;
    r.run.Button3Click();
    ASSERT_EQ(r.run.getoond(), 2000);
    std::vector<double> gem, z, t, chi;
    for (std::size_t i = 0; i < 2000; ++i) {
        const tuitkomst& u = *r.run.uitkomsten()[i];
        gem.push_back(static_cast<double>(u.gemiddelde));
        z.push_back(static_cast<double>(u.ztoets));
        t.push_back(static_cast<double>(u.ttoets));
        chi.push_back(static_cast<double>(u.chitoets));
    }
    // The mean of six values with sd 1 has sd 1 / sqrt(6), about 0.408.
    EXPECT_GT(test::kspwaarde(gem, [](double x) { return test::pnorm(x, 0, 1 / std::sqrt(6.0)); }), 0.001);
    EXPECT_GT(test::kspwaarde(z, [](double x) { return test::pnorm(x); }), 0.001);
    // studentrechts gives the right tail, while the comparison needs the share to the left, hence
    // 1 minus it. The 5 is n - 1.
    EXPECT_GT(test::kspwaarde(t, [](double x) { return 1 - static_cast<double>(studentrechts(5, x)); }), 0.001);
    EXPECT_GT(test::kspwaarde(chi, [](double x) { return x <= 0 ? 0 : 1 - static_cast<double>(chikwadraatrechts(5, x)); }),
              0.001);
    // The counter-check: the means held against a spread of 1 must be rejected. Without it, a test
    // that accepts everything would pass the four lines above.
    EXPECT_LT(test::kspwaarde(gem, [](double x) { return test::pnorm(x); }), 0.001) << "the spread of the means is told";
}

TEST(SamplingRun, CountsOfGreenFollowTheBinomial)
{
    Proef r(77);
    r.venster.k.soort = populatiesoort::proporties;
    r.venster.k.parameters.proportie = 0.3L;
    r.venster.k.omvang = 20;
    r.venster.k.turbo = 2000;
    r.run.Button3Click();
    ASSERT_EQ(r.run.getoond(), 2000);
    // A sample of 20 can hold 0 to 20 successes, so there are 21 cells, indexed by the count
    // itself.
    std::vector<double> tellen(21, 0), verwacht(21, 0);
    for (std::size_t i = 0; i < 2000; ++i) {
        const tuitkomst& u = *r.run.uitkomsten()[i];
        ASSERT_EQ(u.waarde, u.successen) << "Count Green is plotted";
        tellen[static_cast<std::size_t>(u.successen)] += 1;
    }
    // The expected number per cell is 2000 C(20, k) 0.3^k 0.7^(20 - k), with the factorials
    // written as tgamma(n + 1). For k = 6 that is 2000 x 0.1916, about 383.
    for (int k = 0; k <= 20; ++k)
        verwacht[static_cast<std::size_t>(k)] =
            2000 * std::tgamma(21.0) / (std::tgamma(k + 1.0) * std::tgamma(21.0 - k)) * std::pow(0.3, k) * std::pow(0.7, 20 - k);
    EXPECT_GT(test::chipwaarde(tellen, verwacht), 0.001);
    EXPECT_LE(r.run.laagstegroen(), r.run.hoogstegroen());
}

// The rows form one story on a single run: each action starts from the state the row before it
// left, so their order cannot be changed.
TEST(SamplingRun, InterruptAndTheSpeedButtonOfTheCurrentSpeed)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    struct Stap {
        const char* naam;
        std::function<void()> doe;
        // The expected onderbreking: 0 while running, 1 while Step waits for Next, 2 when
        // interrupted. Interrupt is on offer only at 0 and Continue or Next only at the other two,
        // so the two buttons are never enabled together.
        std::int32_t stand;
        bool stapt;
    };
    const Stap stappen[] = {
        {"Interrupt", [&] { r.run.onderbrbuttonClick(); }, 2, false},
        {"Continue", [&] { r.run.onderbrbuttonClick(); }, 0, true},
        {"the Fast button again pauses", [&] { r.run.snelheidsknop(samplingsnelheid::snel); }, 2, false},
        {"and again goes on", [&] { r.run.snelheidsknop(samplingsnelheid::snel); }, 0, true},
        {"Step waits for Next", [&] { r.run.snelheidsknop(samplingsnelheid::stap); }, 1, false},
    };
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.naam);
        s.doe();
        EXPECT_EQ(r.run.onderbreking(), s.stand);
        EXPECT_EQ(r.run.bediening.onderbreken, s.stand == 0);
        EXPECT_EQ(r.run.bediening.doorgaan, s.stand != 0);
        const std::int32_t voor = r.run.getoond();
        // Enough time for a running Fast run to step, so a count that stays the same is due to the
        // interruption and not to the clock.
        r.wacht(100);
        r.run.Timer1Timer();
        EXPECT_EQ(r.run.getoond() > voor, s.stapt);
    }
    EXPECT_EQ(r.run.bediening.doorgaanhint, "Next");
}

TEST(SamplingRun, ASampleAbove1000ValuesIsShownAsABarChart)
{
    // Both sides of the limit: 1000 values are still drawn as dots, 1001 become a bar chart. The
    // values themselves are kept in either case.
    for (const std::int32_t n : {1000, 1001}) {
        Proef r;
        r.venster.k.omvang = n;
        ASSERT_TRUE(r.run.startsimuleren());
        EXPECT_EQ(r.run.bediening.histogramsample, n > 1000) << n;
        EXPECT_EQ(r.run.huidige()->waarden.size(), static_cast<std::size_t>(n));
    }
}

// In Step and Normal the markers keep the summary of the samples before the new one until its
// statistic has landed: the copy is taken before the summary is computed anew. Fast copies the
// new summary at once.
TEST(SamplingRun, TheMarkersSummaryIsThePreviousOneUntilTheStatisticLands)
{
    for (const std::int32_t snelheid : {samplingsnelheid::stap, samplingsnelheid::normaal}) {
        Proef r;
        r.run.snelheidsknop(snelheid);
        ASSERT_TRUE(r.run.startsimuleren());
        // Taken while there is one sample, whose mean is also the whole summary at that moment.
        // The copy must still hold it after the second sample has come.
        const long double eerste = r.run.uitkomsten()[0]->gemiddelde;
        if (snelheid == samplingsnelheid::normaal) {
            // More than the three seconds of the fall, so one tick of timer2 completes it. With
            // the distribution hidden one tick of timer3 lands the statistic, and timer1 then
            // draws sample 2, whose own statistic has not landed yet.
            r.wacht(5000);
            r.run.Timer2Timer();
            r.venster.k.verdelingzichtbaar = false;
            r.run.Timer3Timer();
            r.run.Timer1Timer();
        } else {
            r.run.onderbrbuttonClick();
        }
        ASSERT_EQ(r.run.getoond(), 2) << snelheid;
        const long double tweede = r.run.uitkomsten()[1]->gemiddelde;
        // With means of 0.2 and 0.6 the copy would still say 0.2, while the new summary already
        // says 0.4.
        EXPECT_EQ(r.run.gesorteerd().kentallenkopie->gemiddelde, eerste) << snelheid << ": the copy holds the first only";
        EXPECT_TRUE(r.run.gesorteerd().kentallenkopie->geldig) << "two samples in the list";
        EXPECT_NEAR(static_cast<double>(r.run.gesorteerd().kentallen->gemiddelde), static_cast<double>((eerste + tweede) / 2), 1e-12);
    }
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::snel);
    ASSERT_TRUE(r.run.startsimuleren());
    r.wacht(100);
    r.run.Timer1Timer();
    ASSERT_GE(r.run.getoond(), 2);
    // Fast has no falling statistic to wait for, so the copy and the summary are the same at once.
    EXPECT_EQ(r.run.gesorteerd().kentallenkopie->gemiddelde, r.run.gesorteerd().kentallen->gemiddelde);
}

// Above 1500 drawn outcomes the bar chart is forced, even where the plotted values never fill
// the sorted list (a sample of one has no standard deviation).
TEST(SamplingRun, MoreThan1500OutcomesForceTheBarChart)
{
    Proef r;
    r.venster.k.omvang = 1;
    // The standard deviation of a single value has no value, so the sorted list stays empty
    // throughout. The limit must therefore look at the outcomes drawn and not at the list.
    r.venster.k.kental = 1;
    r.run.snelheidsknop(samplingsnelheid::stap);
    ASSERT_TRUE(r.run.startsimuleren());
    // Outcomes come 25 at a time, so 1500 exist as soon as sample 1476 is shown. The second
    // condition clicks on until those are all shown, which makes the next click the one that
    // refills to 1525.
    while (r.run.uitkomsten().size() < 1500 || r.run.getoond() % 25 != 0)
        r.run.onderbrbuttonClick();
    ASSERT_EQ(r.run.uitkomsten().size(), 1500u);
    ASSERT_EQ(r.run.gesorteerd().count(), 0);
    EXPECT_FALSE(r.run.bediening.histogram) << "1500 outcomes";
    r.run.onderbrbuttonClick();
    ASSERT_EQ(r.run.uitkomsten().size(), 1525u);
    EXPECT_TRUE(r.run.bediening.histogram);
    EXPECT_FALSE(r.run.bediening.histogramaan);
    EXPECT_TRUE(r.run.staafgeforceerd());
    EXPECT_FALSE(r.run.bediening.normalebenadering) << "only Turbo adds the normal approximation";
}

// A Turbo click during an interrupted run leaves it interrupted.
TEST(SamplingRun, TurboKeepsAnInterruptedRunInterrupted)
{
    Proef r;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    // In Normal this click interrupts, whereas in Step the same button asks for the next sample.
    r.run.onderbrbuttonClick();
    ASSERT_EQ(r.run.onderbreking(), 2);
    r.venster.k.turbo = 100;
    r.run.Button3Click();
    // The run counts as running although it is interrupted, so Turbo adds its 100 to the one
    // sample shown.
    EXPECT_EQ(r.run.getoond(), 101);
    EXPECT_EQ(r.run.snelheid(), samplingsnelheid::normaal);
    EXPECT_EQ(r.run.onderbreking(), 2);
    EXPECT_EQ(r.run.bediening.doorgaanhint, "Continue");
    EXPECT_TRUE(r.run.bediening.doorgaan);
    EXPECT_FALSE(r.run.bediening.onderbreken);
    // Ample time for a step at Normal speed, so only the interruption holds the run back.
    r.wacht(5000);
    r.run.Timer1Timer();
    EXPECT_EQ(r.run.getoond(), 101) << "no step until Continue";
}

// The values fall at least a tenth of a value per tick, however little time has passed.
TEST(SamplingRun, TheFallingValuesAdvanceEveryTick)
{
    Proef r;
    r.venster.k.omvang = 10;
    r.run.snelheidsknop(samplingsnelheid::normaal);
    ASSERT_TRUE(r.run.startsimuleren());
    ASSERT_EQ(r.run.dotteller(), 0);
    // dotteller counts in tenths of a value, and each tick adds at least one. After 25 ticks it
    // stands at 2.5 values, so two have landed and the third is halfway.
    for (int tik = 1; tik <= 25; ++tik) {
        r.run.Timer2Timer(); // the clock stands still
        EXPECT_EQ(r.run.dotteller(), tik);
    }
    tuitkomst* u = r.run.huidige();
    EXPECT_EQ(std::count_if(u->waarden.begin(), u->waarden.end(), [](const tposition& w) { return w.zichtbaar; }), 2);
}
