/*
 * Checks the probability that a studentized range exceeds q, for v degrees of freedom and r
 * groups, together with the normal tail area. posthockans gives the upper tail and
 * variatiebreedtekans the lower one with an error code, so for valid input the two add up to 1.
 * Results are held against fixed tables, against the library's erfc and against the rule that a
 * larger range is less likely.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "maths/posthoc.h"

using namespace pm;

TEST(Posthoc, PublishedValues)
{
    struct Geval {
        long double q, v, r;
        // A value of -1 means that the lower tail is not known well enough, and its check is
        // skipped.
        long double kans; // P(range <= q), where known to more places
        long double p;
    };
    const Geval gevallen[] = {
        {3.5L, 10, 3, 0.92276L, 0.0772L},
        {3.3L, 200, 3, 0.94868L, 0.0513L}, // above 120 df: the infinite-df form
        {2.0L, 30, 4, -1, 0.5007L},
    };
    // The tolerance is half a unit in the fourth decimal, which ties the result to this algorithm:
    // for q = 2, v = 30, r = 4 the more exact 0.500607 of the next test would miss 0.5007 by
    // 0.00009 and fail here.
    for (const Geval& g : gevallen) {
        EXPECT_NEAR(double(posthockans(g.q, g.v, g.r)), double(g.p), 5e-5) << double(g.q);
        if (g.kans >= 0) {
            std::int32_t fout = -1;
            long double kans = -1;
            variatiebreedtekans(g.q, g.v, g.r, fout, kans);
            EXPECT_EQ(fout, 0);
            EXPECT_NEAR(double(kans), double(g.kans), 5e-6) << double(g.q);
        }
    }
}

// The algorithm is good to about 1e-4; scipy integrates the same probability to far better.
TEST(Posthoc, AgreesWithScipyToTheAlgorithmsAccuracy)
{
    struct Geval {
        long double q, v, r, p;
    };
    // scipy 1.10: stats.studentized_range.sf(q, r, v); df = inf above 120 df
    const Geval gevallen[] = {
        {3.5L, 10, 3, 0.077103L},   {2.0L, 30, 4, 0.500607L}, {1.0L, 5, 2, 0.511084L},
        {4.5L, 20, 6, 0.046183L},   {3.0L, 1, 3, 0.410333L},  {2.5L, 2, 5, 0.547902L},
        {5.0L, 120, 10, 0.019806L}, {0.5L, 10, 3, 0.933864L}, {6.0L, 8, 3, 0.007058L},
        {3.3L, 200, 3, 0.051311L},  {2.8L, 1000, 4, 0.195544L},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(double(posthockans(g.q, g.v, g.r)), double(g.p), 2e-4)
            << "q " << double(g.q) << " v " << double(g.v) << " r " << double(g.r);
}

TEST(Posthoc, InvalidArgumentsGiveOne)
{
    struct Geval {
        long double q, v, r;
        std::int32_t fout;
    };
    // Too few degrees of freedom or groups set the error code to 1, but a range of 0 or less is no
    // error. In these four cases the lower tail is 0 and the upper one 1, so a caller of
    // posthockans sees no significant difference.
    const Geval gevallen[] = {
        {3, 0.5L, 3, 1}, // fewer than 1 degree of freedom
        {3, 10, 1, 1},   // one group
        {-1, 10, 3, 0},  // a negative range
        {0, 10, 3, 0},   // every difference of tail areas is 0
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(posthockans(g.q, g.v, g.r), 1) << double(g.q) << " " << double(g.v) << " " << double(g.r);
        // Both outputs start at -1, a value the table does not expect, so the checks fail if the
        // routine leaves one unwritten.
        std::int32_t fout = -1;
        long double kans = -1;
        variatiebreedtekans(g.q, g.v, g.r, fout, kans);
        EXPECT_EQ(fout, g.fout);
        EXPECT_EQ(kans, 0);
    }
}

TEST(Posthoc, GrowingRangeIsLessLikely)
{
    long double vorige = 1;
    // Steps of 0.25 are exact in binary, so the loop does reach q = 8 and vorige ends as the
    // probability there.
    for (long double q = 0.25L; q <= 8; q += 0.25L) {
        const long double p = posthockans(q, 15, 4);
        EXPECT_LE(p, vorige + 1e-12L) << double(q);
        EXPECT_GE(p, 0);
        vorige = p;
    }
    EXPECT_LT(vorige, 1e-3L);
}

TEST(Normaalintegraal, TailAreas)
{
    struct Geval {
        long double x;
        bool boven;
        long double verwacht;
    };
    const Geval gevallen[] = {
        {1.96L, true, 0.0249979L}, {1.96L, false, 0.9750021L}, {-1, true, 0.8413447L},
        {20, true, 0},             {10, false, 1},             {0, true, 0.5L},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(double(normaalintegraal(g.x, g.boven)), double(g.verwacht), 1e-7) << double(g.x);
    for (long double x = -8; x <= 19; x += 0.0731L) {
        // The upper tail of the standard normal distribution is erfc(x / sqrt(2)) / 2. The odd
        // step of 0.0731 samples many different fractions, not just round values of x.
        const long double exact = std::erfc(x / std::sqrt(2.0L)) / 2;
        EXPECT_NEAR(double(normaalintegraal(x, true)), double(exact), 2e-8) << double(x);
        EXPECT_NEAR(double(normaalintegraal(x, false)), double(1 - exact), 2e-8) << double(x);
    }
}
