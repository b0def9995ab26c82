#pragma once
#include <QImage>
#include <QWidget>

#include "platform/chart/chart.h"

class QPrinter;
class QPrintPreviewDialog;

namespace pm {

// Shows a chart. The widget owns its chart (a child object); callers fill it through chart().
// A paint draws a cached picture, redrawn only when the chart's revision or the size changed.
class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    Chart& chart() { return *chart_; }
    const Chart& chart() const { return *chart_; }

    // The chart at the widget's own size on white, for Word and the clipboard.
    QImage picture() const { return chart_->toImage(size()); }
    void copyToClipboard() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Chart* chart_;
    mutable QImage cache_;
    mutable quint64 cachedRevision_ = ~quint64(0);
};

// Printing: the chart fills the page width at three quarters of it in height, laid out as on
// a screen of 96 pixels an inch so the printed picture is what is shown.
void printChart(const Chart& chart, QPrinter& printer);
// A print-preview dialog bound to the chart, on the given printer (a printer of its own when
// none); the caller shows it (exec) and owns it, and keeps the printer alive meanwhile.
QPrintPreviewDialog* createChartPrintPreview(const Chart& chart, QWidget* parent, QPrinter* printer = nullptr);
void copyChartToClipboard(const Chart& chart, const QSize& size);

} // namespace pm
