#pragma once
// The chart layer: bar, line and pie series over one category axis (bottom) and one value axis
// (left), with title and foot lines, a legend, value marks, a 3-D look and paging of points.
//
// Rules of the model:
// - The chart owns its series (addSeries returns a reference that lives until the series is
//   removed or the chart is destroyed).
// - Colours come from the caller as QColor; the chart knows no colour table of its own beyond
//   the palette the caller may hand it (points coloured each on their own take palette colours
//   where they carry none).
// - A point added in its series' own colour has no colour of its own: colouring each point
//   afterwards gives it its palette colour. Switching colour-each-point off drops all point
//   colours, so off and on again assigns the palette afresh.
// - Point i of a series stands at category x = i + 1; an empty label shows that number.
// - Every change bumps revision() and emits changed(), so a view knows its picture is stale.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;

namespace pm {

enum class SeriesKind { Bar, Line, Pie };

// In the order of the chart's mark styles; the pie view's labelling item minus one.
enum class MarkStyle {
    Value,
    Percent,
    Label,
    LabelPercent,
    LabelValue,
    Legend,
    PercentTotal,
    LabelPercentTotal,
};

struct ChartPoint {
    double value = 0;
    bool isNull = false; // an empty point keeps its place and label but draws nothing
    QString label;
    QColor color; // invalid: none of its own
};

// Scale settings of one axis as the axis editor changes them. Increment 0 is automatic.
struct ChartAxis {
    double minimum = 0;
    double maximum = 0;
    double increment = 0;
    bool automatic = true;
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    bool logarithmic = false;
    bool inverted = false;
    int labelAngle = 0; // 0 or 90
    QString title;

    // The axis editor's "Automatic" box: on makes the whole scale automatic again.
    void setAutomatic(bool on);
    bool minimumIsAutomatic() const { return automatic || automaticMinimum; }
    bool maximumIsAutomatic() const { return automatic || automaticMaximum; }
};

enum class AxisId { Left, Bottom };

class Chart;

class ChartSeries {
public:
    const QString& name() const { return name_; }
    void setName(const QString& n);
    const QString& title() const { return title_; }
    void setTitle(const QString& t);
    // The title, or the name when the title is empty: what the legend shows.
    QString legendTitle() const { return title_.isEmpty() ? name_ : title_; }

    SeriesKind kind() const { return kind_; }
    void setKind(SeriesKind k); // keeps the points

    QColor color() const { return color_; }
    void setColor(const QColor& c);
    bool colorEachPoint() const { return colorEachPoint_; }
    void setColorEachPoint(bool on);

    bool marksVisible() const { return marksVisible_; }
    void setMarksVisible(bool on);
    MarkStyle markStyle() const { return markStyle_; }
    void setMarkStyle(MarkStyle s);
    QColor marksArrowColor() const { return arrowColor_; }
    void setMarksArrowColor(const QColor& c);

    // Pies: round whatever the shape of their area; custom radii (0: none) in pixels.
    bool circled() const { return circled_; }
    void setCircled(bool on);
    double customHorizontalRadius() const { return customXRadius_; }
    double customVerticalRadius() const { return customYRadius_; }
    void setCustomRadius(double horizontal, double vertical);

    void add(double value, const QString& label = QString(), const QColor& color = QColor());
    void addNull(const QString& label = QString());
    void clear();
    void setPointColor(int i, const QColor& c);
    int count() const { return static_cast<int>(points_.size()); }
    const ChartPoint& point(int i) const { return points_.at(static_cast<std::size_t>(i)); }
    const std::vector<ChartPoint>& points() const { return points_; }

    // What point i is drawn in, given the chart's palette.
    QColor pointColor(int i) const;

private:
    friend class Chart;
    explicit ChartSeries(Chart* owner) : owner_(owner) {}
    void touch();

    Chart* owner_;
    QString name_;
    QString title_;
    SeriesKind kind_ = SeriesKind::Bar;
    QColor color_ = Qt::red;
    bool colorEachPoint_ = false;
    bool marksVisible_ = true;
    MarkStyle markStyle_ = MarkStyle::Value;
    QColor arrowColor_ = Qt::black;
    bool circled_ = false;
    double customXRadius_ = 0;
    double customYRadius_ = 0;
    std::vector<ChartPoint> points_;
};

class Chart : public QObject {
    Q_OBJECT
public:
    explicit Chart(QObject* parent = nullptr);
    ~Chart() override;

    ChartSeries& addSeries(SeriesKind kind = SeriesKind::Bar, const QString& name = QString());
    void removeSeries(int i);
    void clearSeries();
    int seriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries& series(int i) { return *series_.at(static_cast<std::size_t>(i)); }
    const ChartSeries& series(int i) const { return *series_.at(static_cast<std::size_t>(i)); }
    // Changes every series' kind, as the chart's change of series type does.
    void setAllKinds(SeriesKind k);

    const QStringList& titleLines() const { return title_; }
    void setTitleLines(const QStringList& lines);
    void setTitleText(const QString& oneLine)
    {
        setTitleLines(oneLine.isEmpty() ? QStringList() : QStringList{oneLine});
    }
    const QStringList& footLines() const { return foot_; }
    void setFootLines(const QStringList& lines);
    int titleFontPixels() const { return titlePixels_; }
    void setTitleFontPixels(int px);

    bool legendVisible() const { return legendVisible_; }
    void setLegendVisible(bool on);
    bool view3D() const { return view3D_; }
    void setView3D(bool on);
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& c);
    QColor backWallColor() const { return backWall_; }
    void setBackWallColor(const QColor& c);

    const ChartAxis& axis(AxisId id) const { return id == AxisId::Left ? left_ : bottom_; }
    void setAxis(AxisId id, const ChartAxis& a);
    void setBottomLabelAngle(int degrees);

    const QList<QColor>& palette() const { return palette_; }
    void setPalette(const QList<QColor>& colors); // empty list: the built-in one

    // Paging: 0 points per page shows all points on one page. Pages count from 1.
    int maxPointsPerPage() const { return perPage_; }
    void setMaxPointsPerPage(int n);
    int page() const { return page_; }
    void setPage(int p); // clamped to 1..pageCount()
    int pageCount() const;
    void nextPage() { setPage(page_ + 1); }
    void previousPage() { setPage(page_ - 1); }
    int pointCount() const; // longest series

    // The natural radii of each pie series' pie in rect (horizontal, vertical), before any
    // custom radius: callers that want equal pies take the smallest over their charts.
    std::vector<QSizeF> naturalPieRadii(const QRect& rect) const;

    // One routine for screen, printer, clipboard and picture files.
    void draw(QPainter& painter, const QRect& rect) const;
    // The chart drawn on white at the given size.
    QImage toImage(const QSize& size) const;
    // PNG, BMP or JPEG by the file's extension; written to a temporary file renamed over the
    // target. False with a reason in error on failure.
    bool saveImage(const QString& path, const QSize& size, QString* error = nullptr) const;

    quint64 revision() const { return revision_; }
    void touch();

signals:
    void changed();

private:
    std::vector<std::unique_ptr<ChartSeries>> series_;
    QStringList title_;
    QStringList foot_;
    int titlePixels_ = 19;
    bool legendVisible_ = true;
    bool view3D_ = true;
    QColor background_ = Qt::white;
    QColor backWall_ = Qt::white;
    ChartAxis left_;
    ChartAxis bottom_;
    QList<QColor> palette_;
    int perPage_ = 0;
    int page_ = 1;
    quint64 revision_ = 0;
};

} // namespace pm
