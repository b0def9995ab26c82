// The geometry of the sampling-distribution band and the test page with fixed text measures:
// the choice of scale, the bar cases, the normal approximation, the test page's density bars
// and the formula panels' places.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "../core/vastemaat.h"
#include "core/plotten.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/samplingtoetsen.h"
#include "sampling/verdelingsband.h"

using namespace pm;

namespace {

// 900 wide: c = (900 - 36) div 81 = 10; the vertical axis from 24 to 164.
tbandmaat band() { return {900, 200, 900, 12, 6}; }

QFont achtpunt()
{
    QFont f;
    f.setPointSize(8);
    return f;
}

const test::VasteMaat maat;

// Keeps the same values in two forms: in given order as visible tuitkomst objects, which the bar
// functions count, and as a sorted list that yields the statistics.
struct Uitkomsten {
    std::vector<std::unique_ptr<tuitkomst>> lijst;
    tsortlist gesorteerd;

    explicit Uitkomsten(const std::vector<long double>& waarden)
    {
        for (long double w : waarden) {
            auto u = std::make_unique<tuitkomst>();
            u->waarde = w;
            u->zichtbaar = true;
            lijst.push_back(std::move(u));
            gesorteerd.add(std::make_unique<tmysort>(w));
        }
        gesorteerd.sorteer();
        gesorteerd.berekenkentallen();
    }
    // A borrowed pointer into this object, valid only while the Uitkomsten lives.
    const tuitkomst* kentallen() const { return gesorteerd.kentallen.get(); }
    std::int32_t aantal() const { return gesorteerd.count(); }
};

// The population axis of Normal(0, 1): -3 .. 3 in steps of 1.
t_assen normaalpopulatie()
{
    t_assen a;
    a.horizontaal.minimum = -3;
    a.horizontaal.maximum = 3;
    a.horizontaal.eerstestreep = -3;
    a.horizontaal.stap = 1;
    return a;
}

// Fixes the band, the population axis and the font, so a test varies only the question and the
// outcomes. The axes come back through assen, which the curve functions need afterwards.
tverdelingsstaven staven(const tverdelingsvraag& v, const Uitkomsten& u, t_assen& assen)
{
    return tekenhistogramsamples(band(), v, normaalpopulatie(), assen, u.kentallen(), u.aantal(), u.lijst, maat,
                                 achtpunt());
}

// QRect::right() is the last column inside the rectangle, hence the + 1: left 10 and right 12 make
// a width of 3.
long double breedte(const QRect& r) { return r.right() - r.left() + 1; }

} // namespace

TEST(SamplingDistributionBand, TheStatisticChoosesThePopulationOrTheOwnScale)
{
    // With outcomes from 1 to 5 the own scale adds a tenth of the range 4 on either side: 1 - 0.4
    // = 0.6 and 5 + 0.4 = 5.4. Statistic 0 normally takes the population's -3 to 3; the last row
    // shows that zoom moves it to the own scale.
    const struct {
        std::int32_t kental;
        bool zoom;
        long double minimum, maximum;
    } gevallen[] = {
        {0, false, -3, 3},     {3, false, -3, 3},     {5, false, -3, 3},     {6, false, -3, 3}, {7, false, -3, 3},
        {1, false, 0.6L, 5.4L}, {2, false, 0.6L, 5.4L}, {4, false, 0.6L, 5.4L}, {8, false, 0.6L, 5.4L},
        {0, true, 0.6L, 5.4L},
    };
    for (const auto& g : gevallen) {
        tverdelingsvraag v;
        v.kental = g.kental;
        v.zoom = g.zoom;
        v.uitkomsten = true;
        v.laagste = 1;
        v.hoogste = 5;
        t_assen assen;
        const tbandindeling b = verdelingsas(band(), v, normaalpopulatie(), assen, maat, achtpunt());
        EXPECT_NEAR(b.minimum, g.minimum, 1e-12) << g.kental << " zoom " << g.zoom;
        EXPECT_NEAR(b.maximum, g.maximum, 1e-12) << g.kental;
        // A value lies at pixel offset + value * schaal, so pixel 0 belongs to the value -offset /
        // schaal.
        EXPECT_NEAR(b.waardebij0, -b.offset / b.schaal, 1e-12);
    }
}

TEST(SamplingDistributionBand, CountGreenOfTwentyGivesOneBarPerCountWithGaps)
{
    // Count k occurs k % 3 + 1 times: 0 once, 1 twice, 2 three times, 3 once again. A shift of one
    // class would therefore show in the tallies.
    std::vector<long double> tellingen;
    for (int k = 0; k <= 20; ++k)
        for (int j = 0; j <= k % 3; ++j)
            tellingen.push_back(k);
    const Uitkomsten u(tellingen);
    tverdelingsvraag v;
    v.soort = populatiesoort::proporties;
    v.steekproefomvang = 20;
    v.zoom = true; // an own-scale axis would not stand under the bars: [0, 20] all the same
    v.laagste = 0;
    v.hoogste = 20;
    t_assen assen;
    const tverdelingsstaven s = staven(v, u, assen);
    EXPECT_EQ(s.klassen, 21);
    EXPECT_EQ(s.klassebreedte, 1);
    EXPECT_EQ(s.band.minimum, 0);
    EXPECT_EQ(s.band.maximum, 20);
    ASSERT_EQ(s.staven.size(), 21u);
    EXPECT_GE(s.pw, 8);
    EXPECT_EQ(s.gap, 1);
    for (int k = 0; k <= 20; ++k) {
        const QRect& r = s.staven[static_cast<std::size_t>(k)];
        // The scale starts at 0 and one count is schaal pixels wide, so bar k is centred here,
        // give or take the rounding to whole pixels.
        const long double midden = s.band.hlinks + k * s.band.schaal;
        EXPECT_NEAR((r.left() + r.right() + 1) / 2.0L, midden, 1.0L) << k;
        // A gap of 1 on either side takes 2 pixels off the class width pw.
        EXPECT_NEAR(breedte(r), s.pw - 2, 1.0L) << k;
    }
    EXPECT_EQ(s.tellingen[0], 1);
    EXPECT_EQ(s.tellingen[2], 3);
}

TEST(SamplingDistributionBand, CountGreenOfFiveHundredGroupsFiveCountsWithoutGaps)
{
    // Each count from 180 to 320 occurs once, so a full class holds 5. Class 35 ends at 179 and
    // stays empty, class 36 has 180 to 184, and class 64, for 320 to 324, gets only its first
    // count.
    std::vector<long double> tellingen;
    for (int k = 180; k <= 320; ++k)
        tellingen.push_back(k);
    const Uitkomsten u(tellingen);
    tverdelingsvraag v;
    v.soort = populatiesoort::proporties;
    v.steekproefomvang = 500;
    t_assen assen;
    const tverdelingsstaven s = staven(v, u, assen);
    EXPECT_EQ(s.groepering, 5);
    // 500 / 5 = 100 classes, and one more for the count 500 itself.
    EXPECT_EQ(s.klassen, 101);
    EXPECT_EQ(s.klassebreedte, 5);
    EXPECT_EQ(s.gap, 0);
    // counting starts half a count below 0: class i holds the counts 5i .. 5i + 4
    EXPECT_EQ(s.tellingen[35], 0);
    EXPECT_EQ(s.tellingen[36], 5);
    EXPECT_EQ(s.tellingen[64], 1); // 320
    // QRect::right() lies inside the bar, so equality means that two neighbours share one column
    // of pixels.
    for (std::size_t i = 1; i < s.staven.size(); ++i)
        EXPECT_EQ(s.staven[i].left(), s.staven[i - 1].right()) << "no gap between bars " << i;
    // labels every 10 counts, under their class
    std::vector<QString> labels;
    for (const tbandtekst& t : s.band.labels)
        labels.push_back(t.tekst.trimmed());
    EXPECT_EQ(labels.front(), "0");
    EXPECT_EQ(labels.back(), "500");
    EXPECT_EQ(labels.size(), 51u);
}

TEST(SamplingDistributionBand, EqualValuesOnTheOwnScale)
{
    // The scale runs from 5 below to 5 above the value: 50 gives 45 to 55. A start below 0 moves
    // the whole scale up, so 3 gives 0 to 10 rather than -2 to 8; the limit cuts 38 off at 40
    // instead of 43.
    const struct {
        long double waarde;
        bool variantie;
        long double minimum, maximum;
    } gevallen[] = {
        {3, false, 0, 10},       // below 5: from 0
        {50, false, 45, 55},     // above the limit 40: ten wide all the same
        {38, false, 33, 40},     // the limit lies above the value
        {995, true, 990, 1000},  // Variance: the limit is 1000
    };
    for (const auto& g : gevallen) {
        const teigenschaal e = eigenschaal(g.waarde, g.waarde, g.variantie);
        EXPECT_EQ(e.minimum, g.minimum) << g.waarde;
        EXPECT_EQ(e.maximum, g.maximum) << g.waarde;
        EXPECT_EQ(e.klassebreedte, 1);
        EXPECT_GE(g.waarde, e.minimum);
        EXPECT_LE(g.waarde, e.maximum);
    }
    // through the band: the standard deviation 3 of every sample
    const Uitkomsten u(std::vector<long double>(12, 3.0L));
    tverdelingsvraag v;
    v.kental = 1;
    v.uitkomsten = true;
    v.laagste = v.hoogste = 3;
    t_assen assen;
    const tverdelingsstaven s = staven(v, u, assen);
    EXPECT_EQ(s.band.minimum, 0);
    EXPECT_EQ(s.band.maximum, 10);
    EXPECT_EQ(s.klassebreedte, 1);
    EXPECT_EQ(s.klassen, 11);
    EXPECT_EQ(s.tellingen[3], 12);
    EXPECT_EQ(s.as.top, 25);
    // The axes must carry the band's own scale and left edge, not the population's -3, or a curve
    // drawn from assen would not lie over the bars.
    EXPECT_EQ(assen.horizontaal.minimum, 0);
    EXPECT_EQ(assen.horizontaal.links, s.band.hlinks);
}

TEST(SamplingDistributionBand, TheNormalCurveEnclosesTheValuesTimesTheClassWidth)
{
    // A fixed seed repeats the same draws in each run, so the outcome of the checks does not vary
    // by chance.
    programRandom().seed(5);
    std::vector<long double> waarden;
    bool ok = true;
    for (int i = 0; i < 3000; ++i)
        waarden.push_back(normaalrandom(ok, 2, 10));
    const Uitkomsten u(waarden);
    tverdelingsvraag v;
    v.zoom = true;
    v.uitkomsten = true;
    v.laagste = u.kentallen()->minimum;
    v.hoogste = u.kentallen()->maximum;
    t_assen assen;
    const tverdelingsstaven s = staven(v, u, assen);
    // The order matters: staven fills assen, this call works on them, and normaalkrommepunten then
    // turns them into points. The vertical maximum must equal the top of the bars' axis, so that
    // curve and bars share one scale.
    ASSERT_TRUE(normaalbenadering(s, u.kentallen(), u.aantal(), assen));
    EXPECT_EQ(assen.verticaal.maximum, s.as.top);
    const QPolygon p = normaalkrommepunten(assen, false, u.kentallen()->gemiddelde, u.kentallen()->sd);
    ASSERT_GT(p.size(), 50);
    long double pixels = 0; // the area between the curve and the base line
    // Trapezium rule: the step in x times the mean of two heights. Pixel rows count downwards, so
    // a height above the base line is vonder - y.
    for (int i = 1; i < p.size(); ++i)
        pixels += (p[i].x() - p[i - 1].x()) * ((s.band.vonder - p[i].y()) + (s.band.vonder - p[i - 1].y())) / 2.0L;
    const long double pertelling = static_cast<long double>(s.band.vonder - s.band.vboven) / s.as.top;
    // Dividing by pixels per unit and pixels per count turns the area into value times count. A
    // density has area 1, so for 3000 outcomes the curve encloses the class width times 3000: 1500
    // for a width of 0.5.
    const long double oppervlak = pixels / (s.band.schaal * pertelling);
    EXPECT_NEAR(oppervlak, s.klassebreedte * 3000, 0.01L * s.klassebreedte * 3000);
    // and the bars hold every value
    long double som = 0;
    for (std::int32_t t : s.tellingen)
        som += t;
    EXPECT_EQ(som, 3000);
}

TEST(SamplingDistributionBand, SlidersStartAtTwentyAndEightyPercentAndAreGrabbedWithinFivePixels)
{
    // New sliders count as not yet placed, so the first call puts them at 80 and 20 percent of 0
    // to 10. The second call must leave a moved slider alone.
    t_schuif boven, onder;
    plaatsschuiven(boven, onder, 0, 10);
    EXPECT_EQ(boven.waarde, 8);
    EXPECT_EQ(onder.waarde, 2);
    boven.waarde = 9;
    plaatsschuiven(boven, onder, 0, 10);
    EXPECT_EQ(boven.waarde, 9) << "placed sliders keep their values";
    onder.pixel = 100;
    boven.pixel = 200;
    // The distance must be less than 5: 104 is 4 from onder and 196 is 4 from boven, but 105 is
    // exactly 5 away and grabs nothing.
    EXPECT_EQ(grijpschuif(104, onder, boven), &onder);
    EXPECT_EQ(grijpschuif(196, onder, boven), &boven);
    EXPECT_EQ(grijpschuif(105, onder, boven), nullptr);
}

TEST(SamplingDistributionBand, TitlesAndLabels)
{
    // The two arrays run in parallel, so an entry added to one needs its partner at the same index
    // in the other.
    const char* namen[] = {"Mean", "Standard deviation", "Variance", "Median", "Interquartile range",
                           "Minimum", "Maximum", "Skewness", "Kurtosis"};
    const char* titels[] = {"mean", "standard deviation", "variance", "median", "interquartile range",
                            "minimum", "maximum", "skewness", "kurtosis"};
    for (std::size_t i = 0; i < std::size(namen); ++i)
        EXPECT_EQ(zettitel(false, false, QString::fromLatin1(namen[i])),
                  QStringLiteral("Statistics: ") + QString::fromLatin1(titels[i]));
    EXPECT_EQ(zettitel(true, false, QStringLiteral("Mean")), "Statistics: count green");
    EXPECT_EQ(zettitel(true, true, QStringLiteral("Mean")), "Statistics: proportion green");

    EXPECT_EQ(verdelingslabels(nullptr, 0).mediaan, "..");
    const Uitkomsten u({1, 2, 4});
    EXPECT_EQ(verdelingslabels(u.kentallen(), 0).gemiddelde, "..") << "an empty list";
    // The mean is 7 / 3 = 2.33. The squared deviations sum to 21 - 49 / 3 = 4.67, which divided by
    // n - 1 = 2 is 2.33 as well. With one value n - 1 is 0, hence the empty text below.
    const tverdelingslabels l = verdelingslabels(u.kentallen(), u.aantal());
    EXPECT_EQ(l.aantal, "3");
    EXPECT_EQ(l.gemiddelde, "2.33");
    EXPECT_EQ(l.variantie, "2.33");
    EXPECT_EQ(l.minimum, "1.00");
    const Uitkomsten een({5});
    EXPECT_EQ(verdelingslabels(een.kentallen(), 1).sd, "") << "one value has no standard deviation";
}

TEST(SamplingTestPage, ProportionClassesAreCountsOfGreenInZUnits)
{
    // z of every count 0..50 of green for p0 = 0.5
    const long double sp = std::sqrt(0.25L / 50);
    // Here sp is sqrt(0.25 / 50) = 0.0707, so count 25 gives z = 0 and each further count adds
    // 0.02 / 0.0707 = 0.2828, the class width d checked below.
    std::vector<long double> z;
    for (int k = 0; k <= 50; ++k)
        z.push_back((k / 50.0L - 0.5L) / sp);
    const Uitkomsten u(z);
    tyas2vraag y{true, z.front(), z.back()};
    t_assen assen;
    const tbandindeling b = tekenyas2(band(), y, QStringLiteral("Distribution of statistic"), assen, maat, achtpunt());
    ttoetsvraag v{true, 50, 0.5L, 10, 40};
    const ttoetsstaven s = tekenhistogramtest(b, v, 0.3989423L, u.lijst);
    EXPECT_EQ(s.klassen, 51);
    EXPECT_NEAR(s.d, 0.2828427L, 1e-7);
    // The first class starts half a count below 0, at proportion -0.5 / 50 = -0.01. Each count
    // then falls in the middle of its class, away from a border where rounding could move it to a
    // neighbour.
    EXPECT_NEAR(s.zlo, (-0.01L - 0.5L) / sp, 1e-12);
    for (int k = 0; k <= 50; ++k)
        EXPECT_EQ(s.tellingen[static_cast<std::size_t>(k)], 1) << "count " << k;
    EXPECT_EQ(s.tellingen[51], 0);
    EXPECT_NEAR(s.f, (b.maximum - b.minimum) / (s.zhi - s.zlo), 1e-12);
    EXPECT_NEAR(s.pw, s.d * b.schaal, 1e-12);

    // no spread at p0 = 1: no classes and no bars
    EXPECT_TRUE(tekenhistogramtest(b, {true, 50, 1.0L, 0, 50}, 0.4L, u.lijst).staven.empty());
}

TEST(SamplingTestPage, DensityBarsEncloseTheAreaOfTheTestDensity)
{
    programRandom().seed(9);
    std::vector<long double> t;
    bool ok = true;
    for (int i = 0; i < 5000; ++i) {
        long double som = 0, kwadraten = 0;
        for (int j = 0; j < 6; ++j) {
            const long double x = normaalrandom(ok, 1, 0);
            som += x;
            kwadraten += x * x;
        }
        // The sample standard deviation from the running sums, with n = 6 and so n - 1 = 5 as
        // divisor.
        const long double sd = std::sqrt((kwadraten - som * som / 6) / 5);
        t.push_back(tstatistiek(som / 6, sd, 6, 0));
    }
    const Uitkomsten u(t);
    tyas2vraag y{true, u.kentallen()->minimum, u.kentallen()->maximum};
    t_assen assen;
    const tbandindeling b = tekenyas2(band(), y, QStringLiteral("Distribution of statistic"), assen, maat, achtpunt());
    const tverdeling dichtheid = toetsverdeling(false, samplingtoets::t, 6);
    const QPolygon kromme = verdelingypunten(assen, dichtheid);
    // The bars get the vertical maximum that the curve uses; with different scales the two pixel
    // areas could not be compared.
    const long double vmax = assen.verticaal.maximum;
    const ttoetsstaven s = tekenhistogramtest(b, {}, vmax, u.lijst);
    long double staaf = 0;
    // Measured from edge line to edge line, as the curve's differences between points are; full
    // widths and heights would add a column and a row to each bar.
    for (const QRect& r : s.staven)
        staaf += (r.right() - r.left()) * static_cast<long double>(r.height() - 1);
    long double onder = 0;
    for (int i = 1; i < kromme.size(); ++i)
        onder += (kromme[i].x() - kromme[i - 1].x()) *
                 ((b.vonder - kromme[i].y()) + (b.vonder - kromme[i - 1].y())) / 2.0L;
    EXPECT_NEAR(staaf / onder, 1.0L, 0.02L);
}

TEST(SamplingTestPage, FormulaPanelsPlaceTheirSpinEditsWhereTheTextsEnd)
{
    QFont f;
    f.setPointSize(10);
    f.setBold(true);
    // VasteMaat: 8 pixels a character at 10 pt, lines 14 high
    const tformulepaneel z = tekenpaintbox10(f, maat, 1.5L, 25);
    ASSERT_EQ(z.spinedits.size(), 2u);
    EXPECT_EQ(z.spinedits[0], QPoint(z.einden[0], 3));
    EXPECT_EQ(z.spinedits[1], QPoint(z.einden[1], 14 + 20 - 2));
    EXPECT_GT(z.einden[0], 5);
    ASSERT_EQ(z.lijnen.size(), 1u);
    EXPECT_EQ(z.lijnen[0].y1, 34 + 3 * 14);
    EXPECT_EQ(z.lijnen[0].x2, z.einden[3] + 10);

    // Only the mean differs between the two panels, so a shift in einden[2] comes from the longer
    // text alone: 3 characters of 8 pixels, 24 in all.
    const tformulepaneel t0 = tekenpaintbox6(f, maat, 0, 6);
    const tformulepaneel t1 = tekenpaintbox6(f, maat, 12.5L, 6);
    EXPECT_EQ(t1.spinedits[0], QPoint(t1.einden[0], 3));
    // the numerator shows the mean: "12.5" is three characters longer than "0"
    EXPECT_EQ(t1.einden[2] - t0.einden[2], 3 * maat.breedte(QFont(QStringLiteral("Arial"), 10), QStringLiteral("x")));
    QString teller;
    for (const tformuledeel& d : t1.formules[2].delen)
        teller += d.tekst;
    EXPECT_EQ(teller, "x - 12.5");

    const tformulepaneel chi = tekenPaintBox7(f, maat, 10);
    EXPECT_EQ(chi.spinedits[0], QPoint(chi.einden[0] + 5, 5));
    EXPECT_EQ(chi.lijnen[0].y1, 3 * 14);

    // The last argument is the column width: 40 sets the place of the edit, while with 0 it moves
    // to where the third formula ends.
    const tformulepaneel p = tekenpaintbox8(f, maat, 0.5L, 40, 40);
    QFont f12 = f;
    f12.setPointSize(12);
    EXPECT_EQ(p.spinedits[0], QPoint(maat.breedte(f12, QStringLiteral("p = ")) + 40 + 15, 5));
    const tformulepaneel breed = tekenpaintbox8(f, maat, 0.5L, 40, 0);
    EXPECT_EQ(breed.spinedits[0], QPoint(breed.formules[2].xuit, 5)) << "not over the text with a narrow column";
    ASSERT_EQ(p.lijnen.size(), 5u) << "the radicand's line, the three strokes of the root and the fraction bar";
    const std::int32_t x3 = p.einden[0], e = p.einden[1];
    // The last stroke of the root runs 10 pixels past e, where the fraction bar ends, so the root
    // covers the whole fraction.
    EXPECT_EQ(p.lijnen[3].x2, e + 10);
    EXPECT_EQ(p.lijnen[4], (tlijnstuk{x3 + 10, 4 * 14, e, 4 * 14}));
}
