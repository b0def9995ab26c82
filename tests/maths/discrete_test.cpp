/*
 * Compares binomial, Poisson and hypergeometric probabilities with scipy figures, exact values and
 * each other. Tables of cases go through relatief, which takes a relative tolerance, so very small
 * probabilities are tested as strictly as large ones. Calls that should fail run inside tekstVan,
 * whose result is compared with the expected error text. binomrechts supplies right tails from
 * betai, and these serve as the yardstick for both the summed point probabilities and the critical
 * counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/errors.h"
#include "maths/rekkans.h"
#include "testsupport.h"

using namespace pm;
using test::relatief;
using test::tekstVan;

namespace {

long double binomrechts(std::int32_t n, std::int32_t k, long double p)
{
    // The chance of k or more successes is the incomplete beta function with parameters k and n -
    // k + 1. The two outer cases come first because at k = 0 or k = n + 1 one of those parameters
    // would be 0.
    return k <= 0 ? 1 : k > n ? 0 : betai(p, k, n - k + 1);
}

} // namespace

TEST(Binomkans, AgainstScipyAndExactValues)
{
    // scipy 1.10: stats.binom.pmf(k, n, p); the last five are exact.
    struct Geval {
        std::int32_t n, k;
        long double p, ref;
    };
    // The first row can be worked by hand: 120 / 1024 = 0.1171875. The row with no trials expects
    // 1, since zero successes is then certain.
    const Geval gevallen[] = {
        {10, 3, 0.5L, 0.1171875L},
        {20, 0, 0.1L, 0.12157665459056935L},
        {20, 20, 0.9L, 0.12157665459056935L},
        {50, 12, 0.3L, 0.08382972003732649L},
        {100, 50, 0.5L, 0.07958923738717875L},
        {100, 3, 0.01L, 0.060999165807530675L},
        {1000, 520, 0.5L, 0.011340982371187715L},
        {7, 2, 0.85L, 0.0011521617187500019L},
        {5, 0, 0.2L, 0.32768L},
        {5, 5, 0.2L, 0.00032L},
        {0, 0, 0.3L, 1},
        {1, 1, 0.3L, 0.3L},
        {1, 0, 0.3L, 0.7L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(binomkans(g.n, g.k, g.p), g.ref, 1e-8L)) << g.n << " " << g.k << " " << double(g.p);
    // More successes than trials has to give exactly 0, not a small remainder.
    EXPECT_EQ(binomkans(5, 6, 0.2L), 0.0L);
}

TEST(Binomkans, PointProbabilitiesMakeUpTheTails)
{
    for (auto [n, p] : {std::pair{12, 0.35L}, {40, 0.5L}, {25, 0.93L}}) {
        long double som = 0;
        // Counting down makes the running sum the right tail from k, so it can be checked at every
        // step and not just at the end, where it has to be 1.
        for (std::int32_t k = n; k >= 0; --k) {
            som += binomkans(n, k, p);
            EXPECT_TRUE(relatief(som, binomrechts(n, k, p), 1e-8L)) << n << " " << k;
        }
        EXPECT_NEAR(double(som), 1.0, 1e-9);
    }
}

TEST(Binomkans, NegativeCountsAreZero)
{
    for (long double p : {0.001L, 0.3L, 0.9L})
        EXPECT_EQ(binomkans(10, -1, p), 0.0L) << double(p);
}

TEST(Binomkans, HugeCountsStillGiveAProbability)
{
    // The continued fraction gives up here; the fallback works in logarithms.
    // scipy 1.10: stats.binom.pmf(5000000, 10000000, 0.5)
    ASSERT_EQ(tekstVan([] { betai(0.5L, 5000000, 5000001); }), tekstBetacf);
    // The assertion above makes sure that betai really fails for these arguments; otherwise this
    // call would not show that the fallback works.
    const long double p = binomkans(10000000, 5000000, 0.5L);
    EXPECT_TRUE(relatief(p, 0.0002523132458941848L, 1e-9L));
}

TEST(Binomkritiek, SmallestRejectingCount)
{
    long double P = -1;
    // The answer is the smallest count whose right tail is at most alpha, and P receives that
    // tail: from 15 it is 0.0207, from 14 it is still about 0.058.
    EXPECT_EQ(binomkritiek(20, 0.5L, 0.05L, P), 15);
    // scipy 1.10: stats.binom.sf(14, 20, 0.5)
    EXPECT_TRUE(relatief(P, 0.020694732666015625L, 1e-9L));

    // With alpha 1 even the certain tail from 0 is small enough.
    EXPECT_EQ(binomkritiek(20, 0.3L, 1, P), 0);
    EXPECT_EQ(P, 1.0L);

    // No count rejects: n + 1 with P = 0.
    EXPECT_EQ(binomkritiek(3, 0.5L, 0.01L, P), 4);
    EXPECT_EQ(P, 0.0L);

    // Against a plain search over every count.
    for (std::int32_t n : {1, 2, 7, 30, 101})
        for (long double p : {0.05L, 0.5L, 0.8L})
            for (long double alpha : {0.001L, 0.01L, 0.05L, 0.2L, 0.6L}) {
                // The tail shrinks as k grows, so the first hit of the upward search is the
                // smallest count; without a hit n + 1 remains.
                std::int32_t verwacht = n + 1;
                for (std::int32_t k = 0; k <= n; ++k)
                    if (binomrechts(n, k, p) <= alpha) {
                        verwacht = k;
                        break;
                    }
                const std::int32_t k = binomkritiek(n, p, alpha, P);
                EXPECT_EQ(k, verwacht) << n << " " << double(p) << " " << double(alpha);
                // Compared without tolerance, so P has to be computed the same way as in
                // binomrechts and not merely come close.
                EXPECT_EQ(P, binomrechts(n, k, p)) << n << " " << double(p) << " " << double(alpha);
            }
}

TEST(Binomasmax, AxisEnd)
{
    struct Geval {
        std::int32_t n;
        long double p;
        std::int32_t eind;
    };
    // Below 30 trials the end is the next multiple of five above n, whatever p is: 20 gives 25 and
    // 0 gives 5. From 30 on p matters, and the axis may stop before n: 100 trials end at 75 for p
    // = 0.5 but at 100 for 0.1 and 0.9.
    const Geval gevallen[] = {
        {20, 0.5L, 25},  {20, 0.01L, 25},  {29, 0.5L, 30},   {0, 0.5L, 5},      {30, 0.5L, 25},
        {100, 0.5L, 75}, {100, 0.9L, 100}, {100, 0.1L, 100}, {1000, 0.3L, 800}, {200, 0.5L, 150},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(binomasmax(g.n, g.p), g.eind) << g.n << " " << double(g.p);
}

TEST(Poisson, PointProbabilitiesAgainstScipy)
{
    // scipy 1.10: stats.poisson.pmf(k, lambda)
    struct Geval {
        std::int32_t k;
        long double lambda, ref;
    };
    const Geval gevallen[] = {
        {0, 2.0L, 0.13533528323661267L}, {3, 2.5L, 0.21376301724973648L}, {10, 4.0L, 0.005292476676420117L},
        {25, 30.0L, 0.05111533742894147L}, {100, 90.0L, 0.02332082542514217L}, {1, 0.01L, 0.009900498337491686L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(poissonkans(g.k, g.lambda), g.ref, 1e-13L)) << g.k << " " << double(g.lambda);
    // A mean of zero and a negative mean raise different errors, so the two must not be merged
    // into one check.
    EXPECT_EQ(tekstVan([] { poissonkans(2, 0); }), fpZeroDivide);
    EXPECT_EQ(tekstVan([] { poissonkans(2, -1); }), fpInvalidOp);
}

TEST(Poisson, RightTailsAgainstScipy)
{
    // scipy 1.10: stats.poisson.sf(k - 1, lambda)
    struct Geval {
        std::int32_t k;
        long double lambda, ref;
    };
    const Geval gevallen[] = {
        {1, 2.0L, 0.8646647167633873L},  {5, 2.5L, 0.10882198108584877L}, {10, 4.0L, 0.008132242796933871L},
        {25, 40.0L, 0.9955173434344268L}, {3, 0.5L, 0.014387677966970684L}, {40, 30.0L, 0.04625303764584204L},
        {100, 90.0L, 0.15822098918643007L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(poissonstaart(g.k, g.lambda), g.ref, 1e-9L)) << g.k << " " << double(g.lambda);
    EXPECT_EQ(poissonstaart(0, 7), 1.0L);
    // Unlike poissonkans, the tail accepts a mean of zero or less and returns 0.
    EXPECT_EQ(poissonstaart(3, 0), 0.0L);
    EXPECT_EQ(poissonstaart(3, -1), 0.0L);

    // k lambda = 1000 is still exact.
    EXPECT_EQ(poissonrechts(25, 40), poissonstaart(25, 40));
    // Deliberately the approximation above k lambda = 1000: 0.046261 against the exact 0.046253.
    EXPECT_EQ(poissonrechts(40, 30), poissonbenadering(40, 30));
    // The exact tail is about 8e-6 lower, so this tolerance is narrow enough to tell the
    // approximation from it.
    EXPECT_NEAR(double(poissonrechts(40, 30)), 0.046261, 1e-6);
    // The approximation cannot handle a count of 0, for which the exact tail simply gives 1.
    EXPECT_EQ(tekstVan([] { poissonbenadering(0, 3); }), fpZeroDivide);
}

TEST(Hypergeometrisch, AgainstScipy)
{
    // scipy 1.10: stats.hypergeom.pmf(k, N, D, n) and stats.hypergeom.sf(k - 1, N, D, n)
    struct Geval {
        std::int32_t N, D, n, k;
        long double kans, rechts;
    };
    // The first row by hand: 6 * 6 / 120 = 0.3 for exactly two marked, plus 4 / 120 for three,
    // makes a tail of 1/3.
    const Geval gevallen[] = {
        {10, 4, 3, 2, 0.3L, 1.0L / 3},
        {50, 10, 8, 3, 0.14707412932140254L, 0.18777290734135177L},
        {100, 40, 30, 12, 0.17594800686123313L, 0.5857291909648114L},
        {1000, 300, 60, 20, 0.09520481005869129L, 0.326613004368588L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.N << " " << g.D << " " << g.n << " " << g.k);
        EXPECT_TRUE(relatief(hyperkans(g.N, g.D, g.n, g.k), g.kans, 1e-12L));
        EXPECT_TRUE(relatief(hyperrechts(g.N, g.D, g.n, g.k), g.rechts, 1e-12L));
        // Marked items and sample size play the same part in the formula, so exchanging them must
        // not change the result.
        EXPECT_TRUE(relatief(hyperkans(g.N, g.n, g.D, g.k), g.kans, 1e-12L)) << "D and n exchanged";
        EXPECT_TRUE(relatief(hyperrechts(g.N, g.n, g.D, g.k), g.rechts, 1e-12L)) << "D and n exchanged";
    }
    EXPECT_TRUE(relatief(hyperkans(20, 5, 10, 0), 0.016253869969040248L, 1e-12L));
    // The complement of the line above: 1 - 0.016253870 = 0.983746130.
    EXPECT_TRUE(relatief(hyperrechts(20, 5, 10, 1), 0.9837461300309598L, 1e-12L));
    EXPECT_NEAR(double(hyperrechts(10, 4, 3, 2)), 0.3333333, 1e-7);
}

TEST(Hypergeometrisch, ImpossibleAndCertainCounts)
{
    EXPECT_EQ(hyperkans(10, 10, 3, 3), 1.0L);
    EXPECT_EQ(hyperkans(10, 4, 3, 4), 0.0L);
    // Two of the ten are unmarked, so a sample of five holds three marked ones or more; for the
    // same reason the tail from 2 is exactly 1.
    EXPECT_EQ(hyperkans(10, 8, 5, 2), 0.0L); // at least 3 marked in every sample
    EXPECT_EQ(hyperrechts(10, 4, 3, 4), 0.0L);
    EXPECT_EQ(hyperrechts(10, 8, 5, 2), 1.0L);
    // A count below 0 is certain to be exceeded and never drawn.
    EXPECT_EQ(hyperkans(10, 4, 3, -1), 0.0L);
    // Leaves room for rounding, where the certain case above has to be exactly 1.
    EXPECT_NEAR(double(hyperrechts(10, 4, 3, -1)), 1.0, 1e-15);
}
