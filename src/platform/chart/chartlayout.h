#pragma once
// Geometry of a chart, computed without painting: axis ranges and ticks, bar rectangles, pie
// slices and their mark positions, legend and title places, paging. The painter only draws what
// these functions return, so tests check the picture's geometry here.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "platform/chart/chart.h"

namespace pm {

// Fonts of the chart parts, in pixels so the layout is the same on every device.
QFont chartTitleFont(const Chart& chart);
QFont chartLabelFont();
QFont chartMarkFont();

// --- paging --------------------------------------------------------------------------------
int chartPageCount(int points, int perPage);
struct PageRange {
    int first = 0; // index of the first point on the page
    int count = 0;
};
PageRange chartPageRange(int points, int perPage, int page);

// --- axes ----------------------------------------------------------------------------------
struct AxisScale {
    double minimum = 0;
    double maximum = 1;
    double increment = 0; // logarithmic: 0
    std::vector<double> ticks;
    bool logarithmic = false;
    bool inverted = false;
};

// A 1-2-5 step that gives at most maxTicks intervals over range.
double niceIncrement(double range, int maxTicks);

// The scale of an axis over data from dataMin to dataMax. Automatic ends are rounded out to the
// increment (decades on a logarithmic axis); a fixed increment that would crowd more than
// maxTicks ticks is doubled until it fits. Never returns an empty or reversed range.
AxisScale computeAxisScale(const ChartAxis& axis, double dataMin, double dataMax, int maxTicks);

// Pixel of value on a scale drawn from pixel `from` (minimum end) to `to` (maximum end);
// inverted swaps the ends. Non-positive values on a logarithmic scale map to its minimum.
double axisPixel(const AxisScale& scale, double value, double from, double to);

// --- bars ----------------------------------------------------------------------------------
// Rectangle of a bar: the category slot centred on xCentre of width slot holds one bar of each
// of barSeries side by side, 70 % of the slot together; y from origin pixel to value pixel.
QRectF barRectangle(double xCentre, double slot, int barSeries, int seriesIndex, double originY, double valueY);

// --- pies ----------------------------------------------------------------------------------
struct PieSlice {
    int point = 0;
    double startAngle = 0; // degrees, counter-clockwise from three o'clock
    double spanAngle = 0;
    double value = 0; // the absolute value the slice stands for
    double midAngle() const { return startAngle + spanAngle / 2; }
};
// Slices of the non-empty, non-zero points on one page, starting at 90° (twelve o'clock) and
// running clockwise as a reader expects, so spans are negative.
std::vector<PieSlice> pieSlices(const ChartSeries& series, const PageRange& range);

// Text of a value mark in style, with total the sum of all series' absolute values on the page.
QString chartMarkText(const ChartSeries& series, int point, MarkStyle style, double seriesTotal, double chartTotal);
QString chartNumberText(double v);

// Point on the ellipse of pieRect at angle (degrees), pushed out by gap pixels.
QPointF pieRimPoint(const QRectF& pieRect, double angle, double gap);

// --- whole chart ---------------------------------------------------------------------------
struct LegendItem {
    QString text;
    QColor color;
    bool line = false; // drawn as a line sample rather than a square
};

struct AxisLabel {
    QString text;
    QPointF anchor; // where the label's tick meets the axis
};

struct MarkBox {
    int series = 0;
    QString text;
    QRectF rect;
    QPointF from, to; // arrow from the slice rim to the box (pies only; from == to otherwise)
};

struct BarGeometry {
    int series = 0;
    int point = 0;
    QRectF rect;
    QColor color;
};

struct LineGeometry {
    int series = 0;
    QColor color;
    std::vector<std::vector<QPointF>> runs; // broken at empty points
};

struct PieGeometry {
    int series = 0;
    QRectF rect;      // the ellipse of the top face
    double depth = 0; // 3-D thickness below it
    std::vector<PieSlice> slices;
    std::vector<QColor> colors;
};

struct ChartLayout {
    QRectF bounds;
    std::vector<QRectF> titleRects;
    std::vector<QRectF> footRects;
    QRectF legendRect;
    std::vector<LegendItem> legendItems;
    std::vector<QRectF> legendItemRects;
    bool pieMode = false;
    QRectF plotRect;  // front of the plot area
    double depth = 0; // 3-D offset of the back wall (right and up)
    PageRange pageRange;
    AxisScale valueScale;
    AxisScale categoryScale;
    std::vector<AxisLabel> leftLabels;
    std::vector<AxisLabel> bottomLabels;
    QRectF leftTitleRect;
    QRectF bottomTitleRect;
    std::vector<BarGeometry> bars;
    std::vector<LineGeometry> lines;
    std::vector<PieGeometry> pies;
    std::vector<MarkBox> marks;
};

ChartLayout layoutChart(const Chart& chart, const QRectF& rect);

} // namespace pm
