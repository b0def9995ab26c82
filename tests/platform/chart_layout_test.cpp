/*
 * Checks the numbers behind a chart without painting one: paging, axis scales, bar rectangles,
 * line runs, pie slices, mark texts and legend entries. Small functions are called directly with
 * plain values, and everything else is read from the ChartLayout that layoutChart computes for a
 * chart and a rectangle. A layout does not follow later edits, so a test that changes its chart
 * lays it out again.
 */
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/chart/chart.h"
#include "platform/chart/chartlayout.h"

using namespace pm;

// Pages count from 1 and points from 0. Ten points at four per page need three pages, and page 3
// starts at point (3 - 1) * 4 = 8 with the two left over. A perPage of 0 turns paging off, and a
// chart without points still has one page.
TEST(ChartPaging, PageArithmetic)
{
    struct Case {
        const char* name;
        int points, perPage, page;
        int pages, first, count;
    };
    const Case cases[] = {
        {"all points on one page", 25, 0, 1, 1, 0, 25},
        {"first of three pages", 10, 4, 1, 3, 0, 4},
        {"short last page", 10, 4, 3, 3, 8, 2},
        {"page past the end is the last", 10, 4, 9, 3, 8, 2},
        {"page below one is the first", 10, 4, 0, 3, 0, 4},
        {"pages fill exactly", 12, 4, 3, 3, 8, 4},
        {"no points", 0, 4, 1, 1, 0, 0},
        {"one point per page", 3, 1, 2, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chartPageCount(c.points, c.perPage), c.pages);
        PageRange r = chartPageRange(c.points, c.perPage, c.page);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.count, c.count);
    }
}

TEST(ChartPaging, ChartMovesAndClampsPages)
{
    Chart chart;
    ChartSeries& s = chart.addSeries();
    for (int i = 0; i < 7; ++i)
        s.add(i);
    chart.addSeries().add(1); // a shorter series does not limit the pages
    chart.setMaxPointsPerPage(3);
    EXPECT_EQ(chart.pageCount(), 3);
    chart.previousPage();
    EXPECT_EQ(chart.page(), 1);
    // Three steps from page 1 would reach page 4, so the last one has to stop at 3.
    chart.nextPage();
    chart.nextPage();
    chart.nextPage();
    EXPECT_EQ(chart.page(), 3);
    // Page 3 starts at index 6, beyond the single point of the second series, so that series adds
    // no bar.
    EXPECT_EQ(layoutChart(chart, QRectF(0, 0, 400, 300)).bars.size(), 1u); // the seventh point only

    chart.removeSeries(0);
    EXPECT_EQ(chart.pageCount(), 1);
    EXPECT_EQ(chart.page(), 1) << "removing points must not leave the chart on a page that is gone";
    chart.setMaxPointsPerPage(0);
    EXPECT_EQ(chart.pageCount(), 1);
}

// maxTicks governs the step, not the exact number of ticks: -3 to 7 with maxTicks 5 gives a step
// of 2, but rounding the ends out to -4 and 8 makes seven ticks.
TEST(ChartAxisScale, RangesAndTicks)
{
    struct Case {
        const char* name;
        ChartAxis axis;
        double dataMin, dataMax;
        int maxTicks;
        double minimum, maximum, increment;
        std::vector<double> ticks;
    };
    auto fixed = [](double mn, double mx, double inc) {
        ChartAxis a;
        a.automatic = a.automaticMinimum = a.automaticMaximum = false;
        a.minimum = mn;
        a.maximum = mx;
        a.increment = inc;
        return a;
    };
    ChartAxis autoAxis;
    // An increment may be set while the ends stay automatic. A step of 1 over 0 to 100 is too
    // dense for ten ticks, so it doubles through 2, 4 and 8 to 16, and the maximum rounds out to 7
    // * 16 = 112.
    ChartAxis fixedInc;
    fixedInc.increment = 1;
    // automaticMinimum keeps its default, so the minimum still follows the data: 12 rounds down to
    // 10 while the maximum stays at 50.
    ChartAxis fixedMaxOnly;
    fixedMaxOnly.automatic = false;
    fixedMaxOnly.automaticMaximum = false;
    fixedMaxOnly.maximum = 50;
    // Ticks are multiples of the step, not offsets from the minimum: 1 to 9 by 3 gives 3, 6 and 9.
    // Equal values are widened by a half on both sides so that the axis has a length. Having no
    // data is expressed as a minimum of +infinity and a maximum of -infinity, and yields 0 to 1.
    const Case cases[] = {
        {"automatic rounds out to the step", autoAxis, 0, 87, 10, 0, 90, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"automatic across zero", autoAxis, -3, 7, 5, -4, 8, 2, {-4, -2, 0, 2, 4, 6, 8}},
        {"fixed ends and increment kept", fixed(5, 25, 5), 0, 100, 10, 5, 25, 5, {5, 10, 15, 20, 25}},
        {"fixed ends not on the step", fixed(1, 9, 3), 0, 100, 10, 1, 9, 3, {3, 6, 9}},
        {"crowded increment doubled", fixedInc, 0, 100, 10, 0, 112, 16, {0, 16, 32, 48, 64, 80, 96, 112}},
        {"only the maximum fixed", fixedMaxOnly, 12, 30, 5, 10, 50, 10, {10, 20, 30, 40, 50}},
        {"all values equal", autoAxis, 5, 5, 4, 4.5, 5.5, 0.5, {4.5, 5, 5.5}},
        {"no data", autoAxis, INFINITY, -INFINITY, 5, 0, 1, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisScale s = computeAxisScale(c.axis, c.dataMin, c.dataMax, c.maxTicks);
        EXPECT_DOUBLE_EQ(s.minimum, c.minimum);
        EXPECT_DOUBLE_EQ(s.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(s.increment, c.increment);
        ASSERT_EQ(s.ticks.size(), c.ticks.size());
        // The tolerance is needed because a tick such as 3 * 0.2 is not exactly 0.6 in binary.
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_NEAR(s.ticks[i], c.ticks[i], 1e-12);
    }
}

TEST(ChartAxisScale, LogarithmicAndInverted)
{
    ChartAxis log;
    log.logarithmic = true;
    AxisScale s = computeAxisScale(log, 3, 450, 10);
    EXPECT_DOUBLE_EQ(s.minimum, 1);
    EXPECT_DOUBLE_EQ(s.maximum, 1000);
    EXPECT_EQ(s.ticks, (std::vector<double>{1, 10, 100, 1000}));
    // The third argument is the pixel of the minimum, the fourth that of the maximum. The value 10
    // lies one decade into three, so it lands at 300 / 3 = 100.
    EXPECT_DOUBLE_EQ(axisPixel(s, 10, 0, 300), 100) << "decades are equally spaced";
    EXPECT_DOUBLE_EQ(axisPixel(s, 0, 0, 300), 0) << "zero has no place on a log axis: it sits at the minimum";

    ChartAxis badMin = log;
    badMin.automatic = badMin.automaticMinimum = false;
    badMin.minimum = -5;
    EXPECT_DOUBLE_EQ(computeAxisScale(badMin, 3, 450, 10).minimum, 1) << "a non-positive fixed minimum is unusable";

    AxisScale narrow = computeAxisScale(log, 2, 8, 10);
    EXPECT_GE(narrow.ticks.size(), 3u) << "within one decade the 2 and 5 steps are labelled";

    ChartAxis inv;
    inv.inverted = true;
    AxisScale si = computeAxisScale(inv, 0, 10, 5);
    // The pixels run from 300 to 0, as on a vertical axis where y grows downwards. The minimum
    // would normally sit at 300; inverting swaps the two ends.
    EXPECT_DOUBLE_EQ(axisPixel(si, si.minimum, 300, 0), 0);
    EXPECT_DOUBLE_EQ(axisPixel(si, si.maximum, 300, 0), 300);

    ChartAxis reversed;
    reversed.automatic = reversed.automaticMinimum = reversed.automaticMaximum = false;
    reversed.minimum = 10;
    reversed.maximum = 2;
    AxisScale sr = computeAxisScale(reversed, 0, 5, 5);
    EXPECT_GT(sr.maximum, sr.minimum) << "a minimum typed above the maximum must not give an empty axis";

    // The copy keeps the automatic flags off. The distance between these ends, 2e308, is more than
    // a double can hold, and steps of 1e-300 would practically never end, so both span and tick
    // count must be kept in bounds.
    ChartAxis extreme = reversed;
    extreme.minimum = -1e308;
    extreme.maximum = 1e308;
    extreme.increment = 1e-300;
    AxisScale se = computeAxisScale(extreme, 0, 5, 5);
    EXPECT_LE(se.ticks.size(), 12u) << "ends at the limits of the number range";
    for (double t : se.ticks)
        EXPECT_TRUE(std::isfinite(t));
}

TEST(ChartAxis, AutomaticBoxResetsTheScale)
{
    ChartAxis a;
    a.automatic = a.automaticMinimum = a.automaticMaximum = false;
    a.increment = 4;
    a.setAutomatic(true);
    EXPECT_TRUE(a.automaticMinimum);
    EXPECT_TRUE(a.automaticMaximum);
    EXPECT_EQ(a.increment, 0);
}

// The first argument is the middle of the slot, the second its width. One bar takes 70 of 100 and
// so starts at 100 - 35 = 65; two series get 35 each and meet at 100. Y grows downwards, so a
// value at 260 with the origin at 200 gives a top of 200 and a height of 60.
TEST(ChartBars, RectanglesForOneAndTwoSeries)
{
    struct Case {
        const char* name;
        int barSeries, index;
        double originY, valueY;
        QRectF expected;
    };
    const Case cases[] = {
        {"one series fills 70 % of the slot", 1, 0, 200, 100, QRectF(65, 100, 70, 100)},
        {"first of two", 2, 0, 200, 150, QRectF(65, 150, 35, 50)},
        {"second of two beside it", 2, 1, 200, 50, QRectF(100, 50, 35, 150)},
        {"negative value hangs below the origin", 1, 0, 200, 260, QRectF(65, 200, 70, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(barRectangle(100, 100, c.barSeries, c.index, c.originY, c.valueY), c.expected);
    }
}

TEST(ChartBars, LayoutPlacesBarsOnTheirCategories)
{
    Chart chart;
    chart.setView3D(false);
    ChartSeries& a = chart.addSeries(SeriesKind::Bar, QStringLiteral("a"));
    // The reference a is used again after this call, so adding a series must not invalidate
    // references to earlier ones.
    ChartSeries& b = chart.addSeries(SeriesKind::Bar, QStringLiteral("b"));
    const double av[] = {10, 20, 40};
    // The 0 only keeps the indexes in step: b gets an empty point there, so this value is not
    // read.
    const double bv[] = {5, 0, 30};
    for (int i = 0; i < 3; ++i) {
        a.add(av[i], QStringLiteral("P%1").arg(i));
        if (i == 1)
            b.addNull(QStringLiteral("P1"));
        else
            b.add(bv[i], QStringLiteral("P%1").arg(i));
    }
    ChartLayout L = layoutChart(chart, QRectF(0, 0, 500, 300));
    ASSERT_EQ(L.bars.size(), 5u) << "the empty point of b draws no bar";
    ASSERT_EQ(L.bottomLabels.size(), 3u);
    // The pixel of value 0. The bottom edge goes in first because the axis minimum belongs there,
    // although its y is the larger one.
    const double origin = axisPixel(L.valueScale, 0, L.plotRect.bottom(), L.plotRect.top());
    for (const BarGeometry& bar : L.bars) {
        SCOPED_TRACE(bar.series * 10 + bar.point);
        EXPECT_TRUE(L.plotRect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(bar.rect));
        EXPECT_NEAR(bar.rect.bottom(), origin, 1e-9);
        const double value = bar.series == 0 ? av[bar.point] : bv[bar.point];
        EXPECT_NEAR(bar.rect.height(), origin - axisPixel(L.valueScale, value, L.plotRect.bottom(), L.plotRect.top()), 1e-9);
        // Indexing labels by point number works only while no label is left out and the page
        // starts at point 0.
        const double labelX = L.bottomLabels[static_cast<std::size_t>(bar.point)].anchor.x();
        if (bar.series == 0)
            EXPECT_NEAR(bar.rect.right(), labelX, 1e-9) << "a's bar stands left of the category's middle";
        else
            EXPECT_NEAR(bar.rect.left(), labelX, 1e-9) << "b's bar stands right of it";
    }
    EXPECT_EQ(L.legendItems.size(), 2u);
    EXPECT_EQ(L.marks.size(), 5u) << "value marks over every bar";

    chart.setLegendVisible(false);
    EXPECT_TRUE(layoutChart(chart, QRectF(0, 0, 500, 300)).legendItemRects.empty());
}

TEST(ChartBars, TurnedLabelsAllShowHorizontalOnesThinOut)
{
    Chart chart;
    ChartSeries& s = chart.addSeries();
    for (int i = 0; i < 10; ++i)
        s.add(i + 1, QStringLiteral("Category number %1").arg(i + 1));
    ChartLayout flat = layoutChart(chart, QRectF(0, 0, 400, 300));
    EXPECT_LT(flat.bottomLabels.size(), 10u) << "long horizontal labels would overlap";
    chart.setBottomLabelAngle(90);
    ChartLayout turned = layoutChart(chart, QRectF(0, 0, 400, 300));
    EXPECT_EQ(turned.bottomLabels.size(), 10u);
    // Measuring with the chart's own label font keeps the expected margin right for whatever font
    // the machine supplies.
    QFontMetricsF fm(chartLabelFont());
    EXPECT_GE(turned.bounds.bottom() - turned.plotRect.bottom(), fm.horizontalAdvance(QStringLiteral("Category number 10")))
        << "turned labels need their length below the plot";
}

TEST(ChartBars, EmptyLabelShowsThePointNumber)
{
    Chart chart;
    ChartSeries& s = chart.addSeries();
    s.add(3);
    s.add(4, QStringLiteral("x"));
    ChartLayout L = layoutChart(chart, QRectF(0, 0, 400, 300));
    ASSERT_EQ(L.bottomLabels.size(), 2u);
    EXPECT_EQ(L.bottomLabels[0].text, QStringLiteral("1"));
    EXPECT_EQ(L.bottomLabels[1].text, QStringLiteral("x"));
}

TEST(ChartLines, EmptyPointsBreakTheLine)
{
    Chart chart;
    ChartSeries& s = chart.addSeries(SeriesKind::Line);
    s.add(1);
    s.add(2);
    // Splits the series into two runs, points 0 to 1 and points 3 to 4.
    s.addNull();
    s.add(3);
    s.add(1);
    ChartLayout L = layoutChart(chart, QRectF(0, 0, 400, 300));
    ASSERT_EQ(L.lines.size(), 1u);
    ASSERT_EQ(L.lines[0].runs.size(), 2u);
    EXPECT_EQ(L.lines[0].runs[0].size(), 2u);
    EXPECT_EQ(L.lines[0].runs[1].size(), 2u);
    EXPECT_TRUE(L.bars.empty());
}

// The sizes 1, 2 and 1 add up to 4, so the spans are 90, 180 and 90 degrees. The first slice
// starts at 90, straight up, and negative spans turn clockwise, which gives the starts 90, 0 and
// -180. Empty and zero points make no slice, so point numbers 1 and 3 are skipped.
TEST(ChartPie, SliceAngles)
{
    Chart chart;
    ChartSeries& s = chart.addSeries(SeriesKind::Pie);
    s.add(1);
    s.addNull();
    s.add(2);
    s.add(0);
    s.add(-1); // a pie shows sizes, whatever the sign
    std::vector<PieSlice> sl = pieSlices(s, PageRange{0, s.count()});
    ASSERT_EQ(sl.size(), 3u);
    const int points[] = {0, 2, 4};
    const double starts[] = {90, 0, -180};
    const double spans[] = {-90, -180, -90};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sl[i].point, points[i]);
        EXPECT_DOUBLE_EQ(sl[i].startAngle, starts[i]);
        EXPECT_DOUBLE_EQ(sl[i].spanAngle, spans[i]);
    }
    EXPECT_TRUE(pieSlices(s, PageRange{1, 1}).empty()) << "a page of empty points has no slices";
    // Adding either value to the total would make it NaN or infinite and spoil every angle, so
    // both must stay out of the sum.
    s.add(std::nan(""));
    s.add(INFINITY);
    EXPECT_EQ(pieSlices(s, PageRange{0, s.count()}).size(), 3u) << "values that are no number leave the others drawn";
}

TEST(ChartPie, MarkTextsForEveryStyle)
{
    Chart chart;
    ChartSeries& s = chart.addSeries(SeriesKind::Pie);
    s.add(10, QStringLiteral("A"));
    s.add(30, QStringLiteral("B"));
    // A second pie makes the two kinds of percentage differ: B is 30 of 40 in its own pie, 75 %,
    // but 30 of 100 over both, 30 %.
    chart.addSeries(SeriesKind::Pie).add(60, QStringLiteral("C"));
    struct Case {
        MarkStyle style;
        const char* text;
    };
    const Case cases[] = {
        {MarkStyle::Value, "30"},           {MarkStyle::Percent, "75 %"},       {MarkStyle::Label, "B"},
        {MarkStyle::LabelPercent, "B 75 %"}, {MarkStyle::LabelValue, "B 30"},   {MarkStyle::Legend, "B"},
        {MarkStyle::PercentTotal, "30 %"},  {MarkStyle::LabelPercentTotal, "B 30 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.setMarkStyle(c.style);
        ChartLayout L = layoutChart(chart, QRectF(0, 0, 600, 300));
        ASSERT_EQ(L.marks.size(), 3u);
        EXPECT_EQ(L.marks[1].text, QString::fromLatin1(c.text));
        for (const MarkBox& m : L.marks) // the pies shrink to leave room for longer texts
            EXPECT_TRUE(L.bounds.contains(m.rect)) << m.text.toStdString();
    }
    EXPECT_EQ(chartMarkText(s, 0, MarkStyle::Percent, 30, 30), QStringLiteral("33.33 %"));
}

TEST(ChartPie, MarksStandOutsideOnTheSliceSide)
{
    Chart chart;
    chart.setLegendVisible(false);
    ChartSeries& s = chart.addSeries(SeriesKind::Pie);
    // The values add up to 100 and put the slice middles at 72, 18, -72, -171 and -243 degrees:
    // three marks on the right, two on the left.
    for (double v : {10.0, 20.0, 30.0, 25.0, 15.0})
        s.add(v, QStringLiteral("slice"));
    s.setCircled(true);
    for (bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "flat");
        chart.setView3D(threeD);
        ChartLayout L = layoutChart(chart, QRectF(0, 0, 500, 400));
        ASSERT_EQ(L.pies.size(), 1u);
        const PieGeometry& g = L.pies[0];
        ASSERT_EQ(L.marks.size(), g.slices.size());
        const QPointF c = g.rect.center();
        for (std::size_t k = 0; k < g.slices.size(); ++k) {
            const MarkBox& m = L.marks[k];
            double a = g.slices[k].midAngle() * M_PI / 180;
            if (std::cos(a) > 0.01) {
                EXPECT_GE(m.rect.left(), c.x());
            }
            if (std::cos(a) < -0.01) {
                EXPECT_LE(m.rect.right(), c.x());
            }
            // The box's anchor lies outside the top face's ellipse.
            double ex = (m.to.x() - c.x()) / (g.rect.width() / 2);
            double ey = (m.to.y() - c.y()) / (g.rect.height() / 2);
            // Dividing the offsets by the half axes turns the ellipse into a unit circle, so a sum
            // above 1 means outside, also for the flattened 3-D pie.
            EXPECT_GT(ex * ex + ey * ey, 1.0);
            EXPECT_TRUE(L.bounds.contains(m.rect));
        }
        if (threeD) {
            EXPECT_GT(g.depth, 0);
            EXPECT_LT(g.rect.height(), g.rect.width()) << "a 3-D pie is seen at a slant";
        } else {
            EXPECT_DOUBLE_EQ(g.rect.height(), g.rect.width()) << "circled and flat: round";
        }
    }
    s.setMarksVisible(false);
    EXPECT_TRUE(layoutChart(chart, QRectF(0, 0, 500, 400)).marks.empty());
}

TEST(ChartPie, EqualRadiusAcrossCharts)
{
    Chart small, large;
    for (Chart* c : {&small, &large}) {
        ChartSeries& s = c->addSeries(SeriesKind::Pie);
        s.setCircled(true);
        s.add(1, QStringLiteral("a"));
        s.add(3, QStringLiteral("b"));
    }
    const QRect smallRect(0, 0, 300, 250), largeRect(0, 0, 700, 500);
    QSizeF rs = small.naturalPieRadii(smallRect).at(0);
    QSizeF rl = large.naturalPieRadii(largeRect).at(0);
    ASSERT_LT(rs.width(), rl.width());
    // The smaller natural radii fit into both charts, so the minimum is what they can share.
    double rx = std::min(rs.width(), rl.width()), ry = std::min(rs.height(), rl.height());
    small.series(0).setCustomRadius(rx, ry);
    large.series(0).setCustomRadius(rx, ry);
    QRectF a = layoutChart(small, QRectF(smallRect)).pies.at(0).rect;
    QRectF b = layoutChart(large, QRectF(largeRect)).pies.at(0).rect;
    EXPECT_DOUBLE_EQ(a.width(), b.width());
    EXPECT_DOUBLE_EQ(a.height(), b.height());
    // If custom radii fed back into the natural ones, equalizing again for larger charts could
    // never let the pies grow.
    EXPECT_EQ(large.naturalPieRadii(largeRect).at(0), rl) << "natural radii ignore the custom ones";
}

TEST(ChartPie, LegendListsSlicesWithTheirColours)
{
    Chart chart;
    chart.setPalette({Qt::red, Qt::blue, Qt::green});
    ChartSeries& s = chart.addSeries(SeriesKind::Bar);
    s.setColor(Qt::red);
    s.add(4, QStringLiteral("a"), Qt::red);    // the series' own colour: none of its own
    s.add(5, QStringLiteral("b"), Qt::magenta); // the caller's colour
    s.add(6, QStringLiteral("c"));
    s.setKind(SeriesKind::Pie);
    // A point now shows its own colour if it has one, otherwise the palette entry at its index: c
    // takes green at index 2, while b keeps magenta instead of blue.
    s.setColorEachPoint(true);
    ChartLayout L = layoutChart(chart, QRectF(0, 0, 500, 300));
    ASSERT_EQ(L.legendItems.size(), 3u);
    EXPECT_EQ(L.legendItems[1].text, QStringLiteral("b"));
    EXPECT_EQ(L.legendItems[0].color, QColor(Qt::red));
    EXPECT_EQ(L.legendItems[1].color, QColor(Qt::magenta));
    EXPECT_EQ(L.legendItems[2].color, QColor(Qt::green));
    EXPECT_EQ(L.pies.at(0).slices.size(), 3u) << "changing the kind keeps the points";

    // The round trip drops colours given to single points, so b loses its magenta.
    s.setColorEachPoint(false);
    s.setColorEachPoint(true);
    EXPECT_EQ(s.pointColor(1), QColor(Qt::blue)) << "off and on again assigns the palette";
    s.setColorEachPoint(false);
    EXPECT_EQ(s.pointColor(2), QColor(Qt::red));

    chart.setAllKinds(SeriesKind::Line);
    ChartLayout line = layoutChart(chart, QRectF(0, 0, 500, 300));
    ASSERT_EQ(line.legendItems.size(), 1u) << "one entry per series once the points share a colour";
    EXPECT_TRUE(line.legendItems[0].line);
}
