// The plots chart's numbers: which items it takes, its axes, bars, curves, ticks, table cells,
// the axes dialog's fields and the next colour. Reference values from R.
#include <gtest/gtest.h>

#include "core/vars.h"
#include "distributions/functielijst.h"
#include "distributions/plotsgrafiek.h"
#include "maths/verdeling.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Builds an item by position; which parameter means what depends on soort. As used below: 0 normal
// (r1 mu, r2 sigma), 1 binomial (r1 p, g1 n), 2 hypergeometric (g1 population, g2 subgroup, g3
// sample), 3 geometric (r1 p), 4 Poisson (r1 lambda), 5 exponential (r1 mean), 6 t and 7
// chi-square (g1 degrees of freedom), 8 F (g1 and g2 degrees of freedom).
tverdeling item(std::int32_t soort, long double r1 = 0, long double r2 = 0, std::int32_t g1 = 0, std::int32_t g2 = 0,
                std::int32_t g3 = 0)
{
    tverdeling v;
    v.soort = soort;
    v.reeel1 = r1;
    v.reeel2 = r2;
    v.geheel1 = g1;
    v.geheel2 = g2;
    v.geheel3 = g3;
    return v;
}

// Makes a list with the given x range and items; the caller owns it. The items are added in the
// order given, so their position in the braces is the index that plotsassen reports when it skips
// one.
std::unique_ptr<tfunctielijst> lijstmet(std::initializer_list<tverdeling> items, long double xvan = -3,
                                        long double xtot = 3)
{
    auto l = tfunctielijst::create();
    l->xvan = xvan;
    l->xtot = xtot;
    for (const tverdeling& v : items)
        l->add(v);
    return l;
}

} // namespace

TEST(PlotsChart, BinomialBarsOnTheDefaultRangeStopAtTheAxis)
{
    // dbinom(0:3, 10, 0.5)
    const long double dbinom[] = {1 / 1024.0L, 10 / 1024.0L, 45 / 1024.0L, 120 / 1024.0L};
    const auto b = plotsbalken(item(1, 0.5L, 0, 10), -3, 3);
    // Bars are centred on their count, from k - 0.5 to k + 0.5. On an axis from -3 to 3 that
    // leaves counts 0 to 3, as the bar of 4 would begin at 3.5. The size is asserted first because
    // the loop indexes the vector.
    ASSERT_EQ(b.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(b[k].k, k);
        EXPECT_DOUBLE_EQ(static_cast<double>(b[k].van), k - 0.5);
        EXPECT_NEAR(static_cast<double>(b[k].kans), static_cast<double>(dbinom[k]), 1e-15);
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(b[2].tot), 2.5);
    // The bar at 3 is clipped at its middle, where the axis ends.
    EXPECT_DOUBLE_EQ(static_cast<double>(b[3].tot), 3.0);
}

TEST(PlotsChart, AutomaticYTopIsTheHighestPointProbabilityNotTheRightTail)
{
    // 1.1 * dbinom(3, 10, 0.5); the right tail 1.1 * P(X > 3) would give 0.9109.
    const auto l = lijstmet({item(1, 0.5L, 0, 10)});
    // The highest bar in range is the one at 3: 1.1 * 120 / 1024 = 0.12890625. The binomial's own
    // peak at 5 lies off the axis and must not count.
    EXPECT_NEAR(static_cast<double>(plotsassen(*l).ytot), 0.12890625, 1e-12);
}

TEST(PlotsChart, AutomaticYTopByKind)
{
    const struct {
        const char* naam;
        std::vector<tverdeling> items;
        // The expected top is 1.1 times the greatest height any item reaches within the range. For
        // a normal curve that height is taken as 0.4 / sigma, not the exact 0.3989, so N(0, 1)
        // gives 0.44 and the flatter N(0, 2) does not matter beside it.
        long double xvan, xtot, ytop;
    } gevallen[] = {
        {"N(0,1) and N(0,2): 1.1 x 0.4", {item(0, 0, 1), item(0, 0, 2)}, -3, 3, 0.44L},
        // 1.1 * dt(1, 1), not the normal density
        {"t with 1 df from 1 to 4", {item(6, 0, 0, 1)}, 1, 4, 1.1L * 0.15915494309189535L},
        // the mean reading: 1.1 * dexp(0, 1/2); the rate reading would give 2.2
        {"exponential, mean 2, from 0", {item(5, 2)}, 0, 6, 0.55L},
        {"exponential, mean 2, from 1", {item(5, 2)}, 1, 6, 1.1L * 0.30326532985631671L},
        {"no item has height in the range", {item(5, 2)}, -3, -1, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The list is filled by hand because lijstmet takes an initializer_list, which cannot be
        // made from the vector in the table.
        auto l = tfunctielijst::create();
        l->xvan = g.xvan;
        l->xtot = g.xtot;
        for (const tverdeling& v : g.items)
            l->add(v);
        const tplotsassen a = plotsassen(*l);
        EXPECT_NEAR(static_cast<double>(a.ytot), static_cast<double>(g.ytop), 1e-12);
        // An item that is 0 over the whole range is still valid: it makes the top fall back to 1
        // but is not listed as skipped.
        EXPECT_TRUE(a.overgeslagen.empty());
    }
}

TEST(PlotsChart, EmptyOrUnusableRangesGiveTheDefaultAxes)
{
    // The list of an empty name has every setting 0.
    const auto leeg = tfunctielijst::laadvanurl(QString());
    ASSERT_EQ(leeg->xtot, 0.0L);
    const tplotsassen a = plotsassen(*leeg);
    EXPECT_EQ(a.xvan, -3.0L);
    EXPECT_EQ(a.xtot, 3.0L);
    EXPECT_EQ(a.ytot, 1.0L);
    // No first tick or distance is usable, so the tick positions are left to the axis.
    EXPECT_TRUE(a.zelfgekozen);
    EXPECT_EQ(plotsassen(*tfunctielijst::create()).ytot, 1.0L);

    // Items on a range of no width or a reversed one, as a file may hold them.
    for (long double xtot : {0.0L, -5.0L}) {
        const auto l = lijstmet({item(0, 0, 1)}, 0, xtot);
        const tplotsassen b = plotsassen(*l);
        EXPECT_EQ(b.xvan, -3.0L);
        EXPECT_EQ(b.xtot, 3.0L);
        // The top is worked out on the replaced range from -3 to 3, not on the stored one, hence
        // 1.1 * 0.4.
        EXPECT_NEAR(static_cast<double>(b.ytot), 0.44, 1e-12);
    }
    // A y top of 0 or less from a file is left to the program.
    auto l = lijstmet({item(0, 0, 1)});
    l->ytot = 0;
    EXPECT_NEAR(static_cast<double>(plotsassen(*l).ytot), 0.44, 1e-12);
    l->ytot = 0.25L;
    // A positive top is taken as it is, even when it cuts off the curve, whose peak is near 0.4.
    EXPECT_EQ(plotsassen(*l).ytot, 0.25L);
}

TEST(PlotsChart, ItemsNoCurveCanTakeAreSkippedByIndex)
{
    // Indexes 1, 3 and 4 cannot be drawn: sigma 0, a subgroup of 10 in a population of 5, and a
    // kind that does not exist. The normal and the Poisson item remain, and the normal sets the
    // top: 0.44 against 1.1 * 0.3679 for Poisson with lambda 1.
    const auto l = lijstmet({item(0, 0, 1), item(0, 0, 0), item(4, 1), item(2, 0, 0, 5, 10, 3), item(42)});
    const tplotsassen a = plotsassen(*l);
    EXPECT_EQ(a.overgeslagen, (std::vector<int>{1, 3, 4}));
    EXPECT_NEAR(static_cast<double>(a.ytot), 0.44, 1e-12);
}

TEST(PlotsChart, RefusedParameters)
{
    const struct {
        const char* naam;
        tverdeling v;
        // An empty text means the parameters are accepted. Both ends of the probability range are
        // refused, 0 as well as 1, while a sample as large as the population is allowed.
        const char* fout;
    } gevallen[] = {
        {"sigma 0", item(0, 0, 0), "Choose sigma>0"},
        {"sigma below 0", item(0, 0, -1), "Choose sigma>0"},
        {"binomial p 1.5", item(1, 1.5L, 0, 10), "Choose probability between 0 and 1"},
        {"binomial p 0", item(1, 0, 0, 10), "Choose probability between 0 and 1"},
        {"geometric p 1", item(3, 1), "Choose probability between 0 and 1"},
        {"lambda 0", item(4, 0), "Choose number >0"},
        {"exponential mean -1", item(5, -1), "Choose number >0"},
        {"D > N", item(2, 0, 0, 5, 10, 3), "Subgroup larger than population"},
        {"n > N", item(2, 0, 0, 5, 3, 10), "Sample larger than population"},
        {"F with 0 df", item(8, 0, 0, 5, 0), "Choose number >0"},
        {"normal", item(0, 0, 1), ""},
        {"n = N", item(2, 0, 0, 30, 10, 30), ""},
        {"t", item(6, 0, 0, 1), ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(plotsfout(g.v), QString::fromUtf8(g.fout));
    }
}

TEST(PlotsChart, ExponentialCurveReadsTheTypedMean)
{
    const tverdeling e = item(5, 2);
    const auto k = plotskromme(e, 0, 6);
    ASSERT_EQ(k.size(), 51u);
    // Steps of 6/50: x = 2 lies between the points at 1.92 and 2.04.
    bool gevonden = false;
    // The points are found by adding steps, so x is matched within 1e-9 and not exactly. The
    // height tells the two readings of the parameter apart: mean 2 gives 0.5 * exp(-0.96) =
    // 0.1914, rate 2 would give about 0.043.
    for (const auto& [x, y] : k)
        if (std::fabs(static_cast<double>(x) - 1.92) < 1e-9) {
            EXPECT_NEAR(static_cast<double>(y), 0.5 * std::exp(-0.96), 1e-12);
            gevonden = true;
        }
    // Without this check the loop would pass silently if no point lay at 1.92.
    EXPECT_TRUE(gevonden);
    // dexp(2, 1/2)
    const auto door2 = plotskromme(e, 0, 100);
    // Fifty steps over 0 to 100 are 2 wide, so the second point falls exactly on x = 2, where the
    // density is 0.5 * exp(-1).
    EXPECT_NEAR(static_cast<double>(door2[1].second), 0.18393972058572117, 1e-12);
    EXPECT_EQ(door2[1].first, 2.0L);

    // From left of 0: a vertical line at 0 from the axis to 1/m first.
    const auto l = plotskromme(e, -1, 4);
    ASSERT_GE(l.size(), 2u);
    // The density jumps from 0 to 1/m at 0. Two points with the same x draw that jump upright; one
    // point fewer would give a slanted line.
    EXPECT_EQ(l[0], std::make_pair(0.0L, 0.0L));
    EXPECT_EQ(l[1].first, 0.0L);
    EXPECT_DOUBLE_EQ(static_cast<double>(l[1].second), 0.5);
    // A range that ends at 0 holds no part of the curve, so nothing is returned, not even the
    // vertical line.
    EXPECT_TRUE(plotskromme(e, -3, 0).empty());
}

TEST(PlotsChart, ChiSquareAndFCurvesFromZeroStartOnTheAxis)
{
    // With 1 degree of freedom in first place both densities grow without limit towards 0. The
    // point at 0 is therefore put on the axis, as an infinite height could not be drawn.
    for (const tverdeling& v : {item(7, 0, 0, 1), item(8, 0, 0, 1, 5)}) {
        SCOPED_TRACE(v.soort);
        const auto k = plotskromme(v, 0, 4);
        // These curves take 200 steps where the exponential takes 50; over 0 to 4 a step is 0.02,
        // and the chi-square density there is already about 2.8.
        ASSERT_EQ(k.size(), 201u);
        EXPECT_EQ(k[0].second, 0.0L);
        EXPECT_GT(k[1].second, 0.5L);
        // Left of 0 the curve lies on the axis too.
        EXPECT_EQ(plotskromme(v, -2, 2)[10].second, 0.0L);
    }
    // dchisq(2, 4) at the start of a range from 2
    EXPECT_NEAR(static_cast<double>(plotskromme(item(7, 0, 0, 4), 2, 6)[0].second), 0.18393972058572117, 1e-12);
}

TEST(PlotsChart, TickRule)
{
    const long double u = ongedefinieerd;
    const struct {
        const char* naam;
        long double xvan, xtot, eerste, afstand;
        // The ticks that should come out; empty means the axis picks its own. With a first tick at
        // -1 and no distance, the step is a fifth of the remaining 4, so 0.8. From -5 in steps of
        // 4 the ticks are -5, -1, 3, 7, and those left of the axis at 0 are dropped. A distance of
        // 0.001 over 10 units would pass the limit of 1000.
        std::vector<long double> strepen;
    } gevallen[] = {
        {"both undefined: the axis chooses", -3, 3, u, u, {}},
        {"first only: a fifth of the rest", -3, 3, -1, u, {-1, -0.2L, 0.6L, 1.4L, 2.2L, 3}},
        {"distance only: from the minimum", -3, 3, u, 1.5L, {-3, -1.5L, 0, 1.5L, 3}},
        {"first left of the axis", 0, 10, -5, 4, {3, 7}},
        {"first beyond the axis", 0, 10, 12, 1, {}},
        {"more than 1000 ticks", 0, 10, 0, 0.001L, {}},
        {"distance of 0", 0, 10, 0, 0, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto s = plotsxstrepen(g.xvan, g.xtot, g.eerste, g.afstand);
        ASSERT_EQ(s.size(), g.strepen.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_NEAR(static_cast<double>(s[i]), static_cast<double>(g.strepen[i]), 1e-12);
        auto l = lijstmet({}, g.xvan, g.xtot);
        l->eerstestreep = g.eerste;
        l->afstandstrepen = g.afstand;
        // plotsassen must agree with plotsxstrepen: zelfgekozen is set exactly when no tick
        // results, whether through undefined settings, a distance of 0 or a first tick beyond the
        // axis.
        EXPECT_EQ(plotsassen(*l).zelfgekozen, g.strepen.empty());
    }
}

TEST(PlotsChart, OnlyTheBarsInRangeAreComputed)
{
    // A binomial n from a file: one probability per k up to n would take minutes.
    const auto b = plotsbalken(item(1, 0.5L, 0, 2000000000), 999999990, 1000000010);
    ASSERT_EQ(b.size(), 21u);
    EXPECT_EQ(b.front().k, 999999990);
    // The middle bar is the mean, n * p = 1000000000. With a standard deviation of about 22361 its
    // probability is near 1.8e-5, so this shows that the heights survive such a large n.
    EXPECT_GT(b[10].kans, 1e-5L);
    // Near 0 the probabilities are of the order of 2 to the power -2000000000, which underflows to
    // 0, and such bars are left out.
    EXPECT_TRUE(plotsbalken(item(1, 0.5L, 0, 2000000000), -3, 3).empty());
    // Geometric from 1 to the rounded x maximum + 1, Poisson from 0.
    EXPECT_EQ(plotsbalken(item(3, 0.25L), -3, 3).size(), 3u); // k = 1, 2, 3 (the bar at 4 lies beyond)
    EXPECT_EQ(plotsbalken(item(4, 2), -3, 3).size(), 4u);
    // Hypergeometric up to the smaller of D and n.
    EXPECT_EQ(plotsbalken(item(2, 0, 0, 30, 10, 15), -1, 20).size(), 11u);
}

TEST(PlotsChart, TableCells)
{
    EXPECT_EQ(plotscel(item(0, 0, 1), "1", 4), "0.8413");
    EXPECT_EQ(plotscel(item(0, 0, 1), "", 4), "--");
    EXPECT_EQ(plotscel(item(0, 0, 1), "x", 4), "--");
    // Refused parameters give the same dashes as an empty or unreadable x, so a cell never shows a
    // number that was not computed.
    EXPECT_EQ(plotscel(item(0, 0, 0), "1", 4), "--"); // no distribution function to give
    // Again the mean reading, and a decimal comma is accepted: 1 - exp(-1/2) = 0.3935, where rate
    // 2 would give 0.8647.
    EXPECT_EQ(plotscel(item(5, 2), "1,0", 4), "0.3935");
    EXPECT_EQ(plotskop("1"), "P( X <= 1)");
}

TEST(PlotsChart, AxesDialogFields)
{
    const long double u = ongedefinieerd;
    const struct {
        const char* naam;
        // The texts in field order: x from, x to, y top, first tick, distance between ticks. The
        // last three may be empty, the first two may not.
        tassenteksten t;
        const char* fout;
    } geweigerd[] = {
        {"from not a number", {"abc", "3", "", "", ""}, "x-axis \"from\": abc is not a valid number"},
        {"to empty", {"-3", "", "", "", ""}, "x-axis \"to\": a number is needed"},
        {"y top not a number", {"-3", "3", "q", "", ""}, "y-axis \"to\": q is not a valid number"},
        {"from equal to to", {"3", "3", "", "", ""}, "x-axis: \"from\" must be below \"to\""},
        {"from above to", {"4", "3", "", "", ""}, "x-axis: \"from\" must be below \"to\""},
        {"y top 0", {"-3", "3", "0", "", ""}, "y-axis \"to\" must be above 0"},
        {"distance 0", {"-3", "3", "", "", "0"}, "\"Distance between ticks\" must be above 0"},
        {"distance too small", {"0", "10", "", "", "0.001"},
         "\"Distance between ticks\" is too small: the x-axis would get more than 1000 ticks"},
    };
    for (const auto& g : geweigerd) {
        SCOPED_TRACE(g.naam);
        auto l = tfunctielijst::create();
        EXPECT_EQ(leesassen(g.t, *l), QString::fromUtf8(g.fout));
        // Reading is all or nothing. In the last row the range 0 to 10 is fine by itself and just
        // the distance is refused, yet the list must keep -3 to 3; so every field has to be
        // checked before the first one is stored.
        EXPECT_EQ(l->xvan, -3.0L); // untouched
        EXPECT_EQ(l->xtot, 3.0L);
    }
    auto l = tfunctielijst::create();
    // A top is set beforehand so that clearing it is visible: the field with a single space counts
    // as empty and must overwrite the 2 with undefined.
    l->ytot = 2;
    EXPECT_EQ(leesassen({"0", "6,5", " ", "1", "0.5"}, *l), "");
    EXPECT_EQ(l->xvan, 0.0L);
    EXPECT_EQ(l->xtot, 6.5L);
    EXPECT_EQ(l->ytot, u); // an empty field is undefined
    EXPECT_EQ(l->eerstestreep, 1.0L);
    EXPECT_EQ(l->afstandstrepen, 0.5L);
    // assentekst goes the other way, from setting to field text, and undefined has to become an
    // empty field again for a round trip to keep it.
    EXPECT_EQ(assentekst(u), "");
    EXPECT_EQ(assentekst(-3), "-3");
    EXPECT_EQ(assentekst(0.25L), "0.25");
}

TEST(PlotsChart, NextColourIsTheFirstUnusedSeriesColour)
{
    auto l = tfunctielijst::create();
    EXPECT_EQ(volgendekleur(*l, kleuren[5]), kleuren[0]);
    tverdeling v = item(0, 0, 1);
    v.kleur = static_cast<std::int32_t>(kleuren[3]);
    l->add(v);
    // The search starts from the first colour, not from the one after the current colour: with
    // just kleuren[3] in use the answer is kleuren[0].
    EXPECT_EQ(volgendekleur(*l, kleuren[3]), kleuren[0]);
    v.kleur = static_cast<std::int32_t>(kleuren[0]);
    l->add(v);
    EXPECT_EQ(volgendekleur(*l, kleuren[0]), kleuren[1]);
    // All twelve used: the colour stays.
    auto vol = tfunctielijst::create();
    for (int i = 0; i < 12; ++i) {
        v.kleur = static_cast<std::int32_t>(kleuren[static_cast<std::size_t>(i)]);
        vol->add(v);
    }
    EXPECT_EQ(volgendekleur(*vol, 0x123456), 0x123456u);
    // 13 or more: by count mod 13.
    vol->add(v);
    // Items are counted, not distinct colours: the 13th item repeats a colour already used, yet 13
    // mod 13 = 0 selects kleuren[0], and the 14th gives 1.
    EXPECT_EQ(volgendekleur(*vol, 0x123456), kleuren[0]);
    vol->add(v);
    EXPECT_EQ(volgendekleur(*vol, 0x123456), kleuren[1]);
}
