/*
 * Checks grid layout, distribution curves and dot plots, largely against pixel positions that can
 * be worked out by hand. The grid tests give a t_assen its margins, run plotraster on it and then
 * let zetcel place the axes of one cell; the curve tests set axis ends and ranges directly, so a
 * value maps to a pixel by proportion. The dot tests build up from the stacking rule, through
 * range and axis, to whole drawings, reading positions back from the dots and colours from the
 * image. Pixel y grows downwards, so a higher density or dot has a smaller y.
 */
#include "core/plotten.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/verdeling.h"
#include "datasetfixture.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

// The columns are the square root of the number of plots rounded up, but 26 plots still get 5
// columns, not 6. The rows then follow as plots over columns rounded up: 10 plots in 4 columns
// need 3 rows, 26 in 5 need 6. Zero plots count as one.
TEST(PlotRaster, ColumnsAndRowsByNumberOfPlots)
{
    struct Geval {
        int plots, kolommen, rijen;
    };
    const Geval gevallen[] = {{1, 1, 1}, {2, 2, 1}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3},
                              {10, 4, 3}, {16, 4, 4}, {17, 5, 4}, {26, 5, 6}, {0, 1, 1}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.plots);
        EXPECT_EQ(plotrasterkolommen(g.plots), g.kolommen);
        EXPECT_EQ(plotrasterrijen(g.plots), g.rijen);
    }
}

// The margins all differ, so a mix-up between two of them shows in the result. plotraster reads
// these fields and writes the grid and cell sizes into the same object, so they must be set before
// the call.
t_assen raster(int plots)
{
    t_assen a;
    a.aantalplots = plots;
    a.vlakbreedte = 800;
    a.vlakhoogte = 600;
    a.hormarge = 10;
    a.vertmarge = 8;
    a.linksmarge = 40;
    a.bovenmarge = 20;
    a.onderreserve = 30;
    plotraster(a);
    return a;
}

TEST(PlotRaster, CellsFillTheArea)
{
    const t_assen a = raster(5); // 3 columns, 2 rows
    EXPECT_EQ(a.kolommen, 3);
    // The 60 is a margin of 10 on both sides of 3 columns, the 40 is linksmarge and the last 10
    // one more margin: 690 / 3 = 230. In height, 32 is twice 8 for 2 rows, which leaves 510 / 2 =
    // 255.
    EXPECT_EQ(a.plotbreedte, (800 - 60 - 40 - 10) / 3);
    EXPECT_EQ(a.plothoogte, (600 - 20 - 32 - 8 - 30) / 2);
    // A cell is its plot plus a margin on both sides: 230 + 20 = 250 wide and 255 + 16 = 271 high.
    EXPECT_EQ(a.celbreedte, 250);
    EXPECT_EQ(a.celhoogte, 271);
    EXPECT_EQ(raster(0).plothoogte, 600 - 20 - 16 - 8 - 30) << "no plots lay out as one";
}

TEST(PlotRaster, AxesOfOneCell)
{
    t_assen a = raster(9); // 3 columns
    // Cells count from 0 along the rows, so with 3 columns cell 7 is 2 * 3 + 1.
    a.zetcel(7);           // row 2, column 1
    EXPECT_EQ(a.horizontaal.links, 40 + 10 + a.celbreedte);
    EXPECT_EQ(a.horizontaal.rechts, a.horizontaal.links + a.plotbreedte);
    // The horizontal axis lies at the bottom of its cell, hence 3 cell heights for row 2, plus the
    // top margin of 20. The vertical axis rises from there by plothoogte.
    EXPECT_EQ(a.horizontaal.boven, 3 * a.celhoogte + 20);
    EXPECT_EQ(a.horizontaal.onder, a.horizontaal.boven);
    EXPECT_EQ(a.verticaal.links, a.horizontaal.links);
    EXPECT_EQ(a.verticaal.rechts, a.horizontaal.links);
    EXPECT_EQ(a.verticaal.onder, a.horizontaal.onder);
    EXPECT_EQ(a.verticaal.boven, a.horizontaal.onder - a.plothoogte);

    // A negative cell number lands in the first cell: left at 40 + 10, bottom one cell height
    // below the top margin.
    a.zetcel(-1);
    EXPECT_EQ(a.horizontaal.links, 50);
    EXPECT_EQ(a.horizontaal.onder, a.celhoogte + 20);
}

TEST(PlotRaster, GroupColours)
{
    // A TColor holds red in its low byte and blue in its third, so 0x008080 is equal red and green
    // without blue.
    EXPECT_EQ(groepskleur(7), 0x008080u); // olive
    EXPECT_EQ(groepskleur(12), 0u);       // black
    EXPECT_EQ(groepskleur(13), kleuren[0]);
}

TEST(PlotRaster, LegendAlongTheBottom)
{
    t_assen a = raster(3);
    a.teksthoogte = 13;
    const auto plekken = legendaplekken(a, 4);
    ASSERT_EQ(plekken.size(), 4u);
    // Four entries share the width of 800, 200 each. The box is one text height square against the
    // bottom edge, 600 - 13 = 587, and the name starts two text heights into the entry, at 600 +
    // 26 for the last one.
    EXPECT_EQ(plekken[1].vak, QRect(QPoint(200, 587), QPoint(213, 600)));
    EXPECT_EQ(plekken[3].naam, QPoint(600 + 26, 587));
}

// Horizontal axis -4..4 on 50..550, vertical 0..max on 210 up to 10.
t_assen krommeassen(long double vertmax)
{
    // One unit across is 500 / 8 = 62.5 pixels, with 0 at pixel 300. The full height is 200
    // pixels, so half of vertmax lies at 210 - 100 = 110.
    t_assen a;
    a.horizontaal.links = 50;
    a.horizontaal.rechts = 550;
    a.horizontaal.boven = a.horizontaal.onder = 210;
    a.horizontaal.minimum = -4;
    a.horizontaal.maximum = 4;
    a.verticaal.links = a.verticaal.rechts = 50;
    a.verticaal.boven = 10;
    a.verticaal.onder = 210;
    a.verticaal.maximum = vertmax;
    return a;
}

// The standard normal density at its mean, about 0.399. Taken as the vertical maximum, it puts the
// top of the curve exactly on pixel 10.
const long double piek = 1 / std::sqrt(2 * std::numbers::pi_v<long double>);

TEST(NormaalKromme, DensityPeaksAtTheMeanAndIsSymmetric)
{
    t_assen a = krommeassen(piek);
    const QPolygon p = normaalkrommepunten(a, false, 0, 1);
    // 101 points of the curve, plus one on the base line at each end to close the area for
    // filling. The curve is therefore at 1 to 101, its middle is 51, and point i mirrors point 102
    // - i.
    ASSERT_EQ(p.size(), 103);
    EXPECT_EQ(p.front(), QPoint(50, 210));
    EXPECT_EQ(p.back(), QPoint(550, 210));
    EXPECT_EQ(p[1], QPoint(50, 210)) << "the left end, 4 SD out";
    EXPECT_EQ(p[51], QPoint(300, 10)) << "the top at the mean";
    for (int i = 1; i <= 101; ++i)
        EXPECT_EQ(p[i].y(), p[102 - i].y()) << i;
    EXPECT_LT(p[50].x() - p[49].x(), p[2].x() - p[1].x()) << "points crowd near the mean";

    // Half the height of 200 pixels is 100, so the top drops from 10 to 110.
    a.schaalfactor = 0.5L;
    EXPECT_EQ(normaalkrommepunten(a, false, 0, 1)[51], QPoint(300, 110));
}

TEST(NormaalKromme, DistributionFunctionRisesToTheTop)
{
    t_assen a = krommeassen(1);
    a.schaalfactor = 0.5L; // not applied to the distribution function
    const QPolygon p = normaalkrommepunten(a, true, 0, 1);
    ASSERT_EQ(p.size(), 103);
    // The distribution function is 0.5 at the mean, 100 of the 200 pixels. Had schaalfactor been
    // applied, this would be 160.
    EXPECT_EQ(p[51], QPoint(300, 110));
    EXPECT_EQ(p[101], QPoint(550, 10));
    EXPECT_EQ(p[1], QPoint(50, 210));
}

TEST(NormaalKromme, NothingForAVanishingSpread)
{
    const t_assen a = krommeassen(1);
    // Both a zero spread and one merely close to zero give an empty polygon, so callers must
    // expect no points at all.
    EXPECT_TRUE(normaalkrommepunten(a, false, 0, 0).isEmpty());
    EXPECT_TRUE(normaalkrommepunten(a, false, 0, 1e-11L).isEmpty());
    EXPECT_TRUE(normaalkrommepunten(krommeassen(0), false, 0, 1).isEmpty()) << "no vertical scale";
}

TEST(NormaalKromme, FilledAreaInTheColour)
{
    QImage beeld = maakbitmap(600, 240);
    QPainter p(&beeld);
    t_assen a = krommeassen(piek);
    a.canvas = &p;
    p.setBrush(Qt::white);
    a.tekennormaalkromme(0, 0x0000FF, 0, 1, 1);
    // The curve is filled through the caller's painter, whose own brush must be back in place
    // afterwards.
    EXPECT_EQ(p.brush().color(), QColor(Qt::white));
    // The spread is 0 here; if this call did draw, green would cover the red checked below.
    a.tekennormaalkromme(0, 0x00FF00, 0, 0, 1); // draws nothing
    p.end();
    EXPECT_EQ(beeld.pixelColor(300, 150), QColor(Qt::red)) << "under the top";
    EXPECT_EQ(beeld.pixelColor(300, 5), QColor(Qt::white)) << "above the top";
    EXPECT_EQ(beeld.pixelColor(60, 150), QColor(Qt::white)) << "beside the curve";
}

// A normal item with mean 0 and standard deviation 1, whose highest density is piek.
tverdeling normaalitem()
{
    tverdeling v;
    v.soort = verdelingsoort::normaal;
    v.reeel1 = 0;
    v.reeel2 = 1;
    return v;
}

TEST(VerdelingKromme, DensityOverTheHorizontalRange)
{
    const t_assen a = krommeassen(piek);
    const QPolygon p = verdelingpunten(a, normaalitem());
    // Unlike normaalkrommepunten this returns the curve points only, with no corners on the base
    // line, so the middle one is at index 100.
    ASSERT_EQ(p.size(), 201);
    EXPECT_EQ(p.front().x(), 50);
    EXPECT_EQ(p[100], QPoint(300, 10));
    EXPECT_EQ(p.back().x(), 550);
}

TEST(VerdelingKromme, ChiSquareStartsAtZero)
{
    // The range of 22 units over 440 pixels gives 20 pixels a unit, which puts 0 at pixel 40. The
    // curve starts there and not at the left end, as the range below 0 holds no chi-square values.
    t_assen a = krommeassen(1);
    a.horizontaal.links = 0;
    a.horizontaal.rechts = 440;
    a.horizontaal.minimum = -2;
    a.horizontaal.maximum = 20;
    tverdeling chi;
    chi.soort = verdelingsoort::chikwadraat;
    chi.geheel1 = 3;
    // This call also changes the axes it is given: it replaces the vertical maximum with the
    // item's highest density. That is why the axes are not const here, and why the highest point
    // ends up on pixel 10 whatever maximum was set before.
    const QPolygon p = verdelingypunten(a, chi);
    ASSERT_EQ(p.size(), 201);
    EXPECT_EQ(p.front(), QPoint(40, 210)) << "the pixel of 0, where the density is 0";
    EXPECT_EQ(p.back().x(), 440);
    // The item's own highest density, at 1 for three degrees of freedom, is the new top.
    EXPECT_NEAR(double(a.verticaal.maximum), double(chi.kans(1)), 1e-12);
    int hoogste = 210;
    for (const QPoint& q : p)
        hoogste = std::min(hoogste, q.y());
    EXPECT_EQ(hoogste, 10);

    // Other kinds run over the whole range.
    t_assen b = krommeassen(1);
    EXPECT_EQ(verdelingypunten(b, normaalitem()).front().x(), 50);
    EXPECT_NEAR(double(b.verticaal.maximum), double(piek), 1e-12);
}

TEST(VerdelingKromme, InfiniteDensityAtTheEdgeDrawsAtTheTop)
{
    t_assen a = krommeassen(1);
    a.horizontaal.minimum = 0;
    tverdeling chi;
    chi.soort = verdelingsoort::chikwadraat;
    chi.geheel1 = 1;
    // With one degree of freedom the density grows without bound towards 0. The first point must
    // still get a usable pixel, somewhere above the axis top at 10.
    const QPolygon p = verdelingpunten(a, chi);
    ASSERT_EQ(p.size(), 201);
    EXPECT_LT(p.front().y(), 10);
}

// Stacks dots of radius r at the given offsets and returns their heights in the order of the
// input. The list holds pointers into dots, which has its full size from the start so that they
// stay valid.
std::vector<int> stapel(const std::vector<int>& offsets, int r)
{
    std::vector<tdotplek> dots(offsets.size());
    std::vector<tdotplek*> lijst;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        dots[i].offset = offsets[i];
        lijst.push_back(&dots[i]);
    }
    plaatsdots(lijst, r);
    std::vector<int> hoogten;
    for (const tdotplek& d : dots) {
        EXPECT_EQ(d.geplaatst, 1);
        hoogten.push_back(d.hoogte);
    }
    return hoogten;
}

TEST(DotStapel, HeightsWhereCirclesTouch)
{
    struct Geval {
        const char* naam;
        std::vector<int> offsets;
        std::vector<int> hoogten;
    };
    // Circles of radius 5 touch when their centres are 10 apart. A dot on the base line has height
    // 5; one at a horizontal distance d under 10 from a placed dot rests round(sqrt(100 - d * d))
    // above it, so equal values climb by 10.
    const Geval gevallen[] = {
        {"five equal values stack in one column", {30, 30, 30, 30, 30}, {5, 15, 25, 35, 45}},
        // 5 + round(sqrt(100 - 36)) = 13.
        {"neighbours six apart", {0, 6}, {5, 13}},
        {"ten apart do not touch", {0, 10}, {5, 5}},
        // Passes place low dots first: the third finds the second not yet placed.
        {"a third beside the first stays down", {0, 6, 12}, {5, 13, 5}},
        // 5 + round(sqrt(64)) = 11 above 0; then 11 + round(sqrt(84)) = 20 above the second.
        {"a dot between two rests on the higher", {0, 8, 4}, {5, 11, 20}},
        {"no values", {}, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(stapel(g.offsets, 5), g.hoogten);
    }
}

TEST(DotStapel, NoDotAboveTheLimitOfItsPass)
{
    std::vector<tdotplek> dots(2);
    // Already placed at offset 0 with its centre at height 5, so the second dot touches it at 5 +
    // 10 = 15.
    dots[0] = {0, 5, 1};
    dots[1].offset = 0;
    std::vector<tdotplek*> lijst{&dots[0], &dots[1]};
    bool alles = true;
    tekendot(lijst, 1, 5, 15, alles); // would touch at 15: not below the limit
    EXPECT_FALSE(alles);
    EXPECT_EQ(dots[1].geplaatst, 0);
    // tekendot clears the flag when a dot has to wait; it is set again here so that the second
    // call is judged by itself.
    alles = true;
    tekendot(lijst, 1, 5, 16, alles);
    EXPECT_TRUE(alles);
    EXPECT_EQ(dots[1].hoogte, 15);
}

TEST(DotBereik, ReferenceValueCentresTheRange)
{
    struct Geval {
        const char* naam;
        long double min, max, ref, nmin, nmax;
    };
    // The larger distance from the reference to either end is taken on both sides: from 100 that
    // is 20 to 120, giving 80 to 120. For 2 to 30 about 10 it would give -10, but data without
    // negative values keeps its lower end at 0. A single value is widened, as an axis needs some
    // length.
    const Geval gevallen[] = {
        {"taps 90 to 120 about 100", 90, 120, 100, 80, 120},
        {"reference above the data", 0, 5, 10, 0, 20},
        {"a range from 0 stays at 0", 2, 30, 10, 0, 30},
        {"no reference", 3, 47, ongedefinieerd, 3, 47},
        {"one value", 3.5L, 3.5L, ongedefinieerd, 3, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // dotbereik changes both ends in place, so it works on copies.
        long double min = g.min, max = g.max;
        dotbereik(min, max, g.ref);
        EXPECT_NEAR(double(min), double(g.nmin), 1e-12);
        EXPECT_NEAR(double(max), double(g.nmax), 1e-12);
    }
}

TEST(DotAs, WholeStepsForIntegers)
{
    t_as as;
    dotas(as, 0, 3, false, 13, QSize(400, 300));
    // Without whole steps the axis may divide at halves, which suits measured numbers but not
    // counts. The line runs 40 pixels in from both sides of the 400, and five text heights stay
    // free below it.
    EXPECT_NEAR(double(as.bereik() / as.aantalintervallen), 0.5, 1e-12);
    EXPECT_EQ(as.links, 40);
    EXPECT_EQ(as.rechts, 360);
    EXPECT_EQ(as.boven, 300 - 5 * 13);
    EXPECT_EQ(as.horizontaal, 1);

    dotas(as, 0, 3, true, 13, QSize(400, 300));
    EXPECT_EQ(as.minimum, 0);
    EXPECT_EQ(as.maximum, 3);
    EXPECT_EQ(as.aantalintervallen, 3);
}

TEST(DotAs, ValueLabelsHangBelowTheLine)
{
    tvariabele var;
    var.naam = QStringLiteral("Transport");
    var.indeling().labels.voegtoe(1, QStringLiteral("Bike"));
    var.indeling().labels.voegtoe(3, QStringLiteral("Bus"));
    t_as as;
    dotas(as, 1, 3, true, 13, QSize(400, 300));
    const test::VasteMaat maat;
    const std::vector<tstreep> s = labelwaardestrepen(as, var, kleinfont, maat);
    // Only values with a label get a mark: 2 lies within the axis but has none.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].pixel, 40);
    EXPECT_EQ(s[1].pixel, 360);
    EXPECT_EQ(s[1].labelplek, QPoint(360 - 9, as.onder + 2));
    // The variable's name ends at the right end of the axis, so its start is 360 less the given
    // width of 54. It stands 13 pixels below the value labels, one text height.
    EXPECT_EQ(waardeasnaamplek(as, 54), QPoint(360 - 54, as.onder + 15));
}

TEST(TekenDots, TapsStackAboveTheAxis)
{
    std::vector<tscore> taps(5);
    for (tscore& t : taps)
        t.tempo = 100;
    taps.push_back({});
    taps.back().tempo = 120;
    QImage beeld = maakbitmap(400, 300);
    t_as as;
    // Starting values the data cannot give, so the checks show that the drawing wrote both.
    long double min = -1, max = -1;
    tekendots(beeld, as, taps, 5, min, max, ongedefinieerd, 0);
    EXPECT_EQ(min, 100);
    EXPECT_EQ(max, 120);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(taps[static_cast<std::size_t>(i)].dot.hoogte, 5 + 10 * i);
    EXPECT_EQ(taps[5].dot.offset, as.pixel(120) - as.links);
    // Offsets count from the left end of the axis and heights upwards from its line, so both have
    // to be converted to reach the dot's centre in the image.
    const QPoint bovenste(as.links + taps[4].dot.offset, as.boven - 45);
    EXPECT_EQ(beeld.pixelColor(bovenste), tcolorToQColor(0xFFDDFF));

    // An empty list still gets a range, 0 to 1, in place of the 100 and 120 left from the drawing
    // above.
    std::vector<tscore> geen;
    tekendots(beeld, as, geen, 5, min, max, ongedefinieerd, 0);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 1);
}

// A data set of one variable with a case per value; ongedefinieerd leaves the case without one,
// and a Text variable gets a text for each other value.
struct DotSet {
    tsetup set;
    // Points to a variable that belongs to set and so is valid only as long as set is.
    tvariabele* var = nullptr;

    DotSet(std::int16_t soort, const std::vector<long double>& waarden)
    {
        var = &test::voegvariabeletoe(set, QStringLiteral("Length"), soort);
        for (const long double x : waarden) {
            // The case is made before its value is looked at, so a case without a value exists too
            // and geval(i) matches waarden[i].
            tpersoon& p = set.nieuwpersoon();
            if (x == ongedefinieerd)
                continue;
            if (soort == soortText)
                test::zettekst(set, *var, p, QStringLiteral("tall"));
            else if (soort == soortNumber)
                test::zetreeel(set, *var, p, x);
            else
                test::zetgeheel(set, *var, p, static_cast<std::int32_t>(x));
        }
    }
    tpersoon& geval(int i) { return set.personen()[i]; }
};

// Counts the pixels in the colour dots have when they are not coloured per case; each matching
// comparison adds 1.
int rozeinkt(const QImage& beeld)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += beeld.pixelColor(x, y) == tcolorToQColor(0xFFDDFF);
    return n;
}

TEST(TekenDots, CasesOfADataSet)
{
    // A column of five at 14, two neighbours six pixels apart at 0, a case without a value and an
    // unselected one at 7. The round scale of 0..14 runs to 16: 20 pixels a unit.
    DotSet d(soortNumber, {14, 14, 14, 14, 14, 0, 0.3L, ongedefinieerd, 7});
    d.geval(8).geselecteerd = 0;
    d.geval(3).compleet = 1;
    QImage beeld = maakbitmap(400, 300);
    t_as as;
    long double min = -1, max = -1;
    tekendots(beeld, as, d.set, *d.var, 5, min, max, ongedefinieerd, 0);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 14);
    ASSERT_EQ(as.minimum, 0);
    ASSERT_EQ(as.maximum, 16);

    struct Plek {
        int offset, hoogte, geplaatst;
    };
    // 14 * 20 = 280 for the column. The value 0.3 lies 6 pixels from 0, so it rests at 5 +
    // round(sqrt(64)) = 13. The case without a value has offset -100 and is not placed, while the
    // unselected one is placed at 7 * 20 = 140 like any other.
    const Plek verwacht[] = {{280, 5, 1}, {280, 15, 1}, {280, 25, 1}, {280, 35, 1}, {280, 45, 1},
                             {0, 5, 1},   {6, 13, 1},   {-100, 0, 0}, {140, 5, 1}};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const tdotplek& p = d.geval(i).dot();
        EXPECT_EQ(p.offset, verwacht[i].offset);
        EXPECT_EQ(p.hoogte, verwacht[i].hoogte);
        EXPECT_EQ(p.geplaatst, verwacht[i].geplaatst);
    }
    // Drawing leaves this field of the case as it was set.
    EXPECT_EQ(d.geval(3).compleet, 1);
    EXPECT_EQ(beeld.pixelColor(as.links + 280, as.boven - 45), tcolorToQColor(0xFFDDFF));
    EXPECT_EQ(beeld.pixelColor(as.links + 140, as.boven - 5), tcolorToQColor(0xFFDDFF));

    // A second drawing starts afresh rather than stacking on the first.
    tekendots(beeld, as, d.set, *d.var, 5, min, max, ongedefinieerd, 0);
    EXPECT_EQ(d.geval(0).dot().hoogte, 5);
    EXPECT_EQ(d.geval(4).dot().hoogte, 45);
}

TEST(TekenDots, ColourPerCase)
{
    DotSet d(soortInteger, {0, 5, 10});
    const TColor kleur[] = {0x0000FF, 0x008000, 0xFF0000};
    // With option 1 the case's groep is used directly as a colour value, not as a group number;
    // with option 0 it is ignored.
    for (int i = 0; i < 3; ++i)
        d.geval(i).groep = static_cast<std::int32_t>(kleur[i]);
    for (const std::uint8_t optie : {0, 1}) {
        SCOPED_TRACE(int(optie));
        QImage beeld = maakbitmap(400, 300);
        t_as as;
        long double min = 0, max = 0;
        tekendots(beeld, as, d.set, *d.var, 5, min, max, ongedefinieerd, optie);
        for (int i = 0; i < 3; ++i) {
            const tdotplek& p = d.geval(i).dot();
            EXPECT_EQ(beeld.pixelColor(as.links + p.offset, as.boven - p.hoogte),
                      tcolorToQColor(optie ? kleur[i] : 0xFFDDFF));
        }
    }
}

TEST(TekenDots, AxisByVariableType)
{
    struct Geval {
        const char* naam;
        std::int16_t soort;
        std::vector<long double> waarden;
        long double min, max;
        // -1 means the number of intervals is not checked.
        int intervallen;
        int dots;
    };
    const Geval gevallen[] = {
        {"Integer takes whole steps", soortInteger, {0, 1, 3}, 0, 3, 3, 3},
        {"Number takes a round scale", soortNumber, {0, 1, 3}, 0, 3, 7, 3},
        // The fixture's labels are 1 and 2; the value 7 has no label and is placed all the same.
        {"Label spans its labels", soortLabel, {1, 1, 7}, 1, 2, -1, 3},
        {"no values: a bare axis", soortNumber, {ongedefinieerd, ongedefinieerd}, 0, 1, -1, 0},
        {"text values are no numbers", soortText, {0, 0}, 0, 1, -1, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        DotSet d(g.soort, g.waarden);
        QImage beeld = maakbitmap(400, 300);
        t_as as;
        long double min = -1, max = -1;
        tekendots(beeld, as, d.set, *d.var, 5, min, max, ongedefinieerd, 0);
        EXPECT_EQ(min, g.min);
        EXPECT_EQ(max, g.max);
        if (g.intervallen >= 0) {
            EXPECT_EQ(as.aantalintervallen, g.intervallen);
        }
        int geplaatst = 0;
        for (const tpersoon& p : d.set.personen())
            geplaatst += p.dot().geplaatst;
        EXPECT_EQ(geplaatst, g.dots);
        // Dots are in the image exactly when some were placed, so a bare axis must hold no pixel
        // of their colour.
        EXPECT_EQ(rozeinkt(beeld) > 0, g.dots > 0);
    }
}

} // namespace
} // namespace pm
