#pragma once
// A paint box of the Bayes window: it has its page draw into the window's bitmap and shows
// that, and hands the mouse to the page's handlers.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace pm {

class tbayesvlak : public QWidget {
public:
    tbayesvlak(const QImage& beeld, QWidget* ouder) : QWidget(ouder), beeld_(beeld)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    std::function<void()> teken;
    std::function<void(int, int)> druk, beweeg;
    std::function<void()> los;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (teken)
            teken();
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, beeld_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && druk)
            druk(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (beweeg)
            beweeg(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && los)
            los();
    }

private:
    const QImage& beeld_;
};

// The caption of a data mean: "x" with a line above it (PaintBox4Paint).
class txstreep : public QWidget {
public:
    explicit txstreep(QWidget* ouder) : QWidget(ouder) { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(palette().button());
        const QFontMetrics fm(font());
        p.drawText(1, 1 + fm.ascent(), QStringLiteral("x"));
        p.drawLine(1, 2, fm.horizontalAdvance(QStringLiteral("x")), 2);
    }
};

} // namespace pm
