// The computations of the hypothesis-test pages against R (tests/distributions/reference/hypothesis.R).
//
// Intended differences from R, kept on purpose:
// - the two-sided binomial p-value doubles the smaller tail, as the lesson teaches; R's
//   binom.test sums the outcomes no more likely than k (0.0853 where we give 0.1000);
// - normaalrechts is exactly 0 beyond z = 5, so such p-values read 0.0000;
// - rejection follows the critical region, not the rounded p-value.
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/binomiaal.h"
#include "core/vars.h"
#include "core/numbers.h"
#include "distributions/hypothese.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Gives the binomial, z and t suites one shared SetUp, which gtest runs again before each of their
// tests. The three aliases below name this same type, so a change here reaches all three suites.
// TailBounds at the end uses plain TEST and runs without it.
struct Locale : ::testing::Test {
    void SetUp() override { pm::test::initProgramForTests(); }
};

using BinomialTest = Locale;
using ZTest = Locale;
using TTest = Locale;

TEST_F(BinomialTest, RegionPValueAndConclusionAgainstR)
{
    // Each row goes through the whole chain: the critical region, the p-value label, the verdict
    // on k, and the bars to paint red. The first row shows why the verdict must come from the
    // region: p prints as 0.0500, yet k = 8 lies under the bound 9 and is not rejected.
    const struct {
        const char* naam;
        std::int32_t n;
        long double p0;
        std::int32_t k;
        int zijde;
        // A count rejects when it is at most links or at least rechts. Counts run from 0 to n, so
        // -1 and n + 1 stand for a side that rejects nothing: with n = 15, a right-sided region
        // has links -1 and a left-sided one has rechts 16.
        std::int32_t links, rechts; // the region at alpha 0.05
        const char* label;
        bool verworpen;
        // The bounds when the p-value is painted instead of the region. They cover the one
        // observed tail, also in a two-sided test: for n = 20 and k = 5 the bars 0 to 5 are red
        // and 21 leaves the right side empty, although p doubles that tail.
        tkritiekgebied pwaardebalken;
    } gevallen[] = {
        // R: 1 - pbinom(7, 15, 0.3) = 0.0500125, 1 - pbinom(8, 15, 0.3) = 0.0152
        {"right side, p just above alpha", 15, 0.3L, 8, zijderechts, -1, 9, "The p-value is  P(X >= 8) = 0.0500", false,
         {-1, 8}},
        // R: pbinom(0, 15, 0.3) = 0.0047 <= 0.025 < pbinom(1, 15, 0.3) = 0.0353
        {"both sides at alpha / 2", 15, 0.3L, 8, zijdebeide, 0, 9, "The p-value is 2*P(X >= 8) = 0.1000", false, {-1, 8}},
        {"left side", 15, 0.3L, 1, zijdelinks, 1, 16, "The p-value is  P(X <= 1) = 0.0353", true, {1, 16}},
        // R: pbinom(5, 20, 0.5) = 0.0207; the smallest right bound at 0.05 is 15, so the left is 5.
        {"left side, n 20", 20, 0.5L, 5, zijdelinks, 5, 21, "The p-value is  P(X <= 5) = 0.0207", true, {5, 21}},
        {"both sides, k low", 20, 0.5L, 5, zijdebeide, 5, 15, "The p-value is  2*P(X <= 5) = 0.0414", true, {5, 21}},
        // P(X >= 1) = 0.75 and 2 P(X <= 1) = 1.5
        {"both sides, k in the middle", 2, 0.5L, 1, zijdebeide, -1, 3, "The p-value is  1", false, {1, 3}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The last argument is the region to fall back on when the level is refused. At 0.05 it
        // plays no part, so an empty one will do.
        const tkritiekgebied r = binkritiekgebied(g.n, g.p0, 0.05L, g.zijde, {});
        EXPECT_EQ(r.linkergrens, g.links);
        EXPECT_EQ(r.rechtergrens, g.rechts);
        EXPECT_EQ(binpwaardetekst(g.n, g.p0, g.k, g.zijde), g.label);
        EXPECT_EQ(binverworpen(g.k, r), g.verworpen);
        // The last argument is the critical region. With tekenpwaarde the bounds follow from k and
        // the side; with tekengebied, below, the region must come back unchanged.
        const tkritiekgebied b = binroodgebied(g.n, g.p0, g.k, g.zijde, tekenpwaarde, r);
        EXPECT_EQ(b.linkergrens, g.pwaardebalken.linkergrens);
        EXPECT_EQ(b.rechtergrens, g.pwaardebalken.rechtergrens);
        const tkritiekgebied c = binroodgebied(g.n, g.p0, g.k, g.zijde, tekengebied, r);
        EXPECT_EQ(c.linkergrens, r.linkergrens);
        EXPECT_EQ(c.rechtergrens, r.rechtergrens);
    }
}

TEST_F(BinomialTest, LevelOutsideTheOpenIntervalKeepsThePreviousRegion)
{
    // A right-sided calculation gives -1 on the left, so a 3 there can only be the old region
    // handed back.
    const tkritiekgebied vorige{3, 12};
    // Both ends of the interval are refused themselves: 0 and 0.9 are in the list beside values
    // further out.
    for (long double alfa : {0.0L, 0.9L, 0.95L, -0.1L}) {
        const tkritiekgebied r = binkritiekgebied(15, 0.3L, alfa, zijderechts, vorige);
        EXPECT_EQ(r.linkergrens, 3) << double(alfa);
        EXPECT_EQ(r.rechtergrens, 12) << double(alfa);
    }
    // Just inside the upper end the region is calculated afresh, so the left bound becomes -1 and
    // the 3 is gone.
    EXPECT_EQ(binkritiekgebied(15, 0.3L, 0.89L, zijderechts, vorige).linkergrens, -1);
}

TEST_F(BinomialTest, ApproximationLabels)
{
    // The normal approximation is offered only when n p0 and n (1 - p0) both exceed 5; exactly 5
    // is still too extreme. For n = 40 and p0 = 0.3 they are 12 and 28, and the standard deviation
    // is sqrt(40 * 0.3 * 0.7) = 2.898, printed as 2.90.
    const struct {
        std::int32_t n;
        long double p0;
        // A null sd means that the second label must be hidden; its text is then left unchecked.
        const char *gemiddelde, *sd;
    } gevallen[] = {{40, 0.3L, "Mean 12.00", "Standard deviation  2.90"},
                    {15, 0.3L, "Too extreme", nullptr},   // n p0 = 4.5
                    {10, 0.5L, "Too extreme", nullptr},   // n p0 exactly 5
                    {20, 0.75L, "Too extreme", nullptr}}; // n (1 - p0) exactly 5
    for (const auto& g : gevallen) {
        const tbinbenadering b = binbenadering(g.n, g.p0);
        EXPECT_EQ(b.gemiddelde, g.gemiddelde) << g.n;
        EXPECT_EQ(b.sdzichtbaar, g.sd != nullptr) << g.n;
        if (g.sd) {
            EXPECT_EQ(b.sd, g.sd);
        }
    }
}

// The peak was taken at round(n p0) and one above it only; the mode can lie one below.
TEST_F(BinomialTest, ModeBelowTheRoundedMeanStaysUnderTheAxisTop)
{
    // R: dbinom(0, 3, 0.17) = 0.571787; round(3 * 0.17) = 1 with P(X = 1) = 0.3513
    EXPECT_NEAR(double(binpiek(3, 0.17L)), 0.571787, 1e-6);
    EXPECT_NEAR(double(binastop(3, 0.17L)), 0.7, 1e-12);
    // Here (n + 1) p0 = 0.68, so the mode is 0 and staven[0] is the tallest bar. Pixel rows count
    // downwards from 10 at the axis top, so a bar that stays inside the plot has a top greater
    // than 10.
    const auto staven = binstaven(3, {-1, 4}, 0.17L, 40, 440, 10, 310, binastop(3, 0.17L));
    EXPECT_GT(staven[0].top, 10);

    // Over the whole range of the page, no bar reaches above the axis.
    for (std::int32_t n = 2; n <= 200; n += 3)
        for (int i = 1; i <= 99; i += 2) {
            const long double p0 = i / 100.0L;
            const long double top = binastop(n, p0);
            // The mode of a binomial is floor((n + 1) p0). When that product is whole, the count
            // below it is equally likely, so a rounding error in the floor does no harm: for n =
            // 11 and p0 = 0.25 the product is 3, and P(X = 2) = P(X = 3).
            const auto modus = static_cast<std::int32_t>(std::floor((n + 1) * p0));
            ASSERT_LE(binpuntkans(std::min(modus, n), n, p0), top) << n << " " << i;
        }
}

TEST_F(BinomialTest, TickLabelsByCount)
{
    // The rows sit on both sides of each change of step: 1 below 20, 5 from 20, 10 from 50 and 25
    // at 200. The last count is labelled even when it is no multiple of the step, and the multiple
    // just before it then gives way: 45 for n = 49, 190 for n = 199.
    const struct {
        std::int32_t n;
        std::vector<std::int32_t> labels;
    } gevallen[] = {
        {19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {20, {0, 5, 10, 15, 20}},
        {49, {0, 5, 10, 15, 20, 25, 30, 35, 40, 49}},
        {50, {0, 10, 20, 30, 40, 50}},
        {199, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 199}},
        {200, {0, 25, 50, 75, 100, 125, 150, 175, 200}},
    };
    const int links = 50, rechts = 850;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.n);
        const auto strepen = binstrepen(g.n, links, rechts);
        // Every count has a tick, with or without a label, which is what lets the loop below use k
        // as the index.
        ASSERT_EQ(strepen.size(), std::size_t(g.n + 1));
        std::vector<std::int32_t> gelabeld;
        for (const auto& s : strepen)
            if (s.label)
                gelabeld.push_back(s.k);
        EXPECT_EQ(gelabeld, g.labels);
        // Each tick stands in the middle of its bar.
        const auto staven = binstaven(g.n, {-1, g.n + 1}, 0.5L, links, rechts, 10, 300, 1);
        // One pixel of slack allows for ticks and bar edges being rounded to whole pixels
        // separately.
        for (std::int32_t k = 0; k <= g.n; ++k)
            EXPECT_NEAR(strepen[k].x, (staven[k].x0 + staven[k].x1) / 2.0, 1.0) << k;
        // The bars must fill the axis from edge to edge, so rounded widths may not add up to a gap
        // or an overrun. For n = 200 a bar is only 800 / 201 = 3.98 pixels wide on average.
        EXPECT_EQ(staven.front().x0, links);
        EXPECT_EQ(staven.back().x1, rechts);
    }
}

TEST_F(BinomialTest, BarColoursAndTheOutlineOfNarrowBars)
{
    // TColor keeps red in its low byte, the reverse of the usual RRGGBB notation.
    const TColor rood = 0x0000FF, blauw = 0xFF0000, zwart = 0;
    // Wide bars: black outlines; red below and at the bounds.
    auto breed = binstaven(10, {2, 8}, 0.5L, 0, 440, 10, 310, 0.3L);
    for (const auto& s : breed) {
        EXPECT_EQ(s.vulling, s.k <= 2 || s.k >= 8 ? rood : blauw) << s.k;
        EXPECT_EQ(s.rand, zwart) << s.k;
    }
    // Under 4 pixels on average the outline takes the fill colour.
    for (const auto& s : binstaven(200, {-1, 201}, 0.5L, 0, 500, 10, 310, 0.1L))
        ASSERT_EQ(s.rand, s.vulling) << s.k;
    // Red bars on the right are judged one by one: 5 bars over 18 pixels are 3 or 4 wide.
    for (const auto& s : binstaven(4, {-1, 0}, 0.5L, 0, 18, 10, 310, 0.5L))
        EXPECT_EQ(s.rand, s.x1 - s.x0 < 4 ? s.vulling : zwart) << s.k;
}

// A pixel becomes a count as pixel * factor + offset, rounded. Pixel 419 gives 20.45 and so 20;
// pixel 430 gives 21, which is beyond n. Such a position yields no value at all instead of being
// clamped to 0 or n.
TEST_F(BinomialTest, DragBeyondTheCountsIsRefused)
{
    // Axis -0.5 .. 20.5 over pixels 0 .. 420: 20 pixels a count.
    const long double factor = 21.0L / 420, offset = -0.5L;
    EXPECT_EQ(binsleepwaarde(210, factor, offset, 20), 10);
    EXPECT_EQ(binsleepwaarde(415, factor, offset, 20), 20);
    EXPECT_EQ(binsleepwaarde(419, factor, offset, 20), 20);
    EXPECT_EQ(binsleepwaarde(430, factor, offset, 20), std::nullopt);
    EXPECT_EQ(binsleepwaarde(-15, factor, offset, 20), std::nullopt);
    EXPECT_EQ(binsleepwaarde(440, factor, offset, 20), std::nullopt);
}

// The standard error is 15 / sqrt(25) = 3 and mu0 is 100, so a mean of 106 is z = 2. Tests that
// change gemiddelde afterwards leave gemiddeldetekst as it was, so they may check numbers and
// verdicts but not labels.
tzinvoer zfixture(long double gemiddelde, int zijde)
{
    tzinvoer in;
    in.mu0 = 100;
    in.sigma = 15;
    in.n = 25;
    in.gemiddelde = gemiddelde;
    // One-sided labels print this text as it stands, hence "106" without decimals; the two-sided
    // labels print two decimals.
    in.gemiddeldetekst = QString::number(double(gemiddelde));
    in.zijde = zijde;
    in.alfa = 0.05L;
    return in;
}

TEST_F(ZTest, RightSideAgainstR)
{
    const tzuitkomst u = ztoets(zfixture(106, zijderechts));
    EXPECT_NEAR(double(u.standaardfout), 3, 1e-15);
    EXPECT_NEAR(double(u.kritieksrechts), 104.9346, 5e-5); // R: 100 + qnorm(0.95) * 3
    // A one-sided test has a single critical value; the other side holds this marker, which
    // callers must test for before using it as a number.
    EXPECT_EQ(u.kritiekslinks, ongedefinieerd);
    EXPECT_TRUE(u.verworpen);
    EXPECT_EQ(u.pwaardeformule, "The p-value is  P( {\\bar X} > 106) = 0.0228");
    EXPECT_EQ(u.pwaardetekst, "The p-value is  P( X{\\sub mean} > 106) = 0.0228");
    EXPECT_FALSE(u.roodlinks);
    EXPECT_TRUE(u.roodrechts);

    // The same mean tested on the left gives the complement, 1 - 0.0228 = 0.9772.
    const tzuitkomst l = ztoets(zfixture(106, zijdelinks));
    EXPECT_EQ(l.pwaardeformule, "The p-value is  P( {\\bar X} < 106) = 0.9772");
    EXPECT_FALSE(l.verworpen);
}

TEST_F(ZTest, BothSidesAgainstR)
{
    const tzuitkomst u = ztoets(zfixture(106, zijdebeide));
    EXPECT_NEAR(double(u.kritiekslinks), 94.1201, 5e-5);
    EXPECT_NEAR(double(u.kritieksrechts), 105.8799, 5e-5);
    EXPECT_TRUE(pm::test::relatief(u.p, 0.0455003, 1e-5)); // R: 2 * (1 - pnorm(106, 100, 3))
    // The left bound is the mean mirrored in mu0: 2 * 100 - 106 = 94. The two tails of 0.02275
    // together make 0.0455.
    EXPECT_EQ(u.pwaardeformule, "The p-value is  P( {\\bar X} < 94.00) + P( {\\bar X} > 106.00) = 0.0455");
    EXPECT_EQ(u.pwaardetekst, "The p-value is  P( X{\\sub mean} < 94.00) + P(X{\\sub mean} > 106.00) = 0.0455");
    EXPECT_TRUE(u.verworpen);
    EXPECT_TRUE(u.roodlinks && u.roodrechts);
}

TEST_F(ZTest, DefaultsOfThePage)
{
    tzinvoer in;
    // Only the label text is set; the numbers are the struct's own defaults. The standard error is
    // 1.5 / sqrt(30) = 0.273861, which puts z near -1.095.
    in.gemiddeldetekst = QStringLiteral("5.7");
    const tzuitkomst u = ztoets(in);
    EXPECT_NEAR(double(u.standaardfout), 0.273861, 1e-6);
    EXPECT_TRUE(pm::test::relatief(u.p, 0.273322, 1e-4)); // R: 2 * pnorm(-0.3 / (1.5 / sqrt(30)))
    EXPECT_FALSE(u.verworpen);
}

TEST_F(ZTest, RangeWidensAroundAFarMeanAndTheSwitchPicksTheTail)
{
    const tzuitkomst u = ztoets(zfixture(115, zijdebeide));
    // The range stays symmetric around mu0 when a far mean widens it: 115 lies 15 above 100, so
    // the other end becomes 85. The final axis may be rounded further outwards, which is why
    // minimum and maximum are only bounded.
    EXPECT_EQ(u.ruwmin, 85);
    EXPECT_EQ(u.ruwmax, 115);
    EXPECT_LE(u.minimum, 85);
    EXPECT_GE(u.maximum, 115);
    const tzuitkomst laag = ztoets(zfixture(70, zijdebeide));
    EXPECT_EQ(laag.ruwmin, 70);
    EXPECT_EQ(laag.ruwmax, 130);

    tzinvoer in = zfixture(106, zijdebeide);
    // With the switch off, a two-sided test colours just the tail on the mean's side of mu0: the
    // right one for 106, the left one for 96.
    in.tweezijdigkleuren = false;
    const tzuitkomst boven = ztoets(in);
    EXPECT_FALSE(boven.roodlinks);
    EXPECT_TRUE(boven.roodrechts);
    in.gemiddelde = 96;
    const tzuitkomst onder = ztoets(in);
    EXPECT_TRUE(onder.roodlinks);
    EXPECT_FALSE(onder.roodrechts);
}

TEST_F(ZTest, ExtremeLevelsAreClampedAndSigmaMustBePositive)
{
    tzinvoer in = zfixture(106, zijderechts);
    in.alfa = 0;
    const tzuitkomst u = ztoets(in);
    // Level 0 is replaced by 1e-9, whose critical value lies about 6 standard errors out, near
    // 118, so 106 is not rejected. The result reports the level actually used.
    EXPECT_EQ(u.alfa, 1e-9L);
    EXPECT_FALSE(u.verworpen);
    in.alfa = 1;
    EXPECT_EQ(ztoets(in).alfa, 0.99999999L);
    in.sigma = 0;
    EXPECT_EQ(pm::test::tekstVan([&] { ztoets(in); }), "Choose sigma>0");
    // Beyond z = 5 the tail is exactly 0.
    in = zfixture(130, zijderechts);
    // The mean 130 is 10 standard errors above mu0.
    EXPECT_EQ(ztoets(in).pwaardeformule, "The p-value is  P( {\\bar X} > 130) = 0.0000");
}

// A mean on a critical value is rejected, as equality is: also when it is the value typed to
// its last printed digit, and whatever the side; a mean just inside is not.
TEST_F(ZTest, AMeanOnACriticalValueIsRejected)
{
    const struct {
        long double mu0, sigma;
        std::int32_t n;
        long double alfa;
    } invoer[] = {{100, 15, 25, 0.05L}, {0, 1, 1, 0.05L}, {6, 1.5L, 30, 0.01L}, {-3.7L, 2.2L, 17, 0.1L},
                  {1e6L, 0.3L, 4, 0.025L}, {0.001L, 0.02L, 40, 0.001L}};
    // Counts the bounds really tried, since undefined ones are skipped: 6 inputs with 1 + 1 + 2
    // bounds over the three sides make 24. Without the count, a test that skipped everything would
    // pass; adding an input raises the total by 4.
    int gevallen = 0;
    for (const auto& g : invoer)
        for (const int zijde : {zijdelinks, zijderechts, zijdebeide}) {
            tzinvoer in;
            in.mu0 = g.mu0;
            in.sigma = g.sigma;
            in.n = g.n;
            in.alfa = g.alfa;
            in.zijde = zijde;
            in.gemiddelde = g.mu0;
            // A first run with the mean at mu0 serves only to obtain the critical values, which
            // are then fed back as means.
            const tzuitkomst nul = ztoets(in);
            for (const long double grens : {nul.kritiekslinks, nul.kritieksrechts}) {
                if (grens == ongedefinieerd)
                    continue;
                SCOPED_TRACE(::testing::Message() << double(g.mu0) << " side " << zijde << " bound " << double(grens));
                const long double binnen = grens < g.mu0 ? 1 : -1; // towards mu0
                // The value itself, and the value as its shortest decimal text reads back.
                in.gemiddelde = grens;
                EXPECT_TRUE(ztoets(in).verworpen);
                long double getypt = 0;
                QString fout;
                // Going through double and 17 digits can shift the long double bound slightly to
                // either side. The verdict therefore needs a small tolerance, or a typed critical
                // value would sometimes be accepted.
                ASSERT_TRUE(leesreeel(QString::number(static_cast<double>(grens), 'g', 17), getypt, fout));
                in.gemiddelde = getypt;
                EXPECT_TRUE(ztoets(in).verworpen) << double(getypt - grens);
                // This step must be larger than the tolerance that lets the typed value through.
                // It scales with the size of the numbers: about 1e-7 for mu0 = 100, about 0.001
                // for 1e6. Adding the standard error keeps it above zero when mu0 is 0.
                in.gemiddelde = grens + binnen * 1e-9L * (std::fabs(g.mu0) + nul.standaardfout);
                EXPECT_FALSE(ztoets(in).verworpen);
                ++gevallen;
            }
        }
    EXPECT_EQ(gevallen, 24);
}

// A mean so far from mu0 that the axis cannot be divided gets the page's own refusal.
TEST_F(ZTest, AMeanTooFarForTheAxisIsRefusedInThePagesWords)
{
    for (const long double x : {1e30L, -1e300L, 1e300L}) {
        EXPECT_EQ(pm::test::tekstVan([&] { ztoets(zfixture(x, zijdebeide)); }), tekstverregemiddelde) << double(x);
    }
    // A mean of 1e18 is still accepted, so the refusal may not be tightened to merely large
    // values.
    EXPECT_NO_THROW(ztoets(zfixture(1e18L, zijdebeide)));
}

// The marks written out the slow way: every whole number from round(zmin) to round(zmax).
std::vector<long double> elkgetal(long double zmin, long double zmax, int links, int rechts)
{
    std::vector<long double> uit;
    const auto hoog = static_cast<long long>(std::nearbyint(zmax));
    // The step follows from the rounded upper end: 1 below 10, 3 below 20, and otherwise a fifth,
    // rounded down. An upper end of 19.6 rounds to 20 and gives 4; 57 gives 11, with marks from
    // -55 to 55.
    const long long stap = hoog < 10 ? 1 : hoog < 20 ? 3 : hoog / 5;
    for (long long z = static_cast<long long>(std::nearbyint(zmin)); z <= hoog; ++z) {
        const int x = links + static_cast<int>(std::nearbyint((z - zmin) / (zmax - zmin) * (rechts - links)));
        // The remainder is 0 for negative multiples too, so both halves of the axis get marks.
        // Marks on the edge pixels are left out: the range -4 to 4 yields -3 to 3.
        if (z % stap == 0 && x > links && x < rechts)
            uit.push_back(z);
    }
    return uit;
}

TEST_F(ZTest, ZAxisMarksAreTheMultiplesOfTheirStep)
{
    const struct {
        long double zmin, zmax;
    } gevallen[] = {{-4, 4}, {-4.3L, 4.3L}, {-9.6L, 9.6L}, {-12, 12}, {-19.4L, 19.6L}, {-20, 20}, {-57, 57},
                    {-333.3L, 333.3L}, {-4, 3.4L}};
    for (const auto& g : gevallen) {
        std::vector<long double> zs;
        for (const tzstreep& s : zstrepen(g.zmin, g.zmax, 40, 940))
            zs.push_back(s.z);
        EXPECT_EQ(zs, elkgetal(g.zmin, g.zmax, 40, 940)) << double(g.zmax);
    }
    // A sample mean of 1e12 is a z of some 3e11: a handful of marks, not a walk over every number.
    const tzuitkomst u = ztoets(zfixture(1e12L, zijdebeide));
    // Turns the axis ends from means into z values, with the fixture's mu0 of 100 and standard
    // error of 3.
    const long double zmin = (u.minimum - 100) / 3, zmax = (u.maximum - 100) / 3;
    const auto strepen = zstrepen(zmin, zmax, 40, 940);
    ASSERT_LE(strepen.size(), 12u);
    ASSERT_GE(strepen.size(), 5u);
    // The same step as in elkgetal, kept in floating point. std::fmod is exact, so comparing its
    // result with 0 is sound even for marks this large.
    const long double stap = std::trunc(std::nearbyint(zmax) / 5);
    for (const tzstreep& s : strepen)
        EXPECT_EQ(std::fmod(s.z, stap), 0) << double(s.z);
}

// The standard error is 1.5 / sqrt(9) = 0.5, so t = (11.2 - 10) / 0.5 = 2.4 with 8 degrees of
// freedom.
ttinvoer tfixture(int zijde)
{
    ttinvoer in;
    in.mu0 = 10;
    in.n = 9;
    in.gemiddelde = 11.2L;
    in.s = 1.5L;
    in.zijde = zijde;
    return in;
}

TEST_F(TTest, StatisticCriticalValuesAndPValuesAgainstR)
{
    const struct {
        int zijde;
        // The labels are compared character by character, so their uneven spacing around the
        // equals sign is part of what is fixed here.
        const char* label;
        long double links, rechts; // R: qt(0.975, 8), qt(0.95, 8)
        bool verworpen;
    } gevallen[] = {
        {zijdebeide, "P( abs(t) > 2.4000)  = 0.0432", -2.3060L, 2.3060L, true},
        {zijderechts, "P( t > 2.4000)= 0.0216", ongedefinieerd, 1.8595L, true},
        {zijdelinks, "P( t < 2.4000) = 0.9784", -1.8595L, ongedefinieerd, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.label);
        const ttuitkomst u = ttoets(tfixture(g.zijde));
        EXPECT_NEAR(double(u.t), 2.4, 1e-15);
        EXPECT_EQ(u.df, 8);
        EXPECT_EQ(u.plabel, g.label);
        EXPECT_NEAR(double(u.tlinks), double(g.links), 5e-5);
        EXPECT_NEAR(double(u.trechts), double(g.rechts), 5e-5);
        EXPECT_EQ(u.verworpen, g.verworpen);
    }
}

TEST_F(TTest, RangeKeepsItsLopsidedStartUnlessTLiesBeyondIt)
{
    const ttuitkomst u = ttoets(tfixture(zijdebeide));
    // The statistic 2.4 lies within -5 to 4, so the starting range is kept as it is.
    EXPECT_EQ(u.ruwmin, -5);
    EXPECT_EQ(u.ruwmax, 4);
    // schaalbereik's step of 2 then takes the axis out to -6 .. 6.
    EXPECT_EQ(u.minimum, -6);
    EXPECT_EQ(u.maximum, 6);
    ttinvoer laag = tfixture(zijdebeide);
    // Here (7 - 10) / 0.5 = -6 falls outside the start, and the range becomes symmetric at the
    // size of t: -6 to 6.
    laag.gemiddelde = 7; // t = -6
    const ttuitkomst l = ttoets(laag);
    EXPECT_NEAR(double(l.ruwmin), -6, 1e-15);
    EXPECT_NEAR(double(l.ruwmax), 6, 1e-15);

    // The page's defaults: t = 6.3888 widens the range to -6.39 .. 6.39; R: 2 * pt(-6.3888, 4) = 0.0031.
    const ttuitkomst d = ttoets(ttinvoer{});
    EXPECT_NEAR(double(d.ruwmin), -6.3888, 5e-5);
    EXPECT_NEAR(double(d.ruwmax), 6.3888, 5e-5);
    EXPECT_EQ(d.plabel, "P( abs(t) > 6.3888)  = 0.0031");
    EXPECT_TRUE(d.verworpen);
}

TEST_F(TTest, DensityAgainstR)
{
    // R: dt(c(0, 2.4, -1, 3.5), 8)
    const struct {
        long double t, d;
    } gevallen[] = {{0, 0.3866990L}, {2.4L, 0.0336895L}, {-1, 0.2276076L}, {3.5L, 0.0059206L}};
    // The tolerance is relative, so the small densities in the tail are held to the same precision
    // as the peak at 0.
    for (const auto& g : gevallen)
        EXPECT_TRUE(pm::test::relatief(tdichtheid(g.t, 8), g.d, 2e-6)) << double(g.t);
}

TEST_F(TTest, TextsDragAndAZeroSd)
{
    // The inputs are passed as text and printed unchanged; only t is formatted, to four decimals.
    // The middle part is an RTF field for a Symbol character. Four backslashes in the source are
    // two in the string, RTF's escape for a single one inside the field instruction.
    EXPECT_EQ(tformuletekst("11.2", "10", "1.5", 9, 2.4L),
              "t = (11.2-10) / (1.5/{{\\field{\\*\\fldinst SYMBOL 214 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}"
              "9 )=2.4000");
    EXPECT_EQ(tgrafiektekst2(8), "has a t-distribution with 8 degrees of freedom");
    EXPECT_TRUE(tgrafiektekst1("10", 9).startsWith(QStringLiteral("The test statistic  t = ( \u00AEx - 10)/(s/{{")));
    // s / sqrt(n) = 0.5 per t unit.
    EXPECT_NEAR(double(tsleepgemiddelde(2.4L, 10, 1.5L, 9)), 11.2, 1e-15);
    // Dragging inverts the statistic: mean = mu0 + t * s / sqrt(n), so t = -1 gives 10 - 0.5 =
    // 9.5.
    EXPECT_NEAR(double(tsleepgemiddelde(-1, 10, 1.5L, 9)), 9.5, 1e-15);

    ttinvoer in = tfixture(zijdebeide);
    in.s = 0;
    EXPECT_EQ(pm::test::tekstVan([&] { ttoets(in); }), "Choose sigma>0");
}

// The arguments are the statistic, its mirror image, the side, and whether the left and right
// tails are coloured. With both coloured, the smaller value bounds the left area and the larger
// the right. An uncoloured tail gets no bound, so nothing is left to draw there.
TEST(TailBounds, PValueAreasByTheStatisticAndItsMirror)
{
    const tstaartgrenzen beide = pwaardestaarten(106, 94, zijdebeide, true, true);
    EXPECT_EQ(beide.links, 94);
    EXPECT_EQ(beide.rechts, 106);
    const tstaartgrenzen een = pwaardestaarten(106, 94, zijdebeide, false, true);
    EXPECT_EQ(een.links, std::nullopt);
    EXPECT_EQ(een.rechts, 106);
    // In a left-sided test the statistic itself, 96, bounds the area; the mirror 104 is not used.
    const tstaartgrenzen links = pwaardestaarten(96, 104, zijdelinks, true, false);
    EXPECT_EQ(links.links, 96);
    EXPECT_EQ(links.rechts, std::nullopt);
}

} // namespace
