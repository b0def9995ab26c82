// The stopwatch over stamps the test hands out.
#include <gtest/gtest.h>

#include <deque>

#include "experiments/stopwatch.h"

using namespace pm;

namespace {

// Hands out the given stamps in order and counts how many were taken.
struct Stamps {
    // Must hold at least as many stamps as the watch will take, since front() on an empty deque is
    // undefined.
    std::deque<std::int64_t> rest;
    int taken = 0;
    tstempelbron bron(std::int64_t frequency, bool high = true)
    {
        tstempelbron b;
        b.frequency = frequency;
        b.highresolution = high;
        // The source keeps a pointer to this object, so the Stamps must stay in place for as long
        // as the watch may ask for a stamp.
        b.stempel = [this] {
            ++taken;
            const std::int64_t s = rest.front();
            rest.pop_front();
            return s;
        };
        return b;
    }
};

} // namespace

TEST(Stopwatch, LapWhileStoppedIsMinusOneAndTakesNoStamp)
{
    Stamps s{{100}};
    TStopWatch w(false, s.bron(1000000000));
    EXPECT_EQ(w.LapMilliseconds(), -1);
    // Covers the constructor as well: a watch not started at once leaves the counter alone.
    EXPECT_EQ(s.taken, 0);
    EXPECT_FALSE(w.running);
}

TEST(Stopwatch, ElapsedTruncatesWhileLapKeepsTheFraction)
{
    // 1999.7 ms on a nanosecond counter; the product must be formed in 64 bits.
    const std::int64_t start = 5'000'000'000'000;
    // One stamp each for Start, the lap and Stop; the last two are equal, so both results describe
    // the same interval and differ only in truncation.
    Stamps s{{start, start + 1'999'700'000, start + 1'999'700'000}};
    TStopWatch w(false, s.bron(1'000'000'000));
    EXPECT_TRUE(w.highresolution);
    w.Start();
    EXPECT_NEAR(static_cast<double>(w.LapMilliseconds()), 1999.7, 1e-9);
    w.Stop();
    EXPECT_EQ(w.ElapsedMilliseconds(), 1999);
    EXPECT_EQ(w.LapMilliseconds(), -1);
}

TEST(Stopwatch, StartNowTakesTheFirstStamp)
{
    Stamps s{{7, 19}};
    // Starting in the constructor takes stamp 7 and Stop takes 19; at 1000 counts a second the 12
    // counts are 12 ms.
    TStopWatch w(true, s.bron(1000, false));
    EXPECT_TRUE(w.running);
    EXPECT_EQ(w.startcount, 7);
    EXPECT_EQ(w.frequency, 1000);
    EXPECT_FALSE(w.highresolution);
    w.Stop();
    EXPECT_EQ(w.ElapsedMilliseconds(), 12);
}

TEST(Stopwatch, MillisecondSourceMeasuresAcrossAChangeOfSecond)
{
    // The nanosecond part falls from 998 to 3 ms while the second goes up, so both must be
    // combined: 42003 - 41998 = 5.
    std::deque<timespec> readings{{41, 998'000'000}, {42, 3'000'000}};
    TStopWatch w(false, millisecondebron([&readings] {
                     const timespec t = readings.front();
                     readings.pop_front();
                     return t;
                 }));
    EXPECT_EQ(w.frequency, 1000);
    EXPECT_FALSE(w.highresolution);
    w.Start();
    w.Stop();
    EXPECT_EQ(w.ElapsedMilliseconds(), 5);
}

TEST(Stopwatch, ProgramClockIsMonotonicNanoseconds)
{
    TStopWatch w;
    EXPECT_TRUE(w.highresolution);
    EXPECT_EQ(w.frequency, 1'000'000'000);
    w.Start();
    const long double a = w.LapMilliseconds();
    // A lap leaves the watch running, so the second is measured from the same start; on the real
    // clock only the order is certain, not the size.
    const long double b = w.LapMilliseconds();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}
