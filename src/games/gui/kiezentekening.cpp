// The pictures of the which-distribution game: the candidate panes of each page, the sample view
// with the ball in flight, and the result lamps.
#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "games/gok.h"
#include "games/gokbeeld.h"
#include "games/gui/kiezenform.h"
#include "maths/verdeling.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

// Grey shared by the drawn balls, the sample bars, the sample mean and an unlit lamp.
const QColor zilver(192, 192, 192);

// The size is raised to at least 1 by 1, because a QPainter can't open an empty image and a pane
// may still have no size. The fill is needed since a new QImage holds undefined pixels.
QImage leegbeeld(QSize s)
{
    QImage b(s.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
}

struct tmaat {
    int th = 10; // height of "h"
    int ww = 8;  // width of "w"
};

// Both measures come from the painter's own font, so the margins built from them grow with the
// text. They are at least 1, which keeps those margins from collapsing to nothing.
tmaat metingen(QPainter& p)
{
    const QFontMetrics fm(p.font());
    return {std::max(1, fm.boundingRect(QLatin1Char('h')).height()),
            std::max(1, fm.horizontalAdvance(QLatin1Char('w')))};
}

void tekst(QPainter& p, int xmidden, int ytop, const QString& t)
{
    const QFontMetrics fm(p.font());
    // drawText wants the baseline, so the ascent is added to turn the top of the text into one.
    p.drawText(xmidden - fm.horizontalAdvance(t) / 2, ytop + fm.ascent(), t);
}

// The brush is put back to none so that later outlines stay unfilled. The black pen stays set, and
// tekenpotten uses it for the label on the ball.
void bol(QPainter& p, int x, int y, int r, const QColor& vulling)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(vulling);
    p.drawEllipse(QPoint(x, y), r, r);
    p.setBrush(Qt::NoBrush);
}

// The mean marker: apex on the axis, base 2/3 th below, 2/3 th wide.
void driehoek(QPainter& p, int x, int y, int th, const QColor& kleur)
{
    // With th = 10 this gives 6: the apex lies at (x, y) and the base runs from x - 3 to x + 3 at
    // y + 6. The minimum of 2 keeps a triangle visible with a tiny font.
    const int b = std::max(2, 2 * th / 3);
    QPainterPath pad;
    pad.moveTo(x, y);
    pad.lineTo(x - b / 2, y + b);
    pad.lineTo(x + b / 2, y + b);
    pad.closeSubpath();
    p.fillPath(pad, kleur);
}

// The value axis of the pool views and where its values stand.
struct tpotas {
    tgokwaardeas as;
    int vx = 0, ytop = 0, yas = 0, x0 = 0, x1 = 0;
    int x(long double v) const
    {
        // The full length of the axis in values. With start 0, stap 2, stappen 5, x0 100 and x1
        // 300, the value 4 lands on 100 + 4 / 10 * 200 = 180. A length of zero is replaced by 1 to
        // avoid dividing by it.
        const long double b = as.stap * as.stappen;
        return x0 + static_cast<int>(std::nearbyint((v - as.start) / (b > 0 ? b : 1) * (x1 - x0)));
    }
};

// Used for the pool bars and for the sample view, so both place their values by the same rule.
// With ww = 8, th = 10 and a width of 500, the count axis stands at 48 and the values run from 78
// to 422, with equal margins left and right.
tpotas potas(const tgok& g, QSize s, const tmaat& m)
{
    tpotas a;
    a.as = gokwaardeas(g);
    a.vx = 6 * m.ww;
    a.ytop = m.th;
    a.yas = s.height() - 2 * m.th;
    a.x0 = a.vx + 3 * m.th;
    a.x1 = s.width() - a.x0;
    return a;
}

void tekenwaardeas(QPainter& p, const tgok& g, const tpotas& a, const tmaat& m)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(a.vx, a.ytop, a.vx, a.yas);
    p.drawLine(a.x0, a.yas, a.x1, a.yas);
    for (int i = 0; i <= a.as.stappen; ++i) {
        // Each tick is worked out from the start instead of by adding steps, so rounding errors
        // don't pile up. Both ends get a tick, which makes stappen + 1 of them.
        const long double v = a.as.start + i * a.as.stap;
        const int x = a.x(v);
        p.drawLine(x, a.yas, x, a.yas + m.th / 2);
        tekst(p, x, a.yas + m.th / 2, getaldecimalen2(std::clamp(g.decimalen, 0, 18), v));
    }
}

// A vertical axis with a round scale from 0 to top, with its labels and the grid.
void tekenverticaal(QPainter& p, int x, int boven, int onder, int rechts, long double top, std::int32_t stappen,
                    bool raster)
{
    t_assen assen;
    assen.canvas = &p;
    t_as& v = assen.verticaal;
    v.horizontaal = 0;
    v.minimum = 0;
    v.maximum = top;
    // At least one interval is needed to divide the axis.
    v.aantalintervallen = std::max(stappen, 1);
    v.links = v.rechts = x;
    v.boven = boven;
    v.onder = onder;
    // Only the ends of the horizontal axis are filled in; this function doesn't draw that axis.
    assen.horizontaal.links = x;
    assen.horizontaal.rechts = rechts;
    p.setPen(QPen(Qt::black, 1));
    v.teken(p, 1, 1, QString());
    if (raster) {
        // The grid lines start one pixel to the right of the axis, so the light grey doesn't cut
        // into the black line.
        p.setPen(QPen(QColor(211, 211, 211), 1));
        for (int y : assen.rasterlijnen())
            p.drawLine(x + 1, y, rechts, y);
    }
    assen.canvas = nullptr;
}

} // namespace

// Redraws every picture from the current state, also those on pages not in view. The argument
// concerns the pool balls alone: true gives them new random places, false lets them lie where
// possible.
void Tkiezenform::tekenalles(bool nieuweplekken)
{
    tekenpotten(nieuweplekken);
    tekenproporties();
    tekennormaal();
    teken_steekproef();
    tekenlampen();
}

// Gives the balls of pool k a new random arrangement: volgorde decides which entry each ball
// shows, the x places are drawn at random within the urn, and stapeldots piles the balls up from
// its base line. tekenpotten needs both lists to be equally long.
void Tkiezenform::maaknieuweplekken(int k, int w, int h, int r)
{
    const tgok& g = *huidigegok;
    const int n = static_cast<int>(g.waarden[k].size());
    volgorde[k].resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        volgorde[k][static_cast<std::size_t>(i)] = i;
    // For an empty pool this loop doesn't run, so below() is not asked for a number under 0.
    for (int i = 0; i < n; ++i)
        std::swap(volgorde[k][static_cast<std::size_t>(i)],
                  volgorde[k][programRandom().below(static_cast<std::uint64_t>(n))]);
    const tgokurn u = gokurn(w, h, r);
    balplekken[k].assign(static_cast<std::size_t>(n), tposition());
    // A pane too narrow for the urn counts as one pixel wide, so all balls start at the left edge
    // and below() still has a valid range.
    for (tposition& t : balplekken[k])
        t.x = u.links + static_cast<int>(programRandom().below(static_cast<std::uint64_t>(std::max(u.breedte, 1))));
    stapeldots(u.basislijn, std::max(u.basislijn - u.boven, 1), 0, n - 1, balplekken[k], r);
    // Remembered so that tekenpotten can tell when the pane has changed size and the places no
    // longer fit.
    balvakgrootte[k] = QSize(w, h);
}

void Tkiezenform::tekenpotten(bool nieuweplekken)
{
    tgok& g = *huidigegok;
    if (!g.maakgetallen())
        return; // the panes keep their picture
    const bool staven = staafradio->isChecked();
    // The bars need the table of distinct values and their counts; the balls are drawn straight
    // from the entries and their texts.
    if (staven)
        g.maakwaarden();
    for (int k = 0; k < 2; ++k) {
        tgokvak* vak = potvak[k];
        const QSize s = vak->size();
        QImage b = leegbeeld(s);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        const tmaat m = metingen(p);
        const QColor kleur = k == 0 ? oranje : blauw;
        if (!staven) {
            const int r = gokbalstraal(g, p.font(), tapparaatmaat(&b));
            // The places are kept between redraws so the balls don't jump when something else
            // changes. They are made anew on request, after a change of size, or when the number
            // of entries differs; the last test also keeps the label lookup below within volgorde.
            if (nieuweplekken || balvakgrootte[k] != s || balplekken[k].size() != g.waarden[k].size())
                maaknieuweplekken(k, s.width(), s.height(), r);
            p.setPen(QPen(kleur, 5));
            // The urn's outline lies 5% in from the sides and 10% from top and bottom: a pane of
            // 400 by 200 gets a frame from (20, 20) to (380, 180).
            p.drawRect(
                QRect(QPoint(s.width() / 20, s.height() / 10), QPoint(19 * s.width() / 20, 9 * s.height() / 10)));
            for (std::size_t i = 0; i < balplekken[k].size(); ++i) {
                const tposition& t = balplekken[k][i];
                bol(p, t.x, t.y, r, Qt::white);
                // Ball i shows entry volgorde[k][i], not entry i, so the position in the pile
                // tells nothing about the order in which the pool was typed.
                const QString& label = g.teksten[k][volgorde[k][i]];
                const QFontMetrics fm(p.font());
                p.drawText(t.x - fm.horizontalAdvance(label) / 2, t.y + fm.ascent() / 2 - 1, label);
            }
        } else {
            const tpotas a = potas(g, s, m);
            long double start = 0, tweede = 0;
            std::int32_t stappen = 1;
            // The scale runs to the largest share found in g, not to that of pool k, so both panes
            // get the same scale and their bars can be compared. The lower limit of 0.001 keeps
            // the range from being empty.
            schaalbereik(3, 0, std::max(g.grootsteaandeel, 0.001L), start, tweede, stappen);
            // The scale is given by its first two marks and the number of steps: 0, 0.1 and 4
            // steps make a top of 0.4.
            const long double top = start + (tweede - start) * stappen;
            tekenverticaal(p, a.vx, a.ytop, a.yas, a.x1, top, stappen, true);
            tekenwaardeas(p, g, a, m);
            // A flat cap ends the bar exactly at its height; the default square cap would add half
            // the pen width.
            p.setPen(QPen(kleur, 3, Qt::SolidLine, Qt::FlatCap));
            for (std::size_t i = 0; i < g.waardetabel.size(); ++i) {
                // An empty pool would mean a division by zero, and a value that occurs only in the
                // other pool would leave a stray mark on the axis.
                if (g.grootte[k] <= 0 || g.aantallen[k][i] == 0)
                    continue;
                // A value found 3 times in 12 entries has a share of 0.25; under a top of 0.4 and
                // an axis of 200 pixels its bar is 125 pixels high.
                const long double aandeel = static_cast<long double>(g.aantallen[k][i]) / g.grootte[k];
                const int x = a.x(g.waardetabel[i]);
                p.drawLine(x, a.yas, x, a.yas - static_cast<int>(std::nearbyint(aandeel / top * (a.yas - a.ytop))));
            }
        }
        // The painter has to let go of the image before the pane receives it.
        p.end();
        vak->zetbeeld(b);
    }
}

void Tkiezenform::tekenproporties()
{
    const tgok& g = *huidigegok;
    for (int k = 0; k < 2; ++k) {
        tgokvak* vak = propvak[k];
        const QSize s = vak->size();
        const QColor kleur = k == 0 ? oranje : blauw;
        QImage b;
        // In the ball view tekenpuntenwolk supplies the picture itself, so b starts out null; only
        // the bar view needs a blank one.
        if (ballenradio->isChecked()) {
            tekenpuntenwolk(0, QString(), b, true, qcolorToTColor(kleur), 0x000000, 0xFFFFFF, s, g.proportie[k]);
        } else {
            b = leegbeeld(s);
            QPainter p(&b);
            const tmaat m = metingen(p);
            const int th = m.th;
            // Three text heights are left under the axis for the two lines of labels, the number
            // and the colour name.
            const int yas = s.height() - 3 * th;
            const int xl = 5 * th, xr = s.width() - 5 * th;
            const int ytop = th;
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(3 * th, yas, xr + 2 * th, yas);
            p.drawLine(3 * th, yas, 3 * th, ytop);
            p.setPen(QPen(zilver, 1));
            p.drawLine(3 * th, ytop, xr + 2 * th, ytop);
            p.drawLine(3 * th, (ytop + yas) / 2, xr + 2 * th, (ytop + yas) / 2);
            p.setPen(Qt::black);
            const QFontMetrics fm(p.font());
            p.drawText(3 * th - fm.horizontalAdvance(QStringLiteral("1")) - 3, ytop + fm.ascent() / 2,
                       QStringLiteral("1"));
            p.drawText(3 * th - fm.horizontalAdvance(QStringLiteral("0.5")) - 3, (ytop + yas) / 2 + fm.ascent() / 2,
                       QStringLiteral("0.5"));
            tekst(p, xl, yas + 2, QStringLiteral("0"));
            tekst(p, xl, yas + 2 + fm.height(), QStringLiteral("(White)"));
            tekst(p, xr, yas + 2, QStringLiteral("1"));
            tekst(p, xr, yas + 2 + fm.height(), QStringLiteral("(Black)"));
            p.setPen(QPen(kleur, 3, Qt::SolidLine, Qt::FlatCap));
            // Turns a share into a pixel height: with yas = 170 and ytop = 10, a share of 0.25
            // gives 170 - 40 = 130.
            const auto hoogte = [&](long double a) { return yas - static_cast<int>(std::nearbyint(a * (yas - ytop))); };
            // White gets what black leaves, so the two bars add up to 1: a proportion of 0.3 gives
            // 0.7 above White and 0.3 above Black.
            p.drawLine(xl, yas, xl, hoogte(1 - g.proportie[k]));
            p.drawLine(xr, yas, xr, hoogte(g.proportie[k]));
        }
        vak->zetbeeld(b);
    }
}

namespace {

struct tnormaalbereik {
    long double min = 0, max = 1, top = 1;
};

// One range for both candidates, three sigmas to each side, used by the candidate pane and by the
// sample view. Means 10 and 12 with sigmas 2 and 1 give 4 to 16 and a top of 0.4.
tnormaalbereik normaalbereik(const tgok& g)
{
    tnormaalbereik r;
    r.min = std::min(g.mu[0] - 3 * g.sigma[0], g.mu[1] - 3 * g.sigma[1]);
    r.max = std::max(g.mu[0] + 3 * g.sigma[0], g.mu[1] + 3 * g.sigma[1]);
    // Two equal means with both sigmas 0 leave no width, and waardepixel divides by the width.
    if (!(r.max > r.min))
        r.max = r.min + 1;
    // A normal density peaks at about 0.399 / sigma, so 0.4 / sigma lies just above it and the
    // steeper curve still fits.
    r.top = std::max(0.4L / g.sigma[0], 0.4L / g.sigma[1]);
    // A sigma of 0 makes the quotient infinite; 1 then serves as the top.
    if (!std::isfinite(r.top) || r.top <= 0)
        r.top = 1;
    return r;
}

void zethorizontaal(t_as& h, const tnormaalbereik& r, int links, int rechts, int y)
{
    h.horizontaal = 1;
    h.gelijkeintervallen = 0; // ticks on the round scale, not equal parts of the range
    h.minimum = r.min;
    h.maximum = r.max;
    h.links = links;
    h.rechts = rechts;
    // A horizontal axis has no height, so both ends share the same y.
    h.boven = h.onder = y;
}

// The maximum must lie above the minimum, which normaalbereik sees to. With 4 to 16 on pixels 70
// to 430, the value 10 lands on 250. Values outside the range aren't clamped and fall beyond the
// ends of the axis.
int waardepixel(const t_as& h, long double x)
{
    return h.links + static_cast<int>(std::nearbyint((x - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links)));
}

} // namespace

void Tkiezenform::tekennormaal()
{
    const tgok& g = *huidigegok;
    const QSize s = normaalvak->size();
    QImage b = leegbeeld(s);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const tmaat m = metingen(p);
    const tnormaalbereik r = normaalbereik(g);
    t_assen assen;
    assen.canvas = &p;
    zethorizontaal(assen.horizontaal, r, 7 * m.th, s.width() - 7 * m.th, s.height() - 3 * m.th);
    t_as& v = assen.verticaal;
    v.horizontaal = 0;
    v.gelijkeintervallen = 0;
    v.minimum = 0;
    v.maximum = r.top;
    // The vertical axis stands at the left end of the horizontal one and comes down to its height,
    // so the two meet in a corner.
    v.links = v.rechts = assen.horizontaal.links;
    v.boven = 2 * m.th;
    v.onder = assen.horizontaal.onder;
    assen.zethoogte();
    try {
        assen.tekenschalen(1);
    } catch (const RangeError&) {
        // parameters from a file beyond the round scales: equal parts of the range
        assen.horizontaal.gelijkeintervallen = 1;
        // Both axes fall back together, because the exception doesn't say which of the two scales
        // failed.
        v.gelijkeintervallen = 1;
    }
    p.setPen(QPen(Qt::black, 1));
    assen.horizontaal.teken(p, 1, 1, QString());
    v.teken(p, 1, 1, QString());
    for (int k = 0; k < 2; ++k) {
        tverdeling d;
        d.soort = verdelingsoort::normaal;
        d.reeel1 = g.mu[k];
        d.reeel2 = g.sigma[k];
        p.setPen(QPen(k == 0 ? oranje : blauw, 2));
        assen.tekenverdeling(d, qcolorToTColor(k == 0 ? oranje : blauw));
        // The marker hangs below the axis with its tip at the mean, clear of the curves above.
        driehoek(p, waardepixel(assen.horizontaal, g.mu[k]), assen.horizontaal.onder, m.th, k == 0 ? oranje : blauw);
    }
    assen.canvas = nullptr;
    p.end();
    normaalvak->zetbeeld(b);
}

// Draws the first getoond entries of uitkomsten as landed. The entries after them are already
// drawn by lot but not yet visible, except that the one at index getoond may be in flight. Each
// page has its own axes and its own switch from single balls to bars or a histogram.
QImage Tkiezenform::tekensteekproefbeeld(QSize s)
{
    tgok& g = *huidigegok;
    QImage b = leegbeeld(s);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const tmaat m = metingen(p);
    const int th = m.th;
    const bool procent = procentcheck->isChecked();
    const int p_ = pagina();
    const auto totaal = static_cast<std::int32_t>(uitkomsten.size());
    // The second test guards the lookups at index getoond below: once everything is shown there is
    // no next ball.
    const bool vliegt = valframe >= 0 && getoond < totaal;
    // valframe counts on through the batch; the remainder is the frame within the current throw
    // and starts again at 0 for each ball.
    const int s15 = vliegt ? valframe % gokframesperworp : 0;
    // Leaves out a count of zero and puts the text 4 pixels above the given top. It sets a black
    // pen, so a caller must choose its own pen again before drawing on.
    const auto label = [&](int x, int ytop, std::int32_t n) {
        if (n > 0) {
            p.setPen(Qt::black);
            tekst(p, x, ytop - th - 4, goklabel(n, getoond, procent));
        }
    };
    // Balls of radius 4 are stacked 8 apart, the lowest touching the axis. With yas = 200 and
    // three balls the centres are at 196, 188 and 180, and the label stands above 176.
    const auto kolom = [&](int x, int yas, std::int32_t n) {
        for (std::int32_t j = 0; j < n; ++j)
            bol(p, x, yas - 4 - 8 * j, 4, zilver);
        label(x, yas - 8 * n, n);
    };
    if (p_ == potpagina) {
        // When the numbers can't be made, the last picture stays as long as it has the requested
        // size; after a resize a blank one takes its place.
        if (!g.maakgetallen())
            return steekproefvak->beeld().size() == s ? steekproefvak->beeld() : b; // as for the pool panes
        if (g.waarden[0].empty() && g.waarden[1].empty())
            return b;
        // During a game the table is left alone, because entries and the tallies refer to its
        // values by position.
        if (!spelbezig)
            g.maakwaarden();
        const tpotas a = potas(g, s, m);
        tekenwaardeas(p, g, a, m);
        // The loops below index the tally with the positions of the table, so the lengths must
        // agree; a tally of another length starts again at zero.
        if (tallygetoond.size() != g.waardetabel.size())
            tallygetoond.assign(g.waardetabel.size(), 0);
        // The whole batch counts here, including draws not yet shown, so the picture doesn't
        // change from balls to bars while the batch is falling.
        const bool staven = totaal > 50;
        long double schaal = 0;
        if (staven) {
            std::int32_t mx = g.grootstesimpot();
            // The scale looks at the final tallies and not at the shown ones, so it doesn't shift
            // with every ball that lands.
            for (std::int32_t t : tallyfinaal)
                mx = std::max(mx, t);
            potmaximum = gokpotmaximum(mx);
            // Pixels per draw: an axis of 200 pixels with a maximum of 25 gives 8.
            schaal = static_cast<long double>(a.yas - a.ytop) / potmaximum;
            tekenverticaal(p, a.vx, a.ytop, a.yas, a.x1, potmaximum, 5, false);
        }
        for (std::size_t i = 0; i < g.waardetabel.size(); ++i) {
            const int x = a.x(g.waardetabel[i]);
            const std::int32_t n = tallygetoond[i];
            if (!staven) {
                kolom(x, a.yas, n);
            } else if (n > 0) {
                const int top = a.yas - static_cast<int>(std::nearbyint(n * schaal));
                p.setPen(QPen(zilver, 3, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(x, a.yas, x, top);
                label(x, top, n);
            }
        }
        if (vliegt) {
            // The draw at index getoond is the next to land, so its column is still one short. The
            // target is therefore the top of a bar one higher, or the centre of the next ball on
            // the stack.
            const auto e = static_cast<std::size_t>(entries[static_cast<std::size_t>(getoond)]);
            const int plek = staven ? a.yas - static_cast<int>(std::nearbyint((tallygetoond[e] + 1) * schaal))
                                    : a.yas - 4 - 8 * tallygetoond[e];
            bol(p, a.x(g.waardetabel[e]), gokvalhoogte(s15, plek, a.ytop), 4, zilver);
        }
    } else if (p_ == proportiepagina) {
        const int vx = 12 * th, ytop = 2 * th, yas = s.height() - 5 * th;
        const int x0 = 20 * th, x1 = s.width() - 20 * th;
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(12 * th, yas, s.width() - 12 * th, yas);
        const auto xp = [&](long double q) { return x0 + static_cast<int>(std::nearbyint(q * (x1 - x0))); };
        for (int i = 0; i <= 10; ++i) {
            const int x = xp(i / 10.0L);
            p.drawLine(x, yas, x, yas + th / 2);
            tekst(p, x, yas + th / 2, getaldecimalen2(1, i / 10.0L));
        }
        tekst(p, x0, yas + 3 * th / 2 + th, QStringLiteral("(White)"));
        tekst(p, x1, yas + 3 * th / 2 + th, QStringLiteral("(Black)"));
        // White is the remainder, so the two columns together always account for every shown draw.
        const std::int32_t wit = getoond - zwartgetoond;
        // The shown draws decide here, unlike on the pool page: the columns turn into bars when
        // the 51st ball has landed, even halfway through a batch.
        const bool staven = getoond > 50;
        long double schaal = 0;
        if (!staven) {
            // With single balls a bare line is enough, as the labels give the counts; the bars get
            // an axis with a scale.
            p.drawLine(vx, ytop, vx, yas);
            kolom(x0, yas, wit);
            kolom(x1, yas, zwartgetoond);
        } else {
            schaal = static_cast<long double>(yas - ytop) / proportiemaximum;
            tekenverticaal(p, vx, ytop, yas, s.width() - 12 * th, proportiemaximum, 5, false);
            p.setPen(QPen(zilver, 3, Qt::SolidLine, Qt::FlatCap));
            const int tw = yas - static_cast<int>(std::nearbyint(wit * schaal));
            const int tz = yas - static_cast<int>(std::nearbyint(zwartgetoond * schaal));
            if (wit > 0)
                p.drawLine(x0, yas, x0, tw);
            if (zwartgetoond > 0)
                p.drawLine(x1, yas, x1, tz);
            // The labels wait until both bars are drawn, since label() changes the pen and the
            // second bar would come out thin and black.
            label(x0, tw, wit);
            label(x1, tz, zwartgetoond);
        }
        if (vliegt) {
            // A draw is stored as 1 for black and 0 for white; testing against the middle avoids
            // comparing floating-point values for equality.
            const bool zwart = uitkomsten[static_cast<std::size_t>(getoond)].waarde > 0.5L;
            const std::int32_t n = zwart ? zwartgetoond : wit;
            const int plek = staven ? yas - static_cast<int>(std::nearbyint((n + 1) * schaal)) : yas - 4 - 8 * n;
            bol(p, zwart ? x1 : x0, gokvalhoogte(s15, plek, ytop), 4, zilver);
        }
    } else {
        const tnormaalbereik r = normaalbereik(g);
        t_as h;
        const int yas = s.height() - 6 * th;
        zethorizontaal(h, r, 7 * th, s.width() - 7 * th, yas);
        // This axis is used without a t_assen around it, so its label height is set by hand,
        // before the scale is made.
        h.labelhoogte = th;
        try {
            h.tekenschaal(p, 1);
        } catch (const RangeError&) {
            h.gelijkeintervallen = 1;
        }
        p.setPen(QPen(Qt::black, 1));
        h.teken(p, 1, 1, QString());
        driehoek(p, waardepixel(h, g.mu[0]), yas, th, oranje);
        driehoek(p, waardepixel(h, g.mu[1]), yas, th, blauw);
        // The grey marker is the mean of the shown draws only, so it moves as balls land and
        // doesn't give away the rest of the batch. Without a draw there is no mean and no marker.
        if (getoond > 0) {
            long double gem = 0;
            for (std::int32_t i = 0; i < getoond; ++i)
                gem += uitkomsten[static_cast<std::size_t>(i)].waarde;
            driehoek(p, waardepixel(h, gem / getoond), yas, th, zilver);
        }
        const long double schaal = (h.rechts - h.links) / (r.max - r.min);
        // Up to 500 draws each keep their own ball; above that a histogram takes over. The total
        // decides, so the form stays the same during a batch.
        if (totaal <= 500) {
            std::vector<tposition*> lijst;
            lijst.reserve(uitkomsten.size());
            for (tposition& t : uitkomsten)
                lijst.push_back(&t);
            // All draws are stacked at once, also the ones still to come, so every ball knows its
            // final place before it falls. The pointers make the places end up in uitkomsten
            // itself. The offset matches waardepixel: with a minimum of 4, 30 pixels per unit and
            // the axis from 70, it is -50, and the value 10 lands on 300 - 50 = 250.
            stapeldotslijst(lijst, yas - 1, std::max(yas - 1 - th, 1), schaal, h.links - r.min * schaal, 0);
            for (std::int32_t i = 0; i < getoond; ++i)
                bol(p, uitkomsten[static_cast<std::size_t>(i)].x, uitkomsten[static_cast<std::size_t>(i)].y, 4, zilver);
            if (vliegt) {
                const tposition& t = uitkomsten[static_cast<std::size_t>(getoond)];
                bol(p, t.x, gokvalhoogte(s15, t.y, th), 4, zilver);
            }
        } else {
            std::vector<long double> waarden;
            waarden.reserve(uitkomsten.size());
            for (const tposition& t : uitkomsten)
                waarden.push_back(t.waarde);
            // All values are passed along, but only the first getoond are counted.
            const std::vector<std::int32_t> tel =
                gokhistogram(waarden, static_cast<std::size_t>(getoond), r.min, r.max);
            // Here the scale follows the shown counts, so it can change while a batch is falling.
            const std::int32_t mx = *std::max_element(tel.begin(), tel.end());
            const std::int32_t top = goknormaalmaximum(mx);
            const long double vs = static_cast<long double>(yas - th) / top;
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(h.links, yas, h.links, th);
            // The class width stays a fraction. Both edges are rounded from k * kb, so
            // neighbouring bars share an edge and no gaps build up.
            const long double kb = (h.rechts - h.links) / static_cast<long double>(gokklassen);
            for (int k = 0; k < gokklassen; ++k) {
                if (tel[static_cast<std::size_t>(k)] == 0)
                    continue;
                const int xa = h.links + static_cast<int>(std::nearbyint(k * kb));
                const int xb = h.links + static_cast<int>(std::nearbyint((k + 1) * kb));
                const int y = yas - static_cast<int>(std::nearbyint(tel[static_cast<std::size_t>(k)] * vs));
                p.setBrush(Qt::white);
                p.drawRect(QRect(QPoint(xa, y), QPoint(xb, yas)));
            }
            p.setBrush(Qt::NoBrush);
            if (vliegt) {
                const long double x = uitkomsten[static_cast<std::size_t>(getoond)].waarde;
                const int k = gokklasse(x, r.min, r.max);
                // A negative class means the value lies outside the range; such a ball falls to
                // the axis because there is no bar for it to land on.
                const int plek =
                    k < 0 ? yas : yas - static_cast<int>(std::nearbyint((tel[static_cast<std::size_t>(k)] + 1) * vs));
                // The ball falls at its own value, not at the middle of its class.
                bol(p, waardepixel(h, x), gokvalhoogte(s15, plek, th), 4, zilver);
            }
        }
    }
    p.end();
    return b;
}

void Tkiezenform::teken_steekproef()
{
    steekproefvak->zetbeeld(tekensteekproefbeeld(steekproefvak->size()));
}

void Tkiezenform::tekenlampen()
{
    QImage b = leegbeeld(lampvak->size());
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // Outside a game both lamps are grey, whatever the last conclusion was. During one, laatste
    // holds a single outcome, so at most one lamp is lit: green for a right answer, red for a
    // wrong one.
    const auto kleur = [&](int kandidaat) {
        if (!spelbezig)
            return zilver;
        if ((kandidaat == 1 && laatste == tconclusie::goed1) || (kandidaat == 2 && laatste == tconclusie::goed2))
            return QColor(0, 255, 0);
        if ((kandidaat == 1 && laatste == tconclusie::fout1) || (kandidaat == 2 && laatste == tconclusie::fout2))
            return QColor(255, 0, 0);
        return zilver;
    };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kleur(1));
    // Candidate 1 has the upper lamp, candidate 2 the lower one.
    p.drawEllipse(QRect(QPoint(10, 10), QPoint(30, 30)));
    p.setBrush(kleur(2));
    p.drawEllipse(QRect(QPoint(10, 50), QPoint(30, 70)));
    p.end();
    lampvak->zetbeeld(b);
}

} // namespace pm
