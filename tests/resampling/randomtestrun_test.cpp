// The run of the randomisation-test window without its widgets: the run states with this
// window's row, the animation against a manual clock, and the statistics a seeded run collects.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/format.h"
#include "core/simklok.h"
#include "platform/random.h"
#include "resampling/randomtestrun.h"
#include "support/loopbackserver.h"
#include "support/testsupport.h"
#include "resamplinghulp.h"

#include <QTemporaryDir>

using namespace pm;

namespace {

// Replaces the program's simulation clock by one that stands still until a test assigns now, so
// that the animation can be checked at exact moments. The installed source reads now through this
// object's address: the object has to stay where it is until the destructor has put the previous
// source back.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 0;

private:
    tklokbron previous_;
};

// Empty parts are skipped, so an empty text gives an empty list and not a list with one empty
// entry; the cases with a group without values rely on that.
QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

// The fixture groups: A 3.1 4.5 2.2 5.8 4.0, B 5.1 6.3 4.4 7.0 5.5 6.1.
void vul(tRoll& m, const char* a = "3.1 4.5 2.2 5.8 4.0", const char* b = "5.1 6.3 4.4 7.0 5.5 6.1")
{
    m.lijstA = regels(a);
    m.lijstB = regels(b);
    // The model takes its values from the two lists here, so this comes after both are filled. The
    // result is not checked, because some tests pass an empty group.
    m.verwerklijsten();
}

// A model with its run, as each test needs them. The run is built on the address of model, so
// model is declared first (built before the run, destroyed after it) and an Opstelling should not
// be copied or moved. The model gets its values before maakschoon.
struct Opstelling {
    explicit Opstelling(const char* a = "3.1 4.5 2.2 5.8 4.0", const char* b = "5.1 6.3 4.4 7.0 5.5 6.1")
        : run(&model)
    {
        vul(model, a, b);
        run.maakschoon();
    }
    tRoll model;
    trandomtestrun run;
};

// ---- The run states -------------------------------------------------------------------------

// A state as code: I idle, R running, W waiting for Next, P interrupted; then the speed.
std::string toestandcode(const trandomtestrun& r)
{
    char c = 'I';
    // The waiting state counts only during a run: after a stop it can still be 1, and the run is
    // then idle all the same.
    if (r.bezig())
        c = r.wachtstand() == 0 ? 'R' : r.wachtstand() == 1 ? 'W' : 'P';
    return std::string(1, c) + char('0' + r.snelheid());
}

// Takes a fresh run to one of the states in begin along the buttons a user has. An interrupted
// state can only be reached through a running one, so P1 is Start at speed 1 and then the pause
// button; W0 follows from Start at speed 0 by itself. An ASSERT that fails here ends breng, not
// the test that called it.
void breng(trandomtestrun& r, const std::string& code)
{
    const int speed = code[1] - '0';
    if (code[0] == 'I') {
        r.SpeedButton0Click(speed);
        return;
    }
    r.SpeedButton0Click(speed == 0 ? 1 : 0); // away first, so the click below changes the speed
    r.SpeedButton0Click(speed);
    ASSERT_TRUE(r.StartbuttonClick());
    if (code[0] == 'P')
        r.onderbrbuttonClick();
    ASSERT_EQ(toestandcode(r), code);
}

// The order matters: everything from Esc on is a key, and the table test uses that comparison to
// decide whether the return value of voeruit has to be checked.
enum Gebeurtenis { Start, Pauze, Snel0, Snel1, Snel2, Stop, Esc, Spatie, K1, K2, K3, Komma, Kleiner, Punt, Groter };

struct Rij {
    Gebeurtenis e;
    const char* naam;
    // The resulting state from I1, R1, R2, W0, P1, P2.
    const char* na[6];
};

// The columns of Rij::na, in the same order. I0 and I2 occur as results but not as starting
// states.
const char* const begin[6] = {"I1", "R1", "R2", "W0", "P1", "P2"};

// Read a row as: event, then the state it leads to from each column. Set by set from R1 gives P1,
// because choosing the current speed interrupts; from R2 it gives R1, a change of speed; from P1
// it gives R1, which continues. The comma goes one speed down (R2 to R1, R1 to W0) and the full
// stop one up. While idle the speed buttons still change the speed, but the keys leave I1 as it
// is.
const Rij tabel[] = {
    {Start, "Start", {"R1", "R1", "R2", "W0", "P1", "P2"}},
    {Pauze, "pause button", {"I1", "P1", "P2", "W0", "R1", "R2"}},
    {Snel0, "Ball by ball", {"I0", "W0", "W0", "W0", "W0", "W0"}},
    {Snel1, "Set by set", {"I1", "P1", "R1", "R1", "R1", "R1"}},
    {Snel2, "Fast", {"I2", "R2", "P2", "R2", "R2", "R2"}},
    {Stop, "Stop", {"I1", "I1", "I2", "I0", "I1", "I2"}},
    {Esc, "Esc", {"I1", "I1", "I2", "I0", "I1", "I2"}},
    {Spatie, "space", {"I1", "P1", "P2", "W0", "R1", "R2"}},
    {K1, "'1'", {"I1", "W0", "W0", "W0", "W0", "W0"}},
    {K2, "'2'", {"I1", "P1", "R1", "R1", "R1", "R1"}},
    {K3, "'3'", {"I1", "R2", "P2", "R2", "R2", "R2"}},
    {Komma, "','", {"I1", "W0", "R1", "W0", "W0", "R1"}},
    {Kleiner, "'<'", {"I1", "W0", "R1", "W0", "W0", "R1"}},
    {Punt, "'.'", {"I1", "R2", "P2", "R1", "R2", "R2"}},
    {Groter, "'>'", {"I1", "R2", "P2", "R1", "R2", "R2"}},
};

// Sends one event to the run. For a key the result tells whether the run consumed it; the buttons
// give true, which the caller does not look at.
bool voeruit(trandomtestrun& r, Gebeurtenis e)
{
    switch (e) {
    case Start: r.StartbuttonClick(); return true;
    case Pauze: r.onderbrbuttonClick(); return true;
    case Snel0: r.SpeedButton0Click(0); return true;
    case Snel1: r.SpeedButton0Click(1); return true;
    case Snel2: r.SpeedButton0Click(2); return true;
    case Stop: r.stopbuttonClick(); return true;
    case Esc: return r.toets(Qt::Key_Escape, QChar(27));
    case Spatie: return r.toets(Qt::Key_Space, QChar(' '));
    case K1: return r.toets(Qt::Key_1, QChar('1'));
    case K2: return r.toets(Qt::Key_2, QChar('2'));
    case K3: return r.toets(Qt::Key_3, QChar('3'));
    case Komma: return r.toets(Qt::Key_Comma, QChar(','));
    case Kleiner: return r.toets(Qt::Key_Less, QChar('<'));
    case Punt: return r.toets(Qt::Key_Period, QChar('.'));
    case Groter: return r.toets(Qt::Key_Greater, QChar('>'));
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside the
    // enumeration.
    return false;
}

// Walks through all 15 events from all 6 states, 90 combinations, each with a fresh run so that no
// state leaks into the next. The clock stays at 0, so no animation ends by itself in between.
// After each event the state, the buttons, the hint and the timers have to agree.
TEST(RandomTestRun, EveryEventFromEveryStateFollowsTheStateTable)
{
    ManualClock klok;
    test::ScriptedDialogs dialogen;
    for (const Rij& rij : tabel) {
        for (int s = 0; s < 6; ++s) {
            SCOPED_TRACE(std::string(rij.naam) + " from " + begin[s]);
            Opstelling f;
            breng(f.run, begin[s]);
            const bool behandeld = voeruit(f.run, rij.e);
            const std::string na = rij.na[s];
            EXPECT_EQ(toestandcode(f.run), na);
            const tknopstand k = f.run.knoppen();
            EXPECT_EQ(k.begin, na[0] == 'I');
            EXPECT_EQ(k.stop, na[0] != 'I');
            EXPECT_EQ(k.interrupt, na[0] == 'R');
            // Waiting and interrupted share this button; its hint tells which of the two is meant.
            EXPECT_EQ(k.verder, na[0] == 'W' || na[0] == 'P');
            if (na[0] == 'W') {
                EXPECT_EQ(k.verderhint, QStringLiteral("Next"));
            }
            if (na[0] == 'P') {
                EXPECT_EQ(k.verderhint, QStringLiteral("Continue"));
            }
            if (rij.e >= Esc) { // keys are passed on while idle, consumed during a run
                EXPECT_EQ(behandeld, s != 0);
            }
            if (na[0] == 'I') {
                EXPECT_FALSE(f.run.timer1aan || f.run.timer2aan);
            }
            // In W0 a ball may be falling, since the pause button then means Next, so timer2 is
            // left free here. Timer1, which starts new reshuffles by itself, has to be off.
            if (na == "W0") {
                EXPECT_FALSE(f.run.timer1aan);
            }
        }
    }
    EXPECT_TRUE(dialogen.shown().empty());
}

// During a run in W0 the button for speed 0 means Next and may start a reshuffle. The same click
// while idle may not, although the waiting state alone looks the same in both cases.
TEST(RandomTestRun, NextWhileIdleFreesNoBallsUnderTheAnimation)
{
    ManualClock klok;
    Opstelling f;
    // After a run at speed 0 has stopped, the pause state is still "waiting for Next".
    ASSERT_TRUE(f.run.StartbuttonClick());
    f.run.onderbrbuttonClick();
    f.run.stopbuttonClick();
    ASSERT_EQ(f.run.wachtstand(), 1);
    const auto aantal = f.run.aantalschud;
    f.run.SpeedButton0Click(0);
    EXPECT_EQ(f.run.aantalschud, aantal);
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_EQ(f.run.huidigebal, -1);

    // Choosing speed 0 while idle sets the waiting state too.
    Opstelling g;
    // A new run stands at speed 0, so speed 1 goes first to make the choice of 0 a real change.
    g.run.SpeedButton0Click(1);
    g.run.SpeedButton0Click(0);
    ASSERT_EQ(g.run.wachtstand(), 1);
    g.run.SpeedButton0Click(0);
    g.run.volgendestap(true); // also straight through the step
    EXPECT_EQ(g.run.aantalschud, 0);
    EXPECT_FALSE(g.run.timer2aan);
    EXPECT_EQ(g.run.uitlezing.label42, QStringLiteral("0"));
}

// ---- Animation ------------------------------------------------------------------------------

void geefhoogtes(tRoll& m)
{
    // Gives the balls the heights 100, 110, 120 and so on, as no panel lays them out here. The
    // tests compare the height of a falling ball with a fraction of its y, which tells something
    // only when y is known and differs from ball to ball.
    for (std::size_t i = 0; i < m.ballen.size(); ++i)
        m.ballen[i]->y = static_cast<std::int32_t>(100 + 10 * i);
}

TEST(RandomTestRun, SetBySetDropsGroupIThenFliesTheDotAndWaitsForTheNextStep)
{
    ManualClock klok;
    Opstelling f("1 2 3 4 5 6 7 8 9 10 11 12", "20 21 22");
    geefhoogtes(f.model);
    f.run.regelhoogte = 10;
    f.run.SpeedButton0Click(1);
    ASSERT_TRUE(f.run.StartbuttonClick());
    ASSERT_EQ(f.run.aantalschud, 1);
    EXPECT_EQ(f.run.valduur, 10000);
    EXPECT_NEAR(static_cast<double>(f.run.balduur), 833.333, 0.001);
    EXPECT_TRUE(f.run.timer2aan);
    EXPECT_FALSE(f.run.timer1aan);

    // The clock is set before the handler runs, since the handler takes the positions from the
    // time and not from the number of ticks. That is why one tick may jump from 2000 to 10500.
    auto tik = [&](std::int64_t t) {
        klok.now = t;
        f.run.Timer2Timer();
    };
    // 2000 / 833.333 = 2.4: balls 0 and 1 are down and ball 2 has covered 0.4 of its height. A
    // ball that is still falling already counts as placed.
    tik(2000);
    const auto& g = f.model.geschud;
    EXPECT_TRUE(g[0]->geplaatst && g[1]->geplaatst && g[2]->geplaatst);
    EXPECT_FALSE(g[3]->geplaatst);
    EXPECT_EQ(f.run.getekendI, 2);
    EXPECT_EQ(f.run.valplek, 2);
    EXPECT_EQ(f.run.valy, static_cast<std::int32_t>(std::nearbyint(0.4 * g[2]->y)));

    tik(10500); // group II at once, the dot waits at the top
    EXPECT_TRUE(std::all_of(g.begin(), g.end(), [](auto* b) { return b->geplaatst; }));
    EXPECT_EQ(f.run.doty, 10);
    tik(11000);
    EXPECT_EQ(f.run.doty, 20); // leaves from 2R
    // The goal is set by hand, as no panel has given one. Halfway through the flight, at 12000,
    // the dot is halfway between 20 and 120, at 70.
    f.run.doely = 120;
    tik(12000);
    EXPECT_EQ(f.run.doty, 70);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("...."));
    // The outcome exists from the reshuffle on, but it is counted and shown only when the dot
    // lands.
    EXPECT_EQ(f.run.klaaraantal, 0);
    tik(13000);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
    EXPECT_EQ(f.run.uitlezing.label38, format(QStringLiteral("%.*f"), {f.model.toondecimalen, f.run.uitkomsten[0][0]}));
    EXPECT_EQ(f.run.klaaraantal, 1);
    EXPECT_EQ(f.run.dotx, -100);
    tik(14000);
    EXPECT_TRUE(f.run.timer2aan);
    EXPECT_FALSE(f.run.timer1aan);
    // At exactly 14000 the rest is not over yet; the first tick after it hands over from timer2 to
    // timer1.
    tik(14100);
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_TRUE(f.run.timer1aan);
    EXPECT_EQ(f.run.timer1interval, 500);
    f.run.Timer1Timer();
    EXPECT_EQ(f.run.aantalschud, 2);
}

TEST(RandomTestRun, BallByBallFallsOneBallPerNext)
{
    ManualClock klok;
    Opstelling f; // 5 and 6 values
    geefhoogtes(f.model);
    ASSERT_TRUE(f.run.StartbuttonClick());
    // Start at speed 0 only begins to wait; the first reshuffle comes with the first Next.
    EXPECT_EQ(f.run.aantalschud, 0);
    f.run.onderbrbuttonClick(); // Next: a new reshuffle, ball 0 falls
    ASSERT_EQ(f.run.aantalschud, 1);
    const auto& g = f.model.geschud;
    klok.now = 1000;
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.valplek, 0);
    EXPECT_EQ(f.run.valy, static_cast<std::int32_t>(std::nearbyint(0.5 * g[0]->y)));
    klok.now = 2000;
    f.run.Timer2Timer();
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_EQ(f.run.huidigebal, 1);
    // -1 means that no ball is falling, while huidigebal already points at the ball for the next
    // click.
    EXPECT_EQ(f.run.valplek, -1);

    f.run.onderbrbuttonClick(); // ball 1 falls
    EXPECT_TRUE(f.run.timer2aan);
    // Ball 1 began at 2000 and is a quarter of the way down when Next comes.
    klok.now = 2500;
    f.run.Timer2Timer();
    f.run.onderbrbuttonClick(); // Next during the fall: ball 1 placed, ball 2 falls
    EXPECT_EQ(f.run.huidigebal, 2);
    EXPECT_TRUE(g[1]->geplaatst && g[2]->geplaatst);
    EXPECT_FALSE(g[3]->geplaatst);
    EXPECT_TRUE(f.run.timer2aan);
    f.run.onderbrbuttonClick(); // 3
    f.run.onderbrbuttonClick(); // 4, the last of group I
    EXPECT_EQ(f.run.huidigebal, 4);
    // Balls 3 and 4 were released while the clock stood at 2500, so ball 4 lands 2000 later, at
    // 4500. Index 5 is then the first ball of group II, which waits for a Next of its own.
    klok.now = 4500;
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.huidigebal, 5);
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_FALSE(std::all_of(g.begin(), g.end(), [](auto* b) { return b->geplaatst; }));
    EXPECT_EQ(f.run.aantalschud, 1);

    klok.now = 10000;
    f.run.onderbrbuttonClick(); // the rest of group II at once; the dot waits at the top
    EXPECT_TRUE(std::all_of(g.begin(), g.end(), [](auto* b) { return b->geplaatst; }));
    EXPECT_EQ(f.run.dotx, f.run.doelx);
    EXPECT_EQ(f.run.doty, f.run.regelhoogte);
    klok.now = 10999;
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.doty, f.run.regelhoogte);
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("...."));
    klok.now = 12000;
    f.run.Timer2Timer();
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
    EXPECT_FALSE(f.run.timer2aan);
    // With no ball left the next click cannot continue this reshuffle and has to make a new one.
    EXPECT_EQ(f.run.huidigebal, -1);
    EXPECT_EQ(f.run.aantalschud, 1);
    f.run.onderbrbuttonClick(); // a new reshuffle
    EXPECT_EQ(f.run.aantalschud, 2);
    EXPECT_EQ(f.run.klaaraantal, 1);
}

// Changing speed halfway through a fall may not lose the reshuffle: its outcome is counted and
// shown at once. After that speed 2 runs on with timer1, and speed 0 waits for Next.
TEST(RandomTestRun, ASpeedChangeFinishesTheAnimationAtOnce)
{
    for (int naar : {0, 2}) {
        SCOPED_TRACE(naar);
        ManualClock klok;
        Opstelling f;
        f.run.SpeedButton0Click(1);
        ASSERT_TRUE(f.run.StartbuttonClick());
        // 3000 is still within the fall of group I, so nothing has been counted yet.
        klok.now = 3000;
        f.run.Timer2Timer();
        ASSERT_EQ(f.run.klaaraantal, 0);
        f.run.SpeedButton0Click(naar);
        EXPECT_EQ(f.run.klaaraantal, f.run.aantalschud);
        EXPECT_FALSE(f.run.timer2aan);
        EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("1"));
        const bool allegeplaatst = std::all_of(f.model.ballen.begin(), f.model.ballen.end(),
                                               [](const auto& b) { return b->geplaatst; });
        if (naar == 2) {
            EXPECT_TRUE(allegeplaatst);
            EXPECT_TRUE(f.run.timer1aan);
            EXPECT_EQ(f.run.timer1interval, 5);
            f.run.Timer1Timer();
            EXPECT_EQ(f.run.aantalschud, 2);
        } else {
            EXPECT_FALSE(f.run.timer1aan);
            f.run.onderbrbuttonClick(); // Next starts a new reshuffle, not the old animation
            EXPECT_EQ(f.run.aantalschud, 2);
        }
    }
}

// An interrupt stops new reshuffles, not the animation under way. Timer1 does come on after the
// animation, but its tick makes no reshuffle until Continue has been clicked.
TEST(RandomTestRun, InterruptLetsTheAnimationFinishAndContinueResumes)
{
    ManualClock klok;
    Opstelling f;
    f.run.SpeedButton0Click(1);
    ASSERT_TRUE(f.run.StartbuttonClick());
    f.run.onderbrbuttonClick();
    ASSERT_EQ(f.run.wachtstand(), 2);
    for (std::int64_t t = 100; t <= 13000; t += 100) {
        klok.now = t;
        f.run.Timer2Timer();
    }
    EXPECT_EQ(f.run.klaaraantal, 1);
    klok.now = 14100;
    f.run.Timer2Timer();
    EXPECT_FALSE(f.run.timer2aan);
    EXPECT_TRUE(f.run.timer1aan);
    f.run.Timer1Timer();
    EXPECT_EQ(f.run.aantalschud, 1);
    f.run.onderbrbuttonClick(); // Continue
    f.run.Timer1Timer();
    EXPECT_EQ(f.run.aantalschud, 2);
}

// ---- Results --------------------------------------------------------------------------------

void draaisnel(trandomtestrun& r, int stappen)
{
    r.SpeedButton0Click(2);
    ASSERT_TRUE(r.StartbuttonClick());
    // Start makes the first reshuffle itself, so the loop begins at 1 and stappen reshuffles exist
    // afterwards.
    for (int i = 1; i < stappen; ++i)
        r.Timer1Timer();
}

TEST(RandomTestRun, FastRunCollectsThePermutationDistribution)
{
    // The seed makes the run repeatable; without it the limits below would fail now and then by
    // chance.
    programRandom().seed(2011);
    Opstelling f;
    f.run.maxaantal = 5000;
    ASSERT_EQ(f.model.toondecimalen, 3);
    draaisnel(f.run, 2000);
    const auto& u = f.run.uitlezing;
    EXPECT_EQ(u.label66, QStringLiteral("2000"));
    const QRegularExpression drie(QStringLiteral("^-?\\d+\\.\\d{3}$"));
    for (const QString& t : {u.label38, u.label39, u.label17, u.label7, u.label11})
        EXPECT_TRUE(drie.match(t).hasMatch()) << t.toStdString();
    // Over all splits the mean difference is 0. The standard error over 2000 reshuffles is 0.8727
    // / sqrt(2000) = 0.0195, and the limit is four of those.
    EXPECT_LE(std::fabs(u.label38.toDouble()), 0.078);
    // The exact value follows from the 11 numbers: their variance is 2.0769, times (1/5 + 1/6)
    // gives 0.7615, and the root of that is 0.87266. The limit is again about four standard
    // errors, 4 * 0.8727 / sqrt(4000).
    EXPECT_NEAR(u.label39.toDouble(), 0.8726588, 0.055);
    EXPECT_EQ(u.label17, format(QStringLiteral("%.*f"), {3, f.run.uitkomsten.back()[0]}));
    EXPECT_EQ(u.label42, QStringLiteral("2000"));

    // Median: the range is rebuilt from the stored medians, som recounted, read-outs kept.
    f.run.kiescentrummaat(1);
    // Recounts range and sum from the stored medians, entry 1 of each outcome. The comparisons are
    // exact, so the order of adding matters for som: this goes from the first outcome to the last.
    long double lo = 1e9, hi = -1e9, som = 0;
    for (const auto& x : f.run.uitkomsten) {
        lo = std::min(lo, x[1]);
        hi = std::max(hi, x[1]);
        som += x[1];
    }
    EXPECT_EQ(f.model.asmin, lo);
    EXPECT_EQ(f.model.asmax, hi);
    EXPECT_EQ(f.run.som, som);
    EXPECT_EQ(f.run.dots[7].waarde, f.run.uitkomsten[7][1]);
    EXPECT_EQ(u.label66, QStringLiteral("2000"));
}

// With 40 outcomes the switch to medians leaves the axis alone, but som is recounted all the same.
// The range of -50 to 50 is far wider than the data, so that a rebuilt range would show.
TEST(RandomTestRun, MedianSwitchWithFewStoredKeepsTheRange)
{
    programRandom().seed(3);
    Opstelling f;
    draaisnel(f.run, 40);
    f.run.stopbuttonClick();
    f.model.asmin = -50;
    f.model.asmax = 50;
    f.run.kiescentrummaat(1);
    EXPECT_EQ(f.model.asmin, -50);
    EXPECT_EQ(f.model.asmax, 50);
    long double som = 0;
    for (const auto& x : f.run.uitkomsten)
        som += x[1];
    EXPECT_EQ(f.run.som, som);
}

TEST(RandomTestRun, NoLimitRunsPastTheRoomOf10001)
{
    programRandom().seed(4);
    Opstelling f;
    // 0 stands for no maximum.
    f.run.maxaantal = 0;
    draaisnel(f.run, 10050);
    EXPECT_TRUE(f.run.bezig());
    EXPECT_EQ(f.run.uitlezing.label42, QStringLiteral("10050"));
    EXPECT_EQ(f.run.uitlezing.label66, QStringLiteral("10050"));
    EXPECT_EQ(f.run.uitkomsten.size(), 10050u);
}

// The third reshuffle reaches the maximum but does not end the run. The following tick finds it
// reached and stops, without making a fourth.
TEST(RandomTestRun, TheMaximumStopsTheRunAtTheNextStep)
{
    Opstelling f;
    f.run.maxaantal = 3;
    draaisnel(f.run, 3);
    EXPECT_TRUE(f.run.bezig());
    f.run.Timer1Timer();
    EXPECT_FALSE(f.run.bezig());
    EXPECT_EQ(f.run.aantalschud, 3);
    EXPECT_FALSE(f.run.timer1aan);
}

TEST(RandomTestRun, StartRefusesListsThatCannotRun)
{
    struct Geval {
        const char* a;
        const char* melding;
    } gevallen[] = {
        {"", "Both lists should contain numbers"},
        {"2 3..5", "Wrong number in list"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.a);
        test::ScriptedDialogs dialogen;
        Opstelling f;
        f.model.lijstA = regels(g.a);
        // The fixture has already processed valid lists, so the changed list has to be processed
        // again before Start can refuse it.
        f.model.verwerklijsten();
        EXPECT_FALSE(f.run.StartbuttonClick());
        EXPECT_FALSE(f.run.bezig());
        EXPECT_EQ(f.run.aantalschud, 0);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), QString::fromUtf8(g.melding));
    }
}

// ---- Statistics group ----------------------------------------------------------------------

TEST(RandomTestLabels, TheStatisticsGroupFollowsTheChosenStatistic)
{
    // Label15 and label16 are the group sizes, label20 and label21 the centres, label81 their
    // difference: 3.92 - 5.7333 gives -1.813. A group without values has no centre, and then the
    // difference has none either.
    struct Geval {
        const char *a, *b;
        std::int32_t centrummaat;
        const char *l15, *l16, *l20, *l21, *l81;
    } gevallen[] = {
        // means 3.92 and 5.7333; medians 4.0 and 5.8 shown with one decimal more than typed
        {"3.1 4.5 2.2 5.8 4.0", "5.1 6.3 4.4 7.0 5.5 6.1", 0, "5", "6", "3.920", "5.733", "-1.813"},
        {"3.1 4.5 2.2 5.8 4.0", "5.1 6.3 4.4 7.0 5.5 6.1", 1, "5", "6", "4.00", "5.80", "-1.80"},
        {"", "1 2", 0, "0", "2", "...", "1.500", "..."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " | " + g.b);
        tRoll m;
        vul(m, g.a, g.b);
        m.centrummaat = g.centrummaat;
        const tstatistieklabels l = statistieklabels(m);
        EXPECT_EQ(l.label15, QString::fromUtf8(g.l15));
        EXPECT_EQ(l.label16, QString::fromUtf8(g.l16));
        EXPECT_EQ(l.label20, QString::fromUtf8(g.l20));
        EXPECT_EQ(l.label21, QString::fromUtf8(g.l21));
        EXPECT_EQ(l.label81, QString::fromUtf8(g.l81));
    }
    tRoll m;
    vul(m);
    // R: t.test(A, B, var.equal = TRUE)$statistic
    EXPECT_EQ(statistieklabels(m).label23, QStringLiteral("-2.6152"));
    // One value in each group leaves 1 + 1 - 2 = 0 degrees of freedom, so there is no t to show.
    vul(m, "1", "2");
    EXPECT_EQ(statistieklabels(m).label23, QStringLiteral("..."));
}

// ---- Files ----------------------------------------------------------------------------------

// Puts a model with typed lists in huidigeroll and takes it away after.
struct Getypt {
    Getypt()
    {
        huidigeroll = std::make_unique<tRoll>();
        huidigeroll->lijstA = regels("1 2 3");
        huidigeroll->lijstB = regels("7 8");
        huidigeroll->toelichting = QStringList{QStringLiteral("typed")};
        huidigeroll->maxaantal = 1234;
    }
    // huidigeroll is shared by the whole program, so a model left behind would turn up in the next
    // test.
    ~Getypt() { huidigeroll.reset(); }
    void onveranderd() const
    {
        // An ASSERT, because the checks below dereference the pointer.
        ASSERT_TRUE(huidigeroll);
        EXPECT_EQ(huidigeroll->lijstA, regels("1 2 3"));
        EXPECT_EQ(huidigeroll->lijstB, regels("7 8"));
        EXPECT_EQ(huidigeroll->toelichting, QStringList{QStringLiteral("typed")});
        EXPECT_EQ(huidigeroll->maxaantal, 1234);
    }
};

// A stored model whose lists and maximum differ from those of Getypt, so that a test can see which
// of the two is in huidigeroll.
QByteArray rollbytes()
{
    tRoll bron;
    bron.lijstA = regels("4 5");
    bron.lijstB = regels("6");
    bron.maxaantal = 3000;
    return test::bytesvan(bron);
}

// A file that is too new, cut off or absent has to leave the current model as it was, with one
// message. Only the good file at the end replaces it.
TEST(RandomTestFiles, AFailedOpenLosesNoTypedData)
{
    QTemporaryDir map;
    const QString goed = map.filePath("goed.roll"), nieuwer = map.filePath("nieuwer.roll"),
                  stuk = map.filePath("stuk.roll"), weg = map.filePath("weg.roll");
    QByteArray b = rollbytes();
    ASSERT_TRUE(test::schrijfbestand(goed, b));
    QByteArray n = b;
    // The first byte holds the version, and 3 is newer than the program accepts.
    n[0] = 3;
    ASSERT_TRUE(test::schrijfbestand(nieuwer, n));
    ASSERT_TRUE(test::schrijfbestand(stuk, b.left(b.size() - 2)));

    struct Geval {
        QString naam;
        bool noemtbestand; // the version warning is the model's own
    } gevallen[] = {{nieuwer, false}, {stuk, true}, {weg, true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        Getypt getypt;
        test::ScriptedDialogs dialogen;
        EXPECT_FALSE(openroll(g.naam));
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText().contains(g.naam), g.noemtbestand);
        getypt.onveranderd();
    }

    Getypt getypt;
    test::ScriptedDialogs dialogen;
    EXPECT_TRUE(openroll(goed));
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_EQ(huidigeroll->lijstA, regels("4 5"));
    EXPECT_EQ(huidigeroll->maxaantal, 3000);
}

TEST(RandomTestFiles, AFailedSaveIsReportedAndKeepsTheEarlierFile)
{
    QTemporaryDir map;
    const QString gewoon = map.filePath("gewoon");
    // An ordinary file stands where the path below needs a folder, so that save cannot even open
    // its file.
    ASSERT_TRUE(test::schrijfbestand(gewoon, "x"));
    const QString ondergewoon = gewoon + QStringLiteral("/a.roll");
    tRoll m;
    {
        test::ScriptedDialogs dialogen;
        EXPECT_FALSE(bewaarroll(m, 700, ondergewoon));
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(ondergewoon));
    }
    const QString doel = map.filePath("doel.roll");
    ASSERT_TRUE(bewaarroll(m, 700, doel));
    const QByteArray eerder = test::leesbestand(doel);
    // This writer puts five bytes down and then reports failure, as a full disk might. The file
    // saved before has to keep its bytes, so a save may not write straight over it.
    const auto vorige = zetresamplingschrijver([](QIODevice& d, const QByteArray& b) {
        d.write(b.left(5));
        return false;
    });
    test::ScriptedDialogs dialogen;
    EXPECT_FALSE(bewaarroll(m, 900, doel));
    // Put back before the checks, so that later tests save in the normal way again.
    zetresamplingschrijver(vorige);
    EXPECT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(test::leesbestand(doel), eerder);
}

TEST(RandomTestFiles, TheStartFileIsReadOnceWithOneMessage)
{
    QTemporaryDir map;
    const QString stuk = map.filePath("stuk.roll");
    ASSERT_TRUE(test::schrijfbestand(stuk, rollbytes().left(6)));
    test::LoopbackServer server;
    server.route("/les/groepen.roll", test::LoopbackServer::ok(rollbytes()));
    struct Geval {
        QString naam;
        const char* lijstA; // nullptr: the example
        std::size_t meldingen;
    } gevallen[] = {
        {server.url("/les/groepen.roll"), "4 5", 0},
        {stuk, nullptr, 1},
        {map.filePath("weg.roll"), nullptr, 1},
        {QString(), nullptr, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        // The start file is read only when there is no model yet, so each case begins without one.
        huidigeroll.reset();
        startbestandrandomtest = g.naam;
        test::ScriptedDialogs dialogen;
        tRoll& m = randomtestmodel();
        // When nothing could be read, the lists have to be those of a newly made tRoll.
        EXPECT_EQ(m.lijstA, g.lijstA ? regels(g.lijstA) : tRoll().lijstA);
        EXPECT_EQ(dialogen.shown().size(), g.meldingen);
        if (g.meldingen) {
            EXPECT_TRUE(dialogen.lastText().contains(g.naam));
        }
        // An existing model stays, and the start file is not read again.
        EXPECT_EQ(&randomtestmodel(), &m);
        EXPECT_EQ(dialogen.shown().size(), g.meldingen);
    }
    huidigeroll.reset();
}

} // namespace
