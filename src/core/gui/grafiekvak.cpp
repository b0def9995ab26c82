#include "core/gui/grafiekvak.h"

#include <QPainter>

namespace pm {

tgrafiekvak::tgrafiekvak(QWidget* ouder, bool wit) : QWidget(ouder), wit_(wit)
{
    setMouseTracking(true);
    if (wit_)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void tgrafiekvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (wit_)
        p.fillRect(rect(), Qt::white);
    if (!beeld.isNull())
        p.drawImage(0, 0, beeld);
    // Qt cannot carry an exception through its event loop.
    try {
        if (opverf)
            opverf(p);
    } catch (...) {
    }
}

} // namespace pm
