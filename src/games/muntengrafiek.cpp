/*
 * Lays out and paints the coin pictures from the model, which it only reads. A layout is computed
 * first from the picture size and the text measures, and its axes then convert counts, throws and
 * percentages to pixels for all drawing. The main chart is painted from back to front: grid,
 * funnel, curves, probability line, axes and frame, box plot. The funnel and box-plot figures come
 * from separate functions that work in percent and know nothing of pixels. The live bars use only
 * the newest record.
 */
#include "games/muntengrafiek.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "games/munten.h"
#include "maths/rekkans.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

// Probabilities outside [0, 1] throw as 0 or 1; the axes and the funnel take them so too.
long double begrensd(long double p)
{
    return std::clamp(p, 0.0L, 1.0L);
}

} // namespace

// The range and the number of intervals are set before labelbreedte, which measures the labels of
// this axis. The left edge leaves room for them plus 20 pixels; two text lines stay free above and
// three below, where the bar names go.
tbalkindeling balkindeling(QSize vak, std::int32_t n, long double p, const QFont& font, const ttekstmaat& maat)
{
    tbalkindeling b;
    const int h = maat.hoogte(font);
    b.frek.minimum = 0;
    b.frek.maximum = binomasmax(n, begrensd(p));
    b.frek.aantalintervallen = 5;
    const int links = b.frek.labelbreedte(font, maat) + 20;
    b.frek.links = b.frek.rechts = links;
    b.frek.boven = 2 * h;
    b.frek.onder = vak.height() - 3 * h;
    b.vlaklinks = links;
    b.vlakrechts = vak.width() - 20;
    return b;
}

tgrafiekindeling grafiekindeling(QSize vak, std::int32_t n, const QFont& font, const ttekstmaat& maat)
{
    tgrafiekindeling g;
    const int h = maat.hoogte(font);
    g.procent.minimum = 0;
    g.procent.maximum = 100;
    g.procent.aantalintervallen = 5;
    const int links = g.procent.labelbreedte(font, maat) + 2 * maat.breedte(font, QStringLiteral("Brood"));
    g.procent.links = g.procent.rechts = links;
    g.procent.boven = 2 * h;
    g.procent.onder = vak.height() - 3 * h;
    g.worpen.horizontaal = 1;
    g.worpen.minimum = 0;
    // At least 1, so that the axis keeps a length when n is zero.
    g.worpen.maximum = std::max(1, n);
    long double lo = 0, tweede = 1;
    std::int32_t aantal = 1;
    // schaalbereik fills in the first tick, the second tick and the number of intervals; the step
    // is the difference of the two ticks.
    schaalbereik(0, 0, g.worpen.maximum, lo, tweede, aantal);
    g.worpen.gelijkeintervallen = 0;
    g.worpen.eerstestreep = lo;
    g.worpen.stap = tweede - lo;
    g.worpen.aantalintervallen = aantal;
    g.worpen.links = links;
    // The 60 pixels on the right hold the box-plot column of 50 and a margin of 10.
    g.worpen.rechts = vak.width() - 60;
    // The throws axis lies on the bottom end of the percentage axis.
    g.worpen.boven = g.worpen.onder = g.procent.onder;
    g.boxlinks = g.worpen.rechts;
    g.boxmidden = g.worpen.rechts + 25;
    g.boxrechts = g.worpen.rechts + 50;
    return g;
}

// The funnel is two-sided, so a level of 90 % leaves 5 % on either side and asks for the point at
// 0.95. Any choice other than 0, 1 or 2 means no funnel.
std::optional<long double> trechterz(int keuze)
{
    switch (keuze) {
    case 0: return ZET(0.95L);
    case 1: return ZET(0.975L);
    case 2: return ZET(0.995L);
    default: return std::nullopt;
    }
}

// The boundaries are p plus and minus z standard errors of a proportion. With t = 25, p = 0.5 and
// z = 2 the standard error is 0.1, d is 0.2, and the result is 30 and 70 percent.
ttrechterpunt trechterpunt(std::int32_t t, long double p, long double z)
{
    ttrechterpunt r;
    p = begrensd(p);
    // The test on t also keeps the division below from meeting zero.
    if (t < 1 || t * p < 5)
        return r;
    const long double d = z * std::sqrt(p * (1 - p) / t);
    const long double onder = (p - d) * 100;
    const long double boven = (p + d) * 100;
    if (onder >= 0)
        r.onder = onder;
    if (boven < 100)
        r.boven = boven;
    return r;
}

// With fewer than four finished experiments the plot shows what p leads one to expect; from four
// on it shows the model's quartiles as percentages of runn.
tmuntboxplot muntboxplot(const tmuntenmodel& m)
{
    tmuntboxplot b;
    const std::vector<std::int32_t> x = m.gesorteerd();
    const long double n = m.runn > 0 ? m.runn : 1;
    const long double p = begrensd(m.p);
    if (x.size() < 4) {
        // For p = 0.5 and n = 100, s is 5 percent: the box runs from 46.6 to 53.4, about the
        // quartiles of a normal distribution, and the whiskers from 40 to 60.
        const long double s = std::sqrt(p * (1 - p) / n) * 100;
        b.mediaan = p * 100;
        b.boxonder = b.mediaan - 0.68L * s;
        b.boxboven = b.mediaan + 0.68L * s;
        b.whiskeronder = b.mediaan - 2 * s;
        b.whiskerboven = b.mediaan + 2 * s;
        return b;
    }
    b.theoretisch = false;
    const auto pc = [&](long double v) { return v / n * 100; };
    b.boxonder = pc(m.kwartielen.onderkwartiel);
    b.boxboven = pc(m.kwartielen.bovenkwartiel);
    b.mediaan = pc(m.kwartielen.mediaan);
    b.whiskeronder = pc(m.kwartielen.onderwhisker);
    b.whiskerboven = pc(m.kwartielen.bovenwhisker);
    // The positions in kwartielen refer to this same sorted list, since both change only when an
    // experiment is completed. Values before the first or after the last inside position are the
    // outliers.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(x.size()); ++i)
        if (i < m.kwartielen.eerstebinnen || i > m.kwartielen.laatstebinnen)
            b.uitschieters.push_back(pc(x[static_cast<std::size_t>(i)]));
    return b;
}

// With 23 records the group starts after 20 and groeppositie is 2, which gives 21, 22 and 23.
// Before the first throw position 0 would give experiment 1, and the test against the number of
// records drops it.
std::vector<std::int32_t> groepkrommen(const tmuntenmodel& m)
{
    std::vector<std::int32_t> uit;
    const auto aantal = static_cast<std::int32_t>(m.records.size());
    for (std::int32_t i = 0; i <= m.groeppositie && i <= 10; ++i) {
        const std::int32_t e = m.groepexperiment(i);
        if (e >= 1 && e <= aantal)
            uit.push_back(e);
    }
    return uit;
}

namespace {

void tekenboxplot(QPainter& c, const tgrafiekindeling& g, const tmuntenmodel& m)
{
    const tmuntboxplot b = muntboxplot(m);
    // The column is painted first because its fill would cover the box. Silver marks a theoretical
    // plot, white and yellow a measured one.
    const QRect kolom(QPoint(g.boxlinks, g.procent.boven), QPoint(g.boxrechts, g.procent.onder));
    const QColor zilver = tcolorToQColor(0xC0C0C0);
    c.setPen(Qt::black);
    c.setBrush(b.theoretisch ? zilver : QColor(Qt::white));
    c.drawRect(kolom);
    const int cx = g.boxmidden;
    const int y1 = g.procent.pixel(b.boxboven), y2 = g.procent.pixel(b.boxonder);
    c.setBrush(b.theoretisch ? zilver : QColor(Qt::yellow));
    c.drawRect(QRect(QPoint(cx - 20, y1), QPoint(cx + 20, y2)));
    const int ym = g.procent.pixel(b.mediaan);
    c.drawLine(cx - 20, ym, cx + 20, ym);
    const int wb = g.procent.pixel(b.whiskerboven), wo = g.procent.pixel(b.whiskeronder);
    // The whiskers start at the edges of the box, so that no line crosses its inside.
    c.drawLine(cx, y1, cx, wb);
    c.drawLine(cx, y2, cx, wo);
    c.drawLine(cx - 10, wb, cx + 10, wb);
    c.drawLine(cx - 10, wo, cx + 10, wo);
    for (long double u : b.uitschieters) {
        const int y = g.procent.pixel(u);
        c.drawLine(cx - 5, y - 5, cx + 5, y + 5);
        c.drawLine(cx - 5, y + 5, cx + 5, y - 5);
    }
}

} // namespace

void tekenworpen(QImage& beeld, const tmuntenmodel& m, const tgrafiekopties& o)
{
    // Filling comes before the test, so a run without throws still gives a clean background.
    beeld.fill(o.achtergrond);
    const std::int32_t n = m.runn;
    if (n <= 0 || beeld.isNull())
        return;
    QPainter c(&beeld);
    c.setFont(asfont());
    const tapparaatmaat maat(&beeld);
    tgrafiekindeling g = grafiekindeling(beeld.size(), n, c.font(), maat);
    const auto px = [&](long double t) { return g.worpen.pixel(t); };
    const auto py = [&](long double v) { return g.procent.pixel(v); };

    // Step t takes 2t lines, which makes 39,800 for 200 throws; longer runs get no grid.
    if (o.raster && n <= 200) {
        c.setPen(tcolorToQColor(0xC0C0C0));
        // Point (t, k) stands for k heads in t throws and leads to k or k + 1 heads at t + 1: from
        // 1 of 2 (50 %) to 1 of 3 (33.3 %) and 2 of 3 (66.7 %). The conditions on k skip the lines
        // that would run along 0 % and 100 %.
        for (int t = 1; t < n; ++t)
            for (int k = 0; k <= t; ++k) {
                const long double v = static_cast<long double>(k) / t * 100;
                if (k > 0)
                    c.drawLine(px(t), py(v), px(t + 1), py(static_cast<long double>(k) / (t + 1) * 100));
                if (k < t)
                    c.drawLine(px(t), py(v), px(t + 1), py(static_cast<long double>(k + 1) / (t + 1) * 100));
            }
    }
    if (const auto z = trechterz(o.trechter)) {
        c.setPen(QPen(Qt::black, 2));
        for (int t = 1; t < n; ++t) {
            const ttrechterpunt a = trechterpunt(t, m.p, *z), b = trechterpunt(t + 1, m.p, *z);
            // A segment needs the boundary at both ends, so each side of the funnel starts at the
            // first t where it is present.
            if (a.onder && b.onder)
                c.drawLine(px(t), py(*a.onder), px(t + 1), py(*b.onder));
            if (a.boven && b.boven)
                c.drawLine(px(t), py(*a.boven), px(t + 1), py(*b.boven));
        }
    }
    const int s = m.puntgrootte();
    const auto aantal = static_cast<std::int32_t>(m.records.size());
    for (std::int32_t e : groepkrommen(m)) {
        const auto& curve = m.groep[static_cast<std::size_t>(e - 1 - m.groepeerste)];
        // The unfinished experiment is drawn up to its last throw only; the cells after it are
        // still zero and would pull the curve down to 0 %. With worp at 0 the newest record is
        // complete and is drawn in full.
        const std::int32_t tot = (e == aantal && m.worp > 0) ? m.worp : n;
        // The colours repeat after 13 experiments, so experiment 14 has the colour of experiment
        // 1.
        const QColor kleur = tcolorToQColor(kleuren[static_cast<std::size_t>((e - 1) % 13)]);
        c.setPen(kleur);
        c.setBrush(kleur);
        QPoint vorige;
        for (std::int32_t t = 1; t <= tot && static_cast<std::size_t>(t) < curve.size(); ++t) {
            const QPoint q(px(t), py(static_cast<long double>(curve[static_cast<std::size_t>(t)]) / t * 100));
            // The first throw has no predecessor to connect to.
            if (t > 1)
                c.drawLine(vorige, q);
            c.drawEllipse(QRect(q.x() - s / 2, q.y() - s / 2, s, s));
            vorige = q;
        }
    }
    // The brush still has the colour of the last curve, which must not fill the shapes that
    // follow.
    c.setBrush(Qt::NoBrush);
    c.setPen(Qt::black);
    const int yp = py(m.p * 100);
    c.drawLine(g.worpen.links, yp, g.worpen.rechts, yp);
    g.procent.teken(c, 1, 1, QStringLiteral(" percentage of heads"));
    g.worpen.teken(c, 1, 1, QStringLiteral("Number of throws "));
    c.setBrush(Qt::NoBrush);
    tekenblok(g.procent.links, g.procent.boven, g.worpen.rechts, g.procent.onder, c);
    if (o.boxplot)
        tekenboxplot(c, g, m);
}

// Bars are set 5 pixels in from their share of the area. With the area from 50 to 350, one coin
// gives 55 to 195 and 205 to 345; two coins give 55 to 145, 155 to 245 and 255 to 345.
void tekenlivebalken(QPainter& c, QSize vak, const tmuntenmodel& m, bool tweemunten)
{
    c.fillRect(QRect(QPoint(0, 0), vak), Qt::white);
    c.setFont(asfont());
    const tapparaatmaat maat(c.device());
    tbalkindeling b = balkindeling(vak, m.runn, m.p, c.font(), maat);
    const int h = maat.hoogte(c.font());
    c.setPen(Qt::black);
    b.frek.teken(c, 1, 1, QStringLiteral("Frequency"));
    c.setBrush(Qt::NoBrush);
    tekenblok(b.vlaklinks, b.frek.boven, b.vlakrechts, b.frek.onder, c);
    struct tbalk {
        QString naam;
        QColor kleur;
        std::int32_t aantal;
        int links, rechts;
    };
    std::vector<tbalk> balken;
    // The bars keep the last experiment until the next one begins.
    const bool gegooid = !m.records.empty() && m.runmunten == (tweemunten ? 2 : 1);
    // The cells mean different things for one and two coins, so a record from a run with the other
    // number of coins counts as zero.
    const auto cel = [&](int i) { return gegooid ? m.records.back().tellers[static_cast<std::size_t>(i)] : 0; };
    if (!tweemunten) {
        const int midden = (b.vlaklinks + b.vlakrechts) / 2;
        balken.push_back({QStringLiteral("Heads"), Qt::green, cel(1), b.vlaklinks + 5, midden - 5});
        balken.push_back({QStringLiteral("Tails"), Qt::yellow, cel(2), midden + 5, b.vlakrechts - 5});
    } else {
        const int w = (b.vlakrechts - b.vlaklinks) / 3;
        const QString namen[3] = {QStringLiteral("0 Head"), QStringLiteral("1 Head"), QStringLiteral("2 Heads")};
        const QColor kleuren3[3] = {Qt::red, Qt::green, Qt::cyan};
        for (int i = 0; i < 3; ++i)
            balken.push_back(
                {namen[i], kleuren3[i], cel(i + 1), b.vlaklinks + i * w + 5, b.vlaklinks + (i + 1) * w - 5});
    }
    for (const tbalk& s : balken) {
        const int y = b.frek.pixel(s.aantal);
        // The bar ends one pixel above the axis, which leaves the frame line visible.
        if (s.aantal > 0)
            c.fillRect(QRect(QPoint(s.links, y), QPoint(s.rechts, b.frek.onder - 1)), s.kleur);
        const int mid = (s.links + s.rechts) / 2;
        c.setPen(Qt::black);
        // The count stands directly above its bar, or above the axis when the count is zero.
        c.drawText(QRect(mid - 40, y - h, 80, h), Qt::AlignCenter,
                   format(QStringLiteral("%4d "), {static_cast<int>(s.aantal)}));
        c.drawLine(mid, b.frek.onder, mid, b.frek.onder + 4);
        c.drawText(QRect(mid - 60, b.frek.onder + 4, 120, h), Qt::AlignHCenter | Qt::AlignTop, s.naam);
    }
}

} // namespace pm
