// The proportion-sampling lesson without its window: the hidden proportion, the population and
// its clustering, the draw of the samples against the hypergeometric and binomial laws, and the
// geometry of the sample panel and the proportion dot plot with fixed text measures.
#include <QFont>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "core/vastemaat.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "resampling/samplebelg.h"

using namespace pm;

namespace {

QFont achtpunts()
{
    // Goes with VasteMaat: the pixel positions in the picture tests below follow from these fixed
    // text sizes, so another point size would shift the expected numbers.
    QFont f;
    f.setPointSize(8); // 6 pixels a character, 12 a line
    return f;
}

// Squares lie row by row in blocks of 10 rows by 15 columns, coloured like a chessboard. With 40
// columns, square 15 is in block row 0 and block column 1, sum 1, so odd; square 415 is row 10,
// column 15, sum 2, so even.
bool blokoneven(std::int32_t i, std::int32_t kolommen) { return ((i / kolommen) / 10 + (i % kolommen) / 15) % 2 == 1; }

} // namespace

TEST(SampleBelgProportion, DrawnAtCreationWithThreeDecimalsOrTakenFromTheProfile)
{
    // A fixed seed makes the thousand draws the same in each run of the test.
    programRandom().seed(115);
    for (int i = 0; i < 1000; ++i) {
        const long double p = kiesgeheimeproportie(-1);
        ASSERT_GE(p, 0.3L);
        ASSERT_LE(p, 0.7L);
        // A proportion of three decimals is a whole number once multiplied by 1000. The tolerance
        // absorbs the rounding of that product, as most such decimals have no exact binary form.
        ASSERT_NEAR(static_cast<double>(p * 1000), std::nearbyint(static_cast<double>(p * 1000)), 1e-9);
    }
    // An argument of 0 or more is taken as thousandths, where -1 above asks for a draw. Exact
    // comparison works here because 0.375 and 0.25 are binary fractions.
    EXPECT_EQ(kiesgeheimeproportie(375), 0.375L);
    EXPECT_EQ(kiesgeheimeproportie(250), 0.25L);
}

TEST(SampleBelgProportion, ATypedProportionIsRoundedOrRefusedWithItsReason)
{
    struct Geval {
        const char* tekst;
        bool genomen;
        long double p;
        const char* reden;
    };
    // Comma and point both serve as decimal sign. The range is tested after rounding to three
    // decimals, which is why 0.9996 is refused although it is below 1.
    const Geval gevallen[] = {
        {"0,1234", true, 0.123L, ""},
        {"0.4567", true, 0.457L, ""},
        {"0.0005", false, 0, "Choose a proportion between 0.001 and 0.999"}, // rounds to 0
        {"0.9996", false, 0, "Choose a proportion between 0.001 and 0.999"}, // rounds to 1000
        {"0", false, 0, "Choose a proportion between 0.001 and 0.999"},
        {"1", false, 0, "Choose a proportion between 0.001 and 0.999"},
        {"-0.2", false, 0, "Choose a proportion between 0.001 and 0.999"},
        {"", false, 0, "Choose a proportion between 0.001 and 0.999"},
        {"abc", false, 0, "abc is not a valid number"},
    };
    for (const Geval& g : gevallen) {
        // None of the accepted rows gives 0.5, so finding it back after a refusal shows that the
        // function left the caller's value alone.
        long double p = 0.5L;
        QString reden;
        EXPECT_EQ(leesgeheimeproportie(QString::fromUtf8(g.tekst), p, reden), g.genomen) << g.tekst;
        if (g.genomen) {
            EXPECT_NEAR(static_cast<double>(p), static_cast<double>(g.p), 1e-12) << g.tekst;
        } else {
            EXPECT_EQ(p, 0.5L) << g.tekst << ": p stays";
            // Only a fragment of the message is matched, so the text around it may change without
            // breaking the test.
            EXPECT_TRUE(reden.contains(QString::fromUtf8(g.reden))) << g.tekst << ": " << reden.toStdString();
        }
    }
}

TEST(SampleBelgPopulation, HoldsExactlyRoundNpBlueAtEveryLevel)
{
    programRandom().seed(7);
    for (std::int32_t c = 0; c <= 5; ++c) {
        tpopulatie pop;
        nieuwepopulatie(pop, 1000, 40, 0.375L, c);
        // The vectors are 100 entries longer than the 1000 squares asked for, so their size must
        // not be used as the population size.
        EXPECT_EQ(pop.isblauw.size(), 1100u);
        EXPECT_EQ(pop.insteekproef.size(), 1100u);
        EXPECT_EQ(pop.aantalblauw(), 375) << "level " << c;
        // Level 5 leaves nothing to chance: all blue squares come first, 0 up to and including
        // 374, and the others follow.
        if (c == 5) {
            for (std::int32_t i = 0; i < 1000; ++i)
                ASSERT_EQ(pop.isblauw[static_cast<std::size_t>(i)] != 0, i < 375) << "square " << i;
        }
    }
    // Halves go to even: 1001 x 0.5 = 500.5 gives 500.
    tpopulatie pop;
    nieuwepopulatie(pop, 1001, 40, 0.5L, 0);
    EXPECT_EQ(pop.aantalblauw(), 500);
}

TEST(SampleBelgPopulation, ClusteringBlocksBeforeTheCountCorrection)
{
    programRandom().seed(8);
    // Of these 1600 squares 800 lie in odd and 800 in even blocks, although the last block column
    // is only 10 wide. With equal halves the mean of a and b is p, hence a + b = 2p.
    const std::int32_t kolommen = 40, n = 40 * 40;
    struct Geval {
        std::int32_t niveau;
        long double p;
        bool evenleeg;     // b < 0: the even blocks get no blue
        bool onevenblauw;  // a > 1: the odd blocks are all blue
    };
    // Level 4 at 0.375: b = -0.025 < 0, so a = 0.75. Level 3 at 0.8: a = 1.1, so b = 0.6.
    for (const Geval& g : {Geval{4, 0.375L, true, false}, Geval{3, 0.8L, false, true}}) {
        tpopulatie pop;
        // Called directly and not through nieuwepopulatie, which ends with an exact number of blue
        // squares. Here the blocks should show only their own shares, which vary with the draw.
        clusterpatroon(pop, n, kolommen, g.p, g.niveau);
        std::int32_t even = 0, oneven = 0, evenblauw = 0, onevenblauw = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            const bool blauw = pop.isblauw[static_cast<std::size_t>(i)] != 0;
            if (blokoneven(i, kolommen)) {
                ++oneven;
                onevenblauw += blauw;
            } else {
                ++even;
                evenblauw += blauw;
            }
        }
        if (g.evenleeg) {
            EXPECT_EQ(evenblauw, 0);
            // For 800 independent squares the standard deviation of a share of 0.75 is about
            // 0.015, so 0.06 leaves room for almost four of them.
            EXPECT_NEAR(onevenblauw / double(oneven), 0.75, 0.06) << "a = 2p";
        }
        if (g.onevenblauw) {
            EXPECT_EQ(onevenblauw, oneven);
            EXPECT_NEAR(evenblauw / double(even), 0.6, 0.06) << "b = 2p - 1";
        }
    }
}

TEST(SampleBelgPopulation, LevelsOneToFourClearTheSampleMarksZeroAndFiveKeepThem)
{
    for (std::int32_t c = 0; c <= 5; ++c) {
        tpopulatie pop;
        // Each level starts from a fresh population with two marks set by hand; the second call on
        // the same object then shows whether they survive.
        nieuwepopulatie(pop, 300, 20, 0.4L, 0);
        // Square 299 is the last of the 300, so clearing must run through to the end of the
        // population to pass.
        pop.insteekproef[3] = pop.insteekproef[299] = 1;
        nieuwepopulatie(pop, 300, 20, 0.4L, c);
        const bool gewist = c >= 1 && c <= 4;
        EXPECT_EQ(pop.insteekproef[3] == 0, gewist) << "level " << c;
        EXPECT_EQ(pop.insteekproef[299] == 0, gewist) << "level " << c;
    }
}

TEST(SampleBelgRecord, CreatedEmptyAndGrowsBy1000)
{
    auto s = tsample::create(5, 200);
    EXPECT_EQ(s->aantallen, std::vector<std::int32_t>(5, 0));
    EXPECT_EQ(s->omvang, 200);
    EXPECT_EQ(s->gedaan, 0);
    EXPECT_EQ(s->binnenmarge, 0);
    EXPECT_EQ(s->foutenmarge, 2.0L);
    // Samples are numbered from 1: the fifth goes to index 4 and still fits the five places made
    // by create.
    s->noteer(5, 77);
    EXPECT_EQ(s->aantallen.size(), 5u);
    // The sixth no longer fits, so the vector gets 1000 places more. From then on it is longer
    // than the number of samples, and loops over it have to stop at gedaan.
    s->noteer(6, 80);
    EXPECT_EQ(s->aantallen.size(), 1005u);
    EXPECT_EQ(s->aantallen[4], 77);
    EXPECT_EQ(s->aantallen[5], 80);
    // Only two samples were noted, so gedaan follows the number of the last one noted and does not
    // count the calls.
    EXPECT_EQ(s->gedaan, 6);
}

namespace {

// Classes: <= 64, 65 .. 85 one by one, >= 86; from R (tests/resampling/referenties.R).
constexpr std::array<long double, 23> dhyperklassen = {
    0.0423736829L, 0.0172562304L, 0.0222851708L, 0.0279923486L, 0.0342047062L, 0.0406651268L,
    0.0470447987L, 0.0529681470L, 0.0580482577L, 0.0619283608L, 0.0643232505L, 0.0650539627L,
    0.0640698498L, 0.0614542803L, 0.0574130904L, 0.0522479887L, 0.0463196526L, 0.0400067267L,
    0.0336670838L, 0.0276066254L, 0.0220589567L, 0.0171769813L, 0.0438347213L};
// The same classes for draws with replacement. The spread is larger, so the outer classes weigh
// more: 0.0614 against 0.0424 for the lowest.
constexpr std::array<long double, 23> dbinomklassen = {
    0.0614084288L, 0.0202565061L, 0.0248602575L, 0.0298323090L, 0.0350090920L, 0.0401843491L,
    0.0451212834L, 0.0495698606L, 0.0532876002L, 0.0560614753L, 0.0577281678L, 0.0581899931L,
    0.0574243353L, 0.0554853318L, 0.0524976601L, 0.0486434015L, 0.0441438868L, 0.0392390105L,
    0.0341666506L, 0.0291445646L, 0.0243565290L, 0.0199436990L, 0.0634456080L};

} // namespace

TEST(SampleBelgSamples, FitTheHypergeometricWithoutAndTheBinomialWithReplacement)
{
    struct Geval {
        bool zonder;
        const std::array<long double, 23>* kansen;
        double variantie;
    };
    // With replacement the variance is 200 x 0.375 x 0.625 = 46.875. Without it the
    // finite-population factor 800 / 999 brings this down to 37.5375.
    for (const Geval& g : {Geval{true, &dhyperklassen, 37.5375}, Geval{false, &dbinomklassen, 46.875}}) {
        programRandom().seed(g.zonder ? 2115 : 3115);
        tpopulatie pop;
        nieuwepopulatie(pop, 1000, 40, 0.375L, 3);
        // Both tables assume exactly 375 blue among 1000, so the fit below means nothing if this
        // fails.
        ASSERT_EQ(pop.aantalblauw(), 375);
        std::array<int, 23> telling{};
        double som = 0, kwadraten = 0;
        bool herhaald = false;
        const int aantal = 2000;
        for (int s = 0; s < aantal; ++s) {
            const std::vector<std::int32_t> v = kiesvierkanten(pop, 200, g.zonder);
            ASSERT_EQ(v.size(), 200u);
            const std::set<std::int32_t> verschillend(v.begin(), v.end());
            if (g.zonder) {
                ASSERT_EQ(verschillend.size(), 200u) << "no square twice without replacement";
            }
            herhaald = herhaald || verschillend.size() < 200u;
            // Besides returning the indices, the draw marks each chosen square in the population
            // itself.
            for (std::int32_t x : v)
                ASSERT_TRUE(pop.insteekproef[static_cast<std::size_t>(x)]);
            const std::int32_t b = telblauw(pop, v, v.size());
            // Folds the tails into the end classes: 64 or fewer goes to 0, 75 to 11, and 86 or
            // more to 22.
            ++telling[static_cast<std::size_t>(std::clamp(b - 64, 0, 22))];
            som += b;
            kwadraten += double(b) * b;
        }
        if (!g.zonder) {
            EXPECT_TRUE(herhaald) << "with replacement squares come again";
        }
        double chi = 0;
        for (std::size_t k = 0; k < telling.size(); ++k) {
            // The smallest expected count is 2000 x 0.0172, about 34, large enough for the
            // chi-square approximation in each class.
            const double e = aantal * static_cast<double>((*g.kansen)[k]);
            chi += (telling[k] - e) * (telling[k] - e) / e;
        }
        // The probabilities are given and not estimated from the samples, so 23 classes leave 22
        // degrees of freedom.
        EXPECT_GT(chikwadraatrechts(22, chi), 0.001L) << "chi-square " << chi;
        const double gem = som / aantal;
        const double var = (kwadraten - aantal * gem * gem) / (aantal - 1);
        // The mean of 2000 samples has a standard error of at most about 0.15, so 0.5 is more than
        // three of them. For the variance the relative error is about 3 %, against the 12 %
        // allowed below.
        EXPECT_NEAR(gem, 75, 0.5);
        EXPECT_NEAR(var, g.variantie, 0.12 * g.variantie);
    }
}

TEST(SampleBelgSamples, ALargerSampleThanThePopulationIsDrawnWithReplacement)
{
    programRandom().seed(5);
    tpopulatie pop;
    nieuwepopulatie(pop, 500, 40, 0.4L, 0);
    // There are no 600 different squares among 500, so a draw that insisted on new squares could
    // not finish, even though true asks for one without replacement.
    const std::vector<std::int32_t> v = kiesvierkanten(pop, 600, true);
    EXPECT_EQ(v.size(), 600u) << "it completes";
}

TEST(SampleBelgPictures, TheSamplePanelForTwoHundredAtThreeEighths)
{
    test::VasteMaat maat;
    t_as as;
    const tsamplepaneel s = samplepaneel(as, 228, 176, 12, 200, 0.375L, achtpunts(), maat);
    // An axis up to 150 has room for both expected counts, 75 blue and 125 others.
    EXPECT_EQ(binomasmax(200, 0.375L), 150);
    EXPECT_EQ(as.minimum, 0);
    EXPECT_EQ(as.maximum, 150);
    EXPECT_EQ(as.aantalintervallen, 5);
    // Widest label "150" is 18 pixels, plus "hh" 12, plus 20.
    EXPECT_EQ(s.links, 50);
    EXPECT_EQ(as.links, 50);
    EXPECT_EQ(as.rechts, 50);
    EXPECT_EQ(s.boven, 24);
    EXPECT_EQ(s.onder, 152);
    EXPECT_EQ(s.balklinks, 50);
    EXPECT_EQ(s.balkrechts, 208);
    // Negative because y grows downwards while the count grows upwards: 128 pixels, from 152 to
    // 24, for 150 counts.
    EXPECT_NEAR(static_cast<double>(s.pixelsperaantal), -128.0 / 150, 1e-12);

    const tworpbalken b = worpbalken(s, 176, 12, 200, 75);
    // The top for 75 is 152 - 75 x 128 / 150 = 88. The bar ends at 151, one pixel above the axis
    // line at 152.
    EXPECT_EQ(b.blauwbalk, (tvlak{55, 88, 124, 151}));
    EXPECT_EQ(b.anderbalk, (tvlak{134, 45, 203, 151})); // y of 125 is 45.33
    EXPECT_EQ(b.blauwx, 89);
    EXPECT_EQ(b.anderx, 168);
    EXPECT_EQ(b.teksty, 158);
    // Counts are right-aligned over four characters with one blank behind them, so the text keeps
    // its width while the sample grows.
    EXPECT_EQ(b.blauwtekst, "  75 ");
    EXPECT_EQ(b.andertekst, " 125 ");
    // Half drawn: 10 squares, 4 blue.
    const tworpbalken h = worpbalken(s, 176, 12, 10, 4);
    EXPECT_EQ(h.blauwbalk.boven, 149); // 152 - 3.41
    EXPECT_EQ(h.andertekst, "   6 ");
}

TEST(SampleBelgPictures, TheDotPlotClasses)
{
    struct Geval {
        std::int32_t breedte, n;
        long double p;
        std::int32_t m, w, lo, hi;
        double asmin, asmax, stap, eerste;
    };
    // In these rows the first tick is the multiple of the step at or below the start of the axis:
    // 0.25 for 0.27, and 0.5 for 0.52.
    const Geval gevallen[] = {
        {228, 200, 0.375L, 21, 2, 54, 98, 0.27, 0.49, 0.05, 0.25},
        // above one half the classes end at hi
        {228, 200, 0.625L, 21, 2, 103, 147, 0.52, 0.74, 0.05, 0.5},
        // fewer counts than columns: one count a class from 0 to n
        {228, 10, 0.375L, 21, 1, 0, 10, 0, 1, 0.1, 0},
    };
    for (const Geval& g : gevallen) {
        const tdotklassen d = dotklassen(g.breedte, g.n, g.p);
        EXPECT_EQ(d.m, g.m);
        EXPECT_EQ(d.w, g.w);
        EXPECT_EQ(d.lo, g.lo);
        EXPECT_EQ(d.hi, g.hi);
        EXPECT_NEAR(static_cast<double>(d.asmin), g.asmin, 1e-12);
        EXPECT_NEAR(static_cast<double>(d.asmax), g.asmax, 1e-12);
        EXPECT_NEAR(static_cast<double>(d.stap), g.stap, 1e-12);
        EXPECT_NEAR(static_cast<double>(d.eerstestreep), g.eerste, 1e-12);
    }
    const tdotklassen d = dotklassen(228, 200, 0.375L);
    EXPECT_EQ(d.klasse(75), 10);
    // Classes of two counts begin at 54, so 74 and 75 share class (74 - 54) / 2 = 10 and 76 opens
    // the next.
    EXPECT_EQ(d.klasse(74), 10);
    EXPECT_EQ(d.klasse(76), 11);
}

TEST(SampleBelgPictures, TheDotPlotCountAxisAndItsDots)
{
    struct Geval {
        std::int32_t M, maximum, intervallen;
    };
    // The axis is at least 20 high, also without dots. The intervals keep round steps: 20 / 4 = 5,
    // 30 / 3 = 10, 160 / 8 = 20 and 300 / 3 = 100.
    for (const Geval& g : {Geval{0, 20, 4}, Geval{20, 20, 4}, Geval{25, 30, 3}, Geval{100, 110, 11},
                           Geval{150, 160, 8}, Geval{250, 300, 3}}) {
        const tdotvertas v = dotvertas(g.M);
        EXPECT_EQ(v.maximum, g.maximum) << g.M;
        EXPECT_EQ(v.intervallen, g.intervallen) << g.M;
    }

    test::VasteMaat maat;
    t_assen assen;
    const std::vector<std::int32_t> aantallen = {75, 74, 60, 0, 200, 200};
    const tproportiedotplot d = dotplot(assen, 228, 300, 12, achtpunts(), maat, 200, 0.375L, aantallen, 4);
    // Labels "0".."20" are at most 12 + 12 wide: the count axis at 28, the proportion axis from
    // 36 for 2 x 21 x 4 pixels, 3 label heights above the bottom.
    EXPECT_EQ(d.vertx, 28);
    EXPECT_EQ(d.horlinks, 36);
    EXPECT_EQ(d.horrechts, 204);
    EXPECT_EQ(d.hory, 264);
    EXPECT_EQ(d.vertonder, 256);
    EXPECT_EQ(d.vertboven, 96); // 160 pixels for 20 counts
    EXPECT_EQ(d.ppc, 8);
    // 75 and 74 stack in class 10, 60 lands in class 3; 0 lies below class 0 and is not drawn,
    // nor are the samples after the fourth.
    ASSERT_EQ(d.dots.size(), 3u);
    EXPECT_EQ(d.dots[0].x, d.dots[1].x);
    EXPECT_EQ(d.dots[0].y, 256);
    // Each further dot in a class lies one ppc higher: 256 - 8 = 248.
    EXPECT_EQ(d.dots[1].y, 248);
    // Pixel width of a class: 2 of the 44 counts between 54 and 98, over 168 pixels, about 7.64.
    // Class 3 then lands on 61 and class 10 on 114.
    const long double dx = 2.0L / 44 * 168;
    // x0 is the pixel of (2 lo + w - 1) / 2 / n = 54.5 / 200 on the axis 0.27 .. 0.49.
    const long double x0 = 36 + (54.5L / 200 - 0.27L) / 0.22L * 168;
    EXPECT_EQ(d.dots[2].x, static_cast<int>(std::nearbyint(3 * dx + x0)));
    EXPECT_EQ(d.dots[0].x, static_cast<int>(std::nearbyint(10 * dx + x0)));
}
