// The power-of-the-binomial-test computations against R (tests/distributions/reference/hypothesis.R).
#include <gtest/gtest.h>

#include "distributions/binomiaal.h"
#include "distributions/toetsmacht.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Checks the binomial test's critical region, its power, and the range, curve, bars and tick marks
// of the picture that goes with it. The region from binkritiekgebied feeds both
// onderscheidingsvermogen and machtstaven, while bepaalgrenzen and krommeas settle which counts
// and probabilities are shown. Expected powers and probabilities come from R, the geometry from
// arithmetic written out in the tests. The fixture initialises the program before each test, and
// the tests share no other state.
struct PowerTest : ::testing::Test {
    void SetUp() override { test::initProgramForTests(); }
};

TEST_F(PowerTest, RegionTextAndPowerAgainstR)
{
    // A macht of -1 marks a row without a reference power; only its region text and the complement
    // are then compared. The empty text belongs to a region that holds no count.
    const struct {
        const char* naam;
        std::int32_t n;
        long double p0;
        int zijde;
        long double alfa, p1;
        const char* tekst;
        long double macht; // R: pbinom
    } gevallen[] = {
        {"right", 50, 0.3L, zijderechts, 0.05L, 0.45L, "k>=21", 0.7138L},
        {"left", 50, 0.3L, zijdelinks, 0.05L, 0.15L, "k<=9", 0.7911L},
        {"both", 50, 0.3L, zijdebeide, 0.05L, 0.45L, "k<=8 or k>=23", 0.4981L},
        {"defaults", 100, 0.5L, zijdebeide, 0.05L, 0.6L, "k<=39 or k>=61", 0.4621L},
        {"right, p0 0.5", 100, 0.5L, zijderechts, 0.05L, 0.6L, "k>=59", -1},
        {"no region at all", 2, 0.5L, zijdebeide, 0.01L, 0.6L, "", 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tkritiekgebied r = binkritiekgebied(g.n, g.p0, g.alfa, g.zijde, {});
        EXPECT_EQ(gebiedtekst(r, g.n), g.tekst);
        if (g.macht >= 0) {
            // R's values are given to four decimals, so half a unit of the last one is the
            // tolerance.
            EXPECT_NEAR(double(onderscheidingsvermogen(g.n, r, g.p1, false)), double(g.macht), 5e-5);
        }
        // With true as last argument the function gives the complement, the chance of missing the
        // effect. This runs for the rows without a reference too.
        EXPECT_NEAR(double(onderscheidingsvermogen(g.n, r, g.p1, true)),
                    double(1 - onderscheidingsvermogen(g.n, r, g.p1, false)), 1e-15);
    }
    const tkritiekgebied rechts = binkritiekgebied(100, 0.5L, 0.05L, zijderechts, {});
    // A right-sided region has no left part, and -1 lies below the lowest possible count 0.
    EXPECT_EQ(rechts.linkergrens, -1);
    // With n = 2 and p0 = 0.5 even the outermost count has chance 0.25, far above alfa 0.01. Both
    // limits then fall outside 0..n, at -1 and n + 1 = 3.
    const tkritiekgebied geen = binkritiekgebied(2, 0.5L, 0.01L, zijdebeide, {});
    EXPECT_EQ(geen.linkergrens, -1);
    EXPECT_EQ(geen.rechtergrens, 3);
}

TEST_F(PowerTest, DisplayRange)
{
    // The limits agree with four standard deviations around the outer means, cut to whole counts.
    // Defaults: the mirror of 0.6 around 0.5 is 0.4, so 40 - 4 * 4.90 = 20.4 gives 20, and 60 +
    // 19.6 = 79.6 gives 79.
    const struct {
        const char* naam;
        int zijde;
        std::int32_t n;
        long double p0, p1;
        std::int32_t van, tot;
    } gevallen[] = {
        {"defaults", zijdebeide, 100, 0.5L, 0.6L, 20, 79},
        {"both sides: the mirror 0.15 reaches below 0", zijdebeide, 50, 0.3L, 0.45L, 0, 36},
        {"right side: no mirror", zijderechts, 50, 0.3L, 0.45L, 2, 36},
        {"n up to 20 shows every count", zijderechts, 20, 0.3L, 0.9L, 0, 20},
        {"mirror at or below 0.0001 keeps 0 and 1", zijdebeide, 400, 0.5L, 0.99995L, 0, 400},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tkbereik r = bepaalgrenzen(g.zijde, g.n, g.p0, g.p1);
        EXPECT_EQ(r.kleinstek, g.van);
        EXPECT_EQ(r.grootstek, g.tot);
    }
}

TEST_F(PowerTest, LargestProbabilityAndScale)
{
    // R: dbinom(15, 50, 0.3) = 0.122347; dbinom(22, 50, 0.45) = 0.111943; on both sides the
    // mirror 0.15 also counts: dbinom(7, 50, 0.15) = 0.157453.
    EXPECT_NEAR(double(maximumbepalen(zijderechts, 50, 0.3L, 0.45L)), 0.122347, 1e-6);
    // The larger maximum comes from the mirror alone, as its distribution is narrower and so has a
    // higher peak.
    EXPECT_NEAR(double(maximumbepalen(zijdebeide, 50, 0.3L, 0.45L)), 0.157453, 1e-6);
    // 1.2 times that is 0.1889; the round steps of 0.03 reach past it.
    EXPECT_NEAR(double(machtastop(0.157453L)), 0.21, 1e-12);
}

TEST_F(PowerTest, CurvePointsCrowdAroundP0)
{
    // A range from k = 0 puts the axis below 0 and starts the curve at 0; one to n ends it at 1.
    const tkrommeas heel = krommeas(50, {0, 50});
    EXPECT_LT(heel.minimum, 0);
    EXPECT_GT(heel.maximum, 1);
    EXPECT_EQ(heel.pstart, 0);
    EXPECT_EQ(heel.peind, 1);
    // The curve runs half a count past the outer bars: (2 - 0.5) / 50 = 0.03 to (36 + 0.5) / 50 =
    // 0.73.
    const tkrommeas deel = krommeas(50, {2, 36});
    EXPECT_EQ(deel.pstart, 1.5L / 50);
    EXPECT_EQ(deel.peind, 36.5L / 50);

    // Fifty steps on either side of p0 make 101 points, with p0 exactly at index 50 however
    // unequal the two sides are.
    const auto p = krommepunten(0.3L, 0, 1);
    ASSERT_EQ(p.size(), 101u);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[50], 0.3L);
    EXPECT_EQ(p[100], 1);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GT(p[i], p[i - 1]) << i;
    }
    // Steps grow away from p0.
    EXPECT_LT(p[51] - p[50], p[100] - p[99]);
    EXPECT_LT(p[50] - p[49], p[1] - p[0]);
}

TEST_F(PowerTest, BarsShareTheMiddleThirdOfTheirSlot)
{
    // 21 counts, 10 to 30. The 650 pixels on offer are no multiple of 21, so the right end has to
    // move.
    const tkbereik r{10, 30};
    const int links = 50;
    const int rechts = staafasrechts(r.kleinstek, r.grootstek, links, 700);
    EXPECT_EQ((rechts - links) % 21, 0); // whole pixels per count
    // Half a count extra at both ends puts the slot borders at k - 0.5 and k + 0.5.
    const tafbeelding h = afbeelding(links, rechts, r.kleinstek - 0.5L, r.grootstek + 0.5L);
    // Vertically 0.2 corresponds to 290 pixels, from 300 up to 10; the height check below uses the
    // same numbers.
    const tafbeelding v = afbeelding(300, 10, 0, 0.2L);
    const tkritiekgebied g = binkritiekgebied(50, 0.3L, 0.05L, zijderechts, {});
    const auto staven = machtstaven(50, 0.3L, 0.45L, r, g, h, v, links, 300);
    ASSERT_EQ(staven.size(), 21u);
    int vorige = links;
    for (const tmachtstaaf& s : staven) {
        SCOPED_TRACE(s.k);
        const int slot = static_cast<int>(std::nearbyint(h.pixel(s.k + 0.5L)));
        EXPECT_EQ(s.nul.left(), vorige);
        // QRect::right() is the last pixel inside the rectangle, hence slot - 1.
        EXPECT_EQ(s.alt.right(), slot - 1);
        // Both cover the middle third.
        EXPECT_LE(s.alt.left(), (2 * vorige + slot) / 3);
        EXPECT_GE(s.nul.right(), (vorige + 2 * slot) / 3);
        EXPECT_LT(s.alt.left(), s.nul.right());
        // The same n, p0, alfa and side as the "right" row of the first test, whose region is
        // k>=21.
        EXPECT_EQ(s.ingebied, s.k >= 21);
        EXPECT_EQ(s.nul.bottom(), 300);
        if (s.nulzichtbaar) {
            // For k = 15 this is 0.122347 / 0.2 * 290, about 177 pixels; one pixel is left for
            // rounding.
            EXPECT_NEAR(300 - s.nul.top(), binpuntkans(s.k, 50, 0.3L) / 0.2L * 290, 1.0);
        }
        vorige = slot;
    }
}

TEST_F(PowerTest, TickLabels)
{
    // The rows sit on both sides of a change of step: 50 to 98 is 49 counts and gives 5, 50 to 99
    // is 50 counts and gives 10.
    const struct {
        std::int32_t n, van, tot, stap; // 50 to 199 counts label every tenth
    } gevallen[] = {{20, 0, 20, 1}, {18, 0, 18, 1}, {300, 50, 98, 5}, {300, 50, 99, 10}, {300, 50, 248, 10},
                     {1000, 100, 349, 25}, {1000, 100, 599, 50}};
    for (const auto& g : gevallen) {
        const tafbeelding h = afbeelding(0, 1000, g.van - 0.5L, g.tot + 0.5L);
        for (const tbinstreep& s : machtstrepen(g.n, {g.van, g.tot}, h)) {
            // The last count has a label even when it is no multiple, such as 248 with step 10.
            // Other multiples need to stay at least one step below n.
            const bool verwacht = g.stap == 1 || s.k == g.tot || (s.k % g.stap == 0 && s.k <= g.n - g.stap);
            EXPECT_EQ(s.label, verwacht) << g.tot << " " << s.k;
        }
    }
}

} // namespace
