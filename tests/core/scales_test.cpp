/*
 * Checks the decimal rounding functions and the axis functions that pick round tick steps, using
 * tables of worked cases, random ranges and inputs that must throw RangeError. The axis functions
 * return their results through reference arguments, which the table tests fill with -99 beforehand
 * so that an output left unset shows up as a mismatch. Table values are long double but are
 * compared as double within a small margin, because steps such as 0.1 have no exact binary form.
 * The random test states the general rules that the rows of the schaalbereik table illustrate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/errors.h"
#include "core/scales.h"
#include "core/vars.h"

using namespace pm;

namespace {
// Relative margin: it is multiplied by the size of min before use, since rounding error in a tick
// grows with the value.
constexpr long double tolerance = 1e-15L;
} // namespace

TEST(Afronden, RoundsOnTheDecimalTextAndAddsOneUnit)
{
    struct Case {
        const char* what;
        long double got;
        long double want;
    };
    // Ties go away from zero, so -2.5 becomes -3. The plus and minus variants round first and then
    // move one unit of the last decimal: 1.234 becomes 1.23 and then 1.24, and a value that is
    // already round still moves, as 2 to 1.
    const Case cases[] = {
        {"tie away on the decimal digits", afronden(2, 0.125L), 0.13L},
        {"extended 1.005 is 1.005 in 18 digits", afronden(2, 1.005L), 1.01L},
        {"whole tie", afronden(0, 2.5L), 3.0L},
        {"negative whole tie", afronden(0, -2.5L), -3.0L},
        {"negative decimals round to tens", afronden(-1, 1234.0L), 1230.0L},
        {"afrondplus", afrondplus(2, 1.234L), 1.24L},
        {"afrondmin", afrondmin(0, 2.0L), 1.0L},
        {"afrondmin of zero is minus one unit", afrondmin(2, 0.0L), -0.01L},
        {"afrondplus of zero is one unit", afrondplus(3, 0.0L), 0.001L},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(c.got), static_cast<double>(c.want), 1e-15) << c.what;

    // Compared exactly, unlike the table above, because 1e100 marks a missing value and must come
    // back unchanged to be recognised.
    EXPECT_EQ(afronden(3, 1e100L), 1e100L) << "the missing value survives rounding";
    EXPECT_TRUE(std::isnan(afronden(2, std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_THROW(afrondmin(21, 1.0L), RangeError);
    EXPECT_THROW(afrondplus(-21, 1.0L), RangeError);
}

// The sign is ignored and a value of one or more needs no multiplication. 0.05 goes to 0.5 and
// then 5, so the answer is 2; zero can never reach one and gives -1.
TEST(Aantalnullen, TimesTenToReachOne)
{
    const std::pair<long double, std::int32_t> cases[] = {
        {0, -1},     {7, 0},     {5, 0},      {500, 0},     {0.5L, 1},
        {0.05L, 2},  {-0.05L, 2}, {0.001L, 3}, {0.00999L, 3}, {1e-20L, 20},
    };
    for (auto [x, want] : cases)
        EXPECT_EQ(aantalnullen(x), want) << static_cast<double>(x);
}

TEST(Schaalbereik, TicksCoverTheRange)
{
    // lo is the first tick, tweede the second, and aantal the number of ticks not above max. For
    // -7 to 23 the ticks run from -10 in steps of 5 up to 20, which makes 7, and the next one, 25,
    // lies past max.
    struct Case {
        const char* what;
        int n;
        long double min, max;
        long double lo, tweede;
        std::int32_t aantal;
    };
    const Case cases[] = {
        {"max on a tick still gets a step above", 0, 0, 100, 0, 20, 6},
        {"step of one unit", 0, 0, 7, 0, 1, 8},
        {"fewer than five units", 0, 3, 3.5L, 3, 4, 1},
        {"decimals below one", 1, 0, 0.37L, 0, 0.1L, 4},
        {"negative minimum below a tick", 0, -7, 23, -10, -5, 7},
        {"two decimals", 2, 1.23L, 1.87L, 1.2L, 1.3L, 7},
        {"multiplier three", 0, 0, 18, 0, 3, 7},
        {"multiplier two", 0, 0, 12, 0, 2, 7},
    };
    for (const Case& c : cases) {
        long double lo = -99, tweede = -99;
        std::int32_t aantal = -99;
        schaalbereik(c.n, c.min, c.max, lo, tweede, aantal);
        EXPECT_NEAR(static_cast<double>(lo), static_cast<double>(c.lo), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(tweede), static_cast<double>(c.tweede), 1e-12) << c.what;
        EXPECT_EQ(aantal, c.aantal) << c.what;
    }
}

TEST(Schaalbereik, RoundStepsWhoseAxisEndsAboveMax)
{
    std::mt19937 gen(1201);
    std::uniform_real_distribution<double> centre(-1000, 1000);
    std::uniform_real_distribution<double> logWidth(-3, 5);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int i = 0; i < 2000; ++i) {
        const int n = decimals(gen);
        const long double min = centre(gen);
        // The width runs from 0.001 to 100000, so with few decimals many ranges are narrower than
        // one unit and others span thousands of units.
        const long double max = min + std::pow(10.0L, logWidth(gen));
        long double lo = 0, tweede = 0;
        std::int32_t aantal = 0;
        schaalbereik(n, min, max, lo, tweede, aantal);
        const long double step = tweede - lo;
        // The smallest step that n decimals can show, for example 0.01 for n = 2.
        const long double u = machtvantien(-n);
        SCOPED_TRACE(testing::Message() << "n=" << n << " min=" << static_cast<double>(min)
                                        << " max=" << static_cast<double>(max));
        ASSERT_GT(step, 0);
        // Together these two checks place min between the first and second tick, so the axis
        // starts no more than one step too early.
        EXPECT_LE(lo, min + tolerance * std::fabs(min));
        EXPECT_GE(lo + step, min - tolerance * std::fabs(min));
        // Strictly above: a max that falls on a tick still has a further step beyond it, as 100
        // does with step 20, where lo + 6 * 20 is 120.
        EXPECT_GT(lo + aantal * step, max);
        if (aantal > 1) {
            EXPECT_LE(lo + (aantal - 1) * step, max);
        }
        // one unit of the last decimal, or 2, 3, 5, 10 or 20 times a power of ten; the step
        // recovered from two ticks may sit just below a power of ten, hence the 10
        const long double mantissa = step / std::pow(10.0L, std::floor(std::log10(step)));
        // A step of 20 has mantissa 2 and passes; 25 would have 2.5 and fail, although
        // schaalmetaantal does use 25 in its own table below.
        bool round = std::fabs(step - u) < 1e-9L * u;
        for (long double m : {1.0L, 2.0L, 3.0L, 5.0L, 10.0L})
            round = round || std::fabs(mantissa - m) < 1e-9L;
        EXPECT_TRUE(round) << static_cast<double>(step);
        EXPECT_GE(step, u * (1 - 1e-9L));
    }
}

TEST(Schaalbereik, RangeErrors)
{
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    EXPECT_THROW(schaalbereik(0, 0, 1e21L, lo, tweede, aantal), RangeError) << "range above 10^20";
    EXPECT_THROW(schaalbereik(21, 0, 1, lo, tweede, aantal), RangeError) << "decimals beyond the table";
    EXPECT_THROW(schaalbereik(20, 0, 9e-20L, lo, tweede, aantal), RangeError) << "magnitude below the table";
    // NaN makes every ordered comparison false, so a plain test for a value above the limit would
    // let it through.
    EXPECT_THROW(schaalbereik(0, 0, std::numeric_limits<long double>::quiet_NaN(), lo, tweede, aantal),
                 RangeError);
}

// The step is the smallest candidate whose ticks cover the range in at most k steps. For 12 to 87
// with k = 4, step 20 needs five steps from 0 to 100, while 25 needs four.
TEST(Schaalmetaantal, FirstMultiplierThatFitsInKSteps)
{
    struct Case {
        const char* what;
        int n;
        long double min, max;
        int k;
        long double lo, stap;
    };
    const Case cases[] = {
        {"five steps", 0, 0, 37, 5, 0, 10},
        {"twenty steps", 0, 0, 37, 20, 0, 2},
        {"range below k units", 1, 0, 0.3L, 5, 0, 0.1L},
        {"first tick moves down with the step", 0, 12, 87, 4, 0, 25},
        {"offset range", 0, 103, 148, 5, 100, 10},
    };
    for (const Case& c : cases) {
        long double lo = -99, stap = -99;
        schaalmetaantal(c.n, c.min, c.max, c.k, lo, stap);
        EXPECT_NEAR(static_cast<double>(lo), static_cast<double>(c.lo), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(stap), static_cast<double>(c.stap), 1e-12) << c.what;
    }
    long double lo = 0, stap = 0;
    EXPECT_THROW(schaalmetaantal(0, 0, 37, 0, lo, stap), RangeError) << "no step fits in zero steps";
    EXPECT_THROW(schaalmetaantal(0, 0, 1e30L, 5, lo, stap), RangeError);
}

// A positive value that is already round can still move up, as 40 to 45, whereas the zero and
// negative cases come back unchanged.
TEST(Mooimaximum, RoundMaximumAtOrAbove)
{
    const std::pair<long double, long double> cases[] = {
        {37, 40}, {0.37L, 0.4L}, {850, 1000}, {40, 45}, {7, 8}, {-2, -2}, {0, 0},
    };
    for (auto [x, want] : cases)
        EXPECT_NEAR(static_cast<double>(mooimaximum(x)), static_cast<double>(want), 1e-12)
            << static_cast<double>(x);
}
