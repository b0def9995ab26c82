/*
 * Paints charts into images and checks that the pixels agree with the geometry from layoutChart.
 * The usual path is to build a chart, render it through renderAndSave, lay it out again for the
 * image's own rectangle and sample pixels at places the layout names. The saved pictures also
 * remain for viewing by eye. The last tests cover file formats and charts that leave almost
 * nothing to draw.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "testsupport.h"
#include <iostream>

#include "platform/chart/chart.h"
#include "platform/chart/chartlayout.h"

using namespace pm;

namespace {

// Rendered pictures go beside the test binary, never into the sources.
QString renderDir()
{
    return pm::test::renderFolder(QStringLiteral("chart"));
}

const QList<QColor> colours = {QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(255, 0, 255), QColor(0, 128, 128),
                               QColor(0, 0, 128),   QColor(128, 0, 0),   QColor(0, 255, 0),   QColor(128, 128, 0),
                               QColor(128, 0, 128), QColor(192, 192, 192), QColor(0, 255, 255), QColor(0, 128, 0),
                               QColor(0, 0, 0)};

// The chart is rendered twice, once for the returned image and once by saveImage, so the pixel
// checks do not depend on the file. EXPECT is used because a gtest ASSERT cannot stand in a
// function that returns a value.
QImage renderAndSave(const Chart& chart, const QSize& size, const char* name)
{
    QImage img = chart.toImage(size);
    QString path = QDir(renderDir()).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    QString error;
    EXPECT_TRUE(chart.saveImage(path, size, &error)) << error.toStdString();
    return img;
}

// The painter must draw what the layout computed: the middle of each bar is in its colour.
void expectBarsPainted(const Chart& chart, const QImage& img)
{
    // The rectangle must equal the one painted into; with another size the bar centres would point
    // at the wrong pixels.
    ChartLayout L = layoutChart(chart, QRectF(img.rect()));
    ASSERT_FALSE(L.bars.empty());
    for (const BarGeometry& b : L.bars) {
        // In a bar under three pixels the centre lies next to an edge and may carry outline or
        // blended colour.
        if (b.rect.height() < 3 || b.rect.width() < 3)
            continue;
        QPoint c = b.rect.center().toPoint();
        EXPECT_EQ(img.pixelColor(c), b.color) << "bar " << b.series << "/" << b.point;
    }
}

} // namespace

TEST(ChartRender, BarChartOfTwoSeries)
{
    Chart chart;
    chart.setPalette(colours);
    chart.setTitleLines({QStringLiteral("Length(Mean)"), QStringLiteral("Length of pupils in cm")});
    chart.setFootLines({QStringLiteral("Class survey")});
    const char* classes[] = {"Boys", "Girls", "Teachers", "Parents"};
    const double m1[] = {162.5, 158, 175.25, 171};
    const double m2[] = {165, 161.5, 0, 168};
    ChartSeries& a = chart.addSeries(SeriesKind::Bar, QStringLiteral("Lineseries1"));
    a.setTitle(QStringLiteral("2025"));
    a.setColor(colours[0]);
    ChartSeries& b = chart.addSeries(SeriesKind::Bar, QStringLiteral("Lineseries2"));
    b.setTitle(QStringLiteral("2026"));
    b.setColor(colours[1]);
    for (int i = 0; i < 4; ++i) {
        a.add(m1[i], QString::fromLatin1(classes[i]), colours[0]);
        if (i == 2)
            b.addNull(QString::fromLatin1(classes[i]));
        else
            b.add(m2[i], QString::fromLatin1(classes[i]), colours[1]);
    }
    // This is a copy, so the title reaches the chart only through the setAxis call that follows.
    ChartAxis bottom = chart.axis(AxisId::Bottom);
    bottom.title = QStringLiteral("Group");
    chart.setAxis(AxisId::Bottom, bottom);
    // The 3-D view is left at its default, which is on, as the pie test shows by its depth. The
    // rectangles in the layout must therefore be the front faces, painted in the plain bar colour.
    QImage img = renderAndSave(chart, QSize(640, 420), "bar-chart");
    expectBarsPainted(chart, img);
}

TEST(ChartRender, LineChart)
{
    Chart chart;
    chart.setView3D(false);
    chart.setTitleText(QStringLiteral("Temperature"));
    ChartSeries& s = chart.addSeries(SeriesKind::Bar, QStringLiteral("Lineseries3"));
    s.setTitle(QStringLiteral("Temperature"));
    s.setColor(colours[3]);
    const double v[] = {4.5, 6, 9.25, 13, 17.5, 20, 22, 21.5, 18, 13.5, 8, 5};
    for (int i = 0; i < 12; ++i) {
        // The empty seventh point splits the twelve into runs of six and five, the two runs
        // asserted further down.
        if (i == 6)
            s.addNull(QString::number(i + 1));
        else
            s.add(v[i], QString::number(i + 1));
    }
    s.setKind(SeriesKind::Line);
    chart.setLegendVisible(false);
    QImage img = renderAndSave(chart, QSize(640, 420), "line-chart");
    ChartLayout L = layoutChart(chart, QRectF(img.rect()));
    ASSERT_EQ(L.lines.size(), 1u);
    ASSERT_EQ(L.lines[0].runs.size(), 2u);
    // Pixels along the first segment carry the line colour.
    QPointF mid = (L.lines[0].runs[0][0] + L.lines[0].runs[0][1]) / 2;
    // The series colour is (0, 128, 128). White would differ from it by 255 + 127 + 127 = 509, far
    // above the limit of 40.
    QColor c = img.pixelColor(mid.toPoint());
    // Antialiased: close to the colour, far from the white wall.
    EXPECT_LT(std::abs(c.red() - 0) + std::abs(c.green() - 128) + std::abs(c.blue() - 128), 40);
}

TEST(ChartRender, ThreeDPie)
{
    Chart chart;
    chart.setPalette(colours);
    chart.setTitleText(QStringLiteral("Transport to school"));
    ChartSeries& s = chart.addSeries(SeriesKind::Pie, QStringLiteral("pieseries0"));
    const char* labels[] = {"Bike", "Bus", "Car", "Walk", "Train"};
    const double counts[] = {42, 18, 11, 23, 6};
    for (int i = 0; i < 5; ++i)
        s.add(counts[i], QString::fromLatin1(labels[i]), colours[i]);
    s.setCircled(true);
    s.setColorEachPoint(true);
    s.setMarkStyle(MarkStyle::LabelPercent);
    QImage img = renderAndSave(chart, QSize(640, 420), "pie-3d");
    ChartLayout L = layoutChart(chart, QRectF(img.rect()));
    ASSERT_EQ(L.pies.size(), 1u);
    const PieGeometry& g = L.pies[0];
    EXPECT_GT(g.depth, 0);
    for (std::size_t k = 0; k < g.slices.size(); ++k) {
        // An ellipse of half the size around the same centre. A point on its rim at a slice's
        // middle angle lies halfway out, well away from the slice's borders, so the exact colour
        // can be expected.
        QRectF half(g.rect.center() - QPointF(g.rect.width() / 4, g.rect.height() / 4), g.rect.size() / 2);
        QPointF inside = pieRimPoint(half, g.slices[k].midAngle(), 0);
        EXPECT_EQ(img.pixelColor(inside.toPoint()), colours[static_cast<int>(k)]) << "slice " << k;
    }
}

TEST(ChartRender, TenBarsWithTurnedLabels)
{
    Chart chart;
    chart.setPalette(colours);
    chart.setTitleText(QStringLiteral("Shoe size"));
    ChartSeries& s = chart.addSeries(SeriesKind::Bar, QStringLiteral("lineseries0"));
    s.setTitle(QStringLiteral("Shoe size"));
    const int counts[] = {1, 3, 7, 12, 15, 11, 8, 4, 2, 1};
    for (int i = 0; i < 10; ++i)
        s.add(counts[i], QStringLiteral("%1 - %2").arg(34 + 2 * i).arg(36 + 2 * i), colours[0]);
    s.setColorEachPoint(true);
    chart.setBottomLabelAngle(90);
    chart.setLegendVisible(false);
    QImage img = renderAndSave(chart, QSize(640, 420), "bar-10-turned");
    expectBarsPainted(chart, img);
    EXPECT_EQ(layoutChart(chart, QRectF(img.rect())).bottomLabels.size(), 10u);
}

TEST(ChartRender, SavesEachPictureFormat)
{
    Chart chart;
    chart.addSeries().add(3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The upper-case, four-letter ending checks that the format is recognised whatever its case.
    // An image that cannot be read back has size 0 x 0, so the size check covers decoding too.
    for (const char* name : {"c.png", "c.bmp", "c.jpg", "c.JPEG"}) {
        SCOPED_TRACE(name);
        QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(chart.saveImage(path, QSize(200, 150)));
        QImage back(path);
        EXPECT_EQ(back.size(), QSize(200, 150));
    }
    QString error;
    // An unknown ending must be refused before a file is created. The later call, into a folder
    // that does not exist, must fail as well and not create that folder.
    EXPECT_FALSE(chart.saveImage(dir.filePath(QStringLiteral("c.xyz")), QSize(200, 150), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("c.xyz"))));
    EXPECT_FALSE(chart.saveImage(dir.filePath(QStringLiteral("missing/c.png")), QSize(200, 150), &error));
}

TEST(ChartRender, TinyAndEmptyChartsDoNotFail)
{
    Chart empty;
    EXPECT_EQ(empty.toImage(QSize(50, 40)).size(), QSize(50, 40));
    Chart chart;
    ChartSeries& s = chart.addSeries(SeriesKind::Pie);
    // A zero and an empty point leave the pie with no slices, so there is no total to divide by.
    s.add(0);
    s.addNull();
    chart.toImage(QSize(3, 3));
    s.setKind(SeriesKind::Bar);
    // The same points now meet a logarithmic axis, on which the value 0 has no position.
    ChartAxis log;
    log.logarithmic = true;
    chart.setAxis(AxisId::Left, log);
    chart.toImage(QSize(3, 3));
    ChartAxis extreme;
    extreme.automatic = extreme.automaticMinimum = extreme.automaticMaximum = false;
    // The distance between these ends overflows a double, and NaN and 1e300 are added below, so
    // pixel positions must cope with values that are not finite.
    extreme.minimum = -1e308;
    extreme.maximum = 1e308;
    chart.setAxis(AxisId::Left, extreme);
    s.add(std::nan(""));
    s.add(1e300);
    chart.toImage(QSize(300, 200));
    // Nothing is compared for these pictures; the test passes by getting here without a crash or a
    // hang.
    SUCCEED();
}
