/*
 * Paints the two decision pages and the classical test panel, and returns the pixel positions and
 * texts that belong to the picture. A page first fixes its layout and the likelihood in
 * beslisbegin, then chooses the density scale from the posterior's peak, draws the upper plot, and
 * adds the loss plot below only when in.kosten is set. The same t_assen serves both plots, so the
 * density curves must be finished before verliesassen puts the loss scale in it. tekenklassiek
 * reuses a likelihood whose kind and spread are already filled in, moving only its mean to 0.
 */
#include "probability/bayesbeslistekening.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "core/formuletekst.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

const QColor rood(255, 0, 0), limoen(0, 255, 0), blauw(0, 0, 255), zwart(0, 0, 0);

// Bundles painter, font and text measure for one drawing call. It holds references only, so it
// must not outlive them.
struct tcanvas {
    QPainter& p;
    const QFont& font;
    const ttekstmaat& maat;
    int breedte(const QString& t) const { return maat.breedte(font, t); }
    int hoogte() const { return maat.hoogte(font); }
    // y is the top of the text, while drawText wants the baseline, hence the added ascent. Saving
    // and restoring the painter lets callers write a label in the middle of a drawing without
    // losing their pen.
    void tekst(int x, int y, const QString& t, const QColor& kleur = zwart)
    {
        p.save();
        p.setFont(font);
        p.setPen(kleur);
        p.drawText(x, y + maat.ascent(font), t);
        p.restore();
    }
    void pen(const QColor& kleur, int dikte) { p.setPen(QPen(kleur, dikte)); }
};

void legenda(tcanvas& c, int W, int th)
{
    const int lw = std::max(c.breedte(QStringLiteral("Posterior")), c.breedte(QStringLiteral("Likelihood")));
    // The text starts at W - lw, so the longest label ends at the right edge, with a sample line
    // of 4 th and a gap of 1 th before it.
    const int xl = W - lw - 5 * th;
    const std::pair<QColor, const char*> rijen[] = {{rood, "Prior"}, {limoen, "Likelihood"}, {blauw, "Posterior"}};
    for (int r = 0; r < 3; ++r) {
        c.pen(rijen[r].first, 2);
        // Halfway down row r: with th = 16 the lines lie at 8, 24 and 40.
        c.p.drawLine(xl, (2 * r + 1) * th / 2, xl + 4 * th, (2 * r + 1) * th / 2);
        c.tekst(xl + 5 * th, r * th, QString::fromLatin1(rijen[r].second));
    }
    c.pen(zwart, 2);
}

// What both pages set up first: the likelihood around the data mean, the legend, the plot
// rectangle and the axes' pixels.
tbeslisbeeld beslisbegin(tcanvas& c, int W, int H, int lh, long double xgem, long double se, tverdeling& likelihood,
                         t_assen& assen)
{
    tbeslisbeeld b;
    b.th = c.hoogte();
    // The caller's likelihood is overwritten here, and it keeps these values after the page is
    // drawn.
    likelihood.soort = verdelingsoort::normaal;
    likelihood.reeel1 = xgem;
    likelihood.reeel2 = se;
    legenda(c, W, b.th);
    // With W = 800, H = 600 and lh = th = 16 the plot runs from x = 96 to 752 and from y = 32 down
    // to 268.
    b.x1 = 6 * lh;
    b.x2 = W - 3 * lh;
    b.y2 = H / 2 - 2 * b.th;
    b.y1 = 2 * lh;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    h.links = b.x1;
    h.rechts = b.x2;
    h.boven = h.onder = b.y2;
    // The vertical axis stands 2 lh to the left of the plot, not on its edge.
    v.links = v.rechts = 4 * lh;
    v.boven = b.y1;
    v.onder = b.y2;
    return b;
}

// The vertical scale: round steps with 0 decimals up to the top.
void verticaleschaal(tbeslisbeeld& b, t_as& v, long double piek, long double se)
{
    b.top = beslistop(piek, se);
    long double start = 0, tweede = 0;
    std::int32_t aantal = 1;
    // start, tweede and aantal are filled by the call. The minimum of 1 keeps the range from being
    // empty when beslistop rounds a low peak down to 0.
    schaalbereik(0, 0, std::max(b.top, 1.0L), start, tweede, aantal);
    b.schaalstap = tweede - start;
    b.intervallen = aantal;
    // The curves are scaled by vmax, the end of the last whole interval, and not by top, so that
    // they agree with the axis labels.
    b.vmax = aantal * b.schaalstap;
    v.minimum = 0;
    v.maximum = b.vmax;
    v.aantalintervallen = aantal;
}

// The x-bar caption: "x" with a line above it.
void xstreep(tcanvas& c, int x, int y, int w, const QColor& kleur)
{
    c.tekst(x, y, QStringLiteral("x"), kleur);
    c.pen(kleur, 1);
    // The bar sticks out 2 pixels on both sides of a letter w wide. The pen is left at width 1 in
    // this colour.
    c.p.drawLine(x - 2, y + 2, x + w + 2, y + 2);
}

// Needs b.xgemiddeldepixel to be set already. The triangle hangs from the top of the plot with its
// point down on the line, and the caption sits one text height above it.
void gemiddeldemarker(tcanvas& c, tbeslisbeeld& b)
{
    const int xm = b.xgemiddeldepixel;
    c.pen(zwart, 3);
    c.p.drawLine(xm, b.y2 - 1, xm, b.y1 + 1);
    c.pen(zwart, 1);
    const int w = c.breedte(QStringLiteral("x"));
    c.p.setBrush(zwart);
    c.p.drawPolygon(QPolygon({QPoint(xm - w, b.y1), QPoint(xm, b.y1 + 2 * w), QPoint(xm + w, b.y1)}));
    c.p.setBrush(Qt::NoBrush);
    xstreep(c, xm - w / 2, b.y1 - c.hoogte(), w, zwart);
}

// The outline takes the caller's current pen; only the brush is reset, so that later shapes are
// not filled white.
void cirkel(QPainter& p, QPoint m)
{
    p.setBrush(Qt::white);
    p.drawEllipse(m, 5, 5);
    p.setBrush(Qt::NoBrush);
}

// Places the loss plot between yT (loss 0) and yB (loss -12) and stores the way back from pixel to
// loss. H must be more than about 8 th, or yT would not lie above yB.
void verliestransform(tbeslisbeeld& b, int H, int th)
{
    b.kosten = true;
    b.yT = b.y2 + 4 * th;
    b.yB = H - 2 * th;
    b.verliesperpixel = 12.0L / (b.yT - b.yB);
    // The loss at pixel y is verliesbijpixelnul + y * verliesperpixel. With yT = 332 and yB = 568
    // the factor is 12 / -236, giving 0 at 332 and -12 at 568.
    b.verliesbijpixelnul = -b.yT * b.verliesperpixel;
}

std::int32_t verliesy(const tbeslisbeeld& b, long double v)
{
    // Inverse of the stored factors: with yT = 332 and yB = 568 a loss of -6 gives 332 + 118 =
    // 450.
    return pixelgrens(b.yT + v * (b.yT - b.yB) / 12);
}

// The loss axes: -12 … 0 millions in 6 intervals, left with labels and title, mirrored at x2,
// and the horizontal axis mirrored at yT.
void verliesassen(QPainter& p, t_assen& assen, const tbeslisbeeld& b, int lh, int xmid)
{
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    // Replaces the density scale in the shared axes, so nothing that reads that scale may be drawn
    // after this call.
    v.minimum = -12;
    v.maximum = 0;
    v.aantalintervallen = 6;
    v.boven = b.yT;
    v.onder = b.yB;
    p.setPen(QPen(zwart, 1));
    // The one-sided page passes -1 because its zero is at the left edge and it needs no middle
    // axis.
    if (xmid >= 0) {
        v.links = v.rechts = xmid;
        v.teken(p, 1, 0, QString());
    }
    v.links = v.rechts = 4 * lh;
    v.teken(p, 1, 1, QStringLiteral("millions"));
    v.links = v.rechts = b.x2;
    v.anderekant = 1;
    v.teken(p, 1, 1, QString());
    // The mirror flags are put back because the axes belong to the caller and are used again for
    // the next drawing.
    v.anderekant = 0;
    h.boven = h.onder = b.yT;
    h.anderekant = 1;
    h.teken(p, 1, 1, QString());
    h.anderekant = 0;
}

} // namespace

tbeslisbeeld tekenbeslis(QPainter& p, std::int32_t W, std::int32_t H, std::int32_t lh, const tbeslismodel& m,
                         const tbeslisinvoer& in, const tverliestabel& e, t_assen& assen, tverdeling& likelihood,
                         const QFont& font, const ttekstmaat& maat)
{
    tcanvas c{p, font, maat};
    const long double l = m.lambda(), se = m.se(), xgem = in.xgem;
    tbeslisbeeld b = beslisbegin(c, W, H, lh, xgem, se, likelihood, assen);
    const int th = b.th;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    h.minimum = 0;
    h.maximum = 0.3L;
    h.aantalintervallen = 5;

    const tbeslispost post = posteriorbeslis(m, xgem);
    // The prior is highest at mu = 0, where it equals l, so that single value stands for its whole
    // curve.
    long double piek = l;
    for (long double q : post)
        piek = std::max(piek, q);
    verticaleschaal(b, v, piek, se);

    c.pen(zwart, 1);
    v.teken(p, 1, 1, QStringLiteral("probability density function"));
    h.teken(p, 1, 1, QStringLiteral("Shortage of paint"));
    // X takes a grid index, 0 at x1 and 200 at x2. Y takes a density, 0 at y2 and vmax at y1, and
    // so depends on the scale chosen above.
    const auto X = [&](long double i) { return pixelgrens(b.x1 + i * (b.x2 - b.x1) / 200); };
    const auto Y = [&](long double d) { return pixelgrens(b.y2 + d * (b.y1 - b.y2) / b.vmax); };

    QPolygon prior;
    prior << QPoint(b.x1, Y(l));
    for (int i = 1; i <= 200; ++i)
        prior << QPoint(X(i), Y(l * std::exp(-l * i * 0.3L / 200)));
    c.pen(rood, 2);
    p.drawPolyline(prior);
    c.pen(limoen, 2);
    // The axes borrow the painter for this one call; clearing the pointer keeps them from holding
    // on to a painter that belongs to the caller.
    assen.canvas = &p;
    assen.tekenverdeling(likelihood, qcolorToTColor(limoen));
    assen.canvas = nullptr;
    // Turns a pixel back into mu. With x1 = 96 and x2 = 752, pixel 424 gives (424 - 96) * 0.3 /
    // 656 = 0.15.
    b.waardeperpixel = 0.3L / (b.x2 - b.x1);
    b.waardebijpixelnul = -b.x1 * b.waardeperpixel;
    QPolygon pq;
    for (int i = 0; i <= 200; ++i)
        pq << QPoint(X(i), Y(post[static_cast<std::size_t>(i)]));
    c.pen(blauw, 2);
    p.drawPolyline(pq);
    const int k = in.stap;
    // Strip k lies between grid points k - 1 and k, so step 0 has none, and steps past 200 would
    // fall outside the plot.
    if (k > 0 && k <= 200) {
        p.setBrush(blauw);
        p.drawPolygon(QPolygon(
            {QPoint(X(k - 1), b.y2), QPoint(X(k - 1), Y(post[k - 1])), QPoint(X(k), Y(post[k])), QPoint(X(k), b.y2)}));
        p.setBrush(Qt::NoBrush);
    }
    b.xgemiddeldepixel = pixelgrens(b.x1 + xgem * (b.x2 - b.x1) / 0.3L);
    gemiddeldemarker(c, b);

    const tverliestabel cum = cumulatiefverlies(post, m.a);
    b.cumulatief = cum[200];
    // The data mean becomes a table position: 0.1 / 0.0015 = 66.67, two thirds of the way from
    // e[66] to e[67].
    b.markerverlies = verliesbij(e, xgem / beslisstap);
    b.label = QStringLiteral("Expected loss ") + geefgetal(-1, b.cumulatief);
    // The label and both losses are filled in by now, so they are available even when the loss
    // plot is not drawn.
    if (!in.kosten)
        return b;

    verliestransform(b, H, th);
    const int w = c.breedte(QStringLiteral("x"));
    c.pen(zwart, 1);
    QPolygon verlies;
    verlies << QPoint(b.x1, b.yT);
    QPoint labelverlies;
    for (int i = 1; i <= 200; ++i) {
        const long double mu = i * 0.3L / 200;
        const QPoint q(X(i), verliesy(b, -m.a * mu * mu));
        verlies << q;
        // The handle sits on the curve at mu = 0.06, where a = 500 gives a loss of -1.8. The label
        // hangs from the point at mu = 0.12.
        if (i == 40)
            b.handvat1 = q;
        if (i == 80)
            labelverlies = q + QPoint(0, 2);
    }
    p.drawPolyline(verlies);
    cirkel(p, b.handvat1);
    // The same strip k as in the upper plot, now between the zero line and the loss curve.
    const auto strook = [&] {
        if (k > 0 && k <= 200) {
            const auto L = [&](int i) { return verliesy(b, -m.a * std::pow(i * 0.3L / 200, 2)); };
            p.setBrush(zwart);
            p.drawPolygon(
                QPolygon({QPoint(X(k - 1), b.yT), QPoint(X(k - 1), L(k - 1)), QPoint(X(k), L(k)), QPoint(X(k), b.yT)}));
            p.setBrush(Qt::NoBrush);
        }
    };
    strook();
    c.tekst(labelverlies.x() - c.breedte(QStringLiteral("Loss function")), labelverlies.y(),
            QStringLiteral("Loss function"));

    // Here the horizontal position is a data mean instead of mu. Both grids have a step of 0.0015,
    // so X serves for the two of them.
    QPolygon ev;
    QPoint labele;
    for (int i = 0; i <= 200; ++i) {
        const QPoint q(X(i), verliesy(b, e[static_cast<std::size_t>(i)]));
        ev << q;
        if (i == 80)
            labele = QPoint(q.x(), q.y() - 12);
    }
    c.pen(blauw, 1);
    p.drawPolyline(ev);
    const int xm = b.xgemiddeldepixel, yE = verliesy(b, b.markerverlies);
    p.setBrush(blauw);
    p.drawRect(QRect(QPoint(xm - 2, yE - 2), QPoint(xm + 1, yE + 1)));
    p.setBrush(Qt::NoBrush);
    // Joins the data mean in the upper plot to its expected loss in the lower one.
    p.drawLine(xm, b.y2, xm, yE);
    const QString el = QStringLiteral("E(Loss | x");
    c.tekst(labele.x(), labele.y(), el, blauw);
    const int pe = labele.x() + c.breedte(el);
    c.pen(zwart, 1);
    // The text ends in x, so going back w from its end puts the bar above that letter; the closing
    // bracket is written separately after it.
    p.drawLine(pe + 2, labele.y() + 2, pe - w - 2, labele.y() + 2);
    c.tekst(pe + 3, labele.y(), QStringLiteral(")"), blauw);
    // Painted a second time so that the strip lies on top of the expected loss curve and its
    // label.
    strook();

    QPolygon cv;
    // Point i is the loss gathered from mu = 0 up to i * 0.0015, so the curve only falls and ends
    // at b.cumulatief.
    cv << QPoint(b.x1, b.yT);
    QPoint labelc;
    for (int i = 1; i <= 200; ++i) {
        if (i == 160)
            labelc = QPoint(X(160), verliesy(b, cum[159]) + 4);
        cv << QPoint(X(i), verliesy(b, cum[static_cast<std::size_t>(i)]));
    }
    c.pen(blauw, 1);
    p.drawPolyline(cv);
    const QString cl = QStringLiteral("Cumulative loss: E(Loss | x");
    // The first half of the label ends at labelc.x() and the second half starts just after it,
    // which leaves the barred x at a known place.
    c.tekst(labelc.x() - c.breedte(cl), labelc.y(), cl, blauw);
    p.drawLine(labelc.x() + 2, labelc.y() + 2, labelc.x() - w - 2, labelc.y() + 2);
    c.tekst(labelc.x() + 3, labelc.y(), QStringLiteral("=") + in.gemtekst + QStringLiteral(")"), blauw);
    // Comes last because it changes the scale and position of the axes used above.
    verliesassen(p, assen, b, lh, -1);
    return b;
}

tbeslisbeeld tekenbeslis2(QPainter& p, std::int32_t W, std::int32_t H, std::int32_t lh, const ttweezijdigmodel& m,
                          const tbeslisinvoer& in, const tverliestabel& e, t_assen& assen, tverdeling& likelihood,
                          const QFont& font, const ttekstmaat& maat)
{
    tcanvas c{p, font, maat};
    const long double se = m.se(), xgem = in.xgem;
    const long double lR = 1 / m.m2, lL = 1 / m.m1, wR = m.wR(), wL = m.wL();
    tbeslisbeeld b = beslisbegin(c, W, H, lh, xgem, se, likelihood, assen);
    const int th = b.th;
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    // The pixel of mu = 0, from which both halves of the prior and of the loss function are drawn.
    const int xmid = (b.x1 + b.x2) / 2;
    h.minimum = -0.3L;
    h.maximum = 0.3L;
    h.aantalintervallen = 6;

    const ttweezijdigpost post = posteriorbeslis2(m, xgem);
    long double piek = std::max(wL * lR, wR * lL);
    for (long double q : post)
        piek = std::max(piek, q);
    verticaleschaal(b, v, piek, se);
    c.pen(zwart, 1);
    v.teken(p, 1, 1, QStringLiteral("probability density function"));
    // A second, unlabelled axis through mu = 0; the axis stays at xmid until verliesassen moves
    // it.
    v.links = v.rechts = xmid;
    v.teken(p, 1, 0, QString());
    h.teken(p, 1, 1, QStringLiteral("Shortage of paint"));
    const auto Y = [&](long double d) { return pixelgrens(b.y2 + d * (b.y1 - b.y2) / b.vmax); };

    QPolygon links, rechts;
    links << QPoint(xmid, Y(wL * lL));
    rechts << QPoint(xmid, Y(wR * lR));
    // Both halves start at the middle and step outward, the left one with a negative pixel step.
    // They use the same half width, so they mirror each other even when the plot width is odd.
    for (int i = 0; i <= 100; ++i) {
        links << QPoint(pixelgrens(xmid + i * static_cast<long double>(b.x1 - xmid) / 100),
                        Y(wL * lL * std::exp(-lL * i * tweezijdigstap)));
        rechts << QPoint(pixelgrens(xmid + i * static_cast<long double>(xmid - b.x1) / 100),
                         Y(wR * lR * std::exp(-lR * i * tweezijdigstap)));
    }
    c.pen(rood, 2);
    p.drawPolyline(links);
    p.drawPolyline(rechts);
    c.pen(limoen, 2);
    assen.canvas = &p;
    assen.tekenverdeling(likelihood, qcolorToTColor(limoen));
    assen.canvas = nullptr;
    b.waardeperpixel = 0.6L / (b.x2 - b.x1);
    // Makes pixel xmid give mu = 0: with x1 = 96 and x2 = 752, pixel 752 gives (752 - 424) * 0.6 /
    // 656 = 0.3.
    b.waardebijpixelnul = -xmid * b.waardeperpixel;
    const auto X = [&](long double i) { return pixelgrens(b.x1 + i * (b.x2 - b.x1) / 200); };
    QPolygon pq;
    // The posterior is stored from mu = -0.6 but plotted from -0.3, which is index 100. That is
    // why the strip below reads k + 99 and k + 100 for its edges k - 1 and k.
    for (int i = 0; i <= 200; ++i)
        pq << QPoint(X(i), Y(post[static_cast<std::size_t>(i + 100)]));
    c.pen(blauw, 2);
    p.drawPolyline(pq);
    const int k = in.stap;
    if (k > 0 && k <= 200) {
        p.setBrush(blauw);
        p.drawPolygon(QPolygon({QPoint(X(k - 1), b.y2), QPoint(X(k - 1), Y(post[k + 99])),
                                QPoint(X(k), Y(post[k + 100])), QPoint(X(k), b.y2)}));
        p.setBrush(Qt::NoBrush);
    }
    b.xgemiddeldepixel = pixelgrens(xmid + xgem * (b.x2 - b.x1) / 0.6L);
    gemiddeldemarker(c, b);

    const tverliestabel cum = cumulatiefverlies2(m, post);
    b.cumulatief = cum[200];
    // The table starts at mean -0.3, so that is added first: 0.1 becomes 0.4 / 0.003 = 133.33, a
    // third of the way from e[133] to e[134].
    b.markerverlies = verliesbij(e, (xgem + 0.3L) / tweezijdigstap);
    b.label = QStringLiteral("Expected loss ") + geefgetal(-1, b.cumulatief);
    if (!in.kosten)
        return b;

    verliestransform(b, H, th);
    const int w = c.breedte(QStringLiteral("x"));
    // XR counts 100 steps from the middle to the right edge, XE counts 200 steps from the left
    // edge; both advance by one hundredth of the right half.
    const auto XR = [&](long double i) { return pixelgrens(xmid + i * (b.x2 - xmid) / 100); };
    const auto XE = [&](long double i) { return pixelgrens(b.x1 + i * (b.x2 - xmid) / 100); };
    c.pen(zwart, 1);
    QPolygon rv;
    rv << QPoint(xmid, b.yT);
    QPoint labelverlies;
    for (int i = 1; i <= 100; ++i) {
        const QPoint q(XR(i), verliesy(b, -m.aR * std::pow(i * tweezijdigstap, 2)));
        rv << q;
        // At mu = 0.099 the default aR of 500 gives a loss of about -4.9.
        if (i == 33)
            b.handvat1 = q;
        if (i == 50)
            labelverlies = q + QPoint(0, 2);
    }
    p.drawPolyline(rv);
    cirkel(p, b.handvat1);
    c.tekst(labelverlies.x() - c.breedte(QStringLiteral("Loss function")), labelverlies.y(),
            QStringLiteral("Loss function"));
    // The left loss is linear, so its two end points are enough.
    p.drawLine(xmid, b.yT, b.x1, verliesy(b, m.aL * -0.3L));
    // One third of the way from the middle to x1 is mu = -0.1, where the loss is -0.1 * aL, or -5
    // with aL = 50.
    b.handvat2 = QPoint((b.x1 + 2 * xmid) / 3, verliesy(b, -0.1L * m.aL));
    cirkel(p, b.handvat2);

    QPolygon ev;
    // The curve starts at e[0] because at a data mean of -0.3 the expected loss is not 0, unlike
    // the cumulative curve below, which starts on the zero line.
    ev << QPoint(b.x1, verliesy(b, e[0]));
    QPoint labele;
    for (int i = 1; i <= 200; ++i) {
        const QPoint q(XE(i), verliesy(b, e[static_cast<std::size_t>(i)]));
        ev << q;
        if (i == 150)
            labele = QPoint(q.x(), verliesy(b, e[150]) - 12);
    }
    c.pen(blauw, 1);
    p.drawPolyline(ev);
    const int xm = b.xgemiddeldepixel, yE = verliesy(b, b.markerverlies);
    p.setBrush(blauw);
    p.drawRect(QRect(QPoint(xm - 2, yE - 2), QPoint(xm + 1, yE + 1)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(xm, b.y2, xm, yE);
    const QString el = QStringLiteral("E(Loss | x");
    c.tekst(labele.x(), labele.y(), el, blauw);
    const int pe = labele.x() + c.breedte(el) + 2;
    c.pen(zwart, 1);
    p.drawLine(pe, labele.y(), pe - w - 4, labele.y());
    c.tekst(pe, labele.y(), QStringLiteral(")"), blauw);

    QPolygon cv;
    cv << QPoint(b.x1, b.yT);
    QPoint labelc;
    for (int i = 1; i <= 200; ++i) {
        if (i == 180)
            labelc = QPoint(XE(180), verliesy(b, cum[179]) + 2);
        cv << QPoint(XE(i), verliesy(b, cum[static_cast<std::size_t>(i)]));
    }
    c.pen(blauw, 1);
    p.drawPolyline(cv);
    // The closure level C is a positive amount, so it is negated to find its place on the loss
    // scale. The line runs through the right margin only, with its handle in the middle.
    b.stilleggenpixel = verliesy(b, -m.C);
    p.drawLine(b.x2, b.stilleggenpixel, W, b.stilleggenpixel);
    const QString cl = QStringLiteral("Cumulative loss : E(Loss | x");
    c.tekst(labelc.x() - 2 - c.breedte(cl), labelc.y(), cl, blauw);
    c.pen(blauw, 1);
    p.drawLine(labelc.x(), labelc.y() + 2, labelc.x() - w - 4, labelc.y() + 2);
    c.tekst(labelc.x(), labelc.y(), QStringLiteral("= ") + in.gemtekst + QStringLiteral(")"), blauw);
    c.pen(zwart, 1);
    cirkel(p, QPoint((W + b.x2) / 2, b.stilleggenpixel));
    verliesassen(p, assen, b, lh, xmid);
    return b;
}

// ongedefinieerd is stored unchanged when no boundary is found, so an exact comparison recognises
// it.
QString alfatekst(long double alfa)
{
    return alfa == ongedefinieerd ? QStringLiteral("Not defined") : getaldecimalen(5, alfa);
}

QString grenstekst(long double grens)
{
    return grens == ongedefinieerd ? QStringLiteral("Not defined") : getaldecimalen(4, grens);
}

// likelihood must arrive with its kind and standard error set, as beslisbegin leaves them. The
// unnamed size parameter is not used; everything is placed downward in text heights.
tklassiekbeeld tekenklassiek(QPainter& p, std::int32_t W2, std::int32_t, const tgrenzen& g, long double xgem,
                             t_assen& assen2, tverdeling& likelihood, const QFont& font, const ttekstmaat& maat)
{
    tcanvas c{p, font, maat};
    tklassiekbeeld r;
    const int t = c.hoogte();
    int y = t, xuit = 0;
    r.alfalinks = alfatekst(g.alfalinks);
    r.alfarechts = alfatekst(g.alfarechts);
    r.grenslinks = grenstekst(g.grenslinks);
    r.grensrechts = grenstekst(g.grensrechts);
    r.conclusie = conclusie(g, xgem);
    // The font is set again before every formula, so that each one starts from the same font
    // whatever the previous call left in the painter.
    p.setFont(font);
    p.setPen(zwart);
    tekenformule(10, y, p, xuit, QStringLiteral("H{\\sub 0} : {\\mu } = 0"));
    y += 3 * t / 2;
    p.setFont(font);
    tekenformule(10, y, p, xuit, QStringLiteral("H{\\sub 1} : {\\mu } <> 0"));
    y += 3 * t / 2;
    p.setFont(font);
    tekenformule(10, y, p, xuit, QStringLiteral("{\\alfa }{\\sub L} = ") + r.alfalinks);
    y += 3 * t / 2;
    p.setFont(font);
    tekenformule(10, y, p, xuit, QStringLiteral("{\\alfa }{\\sub R} = ") + r.alfarechts);

    t_as& h = assen2.horizontaal;
    t_as& v = assen2.verticaal;
    h.links = t;
    h.rechts = W2 - t;
    // The axis lies 10 t below the last formula. y later moves on by 13 t, which leaves 3 t for
    // the axis labels before the text.
    h.boven = h.onder = y + 10 * t;
    h.minimum = -0.3L;
    h.maximum = 0.3L;
    h.aantalintervallen = 6;
    v.links = v.rechts = t;
    v.boven = y + t;
    v.onder = h.onder;
    v.minimum = 0;
    // The classical test assumes the null hypothesis, so the curve is centred on 0 and no longer
    // on the data mean. The caller's object keeps this change.
    likelihood.reeel1 = 0;
    p.setPen(QPen(zwart, 1));
    h.teken(p, 1, 1, QString());
    assen2.canvas = &p;
    assen2.tekenverdelingy(likelihood, qcolorToTColor(zwart));
    assen2.canvas = nullptr;
    const int asy = h.onder;
    y += 13 * t;

    p.setPen(QPen(blauw, 2));
    for (long double grens : {g.grenslinks, g.grensrechts}) {
        // A side without a boundary gets no mark, so streepjes ends at 0, 1 or 2.
        if (grens == ongedefinieerd)
            continue;
        // A boundary of -0.1785 lies 0.1215 / 0.6, about 20 percent, along the axis.
        // kritiekegrenzen finds boundaries within -0.3 to 0.3 only, so its marks stay on the axis.
        const int x = pixelgrens(h.links + (grens - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
        p.drawLine(x, asy, x, asy - t);
        ++r.streepjes;
    }
    c.tekst(0, y, QStringLiteral("Left critical boundary ") + r.grenslinks);
    y += 3 * t / 2;
    c.tekst(0, y, QStringLiteral("Right critical boundary ") + r.grensrechts);
    p.setPen(QPen(zwart, 1));
    y += 3 * t / 2;
    c.tekst(0, y, r.conclusie);
    return r;
}

} // namespace pm
