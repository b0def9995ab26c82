/*
 * Paints a die face in layers: the background, the rounded square, then the pips, picked by
 * cumulative tests on the number of eyes.
 */
#include "games/dobbelvlak.h"

#include <QPainter>

namespace pm {

QImage dobbelvlak(int ogen, const QColor& vlak, const QColor& oog, const QColor& achtergrond)
{
    QImage d(32, 32, QImage::Format_ARGB32);
    d.fill(achtergrond);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(vlak);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(oog);
    const auto punt = [&](int x, int y) { p.drawEllipse(QPointF(x, y), 2.6, 2.6); };
    const int l = 9, m = 16, r = 23;
    // The tests add up: 5 gets the centre and four corners, while 6, being even, gets the corners
    // and two side pips.
    if (ogen % 2 == 1)
        punt(m, m);
    if (ogen >= 2) {
        punt(l, l);
        punt(r, r);
    }
    if (ogen >= 4) {
        punt(r, l);
        punt(l, r);
    }
    if (ogen == 6) {
        punt(l, m);
        punt(r, m);
    }
    return d;
}

} // namespace pm
