// The model of the proportion window: the population grid and its clustering, the exact and
// approximate intervals, and the geometry of the distribution and test pictures.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/random.h"
#include "sampling/propmodel.h"

using namespace pm;

namespace {

// Blue members and all members, tallied apart for odd and even blocks. The totals are kept because
// blocks at the right and bottom edges are cut off, so the two kinds differ in size: 475 odd
// against 525 even members for 1000 members in 40 columns.
struct Blokken {
    int blauwoneven = 0, oneven = 0, blauweven = 0, even = 0;
};

Blokken telblokken(const std::vector<std::uint8_t>& pop, int n, int kolommen)
{
    Blokken b;
    for (int i = 0; i < n; ++i) {
        // Blocks are 10 rows by 15 columns, laid out as a chessboard from the top left. With 40
        // columns, member 15 (row 0, column 15) gives 0 + 1 and is odd; member 415 (row 10, column
        // 15) gives 1 + 1 and is even. These sizes must match the blocks of trekblauw, or the
        // shares below would mix the two chances.
        const bool oneven = ((i / kolommen) / 10 + (i % kolommen) / 15) % 2;
        (oneven ? b.oneven : b.even)++;
        if (pop[static_cast<std::size_t>(i)])
            (oneven ? b.blauwoneven : b.blauweven)++;
    }
    return b;
}

// Counts the first n members only, since trekblauw leaves the vector 100 entries longer than n.
int blauw(const std::vector<std::uint8_t>& pop, int n) { return static_cast<int>(std::count(pop.begin(), pop.begin() + n, 1)); }

} // namespace

TEST(PropPopulation, ClusteringFillsTheBlocksByTheirChanceAndTheCorrectionHitsK)
{
    // The fixed seed makes the draws, and so the shares held against the tolerances below, the
    // same in every run.
    programRandom().seed(11);
    constexpr int n = 1000, kolommen = 40;
    std::vector<std::uint8_t> pop;

    // p - 0.3 < 0: odd blocks take 2p, even blocks none
    trekblauw(pop, n, kolommen, 0.2L, 3);
    Blokken b = telblokken(pop, n, kolommen);
    EXPECT_EQ(b.blauweven, 0);
    // Twice 0.2 is 0.4, about 190 blue among the 475 odd members; the margin of 0.08 leaves room
    // for the scatter of the draw.
    EXPECT_NEAR(static_cast<double>(b.blauwoneven) / b.oneven, 0.4, 0.08);
    // The draw only comes near the target; the correction must bring the count to exactly 200.
    corrigeerblauw(pop, n, aantalblauwdoel(n, 0.2L));
    EXPECT_EQ(blauw(pop, n), 200);

    // p + 0.4 > 1: odd blocks are all blue, even blocks take 2p - 1
    trekblauw(pop, n, kolommen, 0.7L, 4);
    b = telblokken(pop, n, kolommen);
    // The 475 odd members are all blue and the even ones add about 0.4 * 525 = 210, some 685 in
    // all, which the correction then brings to 700.
    EXPECT_EQ(b.blauwoneven, b.oneven);
    EXPECT_NEAR(static_cast<double>(b.blauweven) / b.even, 0.4, 0.08);
    corrigeerblauw(pop, n, aantalblauwdoel(n, 0.7L));
    EXPECT_EQ(blauw(pop, n), 700);

    trekblauw(pop, n, kolommen, 0.43L, 0);
    corrigeerblauw(pop, n, aantalblauwdoel(n, 0.43L));
    EXPECT_EQ(blauw(pop, n), 430);

    // At 5 the blue members stand in front as one run and their number is exact from the draw
    // itself, so no correction is called.
    trekblauw(pop, n, kolommen, 0.43L, 5);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(pop[static_cast<std::size_t>(i)], i < 430 ? 1 : 0) << i;
    EXPECT_EQ(pop.size(), static_cast<std::size_t>(n + 100));
}

// One half goes down (12.5 to 12) and one goes up (13.5 to 14); rounding halves up would give 13
// for the first, and truncating would give 13 for the second.
TEST(PropPopulation, TheTargetRoundsHalvesToEvenAndTheGridHasWholeRows)
{
    EXPECT_EQ(aantalblauwdoel(50, 0.25L), 12); // 12.5
    EXPECT_EQ(aantalblauwdoel(50, 0.27L), 14); // 13.5
    EXPECT_EQ(rasterrijen(1000, 40), 25);
    // One member past 25 full rows of 40 opens a 26th row.
    EXPECT_EQ(rasterrijen(1001, 40), 26);
    EXPECT_EQ(rasterrijen(0, 40), 0);
}

TEST(PropIntervals, SmallSamplesTakeTheExactBounds)
{
    // R: qbeta(0.025, 3, 8), qbeta(0.975, 4, 7)
    const ttrouwgrenzen g = grenzentrouwbepalen(0.95L, 10);
    // The two-sided factor: 0.95 leaves 0.025 in each tail, so this is the 0.975 quantile of the
    // standard normal distribution.
    EXPECT_NEAR(g.zfactor, 1.959964, 1e-6);
    long double lo = 0, hi = 0;
    proportieinterval(g, 3, 10, 0, false, lo, hi);
    EXPECT_NEAR(lo, 0.06673951, 1e-4);
    EXPECT_NEAR(hi, 0.6524529, 1e-4);
    proportieinterval(g, 10, 10, 0, false, lo, hi);
    // With every member a success the upper bound is exactly 1, and with none the lower bound is
    // exactly 0, so both are compared without a tolerance.
    EXPECT_EQ(hi, 1.0L);
    proportieinterval(g, 0, 10, 0, false, lo, hi);
    EXPECT_EQ(lo, 0.0L);
    EXPECT_NEAR(hi, 1 - std::pow(0.025, 0.1), 1e-4); // (1 - p)^10 = 0.025

    // n = 19 is still exact; n = 20 is the normal approximation
    const ttrouwgrenzen g19 = grenzentrouwbepalen(0.95L, 19);
    proportieinterval(g19, 5, 19, 0, false, lo, hi);
    EXPECT_EQ(lo, g19.onder[5]);
    // The normal approximation would centre on 5/19 = 0.2632, so a midpoint more than 0.01 away
    // shows that the exact branch was taken.
    EXPECT_GT(std::fabs((lo + hi) / 2 - 5.0L / 19), 0.01L); // the exact interval is not symmetric
    const ttrouwgrenzen g20 = grenzentrouwbepalen(0.95L, 20);
    proportieinterval(g20, 5, 20, 0, false, lo, hi);
    // The half width is 1.959964 * 0.0968 = 0.1898, which gives 0.0602 to 0.4398.
    EXPECT_NEAR(lo, 0.25 - 1.959964 * std::sqrt(0.25 * 0.75 / 20), 1e-6);
    EXPECT_NEAR(hi, 0.25 + 1.959964 * std::sqrt(0.25 * 0.75 / 20), 1e-6);
}

TEST(PropIntervals, LargeSamplesUseTheFinitePopulationFactorWithoutReplacement)
{
    // The bounds depend on confidence and sample size only, so one set serves all cases;
    // population and replacement enter at proportieinterval.
    const ttrouwgrenzen g = grenzentrouwbepalen(0.95L, 200);
    const struct {
        const char* naam;
        std::int32_t populatie;
        bool zonder;
        double lo, hi;
    } gevallen[] = {
        // R: see reference/proportie.R
        {"with replacement", 1000, false, 0.4307048, 0.5692952},
        {"without replacement", 1000, true, 0.4379895, 0.5620105},
        {"without replacement, no population", 0, true, 0.4307048, 0.5692952},
    };
    // The half width with replacement is 1.959964 * sqrt(0.25 / 200) = 0.0693. Without replacement
    // it shrinks by sqrt((1000 - 200) / (1000 - 1)) = 0.8949 to 0.0620. A population of 0 leaves
    // that factor out.
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        long double lo = 0, hi = 0;
        proportieinterval(g, 100, 200, c.populatie, c.zonder, lo, hi);
        EXPECT_NEAR(lo, c.lo, 1e-6);
        EXPECT_NEAR(hi, c.hi, 1e-6);
    }
    // Starting at 1 shows that both bounds are really written. With no successes p(1 - p) is 0, so
    // the approximate interval collapses to a single point at 0.
    long double lo = 1, hi = 1;
    proportieinterval(g, 0, 200, 1000, false, lo, hi);
    EXPECT_EQ(lo, 0.0L);
    EXPECT_EQ(hi, 0.0L);
    EXPECT_NEAR(grenzentrouwbepalen(0.99L, 200).zfactor, 2.575829, 1e-6);
}

TEST(PropSamples, SumsOfCountsPass32BitsAndMinimumAndMaximumFollow)
{
    tpropsteekproeven m;
    // A chance of 1 makes every drawn member blue, so each sample counts exactly 10000 and the
    // sums can be predicted without a seed.
    m.nieuwepopulatie(10000, 100, 1.0L, 0);
    m.wisresultaten(10000);
    const ttrouwgrenzen g = grenzentrouwbepalen(0.95L, 10000);
    for (int s = 0; s < 30; ++s) {
        // Each sample runs begin, then one trekenlid per member, then verwerk, which adds the
        // finished count to the sums.
        m.begin();
        for (int i = 0; i < 10000; ++i)
            m.trekenlid(false);
        m.verwerk(10000, 1.0L, g, false);
    }
    EXPECT_EQ(m.somblauw, 300000);
    // 30 * 10000 * 10000 is 3000000000, above the 32-bit signed limit of 2147483647.
    EXPECT_EQ(m.somkwadraatblauw, 3000000000LL);
    EXPECT_EQ(m.minblauw, 10000);
    EXPECT_EQ(m.maxblauw, 10000);
    EXPECT_EQ(m.aantalsteekproeven, 30);
    EXPECT_EQ(m.eerstewaarden[29].waarde, 10000);
}

TEST(PropSamples, TimePerMemberBySampleSize)
{
    // The time for a whole sample goes up in steps: 1000 in all for 19 members, 2000 for 20 and
    // 3000 for 50. The time per member therefore rises from 52.6 to 100 between 19 and 20.
    EXPECT_DOUBLE_EQ(static_cast<double>(msperlid(19)), 1000.0 / 19);
    EXPECT_DOUBLE_EQ(static_cast<double>(msperlid(20)), 100.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(msperlid(50)), 60.0);
}

TEST(PropGeometry, FrequencyMaximumAndClasses)
{
    // The top lies strictly above the highest frequency, so a value on a boundary moves on: 25
    // gives 50 and 100 gives 150. An empty distribution still gets 25, never a scale of 0.
    const std::pair<int, int> fmax[] = {{0, 25}, {24, 25}, {25, 50}, {79, 100}, {80, 100}, {100, 150}, {120, 150}};
    for (const auto& [m, uit] : fmax)
        EXPECT_EQ(frequentiemaximum(m), uit) << m;
    std::int32_t w = 0, c = 0;
    // The number of classes is the range divided by the width, plus one for the class at the
    // start: 1000 / 10 + 1 = 101.
    propklassen(0, 1000, w, c);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(c, 101);
    propklassen(78, 122, w, c);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(c, 45);
    propklassen(0, 101, w, c);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(c, 51); // round(50.5) halves to even
}

TEST(PropGeometry, CountRangesOfTheDistributionAndTheTestPage)
{
    std::int32_t lo = 0, hi = 0;
    telbereik(200, 0.5L, false, 500, 80, 120, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 200);
    // Below 100 samples the observed 80 and 120 are ignored. The range is the expected 100 plus
    // and minus three standard deviations of 7.07, so 78.8 to 121.2, widened to whole counts; from
    // 100 samples on the observed range counts.
    telbereik(200, 0.5L, true, 99, 80, 120, lo, hi);
    EXPECT_EQ(lo, 78);
    EXPECT_EQ(hi, 122);
    telbereik(200, 0.5L, true, 100, 83, 117, lo, hi);
    EXPECT_EQ(lo, 83);
    EXPECT_EQ(hi, 117);

    // The range covers both hypotheses: the low end comes from 0.3 (30 - 3 * 4.58 = 16.25, so 16),
    // the high end from 0.5 (50 + 3 * 5 = 65, taken one further to 66).
    hypobereik(100, 0.5L, 0.3L, 10, 0, 0, lo, hi);
    EXPECT_EQ(lo, 16);
    EXPECT_EQ(hi, 66);
    std::int32_t w = 0, c = 0;
    propklassen(lo, hi, w, c);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(c, 51);
    // The observed minimum of 20 replaces 16, but the observed maximum of 45 does not cut off the
    // other hypothesis, which still needs 66.
    hypobereik(100, 0.5L, 0.3L, 100, 20, 45, lo, hi);
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 66);
    hypobereik(200, 0.5L, 0.3L, 10, 0, 0, lo, hi);
    EXPECT_EQ(lo, 40);
    EXPECT_EQ(hi, 122);
}

TEST(PropGeometry, TheProportionAxisReadsTenthsWithoutZoomAndTheObservedRangeWithIt)
{
    const tpropindeling l = propindeling(810, 300, 6, 12);
    EXPECT_EQ(l.u, 9);
    EXPECT_EQ(l.links, l.x0 + 90);
    EXPECT_EQ(l.rechts, l.x0 + 630);
    // Without zoom the ticks are tenths whatever the sample size, also for 7, where a tenth is not
    // a whole count.
    for (int n : {7, 200, 1000}) {
        SCOPED_TRACE(n);
        const tpropas as = proportieas(l, n, 0, n, true);
        ASSERT_EQ(as.strepen.size(), 11u);
        EXPECT_EQ(as.strepen.front().label, "0.0");
        EXPECT_EQ(as.strepen[5].label, "0.5");
        EXPECT_EQ(as.strepen.back().label, "1.0");
        EXPECT_EQ(as.strepen.front().x, l.links);
        EXPECT_EQ(as.strepen.back().x, l.rechts);
    }
    const tpropas zoom = proportieas(l, 200, 83, 117, true);
    EXPECT_EQ(zoom.minimum, 83.0L / 200);
    EXPECT_EQ(zoom.maximum, 117.0L / 200);
    EXPECT_EQ(zoom.pixel(83.0L / 200), l.links);
    EXPECT_EQ(zoom.pixel(117.0L / 200), l.rechts);
    for (const tpropstreep& s : zoom.strepen) {
        EXPECT_GT(s.x, l.links);
        EXPECT_LT(s.x, l.rechts);
    }
    // A pixel is a whole number, so the way to the pixel and back may lose up to one pixel, or 1 /
    // schaal in value.
    EXPECT_NEAR(static_cast<double>(zoom.waarde(zoom.pixel(0.5L))), 0.5, 1.0 / zoom.schaal);

    // a count axis of fewer than 20 classes spans the range exactly, a long tick at every count
    const tpropas tel = proportieas(l, 50, 10, 22, false);
    EXPECT_EQ(tel.start, 10);
    EXPECT_EQ(tel.klassen, 13);
    EXPECT_EQ(tel.strepen.front().x, l.links);
    EXPECT_EQ(tel.strepen.back().x, l.rechts);
    EXPECT_EQ(tel.strepen.back().label, "22");
    // from 20 classes on the labels go by 5, from a multiple of 5
    const tpropas breed = proportieas(l, 100, 16, 66, false);
    EXPECT_EQ(breed.start, 15);
    EXPECT_EQ(breed.strepen.front().label, "15");
    EXPECT_TRUE(breed.strepen[1].label.isEmpty());
    EXPECT_FALSE(breed.strepen[1].lang);
}

TEST(PropGeometry, HistogramBarsAreCentredOnTheirCountsWithAGapWhenWide)
{
    const tpropindeling l = propindeling(810, 300, 6, 12);
    const tpropas as = proportieas(l, 50, 10, 22, false); // 45 pixels a count
    // 30 lies past the last class (22) and is dropped, not added to it: klassen[12] counts the 22
    // alone.
    const std::vector<std::int32_t> klassen = maakklassen({10, 12, 12, 22, 30}, as, as.start);
    ASSERT_EQ(klassen.size(), 13u);
    EXPECT_EQ(klassen[0], 1);
    EXPECT_EQ(klassen[2], 2);
    EXPECT_EQ(klassen[12], 1);
    const auto staven = histogramstaven(klassen, as, l, as.start, 22, frequentiemaximum(2));
    ASSERT_EQ(staven.size(), 13u);
    const long double bw = l.lengte() / 12;
    // Bar 2 runs from half a class before its count to half a class after it, 67.5 to 112.5 pixels
    // from the left end. Each edge then moves in by one pixel, which makes the gap between
    // neighbours.
    EXPECT_EQ(staven[2].links, static_cast<int>(std::nearbyint(2 * bw + l.links - bw / 2)) + 1);
    EXPECT_EQ(staven[2].rechts, static_cast<int>(std::nearbyint(3 * bw + l.links - bw / 2)) - 1);
    EXPECT_EQ(staven[2].hoogte, static_cast<int>(std::nearbyint(2.0L / 25 * (l.onder - l.boven))));
    // An empty class keeps its entry with height 0, so a bar's index stays equal to its class.
    EXPECT_EQ(staven[1].hoogte, 0);
    // the centre of a class is the pixel of its count
    EXPECT_NEAR((staven[4].links + staven[4].rechts) / 2.0, as.pixel(14), 1.0);
}
