/*
 * Paints a bar chart, with an optional normal curve and box plot, in one pass over a painter.
 * tekenstaafgrafiek first fixes the pixel layout in a tstaafplot, draws the vertical axis and
 * grid, and then asks the caller's function for bars measured on that layout. tekenbalken paints
 * those bars, after which the frame, the horizontal axis and the box plot go on top. The returned
 * layout lets a caller run tekenbalken again later without laying the chart out anew.
 */
#include "distributions/gui/staaftekening.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "core/assen.h"
#include "core/format.h"
#include "core/scales.h"
#include "maths/rekkans.h"

namespace pm {

void tekenbalken(QPainter& pt, const tstaafplot& v, const tbinbalken& balken, const tstaafinstel& in)
{
    const int onder = v.onder;
    // Clear the bars' old colours first, so that a redraw leaves no red behind.
    for (const tbinbalk& bk : balken.balken) {
        const QColor kl = tcolorToQColor(bk.kleur);
        // A cumulative chart gets bars even when staven is off; sticks with dots serve plain
        // probabilities.
        if (in.staven || v.cumulatief) {
            pt.setPen(Qt::black);
            pt.setBrush(kl);
            pt.drawRect(QRect(QPoint(bk.x0, onder - bk.hoogte), QPoint(bk.x1, onder)));
        } else {
            pt.setPen(QPen(Qt::black, 1));
            pt.drawLine(bk.xm, onder, bk.xm, onder - bk.hoogte);
            pt.setBrush(kl);
            pt.drawEllipse(QPoint(bk.xm, onder - bk.hoogte), 5, 5);
        }
        // A negative poissonhoogte means no dot, while zero still puts one on the axis.
        if (bk.poissonhoogte >= 0) {
            pt.setPen(Qt::black);
            pt.setBrush(QColor(0x80, 0x00, 0x80));
            pt.drawEllipse(QPoint(bk.xm, onder - bk.poissonhoogte), 5, 5);
        }
    }
    pt.setBrush(Qt::NoBrush);
    if (in.normaal && in.sd > 0) {
        // Without cumulation the value k lies mid-bar, so the axis runs from half a unit before 0
        // to half a unit past kmax. With kmax 10 and lengte 440 a unit is 40 pixels, and 220
        // pixels along gives -0.5 + 5.5 = 5.
        const long double xvan = v.cumulatief ? 0 : -0.5L;
        const long double xtot = v.cumulatief ? v.kmax + 1 : v.kmax + 0.5L;
        QPolygonF lijn;
        for (int x = v.links; x <= v.links + v.lengte; ++x) {
            const long double xv = xvan + (x - v.links) * (xtot - xvan) / v.lengte;
            const long double z = (xv - in.mu) / in.sd;
            // Dividing by sd turns the standard density into one per unit of x, comparable with
            // bars one unit wide.
            const long double w = v.cumulatief ? normaalcum(z) : normaaldichtheid(z) / in.sd;
            lijn << QPointF(x, onder - static_cast<double>(w / v.ymax) * (onder - v.boven));
        }
        pt.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
        // The curve may rise above ymax; the clip keeps it inside the frame.
        pt.setClipRect(QRect(v.links, v.boven, v.lengte, onder - v.boven));
        pt.drawPolyline(lijn);
        pt.setClipping(false);
    }
    pt.setPen(QPen(Qt::black, 1));
}

tstaafplot tekenstaafgrafiek(QPainter& pt, int b, int h, const tstaafinstel& in,
                             const std::function<tbinbalken(const tstaafplot&)>& maakbalken)
{
    const QFont font = asfont();
    pt.setFont(font);
    const QFontMetrics fm(font);
    const int rh = in.regelhoogte > 0 ? in.regelhoogte : fm.height();
    long double lo, tweede;
    std::int32_t aantal;
    schaalbereik(4, 0, in.tickmax, lo, tweede, aantal);
    const long double ystap = tweede - lo;
    int labelb = 0;
    for (int i = 0; i <= aantal + 2; ++i)
        labelb = std::max(labelb, fm.horizontalAdvance(format(QStringLiteral("%.*f"), {4, i * ystap})));
    tstaafplot v;
    v.links = labelb + 6;
    v.boven = 10;
    v.onder = h - (in.boxplot ? 11 : 3) * rh;
    const int rechts = b - fm.horizontalAdvance(in.rechtstekst) - 4;
    v.lengte = rechts - v.links;
    v.ymax = in.ymax;
    v.kmax = in.kmax;
    v.cumulatief = in.cumulatief;
    // Thrown before any line is drawn; it also keeps lengte from being zero where the curve
    // divides by it.
    if (v.onder <= v.boven + 10 || v.lengte <= 10)
        throw std::runtime_error("too small");
    auto ypix = [&](long double w) {
        return static_cast<int>(std::nearbyint(v.onder - w / v.ymax * (v.onder - v.boven)));
    };

    pt.setPen(Qt::black);
    pt.drawLine(v.links, v.boven, v.links, v.onder);
    // Each tick is a multiple of the step, so rounding does not pile up. The small margin keeps a
    // tick that falls on ymax, and the cap on i ends the loop if the step is tiny or zero.
    for (int i = 0;; ++i) {
        const long double w = i * ystap;
        if (w > v.ymax + 1e-12L || i > 1000)
            break;
        const int y = ypix(w);
        pt.setPen(QColor(0xC0, 0xC0, 0xC0));
        pt.drawLine(v.links + 1, y, rechts, y);
        pt.setPen(Qt::black);
        pt.drawLine(v.links - 4, y, v.links, y);
        const QString t = format(QStringLiteral("%.*f"), {4, w});
        pt.drawText(v.links - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2, t);
    }
    v.klaar = true;
    const tbinbalken balken = maakbalken(v);
    tekenbalken(pt, v, balken, in);

    auto tekenas = [&](int y) {
        pt.setPen(Qt::black);
        pt.drawLine(v.links, y, rechts, y);
        for (const tbinbalk& bk : balken.balken) {
            const int x = v.cumulatief ? bk.x0 : bk.xm;
            const bool label = staaflabel(bk.k, v.kmax);
            pt.drawLine(x, y, x, y + (label ? 5 : 2));
            if (label) {
                const QString t = QString::number(bk.k);
                pt.drawText(x - fm.horizontalAdvance(t) / 2, y + 15 + fm.ascent() / 2, t);
            }
        }
    };
    pt.setPen(Qt::black);
    pt.setBrush(Qt::NoBrush);
    pt.drawRect(QRect(v.links, v.boven, v.lengte, v.onder - v.boven));
    tekenas(v.onder);

    if (in.boxplot) {
        // With L = 8 and the axis at 235, the second axis lies at 299 and the box, centred on 275,
        // spans 259 to 291.
        const int L = fm.boundingRect(QStringLiteral("h")).height();
        const int as2 = v.onder + 8 * L;
        tekenas(as2);
        // Gives the left edge, middle or right edge of the bar for k; cumulative charts use the
        // left edge throughout, and a k without a bar falls back to the plot's left side.
        auto plek = [&](std::int32_t k, int zijde) {
            for (const tbinbalk& bk : balken.balken)
                if (bk.k == k)
                    return v.cumulatief || zijde < 0 ? bk.x0 : zijde == 0 ? bk.xm : bk.x1;
            return v.links;
        };
        const tbinboxplot& box = balken.box;
        const int ym = as2 - 3 * L;
        const int xo = plek(box.boxonder, -1), x1 = plek(box.kwartiel1, -1), xme = plek(box.mediaan, 0),
                  x3 = plek(box.kwartiel3, 1), xb = plek(box.boxboven, 1);
        pt.setPen(QPen(Qt::red, 2));
        pt.drawRect(QRect(QPoint(x1, ym - 2 * L), QPoint(x3, ym + 2 * L)));
        pt.drawLine(xo, ym, x1, ym);
        pt.drawLine(x3, ym, xb, ym);
        pt.drawLine(xo, ym - L, xo, ym + L);
        pt.drawLine(xb, ym - L, xb, ym + L);
        pt.drawLine(xme, ym - 2 * L, xme, ym + 2 * L);
    }
    pt.setPen(QPen(Qt::black, 1));
    return v;
}

} // namespace pm
