// The sample band and the statistic band of the two-population window as geometry: the dot
// layout of a pair, the stacked bars and their axis, the 2x2 table, the pair's labels, the three
// parts of the separators and the fall of the statistic.
#include <gtest/gtest.h>

#include "core/vars.h"
#include "sampling/paren2.h"
#include "sampling/paren2band.h"
#include "sampling/samplingtoetsen.h"

using namespace pm;

namespace {

// Only values and visibility are set here; positions are left to zetdots2, and no statistics are
// computed.
tuitkomst paarvan(std::initializer_list<long double> een, std::initializer_list<long double> twee)
{
    tuitkomst p;
    for (long double v : een) {
        tposition e;
        e.waarde = v;
        e.zichtbaar = true;
        p.waarden.push_back(e);
    }
    for (long double v : twee) {
        tposition e;
        e.waarde = v;
        e.zichtbaar = true;
        p.waarden2.push_back(e);
    }
    return p;
}

// Pixel row of the axis line. Rows count downwards, so the tests write basis - y to get a height
// above the axis.
constexpr std::int32_t basis = 200;

} // namespace

TEST(PairBand, ProportionsStackSampleTwoOnSampleOneInTheSameColumns)
{
    tuitkomst p = paarvan({1, 0, 1}, {1, 0});
    // 0 at pixel 100, 1 at pixel 300
    zetdots2(p, true, basis, 150, 4, 200, 100);
    // Heights are those of dot centres with radius 4: the first dot in a column is at 4 and each
    // further one 8 higher. Column 300 thus holds 4 and 12 from sample 1 and then 20 from sample
    // 2.
    const std::int32_t hoogten1[] = {4, 4, 12};
    const std::int32_t x1[] = {300, 100, 300};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.waarden[i].x, x1[i]);
        EXPECT_EQ(basis - p.waarden[i].y, hoogten1[i]) << i;
    }
    EXPECT_EQ(basis - p.waarden2[0].y, 20) << "on top of sample 1's two ones";
    EXPECT_EQ(basis - p.waarden2[1].y, 12) << "on top of sample 1's zero";
}

TEST(PairBand, NumericDotsOfSampleTwoRestOnBothSamples)
{
    struct Geval {
        const char* naam;
        tuitkomst p;
        std::vector<std::int32_t> een, twee;
    };
    // A dot of sample 2 rises above equal values of both samples: 12 is one radius plus one
    // diameter. In the last case the values are 40 pixels apart at scale 10 and do not share a
    // column.
    Geval gevallen[] = {
        {"a value of sample 2 equal to one of sample 1", paarvan({5}, {5}), {4}, {12}},
        {"two equal values of sample 2", paarvan({1}, {5, 5}), {4}, {4, 12}},
        {"apart", paarvan({1}, {5}), {4}, {4}},
    };
    for (Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        zetdots2(g.p, false, basis, 150, 4, 10, 0);
        for (std::size_t i = 0; i < g.een.size(); ++i)
            EXPECT_EQ(basis - g.p.waarden[i].y, g.een[i]);
        for (std::size_t i = 0; i < g.twee.size(); ++i)
            EXPECT_EQ(basis - g.p.waarden2[i].y, g.twee[i]);
    }
}

TEST(PairBand, APileHigherThanTheAxisShrinksInProportion)
{
    // Ten equal values make one column across both samples, so the shrink factor has to come from
    // the combined pile and apply to sample 1 as well.
    tuitkomst p = paarvan({3, 3, 3, 3, 3}, {3, 3, 3, 3, 3});
    zetdots2(p, false, basis, 40, 4, 10, 0);
    // unshrunk 4, 12, ..., 76: the highest goes to the axis height, the others in proportion
    EXPECT_EQ(basis - p.waarden2.back().y, 40);
    EXPECT_EQ(basis - p.waarden[0].y, 2); // round(40 * 4 / 76)
    // After shrinking, neighbours are 8 · 40 / 76, about 4.2 pixels, apart, so rounding must not
    // make two dots coincide.
    for (std::size_t i = 1; i < p.waarden.size(); ++i)
        EXPECT_GT(p.waarden[i - 1].y, p.waarden[i].y);
}

TEST(PairBand, BarAxisCoversTheStacks)
{
    // Proportions of sizes 6 and 15: 21 below 25
    tuitkomst prop = paarvan({1, 0, 0, 1, 1, 0}, {});
    // Only the number of elements matters here: whatever their values, 21 elements cannot stack
    // higher than 21.
    prop.waarden2.resize(15);
    EXPECT_EQ(staafas2(prop, true, false, 0, 1), 25);
    // Sample 1 has at most 2 in a bin; sample 2 lifts bin 10 (values 5..5.5) to 27 on top of it.
    std::vector<long double> twee(25, 5.2L);
    // 5.1 and 5.3 share bin 10 because numeric bins are half a unit wide; 7 is in bin 14.
    tuitkomst p = paarvan({5.1L, 5.3L, 7}, {});
    for (long double v : twee) {
        tposition e;
        e.waarde = v;
        p.waarden2.push_back(e);
    }
    EXPECT_EQ(staafas2(p, false, false, 0, 40), 50) << "27 stacked, not 2 of sample 1";
    // Normal: 80 bins over the value range, a value at the upper end has none
    EXPECT_EQ(staafbin2(-3, true, -3, 3), 0);
    // The bins are 6 / 80 = 0.075 wide, so 2.99 is at 5.99 / 0.075 = 79.9 and falls in bin 79. The
    // value 3 would give 80, one past the last bin, and gets -1.
    EXPECT_EQ(staafbin2(2.99L, true, -3, 3), 79);
    EXPECT_EQ(staafbin2(3, true, -3, 3), -1);
    // Outside the normal case the bin number is not cut off at the upper bound: 40.2 / 0.5 gives
    // 80.
    EXPECT_EQ(staafbin2(40.2L, false, -3, 3), 80);
}

TEST(PairBand, BarsOfShownElementsStandOnTopOfEachOther)
{
    // The four visible values all lie in the bin from 5 to 5.5, so each sample yields exactly one
    // bar, sample 1 first.
    tuitkomst p = paarvan({5.1L, 5.2L}, {5.3L, 5.4L, 9});
    p.waarden2[2].zichtbaar = false;
    tstaafvraag2 v;
    v.schaal = 10;
    v.offset = 0;
    v.basislijn = basis;
    v.ashoogte = 100;
    v.maximum = 25;
    const std::vector<tstaaf2> s = staven2(p, v);
    ASSERT_EQ(s.size(), 2u) << "the hidden element has no bar";
    EXPECT_EQ(s[0].kleur, 0x000080u);
    EXPECT_EQ(s[0].vak.bottom(), basis - 1);
    EXPECT_EQ(s[0].vak.height(), 8); // 2 of 25 on 100 pixels
    EXPECT_EQ(s[1].kleur, 0x00FF00u);
    // The edges are inclusive: the lower bar covers rows 192 to 199, so the upper one must end on
    // row 191 to touch it without overlap.
    EXPECT_EQ(s[1].vak.bottom(), s[0].vak.top() - 1);
    EXPECT_EQ(s[0].vak.left(), 50);
    EXPECT_EQ(s[0].vak.right(), 54); // half a unit of 10 pixels
}

TEST(PairBand, TheTwoByTwoTableHoldsCountsAndExpectedCounts)
{
    tuitkomst2 p;
    vulproportiepaar(p, 20, 25, 7, 12);
    // Rows are the samples and columns the zeros, the ones and the total, with the totals again in
    // the last row. An expected count is row total times column total over 45, such as 20 · 26 /
    // 45 = 11.6.
    const ttabel2x2 t = tabel2x2(p);
    EXPECT_EQ(t.aantal[0], (std::array<std::int32_t, 3>{13, 7, 20}));
    EXPECT_EQ(t.aantal[1], (std::array<std::int32_t, 3>{13, 12, 25}));
    EXPECT_EQ(t.aantal[2], (std::array<std::int32_t, 3>{26, 19, 45}));
    EXPECT_EQ(t.verwacht[0][0], "11.6");
    EXPECT_EQ(t.verwacht[1][0], "14.4");
    EXPECT_EQ(t.verwacht[0][1], "8.4");
    EXPECT_EQ(t.verwacht[1][1], "10.6");
}

TEST(PairBand, PairLabelsLeaveUndefinedEmptyAndShowDotsWithoutAPair)
{
    // A null pointer is a valid argument and stands for no pair yet, which looks different from
    // the empty text of an undefined statistic.
    const tpaarlabels2 leeg = paarlabels2(nullptr);
    EXPECT_EQ(leeg.numeriek[0][0], "..");
    EXPECT_EQ(leeg.proporties[3][1], "..");

    tsortlist a, b;
    a.add(std::make_unique<tmysort>(4));
    for (long double v : {1.0L, 2.0L, 6.0L})
        b.add(std::make_unique<tmysort>(v));
    // Sorting and summarising have to precede vulnumeriekpaar, as in every numeric pair.
    for (tsortlist* l : {&a, &b}) {
        l->sorteer();
        l->berekenkentallen();
    }
    tuitkomst2 p;
    vulnumeriekpaar(p, a, b);
    const tpaarlabels2 l = paarlabels2(&p);
    EXPECT_EQ(l.numeriek[0][0], "1");
    EXPECT_EQ(l.numeriek[0][1], "3");
    EXPECT_EQ(l.numeriek[1][0], "4.00");
    EXPECT_EQ(l.numeriek[2][0], "") << "a sample of one has no standard deviation";
    EXPECT_EQ(l.numeriek[3][0], "");
    EXPECT_EQ(l.numeriek[3][1], "7.00");
    EXPECT_FALSE(l.numeriek[5][0].isEmpty()) << "the pooled t from sample 2's variance";
    EXPECT_EQ(l.numeriek[6][0], "");
    EXPECT_EQ(l.numeriek[8][0], "");
    EXPECT_EQ(l.numeriek[9][0], "");
    // 4 is third among 1, 2, 4, 6, so the rank sum of the first sample is 3.
    EXPECT_EQ(l.numeriek[7][0], "3.00");
}

TEST(PairBand, SeparatorsSplitTheShownPairsInThreeAndSwapWhenCrossed)
{
    std::vector<std::unique_ptr<tuitkomst2>> paren;
    for (long double v : {-2.5L, -1.0L, 0.0L, 0.5L, 1.0L, 2.0L, 2.5L}) {
        auto p = std::make_unique<tuitkomst2>();
        p->waarde = v;
        p->zichtbaar = true;
        paren.push_back(std::move(p));
    }
    paren.back()->zichtbaar = false; // still falling
    auto leeg = std::make_unique<tuitkomst2>();
    leeg->waarde = ongedefinieerd;
    leeg->zichtbaar = true;
    paren.push_back(std::move(leeg));
    const tnulkeuze2 nul = nulkeuze2(false, paarstatistiek::tgepoold, 6, 15);
    t_schuif onder, boven;
    onder.waarde = 1.5L; // dragged past the upper one
    boven.waarde = -1;
    t_schuif* gesleept = &onder;
    // Takes both separators and the grabbed pointer by reference. The scale is 50 pixels per unit
    // with zero at pixel 200, so -1 lands on 150 and 1.5 on 275.
    const tschuifdelen2 d = schuiven2(onder, boven, gesleept, -3, 3, 50, 200, paren, nul.verdeling);
    EXPECT_EQ(onder.waarde, -1);
    EXPECT_EQ(boven.waarde, 1.5L);
    EXPECT_EQ(gesleept, &boven) << "the grabbed one stays grabbed";
    EXPECT_EQ(onder.pixel, 150);
    EXPECT_EQ(boven.pixel, 275);
    EXPECT_EQ(d.geteld, 6);
    // A value equal to a separator counts in the part below it: -2.5 and -1 are in the first, 0,
    // 0.5 and 1 in the middle, 2 in the last. The hidden and the undefined pair are in neither the
    // parts nor the total, so the shares are over 6.
    EXPECT_EQ(d.aantal, (std::array<std::int32_t, 3>{2, 3, 1}));
    EXPECT_NEAR(static_cast<double>(d.theorie[0] + d.theorie[1] + d.theorie[2]), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(d.theorie[0]), 0.1649384, 1e-6); // R: pt(-1, 19)
    EXPECT_EQ(d.waargenomentekst[0], "33.33%");
    EXPECT_EQ(d.waargenomentekst[1], "50.00%");
    EXPECT_EQ(d.waargenomentekst[2], "16.67%");

    // a value beyond the axis is held on it; without pairs only the theoretical shares
    std::vector<std::unique_ptr<tuitkomst2>> geen;
    // The total is zero in this call, so the observed shares have no divisor and their texts stay
    // empty.
    boven.waarde = 10;
    const tschuifdelen2 e = schuiven2(onder, boven, gesleept, -3, 3, 50, 200, geen, nul.verdeling);
    EXPECT_EQ(boven.waarde, 3);
    EXPECT_EQ(e.geteld, 0);
    EXPECT_FALSE(e.theorietekst[0].isEmpty());
    for (const QString& t : e.waargenomentekst)
        EXPECT_TRUE(t.isEmpty());
}

TEST(PairBand, TheStatisticFallsFromTheTopToTheAxisLine)
{
    // The statistic waits at height 4 up to step 5 and then falls evenly to the axis line at step
    // 10: (104 - 4) / 5 = 20 pixels a step, so step 7 is at 4 + 2 · 20 = 44.
    EXPECT_EQ(statistiekval2(1, 104), 4);
    EXPECT_EQ(statistiekval2(4, 104), 4);
    EXPECT_EQ(statistiekval2(5, 104), 4);
    EXPECT_EQ(statistiekval2(7, 104), 44);
    EXPECT_EQ(statistiekval2(10, 104), 104);
}

TEST(PairBand, AProportionSampleHasTheMedianOfItsZerosAndOnes)
{
    struct Geval {
        std::int32_t n, enen;
        long double mediaan;
    };
    // With 20 elements the median is the mean of the 10th and 11th in order. Seven ones leave both
    // at 0, ten ones put the change between them and give 0.5, and twelve ones make both 1. The
    // second sample has three zeros among five, so its median is 0.
    for (const Geval g : {Geval{20, 7, 0}, Geval{20, 10, 0.5L}, Geval{20, 12, 1}, Geval{1, 1, 1}}) {
        SCOPED_TRACE(g.enen);
        tuitkomst2 p;
        vulproportiepaar(p, g.n, 5, g.enen, 2);
        EXPECT_EQ(p.mediaan1, g.mediaan);
        EXPECT_EQ(p.mediaan2, 0);
    }
}
