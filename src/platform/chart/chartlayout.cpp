/*
 * Turns a Chart and a rectangle into a ChartLayout: pixel positions for everything chart.cpp then
 * paints, with no painting here. layoutChartImpl() cuts the area down step by step, taking title
 * lines from the top, foot lines from the bottom and the legend from the right, and hands the rest
 * to layoutPies() or layoutAxes(). One pie series is enough to make the whole chart a pie chart,
 * and series of other kinds are then not placed. The page range is worked out before the legend
 * and the series, because both cover only the points of the current page. Measuring uses the same
 * font functions as drawing, so a font changed in one of them changes both together.
 */
#include "platform/chart/chartlayout.h"

#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace pm {

namespace {

constexpr double outerMargin = 8;
// The part of a category's slot that its bars fill; the remaining 0.3 is the gap between groups.
constexpr double barGroupShare = 0.7;
// A 3-D pie is seen from above at a slant: its top face is this much flatter than wide, and
// its side this deep in terms of the vertical radius.
constexpr double pieTilt = 0.55;
// The tilt applies only to circled pies; others take their two radii from the area. The thickness
// applies to each 3-D pie.
constexpr double pieThickness = 0.25;

bool isTiny(double v, double scale)
{
    return std::fabs(v) < 1e-9 * std::max(1.0, std::fabs(scale));
}

} // namespace

// Sized in pixels, so text takes the same share of the layout whatever the device's resolution.
// QFont needs a pixel size above 0, hence the lower bound.
QFont chartTitleFont(const Chart& chart)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, chart.titleFontPixels()));
    return f;
}

QFont chartLabelFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    return f;
}

QFont chartMarkFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    return f;
}

// Rounds up, so a part-filled last page counts: 10 points at 4 per page give (10 + 3) / 4 = 3. An
// empty chart still has one page, which keeps clamps to 1..count valid.
int chartPageCount(int points, int perPage)
{
    if (perPage <= 0 || points <= 0)
        return 1;
    return (points + perPage - 1) / perPage;
}

// The range is zero-based and lies within the points. 10 points at 4 per page on page 3 give first
// 8 and count 2. It is measured on the longest series, so callers must cut its end to each series'
// own count.
PageRange chartPageRange(int points, int perPage, int page)
{
    points = std::max(0, points);
    if (perPage <= 0)
        return {0, points};
    int p = std::clamp(page, 1, chartPageCount(points, perPage));
    PageRange r;
    r.first = (p - 1) * perPage;
    r.count = std::clamp(points - r.first, 0, perPage);
    return r;
}

// Finds the smallest step of 1, 2, 5 or 10 times a power of ten that divides the range into at
// most maxTicks steps. A range of 97 with 5 steps gives raw 19.4 and magnitude 10, so 10 is too
// small and 20 is taken. A range that is zero, negative, NaN or infinite gives 1.
double niceIncrement(double range, int maxTicks)
{
    if (!(range > 0) || !std::isfinite(range))
        return 1;
    double raw = range / std::max(1, maxTicks);
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // The small tolerance keeps a raw step that is already round from jumping to the next size
    // through a rounding error.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * magnitude >= raw * (1 - 1e-12))
            return m * magnitude;
    return 10 * magnitude;
}

// Ends the caller sets are kept when usable; automatic ends move outwards to a whole step. Data
// from 0 to 97 with maxTicks 5 gives step 20, ends 0 and 100 and ticks 0, 20, 40, 60, 80, 100.
// maxTicks limits the steps, so there can be one tick more. For ordinary finite ends the maximum
// comes out above the minimum, which axisPixel() needs for its division.
AxisScale computeAxisScale(const ChartAxis& axis, double dataMin, double dataMax, int maxTicks)
{
    AxisScale s;
    s.logarithmic = axis.logarithmic;
    s.inverted = axis.inverted;
    maxTicks = std::max(1, maxTicks);
    // layoutAxes() replaces an empty range itself, but this function does not depend on that:
    // reversed or non-finite data limits become 0 to 1.
    if (!std::isfinite(dataMin) || !std::isfinite(dataMax) || dataMin > dataMax) {
        dataMin = 0;
        dataMax = 1;
    }
    const bool autoMin = axis.minimumIsAutomatic();
    const bool autoMax = axis.maximumIsAutomatic();

    if (s.logarithmic) {
        // A logarithm needs positive limits. Data from 0 to 500 starts a decade below the maximum,
        // at 50, which rounds down to 10, and ends at 1000. Without any positive value the scale
        // runs from 1 to 10.
        double lo = dataMin > 0 ? dataMin : (dataMax > 0 ? dataMax / 10 : 1);
        double hi = dataMax > 0 ? dataMax : 10;
        double autoLo = std::pow(10.0, std::floor(std::log10(lo)));
        double autoHi = std::pow(10.0, std::ceil(std::log10(hi)));
        if (autoHi <= autoLo)
            autoHi = autoLo * 10;
        // A typed minimum of zero or less has no logarithm, so the automatic one takes its place.
        s.minimum = autoMin || !(axis.minimum > 0) || !std::isfinite(axis.minimum) ? autoLo : axis.minimum;
        s.maximum = autoMax || !std::isfinite(axis.maximum) ? autoHi : axis.maximum;
        if (!(s.maximum > s.minimum))
            s.maximum = s.minimum * 10;
        s.increment = 0;
        // The tolerance keeps a limit that is an exact power of ten within its own decade when
        // log10 is slightly off.
        int firstDecade = static_cast<int>(std::ceil(std::log10(s.minimum) - 1e-9));
        int lastDecade = static_cast<int>(std::floor(std::log10(s.maximum) + 1e-9));
        // Thins the decades to at most maxTicks: from 1 to 1e9 there are 10 decades, and with
        // maxTicks 4 the step is (9 + 4) / 4 = 3, giving 1, 1e3, 1e6 and 1e9.
        int step = std::max(1, (lastDecade - firstDecade + maxTicks) / maxTicks);
        for (int d = firstDecade; d <= lastDecade; d += step)
            s.ticks.push_back(std::pow(10.0, d));
        // One or two decades alone say little about the scale, so 1, 2 and 5 of each decade are
        // used instead: 1 to 10 gets 1, 2, 5, 10. The loop begins a decade early because a minimum
        // of 2 has its first whole decade at 10, yet 2 and 5 belong on the axis.
        if (s.ticks.size() < 3) {
            s.ticks.clear();
            for (int d = firstDecade - 1; d <= lastDecade; ++d)
                for (double m : {1.0, 2.0, 5.0}) {
                    double t = m * std::pow(10.0, d);
                    if (t >= s.minimum * (1 - 1e-9) && t <= s.maximum * (1 + 1e-9))
                        s.ticks.push_back(t);
                }
        }
        return s;
    }

    double lo = autoMin || !std::isfinite(axis.minimum) ? dataMin : axis.minimum;
    double hi = autoMax || !std::isfinite(axis.maximum) ? dataMax : axis.maximum;
    // All values equal, or ends that contradict each other. Only automatic ends give way at first:
    // a constant 50 becomes 45 to 55, a constant 0 becomes -1 to 1. If that does not help, the
    // maximum moves above the minimum even where it was typed.
    if (!(hi > lo)) {
        double spread = lo != 0 ? std::fabs(lo) * 0.1 : 1;
        if (autoMin)
            lo -= spread;
        if (autoMax)
            hi += spread;
        if (!(hi > lo))
            hi = lo + spread;
    }
    double inc = axis.increment > 0 && std::isfinite(axis.increment) ? axis.increment
                                                                     : niceIncrement(hi - lo, maxTicks);
    // A typed step too fine for the height is doubled until it fits: step 1 over a range of 100
    // with maxTicks 10 ends at 16.
    while ((hi - lo) / inc > maxTicks && std::isfinite(inc))
        inc *= 2;
    if (!std::isfinite(inc) || !(inc > 0))
        inc = hi - lo;
    // Rounded only now, since the step had to be known first. The tolerance stops an end already
    // on a step from moving out by a whole further one.
    if (autoMin)
        lo = std::floor(lo / inc + 1e-9) * inc;
    if (autoMax)
        hi = std::ceil(hi / inc - 1e-9) * inc;
    s.minimum = lo;
    s.maximum = hi;
    s.increment = inc;
    // Ticks are multiples of the step, not counted from the minimum: a typed minimum of 3 with
    // step 5 has its first tick at 5. Multiplying for each tick, rather than adding the step again
    // and again, keeps rounding errors from piling up.
    double first = std::ceil(lo / inc - 1e-9);
    // Bounded, so ends typed at the limits of the number range cannot loop for ever.
    for (int k = 0; k <= 2 * maxTicks + 2; ++k) {
        double t = (first + k) * inc;
        if (!std::isfinite(t) || t > hi + inc * 1e-9)
            break;
        s.ticks.push_back(isTiny(t, inc) ? 0.0 : t);
    }
    return s;
}

// Maps the scale's minimum to from and its maximum to to. Callers pass the bottom of the plot as
// from for values, because screen y grows downwards. Values outside the scale land outside the two
// ends, so callers clamp first where that matters; on a logarithmic scale zero and negative values
// are put at the minimum.
double axisPixel(const AxisScale& scale, double value, double from, double to)
{
    double f;
    if (scale.logarithmic) {
        double lmin = std::log10(scale.minimum);
        double lmax = std::log10(scale.maximum);
        f = value > 0 ? (std::log10(value) - lmin) / (lmax - lmin) : 0;
    } else {
        f = (value - scale.minimum) / (scale.maximum - scale.minimum);
    }
    if (scale.inverted)
        f = 1 - f;
    return from + f * (to - from);
}

// Bars of one category stand side by side, centred on it. With a slot of 100 and two bar series
// the group is 70 wide and each bar 35, so the second begins at the centre. The smaller y goes
// first, which keeps the height positive for bars below the origin too.
QRectF barRectangle(double xCentre, double slot, int barSeries, int seriesIndex, double originY, double valueY)
{
    double group = slot * barGroupShare;
    double width = group / std::max(1, barSeries);
    double left = xCentre - group / 2 + seriesIndex * width;
    return QRectF(QPointF(left, std::min(originY, valueY)), QPointF(left + width, std::max(originY, valueY)));
}

// Slices start at twelve o'clock and go clockwise, hence 90 and negative spans: values 1 and 3
// give spans of -90 and -270. Negative values count by their size. Null, zero and non-finite
// points get no slice, so a slice's index differs from its point's, and s.point must be used to
// find the point. Without a total above zero the list is empty.
std::vector<PieSlice> pieSlices(const ChartSeries& series, const PageRange& range)
{
    std::vector<PieSlice> slices;
    double total = 0;
    int end = std::min(series.count(), range.first + range.count);
    for (int i = range.first; i < end; ++i)
        if (!series.point(i).isNull && std::isfinite(series.point(i).value))
            total += std::fabs(series.point(i).value);
    if (!(total > 0) || !std::isfinite(total))
        return slices;
    double angle = 90;
    for (int i = range.first; i < end; ++i) {
        const ChartPoint& p = series.point(i);
        double v = std::fabs(p.value);
        if (p.isNull || v == 0 || !std::isfinite(v))
            continue;
        PieSlice s;
        s.point = i;
        s.startAngle = angle;
        s.spanAngle = -360.0 * v / total;
        s.value = v;
        angle += s.spanAngle;
        slices.push_back(s);
    }
    return slices;
}

// Up to three decimals in the default locale, without trailing zeros: 2.5 stays 2.5 and 1200 is
// 1200.
QString chartNumberText(double v)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = loc.toString(v, 'f', 3);
    const QString point = loc.decimalPoint();
    // Zeros are cut only where there is a decimal point, and the cutting stops at that point, so
    // the zeros of 1200 itself survive.
    if (t.contains(point)) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(point))
            t.chop(point.size());
    }
    // A small negative such as -0.0001 rounds to -0.000 and would be left as a zero with a sign.
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

// The two totals make the difference between the percent styles: a value of 25 in a series of 50
// and a chart of 200 is "50 %" as Percent and "12.5 %" as PercentTotal. A point without a label
// goes by its number in the whole series, counted from 1. A total of zero gives "0 %" rather than
// a division by zero.
QString chartMarkText(const ChartSeries& series, int point, MarkStyle style, double seriesTotal, double chartTotal)
{
    const ChartPoint& p = series.point(point);
    const QString label = p.label.isEmpty() ? QString::number(point + 1) : p.label;
    auto percent = [&](double total) {
        double pc = total > 0 ? std::fabs(p.value) / total * 100 : 0;
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        QString t = loc.toString(pc, 'f', 2);
        const QString dp = loc.decimalPoint();
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(dp))
            t.chop(dp.size());
        return t + QStringLiteral(" %");
    };
    switch (style) {
    case MarkStyle::Value: return chartNumberText(p.value);
    case MarkStyle::Percent: return percent(seriesTotal);
    case MarkStyle::Label:
    case MarkStyle::Legend: return label;
    case MarkStyle::LabelPercent: return label + QLatin1Char(' ') + percent(seriesTotal);
    case MarkStyle::LabelValue: return label + QLatin1Char(' ') + chartNumberText(p.value);
    case MarkStyle::PercentTotal: return percent(chartTotal);
    case MarkStyle::LabelPercentTotal: return label + QLatin1Char(' ') + percent(chartTotal);
    }
    return QString();
}

// The gap lengthens both radii, so a positive one lies outside the rim and a negative one inside.
// For a pie 200 by 100 around the origin, angle 90 and gap 10 give (0, -60).
QPointF pieRimPoint(const QRectF& pieRect, double angle, double gap)
{
    double a = angle * M_PI / 180;
    QPointF c = pieRect.center();
    // Screen y grows downwards, angles count counter-clockwise.
    return QPointF(c.x() + (pieRect.width() / 2 + gap) * std::cos(a),
                   c.y() - (pieRect.height() / 2 + gap) * std::sin(a));
}

namespace {

// Sums sizes and skips the same points as pieSlices(), so the percentages in the marks agree with
// the slices.
double seriesPageTotal(const ChartSeries& s, const PageRange& r)
{
    double t = 0;
    int end = std::min(s.count(), r.first + r.count);
    for (int i = r.first; i < end; ++i)
        if (!s.point(i).isNull && std::isfinite(s.point(i).value))
            t += std::fabs(s.point(i).value);
    return t;
}

// Lists points instead of series for pies and for a single series coloured point by point, as one
// colour could not stand for either. With several pies the first one supplies the names and
// colours for all. Point items follow the page, series items do not.
std::vector<LegendItem> legendItems(const Chart& chart, bool pieMode, const PageRange& r)
{
    std::vector<LegendItem> items;
    const ChartSeries* perPoint = nullptr;
    if (pieMode) {
        for (int i = 0; i < chart.seriesCount() && !perPoint; ++i)
            if (chart.series(i).kind() == SeriesKind::Pie)
                perPoint = &chart.series(i);
    } else if (chart.seriesCount() == 1 && chart.series(0).colorEachPoint()) {
        perPoint = &chart.series(0);
    }
    if (perPoint) {
        int end = std::min(perPoint->count(), r.first + r.count);
        for (int i = r.first; i < end; ++i) {
            const ChartPoint& p = perPoint->point(i);
            items.push_back({p.label.isEmpty() ? chartNumberText(p.value) : p.label, perPoint->pointColor(i), false});
        }
        return items;
    }
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const ChartSeries& s = chart.series(i);
        items.push_back({s.legendTitle(), s.color(), s.kind() == SeriesKind::Line});
    }
    return items;
}

// The alignment says which edge of the box touches p: AlignBottom puts the box above p, AlignLeft
// puts it to the right. A direction without a flag is centred. The additions to width and height
// are the padding around the text.
QRectF markBoxAt(const QFontMetricsF& fm, const QString& text, QPointF p, Qt::Alignment align)
{
    QSizeF size(fm.horizontalAdvance(text) + 6, fm.height() + 2);
    QRectF box(QPointF(0, 0), size);
    if (align & Qt::AlignLeft)
        box.moveLeft(p.x());
    else if (align & Qt::AlignRight)
        box.moveRight(p.x());
    else
        box.moveLeft(p.x() - size.width() / 2);
    if (align & Qt::AlignBottom)
        box.moveBottom(p.y());
    else if (align & Qt::AlignTop)
        box.moveTop(p.y());
    else
        box.moveTop(p.y() - size.height() / 2);
    return box;
}

// Divides the area into equal cells side by side, one per pie series, and fits each pie into its
// cell after keeping back a border for the marks.
void layoutPies(const Chart& chart, ChartLayout& L, const QRectF& area, bool useCustom)
{
    std::vector<int> pies;
    for (int i = 0; i < chart.seriesCount(); ++i)
        if (chart.series(i).kind() == SeriesKind::Pie)
            pies.push_back(i);
    if (pies.empty())
        return;
    QFontMetricsF fm(chartMarkFont());
    // Covers the pie series only, since others are not shown in this mode; layoutAxes() totals all
    // series.
    double chartTotal = 0;
    for (int i : pies)
        chartTotal += seriesPageTotal(chart.series(i), L.pageRange);
    double cellWidth = area.width() / static_cast<double>(pies.size());
    for (std::size_t k = 0; k < pies.size(); ++k) {
        const ChartSeries& s = chart.series(pies[k]);
        QRectF cell(area.left() + cellWidth * static_cast<double>(k), area.top(), cellWidth, area.height());
        PieGeometry g;
        g.series = pies[k];
        g.slices = pieSlices(s, L.pageRange);
        // Either empty or one text per slice in the same order; the loop that places the marks
        // relies on the shared index.
        std::vector<QString> texts;
        double widest = 0;
        if (s.marksVisible()) {
            double total = seriesPageTotal(s, L.pageRange);
            for (const PieSlice& sl : g.slices) {
                texts.push_back(chartMarkText(s, sl.point, s.markStyle(), total, chartTotal));
                widest = std::max(widest, fm.horizontalAdvance(texts.back()) + 6);
            }
        }
        // Room for the widest text and its arrow, but at most a quarter of the cell on each side,
        // so long labels cannot squeeze the pie away.
        double mx = s.marksVisible() ? std::min(widest + 14, cell.width() / 4) : 4;
        double my = s.marksVisible() ? fm.height() + 14 : 4;
        QRectF room = cell.adjusted(mx, my, -mx, -my);
        double w = std::max(0.0, room.width());
        double h = std::max(0.0, room.height());
        double rx, ry;
        if (chart.view3D()) {
            if (s.circled()) {
                // The height must hold the face (2 ry) and the side (0.25 ry), with ry being 0.55
                // rx. For a room of 300 by 200 the height would allow 161.6 but the width only
                // 150, so rx is 150 and ry 82.5.
                rx = std::min(w / 2, h / ((2 + pieThickness) * pieTilt));
                ry = rx * pieTilt;
            } else {
                rx = w / 2;
                ry = h / (2 + pieThickness);
            }
        } else if (s.circled()) {
            rx = ry = std::min(w, h) / 2;
        } else {
            rx = w / 2;
            ry = h / 2;
        }
        // Custom radii replace the result one direction at a time and are not fitted to the cell.
        // This comes before the depth is computed, so the side follows the final vertical radius.
        if (useCustom && s.customHorizontalRadius() > 0)
            rx = s.customHorizontalRadius();
        if (useCustom && s.customVerticalRadius() > 0)
            ry = s.customVerticalRadius();
        g.depth = chart.view3D() ? ry * pieThickness : 0;
        // Moves the face up by half the side's depth, so that face and side together are centred
        // in the room.
        QPointF c = room.center() - QPointF(0, g.depth / 2);
        g.rect = QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
        for (const PieSlice& sl : g.slices)
            g.colors.push_back(s.pointColor(sl.point));
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const PieSlice& sl = g.slices[j];
            double a = sl.midAngle();
            double sinA = std::sin(a * M_PI / 180);
            // Labels below the middle clear the pie's side as well.
            QRectF rim = g.rect;
            // Lowering only the bottom edge also shifts the centre and lengthens the vertical
            // radius by half the depth each, so the lowest point moves by the full depth.
            if (sinA < 0)
                rim.setBottom(rim.bottom() + g.depth);
            MarkBox m;
            m.series = g.series;
            m.text = texts[j];
            m.from = pieRimPoint(rim, a, -2);
            m.to = pieRimPoint(rim, a, 10);
            // The box grows away from the pie: to the right of the arrow's end on the right half,
            // to the left on the left half.
            Qt::Alignment align = std::cos(a * M_PI / 180) >= 0 ? Qt::AlignLeft : Qt::AlignRight;
            m.rect = markBoxAt(fm, m.text, m.to, align | Qt::AlignVCenter);
            L.marks.push_back(m);
        }
        L.pies.push_back(std::move(g));
    }
}

// The sizes depend on one another, which fixes the order: label height gives the plot's height,
// that gives the number of ticks, the ticks give the width of the value labels, and only then are
// the left edge and the slot width known. Bars, lines and marks come last, as they need both
// scales and the final plot.
void layoutAxes(const Chart& chart, ChartLayout& L, const QRectF& inner)
{
    QFontMetricsF fm(chartLabelFont());
    QFontMetricsF mfm(chartMarkFont());
    const ChartAxis& bottom = chart.axis(AxisId::Bottom);
    const ChartAxis& left = chart.axis(AxisId::Left);
    const PageRange r = L.pageRange;

    // Category scale: one slot per point of the page.
    AxisScale& cat = L.categoryScale;
    cat.inverted = bottom.inverted;
    // Half a category of margin on both sides leaves room for the outer bars. A page with first 8
    // and count 2 runs from 8.5 to 10.5, with its points at 9 and 10.
    cat.minimum = bottom.minimumIsAutomatic() ? r.first + 0.5 : bottom.minimum;
    cat.maximum = bottom.maximumIsAutomatic() ? r.first + std::max(1, r.count) + 0.5 : bottom.maximum;
    if (!(cat.maximum > cat.minimum) || !std::isfinite(cat.maximum - cat.minimum))
        cat.maximum = cat.minimum + 1;
    cat.increment = bottom.increment >= 1 && bottom.increment < 1e6 ? std::floor(bottom.increment) : 1;

    double lo = INFINITY, hi = -INFINITY;
    bool anyBar = false;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const ChartSeries& s = chart.series(i);
        anyBar = anyBar || s.kind() == SeriesKind::Bar;
        int end = std::min(s.count(), r.first + r.count);
        for (int j = r.first; j < end; ++j) {
            const ChartPoint& p = s.point(j);
            if (p.isNull || !std::isfinite(p.value))
                continue;
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
    }
    // Still reversed when the page has no usable value, and an empty grid from 0 to 1 is shown.
    if (lo > hi) {
        lo = 0;
        hi = 1;
    }
    // Bars grow from zero, so zero must be on the scale or their lengths would mislead. A
    // logarithmic scale has no zero; there they grow from the minimum.
    if (anyBar && !left.logarithmic) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }

    // The first series with a text for the point names the category, so series that share
    // categories need the labels only once.
    auto labelOf = [&](int index) {
        for (int i = 0; i < chart.seriesCount(); ++i)
            if (index < chart.series(i).count() && !chart.series(i).point(index).label.isEmpty())
                return chart.series(i).point(index).label;
        return QString::number(index + 1);
    };
    std::vector<int> shown;
    for (int j = r.first; j < r.first + r.count; ++j) {
        double x = j + 1;
        if (x >= cat.minimum - 1e-9 && x <= cat.maximum + 1e-9)
            shown.push_back(j);
    }
    double widestLabel = 0;
    for (int j : shown)
        widestLabel = std::max(widestLabel, fm.horizontalAdvance(labelOf(j)));
    const bool turned = bottom.labelAngle == 90;
    double bottomLabelH = (turned ? widestLabel : fm.height()) + 8;
    double bottomTitleH = bottom.title.isEmpty() ? 0 : fm.height() + 4;
    double leftTitleW = left.title.isEmpty() ? 0 : fm.height() + 4;

    QRectF plot = inner;
    plot.setBottom(inner.bottom() - bottomLabelH - bottomTitleH);
    plot.setTop(inner.top() + mfm.height() / 2 + 2);
    // Allows 1.8 line heights per step so that neighbouring value labels do not touch, with at
    // least two steps on a very low plot.
    int maxTicks = std::max(2, static_cast<int>(plot.height() / (fm.height() * 1.8)));
    L.valueScale = computeAxisScale(left, lo, hi, maxTicks);
    double widestValue = 0;
    for (double t : L.valueScale.ticks)
        widestValue = std::max(widestValue, fm.horizontalAdvance(chartNumberText(t)));
    plot.setLeft(inner.left() + leftTitleW + widestValue + 10);
    // Room for the last horizontal label to stand out past the plot.
    plot.setRight(inner.right() - (turned ? 4 : std::min(widestLabel / 2, inner.width() / 6)));
    if (chart.view3D()) {
        // The depth is a twentieth of the shorter side, at most 14 pixels, and comes off the top
        // and right, where the back wall will stand.
        L.depth = std::clamp(std::min(plot.width(), plot.height()) * 0.05, 0.0, 14.0);
        plot.setTop(plot.top() + L.depth);
        plot.setRight(plot.right() - L.depth);
    }
    // Keeps at least a pixel each way, so a tiny rectangle does not give a plot with negative
    // sides.
    if (plot.width() < 1)
        plot.setWidth(1);
    if (plot.height() < 1)
        plot.setHeight(1);
    L.plotRect = plot;

    auto xPixel = [&](double x) { return axisPixel(cat, x, plot.left(), plot.right()); };
    auto yPixel = [&](double v) { return axisPixel(L.valueScale, v, plot.bottom(), plot.top()); };
    // The category scale is linear, so the distance between any two neighbours will do; on an
    // inverted axis it is negative, hence fabs.
    const double slot = std::fabs(xPixel(2) - xPixel(1));

    for (double t : L.valueScale.ticks)
        L.leftLabels.push_back({chartNumberText(t), QPointF(plot.left(), yPixel(t))});
    double need = turned ? fm.height() + 2 : widestLabel + 6;
    // Shows every n-th label so that they do not overlap: 50 pixels needed in slots of 20 gives
    // every third. A larger increment set on the axis wins.
    int step = std::max(static_cast<int>(cat.increment), slot > 0 ? static_cast<int>(std::ceil(need / slot)) : 1);
    for (std::size_t k = 0; k < shown.size(); k += static_cast<std::size_t>(step))
        L.bottomLabels.push_back({labelOf(shown[k]), QPointF(xPixel(shown[k] + 1), plot.bottom())});
    if (!left.title.isEmpty())
        L.leftTitleRect = QRectF(inner.left(), plot.top(), leftTitleW, plot.height());
    if (!bottom.title.isEmpty())
        L.bottomTitleRect = QRectF(plot.left(), inner.bottom() - bottomTitleH, plot.width(), bottomTitleH);

    std::vector<int> barSeries;
    for (int i = 0; i < chart.seriesCount(); ++i)
        if (chart.series(i).kind() == SeriesKind::Bar)
            barSeries.push_back(i);
    double chartTotal = 0;
    for (int i = 0; i < chart.seriesCount(); ++i)
        chartTotal += seriesPageTotal(chart.series(i), r);
    const double vmin = L.valueScale.minimum, vmax = L.valueScale.maximum;
    // Where bars begin: at zero, or at the nearest end of the scale when zero lies outside it.
    // With a typed range of 10 to 50 they start at 10.
    const double originY = yPixel(L.valueScale.logarithmic ? vmin : std::clamp(0.0, vmin, vmax));
    auto inCategory = [&](int j) { return j + 1 >= cat.minimum - 1e-9 && j + 1 <= cat.maximum + 1e-9; };

    for (int i = 0; i < chart.seriesCount(); ++i) {
        const ChartSeries& s = chart.series(i);
        int end = std::min(s.count(), r.first + r.count);
        double total = seriesPageTotal(s, r);
        LineGeometry line;
        line.series = i;
        line.color = s.color();
        std::vector<QPointF> run;
        // Position among the bar series only, so line series between them leave no gap in the
        // group. For a line series the value is not used.
        int barIndex = static_cast<int>(std::find(barSeries.begin(), barSeries.end(), i) - barSeries.begin());
        for (int j = r.first; j < end; ++j) {
            const ChartPoint& p = s.point(j);
            // A gap ends the current run, and the line is not drawn across it: 5, null, 7, 8 gives
            // the runs {5} and {7, 8}. The clear() puts the moved-from vector back into a known
            // state for the next run.
            if (p.isNull || !std::isfinite(p.value) || !inCategory(j)) {
                if (!run.empty())
                    line.runs.push_back(std::move(run));
                run.clear();
                continue;
            }
            // Values past a typed end are drawn at that end; their marks still show the true
            // value.
            double vy = yPixel(std::clamp(p.value, vmin, vmax));
            QPointF top;
            // Whether the point lies on the upper side of the origin on screen, which an inverted
            // axis turns round. It decides which end of the bar carries the mark and whether the
            // mark goes above or below.
            bool up = L.valueScale.inverted ? p.value < 0 : p.value >= 0;
            if (s.kind() == SeriesKind::Bar) {
                QRectF rect =
                    barRectangle(xPixel(j + 1), slot, static_cast<int>(barSeries.size()), barIndex, originY, vy);
                L.bars.push_back({i, j, rect, s.pointColor(j)});
                top = up ? QPointF(rect.center().x(), rect.top()) : QPointF(rect.center().x(), rect.bottom());
                if (up) // above the bar's 3-D top face
                    top += QPointF(L.depth * 0.4, -L.depth * 0.8);
            } else {
                top = QPointF(xPixel(j + 1), vy);
                run.push_back(top);
            }
            if (s.marksVisible()) {
                MarkBox m;
                m.series = i;
                m.text = chartMarkText(s, j, s.markStyle(), total, chartTotal);
                m.from = m.to = top;
                m.rect = markBoxAt(mfm, m.text, up ? top - QPointF(0, 2) : top + QPointF(0, 2),
                                   up ? Qt::AlignBottom : Qt::AlignTop);
                L.marks.push_back(m);
            }
        }
        // The last run has no gap after it to close it.
        if (!run.empty())
            line.runs.push_back(std::move(run));
        if (s.kind() == SeriesKind::Line)
            L.lines.push_back(std::move(line));
    }
}

} // namespace

ChartLayout layoutChartImpl(const Chart& chart, const QRectF& rect, bool useCustomRadius)
{
    ChartLayout L;
    L.bounds = rect;
    QRectF inner = rect.adjusted(outerMargin, outerMargin, -outerMargin, -outerMargin);

    QFontMetricsF tfm(chartTitleFont(chart));
    double y = inner.top();
    for (int i = 0; i < chart.titleLines().size(); ++i) {
        L.titleRects.emplace_back(inner.left(), y, inner.width(), tfm.height());
        y += tfm.height();
    }
    if (!chart.titleLines().isEmpty())
        inner.setTop(y + 4);
    QFontMetricsF fm(chartLabelFont());
    double yb = inner.bottom();
    // From the last line upwards, so the foot rests on the lower margin; inserting at the front
    // keeps rectangle i with line i.
    for (int i = chart.footLines().size() - 1; i >= 0; --i) {
        yb -= fm.height();
        L.footRects.insert(L.footRects.begin(), QRectF(inner.left(), yb, inner.width(), fm.height()));
    }
    if (!chart.footLines().isEmpty())
        inner.setBottom(yb - 4);

    L.pieMode = false;
    for (int i = 0; i < chart.seriesCount(); ++i)
        L.pieMode = L.pieMode || chart.series(i).kind() == SeriesKind::Pie;
    L.pageRange = chartPageRange(chart.pointCount(), chart.maxPointsPerPage(), chart.page());

    if (chart.legendVisible()) {
        L.legendItems = legendItems(chart, L.pieMode, L.pageRange);
        if (!L.legendItems.empty()) {
            double widest = 0;
            for (const LegendItem& it : L.legendItems)
                widest = std::max(widest, fm.horizontalAdvance(it.text));
            double symbol = fm.height();
            double itemH = fm.height() + 4;
            // At most a third of the width, so long names cannot crowd out the plot, and the
            // height is cut to the space there is.
            double w = std::min(widest + symbol + 18, inner.width() / 3);
            double h = std::min(static_cast<double>(L.legendItems.size()) * itemH + 8, inner.height());
            L.legendRect = QRectF(inner.right() - w, inner.center().y() - h / 2, w, h);
            for (std::size_t k = 0; k < L.legendItems.size(); ++k) {
                QRectF item(L.legendRect.left() + 4, L.legendRect.top() + 4 + static_cast<double>(k) * itemH, w - 8,
                            itemH);
                // The half pixel absorbs rounding, so that a last item that just fits is not lost.
                if (item.bottom() > L.legendRect.bottom() + 0.5)
                    break; // the rest does not fit
                L.legendItemRects.push_back(item);
            }
            inner.setRight(L.legendRect.left() - 8);
        }
    }

    if (L.pieMode)
        layoutPies(chart, L, inner, useCustomRadius);
    else
        layoutAxes(chart, L, inner);
    return L;
}

ChartLayout layoutChart(const Chart& chart, const QRectF& rect)
{
    return layoutChartImpl(chart, rect, true);
}

} // namespace pm
