// The run controls of the simulation windows without a window: the state table, the keys and
// the Fast catch-up against a manual clock.
#include <gtest/gtest.h>

#include <functional>

#include "core/simklok.h"
#include "core/simstand.h"

using namespace pm;

namespace {

// A clock the test moves by hand.
class ManualClock {
public:
    // The lambda keeps a pointer to this object, so the destructor must put the previous source
    // back before now disappears. Tests declare the clock ahead of the tsimstand so that begin()
    // already reads the manual time.
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// Counts its steps; a step may move the clock.
class Counter : public tsimhaken {
public:
    // A false return makes begin() fail, which lets a test refuse a run.
    bool startsimuleren() override { return allowBegin; }
    void stopsimuleren() override { ++stops; }
    void volgendestap(bool drawn) override
    {
        (drawn ? drawnSteps : silentSteps)++;
        // Called after counting, so the hook sees totals that include the current step; an empty
        // function is skipped because calling it would throw.
        if (onStep) onStep();
    }
    bool allowBegin = true;
    int stops = 0, drawnSteps = 0, silentSteps = 0;
    std::function<void()> onStep;
};

// Fast here means a step every 5 ms of clock time, with missed steps made up. Tests pass speed 2
// to select it.
tsimsnelheden fastCatchUp(int fast = 5)
{
    return {tstapsoort::volgende, 1000, fast, tsnelsoort::inhalen, false, false};
}

} // namespace

// States 1 and 2 enable the same buttons and differ only in the hint on the resume button. State 0
// also covers having no run, so running is needed to tell the two apart.
TEST(SimulationStateTable, ButtonsPerState)
{
    struct Case {
        const char* what;
        std::uint8_t state;
        bool running, before;
        bool begin, interrupt, resume, stop;
        const char* hint;
    };
    const Case cases[] = {
        {"no run", 0, false, false, true, false, false, false, ""},
        {"no run, Interrupt enabled before the first run", 0, false, true, true, true, false, false, ""},
        {"running", 0, true, false, false, true, false, true, ""},
        {"waiting for Next", 1, true, false, false, false, true, true, "Next"},
        {"interrupted", 2, true, false, false, false, true, true, "Continue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tknopstand k = knoppenstand(c.state, c.running, c.before);
        EXPECT_EQ(k.begin, c.begin);
        EXPECT_EQ(k.interrupt, c.interrupt);
        EXPECT_EQ(k.verder, c.resume);
        EXPECT_EQ(k.stop, c.stop);
        EXPECT_EQ(k.verderhint, QString::fromLatin1(c.hint));
    }
}

// Follows one run through its states: waiting (1), running (0), interrupted (2) and stopped. The
// counters carry over from step to step, so the order of the calls matters.
TEST(SimulationStateTable, StepWaitsForNextAndMakesOneStepPerPress)
{
    Counter w;
    tsimstand s(w, {tstapsoort::volgende, 500, 10}, 0);
    ASSERT_TRUE(s.begin());
    EXPECT_FALSE(s.timeraan);
    EXPECT_EQ(s.toestand, 1);
    EXPECT_EQ(s.verderhint, "Next");
    s.tik();
    s.tik();
    EXPECT_EQ(w.drawnSteps, 0) << "no step without Next";
    // One handler serves three purposes: it makes a step in state 1, interrupts in state 0 and
    // continues in state 2.
    s.onderbrbuttonClick();
    s.onderbrbuttonClick();
    EXPECT_EQ(w.drawnSteps, 2);
    EXPECT_EQ(s.toestand, 1) << "Next stays waiting";
    // Choosing the current speed returns false and makes no step itself: the count is 2 before
    // this call and 3 after the single tick below.
    EXPECT_FALSE(s.kiessnelheid(0)) << "the pressed speed acts as Next";
    ASSERT_TRUE(s.kiessnelheid(1));
    EXPECT_TRUE(s.timeraan);
    EXPECT_EQ(s.interval, 500);
    EXPECT_EQ(s.toestand, 0);
    s.tik();
    EXPECT_EQ(w.drawnSteps, 3);
    s.onderbrbuttonClick();
    EXPECT_EQ(s.toestand, 2);
    EXPECT_EQ(s.verderhint, "Continue");
    s.tik();
    EXPECT_EQ(w.drawnSteps, 3) << "an interrupted run makes no step";
    s.stop();
    EXPECT_FALSE(s.bezig);
    EXPECT_EQ(w.stops, 1);
    EXPECT_TRUE(s.knoppen().begin);
}

// With itemperitem the timer would run from the start even at speed 0, so a refused begin must
// leave bezig false and make no step.
TEST(SimulationStateTable, RefusedBeginStartsNothing)
{
    Counter w;
    w.allowBegin = false;
    tsimstand s(w, {tstapsoort::itemperitem, 1000, 100, tsnelsoort::interval, false, true}, 0);
    EXPECT_FALSE(s.begin());
    EXPECT_FALSE(s.bezig);
    EXPECT_EQ(w.drawnSteps, 0);
}

TEST(SimulationStateTable, InterruptBeforeTheFirstRunOnlyDisablesItself)
{
    Counter w;
    tsimstand s(w, {tstapsoort::volgende, 1000, 5, tsnelsoort::inhalen, true, false}, 1);
    EXPECT_TRUE(s.knoppen().interrupt);
    // Without a run there is nothing to interrupt, so the click just switches the button off and
    // must neither start a run nor make a step.
    s.onderbrbuttonClick();
    EXPECT_FALSE(s.knoppen().interrupt);
    EXPECT_FALSE(s.bezig);
    EXPECT_EQ(w.drawnSteps + w.silentSteps, 0);
}

// simtoets decides from its arguments alone. The mode selects which keys count, and slower and
// faster stop at speeds 0 and 2 instead of wrapping round.
TEST(SimulationKeys, PerModeWhileRunningAndIdle)
{
    using A = ttoetsactie;
    using M = ttoetsmodus;
    struct Case {
        const char* what;
        M mode;
        bool running;
        int key;
        char text;
        int speed;
        A::soort want;
        int wantSpeed;
    };
    // doorlaten leaves the key to others, while opvangen swallows it without acting; the idle rows
    // for alle and rustweg show the difference.
    const Case cases[] = {
        {"Esc stops", M::alle, true, Qt::Key_Escape, 27, 1, A::stoppen, 0},
        {"Space interrupts", M::alle, true, Qt::Key_Space, ' ', 1, A::onderbreken, 0},
        {"comma slower", M::alle, true, Qt::Key_Comma, ',', 2, A::kiessnelheid, 1},
        {"< slower", M::alle, true, Qt::Key_Less, '<', 1, A::kiessnelheid, 0},
        {"nothing below Step", M::alle, true, Qt::Key_Comma, ',', 0, A::kiessnelheid, 0},
        {"period faster", M::alle, true, Qt::Key_Period, '.', 0, A::kiessnelheid, 1},
        {"> faster", M::alle, true, Qt::Key_Greater, '>', 1, A::kiessnelheid, 2},
        {"nothing above Fast", M::alle, true, Qt::Key_Period, '.', 2, A::kiessnelheid, 2},
        {"1 is Step", M::alle, true, Qt::Key_1, '1', 2, A::kiessnelheid, 0},
        {"3 is Fast", M::alle, true, Qt::Key_3, '3', 0, A::kiessnelheid, 2},
        {"other keys pass", M::alle, true, Qt::Key_A, 'a', 1, A::doorlaten, 0},
        {"idle: Space passes", M::alle, false, Qt::Key_Space, ' ', 1, A::doorlaten, 0},
        {"idle: 3 passes", M::alle, false, Qt::Key_3, '3', 1, A::doorlaten, 0},
        {"idle: Esc passes", M::alle, false, Qt::Key_Escape, 27, 1, A::doorlaten, 0},
        {"banks idle: every key discarded", M::rustweg, false, Qt::Key_A, 'a', 0, A::opvangen, 0},
        {"banks running: Space", M::rustweg, true, Qt::Key_Space, ' ', 0, A::onderbreken, 0},
        {"grid: Space", M::spatie, true, Qt::Key_Space, ' ', 0, A::onderbreken, 0},
        {"grid: Esc passes", M::spatie, true, Qt::Key_Escape, 27, 0, A::doorlaten, 0},
        {"grid: 3 passes", M::spatie, true, Qt::Key_3, '3', 0, A::doorlaten, 0},
        {"rain: no key handling", M::geen, true, Qt::Key_Space, ' ', 0, A::doorlaten, 0},
        {"ball pool: as all", M::eigen, true, Qt::Key_Escape, 27, 0, A::stoppen, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ttoetsactie a = simtoets(c.key, QChar(c.text), c.running, c.speed, c.mode);
        EXPECT_EQ(a.wat, c.want);
        // The speed has meaning just for this action; the 0 in the other rows is filler and is not
        // compared.
        if (c.want == A::kiessnelheid) {
            EXPECT_EQ(a.snelheid, c.wantSpeed);
        }
    }
}

TEST(SimulationCatchUp, MakesTheMissedStepsWithoutDrawingThenOneDrawn)
{
    ManualClock clock;
    Counter w;
    tsimstand s(w, fastCatchUp(), 2);
    ASSERT_TRUE(s.begin());
    EXPECT_EQ(s.starttijd, 0);
    EXPECT_EQ(s.startaantal, 0);
    // These steps happen at time 0, so they put the run ahead of the clock. At 100 ms, 20 steps
    // are due and 12 have been made.
    for (int i = 0; i < 12; ++i) s.stap(true);
    // Clears the test's own tally but not the count inside the machine, so the drawn step checked
    // below belongs to the tick alone.
    w.drawnSteps = 0;
    clock.now = 100;
    s.tik();
    // 100 ms / 5 ms - 12 steps = 8 behind: 9 without drawing and one drawn.
    EXPECT_EQ(w.silentSteps, 9);
    EXPECT_EQ(w.drawnSteps, 1);
}

TEST(SimulationCatchUp, ContinuingAfterAnInterruptionMakesNoBurst)
{
    ManualClock clock;
    Counter w;
    tsimstand s(w, fastCatchUp(), 2);
    ASSERT_TRUE(s.begin());
    clock.now = 10;
    s.tik();
    s.onderbrbuttonClick();
    ASSERT_EQ(s.toestand, 2);
    // The pause is worth 400 steps of 5 ms. Continuing must leave that time out of the reckoning,
    // or the next tick would try to make them all.
    clock.now += 2000;
    s.onderbrbuttonClick();
    ASSERT_EQ(s.toestand, 0);
    w.silentSteps = w.drawnSteps = 0;
    s.tik();
    EXPECT_LE(w.silentSteps, 1);
    EXPECT_EQ(w.drawnSteps, 1);
}

TEST(SimulationCatchUp, ASlowStepCannotMakeATickRunAway)
{
    ManualClock clock;
    Counter w;
    // Each step takes 20 ms while a new one falls due every 5 ms, so catching up can never succeed
    // and only the time limit inhaalgrens ends the loop.
    w.onStep = [&] { clock.now += 20; };
    tsimstand s(w, fastCatchUp(), 2);
    ASSERT_TRUE(s.begin());
    for (int tick = 0; tick < 30; ++tick) {
        const std::int64_t before = clock.now;
        const int stepsBefore = w.silentSteps + w.drawnSteps;
        s.tik();
        // The undrawn steps stop at 250 ms; the drawn one and the step that crossed it add 40.
        EXPECT_LE(clock.now - before, inhaalgrens + 40) << "tick " << tick;
        // Guards the other side of the limit: a tick that is hopelessly behind must still make at
        // least one step.
        EXPECT_GT(w.silentSteps + w.drawnSteps, stepsBefore) << "the run goes on";
    }
    EXPECT_TRUE(s.bezig);
}

// wachtstand turns a speed and the settings into timer, interval and state. Normal takes the 700
// and Fast the 30 from the settings, while Step depends on the tstapsoort; with bankinterval the
// timer runs although the state is waiting.
TEST(SimulationStateTable, EachSpeedSetsItsTimerAndState)
{
    struct Case {
        const char* what;
        std::int32_t speed;
        tstapsoort step;
        bool timer;
        std::int32_t interval;
        std::uint8_t state;
    };
    const Case cases[] = {
        {"Step waits for Next with the timer off", 0, tstapsoort::volgende, false, 0, 1},
        {"Step of runs of experiments: an item every 10 ms", 0, tstapsoort::itemperitem, true, itemstapinterval, 0},
        {"Step with a timer that never fires", 0, tstapsoort::bankinterval, true, bankstapinterval, 1},
        {"Normal", 1, tstapsoort::volgende, true, 700, 0},
        {"Fast", 2, tstapsoort::itemperitem, true, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const twachtstand w = wachtstand(c.speed, {c.step, 700, 30});
        EXPECT_EQ(w.timeraan, c.timer);
        // With the timer off the interval has no meaning, so the 0 in the first row is not
        // compared.
        if (c.timer)
            EXPECT_EQ(w.interval, c.interval);
        EXPECT_EQ(w.toestand, c.state);
    }
    // A machine keeps its last interval while Step has the timer off.
    Counter w;
    tsimstand s(w, {tstapsoort::volgende, 700, 30}, 1);
    ASSERT_TRUE(s.begin());
    EXPECT_EQ(s.interval, 700);
    // Switching to Step during a run turns the timer off but leaves the 700 from Normal in place.
    s.kiessnelheid(0);
    EXPECT_FALSE(s.timeraan);
    EXPECT_EQ(s.interval, 700);
    EXPECT_EQ(s.verderhint, "Next");
}
