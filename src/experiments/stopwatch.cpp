/*
 * Turns clock readings into stamps and differences between stamps into milliseconds. A TStopWatch
 * takes its frequency from the source once, at construction; Start, Stop and LapMilliseconds each
 * store a fresh stamp, and times are differences from startcount scaled by 1000 / frequency.
 * ElapsedMilliseconds uses the stored stopcount, so it describes a run only after Start and then
 * Stop.
 */
#include "experiments/stopwatch.h"

#include <QElapsedTimer>

namespace pm {

std::int64_t milliseconden(const timespec& t)
{
    // The division drops the part below a millisecond: 2 s and 345,999,999 ns give 2345.
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + static_cast<std::int64_t>(t.tv_nsec) / 1000000;
}

tstempelbron millisecondebron(std::function<timespec()> lees)
{
    tstempelbron b;
    b.frequency = 1000;
    b.highresolution = false;
    b.stempel = [lees = std::move(lees)] { return milliseconden(lees()); };
    return b;
}

tstempelbron standaardstempelbron()
{
    timespec res{};
    if (clock_getres(CLOCK_MONOTONIC, &res) == 0) {
        tstempelbron b;
        b.frequency = 1000000000;
        b.highresolution = true;
        b.stempel = [] {
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
        };
        return b;
    }
    // Qt picks the steadiest clock it can find.
    return millisecondebron([] {
        // The static timer starts at the first reading, so later readings share one origin and can
        // be subtracted.
        static const QElapsedTimer begin = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        const qint64 ms = begin.elapsed();
        timespec t{};
        t.tv_sec = static_cast<time_t>(ms / 1000);
        t.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
        return t;
    });
}

TStopWatch::TStopWatch(bool startnow, tstempelbron bron) : bron_(std::move(bron))
{
    // The elapsed times divide by this, so a frequency of zero or less becomes 1000.
    frequency = bron_.frequency > 0 ? bron_.frequency : 1000;
    highresolution = bron_.highresolution;
    if (startnow)
        Start();
}

void TStopWatch::Start()
{
    startcount = bron_.stempel();
    running = true;
}

void TStopWatch::Stop()
{
    stopcount = bron_.stempel();
    running = false;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const
{
    // Multiplying before dividing keeps the part of a second: 1,999,999 ns gives 1 rather than 0.
    return (stopcount - startcount) * 1000 / frequency;
}

long double TStopWatch::LapMilliseconds()
{
    if (!running)
        return -1;
    lapcount = bron_.stempel();
    const std::int64_t product = (lapcount - startcount) * 1000;
    return static_cast<long double>(product) / static_cast<long double>(frequency);
}

} // namespace pm
