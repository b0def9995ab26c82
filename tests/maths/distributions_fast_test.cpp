// The fast forms of the distribution functions against the forms they replace, kept here as
// they were: the continued fractions of the normal tail, false position for the quantile and
// the difference of two beta tails for the binomial point probability. Each new value must lie
// within the stopping tolerance of the old one (1e-10 on the continued fraction or the
// iteration), over dense grids.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "maths/rekkans.h"

using namespace pm;

namespace {

namespace vroeger {

constexpr long double convergentie = 1e-10L;

template <typename Termen>
long double kettingbreuk(Termen termen)
{
    long double T2 = 1, T1 = 0, N2 = 0, N1 = 1;
    long double f = 0, fold = -1;
    bool laatsteNnul = true;
    int k = 0;
    while (laatsteNnul || verschillend(fold, f, convergentie)) {
        fold = f;
        ++k;
        const auto [a, b] = termen(k);
        const long double T = b * T1 + a * T2;
        const long double N = b * N1 + a * N2;
        T2 = T1;
        T1 = T;
        N2 = N1;
        N1 = N;
        laatsteNnul = N == 0;
        if (!laatsteNnul)
            f = T / N;
    }
    return f;
}

struct term {
    long double a, b;
};

// phi * f of the branch the old right tail used; the tail is 0.5 -/+ it (centre) or it, 1 - it.
long double breuk(long double z, bool centraal)
{
    const long double x = std::fabs(z);
    const long double x2 = x * x;
    const long double f = centraal ? kettingbreuk([&](int k) {
        long double a = k == 1 ? x : (k - 1) * x2;
        if (k % 2 == 0)
            a = -a;
        return term{a, 2.0L * k - 1};
    })
                                   : kettingbreuk([&](int k) { return term{k == 1 ? 1.0L : k - 1.0L, x}; });
    return normaaldichtheid(x) * f;
}

long double normaalrechts(long double z)
{
    const long double x = std::fabs(z);
    if (x == 0)
        return 0.5L;
    if (x <= 3)
        return z > 0 ? 0.5L - breuk(z, true) : 0.5L + breuk(z, true);
    if (x <= 13)
        return z > 0 ? breuk(z, false) : 1 - breuk(z, false);
    return z < 0 ? 1 : 0;
}

long double ZET(long double p)
{
    const auto cum = [](long double z) { return 1 - normaalrechts(z); };
    const long double z0 = ZET1(p);
    long double lo = z0 - 4.5e-4L, hi = z0 + 4.5e-4L;
    long double Flo = cum(lo), Fhi = cum(hi);
    long double est = z0;
    for (int steps = 0;;) {
        if (Flo == Fhi)
            return est;
        const long double prev = est;
        est = lo + (hi - lo) * (p - Flo) / (Fhi - Flo);
        ++steps;
        const long double Fc = cum(est);
        if (Fc > p) {
            hi = est;
            Fhi = Fc;
        } else {
            lo = est;
            Flo = Fc;
        }
        if (steps >= 2 && !verschillend(prev, est, convergentie))
            return est;
    }
}

// betai with the continued fraction as it was, and the term the tail is made of.
long double betacf(long double x, long double a, long double b)
{
    long double am = 1, bm = 1, az = 1;
    const long double qab = a + b, qap = a + 1, qam = a - 1;
    long double bz = 1 - qab * x / qap;
    for (int m = 1; m <= 500; ++m) {
        const long double em = m, tem = 2 * em;
        long double d = em * (b - m) * x / ((qam + tem) * (a + tem));
        const long double ap = az + d * am, bp = bz + d * bm;
        d = -(a + em) * (qab + em) * x / ((a + tem) * (qap + tem));
        const long double app = ap + d * az, bpp = bp + d * bz;
        const long double aold = az;
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1;
        if (std::fabs(az - aold) < convergentie * std::fabs(az))
            return az;
    }
    throw MathError(tekstBetacf);
}

long double betaterm(long double x, long double a, long double b)
{
    const long double bt = std::exp(gammln(a + b) - gammln(a) - gammln(b) + a * std::log(x) + b * std::log(1 - x));
    return x < (a + 1) / (a + b + 2) ? bt * betacf(x, a, b) / a : bt * betacf(1 - x, b, a) / b;
}

long double betai(long double x, long double a, long double b)
{
    const long double t = betaterm(x, a, b);
    return x < (a + 1) / (a + b + 2) ? t : 1 - t;
}

} // namespace vroeger

// The rounding of the extended arithmetic on top of a stopping tolerance.
constexpr long double afronding = 1e-15L;

} // namespace

TEST(SnelNormaal, RightTailWithinTheFractionsTolerance)
{
    // The fractions stop when two convergents agree to 1e-10 relative: phi * f carries that,
    // and the centre branch subtracts it from 0.5.
    for (long double z = -14; z <= 14; z += 0.00137L) {
        const long double x = std::fabs(z);
        const long double oud = vroeger::normaalrechts(z);
        const long double nieuw = normaalrechts(z);
        const long double term = x == 0 || x > 13 ? 0 : vroeger::breuk(z, x <= 3);
        EXPECT_LE(std::fabs(nieuw - oud), 1e-10L * term + afronding * oud) << double(z);
        EXPECT_EQ(normaalcum(z), 1 - nieuw);
    }
}

TEST(SnelNormaal, CutOffAndBranchesAsBefore)
{
    for (long double z : {5.0001L, 5.2L, 7.0L, 12.9L, 13.0L, 13.5L, 40.0L}) {
        EXPECT_EQ(normaalrechts(z), 0.0L) << double(z);
        EXPECT_EQ(normaalrechts(-z), 1.0L) << double(z);
        EXPECT_EQ(normaalstaart(z), 0.0L) << double(z);
        EXPECT_EQ(normaalstaart(-z), 1.0L) << double(z);
    }
    // Beyond the cut-off the centre branch has no density term left either.
    EXPECT_EQ(normaalcentraal(6), 0.5L);
    EXPECT_EQ(normaalcentraal(0), 0.5L);
    // Boost 1.74: the exact tail at the last point before the cut-off.
    const long double bij5 = boost::math::cdf(boost::math::complement(boost::math::normal_distribution<long double>(), 5.0L));
    EXPECT_NEAR(double(normaalrechts(5) / bij5), 1.0, 1e-14);
    EXPECT_EQ(normaalrechts(NAN), vroeger::normaalrechts(NAN));
}

TEST(SnelZet, QuantileWithinTheIterationsTolerance)
{
    // Dense near both ends and even in between; the old iteration solved its own distribution
    // function, whose 1e-10 moves the root by that much over the density.
    const boost::math::normal_distribution<long double> normaal;
    long double slechtst = 0;
    for (int i = 1; i < 50000; ++i) {
        const long double u = i / 50000.0L;
        for (long double p : {u, u * u * u * 1e-5L, 1 - u * u * u * 1e-5L}) {
            if (!(p > 0 && p < 1))
                continue;
            const long double oud = vroeger::ZET(p);
            const long double nieuw = ZET(p);
            const long double z = std::fabs(oud);
            // Where the bracket reaches the cut-off both take the same path, step by step.
            if (z > 4.99L) {
                EXPECT_NEAR(double(nieuw), double(oud), 1e-9 * double(z)) << double(p);
                continue;
            }
            // The centre branch's term is the distance to 0.5, the tail branch's the tail itself.
            const long double term = z <= 3 ? std::fabs(p - 0.5L) : std::min(p, 1 - p);
            const long double toegestaan = 1e-10L * z + 1e-10L * term / normaaldichtheid(oud) + afronding;
            slechtst = std::max(slechtst, std::fabs(nieuw - oud) / toegestaan);
            ASSERT_LE(std::fabs(nieuw - oud), toegestaan) << double(p);
            ASSERT_NEAR(double(nieuw), double(boost::math::quantile(normaal, p)), 2e-15 * std::max(1.0, double(z)))
                << double(p);
        }
    }
    RecordProperty("worst_fraction_of_tolerance", std::to_string(double(slechtst)));
}

TEST(SnelZet, ArgumentsAndFlatBracketAsBefore)
{
    EXPECT_EQ(ZET(1e-8L), vroeger::ZET(1e-8L));
    EXPECT_EQ(ZET(1 - 1e-9L), vroeger::ZET(1 - 1e-9L));
    EXPECT_EQ(ZET(0.5L), 0.0L);
    EXPECT_THROW(ZET(0), MathError);
    EXPECT_THROW(ZET(1), MathError);
    EXPECT_THROW(ZET(NAN), MathError);
}

TEST(SnelBinomkans, PointWithinTheTailsTolerance)
{
    // The old value was a difference of two beta tails, each good to 1e-10 relative.
    const auto oud = [](std::int32_t n, std::int32_t k, long double p) {
        if (k == 0)
            return 1 - betai(p, 1, n);
        if (k < n)
            return betai(p, k, n - k + 1.0L) - betai(p, k + 1.0L, n - k);
        return betai(p, k, n - k + 1.0L);
    };
    const auto staarten = [](std::int32_t n, std::int32_t k, long double p) {
        const long double a = k == 0 ? 1 : betai(p, k, n - k + 1.0L);
        const long double b = k < n ? betai(p, k + 1.0L, n - k) : 0;
        return a + b;
    };
    for (std::int32_t n : {0, 1, 2, 5, 20, 37, 100, 333, 1000}) {
        for (long double p : {1e-6L, 0.001L, 0.05L, 0.3L, 0.5L, 0.77L, 0.999L, 1 - 1e-7L}) {
            const boost::math::binomial_distribution<long double> b(n, p);
            for (std::int32_t k = 0; k <= n; ++k) {
                const long double nieuw = binomkans(n, k, p);
                EXPECT_LE(std::fabs(nieuw - oud(n, k, p)), 1e-10L * staarten(n, k, p) + afronding * nieuw)
                    << n << " " << k << " " << double(p);
                const long double exact = boost::math::pdf(b, k);
                if (exact > 1e-4000L) {
                    EXPECT_LE(std::fabs(nieuw - exact), 1e-16L * (n + 1) * exact) << n << " " << k << " " << double(p);
                }
            }
        }
    }
}

TEST(SnelBinomkans, EdgesAsBefore)
{
    // Outside the direct form's range the old difference still decides.
    EXPECT_EQ(binomkans(10, -1, 0.3L), 0.0L);
    EXPECT_EQ(binomkans(10, 11, 0.3L), 0.0L);
    EXPECT_EQ(binomkans(10, 0, 0), 1.0L);
    EXPECT_EQ(binomkans(10, 10, 1), 1.0L);
    EXPECT_EQ(binomkans(10, 4, 0), 0.0L);
    EXPECT_EQ(binomkans(0, 0, 0.3L), 1.0L);
    // Factors that leave the extended range take the old way.
    const long double klein = binomkans(1000, 1000, 1e-5L);
    EXPECT_GE(klein, 0.0L);
    EXPECT_LE(klein, 1e-4000L);
}

TEST(SnelBetai, WithinTheFractionsTolerance)
{
    const long double vormen[] = {0.01L, 0.5L, 1, 2.5L, 3.5L, 5, 10, 30.5L, 200, 1000};
    for (long double a : vormen)
        for (long double b : vormen)
            for (int i = 1; i < 2000; ++i) {
                const long double x = i / 2000.0L;
                const long double oud = vroeger::betai(x, a, b);
                const long double nieuw = betai(x, a, b);
                ASSERT_LE(std::fabs(nieuw - oud), 3e-10L * vroeger::betaterm(x, a, b) + afronding * oud)
                    << double(x) << " " << double(a) << " " << double(b);
            }
}

TEST(SnelBetai, TailsThatUseItWithinTheTolerance)
{
    // Student's t over its arguments with one df, then another: the kept ln B must follow.
    for (std::int32_t df : {1, 3, 10, 3, 120, 1}) {
        for (long double t = -8; t <= 8; t += 0.0173L) {
            const long double x = df / (df + t * t);
            const long double v = vroeger::betai(x, df / 2.0L, 0.5L) / 2;
            const long double oud = t >= 0 ? v : 1 - v;
            ASSERT_LE(std::fabs(studentrechts(df, t) - oud), 3e-10L * vroeger::betaterm(x, df / 2.0L, 0.5L) + afronding)
                << df << " " << double(t);
        }
    }
    EXPECT_THROW(betacf(0.5L, 1e7L, 1e7L), MathError);
    EXPECT_EQ(betai(0, 2, 3), 0.0L);
    EXPECT_EQ(betai(1, 2, 3), 1.0L);
    EXPECT_EQ(betai(0.5L, 2, 0), 0.0L);
}

namespace {

namespace bisher {

// The continued fraction in extended steps, one division a step.
long double betacf(long double x, long double a, long double b)
{
    long double am = 1, bm = 1, az = 1;
    const long double qab = a + b, qap = a + 1, qam = a - 1;
    long double bz = 1 - qab * x / qap;
    for (int m = 1; m <= 500; ++m) {
        const long double em = m, tem = 2 * em;
        const long double n1 = qam + tem, n2 = a + tem, n3 = qap + tem;
        const long double inv = x / (n1 * n2 * n3);
        const long double d1 = em * (b - m) * n3 * inv;
        const long double d2 = -(a + em) * (qab + em) * n1 * inv;
        const long double ap = az + d1 * am, bp = bz + d1 * bm;
        const long double app = ap + d2 * az, bpp = bp + d2 * bz;
        const long double aold = az;
        const long double r = 1 / bpp;
        am = ap * r;
        bm = bp * r;
        az = app * r;
        bz = 1;
        if (std::fabs(az - aold) < vroeger::convergentie * std::fabs(az))
            return az;
    }
    throw MathError(tekstBetacf);
}

} // namespace bisher

} // namespace

// The fraction as betai takes it, on the side of the switch it takes it: within its own 1e-10
// of the extended steps where it takes double ones, the same to the bit where it keeps them.
TEST(SnelBetai, FractionInDoubleStepsWithinItsTolerance)
{
    const long double vormen[] = {1e-3L, 0.01L, 0.5L, 1, 2.5L, 7, 30.5L, 200, 1000, 5000, 1e4L, 2e4L, 1e5L};
    long double grootste = 0;
    for (long double a : vormen)
        for (long double b : vormen)
            for (int i = 1; i < 1000; ++i) {
                long double x = i / 1000.0L, p = a, q = b;
                if (!(x < (a + 1) / (a + b + 2))) {
                    x = 1 - x;
                    std::swap(p, q);
                }
                SCOPED_TRACE(testing::Message() << double(x) << " " << double(p) << " " << double(q));
                long double oud = 0;
                try {
                    oud = bisher::betacf(x, p, q);
                } catch (const MathError&) {
                    EXPECT_THROW(betacf(x, p, q), MathError);
                    continue;
                }
                const long double nieuw = betacf(x, p, q);
                if (p > 1e4L || q > 1e4L) {
                    ASSERT_EQ(nieuw, oud);
                } else {
                    const long double r = std::fabs(nieuw / oud - 1);
                    ASSERT_LE(r, vroeger::convergentie);
                    grootste = std::max(grootste, r);
                }
            }
    // Rounding, not a step more or less, parts the two.
    EXPECT_LT(grootste, 1e-12L);
}

namespace {

namespace logaritmen {

// betai with its power term from two logarithms and an exponential, as it was before whole and
// half shapes took products; the fraction is the live one, which this form shares.
long double betai(long double x, long double a, long double b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (b <= 0)
        return 0;
    const long double bt = std::exp(gammln(a + b) - gammln(a) - gammln(b) + a * std::log(x) + b * std::log(1 - x));
    if (x < (a + 1) / (a + b + 2))
        return bt * pm::betacf(x, a, b) / a;
    return 1 - bt * pm::betacf(1 - x, b, a) / b;
}

long double studentrechts(std::int32_t df, long double t)
{
    const long double v = betai(df / (df + t * t), df / 2.0L, 0.5L) / 2;
    return t >= 0 ? v : 1 - v;
}

} // namespace logaritmen

// Arguments spread over (0, 1), packed towards both ends, where the powers are smallest.
std::vector<long double> betaargumenten()
{
    std::vector<long double> x;
    for (int i = 1; i < 1000; ++i)
        x.push_back(i / 1000.0L);
    for (int e = 4; e <= 300; e += 7) {
        x.push_back(std::pow(10.0L, -e));
        x.push_back(1 - std::pow(10.0L, -std::min(e, 18)) * 1.5L);
    }
    return x;
}

long double relatief(long double nieuw, long double oud)
{
    return oud == nieuw ? 0 : std::fabs(nieuw - oud) / std::fabs(oud);
}

} // namespace

// Whole and half shapes (Student, F, binomial) take the powers as products; other shapes, far
// tails and shapes beyond 1024 keep the logarithms. Either way within 1e-15 of the logarithms.
TEST(SnelBetai, PowersOfWholeAndHalfShapesWithinRoundingOfTheLogarithms)
{
    const long double vormen[] = {0.5L, 1, 1.5L, 2, 2.5L, 3.5L, 5, 7.5L, 12, 30.5L, 64, 199.5L, 500, 1024,
                                  1024.5L, 0.3L, 2.25L, 17.1L};
    const std::vector<long double> xs = betaargumenten();
    long double grootste = 0;
    for (long double a : vormen)
        for (long double b : vormen)
            for (long double x : xs) {
                long double oud = 0;
                try {
                    oud = logaritmen::betai(x, a, b);
                } catch (const MathError&) {
                    EXPECT_THROW(betai(x, a, b), MathError);
                    continue;
                }
                const long double r = relatief(betai(x, a, b), oud);
                ASSERT_LE(r, 1e-15L) << double(x) << " " << double(a) << " " << double(b);
                grootste = std::max(grootste, r);
            }
    EXPECT_GT(grootste, 0.0L); // the products did run
}

TEST(SnelBetai, StudentFAndBinomialTailsWithinRoundingOfTheLogarithms)
{
    // The binomial tails are betai(p, k, n - k + 1).
    // Alternating degrees of freedom, so the kept factor of each shape must follow.
    for (std::int32_t df : {1, 2, 3, 10, 3, 30, 120, 1, 999, 2500})
        for (long double t = -40; t <= 40; t += 0.0173L)
            ASSERT_LE(relatief(studentrechts(df, t), logaritmen::studentrechts(df, t)), 1e-15L)
                << df << " " << double(t);
    for (std::int32_t d1 : {1, 2, 5, 12})
        for (std::int32_t d2 : {1, 4, 7, 30, 200})
            for (long double f = 0; f <= 50; f += 0.031L)
                ASSERT_LE(relatief(fverdelingrechts(d1, d2, f),
                                   logaritmen::betai(d2 / (d2 + d1 * f), d2 / 2.0L, d1 / 2.0L)),
                          1e-15L)
                    << d1 << " " << d2 << " " << double(f);
    for (std::int32_t n : {5, 40, 700})
        for (std::int32_t k = 1; k <= n; k += std::max(1, n / 37))
            for (long double p : {1e-6L, 0.01L, 0.3L, 0.5L, 0.77L, 0.999L})
                ASSERT_LE(relatief(betai(p, k, n - static_cast<long double>(k) + 1),
                                   logaritmen::betai(p, k, n - static_cast<long double>(k) + 1)),
                          1e-15L)
                    << n << " " << k << " " << double(p);
}
