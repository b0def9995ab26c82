// The results view and the test picture of the proportion-sampling lesson, painted from the
// layout of samplebelguitslag.cpp.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/format.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/tekstmaat.h"
#include "resampling/samplebelguitslag.h"

namespace pm {

namespace {

// Green marks samples within the margin or not rejected, red those outside it or rejected; blue is
// used when the margin is off and for the comparison bands.
const QColor groen(0, 128, 0);
const QColor rood(255, 0, 0);
const QColor blauw(0, 0, 255);

// Has to give the same number as its namesake in the layout code: the markers carry indices below
// that number, and the percentages are taken over it.
std::int32_t aantalmonsters(const tsample& run)
{
    return std::clamp<std::int32_t>(run.gedaan, 0, static_cast<std::int32_t>(run.aantallen.size()));
}

// The same sum as for the markers' own x, so that an outline lands on its bar.
std::int32_t klassex(const tsbbeeld& b, std::int32_t c, std::int32_t offset)
{
    return lijnpixel(c * b.dx + b.horlinks + offset);
}

std::int32_t baroffset(const tsbbeeld& b)
{
    return b.klassen.kolombreedte > 20 ? lijnpixel(b.klassen.kolombreedte / 2.0L) - 10 : 0;
}

// Markers in the colour of each sample, and the outlines of the bars.
void tekenmarkers(QPainter& p, const tsbbeeld& b, const tsample& run, const std::function<QColor(std::int32_t)>& kleur)
{
    p.setRenderHint(QPainter::Antialiasing, b.rond);
    p.setPen(Qt::NoPen);
    const std::int32_t half = lijnpixel(b.ppc / 2);
    for (const tsbmarker& m : b.markers) {
        if (!m.getekend)
            continue;
        // The colour is chosen by the sample's count, not by its index, so equal counts look
        // alike.
        p.setBrush(kleur(run.aantallen[static_cast<std::size_t>(m.monster)]));
        // A circle keeps its radius of 10 whatever ppc is, so circles overlap once a sample gets
        // less than 20 pixels.
        if (b.rond)
            p.drawEllipse(QPoint(m.x, m.boven + half), 10, 10);
        else
            p.drawRect(QRect(m.x, m.boven, b.markerbreedte, std::max(1, m.onder - m.boven)));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    if (b.rond)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    const std::int32_t offset = baroffset(b);
    // Outlines come after the fills and go round a whole stack, so that they are not painted over
    // and thin slices do not turn black.
    for (std::size_t c = 0; c < b.telling.size(); ++c) {
        const std::int32_t t = b.telling[c];
        if (t <= 0)
            continue;
        const std::int32_t x = klassex(b, static_cast<std::int32_t>(c), offset);
        const std::int32_t boven = lijnpixel(b.vertonder - t * b.ppc);
        p.drawRect(QRect(x, boven, b.markerbreedte, b.vertonder - boven));
    }
}

// The normal density of the sample proportions on the markers' scale: expected samples per class.
void tekenkromme(QPainter& p, t_assen& assen, const tsbbeeld& b, std::int32_t S, long double mu, long double sd)
{
    t_as& h = assen.horizontaal;
    t_as& v = assen.verticaal;
    const long double aslengte = h.rechts - h.links;
    const long double vertlengte = v.onder - v.boven;
    if (!(aslengte > 0) || !(vertlengte > 0))
        return;
    // a is the class width in proportions and bb the samples per ppc pixels on the axis, close to
    // 1. A density times S times a is the expected number in a class, so the axis maximum is
    // divided by that factor instead of multiplying the curve: with S = 200 and a = 0.01 a maximum
    // of 40 becomes 20, and a density of 8 lands where 16 samples would.
    const long double a = b.dx * h.bereik() / aslengte;
    const long double bb = v.bereik() * b.ppc / vertlengte;
    const long double oud = v.maximum;
    v.maximum = v.maximum / (S * a * bb);
    const QPolygon punten = normaalkrommepunten(assen, false, mu, sd);
    // Put back before the early return too, since assen belongs to the caller and would otherwise
    // keep the density scale.
    v.maximum = oud;
    if (punten.size() < 3)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // The first and last points are left out, hence the test for at least three.
    p.drawPolyline(punten.mid(1, punten.size() - 2));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The tip is at (x, y) with the body above it. Pen and brush stay black afterwards, so a caller
// that draws on must set its own.
void driehoek(QPainter& p, std::int32_t x, std::int32_t y)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x - 5, y - 10), QPoint(x + 5, y - 10)}));
}

std::int32_t asbinnen(const tsbbeeld& b, long double x)
{
    return std::clamp(lijnpixel(x), b.horlinks, b.horrechts);
}

} // namespace

std::int32_t tekenresultaten(QImage& beeld, t_assen& assen, std::int32_t th, const tsample* run,
                             const tsbresultaatopties& o)
{
    beeld.fill(Qt::white);
    if (!run || aantalmonsters(*run) <= 0 || run->omvang <= 0)
        return 0;
    const std::int32_t S = aantalmonsters(*run);
    const std::int32_t n = run->omvang;
    const long double pr = run->proportie;
    QPainter p(&beeld);
    p.setFont(asfont());
    // The layout fills in assen, so it comes before the axes are drawn and before h is used to
    // turn proportions into pixels.
    const tsbbeeld b = samplebelgbeeld(assen, tsbbeeldsoort::resultaten, beeld.width(), beeld.height(), th,
                                       o.regelhoogte, asfont(), tapparaatmaat(&beeld), *run, o.rond);
    const tsbmarge marge = samplebelgmarge(n, pr, o.procent);
    const std::int32_t binnen = telbinnenmarge(*run, marge);
    p.setPen(Qt::black);
    assen.horizontaal.teken(p, 1, 1, QStringLiteral("Proportion blue"));
    assen.verticaal.teken(p, 1, 1, QString());
    const t_as& h = assen.horizontaal;
    if (o.marge) {
        // The band ends halfway between counts: 14 to 16 of 30 runs from 0.45 to 0.55, cut off at
        // the axis ends.
        const std::int32_t a = asbinnen(b, h.pixelreeel((marge.lo - 0.5L) / n));
        const std::int32_t z = asbinnen(b, h.pixelreeel((marge.hi + 0.5L) / n));
        const auto band = [&](std::int32_t van, std::int32_t tot, const QColor& k) {
            if (tot > van)
                p.fillRect(QRect(van, b.hory - 5, tot - van, 4), k);
        };
        band(b.horlinks, a, rood);
        band(a, z, groen);
        band(z, b.horrechts, rood);
    }
    tekenmarkers(p, b, *run, [&](std::int32_t k) { return !o.marge ? blauw : marge.binnen(k) ? groen : rood; });
    if (o.geheim)
        driehoek(p, h.pixel(pr), b.hory);
    if (o.marge) {
        p.setPen(Qt::black);
        const QFontMetrics fm(p.font(), &beeld);
        p.drawText(100, 10 + fm.ascent(), format(QStringLiteral("%.1f percent within margin"), {binnen * 100.0L / S}));
    }
    if (o.normaal && S > 10)
        tekenkromme(p, assen, b, S, pr, std::sqrt(pr * (1 - pr) / n));
    // The number is returned whether the margin is shown or not.
    return binnen;
}

tsbtoetsuitslag tekentoets(QImage& beeld, t_assen& assen, std::int32_t th, const tsample* run, const tsbtoetsopties& o)
{
    tsbtoetsuitslag u;
    beeld.fill(Qt::white);
    if (!run || aantalmonsters(*run) <= 0 || run->omvang <= 0)
        return u;
    u.getekend = true;
    const std::int32_t S = aantalmonsters(*run);
    const std::int32_t n = run->omvang;
    const long double pr = run->proportie;
    QPainter p(&beeld);
    p.setFont(asfont());
    const QFontMetrics fm(p.font(), &beeld);
    const tsbbeeld b = samplebelgbeeld(assen, tsbbeeldsoort::toets, beeld.width(), beeld.height(), th, o.regelhoogte,
                                       asfont(), tapparaatmaat(&beeld), *run, o.rond);
    // Worked out even when the comparison is not drawn, because the caller gets it back.
    u.vergelijking = vergelijk(*run, o.K);
    if (o.alpha)
        u.grenzen = o.theorie ? std::optional(theoriegrenzen(n, pr, *o.alpha, o.zijde))
                              : empirischegrenzen(*run, *o.alpha, o.zijde);
    // Without a valid level the limits accept every count from 0 to n, and rood stays empty
    // because kleuren is then false.
    const tsbgrenzen g = u.grenzen.value_or(tsbgrenzen{-1, n + 1});
    const bool kleuren = o.significant && u.grenzen.has_value();
    for (std::int32_t i = 0; i < S; ++i) {
        const std::int32_t k = run->aantallen[static_cast<std::size_t>(i)];
        if (k > g.L && k < g.H)
            ++u.geaccepteerd;
        else if (kleuren)
            u.rood.push_back(i);
    }
    p.setPen(Qt::black);
    assen.horizontaal.teken(p, 1, 1, QStringLiteral("Proportion blue"));
    assen.verticaal.teken(p, 1, 1, QString());
    tekenmarkers(p, b, *run, [&](std::int32_t k) { return kleuren && (k <= g.L || k >= g.H) ? rood : groen; });

    const t_as& h = assen.horizontaal;
    if (S > 10) {
        if (S * pr > 15)
            tekenkromme(p, assen, b, S, pr, std::sqrt(pr * (1 - pr) / n));
        // The line stands between the last rejected and the first accepted count: L = 4 with n =
        // 20 gives 0.225. A side without a limit takes the end of the axis, so the text and the
        // arrow line still have two ends to span.
        const std::int32_t xL = g.L >= 0 ? h.pixel((g.L + 0.5L) / n) : b.horlinks;
        const std::int32_t xH = g.H <= n ? h.pixel((g.H - 0.5L) / n) : b.horrechts;
        if (kleuren) {
            p.setPen(QPen(Qt::black, 2));
            if (g.L >= 0)
                p.drawLine(xL, b.hory, xL, 0);
            if (g.H <= n)
                p.drawLine(xH, b.hory, xH, 0);
            const QString tekst = format(QStringLiteral("%.1f "), {u.geaccepteerd * 100.0L / S}) +
                                  QStringLiteral(" percentage of the sample");
            p.drawText((xL + xH) / 2 - fm.horizontalAdvance(tekst) / 2, 10 + fm.ascent(), tekst);
            const std::int32_t ya = fm.height() + 16;
            p.drawLine(xL, ya, xH, ya);
            p.setBrush(Qt::white);
            p.setPen(QPen(Qt::black, 1));
            if (g.L >= 0) {
                p.drawPolygon(QPolygon({QPoint(xL, ya), QPoint(xL + 10, ya - 5), QPoint(xL + 10, ya + 5)}));
                // L + 1 is the first accepted count: L = 4 of 20 shows 25.0% and ">= 5".
                p.drawText(xL + 3, ya + 10 + fm.ascent(),
                           format(QStringLiteral("%.1f"), {(g.L + 1) * 100.0L / n}) + QStringLiteral("%"));
                p.drawText(xL + 3, ya + 10 + fm.height() + fm.ascent(),
                           QStringLiteral(">= ") + QString::number(g.L + 1));
            }
            if (g.H <= n) {
                p.drawPolygon(QPolygon({QPoint(xH, ya), QPoint(xH - 10, ya - 5), QPoint(xH - 10, ya + 5)}));
                // Mirrored, with the last accepted count: H = 16 of 20 shows 75.0% and "<= 15".
                // These texts end at the line, so their widths are subtracted.
                const QString a = format(QStringLiteral("%.1f"), {(g.H - 1) * 100.0L / n}) + QStringLiteral("%");
                const QString z = QStringLiteral("<= ") + QString::number(g.H - 1);
                p.drawText(xH - 3 - fm.horizontalAdvance(a), ya + 10 + fm.ascent(), a);
                p.drawText(xH - 3 - fm.horizontalAdvance(z), ya + 10 + fm.height() + fm.ascent(), z);
            }
        }
    }
    if (o.vergelijken) {
        const auto linksband = [&](std::int32_t tot) {
            // The bound is compared before rounding; a tot left of the visible range paints
            // nothing, and one to the right of it is cut off at horrechts.
            const long double r = h.pixelreeel((tot + 0.5L) / n);
            if (r > b.horlinks)
                p.fillRect(
                    QRect(b.horlinks, b.hory - 5, std::min<std::int32_t>(lijnpixel(r), b.horrechts) - b.horlinks, 5),
                    blauw);
        };
        const auto rechtsband = [&](std::int32_t van) {
            const long double l = h.pixelreeel((van - 0.5L) / n);
            if (l < b.horrechts) {
                const std::int32_t x = std::max<std::int32_t>(lijnpixel(l), b.horlinks);
                p.fillRect(QRect(x, b.hory - 5, b.horrechts - x, 5), blauw);
            }
        };
        switch (o.zijde) {
        case tsbzijde::links: linksband(o.K); break;
        case tsbzijde::rechts: rechtsband(o.K); break;
        case tsbzijde::tweezijdig:
            // The two-sided bands use the mirrored pair from vergelijk, so K = 9 about an expected
            // 12 colours up to 9 and from 15.
            linksband(u.vergelijking.c1);
            rechtsband(u.vergelijking.c2);
            break;
        }
        driehoek(p, lijnpixel(h.pixelreeel(static_cast<long double>(o.K) / n)), b.hory);
    }
    return u;
}

} // namespace pm
