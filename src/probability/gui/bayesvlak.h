#pragma once
// A paint box of the Bayes window: it has its page draw into the window's bitmap and shows
// that, and hands the mouse to the page's handlers.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <utility>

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

// opverf is drawn over the picture on every paint, for what must not go into the bitmap. The
// box keeps its mouse from the page under it, whether a handler takes it or not.
class tbayesvlak : public tmuisvak {
public:
    tbayesvlak(const QImage& beeld, QWidget* ouder) : tmuisvak(ouder, true)
    {
        volg(beeld);
        druk = beweeg = los = [](QMouseEvent&) {};
    }

    std::function<void()> teken;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (teken)
            teken();
        tgrafiekvak::paintEvent(e);
    }
};

// A page's handler at the mouse's point; for a press or a release, of the left button only.
inline std::function<void(QMouseEvent&)> opmuispunt(std::function<void(int, int)> doel)
{
    return [doel = std::move(doel)](QMouseEvent& e) { doel(e.position().toPoint().x(), e.position().toPoint().y()); };
}
inline std::function<void(QMouseEvent&)> linkerknop(std::function<void(int, int)> doel)
{
    return [doel = std::move(doel)](QMouseEvent& e) {
        if (e.button() == Qt::LeftButton)
            doel(e.position().toPoint().x(), e.position().toPoint().y());
    };
}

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
