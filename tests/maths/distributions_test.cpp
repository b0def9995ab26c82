/*
 * Holds the distribution functions to reference values from scipy and pins the results that must
 * be exact, such as tails at the centre, values beyond a cut-off and the error texts for refused
 * arguments. Most groups walk a table of arguments and references and compare with a relative
 * tolerance, sized to the stopping rule behind the function. Plain equality is kept for results
 * that should come out to the bit, or that show which of two branches was taken. The fixed numbers
 * stand apart from the code under test, so an error shared by an old and a new form still shows
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "maths/rekkans.h"
#include "testsupport.h"

using namespace pm;
using test::relatief;
using test::tekstVan;

TEST(Normaal, RightTailAgainstScipy)
{
    // scipy 1.10: stats.norm.sf(z)
    const std::pair<long double, long double> gevallen[] = {
        {-4.0L, 0.9999683287581669L},     {-2.5L, 0.9937903346742238L},
        {-1.96L, 0.9750021048517795L},    {-0.5L, 0.6914624612740131L},
        {0.3L, 0.3820885778110474L},      {1.0L, 0.15865525393145707L},
        {1.96L, 0.024997895148220435L},   {2.9L, 0.0018658133003840375L},
        {3.0L, 0.0013498980316300933L},   {3.0001L, 0.0013494549132607172L},
        {3.7L, 0.00010779973347738823L},  {4.5L, 3.3976731247300535e-06L},
        {4.99L, 3.01896462520848e-07L},
    };
    // The centre chunk subtracts from 0.5: the 1e-10 convergence of its fraction leaves up to
    // about 1e-10 * 0.5 / P relative in a small tail.
    for (auto [z, ref] : gevallen) {
        // The allowance grows as the tail shrinks. At z = 2.9 it is 1e-9 + 5e-11 / 0.00187, about
        // 2.8e-8, while at z = -4 it stays near 1e-9.
        EXPECT_TRUE(relatief(normaalrechts(z), ref, 1e-9L + 1e-10L * 0.5L / ref)) << double(z);
        // Equality to the bit holds only while the distribution function is formed as the
        // complement of this same tail, so this checks their consistency and not the accuracy.
        EXPECT_EQ(normaalcum(z), 1 - normaalrechts(z));
    }
    EXPECT_EQ(normaalrechts(0), 0.5L);
    EXPECT_NEAR(double(normaalrechts(1.96L)), 0.0249979, 1e-7);
    EXPECT_NEAR(double(normaalrechts(-1.96L)), 0.9750021, 1e-7);
}

// Equality to the bit shows which piece answered: 3 itself still belongs to the centre piece and
// 3.0001 already to the tail piece. Moving the switch to the other side of 3 would fail here even
// though the values hardly change.
TEST(Normaal, PiecesMeetAtThree)
{
    EXPECT_EQ(normaalrechts(3), normaalcentraal(3));
    EXPECT_EQ(normaalrechts(3.0001L), normaalstaart(3.0001L));
    // The pieces are separate approximations, so at the joint they agree only within the
    // tolerance, not exactly.
    EXPECT_TRUE(relatief(normaalcentraal(3), normaalstaart(3), 1e-9L));
    // On the left the value is about 0.99865 instead of 0.00135. A gap of 1e-9 relative on the
    // right is about 1.35e-12 absolute, so 1e-12 here asks for much the same closeness.
    EXPECT_TRUE(relatief(normaalcentraal(-3), normaalstaart(-3), 1e-12L));
}

TEST(Normaal, DensityCutOffBeyondFive)
{
    // Deliberately not the exact tail: the density is taken as 0 beyond |z| = 5, so the tail
    // is exactly 0 or 1 there (the exact P(Z >= 5.2) is about 1e-7).
    EXPECT_EQ(normaalrechts(5.2L), 0.0L);
    EXPECT_EQ(normaalrechts(-5.2L), 1.0L);
    EXPECT_EQ(normaalrechts(20), 0.0L);
    EXPECT_EQ(normaalrechts(-20), 1.0L);
    // scipy 1.10: stats.norm.pdf(5)
    EXPECT_TRUE(relatief(normaaldichtheid(5), 1.486719514734298e-06L, 1e-14L));
    // The cut-off is strict: 5 keeps its density, as checked above, and the first point past it
    // has none.
    EXPECT_EQ(normaaldichtheid(5.0001L), 0.0L);
    EXPECT_EQ(normaaldichtheid(-5.0001L), 0.0L);
}

TEST(Zet, QuantileAgainstScipy)
{
    // scipy 1.10: stats.norm.ppf(p)
    const std::pair<long double, long double> gevallen[] = {
        {1e-6L, -4.753424308822899L},    {0.001L, -3.090232306167813L}, {0.01L, -2.3263478740408408L},
        {0.025L, -1.9599639845400545L},  {0.2L, -0.8416212335729142L},  {0.6L, 0.2533471031357997L},
        {0.9L, 1.2815515655446004L},     {0.975L, 1.959963984540054L},  {0.999L, 3.090232306167813L},
        {1 - 1e-6L, 4.753424308817087L},
    };
    for (auto [p, ref] : gevallen) {
        EXPECT_TRUE(relatief(ZET(p), ref, 1e-9L)) << double(p);
        // The approximation only has to come this close. The old iteration in the fast forms' test
        // brackets the root by the same 4.5e-4 on either side of it, so a worse start could leave
        // the root outside.
        EXPECT_NEAR(double(ZET1(p)), double(ref), 4.5e-4) << double(p);
    }
    EXPECT_NEAR(double(ZET(0.975L)), 1.959964, 1e-6);
    EXPECT_EQ(ZET(0.5L), 0.0L);
    EXPECT_EQ(ZET1(0.5L), 0.0L);
}

TEST(Zet, InvertsTheDistributionFunction)
{
    // The range stays inside the cut-off at 5, past which the distribution function is exactly 0
    // or 1 and ZET refuses it. The tolerance is absolute because z passes close to 0, where a
    // relative one would become too strict.
    for (long double z = -4.9L; z < 4.9L; z += 0.13L)
        EXPECT_NEAR(double(ZET(normaalcum(z))), double(z), 1e-8) << double(z);
}

TEST(Zet, FlatBracketGivesTheApproximation)
{
    // Deliberately the rational approximation: the cut-off distribution function is 0 on the
    // whole bracket around z = -5.6.
    EXPECT_EQ(ZET(1e-8L), ZET1(1e-8L));
    // Equality with ZET1 alone would also pass if both were wrong, so the value itself is checked
    // coarsely as well.
    EXPECT_NEAR(double(ZET(1e-8L)), -5.6, 0.05);
}

TEST(Zet, ArgumentsOutsideTheOpenInterval)
{
    for (long double p : {0.0L, 1.0L, -0.1L, 1.1L}) {
        EXPECT_EQ(tekstVan([p] { ZET(p); }), tekstZet) << double(p);
        EXPECT_EQ(tekstVan([p] { ZET1(p); }), tekstZet1) << double(p);
    }
    // No number at all is outside the interval too, not a NaN quantile.
    for (long double p : {std::numeric_limits<long double>::quiet_NaN(), -std::numeric_limits<long double>::quiet_NaN()}) {
        // Comparisons with a NaN are false, so a test written as p <= 0 or p >= 1 would let it
        // through. Both signs are tried, and the refusal must carry the same text as for 0 or 1.
        EXPECT_EQ(tekstVan([p] { ZET(p); }), tekstZet);
        EXPECT_EQ(tekstVan([p] { ZET1(p); }), tekstZet1);
    }
}

TEST(Student, TailAndQuantileAgainstScipy)
{
    // scipy 1.10: stats.t.sf(t, df)
    struct Staart {
        std::int32_t df;
        long double t, ref;
    };
    // The tail is to the right of t, so a negative t gives more than one half. Two rows can be
    // checked by hand: one df at t = 1 gives 1/4, and two df at t = 0.5 give 1/3.
    const Staart staarten[] = {
        {1, 1.0L, 0.25L},           {1, -3.0L, 0.8975836176504333L},  {2, 0.5L, 1.0L / 3},
        {5, 2.015L, 0.050003086163403127L}, {10, 2.228L, 0.025005885908555667L},
        {10, -1.0L, 0.82955343384897L},     {30, 2.5L, 0.009057824534033353L},
        {100, 1.98L, 0.025225803416547697L}, {3, 10.0L, 0.0010641995292070747L},
    };
    for (const Staart& s : staarten)
        EXPECT_TRUE(relatief(studentrechts(s.df, s.t), s.ref, 1e-9L)) << s.df << " " << double(s.t);
    // With t = 0 the beta argument df / (df + t * t) is exactly 1, so half the full beta integral
    // is exactly 0.5.
    EXPECT_EQ(studentrechts(10, 0), 0.5L);

    // scipy 1.10: stats.t.isf(p, df)
    struct Grens {
        std::int32_t df;
        long double p, ref;
    };
    // The probability p is the area to the right, so p = 0.975 gives the negative of the limit for
    // p = 0.025. Both rows are present to check the mirrored side.
    const Grens grenzen[] = {
        {1, 0.05L, 6.313751514800938L},   {4, 0.01L, 3.7469473879811375L}, {10, 0.025L, 2.2281388519649385L},
        {10, 0.975L, -2.2281388519649385L}, {25, 0.1L, 1.316345076559259L}, {60, 0.005L, 2.660283031150686L},
        {2, 0.3L, 0.6172133998483679L},
    };
    for (const Grens& g : grenzen)
        EXPECT_TRUE(relatief(studentgrens(g.df, g.p), g.ref, 1e-8L)) << g.df << " " << double(g.p);
    EXPECT_NEAR(double(studentgrens(10, 0.025L)), 2.228, 5e-4);
}

// One half is refused together with 0 and 1, although the distribution has its centre there.
// Callers that need that point must handle it themselves.
TEST(Student, QuantileArgumentsGoThroughBe)
{
    for (long double p : {0.0L, 0.5L, 1.0L})
        EXPECT_EQ(tekstVan([p] { studentgrens(10, p); }), tekstBe) << double(p);
}

TEST(ChiKwadraat, RightTailAgainstScipy)
{
    // scipy 1.10: stats.chi2.sf(x, df)
    struct Geval {
        std::int32_t df;
        long double x, ref;
    };
    const Geval gevallen[] = {
        {1, 3.841L, 0.050013683763956804L}, {1, 0.1L, 0.7518296340458492L},   {2, 5.991L, 0.05001161502657909L},
        {3, 7.0L, 0.07189777249646509L},    {5, 11.07L, 0.050009618622405425L}, {10, 2.0L, 0.9963401531726563L},
        {30, 50.0L, 0.01240206071890054L},  {50, 80.0L, 0.00448265656557319L}, {7, 25.0L, 0.0007588002556582502L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(chikwadraatrechts(g.df, g.x), g.ref, 1e-9L)) << g.df << " " << double(g.x);
    // This tail differs from 1 by less than the tolerance, so the check only guards against losing
    // the large side of the distribution.
    EXPECT_NEAR(double(chikwadraatrechts(30, 0.5L)), 1.0, 1e-10);
    // No mass lies at or below 0, so zero and negative arguments give the whole distribution and
    // no error.
    EXPECT_EQ(chikwadraatrechts(5, 0), 1.0L);
    EXPECT_EQ(chikwadraatrechts(5, -2), 1.0L);
}

TEST(FVerdeling, RightTailAgainstScipy)
{
    // scipy 1.10: stats.f.sf(f, df1, df2)
    struct Geval {
        std::int32_t df1, df2;
        long double f, ref;
    };
    const Geval gevallen[] = {
        {1, 1, 1.0L, 0.5L},                  {2, 10, 4.1L, 0.05007754848108387L},
        {3, 20, 3.1L, 0.04992453304567876L}, {5, 5, 0.5L, 0.7674886808696213L},
        {10, 30, 2.16L, 0.05046233930649215L}, {4, 100, 1.0L, 0.41131379866639195L},
        {12, 7, 6.0L, 0.012420317441613801L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(fverdelingrechts(g.df1, g.df2, g.f), g.ref, 1e-9L))
            << g.df1 << " " << g.df2 << " " << double(g.f);
    // At f = 0 the beta argument d2 / (d2 + d1 * f) is exactly 1, hence equality.
    EXPECT_EQ(fverdelingrechts(3, 8, 0), 1.0L);
}

TEST(BetaDichtheid, AgainstScipyAndOutsideTheSupport)
{
    // scipy 1.10: stats.beta.pdf(x, a, b)
    struct Geval {
        long double x, a, b, ref;
    };
    // The first row follows by hand: 1 / B(2, 3) = 12, and 12 * 0.3 * 0.7^2 = 1.764.
    const Geval gevallen[] = {
        {0.3L, 2, 3, 1.764L},          {0.5L, 0.5L, 0.5L, 0.6366197723675814L}, {0.9L, 5, 1.5L, 2.8082341179212436L},
        {0.01L, 0.7L, 2, 4.690100576290751L}, {0.6L, 10, 10, 2.440448969508127L},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(relatief(betadichtheid(g.x, g.a, g.b), g.ref, 1e-13L)) << double(g.x);
    // The end points 0 and 1 count as outside the support, and a shape of zero or less gives
    // density 0 instead of an error.
    for (auto [x, a, b] : {std::tuple{0.0L, 2.0L, 2.0L}, {1.0L, 2.0L, 2.0L}, {0.5L, -1.0L, 2.0L},
                           {0.5L, 2.0L, -1.0L}, {0.5L, 0.0L, 2.0L}, {0.5L, 2.0L, 0.0L}})
        EXPECT_EQ(betadichtheid(x, a, b), 0.0L) << double(x) << " " << double(a) << " " << double(b);
}

TEST(Tweezijdig, DoublesTheSmallerTail)
{
    // Both calls must give the same result: 0.98 has 0.02 on its other side, and twice that is
    // 0.04. One half is the largest case and gives exactly 1.
    EXPECT_NEAR(double(tweezijdig(0.02L)), 0.04, 1e-15);
    EXPECT_NEAR(double(tweezijdig(0.98L)), 0.04, 1e-15);
    EXPECT_EQ(tweezijdig(0.5L), 1.0L);
}
