// What the randomisation-test run and the bootstrap run share, through both runs: the step
// timer as a start at each speed sets it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/simklok.h"
#include "platform/random.h"
#include "resampling/bootstraprun.h"
#include "resampling/randomtestrun.h"

using namespace pm;

namespace {

QStringList regels(const char* tekst) { return QString::fromUtf8(tekst).split(' ', Qt::SkipEmptyParts); }

// A run over a small model it owns.
struct Runs {
    tRoll roll;
    tBoot boot;
    trandomtestrun randomtest{&roll};
    tbootstraprun bootstrap{&boot};
    Runs()
    {
        roll.lijstA = regels("3.1 4.5 2.2 5.8 4.0");
        roll.lijstB = regels("5.1 6.3 4.4 7.0 5.5 6.1");
        roll.verwerklijsten();
        randomtest.maakschoon();
        boot.lijst1 = regels("12.1 14.3 9.8 11.0 15.6");
        bootstrap.kiesmodus(0);
    }
};

} // namespace

TEST(ResampleRun, AStartSetsTheStepTimerFromTheSpeed)
{
    const tklokbron vorige = zetsimklok([] { return std::int64_t{0}; });
    struct Geval {
        const char* naam;
        std::int32_t snelheid;
        bool aan; // Normal and Step wait for the animation or for Next; Fast steps on the timer
        std::int32_t interval;
    };
    const Geval gevallen[] = {
        {"fast", 2, true, 5},
        {"normal", 1, false, 500},
        {"step", 0, false, 0},
    };
    for (const Geval& g : gevallen) {
        Runs r;
        for (tresamplerun* run : {static_cast<tresamplerun*>(&r.randomtest), static_cast<tresamplerun*>(&r.bootstrap)}) {
            SCOPED_TRACE(std::string(g.naam) + (run == &r.randomtest ? " randomisation test" : " bootstrap"));
            programRandom().seed(5);
            run->SpeedButton0Click(g.snelheid);
            ASSERT_TRUE(run->StartbuttonClick());
            EXPECT_EQ(run->timer1aan, g.aan);
            if (g.aan)
                EXPECT_EQ(run->timer1interval, g.interval);
            run->stopbuttonClick();
            EXPECT_FALSE(run->bezig());
        }
    }
    zetsimklok(vorige);
}
