#pragma once
// A paint box of the Bayes window: it has its page draw into the window's bitmap and shows
// that, and hands the mouse to the page's handlers.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "core/gui/grafiekvak.h"

class QGroupBox;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace pm {

class tkansedit;

// A page's picture at the paint box's size, white.
inline void nieuwblad(QImage& beeld, QSize maat)
{
    if (beeld.size() != maat || beeld.format() != QImage::Format_RGB32)
        beeld = QImage(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
}

// The pages' controls: a group box added to a layout, and a spin edit in the rounding mode.
QGroupBox* groep(QWidget* ouder, const QString& tekst, QLayout* in);
tkansedit* spin(QWidget* ouder, QLayout* in, long double min, long double max, long double stap, int decimalen,
                long double waarde);
// A page's row, without margins, and the panel of controls at its right at a fixed width: its
// column, whose parentWidget() is the panel.
QHBoxLayout* paginarij(QWidget* pagina);
QVBoxLayout* zijpaneel(QWidget* pagina, QHBoxLayout* rij, int breedte);

// opverf is drawn over the picture on every paint, for what must not go into the bitmap.
class tbayesvlak : public tgrafiekvak {
public:
    tbayesvlak(const QImage& beeld, QWidget* ouder) : tgrafiekvak(ouder, true) { volg(beeld); }

    std::function<void()> teken;
    std::function<void(int, int)> druk, beweeg;
    std::function<void()> los;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (teken)
            teken();
        tgrafiekvak::paintEvent(e);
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
