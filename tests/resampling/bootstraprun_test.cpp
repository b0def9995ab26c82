// The run of the bootstrap window without its widgets: the statistics per mode and choice, a
// seeded run against the exact bootstrap, the animation against a manual clock, the grids'
// texts and edits on the model's lists, the files and the start file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <numeric>

#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "resampling/bootstraprun.h"
#include "support/loopbackserver.h"
#include "support/testsupport.h"
#include "resamplinghulp.h"

using namespace pm;

namespace {

// Puts a settable time in place of the simulation clock for as long as the object lives, and
// restores the previous source afterwards. The installed function holds a pointer to this object,
// so the object must not be copied or moved. Declaring it before the run makes it outlive the run.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// Each word becomes one line, so a line made here cannot contain a blank. An empty text gives an
// empty list.
QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

const char* const elf = "12.1 14.3 9.8 11.0 15.6 13.2 10.4 12.9 16.8 11.7 13.9";

// A model with small lists and a run on it. The model is declared first because the run is
// constructed with its address. The run starts on the example data, so kiesmodus comes last in the
// constructor, to parse the lists just filled in.
struct Opstelling {
    explicit Opstelling(std::int32_t modus = 0) : run(&model)
    {
        model.lijst1 = regels(elf);
        model.lijstA = regels("3.1 4.5 2.2 5.8 4.0");
        model.lijstB = regels("5.1 6.3 4.4");
        model.lijstX = regels("1 2 3 4 5");
        model.lijstY = regels("2.1 3.9 6.2 8.1 9.8");
        model.keuzeeen = 0;
        model.keuzetwee = 0;
        model.keuzeregressie = 1;
        run.kiesmodus(modus);
    }
    tBoot model;
    tbootstraprun run;
};

// Chooses the speed, then starts: 0 drops ball by ball, 1 set by set, and 2 collects resamples
// without animation. The assertion inside leaves only this helper when it fails, not the test that
// called it.
void start(tbootstraprun& r, std::int32_t snelheid)
{
    r.SpeedButton0Click(snelheid);
    ASSERT_TRUE(r.StartbuttonClick());
}

// Fast steps through the step timer until n resamples are collected or the run ended.
void draaisnel(tbootstraprun& r, std::int32_t n)
{
    // The test on bezig ends the loop when the run reaches its maximum before n resamples. Without
    // it the loop would never finish.
    while (r.bezig() && r.aantalresamples < n)
        r.Timer1Timer();
}

// The counts start at zero for each resample, so their sum is the number of balls landed so far in
// the current one.
std::int32_t getrokkentotaal(const tBoot& m) { return std::accumulate(m.getrokken.begin(), m.getrokken.end(), 0); }

// ---- Statistics per mode and choice ---------------------------------------------------------

TEST(BootstrapRun, TheObservedStatisticFollowsModeAndChoice)
{
    struct Geval {
        std::int32_t modus, keuze;
        // A pointer to the model's field names the expected statistic, so each pair of mode and
        // choice is compared with the value the parse itself worked out.
        long double tBoot::*veld;
    } gevallen[] = {
        {0, 0, &tBoot::gemiddelde}, {0, 1, &tBoot::mediaan},          {1, 0, &tBoot::verschil},
        {1, 1, &tBoot::mediaanverschil}, {2, 0, &tBoot::constante}, {2, 1, &tBoot::helling},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.modus << ' ' << g.keuze);
        Opstelling f(g.modus);
        f.run.kieskeuze(g.modus, g.keuze);
        EXPECT_EQ(f.run.waargenomen, f.model.*g.veld);
        EXPECT_NE(f.run.waargenomen, ongedefinieerd);
        programRandom().seed(3);
        start(f.run, 2);
        f.run.stopbuttonClick();
        // Start at the fast speed already collects the first resample, so there is an outcome
        // without any tick of the timer.
        const auto u = f.run.uitkomsten.at(0);
        // An outcome holds the statistics of both choices, with choice 0 at index 0 and choice 1
        // at index 1. That is why a change of choice can be answered from the stored outcomes.
        EXPECT_EQ(f.run.statistiek(u), u[static_cast<std::size_t>(g.keuze)]);
    }
}

// ---- A seeded run against the exact bootstrap -----------------------------------------------

TEST(BootstrapRun, FiveThousandResamplesOfOneSampleMatchTheExactBootstrap)
{
    Opstelling f;
    programRandom().seed(20);
    start(f.run, 2);
    draaisnel(f.run, 5000);
    f.run.stopbuttonClick();
    EXPECT_EQ(f.run.uitlezing.label42, QStringLiteral("5000"));
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("5000"));
    const int d = f.model.toondecimalen + 2;
    EXPECT_EQ(f.run.uitlezing.label38.section('.', 1).size(), d);
    // Four standard errors of the mean over 5000 resamples: 4 * 0.6239 / sqrt(5000) = 0.035. For
    // the standard deviation the relative error is about 1 / sqrt(10000), so four of them give
    // 0.04.
    EXPECT_NEAR(f.run.uitlezing.label38.toDouble(), 12.881818, 0.035);
    EXPECT_NEAR(f.run.uitlezing.label39.toDouble() / 0.6238799, 1.0, 0.04);

    f.run.kieskeuze(0, 1); // median: a recount, no new resamples
    EXPECT_EQ(f.run.aantalresamples, 5000);
    EXPECT_EQ(f.run.waargenomen, 12.9L);
    // 12.9 is the sixth of eleven values, so a median of at most 12.9 needs six or more draws with
    // chance 6/11 each. The value is the middle one, which makes the chance on the right side the
    // same.
    EXPECT_NEAR(f.run.aantallinks / 5000.0, 0.621369, 0.028);
    EXPECT_NEAR(f.run.aantalrechts / 5000.0, 0.621369, 0.028);
    int gelijk = 0;
    for (const auto& u : f.run.uitkomsten)
        gelijk += u[1] == 12.9L;
    EXPECT_GT(gelijk, 0);
    // A resample whose median equals the observed 12.9 counts on the left and on the right. The
    // two counts therefore exceed 5000 by exactly the number of ties.
    EXPECT_EQ(f.run.aantallinks + f.run.aantalrechts, 5000 + gelijk);
}

TEST(BootstrapRun, TheMaximumStopsAfterTheLastResampleAndZeroHasNoLimit)
{
    Opstelling een;
    een.run.maxaantal = 1;
    start(een.run, 2);
    EXPECT_EQ(een.run.aantalresamples, 1);
    EXPECT_EQ(een.run.uitlezing.label66, QStringLiteral("1"));
    // Start has already taken the one resample allowed. The run is ended by the next tick, which
    // must not draw another.
    een.run.Timer1Timer();
    EXPECT_FALSE(een.run.bezig());
    EXPECT_EQ(een.run.aantalresamples, 1);
}

TEST(BootstrapRun, NoLimitPassesTheRoomOf10001Resamples)
{
    Opstelling f;
    // Zero means no limit. Going to 10050 takes the list of outcomes past the 10001 in the test's
    // name, so it has to keep growing.
    f.run.maxaantal = 0;
    start(f.run, 2);
    draaisnel(f.run, 10050);
    EXPECT_TRUE(f.run.bezig());
    EXPECT_EQ(f.run.aantalresamples, 10050);
    EXPECT_EQ(f.run.uitkomsten.size(), 10050u);
    f.run.stopbuttonClick();
}

// ---- Start -----------------------------------------------------------------------------------

TEST(BootstrapRun, StartRefusesDataThatCannotRun)
{
    // Each case spoils only the lists of its own mode. Group B keeps the numbers of the set-up, so
    // the second case fails on group A alone, and the last one parses well but has no spread in x.
    struct Geval {
        std::int32_t modus;
        const char *een, *a, *x, *y;
        const char* melding;
    } gevallen[] = {
        {0, "", "1 2", "1 2", "1 2", "List must contain numbers"},
        {1, "1", "", "1 2", "1 2", "Both lists should contain numbers"},
        {1, "1", "1,2,3", "1 2", "1 2", "Wrong number in list"},
        {2, "1", "1 2", "", "", "List must contain numbers"},
        {2, "1", "1 2", "2 2", "1 5", "The x values must not all be equal"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        Opstelling f(g.modus);
        // The lists change after kiesmodus and are not parsed again here, so Start has to parse
        // them itself to notice the fault.
        f.model.lijst1 = regels(g.een);
        f.model.lijstA = regels(g.a);
        f.model.lijstX = regels(g.x);
        f.model.lijstY = regels(g.y);
        test::ScriptedDialogs dialogen;
        EXPECT_FALSE(f.run.StartbuttonClick());
        EXPECT_FALSE(f.run.bezig());
        EXPECT_EQ(f.run.aantalresamples, 0);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), QString::fromUtf8(g.melding));
    }
}

TEST(BootstrapRun, AWrongTwoSampleLineIsMarkedInItsGrid)
{
    Opstelling f(1);
    f.model.lijstA = regels("4 1,2,3 5");
    f.run.kiesmodus(1);
    // Rows count from 1 below the header, so the bad line "1,2,3" is row 2. The same row of group
    // B must stay unmarked, although the two groups are parsed together.
    EXPECT_FALSE(bootgridfout(f.model, tbootgrid::groepA, 1));
    EXPECT_TRUE(bootgridfout(f.model, tbootgrid::groepA, 2));
    EXPECT_FALSE(bootgridfout(f.model, tbootgrid::groepB, 2));
}

TEST(BootstrapRun, EveryRegressionResampleHasALine)
{
    Opstelling f(2);
    // Half of the plain draws from two pairs take the same pair twice and have no line. The run
    // must not collect those, so all 200 outcomes lie on the line through (1, 2) and (3, 8).
    f.model.lijstX = regels("1 3");
    f.model.lijstY = regels("2 8");
    programRandom().seed(5);
    start(f.run, 2);
    draaisnel(f.run, 200);
    f.run.stopbuttonClick();
    ASSERT_EQ(f.run.uitkomsten.size(), 200u);
    for (const auto& u : f.run.uitkomsten) {
        EXPECT_NEAR(static_cast<double>(u[0]), -1.0, 1e-12);
        EXPECT_NEAR(static_cast<double>(u[1]), 3.0, 1e-12);
    }
    EXPECT_TRUE(std::isfinite(static_cast<double>(f.run.som)));
    // The sum follows the chosen statistic, here the slope: 200 times 3. A single undefined value
    // in it would spoil the mean and the standard deviation of the whole run.
    EXPECT_NEAR(static_cast<double>(f.run.som), 600.0, 1e-9);
}

// ---- The animation -------------------------------------------------------------------------

TEST(BootstrapRun, BallByBallEachNextDropsOneBallAndRaisesItsCount)
{
    ManualClock klok;
    Opstelling f;
    start(f.run, 0);
    const std::int32_t n = 11;
    EXPECT_EQ(f.run.huidigebal, 0);
    for (std::int32_t b = 0; b < n; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(getrokkentotaal(f.model), b);
        // A ball is still falling after one second and has landed after two. The count rises only
        // on landing, so during the fall it is still b.
        klok.now += 1000;
        f.run.Timer2Timer();
        EXPECT_EQ(f.run.valplek, b); // still falling
        klok.now += 1000;
        f.run.Timer2Timer();
        EXPECT_EQ(getrokkentotaal(f.model), b + 1);
        // After a landing the animation timer stops, and the run waits for Next before it drops
        // another ball.
        EXPECT_FALSE(f.run.timer2aan);
        f.run.onderbrbuttonClick(); // Next
    }
    // After the last ball: 1 s waiting, 1 s flying.
    EXPECT_TRUE(f.run.timer2aan);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("...."));
    klok.now += 900;
    // At 0.9 s the full resample is still being shown, and -100 means that the dot is not out yet.
    // At 1.5 s it is flying, and at 2.1 s it has arrived and the result replaces the dots of the
    // label.
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.dotx, -100);
    klok.now += 600;
    f.run.Timer2Timer();
    EXPECT_NE(f.run.dotx, -100);
    klok.now += 600;
    f.run.Timer2Timer();
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
    EXPECT_EQ(getrokkentotaal(f.model), n);
    // Next during a fall lands the ball at once.
    f.run.onderbrbuttonClick();
    // Next after a finished resample draws a new one. Its counts start again at zero, so the total
    // below is 1 and not 12.
    EXPECT_EQ(f.run.aantalresamples, 2);
    klok.now += 500;
    f.run.Timer2Timer();
    f.run.onderbrbuttonClick();
    // Only half a second of the fall has passed, so this count comes from the button and not from
    // the clock.
    EXPECT_EQ(getrokkentotaal(f.model), 1);
    f.run.stopbuttonClick();
}

TEST(BootstrapRun, SetBySetFallsShowsFliesAndRearmsTheStepTimer)
{
    struct Geval {
        const char* waarden;
        std::int64_t valduur;
    } gevallen[] = {{elf, 10000}, {"1 2 3 4 5 6 7 8", 8000}};
    // Eight balls take 8000 ms together, but eleven take 10000 and not 11000, so the time per ball
    // shrinks in the larger set.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.valduur);
        ManualClock klok;
        Opstelling f;
        f.model.lijst1 = regels(g.waarden);
        start(f.run, 1);
        const std::int32_t n = f.model.aantal;
        EXPECT_EQ(f.run.valduur, g.valduur);
        // The step timer is off during the animation. If it kept ticking, it would draw a new
        // resample while the balls of this one were falling.
        EXPECT_FALSE(f.run.timer1aan);
        klok.now = g.valduur / 2;
        f.run.Timer2Timer();
        EXPECT_GT(getrokkentotaal(f.model), 0);
        EXPECT_LT(getrokkentotaal(f.model), n);
        // Measured from the end of the fall, the balls are on show at 1 s, the dot flies at 3 s,
        // the result stands at 5 s, and at 6.1 s the animation is over.
        klok.now = g.valduur + 1000;
        f.run.Timer2Timer();
        EXPECT_EQ(getrokkentotaal(f.model), n);
        EXPECT_EQ(f.run.dotx, -100); // on show
        klok.now = g.valduur + 3000;
        f.run.Timer2Timer();
        EXPECT_NE(f.run.dotx, -100); // flying
        klok.now = g.valduur + 5000;
        f.run.Timer2Timer();
        EXPECT_TRUE(f.run.timer2aan); // the result stays
        EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
        klok.now = g.valduur + 6100;
        f.run.Timer2Timer();
        EXPECT_FALSE(f.run.timer2aan);
        // The end of the animation hands control back to the step timer, whose next tick takes the
        // second resample.
        EXPECT_TRUE(f.run.timer1aan);
        EXPECT_EQ(f.run.timer1interval, 500);
        f.run.Timer1Timer();
        EXPECT_EQ(f.run.aantalresamples, 2);
        f.run.stopbuttonClick();
    }
}

TEST(BootstrapRun, TwoSamplesSetBySetDropOnlyGroupABallByBall)
{
    ManualClock klok;
    Opstelling f(1);
    start(f.run, 1);
    const std::int32_t a = f.model.aantalA;
    // One millisecond before the end only balls of group A have been dropped, and the places from
    // a onwards, those of group B, are still empty. At the end group B lands in one go.
    klok.now = f.run.valduur - 1;
    f.run.Timer2Timer();
    EXPECT_LT(f.run.valplek, a);
    for (std::int32_t p = a; p < a + f.model.aantalB; ++p)
        EXPECT_FALSE(f.model.steekproef[static_cast<std::size_t>(p)]->geplaatst);
    klok.now = f.run.valduur;
    f.run.Timer2Timer();
    EXPECT_EQ(getrokkentotaal(f.model), a + f.model.aantalB);
    f.run.stopbuttonClick();
}

TEST(BootstrapRun, TheLineMapNeverIndexesPastTheResample)
{
    for (std::int32_t snelheid : {0, 1}) {
        SCOPED_TRACE(snelheid);
        ManualClock klok;
        Opstelling f(1);
        // "1e5" counts as a value when whole lines are read but yields no ball. That makes aantal
        // 3 + 3 = 6 while only 2 + 3 = 5 balls exist, so a loop that ran to aantal would index
        // past the resample.
        f.model.lijstA = regels("3.1 1e5 2.2");
        f.run.kiesmodus(1);
        ASSERT_NE(f.model.aantal, f.model.aantalA + f.model.aantalB);
        start(f.run, snelheid);
        const std::int32_t n = f.model.aantalA + f.model.aantalB;
        // The bound on the steps makes the test fail, instead of hang, when the run stops making
        // progress.
        for (int i = 0; i < 400 && f.run.aantalresamples < 3; ++i) {
            klok.now += 100;
            f.run.Timer2Timer();
            // When no animation is running, the next step comes from the Next button at speed 0
            // and from the step timer at speed 1.
            if (!f.run.timer2aan) {
                if (snelheid == 0)
                    f.run.onderbrbuttonClick();
                else if (f.run.timer1aan)
                    f.run.Timer1Timer();
            }
            EXPECT_LE(getrokkentotaal(f.model), n);
            EXPECT_LE(f.run.valplek, n - 1);
        }
        EXPECT_EQ(f.run.aantalresamples, 3);
        f.run.stopbuttonClick();
        // The loop ends as soon as the third resample has begun, so Stop has to land its remaining
        // balls.
        EXPECT_EQ(getrokkentotaal(f.model), n);
    }
}

TEST(BootstrapRun, ASpeedChangeFinishesTheAnimationAtOnce)
{
    ManualClock klok;
    Opstelling f;
    start(f.run, 1);
    // Three of the ten seconds have passed, so some balls have landed and others have not when the
    // speed changes.
    klok.now = 3000;
    f.run.Timer2Timer();
    f.run.SpeedButton0Click(2);
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_EQ(f.run.huidigebal, -1);
    EXPECT_EQ(getrokkentotaal(f.model), 11);
    // The resample in progress is finished and counted once, not thrown away or drawn again. The
    // step timer then goes on at 5 ms, where set by set uses 500.
    EXPECT_EQ(f.run.klaaraantal, 1);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
    EXPECT_TRUE(f.run.timer1aan);
    EXPECT_EQ(f.run.timer1interval, 5);
    f.run.stopbuttonClick();
}

TEST(BootstrapRun, ThePressedBallByBallButtonGoesOnFromTheCurrentBall)
{
    ManualClock klok;
    Opstelling f;
    start(f.run, 0);
    klok.now = 1000;
    f.run.Timer2Timer();
    ASSERT_EQ(f.run.valplek, 0);
    // Pressing the speed that is already chosen acts as Next: ball 0 lands at once and ball 1
    // starts to fall. No new resample is drawn, so the number of resamples stays 1.
    f.run.SpeedButton0Click(0);
    EXPECT_EQ(f.run.aantalresamples, 1);
    EXPECT_EQ(getrokkentotaal(f.model), 1);
    EXPECT_EQ(f.run.huidigebal, 1);
    EXPECT_TRUE(f.run.timer2aan);
    f.run.stopbuttonClick();
}

TEST(BootstrapRun, AfterStopThePressedSpeedButtonFreesTheResampleBalls)
{
    ManualClock klok;
    Opstelling f;
    start(f.run, 0);
    f.run.stopbuttonClick();
    EXPECT_TRUE(bootgridbewerkbaar(tbootgrid::een, 1, f.run.bezig()));
    // The resample that was being animated had eleven places, and after this edit and parse the
    // model has two values. An animation that went on from the old state would refer to balls that
    // no longer exist.
    f.model.lijst1 = regels("1 2");
    f.run.kiesmodus(0);
    f.run.SpeedButton0Click(0);
    // A late tick of the animation timer must not revive the stopped run either.
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.aantalresamples, 0);
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_EQ(f.run.huidigebal, -1);
}

// ---- The grids -----------------------------------------------------------------------------

TEST(BootstrapGrids, EditsGrowTheListsAndChangeTheStatistics)
{
    // Text in the last row of a list adds six rows: 11 becomes 17, 3 becomes 9 and 5 becomes 11.
    // An edit higher up, or one in the row-number column, leaves the length alone.
    struct Geval {
        tbootgrid grid;
        std::int32_t rij, kolom;
        const char* tekst;
        qsizetype lengte; // of the edited list after the edit
    } gevallen[] = {
        {tbootgrid::een, 11, 1, "20", 17},    {tbootgrid::een, 2, 1, "", 11},
        {tbootgrid::groepB, 3, 1, "9", 9},    {tbootgrid::regressie, 5, 2, "7", 11},
        {tbootgrid::regressie, 1, 0, "7", 5},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(g.grid) << ' ' << g.rij << ' ' << g.tekst);
        Opstelling f;
        const QStringList a = f.model.lijstA;
        bootgridzet(f.model, g.grid, g.rij, g.kolom, QString::fromUtf8(g.tekst));
        if (g.grid == tbootgrid::regressie) {
            EXPECT_EQ(f.model.lijstX.size(), g.lengte);
            // The x and y lists grow together even when only a y cell is edited. Otherwise a row
            // of the grid would have only one of its two lines.
            EXPECT_EQ(f.model.lijstY.size(), g.lengte);
        } else {
            EXPECT_EQ(bootgridrijen(f.model, g.grid), g.lengte);
        }
        if (g.grid == tbootgrid::groepB)
            EXPECT_EQ(f.model.lijstA, a);
        // Column 0 holds the row numbers and takes no edits, so there the typed text is not
        // expected back.
        if (bootgridbewerkbaar(g.grid, g.kolom, false))
            EXPECT_EQ(bootgridtekst(f.model, g.grid, g.rij, g.kolom, false), QString::fromUtf8(g.tekst));
    }
}

TEST(BootstrapGrids, AnEmptiedCellKeepsItsRowAndShowsNoCount)
{
    Opstelling f;
    bootgridzet(f.model, tbootgrid::een, 2, 1, QStringLiteral("x"));
    f.run.kiesmodus(0);
    // "x" is no number, so ten of the eleven lines give a value. The line itself stays in the
    // list, which keeps row 3 on 9.8 instead of moving it up.
    EXPECT_EQ(f.model.aantal, 10);
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::een, 2, 0, false), QStringLiteral("2"));
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::een, 3, 1, false), QStringLiteral("9.8"));
    start(f.run, 2);
    EXPECT_FALSE(bootgridbewerkbaar(tbootgrid::een, 1, f.run.bezig()));
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::een, 0, 2, true), QStringLiteral("Count"));
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::een, 2, 2, true), QString());
    int som = 0;
    for (std::int32_t r = 1; r <= 11; ++r)
        som += bootgridtekst(f.model, tbootgrid::een, r, 2, true).toInt();
    // The row without a value shows an empty count, which toInt reads as 0. The other ten rows
    // together account for the ten draws of the resample.
    EXPECT_EQ(som, 10);
    f.run.stopbuttonClick();
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::een, 0, 2, false), QString());
}

TEST(BootstrapGrids, GroupBCountsAreOffsetByTheLinesOfGroupA)
{
    Opstelling f(1);
    // With one value in group B, its only place must draw it, so the count is 1 whatever the seed.
    // Its line comes after the five of group A, so a lookup without that offset would read a count
    // of group A.
    f.model.lijstB = regels("5.1");
    f.run.kiesmodus(1);
    start(f.run, 2);
    // the single B value is drawn at each of its places
    EXPECT_EQ(bootgridtekst(f.model, tbootgrid::groepB, 1, 2, true), QStringLiteral("1"));
    f.run.stopbuttonClick();
}

// ---- Files ---------------------------------------------------------------------------------

TEST(BootstrapFiles, OpenOfADamagedFileKeepsTheLostDataAndNamesTheFile)
{
    QTemporaryDir map;
    const QString stuk = map.filePath("stuk.boot");
    tBoot goed;
    // Nine bytes hold the version, the count of the first list and half of the first line's
    // length, so the read breaks off inside that list.
    ASSERT_TRUE(test::schrijfbestand(stuk, test::bytesvan(goed).left(9)));
    huidigeboot = std::make_unique<tBoot>();
    huidigeboot->lijst1 = regels("7 8 9");
    test::ScriptedDialogs dialogen;
    EXPECT_FALSE(openboot(stuk));
    EXPECT_EQ(huidigeboot->lijst1, regels("7 8 9"));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(stuk));

    const QString heel = map.filePath("heel.boot");
    ASSERT_TRUE(huidigeboot->bewaar(heel));
    // The list is changed after the save, so that getting 7 8 9 back proves that the file was read
    // and replaced the current model.
    huidigeboot->lijst1 = regels("1");
    EXPECT_TRUE(openboot(heel));
    EXPECT_EQ(huidigeboot->lijst1, regels("7 8 9"));
    // The current model is shared by the whole program, so it is released here and later tests do
    // not start with this data.
    huidigeboot.reset();
}

TEST(BootstrapFiles, AFailedSaveIsReportedAndKeepsTheEarlierFile)
{
    QTemporaryDir map;
    const QString bestand = map.filePath("bestand");
    ASSERT_TRUE(test::schrijfbestand(bestand, "x"));
    tBoot m;
    test::ScriptedDialogs dialogen;
    // The path goes through a regular file as if it were a directory, so the file cannot be
    // created.
    EXPECT_FALSE(bewaarboot(m, 900, bestand + "/in.boot"));
    EXPECT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(test::leesbestand(bestand), QByteArray("x"));
}

TEST(BootstrapFiles, TheStartFileIsReadByAddressOrNameWithOneMessage)
{
    QTemporaryDir map;
    tBoot bron;
    bron.lijst1 = regels("4 5");
    test::LoopbackServer server;
    server.route("/les/een.boot", test::LoopbackServer::ok(test::bytesvan(bron)));
    struct Geval {
        QString naam;
        const char* lijst1; // nullptr: the example
        std::size_t meldingen;
    } gevallen[] = {
        {server.url("/les/een.boot"), "4 5", 0},
        {server.url("/les/weg.boot"), nullptr, 1},
        {map.filePath("weg.boot"), nullptr, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        // The start file is read when there is no current model yet, so each case has to clear it
        // first.
        huidigeboot.reset();
        startbestandbootstrap = g.naam;
        test::ScriptedDialogs dialogen;
        tBoot& m = bootstrapmodel();
        EXPECT_EQ(m.lijst1, g.lijst1 ? regels(g.lijst1) : tBoot().lijst1);
        EXPECT_EQ(m.modus, 0);
        EXPECT_EQ(dialogen.shown().size(), g.meldingen);
        // The second call must return the model made by the first. Reading the start file again
        // would replace data in use and repeat the message, which the count after it rules out.
        EXPECT_EQ(&bootstrapmodel(), &m);
        EXPECT_EQ(dialogen.shown().size(), g.meldingen);
    }
    huidigeboot.reset();
}

} // namespace
