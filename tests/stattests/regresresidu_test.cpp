// The residual-plot lesson's model: the spread factors, the observations from an injected
// sample, the fit against R 4's lm() (reference/regresresidu.R) and the Durbin-Watson statistic
// over many seeded samples.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "stattests/regresresidu.h"

using namespace pm;

namespace {

// A made-up sample in place of random draws, so that the reference script can compute the same
// numbers. Any change to the formula or to phi invalidates the reference values of the fit below.
tresidusteekproef vastesteekproef()
{
    tresidusteekproef s;
    for (int i = 0; i < residun; ++i) s.z[i] = std::sin(1.3L * i + 0.4L) * 1.5L - 0.2L * std::cos(0.37L * i);
    s.phi = 0.3L;
    return s;
}

} // namespace

TEST(ResidualModel, SpreadFactorsMeetAtTheMiddleForEveryBar)
{
    for (int bar = 0; bar <= 100; ++bar) {
        // The bar runs the factor's strength from 1 to 6. At bar 0 both factors are 1 at the three
        // checked places; at bar 100 the first goes from 1/6 through 1 to 6 and the second the
        // other way round.
        const long double a = bar / 20.0L + 1;
        SCOPED_TRACE(bar);
        EXPECT_NEAR(double(residuf1(25, a)), 1, 1e-15);
        EXPECT_NEAR(double(residuf2(25, a)), 1, 1e-15);
        EXPECT_NEAR(double(residuf1(0, a)), double(1 / a), 1e-15);
        EXPECT_NEAR(double(residuf1(50, a)), double(a), 1e-14);
        EXPECT_NEAR(double(residuf2(0, a)), double(a), 1e-15);
        EXPECT_NEAR(double(residuf2(50, a)), double(1 / a), 1e-14);
    }
}

TEST(ResidualModel, BarsAtZeroGiveThePlainModel)
{
    const tresidusteekproef s = vastesteekproef();
    // The settings not assigned here keep their defaults, so no curve, cycle, changing spread or
    // dependence is added and phi has no influence.
    tresiduinstelling in;
    in.beta0 = 12.5L;
    in.beta1 = -0.75L;
    in.sigma = 4;
    const tresidureeks y = transformresidu(s, in);
    for (int i = 0; i < residun; ++i)
        EXPECT_NEAR(double(y[i]), double(in.beta0 + in.beta1 * i + in.sigma * s.z[i]), 1e-12) << i;
}

TEST(ResidualModel, FitOfAFixedSampleMatchesLm)
{
    tresiduinstelling in;
    in.kwadratisch = 20;
    in.cyclisch = 30;
    in.groeiend = 40;
    in.krimpend = 10;
    in.afhankelijk = 50;
    const tresidureeks y = transformresidu(vastesteekproef(), in);
    EXPECT_NEAR(double(y[0]), 88.769317081760406, 1e-11);
    EXPECT_NEAR(double(y[50]), 258.020769864697968, 1e-11);
    const tresidufit f = plotregressie(y);
    EXPECT_NEAR(double(f.b0), 84.720351035991953, 1e-10);
    EXPECT_NEAR(double(f.b1), 2.532551847085097, 1e-12);
    EXPECT_NEAR(double(f.r), 0.826401624969399, 1e-12);
    EXPECT_NEAR(double(f.s), 25.913212227615528, 1e-10);
    EXPECT_NEAR(double(f.sb0), 7.151714629672156, 1e-11);
    EXPECT_NEAR(double(f.sb1), 0.246513162288157, 1e-12);
    EXPECT_NEAR(double(f.durbinwatson), 0.397097983794335, 1e-12);
    EXPECT_NEAR(double(f.scheefheid), -0.387759173946753, 1e-12);
    EXPECT_NEAR(double(f.kurtosis), -0.737189330864092, 1e-12);
    // The search starts at 1, not 0, because grootsteresidu has 1 as its lower limit.
    long double grootste = 1;
    for (long double e : f.residuen) grootste = std::max(grootste, std::fabs(e));
    EXPECT_EQ(f.grootsteresidu, grootste);
}

TEST(ResidualModel, ConstantObservationsGiveNoNaN)
{
    tresidureeks y;
    // Without spread in y, the correlation and the Durbin-Watson statistic would both be 0 / 0;
    // they must come out as 0. All residuals are 0, so the largest one is reported as its lower
    // limit 1.
    y.fill(7);
    const tresidufit f = plotregressie(y);
    EXPECT_EQ(f.b1, 0);
    EXPECT_EQ(f.b0, 7);
    EXPECT_EQ(f.r, 0);
    EXPECT_EQ(f.durbinwatson, 0);
    EXPECT_EQ(f.grootsteresidu, 1);
    EXPECT_FALSE(std::isnan(double(f.scheefheid)));
}

// With independent errors the mean Durbin-Watson of a fitted line through x = 0 .. 50 is
// tr(MA)/49 = 2.041; three standard errors over 500 samples are about 0.036.
TEST(ResidualModel, DurbinWatsonOverSeededSamples)
{
    struct geval { std::int32_t afhankelijk; double laag, hoog; };
    // Strong positive dependence makes neighbouring residuals alike, which pulls the statistic
    // towards 0; hence the range 0 .. 0.5 for a setting of 99.
    for (const geval g : {geval{0, 2.041 - 0.04, 2.041 + 0.04}, geval{99, 0, 0.5}}) {
        // Seeding inside the loop lets both settings start from the same random numbers.
        programRandom().seed(20261227);
        tresiduinstelling in;
        in.afhankelijk = g.afhankelijk;
        long double som = 0;
        for (int k = 0; k < 500; ++k) som += plotregressie(transformresidu(simulateresidu(), in)).durbinwatson;
        const double gem = double(som / 500);
        EXPECT_GT(gem, g.laag) << g.afhankelijk;
        EXPECT_LT(gem, g.hoog) << g.afhankelijk;
    }
}

TEST(ResidualModel, SampleDrawsStandardNormalsAndAPhase)
{
    programRandom().seed(5);
    long double som = 0, kw = 0;
    for (int k = 0; k < 200; ++k) {
        const tresidusteekproef s = simulateresidu();
        EXPECT_GE(s.phi, 0);
        EXPECT_LT(s.phi, 1);
        for (long double z : s.z) {
            som += z;
            kw += z * z;
        }
    }
    // For x = 0 .. 50 this is 200 · 51 = 10,200 draws. The standard error is about 0.01 for the
    // mean and √(2 / 10,200) = 0.014 for the mean square, so the tolerances are 3 or more standard
    // errors wide.
    const double n = 200.0 * residun;
    EXPECT_NEAR(double(som / n), 0, 0.03);
    EXPECT_NEAR(double(kw / n), 1, 0.05);
}
