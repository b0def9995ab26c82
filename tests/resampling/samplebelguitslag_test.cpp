// What the proportion-sampling lesson makes of a run, without its window: critical limits with
// theory against R's pbinom, the empirical limits against direct counts, the comparison and its
// sentences, the exact and approximate intervals against R's binom.test, the correct count with
// the finite-population factor, the classes of the stacked-marker pictures with fixed measures,
// the margin of error, sorting and the data set.
#include <QFont>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/setup.h"
#include "core/vastemaat.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "resampling/samplebelguitslag.h"
#include "sampling/trouwintervallen.h"

using namespace pm;

namespace {

// n = 20, p = 0.5 and twenty counts.
std::unique_ptr<tsample> twintigmonsters()
{
    // In ascending order, so the tails that the tests expect can be read off from either end.
    const std::vector<std::int32_t> k = {5, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 14, 15, 16};
    auto run = tsample::create(static_cast<std::int32_t>(k.size()), 20);
    // With 20 squares a sample the expected count is 10, the centre for the two-sided limits and
    // comparisons below.
    run->proportie = 0.5L;
    run->populatie = 1000;
    for (std::size_t i = 0; i < k.size(); ++i)
        run->noteer(static_cast<std::int32_t>(i + 1), k[i]);
    return run;
}

// A run of samples of size n with hidden proportion p and these counts, in this order.
std::unique_ptr<tsample> runvan(std::int32_t n, long double p, const std::vector<std::int32_t>& k)
{
    auto run = tsample::create(static_cast<std::int32_t>(k.size()), n);
    // The population size stays as create left it. The tests that use this helper build their
    // intervals from a given margin, without the finite-population factor.
    run->proportie = p;
    for (std::size_t i = 0; i < k.size(); ++i)
        run->noteer(static_cast<std::int32_t>(i + 1), k[i]);
    return run;
}

std::int32_t telwaar(const tsample& r, const std::function<bool(std::int32_t)>& f)
{
    std::int32_t t = 0;
    // Runs to gedaan and not to the size of the vector, which can hold places for samples not yet
    // drawn. This plain count serves as the independent check on the searches below.
    for (std::int32_t i = 0; i < r.gedaan; ++i)
        t += f(r.aantallen[static_cast<std::size_t>(i)]) ? 1 : 0;
    return t;
}

} // namespace

TEST(SampleBelgLimits, WithTheoryMatchBinomialTailsFromR)
{
    // R 4.3: 1 - pbinom(19, 50, 0.3) = 0.0848, 1 - pbinom(18, 50, 0.3) = 0.1406,
    // pbinom(10, 50, 0.3) = 0.0789, pbinom(11, 50, 0.3) = 0.1390, pbinom(9, 50, 0.3) = 0.0402,
    // 1 - pbinom(20, 50, 0.3) = 0.0478; and for n = 100, p = 0.5 at 5 %.
    struct Geval {
        const char* naam;
        std::int32_t n;
        long double p, alpha;
        tsbzijde zijde;
        std::int32_t L, H;
    };
    // At 50, 0.3 and 10 % the right tail from 20 is 0.0848 and from 19 already 0.1406, so 20 is
    // the limit. Two-sided, each tail gets 5 %: 9 and 21 fit with 0.0402 and 0.0478. A side that
    // is not tested gets a limit no count can reach, -1 or n + 1.
    const Geval gevallen[] = {
        {"right-sided", 50, 0.3L, 0.1L, tsbzijde::rechts, -1, 20},
        {"left-sided", 50, 0.3L, 0.1L, tsbzijde::links, 10, 51},
        {"two-sided, 5 % each side", 50, 0.3L, 0.1L, tsbzijde::tweezijdig, 9, 21},
        {"n 100 right", 100, 0.5L, 0.05L, tsbzijde::rechts, -1, 59},
        {"n 100 left", 100, 0.5L, 0.05L, tsbzijde::links, 41, 101},
        {"n 100 both", 100, 0.5L, 0.05L, tsbzijde::tweezijdig, 39, 61},
    };
    for (const Geval& g : gevallen) {
        const tsbgrenzen r = theoriegrenzen(g.n, g.p, g.alpha, g.zijde);
        EXPECT_EQ(r.L, g.L) << g.naam;
        EXPECT_EQ(r.H, g.H) << g.naam;
    }
}

TEST(SampleBelgLimits, WithoutTheoryAreTheInnermostCountsWithAtMostAlphaOfTheSamples)
{
    const auto run = twintigmonsters();
    // A tenth of 20 samples allows two in the tail. The limit is the count closest to the centre
    // that still respects this.
    const auto H = bepaalgrens(*run, tsbzijde::rechts, 0.1L);
    const auto L = bepaalgrens(*run, tsbzijde::links, 0.1L);
    ASSERT_TRUE(H && L);
    EXPECT_EQ(*H, 15);
    EXPECT_EQ(*L, 6);
    // Direct counts: at most 2 of 20 at or beyond the limit, more one count further in.
    EXPECT_EQ(telwaar(*run, [](std::int32_t k) { return k >= 15; }), 2);
    EXPECT_EQ(telwaar(*run, [](std::int32_t k) { return k >= 14; }), 3);
    EXPECT_EQ(telwaar(*run, [](std::int32_t k) { return k <= 6; }), 2);
    EXPECT_EQ(telwaar(*run, [](std::int32_t k) { return k <= 7; }), 4);

    // The interval widens evenly around 10. From 6 to 14 it holds 17 samples, short of the 18 that
    // 0.9 asks for; from 5 to 15 it holds 19. The margin is those 5 counts divided by 20.
    const auto a = bepalengrenzen(*run, 0.9L);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->laag, 5);
    EXPECT_EQ(a->hoog, 15);
    EXPECT_NEAR(static_cast<double>(a->marge), 0.25, 1e-12);
    EXPECT_EQ(a->binnen, 19);
    // The two-sided limits lie one count outside that interval, 5 - 1 and 15 + 1, and only the
    // sample with 16 is rejected.
    const auto twee = empirischegrenzen(*run, 0.1L, tsbzijde::tweezijdig);
    ASSERT_TRUE(twee);
    EXPECT_EQ(twee->L, 4);
    EXPECT_EQ(twee->H, 16);
    EXPECT_EQ(telwaar(*run, [&](std::int32_t k) { return k <= twee->L || k >= twee->H; }), 1);
}

TEST(SampleBelgLimits, ASeededRunNeverRejectsMoreThanAlphaOfItsSamples)
{
    // Samples of binomial(60, 0.35) by inversion from a fixed sequence.
    auto run = tsample::create(1000, 60);
    run->proportie = 0.35L;
    // State of a xorshift generator kept in the test itself, so the run does not depend on
    // programRandom. It must not be zero, as shifts and exclusive-ors would then yield nothing but
    // zeros.
    std::uint64_t x = 88172645463325252ull;
    for (std::int32_t i = 1; i <= 1000; ++i) {
        std::int32_t k = 0;
        for (int j = 0; j < 60; ++j) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // A remainder below 350 out of 1000 counts as blue, which gives each of the 60 draws a
            // chance of 0.35.
            k += (x % 1000) < 350 ? 1 : 0;
        }
        run->noteer(i, k);
    }
    for (const long double alpha : {0.1L, 0.05L, 0.01L}) {
        const auto H = bepaalgrens(*run, tsbzijde::rechts, alpha);
        const auto L = bepaalgrens(*run, tsbzijde::links, alpha);
        ASSERT_TRUE(H && L);
        EXPECT_LE(telwaar(*run, [&](std::int32_t k) { return k >= *H; }), alpha * 1000);
        // The pair of checks pins the limit from both sides: at the limit the tail respects alpha,
        // and one count nearer the centre it no longer does. Without this second check a limit far
        // out in the tail would pass too.
        EXPECT_GT(telwaar(*run, [&](std::int32_t k) { return k >= *H - 1; }), alpha * 1000);
        EXPECT_LE(telwaar(*run, [&](std::int32_t k) { return k <= *L; }), alpha * 1000);
        EXPECT_GT(telwaar(*run, [&](std::int32_t k) { return k <= *L + 1; }), alpha * 1000);
        const auto a = bepalengrenzen(*run, 1 - alpha);
        ASSERT_TRUE(a);
        // The two-sided search takes the confidence level, not alpha, and may end above the level
        // asked for because it widens by whole counts.
        EXPECT_GE(a->binnen, (1 - alpha) * 1000);
    }
}

// The correct count of the search is the number of intervals p-hat -/+ margin that hold p, as
// the intervals are drawn and counted sample by sample. With m = n p on a half count the pair
// can end a whole count longer on one side, and the margin then reaches one count further out
// on the other.
TEST(SampleBelgLimits, TheCorrectCountOfTheSearchIsThatOfTheIntervals)
{
    struct Geval {
        std::int32_t n;
        long double p, c;
    };
    // In several rows n p falls on a half count: 25 x 0.3 = 7.5, 50 x 0.53 = 26.5, 60 x 0.525 =
    // 31.5 and 5 x 0.1 = 0.5. The others have it whole or in between.
    const Geval gevallen[] = {{25, 0.3L, 0.8L}, {25, 0.6L, 0.8L}, {50, 0.53L, 0.9L}, {60, 0.525L, 0.95L},
                              {20, 0.515L, 0.9L}, {37, 0.33L, 0.95L}, {5, 0.1L, 0.8L}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.n << " " << static_cast<double>(g.p) << " " << static_cast<double>(g.c));
        // Every count drawn at least once, more often near n p.
        std::vector<std::int32_t> k;
        // The inner loop starts at 0, so even the farthest count is added once. For 25 and 0.3 the
        // count 7 comes 21 times and 8 comes 11 times, since the division is in integers.
        for (std::int32_t i = 0; i <= g.n; ++i)
            for (std::int32_t t = 0; t <= 20 / (1 + std::abs(i - static_cast<std::int32_t>(g.n * g.p))); ++t)
                k.push_back(i);
        const auto run = runvan(g.n, g.p, k);
        const auto a = bepalengrenzen(*run, g.c);
        ASSERT_TRUE(a);
        tsbintervalinstelling s;
        // Without theory the interval is the sample proportion plus and minus the margin set here,
        // so the margin from the search is applied to the same samples.
        s.theorie = false;
        s.marge = a->marge;
        EXPECT_EQ(a->binnen, telcorrect(s, *run));
    }
}

// A bound of p-hat -/+ margin that is p itself counts, however the sum rounds: the count of the
// intervals is never below the samples in the acceptance interval the search found.
TEST(SampleBelgLimits, TheCountIsNeverBelowTheShareTheSearchFound)
{
    struct Geval {
        std::int32_t n;
        long double p, c;
        std::vector<std::int32_t> aantallen; // samples of 0, 1, 2, ... blue
        std::int32_t binnen;
        const char* marge;
    };
    // In the first row the counts 0 and 1 hold only 85 of the 100 samples, so 2 has to join,
    // giving 97. The margin is then 0.2 - 0.051 = 0.149, and the lower bound for 2 blue is p
    // itself. In the second row 0 + 0.1 and 0.2 - 0.1 both end on 0.1.
    const Geval gevallen[] = {
        {10, 0.051L, 0.95L, {50, 35, 12, 3}, 97, "0.149"},
        {5, 0.1L, 0.8L, {40, 45, 10, 5}, 85, "0.100"},
        {5, 0.1L, 0.95L, {40, 45, 10, 5}, 95, "0.300"},
        {20, 0.15L, 0.9L, {2, 8, 20, 25, 22, 13, 7, 3}, 97, "0.150"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.n << " " << static_cast<double>(g.p) << " " << static_cast<double>(g.c));
        std::vector<std::int32_t> k;
        // Spreads the frequency table out into one entry a sample; the index in the table is the
        // number of blue.
        for (std::size_t b = 0; b < g.aantallen.size(); ++b)
            k.insert(k.end(), static_cast<std::size_t>(g.aantallen[b]), static_cast<std::int32_t>(b));
        const auto run = runvan(g.n, g.p, k);
        const auto a = bepalengrenzen(*run, g.c);
        ASSERT_TRUE(a);
        // Compared as text of three decimals, which leaves the last bits of the margin out of it.
        EXPECT_EQ(format(QStringLiteral("%.3f"), {a->marge}), QString::fromLatin1(g.marge));
        const std::int32_t inacceptatie = telwaar(*run, [&](std::int32_t x) { return x >= a->laag && x <= a->hoog; });
        EXPECT_GE(inacceptatie, g.c * run->gedaan);
        EXPECT_EQ(a->binnen, g.binnen);
        // The count may exceed the acceptance interval, because the margin is set by the longer
        // side and can reach one count further on the other, but it may not fall below it.
        EXPECT_GE(a->binnen, inacceptatie);
        tsbintervalinstelling s;
        s.theorie = false;
        s.marge = a->marge;
        EXPECT_EQ(telcorrect(s, *run), a->binnen);
        // Each sample of the acceptance interval is inside its own interval.
        for (std::int32_t x = a->laag; x <= a->hoog; ++x)
            EXPECT_TRUE(samplebelginterval(s, *run, x).bevat(g.p)) << x;
    }
}

TEST(SampleBelgLimits, TheTwoSidedSearchRefusesALevelWhoseWideningWouldNeverEnd)
{
    const auto run = twintigmonsters();
    // A level of 1 or more, or of 0 or less, gives an empty result and not a limit, so callers
    // have to test the optional before using it.
    for (const long double c : {1.0L, 1.5L, 0.0L, -0.1L})
        EXPECT_FALSE(bepalengrenzen(*run, c)) << static_cast<double>(c);
    // Ten places are reserved but no sample is noted, so gedaan is 0. Both searches must then
    // return nothing and not read the reserved zeros as counts.
    auto leeg = tsample::create(10, 20);
    leeg->proportie = 0.5L;
    EXPECT_FALSE(bepalengrenzen(*leeg, 0.9L));
    EXPECT_FALSE(bepaalgrens(*leeg, tsbzijde::rechts, 0.1L));
}

TEST(SampleBelgLevels, ATypedLevelIsANumberStrictlyInsideItsRange)
{
    struct Geval {
        const char* tekst;
        std::optional<long double> significantie, betrouwbaarheid;
    };
    // The text is a percentage, so 5 means 0.05 and .5 means 0.005. The ends are excluded: 0 and
    // 100 are refused by both functions, while 95 passes as a confidence level but not as a
    // significance level.
    const Geval gevallen[] = {
        {"5", 0.05L, 0.05L},   {".5", 0.005L, 0.005L}, {"0.1", 0.001L, 0.001L}, {"95", std::nullopt, 0.95L},
        {"90", std::nullopt, 0.9L}, {"100", std::nullopt, std::nullopt}, {"0", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const auto s = leessignificantie(QString::fromLatin1(g.tekst));
        const auto b = leesbetrouwbaarheid(QString::fromLatin1(g.tekst));
        // Stops the test when only one of the two has a value, since the comparisons below
        // dereference both.
        ASSERT_EQ(s.has_value(), g.significantie.has_value()) << g.tekst;
        ASSERT_EQ(b.has_value(), g.betrouwbaarheid.has_value()) << g.tekst;
        if (s) {
            EXPECT_NEAR(static_cast<double>(*s), static_cast<double>(*g.significantie), 1e-15) << g.tekst;
        }
        if (b) {
            EXPECT_NEAR(static_cast<double>(*b), static_cast<double>(*g.betrouwbaarheid), 1e-15) << g.tekst;
        }
    }
}

TEST(SampleBelgCompare, TheSentencesStateTheSimulatedPValue)
{
    const auto run = twintigmonsters();
    struct Geval {
        std::int32_t K;
        tsbzijde zijde;
        const char* zin;
    };
    // Three of the 20 samples have 14 or more, hence 0.150; four have 7 or fewer, hence 20.0 %.
    // Two-sided, 14 lies 4 from the expected 10, so samples up to 6 count as well: 2 + 3 of 20 is
    // 0.250. The sentences are compared in full, wording and blanks included.
    const Geval gevallen[] = {
        {14, tsbzijde::rechts,
         "In this simulation is with 0.150 of the drawings larger or equal to the 14 of blue in the sample"},
        {7, tsbzijde::links,
         "In this simulation is with 20.0 %  of the drawings smaller or equal to the 7 of blue in the sample"},
        {14, tsbzijde::tweezijdig,
         "0.250 of the drawings is at a equal or larger from the expected value then the 14 of blue in the sample"},
        // K at the expected count: every sample is as extreme.
        {10, tsbzijde::tweezijdig,
         "1.000 of the drawings is at a equal or larger from the expected value then the 10 of blue in the sample"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(vergelijkzin(vergelijk(*run, g.K), g.K, run->gedaan, g.zijde), QString::fromLatin1(g.zin));
    const tsbvergelijking v = vergelijk(*run, 14);
    // The mirror image of 14 around the expected count: 10 - 4 = 6.
    EXPECT_EQ(v.c1, 6);
    EXPECT_EQ(v.c2, 14);
}

TEST(SampleBelgIntervals, ExactBoundsBelowTwentyMatchR)
{
    // R 4.3: binom.test(3, 15)$conf.int = 0.04331201 0.48089113; binom.test(0, 15): 0 0.2180194;
    // binom.test(15, 15): 0.7819806 1.
    tsbintervalinstelling s;
    // The limits are worked out for one confidence level and one sample size, so the 15 here must
    // match the size of the run below.
    s.grenzen = grenzentrouwbepalen(0.95L, 15);
    // No sample is noted: the interval takes the count as an argument and needs only the sample
    // size and settings.
    auto run = tsample::create(1, 15);
    run->proportie = 0.2L;
    struct Geval {
        std::int32_t k;
        double onder, boven;
    };
    // Besides an ordinary count the two ends are tested, where the exact interval stops at 0 or at
    // 1.
    for (const Geval& g : {Geval{3, 0.04331201, 0.48089113}, Geval{0, 0, 0.2180194}, Geval{15, 0.7819806, 1}}) {
        const tsbinterval i = samplebelginterval(s, *run, g.k);
        EXPECT_NEAR(static_cast<double>(i.onder), g.onder, 1e-5) << g.k;
        EXPECT_NEAR(static_cast<double>(i.boven), g.boven, 1e-5) << g.k;
    }
    const tsbinterval drie = samplebelginterval(s, *run, 3);
    EXPECT_EQ(intervaltekst(drie.onder, drie.boven), QStringLiteral("(0.043 ; 0.481 )"));
}

TEST(SampleBelgIntervals, NineteenIsExactAndTwentyNormal)
{
    // The two sizes lie on either side of the switch from the exact to the normal interval.
    for (const std::int32_t n : {19, 20}) {
        tsbintervalinstelling s;
        s.grenzen = grenzentrouwbepalen(0.95L, n);
        auto run = tsample::create(1, n);
        run->proportie = 0.5L;
        // No blue at all shows the difference best: the normal interval takes its width from p-hat
        // (1 - p-hat), which is 0 here, while the exact upper bound for 19 is about 0.18.
        const tsbinterval i = samplebelginterval(s, *run, 0);
        if (n == 19) {
            EXPECT_EQ(i.onder, 0) << "the exact lower bound of no blue";
            EXPECT_GT(i.boven, 0.1L);
        } else {
            EXPECT_EQ(i.onder, 0) << "p-hat 0 has no spread";
            EXPECT_EQ(i.boven, 0);
        }
    }
}

TEST(SampleBelgIntervals, TheFinitePopulationFactorNarrowsIntervalAndCount)
{
    tsbintervalinstelling s;
    s.grenzen = grenzentrouwbepalen(0.95L, 200);
    auto run = tsample::create(2, 200);
    // Chosen between the two lower bounds, 0.332 and 0.339, so that the factor alone decides
    // whether the intervals count as correct.
    run->proportie = 0.335L;
    run->populatie = 1000;
    run->noteer(1, 80);
    run->noteer(2, 80);
    // The sample proportion is 80 / 200 = 0.4 with a standard error of 0.0346; 1.96 times that is
    // 0.068 on each side.
    tsbinterval met = samplebelginterval(s, *run, 80);
    EXPECT_EQ(intervaltekst(met.onder, met.boven), QStringLiteral("(0.332 ; 0.468 )"));
    EXPECT_EQ(telcorrect(s, *run), 2);
    // The standard error is now multiplied by the root of 800 / 999, about 0.895, which brings the
    // half-width to 0.061. This needs the population size set above.
    s.zonderteruglegging = true;
    const tsbinterval zonder = samplebelginterval(s, *run, 80);
    EXPECT_EQ(intervaltekst(zonder.onder, zonder.boven), QStringLiteral("(0.339 ; 0.461 )"));
    // 0.335 lies in the wide interval only.
    EXPECT_EQ(telcorrect(s, *run), 0);
}

TEST(SampleBelgIntervals, APOnABoundCountsAsCorrect)
{
    tsbintervalinstelling s;
    s.theorie = false;
    s.marge = 0.25L;
    auto run = tsample::create(3, 20);
    run->proportie = 0.5L;
    run->noteer(1, 5);  // 0.25 + 0.25 = 0.5: on the upper bound
    run->noteer(2, 15); // on the lower bound
    // Its upper bound is 0.2 + 0.25 = 0.45, short of 0.5, so this is the one sample left out of
    // the count.
    run->noteer(3, 4);
    EXPECT_TRUE(samplebelginterval(s, *run, 5).bevat(0.5L));
    EXPECT_EQ(telcorrect(s, *run), 2);
}

// The grid writes a negative bound with a blank right after its minus sign, the confidence-
// interval window's table with one before it as well.
TEST(SampleBelgIntervals, TheGridsTextOfAnInterval)
{
    const struct {
        long double onder, boven;
        const char* tekst;
    } gevallen[] = {{-0.149L, 0.149L, "(- 0.149 ; 0.149 )"},
                    {0.051L, 0.349L, "(0.051 ; 0.349 )"},
                    {-1.25L, -0.5L, "(- 1.250 ; - 0.500 )"},
                    {0, 1, "(0.000 ; 1.000 )"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(samplebelgintervaltekst({g.onder, g.boven}), QString::fromLatin1(g.tekst));
    EXPECT_EQ(intervaltekst(-0.149L, 0.149L), QStringLiteral("( - 0.149 ; 0.149 )"));
}

TEST(SampleBelgResults, ClassesAxisAndMarkersOfTheResultsView)
{
    auto run = tsample::create(3, 200);
    run->proportie = 0.375L;
    run->noteer(1, 75);
    run->noteer(2, 75);
    run->noteer(3, 20); // far outside: no marker
    // The classes run from 37 below to 37 above the expected 75. They hold two counts each, and 37
    // columns of 20 pixels take 740 of the 800.
    const tsbklassen k = samplebelgklassen(800, 200, 0.375L, 3, false);
    EXPECT_EQ(k.lo, 38);
    EXPECT_EQ(k.hi, 112);
    EXPECT_EQ(k.w, 2);
    EXPECT_EQ(k.klassen, 37);
    EXPECT_EQ(k.kolombreedte, 20);
    // The axis begins half a count before the first class, 37.5 / 200, and ends half a count after
    // the last, 112.5 / 200.
    EXPECT_DOUBLE_EQ(static_cast<double>(k.asmin), 0.1875);
    EXPECT_DOUBLE_EQ(static_cast<double>(k.asmax), 0.5625);
    EXPECT_DOUBLE_EQ(static_cast<double>(k.stap), 0.05);
    EXPECT_NEAR(static_cast<double>(k.eerstestreep), 0.15, 1e-15);
    // Counted from the lower end: (75 - 38) / 2 = 18.5, cut off to 18. The marker counts below use
    // the same index.
    EXPECT_EQ(k.klasse(75), 18);

    test::VasteMaat maat;
    QFont f;
    f.setPointSize(8);
    t_assen assen;
    const tsbbeeld b = samplebelgbeeld(assen, tsbbeeldsoort::resultaten, 800, 600, 12, 12, f, maat, *run, true);
    // Two markers for three samples: 20 lies below the first class at 38 and is left out of the
    // picture, not moved to the edge.
    ASSERT_EQ(b.markers.size(), 2u);
    EXPECT_EQ(b.telling[18], 2);
    EXPECT_EQ(b.markers[0].x, b.markers[1].x) << "one class, one column";
    // y grows downwards, so the second marker stands on the first when its bottom equals the top
    // of the first.
    EXPECT_EQ(b.markers[1].onder, b.markers[0].boven) << "stacked";
    EXPECT_EQ(b.horrechts, 770);
    EXPECT_EQ(b.hory, 600 - 36);
}

TEST(SampleBelgResults, NarrowRectangleClassesExpectAtMostThirtySamples)
{
    const tsbklassen rond = samplebelgklassen(400, 1000, 0.5L, 5000, false);
    // The most likely count, 500 of 1000, has a chance of about 0.025, or some 126 of the 5000
    // samples. Even a class of a single count exceeds 30, so the width goes down to its least
    // value, 1.
    const tsbklassen recht = samplebelgklassen(400, 1000, 0.5L, 5000, true);
    EXPECT_GT(rond.w, 1);
    EXPECT_EQ(recht.w, 1) << "5000 samples put far more than 30 in any central class";
    EXPECT_EQ(recht.klassen, std::min(recht.hi - recht.lo + 1, recht.klassen));
}

TEST(SampleBelgResults, TheMarginOfErrorInCountsIncludesBothEnds)
{
    struct Geval {
        std::int32_t n;
        long double p, procent;
        std::int32_t lo, hi;
    };
    // The margin is in percentage points. For 200 it is 0.02 x 200 = 4 counts around 75, so 71 to
    // 79 with both ends included. For 30 it is 0.75 of a count around 12, which leaves only 12.
    for (const Geval& g : {Geval{200, 0.375L, 2, 71, 79}, Geval{30, 0.4L, 2.5L, 12, 12}}) {
        const tsbmarge m = samplebelgmarge(g.n, g.p, g.procent);
        // 71 / 200 differs from 0.375 by exactly the margin. In the direct check below, the 1e-12
        // keeps rounding from dropping such a count.
        EXPECT_EQ(m.lo, g.lo) << g.n;
        EXPECT_EQ(m.hi, g.hi) << g.n;
        // Against |p-hat - p| <= margin / 100 directly.
        for (std::int32_t k = 0; k <= g.n; ++k)
            EXPECT_EQ(m.binnen(k), std::fabs(static_cast<long double>(k) / g.n - g.p) <= g.procent / 100 + 1e-12L)
                << g.n << " " << k;
    }
}

TEST(SampleBelgSamples, SortingKeepsCountsAndRecordsTogetherAndTheSetFollows)
{
    auto run = twintigmonsters();
    // Shuffle by a fixed permutation, with the records alongside.
    std::vector<std::int32_t> volgorde = {13, 2, 19, 0, 7, 11, 4, 16, 9, 1, 18, 5, 14, 3, 10, 17, 6, 12, 8, 15};
    // The counts before shuffling are in ascending order, so this copy is also the expected result
    // of the sort.
    std::vector<std::int32_t> oud = run->aantallen;
    tsteekproefwaarden waarden;
    for (std::size_t i = 0; i < volgorde.size(); ++i) {
        run->aantallen[i] = oud[static_cast<std::size_t>(volgorde[i])];
        waarden.push_back(std::make_unique<tsamplewaarde>());
        // Each record gets the proportion of the count at the same index. After sorting, a record
        // that did not move along with its count gives itself away by this value.
        waarden.back()->steekproefproportie = run->aantallen[i] / 20.0L;
    }
    // An arbitrary number that sorting must leave alone, since the number of correct intervals
    // does not depend on the order of the samples.
    run->correct = 7;
    samplebelgsorteer(*run, waarden);
    EXPECT_TRUE(std::is_sorted(run->aantallen.begin(), run->aantallen.begin() + 20));
    EXPECT_EQ(run->aantallen, oud);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(waarden[i]->steekproefproportie, run->aantallen[i] / 20.0L) << i;
    EXPECT_EQ(run->correct, 7);

    // The data set is built from the sorted run: two variables, and one person for each sample in
    // the same order.
    const auto set = samplebelgsetup(*run);
    ASSERT_EQ(set->variabelen().Count(), 2);
    const tvariabele& a = set->variabelen()[0];
    const tvariabele& b = set->variabelen()[1];
    EXPECT_EQ(a.naam, "Number blue");
    EXPECT_EQ(a.soort, soortInteger);
    EXPECT_EQ(a.ndecimalen, 0);
    EXPECT_EQ(b.naam, "Proportion blue");
    EXPECT_EQ(b.soort, soortNumber);
    EXPECT_EQ(b.ndecimalen, 3);
    ASSERT_EQ(set->personen().Count(), 20);
    for (int i = 0; i < 20; ++i) {
        // The value comes back in the field that fits the kind of variable: intwaarde for the
        // integer count, reeelwaarde for the proportion.
        tgegrecord w;
        set->geefwaarde(a, &set->personen()[i], w);
        EXPECT_EQ(w.intwaarde, oud[static_cast<std::size_t>(i)]);
        set->geefwaarde(b, &set->personen()[i], w);
        EXPECT_NEAR(static_cast<double>(w.reeelwaarde), oud[static_cast<std::size_t>(i)] / 20.0, 1e-12);
    }
}

TEST(SampleBelgResults, WithoutTheMarginEveryMarkerIsBlueAndNoShareIsWritten)
{
    auto run = tsample::create(40, 200);
    run->proportie = 0.375L;
    // The counts run from 60 to 89 and so fall on both sides of the margin of 2 points, 71 to 79.
    // Both marker colours then have a reason to appear.
    for (std::int32_t i = 1; i <= 40; ++i)
        run->noteer(i, 60 + i % 30);
    const auto kleuren = [&](bool marge) {
        // QImage does not initialise its pixels, so the white that is tested in the corner has to
        // be painted by tekenresultaten.
        QImage beeld(800, 500, QImage::Format_RGB32);
        t_assen assen;
        tsbresultaatopties o;
        o.marge = marge;
        // Only a plain pointer is passed; the run stays owned by the test and serves both calls.
        tekenresultaten(beeld, assen, 12, run.get(), o);
        std::set<QRgb> uit;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                uit.insert(beeld.pixel(x, y) & 0xFFFFFF);
        // No text at the top left where the share stands.
        bool tekst = false;
        // One pixel that is not white in this strip, 200 wide and 25 high, is taken as text, so
        // the test does not depend on the font.
        for (int y = 5; y < 30; ++y)
            for (int x = 100; x < 300; ++x)
                tekst = tekst || beeld.pixel(x, y) != qRgb(255, 255, 255);
        return std::pair{uit, tekst};
    };
    // The same run is drawn twice with only the margin option changed, so differences in colour
    // and text come from that option.
    const auto [met, mettekst] = kleuren(true);
    const auto [zonder, zondertekst] = kleuren(false);
    EXPECT_TRUE(met.count(qRgb(0, 128, 0) & 0xFFFFFF) && met.count(qRgb(255, 0, 0) & 0xFFFFFF));
    EXPECT_TRUE(mettekst);
    EXPECT_TRUE(zonder.count(qRgb(0, 0, 255) & 0xFFFFFF));
    // Together with the check for blue this shows that switching the margin off replaces both
    // marker colours and does not add a third to them.
    EXPECT_FALSE(zonder.count(qRgb(0, 128, 0) & 0xFFFFFF) || zonder.count(qRgb(255, 0, 0) & 0xFFFFFF));
    EXPECT_FALSE(zondertekst);
}
