#pragma once
// Times reactions and taps. The stamps come from a source the tests can replace: in the program
// the monotonic clock in nanoseconds, or a millisecond count where the platform has none.
#include <cstdint>
#include <ctime>
#include <functional>

namespace pm {

struct tstempelbron {
    std::function<std::int64_t()> stempel;
    std::int64_t frequency = 1000; // stamps per second
    bool highresolution = false;
};

// The monotonic clock in nanoseconds when the platform has one, else the millisecond source.
tstempelbron standaardstempelbron();
// Counts milliseconds of a clock read as seconds and nanoseconds.
tstempelbron millisecondebron(std::function<timespec()> lees);
// The milliseconds of one reading: seconds and the part of a second together.
std::int64_t milliseconden(const timespec& t);

class TStopWatch {
public:
    explicit TStopWatch(bool startnow = false, tstempelbron bron = standaardstempelbron());

    std::int64_t frequency = 1000;
    bool running = false;
    bool highresolution = false;
    std::int64_t startcount = 0;
    std::int64_t stopcount = 0;
    std::int64_t lapcount = 0;

    void Start();
    void Stop();
    // Whole milliseconds between Start and Stop, truncated.
    std::int64_t ElapsedMilliseconds() const;
    // Milliseconds since Start with their fraction; -1 when not running.
    long double LapMilliseconds();

private:
    tstempelbron bron_;
};

} // namespace pm
