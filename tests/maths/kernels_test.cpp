/*
 * Checks numerical kernels for powers, the gamma and beta functions and their inverses or
 * logarithms against exact boundary values, closed forms and grids computed with Boost.Math.
 * Results that must come out without rounding are compared exactly, the others within a tolerance
 * that fits the method. Faults are recognised by their text, which tekstVan obtains from the
 * failing call. The tests do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <numbers>
#include <string>

#include "core/errors.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "testsupport.h"

using namespace pm;
using test::relatief;
using test::tekstVan;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

} // namespace

TEST(Verschillend, RelativeForLikeSignsAbsoluteOtherwise)
{
    struct Geval {
        long double a, b;
        bool verschil;
    };
    // With like signs the difference is relative: 1e-30 and 2e-30 differ, however small both are.
    // Next to a zero it is absolute, so 1e-11 counts as equal to 0 at a limit of 1e-10.
    const Geval gevallen[] = {
        {1, 1 + 1e-11L, false}, {1, 1 + 1e-9L, true},  {-1, 1, true},         {0, 1e-11L, false},
        {0, 1e-9L, true},       {-2, -2.0000000001L, false}, {1e-30L, 2e-30L, true}, {5, 5, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(verschillend(g.a, g.b, 1e-10L), g.verschil) << double(g.a) << " " << double(g.b);
}

TEST(Macht, PowersAndFaults)
{
    // Zero to a negative power gives 0 here and not a division fault.
    EXPECT_EQ(macht(0, -1), 0.0L);
    EXPECT_TRUE(relatief(macht(8, 1.0L / 3), 2, 1e-17L));
    EXPECT_TRUE(relatief(macht(2.5L, 3), 15.625L, 1e-17L));
    EXPECT_EQ(tekstVan([] { macht(-8, 1.0L / 3); }), fpInvalidOp);
    // 10 to the power 100000 is too large even for an 80-bit long double, which ends near 1e4932.
    EXPECT_EQ(tekstVan([] { macht(10, 1e5L); }), fpOverflow);
}

TEST(Gammln, ReferenceValuesAndSign)
{
    struct Geval {
        const char* naam;
        long double x, waarde;
        int teken;
    };
    // waarde is the logarithm of the absolute gamma value and teken the sign of gamma itself.
    // Gamma(-0.5) is -2 sqrt(pi), so its sign is -1. Since gamma(-35.5) = -36.5 gamma(-36.5), the
    // last negative row subtracts ln 36.5 and turns the sign.
    const Geval gevallen[] = {
        {"1", 1, 0, 1},
        {"2", 2, 0, 1},
        {"3, polynomial branch with x = 1", 3, std::log(2.0L), 1},
        {"0.5 = ln sqrt(pi)", 0.5L, 0.5723649429247001L, 1},
        {"10 = ln 9!", 10, std::log(362880.0L), 1},
        {"-0.5 = ln(2 sqrt(pi))", -0.5L, 1.2655121234846454L, -1},
        {"-1.5", -1.5L, std::log(4 * std::sqrt(pi) / 3), 1},
        {"-35.5, reflection", -35.5L, -92.7797330764504L, 1},
        {"-36.5, reflection", -36.5L, -92.7797330764504L - std::log(36.5L), -1},
        {"Stirling below 1000", 50, std::lgamma(50.0L), 1},
        {"Stirling from 1000", 2000.5L, std::lgamma(2000.5L), 1},
        {"beyond 1e8 only the leading terms", 1e9L, (1e9L - 0.5L) * std::log(1e9L) - 1e9L + 0.91893853320467274178L, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        int teken = 0;
        const long double v = gammlnteken(g.x, teken);
        // Absolute up to a value of 1 and relative above it; a purely relative limit would allow
        // no error at all for the rows whose value is 0.
        EXPECT_NEAR(double(v), double(g.waarde), 1e-14 * std::max(1.0, std::fabs(double(g.waarde))));
        EXPECT_EQ(teken, g.teken);
        EXPECT_EQ(gammln(g.x), v);
    }
    // Exactly zero, where the loop above would still accept 1e-14.
    EXPECT_EQ(gammln(1), 0.0L);
    EXPECT_EQ(gammln(2), 0.0L);
}

TEST(Gammln, PolesAreUndefinedAndLeaveTheSign)
{
    for (long double x : {0.0L, -1.0L, -2.0L, -40.0L}) {
        // Neither 1 nor -1, so a sign written at a pole would show.
        int teken = 7;
        EXPECT_EQ(gammlnteken(x, teken), ongedefinieerd) << double(x);
        EXPECT_EQ(teken, 7);
    }
}

TEST(Gammln, AgreesWithBoostOverAGrid)
{
    // Boost.Math lgamma in long double; the coefficients here are Cephes' double ones.
    // The steps never land on a pole.
    for (int i = 0; i < 630; ++i) {
        // Runs from -33.705 to 199.025. Each x has a 5 in the third decimal, so it is never a
        // whole number.
        const long double x = -33.705L + i * 0.37L;
        int teken = 0;
        const long double v = gammlnteken(x, teken);
        int boostTeken = 0;
        const long double ref = boost::math::lgamma(x, &boostTeken);
        EXPECT_NEAR(double(v), double(ref), 2e-15 * std::max(1.0, std::fabs(double(ref)))) << double(x);
        EXPECT_EQ(teken, boostTeken) << double(x);
    }
    // Arguments below the grid, with a wider limit that is absolute.
    for (long double x : {-34.2L, -50.5L, -100.25L, -171.9L}) {
        int teken = 0, boostTeken = 0;
        const long double v = gammlnteken(x, teken);
        EXPECT_NEAR(double(v), double(boost::math::lgamma(x, &boostTeken)), 1e-12) << double(x);
        EXPECT_EQ(teken, boostTeken) << double(x);
    }
}

TEST(Factln, LogFactorial)
{
    EXPECT_EQ(factln(0), 0.0L);
    EXPECT_EQ(factln(1), 0.0L);
    // A negative argument is no fault and gives 0, as 0 and 1 do.
    EXPECT_EQ(factln(-3), 0.0L);
    EXPECT_TRUE(relatief(factln(5), std::log(120.0L), 1e-15L));
    // ln n! is lgamma(n + 1), hence 171 for 170.
    EXPECT_TRUE(relatief(factln(170), boost::math::lgamma(171.0L), 1e-15L));
}

TEST(Betai, BoundariesAndReferenceValues)
{
    EXPECT_EQ(betai(0, 2, 3), 0.0L);
    EXPECT_EQ(betai(-1, 2, 3), 0.0L);
    EXPECT_EQ(betai(1, 2, 3), 1.0L);
    // A second parameter of zero or less gives 0 without a fault. A first parameter of 0 does
    // raise one, as FailuresCarryTheirTexts shows.
    EXPECT_EQ(betai(0.4L, 2, 0), 0.0L);
    EXPECT_EQ(betai(0.4L, 2, -1), 0.0L);
    // With equal parameters the distribution is symmetric, so half lies below 0.5. With both at 1
    // the result is x itself.
    EXPECT_TRUE(relatief(betai(0.5L, 2, 2), 0.5L, 1e-12L));
    EXPECT_TRUE(relatief(betai(0.3L, 1, 1), 0.3L, 1e-12L));
}

TEST(Betai, AgreesWithBoostOverAGrid)
{
    const long double xs[] = {0.01L, 0.05L, 0.2L, 0.5L, 0.8L, 0.95L, 0.999L};
    const long double vormen[] = {0.5L, 1, 2.5L, 7, 30, 120};
    // Every x meets every pair of shapes, 7 * 6 * 6 = 252 cases. Boost takes x as its last
    // argument and betai as its first.
    for (long double x : xs)
        for (long double a : vormen)
            for (long double b : vormen)
                EXPECT_TRUE(relatief(betai(x, a, b), boost::math::ibeta(a, b, x), 1e-9L))
                    << "x " << double(x) << " a " << double(a) << " b " << double(b);
}

TEST(Be, ClosedFormsBisectionAndArguments)
{
    // Be solves 1 - I_x(a, b) = P for x. For (1, 1) that is 1 - 0.25 = 0.75; for (1, 2), (1 - x)^2
    // = 0.36 gives 0.4; for (2, 1), 1 - x^2 = 0.36 gives 0.8.
    EXPECT_EQ(Be(0.25L, 1, 1), 0.75L);
    EXPECT_TRUE(relatief(Be(0.36L, 1, 2), 0.4L, 1e-15L));
    EXPECT_TRUE(relatief(Be(0.36L, 2, 1), 0.8L, 1e-15L));
    EXPECT_TRUE(relatief(Be(0.5L, 0.5L, 0.5L), 0.5L, 1e-15L));
    EXPECT_NEAR(double(Be(0.5L, 3, 3)), 0.5, 1e-9);
    // The ends 0 and 1 are refused just like values outside them.
    for (long double P : {0.0L, 1.0L, -0.5L, 1.5L})
        EXPECT_EQ(tekstVan([P] { Be(P, 3, 2); }), tekstBe) << double(P);

    // The upper-tail quantile: 1 - I_x(a, b) = P.
    for (long double P : {0.001L, 0.05L, 0.3L, 0.9L, 0.999L})
        for (auto [a, b] : {std::pair{2.5L, 0.5L}, {5.0L, 0.5L}, {0.7L, 3.0L}, {12.0L, 9.0L}})
            EXPECT_TRUE(relatief(Be(P, a, b), boost::math::ibetac_inv(a, b, P), 1e-9L))
                << "P " << double(P) << " a " << double(a) << " b " << double(b);
}

TEST(IncompleteGamma, BoundariesAndReferenceValues)
{
    for (long double a : {0.5L, 3.0L}) {
        EXPECT_EQ(gammp(a, 0), 0.0L);
        EXPECT_EQ(gammq(a, 0), 1.0L);
    }
    // A negative first parameter gives the same results as x = 0 and raises no fault.
    EXPECT_EQ(gammp(-1, 2), 0.0L);
    EXPECT_EQ(gammq(-1, 2), 1.0L);
    // For a = 1 the upper part is exp(-x), which needs no reference library.
    for (long double x : {0.3L, 1.0L, 4.0L, 25.0L})
        EXPECT_TRUE(relatief(gammq(1, x), std::exp(-x), 1e-10L)) << double(x);
    EXPECT_TRUE(relatief(gammp(15, 2), boost::math::gamma_p(15.0L, 2.0L), 1e-9L));
    EXPECT_NEAR(double(gammp(15, 2)), 3.87e-9, 0.01e-9);
    // Equal to the last bit: here the upper part is one minus the lower one.
    EXPECT_EQ(gammq(15, 2), 1 - gammp(15, 2));
    EXPECT_NEAR(double(gammp(2, 30)), 1.0, 1e-11);
    // The first and last arguments are multiplied to get x: 4 * 0.5 = 2.
    EXPECT_EQ(gammpmaal(4, 2.5L, 0.5L), gammp(2.5L, 2));
    EXPECT_EQ(gammqmaal(4, 2.5L, 0.5L), gammq(2.5L, 2));
}

TEST(IncompleteGamma, AgreesWithBoostOverAGrid)
{
    // For each a there are x values both below and above it, so small and large tails are covered.
    for (long double a : {0.5L, 1.0L, 3.0L, 10.0L, 25.0L})
        for (long double x : {0.1L, 1.0L, 5.0L, 12.0L, 20.0L, 60.0L}) {
            EXPECT_TRUE(relatief(gammp(a, x), boost::math::gamma_p(a, x), 1e-9L)) << double(a) << " " << double(x);
            EXPECT_TRUE(relatief(gammq(a, x), boost::math::gamma_q(a, x), 1e-9L)) << double(a) << " " << double(x);
        }
}

TEST(SpecialFunctions, FailuresCarryTheirTexts)
{
    // With parameters this large the iteration does not settle in time. betai passes the fault of
    // betacf on under the same text.
    EXPECT_EQ(tekstVan([] { betai(0.5L, 1e7L, 1e7L); }), tekstBetacf);
    EXPECT_EQ(tekstVan([] { betacf(0.5L, 1e7L, 1e7L); }), tekstBetacf);
    EXPECT_EQ(tekstVan([] { gammp(1e6L, 1e6L); }), tekstGser);
    EXPECT_EQ(tekstVan([] { gammq(1e6L, 1e6L + 1); }), tekstGcf);
    // Faults the arithmetic raises: 0 / 0 in betai with a = 0, 1 / 0 in the series with a = 0.
    EXPECT_EQ(tekstVan([] { betai(0.1L, 0, 2); }), fpInvalidOp);
    EXPECT_EQ(tekstVan([] { gammp(0, 0.5L); }), fpZeroDivide);
    EXPECT_EQ(tekstVan([] { gammq(0, 0.5L); }), fpZeroDivide);
}

TEST(Kleinste, SmallerOfTwo)
{
    EXPECT_EQ(kleinste(3, 5), 3);
    EXPECT_EQ(kleinste(5, 3), 3);
    EXPECT_EQ(kleinste(-2, -2), -2);
}
