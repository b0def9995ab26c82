/*
 * Paints a chart on three targets: the widget, the clipboard and a printer. The widget paints
 * through a cached image that is rebuilt when its pixel size or the chart's revision changes.
 * Copying and printing call the chart directly and leave that cache alone.
 */
#include "platform/chart/gui/chartwidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

namespace pm {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), chart_(new Chart(this))
{
    // paintEvent covers the whole widget with an opaque image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // update() coalesces the many changes of a fill into one paint.
    connect(chart_, &Chart::changed, this, qOverload<>(&QWidget::update));
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    if (cache_.size() != pixels || cachedRevision_ != chart_->revision()) {
        cache_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        // Set before the painter opens, so the chart is laid out in the widget's logical size: at
        // ratio 2 a 400x300 widget fills 800x600 pixels.
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::white);
        QPainter p(&cache_);
        chart_->draw(p, rect());
        cachedRevision_ = chart_->revision();
    }
    QPainter p(this);
    p.drawImage(0, 0, cache_);
}

void ChartWidget::copyToClipboard() const
{
    copyChartToClipboard(*chart_, size());
}

void copyChartToClipboard(const Chart& chart, const QSize& size)
{
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setImage(chart.toImage(size));
}

void printChart(const Chart& chart, QPrinter& printer)
{
    QPainter p;
    if (!p.begin(&printer))
        return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 600 dpi the scale is 6.25, so a page 4800 pixels wide is laid out as 768 by 576.
    const double scale = std::max(1.0, printer.resolution() / 96.0);
    const int width = static_cast<int>(page.width() / scale);
    const int height = std::min(static_cast<int>(page.height() / scale), width * 3 / 4);
    p.scale(scale, scale);
    chart.draw(p, QRect(0, 0, width, height));
    p.end();
}

QPrintPreviewDialog* createChartPrintPreview(const Chart& chart, QWidget* parent, QPrinter* printer)
{
    auto* dlg = printer ? new QPrintPreviewDialog(printer, parent) : new QPrintPreviewDialog(parent);
    // The chart is captured by reference and must outlive the dialog, which draws it anew on each
    // paint request.
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg,
                     [&chart](QPrinter* printer) { printChart(chart, *printer); });
    return dlg;
}

} // namespace pm
