/*
 * Holds the chart model's setters and paints a chart on any QPainter. Every change of state ends
 * in Chart::touch(), directly or through a series' own touch(), which raises the revision and
 * tells the views. Drawing reads the model but never changes it: draw() asks layoutChart() for a
 * finished ChartLayout of rectangles, slices, bars and texts, and the helpers here only paint what
 * it contains. toImage() and saveImage() go through the same draw(), so a picture file shows what
 * the screen shows. Order matters in draw(), since later parts cover earlier ones: texts, then
 * pies or axes with their series, then marks, then the legend.
 */
#include "platform/chart/chart.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/chart/chartlayout.h"

namespace pm {

// Defined in chartlayout.cpp. The flag decides whether a series' custom pie radii replace the
// natural ones: naturalPieRadii() passes false, while draw() goes through layoutChart(), which
// passes true.
ChartLayout layoutChartImpl(const Chart& chart, const QRectF& rect, bool useCustomRadius);

// Switching off clears only the master flag. Both ends stay automatic until their own flags are
// cleared too, because minimumIsAutomatic() and maximumIsAutomatic() accept either flag.
void ChartAxis::setAutomatic(bool on)
{
    automatic = on;
    if (on) {
        automaticMinimum = true;
        automaticMaximum = true;
        increment = 0;
    }
}

// --- series --------------------------------------------------------------------------------

void ChartSeries::touch()
{
    if (owner_)
        owner_->touch();
}

void ChartSeries::setName(const QString& n)
{
    name_ = n;
    touch();
}
void ChartSeries::setTitle(const QString& t)
{
    title_ = t;
    touch();
}
void ChartSeries::setKind(SeriesKind k)
{
    kind_ = k;
    touch();
}
void ChartSeries::setColor(const QColor& c)
{
    color_ = c;
    touch();
}

// The points' own colours are dropped only on switching off; switching on leaves them, so points
// that carry a colour keep it and the others fall back to the palette in pointColor().
void ChartSeries::setColorEachPoint(bool on)
{
    colorEachPoint_ = on;
    if (!on)
        for (ChartPoint& p : points_)
            p.color = QColor();
    touch();
}

void ChartSeries::setMarksVisible(bool on)
{
    marksVisible_ = on;
    touch();
}
void ChartSeries::setMarkStyle(MarkStyle s)
{
    markStyle_ = s;
    touch();
}
void ChartSeries::setMarksArrowColor(const QColor& c)
{
    arrowColor_ = c;
    touch();
}
void ChartSeries::setCircled(bool on)
{
    circled_ = on;
    touch();
}

// Negative, infinite and NaN radii all become 0, which the layout reads as "no custom radius".
// Each direction is stored on its own, so one may be set without the other.
void ChartSeries::setCustomRadius(double horizontal, double vertical)
{
    customXRadius_ = std::isfinite(horizontal) ? std::max(0.0, horizontal) : 0;
    customYRadius_ = std::isfinite(vertical) ? std::max(0.0, vertical) : 0;
    touch();
}

// The colour is compared with the series' colour at this moment. A later setColor() therefore
// recolours the points added in the old series colour but not those that kept one of their own.
void ChartSeries::add(double value, const QString& label, const QColor& color)
{
    ChartPoint p;
    p.value = value;
    p.label = label;
    if (color.isValid() && color != color_)
        p.color = color;
    points_.push_back(p);
    touch();
}

// The point still takes an index, so the points after it keep their category; its value stays 0
// and is skipped by the layout's totals and ranges.
void ChartSeries::addNull(const QString& label)
{
    ChartPoint p;
    p.isNull = true;
    p.label = label;
    points_.push_back(p);
    touch();
}

// The chart's page number is left as it is here. chartPageRange() clamps the page again when the
// layout is made, so a page beyond the shorter data still gives a valid range.
void ChartSeries::clear()
{
    points_.clear();
    touch();
}

// An index out of range is ignored without a change signal. Unlike add(), this stores a colour
// equal to the series' own as it is; an invalid colour takes the point's colour away.
void ChartSeries::setPointColor(int i, const QColor& c)
{
    if (i < 0 || i >= count())
        return;
    points_[static_cast<std::size_t>(i)].color = c;
    touch();
}

// The series colour wins unless colour-each-point is on; then come the point's own colour and the
// palette. The palette index is the point's index in the whole series, not on the page, so a point
// keeps its colour when the page or the page size changes. With 16 colours, point 17 takes colour
// 1 again.
QColor ChartSeries::pointColor(int i) const
{
    if (!colorEachPoint_)
        return color_;
    const ChartPoint& p = point(i);
    if (p.color.isValid())
        return p.color;
    // An empty list for the reference below to bind to when there is no owner; the series colour
    // is used then.
    static const QList<QColor> builtIn;
    const QList<QColor>& pal = owner_ ? owner_->palette() : builtIn;
    return pal.isEmpty() ? color_ : pal.at(i % pal.size());
}

// --- chart ---------------------------------------------------------------------------------

namespace {
QList<QColor> builtInPalette()
{
    return {QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(255, 255, 0), QColor(0, 0, 255),
            QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128),
            QColor(0, 0, 128),     QColor(128, 0, 0),     QColor(0, 255, 0),   QColor(128, 128, 0),
            QColor(128, 0, 128),   QColor(192, 192, 192), QColor(0, 255, 255), QColor(0, 0, 0)};
}
} // namespace

// The palette starts filled and setPalette() never leaves it empty. addSeries() relies on this, as
// it takes a remainder by the palette's size.
Chart::Chart(QObject* parent) : QObject(parent), palette_(builtInPalette()) {}
Chart::~Chart() = default;

// Listeners run inside the emit, so a setter must have finished its change before it calls this.
// The revision goes up first, so a slot that reads it sees the new number.
void Chart::touch()
{
    ++revision_;
    emit changed();
}

ChartSeries& Chart::addSeries(SeriesKind kind, const QString& name)
{
    // Plain new, because the constructor is private and open to Chart as a friend, which
    // std::make_unique is not.
    series_.push_back(std::unique_ptr<ChartSeries>(new ChartSeries(this)));
    ChartSeries& s = *series_.back();
    s.kind_ = kind;
    s.name_ = name;
    // The new series is already in the list, hence the minus one: the first series takes palette
    // entry 0. The colour is copied, so a later setPalette() does not recolour existing series.
    s.color_ = palette_.at(static_cast<int>(series_.size() - 1) % palette_.size());
    touch();
    return s;
}

// The number of pages follows the longest series, so the page must be clamped again after the
// erase. With 4 points per page on page 3, removing a 10-point series and leaving one of 5 points
// moves to page 2. setPage() then signals by itself, and changed() is emitted twice.
void Chart::removeSeries(int i)
{
    if (i < 0 || i >= seriesCount())
        return;
    series_.erase(series_.begin() + i);
    setPage(page_);
    touch();
}

void Chart::clearSeries()
{
    series_.clear();
    page_ = 1;
    touch();
}

// Writes the kinds directly rather than through setKind(), so the whole switch gives one change
// signal instead of one per series.
void Chart::setAllKinds(SeriesKind k)
{
    for (auto& s : series_)
        s->kind_ = k;
    touch();
}

void Chart::setTitleLines(const QStringList& lines)
{
    title_ = lines;
    touch();
}
void Chart::setFootLines(const QStringList& lines)
{
    foot_ = lines;
    touch();
}
void Chart::setTitleFontPixels(int px)
{
    titlePixels_ = std::max(1, px);
    touch();
}
void Chart::setLegendVisible(bool on)
{
    legendVisible_ = on;
    touch();
}
void Chart::setView3D(bool on)
{
    view3D_ = on;
    touch();
}
void Chart::setBackgroundColor(const QColor& c)
{
    background_ = c;
    touch();
}
void Chart::setBackWallColor(const QColor& c)
{
    backWall_ = c;
    touch();
}

void Chart::setAxis(AxisId id, const ChartAxis& a)
{
    (id == AxisId::Left ? left_ : bottom_) = a;
    touch();
}

void Chart::setBottomLabelAngle(int degrees)
{
    bottom_.labelAngle = degrees;
    touch();
}

void Chart::setPalette(const QList<QColor>& colors)
{
    palette_ = colors.isEmpty() ? builtInPalette() : colors;
    touch();
}

// The new size must be stored before the clamp, since pageCount() reads it. A negative count
// becomes 0, which means no paging.
void Chart::setMaxPointsPerPage(int n)
{
    perPage_ = std::max(0, n);
    page_ = std::clamp(page_, 1, pageCount());
    touch();
}

// A request that clamps to the current page returns without a signal, so nextPage() on the last
// page causes no redraw.
void Chart::setPage(int p)
{
    int np = std::clamp(p, 1, pageCount());
    if (np == page_)
        return;
    page_ = np;
    touch();
}

int Chart::pointCount() const
{
    int n = 0;
    for (const auto& s : series_)
        n = std::max(n, s->count());
    return n;
}

int Chart::pageCount() const
{
    return chartPageCount(pointCount(), perPage_);
}

// Runs the full layout for the rectangle and halves each pie's bounding box. Title, legend and
// mark texts take room from the pies, so the radii depend on them as well as on the rectangle. The
// result has one entry per pie series, in series order, and is empty for a chart without pies.
std::vector<QSizeF> Chart::naturalPieRadii(const QRect& rect) const
{
    std::vector<QSizeF> radii;
    for (const PieGeometry& g : layoutChartImpl(*this, rect, false).pies)
        radii.emplace_back(g.rect.width() / 2, g.rect.height() / 2);
    return radii;
}

// --- drawing -------------------------------------------------------------------------------

namespace {

// Stops at the shorter of the two lists, so a line without a rectangle is not drawn.
void drawTexts(QPainter& p, const QStringList& lines, const std::vector<QRectF>& rects)
{
    for (std::size_t i = 0; i < rects.size() && i < static_cast<std::size_t>(lines.size()); ++i)
        p.drawText(rects[i], Qt::AlignHCenter | Qt::AlignVCenter, lines.at(static_cast<int>(i)));
}

void drawMarks(QPainter& p, const ChartLayout& L, const Chart& chart)
{
    p.setFont(chartMarkFont());
    for (const MarkBox& m : L.marks) {
        // Pie marks have an arrow from the rim to the box. Bars and lines set both ends to the
        // same point, which means no arrow.
        if (m.from != m.to) {
            p.setPen(QPen(chart.series(m.series).marksArrowColor(), 1));
            p.drawLine(m.from, m.to);
        }
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QColor(255, 255, 225));
        p.drawRect(m.rect);
        p.setPen(Qt::black);
        p.drawText(m.rect, Qt::AlignCenter, m.text);
    }
}

void drawLegend(QPainter& p, const ChartLayout& L)
{
    if (L.legendItemRects.empty())
        return;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(L.legendRect);
    p.setFont(chartLabelFont());
    // Counts rectangles, not items: the layout stops making rectangles when the legend is full, so
    // there may be fewer of them. Entry k of both lists belongs together.
    for (std::size_t k = 0; k < L.legendItemRects.size(); ++k) {
        const QRectF& r = L.legendItemRects[k];
        const LegendItem& it = L.legendItems[k];
        double side = r.height() - 6;
        QRectF sym(r.left() + 2, r.top() + 3, side, side);
        if (it.line) {
            p.setPen(QPen(it.color, 2));
            p.drawLine(QPointF(sym.left(), sym.center().y()), QPointF(sym.right(), sym.center().y()));
        } else {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(it.color);
            p.drawRect(sym);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(sym.right() + 6, r.top(), r.right() - sym.right() - 6, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, it.text);
    }
}

void drawPies(QPainter& p, const ChartLayout& L)
{
    for (const PieGeometry& g : L.pies) {
        if (g.slices.empty())
            continue;
        // QPainter takes angles in sixteenths of a degree.
        auto slice = [&](std::size_t k, const QRectF& rect) {
            p.drawPie(rect, static_cast<int>(std::nearbyint(g.slices[k].startAngle * 16)),
                      static_cast<int>(std::nearbyint(g.slices[k].spanAngle * 16)));
        };
        // No outline on the side, or the stacked copies would show as a band of black lines.
        p.setPen(Qt::NoPen);
        // The side: the darker pie stacked from the bottom up to the top face.
        for (int d = static_cast<int>(std::ceil(g.depth)); d > 0; --d)
            for (std::size_t k = 0; k < g.slices.size(); ++k) {
                p.setBrush(g.colors[k].darker(150));
                slice(k, g.rect.translated(0, d));
            }
        p.setPen(QPen(Qt::black, 1));
        for (std::size_t k = 0; k < g.slices.size(); ++k) {
            p.setBrush(g.colors[k]);
            slice(k, g.rect);
        }
    }
}

void drawAxesAndSeries(QPainter& p, const ChartLayout& L, const Chart& chart)
{
    const QRectF plot = L.plotRect;
    const double d = L.depth;
    const ChartAxis& left = chart.axis(AxisId::Left);
    const ChartAxis& bottom = chart.axis(AxisId::Bottom);
    auto yPixel = [&](double v) { return axisPixel(L.valueScale, v, plot.bottom(), plot.top()); };

    // The back wall is the plot moved right and up by the depth. layoutAxes() took that much off
    // the top and right of the plot beforehand, so the wall stays inside the area. At depth 0 wall
    // and plot coincide.
    QRectF wall = plot.translated(d, -d);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(chart.backWallColor());
    p.drawRect(wall);
    if (d > 0) {
        p.setBrush(chart.backWallColor().darker(108));
        p.drawPolygon(QPolygonF{plot.topLeft(), wall.topLeft(), wall.bottomLeft(), plot.bottomLeft()});
        p.drawPolygon(QPolygonF{plot.bottomLeft(), wall.bottomLeft(), wall.bottomRight(), plot.bottomRight()});
    }
    QPen grid(QColor(192, 192, 192), 1, Qt::DotLine);
    p.setPen(grid);
    for (double t : L.valueScale.ticks) {
        // The grid line lies on the back wall, so it is raised by the depth; the short slanted
        // line joins it to the tick on the front axis.
        double y = yPixel(t) - d;
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
        if (d > 0)
            p.drawLine(QPointF(plot.left(), y + d), QPointF(wall.left(), y));
    }

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    p.setFont(chartLabelFont());
    QFontMetricsF fm(chartLabelFont());
    for (const AxisLabel& a : L.leftLabels) {
        p.drawLine(a.anchor, a.anchor - QPointF(4, 0));
        p.drawText(
            QRectF(L.bounds.left(), a.anchor.y() - fm.height() / 2, a.anchor.x() - 6 - L.bounds.left(), fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, a.text);
    }
    // Only exactly 90 turns the labels; other angles draw them level. The layout makes the same
    // test when it reserves their height.
    const bool turned = bottom.labelAngle == 90;
    for (const AxisLabel& a : L.bottomLabels) {
        p.drawLine(a.anchor, a.anchor + QPointF(0, 4));
        double w = fm.horizontalAdvance(a.text) + 2;
        if (turned) {
            p.save();
            p.translate(a.anchor + QPointF(0, 6));
            p.rotate(-90);
            // After the turn by -90 degrees local x runs up the screen, so a box from -w to 0
            // hangs below the axis, and right alignment puts the end of the text next to it.
            p.drawText(QRectF(-w, -fm.height() / 2, w, fm.height()), Qt::AlignRight | Qt::AlignVCenter, a.text);
            p.restore();
        } else {
            p.drawText(QRectF(a.anchor.x() - w / 2, a.anchor.y() + 5, w, fm.height()), Qt::AlignCenter, a.text);
        }
    }
    if (!L.bottomTitleRect.isEmpty())
        p.drawText(L.bottomTitleRect, Qt::AlignCenter, bottom.title);
    if (!L.leftTitleRect.isEmpty()) {
        p.save();
        p.translate(L.leftTitleRect.center());
        p.rotate(-90);
        // Width and height are swapped, since the box is described in the turned system around its
        // centre.
        QRectF r(-L.leftTitleRect.height() / 2, -L.leftTitleRect.width() / 2, L.leftTitleRect.height(),
                 L.leftTitleRect.width());
        p.drawText(r, Qt::AlignCenter, left.title);
        p.restore();
    }

    p.save();
    // Bars of the outermost categories can stick out past the plot when the ends of the bottom
    // axis are set by hand. The clip cuts them off but leaves the depth free above and to the
    // right for the 3-D faces.
    p.setClipRect(plot.adjusted(-1, -d - 1, d + 1, 1));
    for (const BarGeometry& b : L.bars) {
        const QRectF& r = b.rect;
        p.setPen(QPen(Qt::black, 1));
        if (d > 0) {
            // Bars are four fifths as deep as the wall, so a strip remains between their back and
            // the wall.
            QPointF off(d * 0.8, -d * 0.8);
            p.setBrush(b.color.darker(115));
            p.drawPolygon(QPolygonF{r.topLeft(), r.topLeft() + off, r.topRight() + off, r.topRight()});
            p.setBrush(b.color.darker(150));
            p.drawPolygon(QPolygonF{r.topRight(), r.topRight() + off, r.bottomRight() + off, r.bottomRight()});
        }
        p.setBrush(b.color);
        p.drawRect(r);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const LineGeometry& l : L.lines) {
        p.setPen(QPen(l.color, 2));
        for (const auto& run : l.runs) {
            // A point with gaps on both sides has no neighbour to join to and would vanish as a
            // polyline, so it is drawn as a dot.
            if (run.size() == 1)
                p.drawEllipse(run.front(), 2, 2);
            else
                p.drawPolyline(run.data(), static_cast<int>(run.size()));
        }
    }
    p.restore();
}

} // namespace

// The painter's state is saved and restored around everything, so clip, fonts and smoothing do not
// leak to the caller. Parts that would stand out past rect are clipped.
void Chart::draw(QPainter& p, const QRect& rect) const
{
    p.save();
    p.setClipRect(rect);
    p.fillRect(rect, background_);
    ChartLayout L = layoutChart(*this, QRectF(rect));
    p.setPen(Qt::black);
    p.setFont(chartTitleFont(*this));
    drawTexts(p, title_, L.titleRects);
    p.setFont(chartLabelFont());
    drawTexts(p, foot_, L.footRects);
    if (L.pieMode) {
        p.setRenderHint(QPainter::Antialiasing, true);
        drawPies(p, L);
    } else {
        drawAxesAndSeries(p, L, *this);
    }
    drawMarks(p, L, *this);
    drawLegend(p, L);
    p.restore();
}

QImage Chart::toImage(const QSize& size) const
{
    // At least 1 by 1 pixel, because a QImage of size zero is null and cannot be painted on.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    draw(p, img.rect());
    return img;
}

// The format is settled before the file is opened, so an unknown extension touches nothing on
// disk. The target is replaced only by a successful commit(); on each earlier failure an existing
// file stays as it was. error may be null and is left alone on success.
bool Chart::saveImage(const QString& path, const QSize& size, QString* error) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray format;
    if (suffix == QLatin1String("png"))
        format = "PNG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPEG";
    if (format.isEmpty()) {
        if (error)
            *error = QStringLiteral("Unknown picture format: ") + path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(toImage(size))) {
        if (error)
            *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace pm
