/*
 * Paints a box in a fixed order: a white ground if asked for, then the picture, then what opverf
 * draws; a bitmap given to volg goes before beeld.
 */
#include "core/gui/grafiekvak.h"

#include <QPainter>
#include <QPalette>

namespace pm {

tgrafiekvak::tgrafiekvak(QWidget* ouder, bool wit, bool volgtmuis) : QWidget(ouder), wit_(wit)
{
    setMouseTracking(volgtmuis);
    // WA_OpaquePaintEvent keeps Qt from clearing the box first, so paintEvent has to fill all of
    // it.
    if (wit_)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void tgrafiekvak::witpalet()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void tgrafiekvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (wit_)
        p.fillRect(rect(), Qt::white);
    const QImage& b = bron_ ? *bron_ : beeld;
    if (!b.isNull())
        p.drawImage(0, 0, b);
    // Qt cannot carry an exception through its event loop.
    try {
        if (opverf)
            opverf(p);
    } catch (...) {
    }
}

} // namespace pm
