// The geometry of the sampling window's bands with fixed text measures: the band axes, the
// markers, the population picture and the sample band.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "../core/vastemaat.h"
#include "core/vars.h"
#include "sampling/samplingbanden.h"

using namespace pm;

namespace {

// 900 wide: c = (900 - 6 * 6) div 81 = 10, the axis runs from 50 to 850 (Proportions 150..750).
tbandmaat band(std::int32_t hoogte = 200)
{
    return {900, hoogte, 900, 12, 6};
}

QFont achtpunt()
{
    QFont f;
    f.setPointSize(8);
    return f;
}

// Fixed text measures keep the expected label positions independent of the fonts installed on the
// machine.
const test::VasteMaat maat;

// Gives the label texts in the order tekenyas adds them, which the tests compare too.
std::vector<QString> teksten(const tbandindeling& b)
{
    std::vector<QString> uit;
    for (const tbandtekst& t : b.labels)
        uit.push_back(t.tekst);
    return uit;
}

// The ticks hanging from the base line, by their length.
std::vector<std::int32_t> strepen(const tbandindeling& b, std::int32_t lengte)
{
    std::vector<std::int32_t> uit;
    // Only vertical pieces that start on the base line and have exactly this length count, so long
    // and short ticks can be asked for apart and the base line itself is skipped.
    for (const tlijnstuk& l : b.lijnen)
        if (l.x1 == l.x2 && l.y1 == b.vonder && l.y2 == b.vonder + lengte)
            uit.push_back(l.x1);
    return uit;
}

// The count green axis for samples of size n. Both axis records start out fresh on each call, so
// nothing carries over between sample sizes.
tbandindeling telgroen(std::int32_t n)
{
    t_assen pop, assen;
    return tekenyas(band(), {populatiesoort::proporties, true, false, n, n}, QStringLiteral("Sampling Distribution"),
                    pop, assen, maat, achtpunt());
}

} // namespace

TEST(SamplingBandAxes, ShapedKindsShowZeroToFortyWithLongAndShortTicks)
{
    t_assen pop, assen;
    const tbandindeling b =
        tekenyas(band(), {populatiesoort::tweetoppen}, QStringLiteral("Sample"), pop, assen, maat, achtpunt());
    EXPECT_EQ(b.c, 10);
    EXPECT_EQ(b.hlinks, 50);
    EXPECT_EQ(b.hrechts, 850);
    EXPECT_EQ(b.vonder, 200 - 36);
    EXPECT_EQ(teksten(b), (std::vector<QString>{"0", "10", "20", "30", "40"}));
    // The axis has 80 columns of 10 pixels for 40 units, so a step of 10 units is 20 columns or
    // 200 pixels.
    EXPECT_EQ(strepen(b, 6), (std::vector<std::int32_t>{50, 250, 450, 650, 850}));
    const auto kort = strepen(b, 3);
    // Columns 0 to 80 hold 41 even ones; five of them carry long ticks, which leaves 36.
    ASSERT_EQ(kort.size(), 36u);
    for (std::int32_t x : kort)
        EXPECT_EQ((x - 50) / 10 % 2, 0) << x; // even columns only
    // The fixed measure makes "20" 12 pixels wide, so it starts 6 to the left of its tick.
    EXPECT_EQ(b.labels[2].x, 450 - 6); // "20" centred
    EXPECT_EQ(b.titel.tekst, QStringLiteral("SAMPLE"));
    EXPECT_DOUBLE_EQ(static_cast<double>(b.schaal), 20.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(b.offset), 50.0);
}

TEST(SamplingBandAxes, CountGreenStepsByTheSampleSize)
{
    struct Geval {
        // stap is the distance between ticks in counts. strepen counts the ticks between the two
        // ends: for n = 10 those at 1 to 9.
        std::int32_t n, stap, strepen;
        std::vector<QString> labels;
    };
    const std::vector<Geval> gevallen = {
        {10, 1, 9, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {150, 10, 14, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "130", "140", "150"}},
        {1000, 50, 19, {"0",   "50",  "100", "150", "200", "250", "300", "350", "400", "450", "500",
                        "550", "600", "650", "700", "750", "800", "850", "900", "950", "1000"}},
        // the tick of 100 stands at 744: its label would reach past 745 and is left out
        {101, 10, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "101"}},
    };
    for (const Geval& g : gevallen) {
        const tbandindeling b = telgroen(g.n);
        EXPECT_EQ(b.hlinks, 150);
        EXPECT_EQ(b.hrechts, 750);
        const auto s = strepen(b, 6);
        ASSERT_EQ(static_cast<std::int32_t>(s.size()), 1 + g.strepen) << g.n; // the left end too
        // The first tick after the left end checks the step: for 101 it stands at 10 * 600 / 101 =
        // 59.4, rounded to 59, so at pixel 209.
        EXPECT_EQ(s[1], 150 + static_cast<std::int32_t>(std::lround(g.stap * 600.0 / g.n))) << g.n;
        EXPECT_EQ(teksten(b), g.labels) << g.n;
        EXPECT_DOUBLE_EQ(static_cast<double>(b.maximum), g.n);
    }
}

TEST(SamplingBandAxes, ProportionsOfThePopulationAndSampleBands)
{
    t_assen pop, assen;
    const tbandindeling b =
        tekenyas(band(), {populatiesoort::proporties}, QStringLiteral("Sample"), pop, assen, maat, achtpunt());
    // The two end labels are added before the tenths, so this order is not the order from left to
    // right.
    EXPECT_EQ(teksten(b), (std::vector<QString>{"Red (0)", "Green (1)", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                                "0.7", "0.8", "0.9"}));
    // Nine tenths plus the two ends.
    EXPECT_EQ(strepen(b, 6).size(), 11u);
    EXPECT_DOUBLE_EQ(static_cast<double>(b.schaal), 600.0);
    // the proportion green band labels 0 and the tenths up to 1.0
    const tbandindeling g = tekenyas(band(), {populatiesoort::proporties, true, true, 10, 10},
                                     QStringLiteral("Sampling Distribution"), pop, assen, maat, achtpunt());
    EXPECT_EQ(teksten(g).front(), QStringLiteral("0"));
    EXPECT_EQ(teksten(g).back(), QStringLiteral("1.0"));
}

TEST(SamplingBandAxes, ParametricKindsTakeThePopulationRange)
{
    t_assen pop, assen;
    // The parametric kinds do not work out a range of their own: the population axis must be
    // filled in before the call, as is done by hand here.
    pop.horizontaal.minimum = -3;
    pop.horizontaal.maximum = 3;
    pop.horizontaal.eerstestreep = -3;
    pop.horizontaal.stap = 1;
    pop.horizontaal.aantalintervallen = 6;
    pop.horizontaal.gelijkeintervallen = 0;
    const tbandindeling b =
        tekenyas(band(), {populatiesoort::normaal}, QStringLiteral("Sample"), pop, assen, maat, achtpunt());
    EXPECT_TRUE(b.asschaal);
    // A range of 6 over 800 pixels gives 133.3 pixels a unit. The offset is the pixel of value 0:
    // 50 + 3 * 133.3 = 450.
    EXPECT_DOUBLE_EQ(static_cast<double>(b.schaal), 800.0 / 6);
    EXPECT_DOUBLE_EQ(static_cast<double>(0 * b.schaal + b.offset), 450.0); // 0 in the middle
    // The division of the population axis is passed on to the sample axis, so the two bands show
    // the same ticks; the position comes from the band itself.
    EXPECT_EQ(assen.horizontaal.aantalintervallen, 6);
    EXPECT_EQ(assen.horizontaal.gelijkeintervallen, 0);
    EXPECT_EQ(assen.horizontaal.links, 50);
    EXPECT_EQ(assen.horizontaal.onder, b.vonder);
}

TEST(SamplingBandAxes, ScaledAxisFollowsThePlottedValues)
{
    struct Geval {
        const char* naam;
        tyas2vraag vraag;
        double minimum, maximum, breedte;
        std::int32_t klassen;
    };
    // Without outcomes the given range, class count and width are taken over unchanged. Otherwise
    // a tenth of the range is added on each side: 0 to 50 becomes -5 to 55, and 60 / 0.5 + 1 = 121
    // classes. For 0 to 51 the range of 61.2 takes width 1.0, with 61 + 1 = 62 classes. When all
    // values are equal that margin would be 0, so a fifth of the value is used: 3 plus and minus
    // 0.6.
    const std::vector<Geval> gevallen = {
        {"no outcomes", {false, 0, 0, {0, 21.5}, 7, 0.3L}, 0, 21.5, 0.3, 7},
        {"0 to 50", {true, 0, 50}, -5, 55, 0.5, 121},
        {"0 to 51", {true, 0, 51}, -5.1, 56.1, 1.0, 62},
        {"all 3", {true, 3, 3}, 2.4, 3.6, 0.01, 121},
    };
    for (const Geval& g : gevallen) {
        t_assen assen;
        const tbandindeling b = tekenyas2(band(), g.vraag, QStringLiteral("Sampling Distribution"), assen, maat, achtpunt());
        EXPECT_NEAR(static_cast<double>(b.minimum), g.minimum, 1e-12) << g.naam;
        EXPECT_NEAR(static_cast<double>(b.maximum), g.maximum, 1e-12) << g.naam;
        EXPECT_NEAR(static_cast<double>(b.klassebreedte), g.breedte, 1e-12) << g.naam;
        EXPECT_EQ(b.klassen, g.klassen) << g.naam;
        EXPECT_EQ(b.hlinks, (900 - 800) / 2 + 5) << g.naam;
        // The transform is checked at two points: the axis minimum falls on the left end of the
        // axis, and waardebij0 is the value that falls on pixel 0 of the band.
        EXPECT_NEAR(static_cast<double>(b.minimum * b.schaal + b.offset), b.hlinks, 1e-9) << g.naam;
        EXPECT_NEAR(static_cast<double>(b.waardebij0 * b.schaal + b.offset), 0, 1e-9) << g.naam;
        // at most six round ticks, all strictly inside the axis, each labelled
        EXPECT_LE(b.labels.size(), 6u) << g.naam;
        EXPECT_GE(b.labels.size(), 3u) << g.naam;
        for (std::int32_t x : strepen(b, 6)) {
            EXPECT_GT(x, b.hlinks) << g.naam;
            EXPECT_LT(x, b.hrechts) << g.naam;
        }
    }
    t_assen assen;
    const tbandindeling b = tekenyas2(band(), {true, 0, 50}, QStringLiteral("x"), assen, maat, achtpunt());
    // -5 .. 55 in at most five round steps: 20 from -20, of which 0, 20 and 40 lie inside
    EXPECT_EQ(teksten(b), (std::vector<QString>{"0", "20", "40"}));
}

TEST(SamplingMarkers, UndefinedValuesDrawNothing)
{
    // The first argument chooses the marker: 0 for the mean, 1 for the median. An undefined value
    // gives an empty result for either.
    EXPECT_FALSE(tekengemiddelde(0, ongedefinieerd, 10, 0, 100, 12));
    EXPECT_FALSE(tekengemiddelde(1, ongedefinieerd, 10, 0, 100, 12));
    EXPECT_FALSE(tekenspreiding(ongedefinieerd, 1, 10, 0, 100, 12));
    EXPECT_FALSE(tekenspreiding(1, ongedefinieerd, 10, 0, 100, 12));
    // One undefined value among the five is enough to leave out the whole box plot.
    EXPECT_FALSE(tekenboxplot(100, ongedefinieerd, 3, 2, 1, 0, 10, 0));
    // a sample whose sd is undefined gets mean and median, but no m +- s bracket
    const auto m = markeringen({true, true, 1}, 2, 2, ongedefinieerd, 1, 3, 10, 0, 100, 12);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].driehoek.size(), 3u);
    EXPECT_TRUE(m[1].mediaanlijn);
}

TEST(SamplingMarkers, MeanTriangleMedianLineAndBrackets)
{
    // The value lands on 2 * 10 + 5 = 25. The triangle has its tip there on the line at 100 and
    // its base 8 lower, 4 to each side.
    const auto g = tekengemiddelde(0, 2, 10, 5, 100, 12);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->driehoek, (std::vector<QPoint>{{25, 100}, {21, 108}, {29, 108}}));
    const auto med = tekengemiddelde(1, 2.5L, 10, 5, 100, 12);
    ASSERT_TRUE(med && med->mediaanlijn);
    EXPECT_EQ(*med->mediaanlijn, (tlijnstuk{30, 100, 30, 112}));
    // the three spreads draw one bracket form between their own bounds
    struct Geval {
        std::int32_t soort;
        std::int32_t x1, x2;
    };
    // With mean 2, sd 1 and quartiles 1.5 and 3.5 the bounds are 1 to 3 for kind 1 (one sd), 0 to
    // 4 for kind 2 (two sd) and the quartiles for kind 3. At scale 10 and offset 5 that gives 15
    // to 35, 5 to 45 and 20 to 40.
    for (const Geval& k : {Geval{1, 15, 35}, Geval{2, 5, 45}, Geval{3, 20, 40}}) {
        const auto m = markeringen({false, false, k.soort}, 2, 2, 1, 1.5L, 3.5L, 10, 5, 100, 12);
        ASSERT_EQ(m.size(), 1u) << k.soort;
        EXPECT_EQ(m[0].haak, (std::vector<QPoint>{{k.x1, 100}, {k.x1, 108}, {k.x2, 108}, {k.x2, 100}})) << k.soort;
    }
    // A kind outside 1 to 3 draws no bracket.
    EXPECT_TRUE(markeringen({false, false, 4}, 2, 2, 1, 1, 3, 10, 5, 100, 12).empty());
}

TEST(SamplingMarkers, BoxPlotOfTicksWhiskersBoxAndMedian)
{
    // After the height of the centre line the values go from high to low: maximum 10, upper
    // quartile 7, median 5, lower quartile 3, minimum 1. At scale 10 each stands at ten times its
    // value.
    const auto b = tekenboxplot(50, 10, 7, 5, 3, 1, 10, 0);
    ASSERT_TRUE(b && b->doos);
    EXPECT_EQ(*b->doos, QRect(QPoint(30, 40), QPoint(70, 60)));
    // The order is fixed: the tick at the minimum, the tick at the maximum, the lower whisker, the
    // upper whisker and last the median across the box.
    EXPECT_EQ(b->lijnen, (std::vector<tlijnstuk>{
                             {10, 45, 10, 55}, {100, 45, 100, 55}, {10, 50, 30, 50}, {70, 50, 100, 50}, {50, 40, 50, 60}}));
}

TEST(SamplingPopulationPicture, ParametricKinds)
{
    const tbandmaat m = band();
    const tpopulatietabel tabel;
    tpopulatieparameters p;
    p.gemiddelde = 0;
    p.sd = 1;
    auto v = populatievorm(populatiesoort::normaal, p, tabel, m);
    ASSERT_TRUE(v);
    // The normal picture runs three sd to each side of the mean.
    EXPECT_DOUBLE_EQ(static_cast<double>(v->minimum), -3);
    EXPECT_DOUBLE_EQ(static_cast<double>(v->maximum), 3);
    // The peak of the standard normal density, 1 / sqrt(2 * pi).
    EXPECT_NEAR(static_cast<double>(v->vmax), 0.3989423, 1e-7);
    ASSERT_EQ(v->veelhoek.size(), 204u);
    // Two points come before the curve, which starts at index 2 on the left end; the 100th step
    // after it is the middle of the axis, where the mean lies.
    EXPECT_EQ(v->veelhoek[2 + 100], QPoint(450, v->layout.boven)); // the peak reaches the top at 0
    EXPECT_EQ(v->veelhoek[2].x(), v->layout.links);
    EXPECT_EQ(v->asx, (900 - 810) / 2);

    p.vangeheel = 1;
    p.totgeheel = 6;
    v = populatievorm(populatiesoort::discreet, p, tabel, m);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->lijnen.size(), 6u);
    const std::int32_t a = v->layout.onder - v->layout.boven;
    // Each of the six values has chance 1/6, and the axis reaches 1.2 / (6 - 1) = 0.24, based on
    // the distance between the bounds and not on the number of values. A line therefore takes
    // 0.694 of the height.
    const std::int32_t hoogte = static_cast<std::int32_t>(std::lround((1.0 / 6) / (1.2 / 5) * a));
    for (std::int32_t k = 1; k <= 6; ++k) {
        const tlijnstuk& l = v->lijnen[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(l.x1, static_cast<std::int32_t>(std::lround(k * v->schaal + v->offset)));
        EXPECT_EQ(l.y1 - l.y2, hoogte) << k;
    }

    // p is reused from kind to kind; each kind reads its own parameters, so the earlier ones may
    // stay set.
    p.lambda = 2;
    v = populatievorm(populatiesoort::exponentieel, p, tabel, m);
    ASSERT_TRUE(v);
    // The axis ends at five times the mean: 5 * 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(static_cast<double>(v->maximum), 2.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(v->vmax), 2);
    EXPECT_EQ(v->veelhoek[2], QPoint(v->layout.links, v->layout.boven)); // the density is 2 at 0
    EXPECT_DOUBLE_EQ(static_cast<double>(v->kentallen.gemiddelde), 0.5);

    p.vanreal = 0;
    p.totreal = 10;
    v = populatievorm(populatiesoort::uniform, p, tabel, m);
    ASSERT_TRUE(v && v->blok);
    // The block reaches 1 / 1.2 of the axis. The height a still comes from the discrete picture,
    // so this relies on both kinds having the same layout in the same band.
    EXPECT_EQ(v->blok->top(), v->layout.onder - static_cast<std::int32_t>(std::lround(a / 1.2)));
}

TEST(SamplingPopulationPicture, ParametersThatCannotBeDrawnGiveNoPicture)
{
    const tpopulatietabel tabel;
    struct Geval {
        std::int32_t soort;
        tpopulatieparameters p;
    };
    // Each case breaks one kind: an sd of 0, a uniform range without width, a discrete range of a
    // single value, for which the distance in the vertical scale is 0, and a lambda that is
    // positive but too small, with a mean of a million.
    tpopulatieparameters sd0;
    sd0.sd = 0;
    tpopulatieparameters gelijk;
    gelijk.vanreal = gelijk.totreal = 4;
    tpopulatieparameters discreet;
    discreet.vangeheel = discreet.totgeheel = 3;
    tpopulatieparameters lambda;
    lambda.lambda = 1e-6L;
    for (const Geval& g : {Geval{populatiesoort::normaal, sd0}, Geval{populatiesoort::uniform, gelijk},
                           Geval{populatiesoort::discreet, discreet}, Geval{populatiesoort::exponentieel, lambda}})
        EXPECT_FALSE(populatievorm(g.soort, g.p, tabel, band())) << g.soort;
}

TEST(SamplingPopulationPicture, ShapedBarsAndProportions)
{
    tpopulatietabel tabel;
    // The shaped kinds draw from the table, so it has to be filled for this shape before the
    // picture is asked for.
    tabel.vulvorm(populatiesoort::linksscheef);
    const auto v = populatievorm(populatiesoort::linksscheef, {}, tabel, band());
    ASSERT_TRUE(v);
    ASSERT_EQ(v->balken.size(), 80u);
    // the highest bar (196 of a scale 196 * 1.4) stands at 1/1.4 of the axis
    const std::int32_t a = v->layout.onder - v->layout.boven;
    // QRect counts both edge pixels in its height, so the distance between them is one less.
    EXPECT_EQ(v->balken[64].height() - 1, static_cast<std::int32_t>(std::lround(a / 1.4)));
    EXPECT_EQ(v->balken[0].left(), 50);
    EXPECT_EQ(v->balken[79].right(), 850);

    const tproportievorm d = tekendiscreet(0.3L, band(), maat, achtpunt());
    const std::int32_t ad = d.onder - d.boven;
    // The red line at 0 has the chance 1 - 0.3 and the green line at 1 has 0.3, each as a part of
    // the full axis height.
    EXPECT_EQ(d.rood.y1 - d.rood.y2, static_cast<std::int32_t>(std::lround(0.7 * ad)));
    EXPECT_EQ(d.groen.y1 - d.groen.y2, static_cast<std::int32_t>(std::lround(0.3 * ad)));
    // The lines stand 600 pixels apart, the same length as the proportion axis.
    EXPECT_EQ(d.rood.x1, d.asx + 100);
    EXPECT_EQ(d.groen.x1, d.asx + 700);
}

TEST(SamplingSampleBand, ProportionsPilesOverZeroAndOne)
{
    std::vector<tposition> w(6);
    const long double waarden[] = {0, 1, 1, 0, 1, 1};
    for (std::size_t i = 0; i < 6; ++i)
        w[i].waarde = waarden[i];
    // Each colour has its own pile, in the order of the values: the first stands at 4 and each
    // next one 8 higher. The greens at 1, 2, 4 and 5 thus get 4, 12, 20 and 28, the reds at 0 and
    // 3 get 4 and 12. All fit within 120, so nothing is scaled.
    proportiestapels(w, 150, 120, 4);
    const std::vector<std::int32_t> hoogten = {4, 4, 12, 12, 20, 28};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(w[i].hoogte, hoogten[i]) << i;
        EXPECT_EQ(w[i].y, 150 - hoogten[i]) << i;
    }
    // 20 greens and 5 reds in a room of 60: the counters reach 164 and 44, one factor for both
    std::vector<tposition> veel(25);
    for (std::size_t i = 0; i < 25; ++i)
        veel[i].waarde = i < 20 ? 1 : 0;
    proportiestapels(veel, 100, 60, 4);
    // The last green stands at 4 + 19 * 8 = 156 before scaling and the last red at 4 + 4 * 8 = 36.
    // The factor 60 / 164 comes from the higher pile; a factor for each pile would make 5 reds
    // look as high as 20 greens.
    EXPECT_EQ(veel[19].hoogte, static_cast<std::int32_t>(std::lround(156 * 60.0 / 164)));
    EXPECT_EQ(veel[24].hoogte, static_cast<std::int32_t>(std::lround(36 * 60.0 / 164)));
    EXPECT_EQ(veel[20].hoogte, 1); // round(4 * 60 / 164)
    for (const tposition& p : veel)
        EXPECT_LE(p.hoogte, 60);
}

TEST(SamplingSampleBand, CountAxisTop)
{
    struct Geval {
        std::int32_t hoogste;
        std::vector<QString> labels;
    };
    // The five labels are fifths of the axis top, which lies well above the highest bar: 60 gives
    // 75 and 120 gives 150, while 79 and 80 both give 100.
    for (const Geval& g : {Geval{60, {"15", "30", "45", "60", "75"}}, Geval{79, {"20", "40", "60", "80", "100"}},
                           Geval{80, {"20", "40", "60", "80", "100"}}, Geval{120, {"30", "60", "90", "120", "150"}}}) {
        // a shaped sample with every value in one class
        std::vector<tposition> w(static_cast<std::size_t>(g.hoogste));
        for (tposition& p : w) {
            p.waarde = 10.2L;
            // The bars count fallen values only, so each must be marked visible.
            p.zichtbaar = true;
        }
        t_assen pop, assen;
        const tbandindeling b =
            tekenyas(band(), {populatiesoort::linksscheef}, QStringLiteral("Sample"), pop, assen, maat, achtpunt());
        // The population transform can be 0 here: the shaped kinds place their bars by the band's
        // own axis, as the edges below show.
        const tstaafbeeld s = tekenhistogramsample(w, {populatiesoort::linksscheef}, b, 0, 0, maat, achtpunt());
        std::vector<QString> labels;
        for (const tbandtekst& t : s.labels)
            labels.push_back(t.tekst);
        EXPECT_EQ(labels, g.labels) << g.hoogste;
        ASSERT_EQ(s.staven.size(), 1u);
        // class 20 spans 10 to 10.5
        EXPECT_EQ(s.staven[0].vak.left(), 50 + 200);
        EXPECT_EQ(s.staven[0].vak.right(), 50 + 210);
    }
}

TEST(SamplingSampleBand, BarsOfUniformDiscreteAndTheAnimation)
{
    t_assen pop, assen;
    // The range reaches half a unit past 1 and 6, so that the outer bars, centred on their values,
    // fit whole.
    pop.horizontaal.minimum = 0.5L;
    pop.horizontaal.maximum = 6.5L;
    const tbandindeling b =
        tekenyas(band(), {populatiesoort::discreet}, QStringLiteral("Sample"), pop, assen, maat, achtpunt());
    // population transform of the same range
    const long double ps = b.schaal, po = b.offset;
    std::vector<tposition> w;
    // Value k occurs k times: 21 values in all, with bars rising from 1 to 6.
    for (int k = 1; k <= 6; ++k)
        for (int j = 0; j < k; ++j) {
            tposition p;
            p.waarde = k;
            p.zichtbaar = true;
            w.push_back(p);
        }
    const tklassevraag v{populatiesoort::discreet, 1, 6, 0.5L, 6.5L};
    tstaafbeeld s = tekenhistogramsample(w, v, b, ps, po, maat, achtpunt());
    ASSERT_EQ(s.staven.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        const QRect& r = s.staven[static_cast<std::size_t>(k - 1)].vak;
        const std::int32_t midden = static_cast<std::int32_t>(std::lround(k * ps + po));
        // QRect's right edge is the last pixel inside, hence the + 1 when taking the middle; the
        // tolerance of 1 takes up the rounding of both edges.
        EXPECT_NEAR((r.left() + r.right() + 1) / 2.0, midden, 1.0) << k;
    }
    EXPECT_EQ(s.top, 25);
    // only half of the values have fallen: the axis keeps the whole sample's top
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i].zichtbaar = i % 2 == 0;
    const tstaafbeeld half = tekenhistogramsample(w, v, b, ps, po, maat, achtpunt());
    EXPECT_EQ(half.top, 25);
    EXPECT_LT(half.staven.back().vak.height(), s.staven.back().vak.height());

    // a range above 80: 80 equal classes across the axis
    const tklassevraag breed{populatiesoort::discreet, 1, 200, 0.5L, 200.5L};
    const tklassetransform t = klassetransform(breed, b, ps, po);
    // Here the transform goes by class and not by value: 10 pixels a class from the left end at
    // 50, whatever population transform is passed in.
    EXPECT_DOUBLE_EQ(static_cast<double>(t.s), 10.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.o), 50.0);
    std::vector<tposition> twee(2);
    twee[0].waarde = 1;
    twee[1].waarde = 200;
    const auto tel = telklassen(twee, breed, false);
    // A class is 200 / 80 = 2.5 wide from 0.5 on: 1 lies 0.2 class in and falls in class 0, 200
    // lies 79.8 classes in and falls in class 79.
    EXPECT_EQ(tel[0], 1);
    EXPECT_EQ(tel[79], 1);
}

TEST(SamplingSampleBand, StatisticsLabels)
{
    // Without an outcome every label shows two dots, even the sample size, although 6 is passed
    // in.
    const tsteekproeflabels leeg = steekproeflabels(nullptr, 6);
    for (const QString* t : {&leeg.aantal, &leeg.gemiddelde, &leeg.sd, &leeg.se, &leeg.variantie, &leeg.scheefheid,
                             &leeg.iqr, &leeg.minimum, &leeg.maximum, &leeg.mediaan, &leeg.groen})
        EXPECT_EQ(*t, QStringLiteral(".."));
    tuitkomst u;
    u.gemiddelde = 3.456L;
    u.sd = 2;
    // An undefined statistic gives an empty label, unlike the two dots of a sample that is not
    // there yet.
    u.scheefheid = ongedefinieerd;
    u.q1 = 1;
    u.q3 = 4.5L;
    u.minimum = 0;
    u.maximum = 9;
    u.mediaan = 3;
    u.successen = 4;
    const tsteekproeflabels l = steekproeflabels(&u, 4);
    EXPECT_EQ(l.aantal, QStringLiteral("4"));
    EXPECT_EQ(l.gemiddelde, QStringLiteral("3.46"));
    // Derived from the other values: the standard error is 2 / sqrt(4) = 1, the variance 2 * 2 = 4
    // and the interquartile range 4.5 - 1 = 3.5.
    EXPECT_EQ(l.se, QStringLiteral("1.00"));
    EXPECT_EQ(l.variantie, QStringLiteral("4.00"));
    EXPECT_EQ(l.scheefheid, QString());
    EXPECT_EQ(l.iqr, QStringLiteral("3.50"));
    EXPECT_EQ(l.groen, QStringLiteral("4"));
    u.sd = ongedefinieerd;
    // The standard error is worked out from the sd, so it becomes empty along with it.
    EXPECT_EQ(steekproeflabels(&u, 4).se, QString());
}
