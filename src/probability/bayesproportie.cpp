/*
 * Lays out and paints the densities of a beta prior and the beta posterior that the observed
 * counts turn it into, with the likelihood on request. proportieindeling sets the three
 * distributions, the axes and the marker positions; tekenproportiebeeld then paints from that
 * result, so it needs the same axes and distributions that the layout filled. When the parameters
 * allow no plot, the layout returns before it touches the axes, and the painting stops after the
 * legend and the message.
 */
#include "probability/bayesproportie.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "core/format.h"
#include "core/numbers.h"
#include "maths/rekkans.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

const QColor rood(255, 0, 0), limoen(0, 255, 0), blauw(0, 0, 255);

void zetbeta(tverdeling& v, long double a, long double b)
{
    v.soort = verdelingsoort::beta;
    v.reeel1 = a;
    v.reeel2 = b;
}

// The apex is at (x, y) and the body hangs below it, so a marker placed on the axis points up at
// its value. With th = 15 the base lies 10 pixels lower and runs from x - 5 to x + 5. The pen and
// the filled brush stay set on the painter, so callers reset them.
void driehoek(QPainter& p, int x, int y, int th, const QColor& kleur)
{
    p.setPen(kleur);
    p.setBrush(kleur);
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x - th / 3, y + 2 * th / 3), QPoint(x + th / 3, y + 2 * th / 3)}));
}

} // namespace

tproportiebeeld proportieindeling(const tproportieinvoer& in, std::int32_t breedte, std::int32_t hoogte, t_assen& assen,
                                  tverdeling& priorbeta, tverdeling& likelihoodbeta, tverdeling& posteriorbeta,
                                  const QFont& font, const ttekstmaat& maat)
{
    tproportiebeeld r;
    const std::int32_t th = maat.hoogte(font);
    r.breedte = breedte;
    r.hoogte = hoogte;
    r.th = th;
    const int lw =
        std::max(maat.breedte(font, QStringLiteral("Posterior")), maat.breedte(font, QStringLiteral("Likelihood")));
    // The legend's texts end a line height before the right edge.
    r.legendax = breedte - lw - 6 * th;

    const long double a = in.a, b = in.b, X = in.X, f = in.f;
    zetbeta(priorbeta, a, b);
    // As a function of the proportion t, the likelihood t^X (1 - t)^f is a beta density with both
    // exponents raised by one, up to a constant factor. X = 4 and f = 2 give beta(5, 3).
    zetbeta(likelihoodbeta, X + 1, f + 1);
    zetbeta(posteriorbeta, a + X, b + f);
    r.label29 = getaldecimalen(-1, a + X);
    r.label30 = getaldecimalen(-1, b + f);
    r.label34 = QString::number(roundHalfEven(X + f));

    if (X * f < 0 || a * b <= 0) {
        // A beta prior needs both parameters; say so instead of an empty plot.
        r.melding = QStringLiteral("Choose a > 0 and b > 0");
        // The vertical middle of the plot area, which runs from 2 th to hoogte - 3 th, less half a
        // line to centre the text. With hoogte 400 and th 15 this is 192 - 7 = 185.
        r.meldingplek = QPoint(4 * th, (hoogte - 3 * th + 2 * th) / 2 - th / 2);
        return r;
    }
    r.grafiek = true;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    h.links = 4 * th;
    h.rechts = breedte - 3 * th;
    h.boven = h.onder = hoogte - 3 * th;
    h.minimum = 0;
    h.maximum = 1;
    h.aantalintervallen = 5;
    v.links = v.rechts = 4 * th;
    v.onder = hoogte - 3 * th;
    v.boven = 2 * th;
    v.minimum = 0;
    const long double mp = a / (a + b), mq = (a + X) / (a + X + b + f);
    // The scale follows the densities at the two means, with a fifth of headroom. For a = 3, b =
    // 5, X = 4, f = 2 the means are 0.375 and 0.5 with densities of about 2.25 and 2.93, so ymax
    // is about 3.52.
    r.ymax = 1.2L * std::max(betadichtheid(mp, a, b), betadichtheid(mq, a + X, b + f));
    v.maximum = r.ymax;
    v.aantalintervallen = 5;
    // v.boven is smaller than v.onder, so the quotient is negative and the tick lands above the
    // axis.
    r.y1 = v.onder + pixelgrens((v.boven - v.onder) / r.ymax);
    // The likelihood gets a scale of its own, from the density at the mean of beta(X + 1, f + 1),
    // so its height cannot be read against the tick at 1.
    r.likelihoodmax = 1.2L * betadichtheid((X + 1) / (X + f + 2), X + 1, f + 1);
    const auto px = [&](long double t) { return pixelgrens(h.links + (h.rechts - h.links) * t); };
    r.xprior = px(mp);
    r.xposterior = px(mq);
    r.xdata = px(X / (X + f));
    // With nulpixel this gives the sliders their mapping, pixel = value * pixelsperwaarde +
    // nulpixel. nulpixel can be h.links because the axis starts at 0.
    r.pixelsperwaarde = (h.rechts - h.links) / (h.maximum - h.minimum);
    r.nulpixel = h.links;
    return r;
}

void tekenproportiebeeld(QPainter& p, const tproportiebeeld& b, const tproportieinvoer& in, t_assen& assen,
                         const tverdeling& priorbeta, const tverdeling& likelihoodbeta, const tverdeling& posteriorbeta,
                         const QFont& font, const ttekstmaat& maat)
{
    const int th = b.th;
    p.setFont(font);
    const int ascent = maat.ascent(font);
    auto tekst = [&](int x, int y, const QString& t) { p.drawText(x, y + ascent, t); };
    const int x0 = b.legendax;
    // Row r is th high and its line runs through the middle of the row. The posterior keeps row 2
    // when the likelihood is hidden, so the legend does not jump.
    const auto regel = [&](int r, const QColor& kleur, const char* naam) {
        p.setPen(QPen(kleur, 2));
        p.drawLine(x0, (2 * r + 1) * th / 2, x0 + 4 * th, (2 * r + 1) * th / 2);
        p.setPen(Qt::black);
        tekst(x0 + 5 * th, r * th, QString::fromLatin1(naam));
    };
    regel(0, rood, "Prior");
    if (in.likelihood)
        regel(1, limoen, "Likelihood");
    regel(2, blauw, "Posterior");
    p.setPen(QPen(Qt::black, 1));

    // The layout left the axes as they were in this case, so nothing below may use them.
    if (!b.grafiek) {
        if (!b.melding.isEmpty())
            tekst(b.meldingplek.x(), b.meldingplek.y(), b.melding);
        return;
    }
    assen.canvas = &p;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    h.teken(p, 1, 1, QString());
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(v.links, v.onder, v.links, v.boven);
    p.drawLine(v.links, b.y1, v.links + 5, b.y1);
    const QString een = QStringLiteral("1");
    tekst(v.links - maat.breedte(font, een) - 5, b.y1 - maat.hoogte(font) / 2, een);

    const int y = h.onder;
    p.setPen(QPen(rood, 1));
    assen.tekenverdeling(priorbeta, qcolorToTColor(rood));
    driehoek(p, b.xprior, y, th, rood);
    // driehoek leaves its fill colour on the painter; without this reset the next closed shape
    // would be filled with it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blauw, 1));
    assen.tekenverdeling(posteriorbeta, qcolorToTColor(blauw));
    driehoek(p, b.xposterior, y, th, blauw);
    p.setBrush(Qt::NoBrush);
    if (in.likelihood) {
        // The maximum is exchanged only for this one curve. It must return to ymax, since the axes
        // are shared with other readers and y1 was computed from ymax.
        v.maximum = b.likelihoodmax;
        p.setPen(QPen(limoen, 1));
        assen.tekenverdeling(likelihoodbeta, qcolorToTColor(limoen));
        v.maximum = b.ymax;
    }
    p.setPen(QPen(limoen, 1));
    p.setBrush(limoen);
    // These corners span 20 x 20 pixels and the outline adds one to the right and below, so the
    // block runs from xdata - 10 to xdata + 10 and rests on the axis row.
    p.drawRect(QRect(QPoint(b.xdata - 10, y - 20), QPoint(b.xdata + 9, y - 1)));
    driehoek(p, b.xdata, y, th, limoen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    // The painter belongs to the caller and may be gone after this call, so the axes must not keep
    // its address.
    assen.canvas = nullptr;
}

} // namespace pm
