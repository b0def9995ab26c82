/*
 * Paints the population picture and the sample picture of a sampling animation, with groups
 * stacked upwards as bars, dots and box plots. tekenverdeling lays out the axis and leaves it,
 * with the matching scale, in the tdanstekening; tekensample draws with both, so it has to come
 * after a completed tekenverdeling, and t.tx must be filled in before either. For a new sample
 * tekensample also has the model place its dots, and tekengeland and metvallendedots read those
 * places. During the animation tekengeland adds landed dots to the existing sample image, while
 * metvallendedots paints the falling ones on a copy, so they leave no trail.
 */
#include "sampling/veelgrafbeeld.h"

#include <QPainter>
#include <algorithm>

#include "core/setup.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"

namespace pm {

namespace {

// Used for the axis and the counts above the bars, and measured by asteksthoogte, so a change here
// alters the drawn text and the measured height together.
QFont tekstfont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

// Text with its top-left corner at (x, y).
void tekst(QPainter& p, int x, int y, const QString& s)
{
    // drawText places text by its baseline, so the ascent is added to y: with an ascent of 11,
    // text asked for at y = 0 gets its baseline at 11.
    p.drawText(x, y + p.fontMetrics().ascent(), s);
}

// Draws one group's box plot from the lines that boxplotlijnen computes. With grijs set it is a
// thin, unfilled outline and vulling is ignored, which is why the caller for remembered samples
// can pass an empty QColor.
void tekenboxplot(QPainter& p, const ttelgeg& s, std::int32_t y, std::int32_t tx, const tdansschaal& schaal,
                  QColor vulling, bool grijs)
{
    // An empty group has no quartiles or median to draw.
    if (s.aantal <= 0)
        return;
    const tboxplot b = boxplotlijnen(s, y, tx, schaal);
    // Pen and brush change several times below; the save and restore keep them from leaking into
    // the caller's later axes and labels.
    p.save();
    p.setPen(QPen(grijs ? kleur(zilver) : QColor(Qt::black), grijs ? 1 : 2));
    p.drawLine(b.links);
    if (grijs) {
        p.setBrush(Qt::NoBrush);
        tekenrechthoek(b.doos.left(), b.doos.top(), b.doos.right(), b.doos.bottom(), p);
    } else {
        p.setBrush(vulling);
        p.drawRect(b.doos);
    }
    p.drawLine(b.rechts);
    p.drawLine(b.eindmax);
    p.drawLine(b.eindmin);
    // The median comes last, because a filled box drawn after it would cover it.
    p.setPen(QPen(kleur(grijs ? 0xFF00FF : 0x0000FF), grijs ? 1 : 3));
    p.drawLine(b.mediaan);
    p.restore();
}

// Centres the circle on (x, y) and sets just the brush; the outline takes whatever pen is current,
// so callers set a black pen first.
void dot(QPainter& p, std::int32_t x, std::int32_t y, QColor c)
{
    p.setBrush(c);
    p.drawEllipse(QRect(x - dotdiameter / 2, y - dotdiameter / 2, dotdiameter, dotdiameter));
}

// The scale of the axis just laid out over the classes of the model.
tdansschaal maakschaal(const t_xas& xas, const tindeling& ind)
{
    tdansschaal s;
    s.links = xas.links;
    s.rechts = xas.rechts;
    // At least one class, so that a division by the number of classes cannot be by zero.
    s.klassen = std::max<std::int32_t>(ind.vast.aantal, 1);
    s.minimum = ind.vast.start;
    // The upper edge of the last class: start 10 with 5 classes of width 2 gives 20.
    s.maximum = ind.vast.start + ind.vast.aantal * ind.vast.breedte;
    // Keeps the range wider than zero. No classes, for example, would give maximum = minimum, and
    // the range then becomes 1. Written as a negation, the test also catches a NaN.
    if (!(s.maximum > s.minimum))
        s.maximum = s.minimum + 1;
    return s;
}

} // namespace

// Both pictures measure this font's height and pass it to bandgeometrie, so another size moves the
// bands as well as the headings.
QFont danskopfont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(11);
    f.setBold(true);
    return f;
}

// Replaces the whole image instead of painting over it. The font has to be set before the text is
// measured, since the position depends on its width.
void tekendansbanier(QImage& beeld, QSize grootte, const QString& s)
{
    beeld = maakbitmap(grootte);
    QPainter p(&beeld);
    p.setFont(banierfont());
    p.setPen(Qt::red);
    const QPoint plek = banierplek(beeld.size(), p.fontMetrics().horizontalAdvance(s));
    tekst(p, plek.x(), plek.y(), s);
}

// Measuring needs a paint device, so a throwaway 8 by 8 bitmap serves, and the height is available
// before a picture exists.
std::int32_t asteksthoogte()
{
    QImage b = maakbitmap(8, 8);
    tapparaatmaat maat(&b);
    return maat.hoogte(tekstfont());
}

// Either shows a banner, or draws the population and refreshes t.xas and t.schaal. When a banner
// is shown or the population is not ready, it returns early and those two keep their previous
// contents.
void tekenverdeling(QImage& beeld, QSize grootte, const tsetup* set, tveelgrafmodel& m, tdanstekening& t)
{
    t.banier.clear();
    // The order matters: the model is asked for its groups only once a variable and a class
    // division are known to exist.
    if (!set)
        t.banier = QStringLiteral("Open file and select variable");
    else if (!m.variabele() || !m.indeling())
        t.banier = QStringLiteral("Choose variable to begin");
    else if (m.groepen() > 3)
        t.banier = QStringLiteral("The maximum number of groups is three");
    if (!t.banier.isEmpty()) {
        tekendansbanier(beeld, grootte, t.banier);
        return;
    }
    beeld = maakbitmap(grootte);
    beeld.fill(knopvlak());
    if (!m.populatieklaar)
        return;
    const int W = grootte.width(), H = grootte.height();
    QPainter p(&beeld);
    tapparaatmaat maat(&beeld);
    p.setFont(danskopfont());
    p.setPen(kleur(blauw));
    tekst(p, 10, 0, QStringLiteral("Population    n = ") + QString::number(m.populatielijst.size()));
    const QString naam = m.variabele()->naammetomschrijving();
    tekst(p, W - p.fontMetrics().horizontalAdvance(naam), 0, naam);
    const std::int32_t th = maat.hoogte(p.font());
    const std::int32_t tx = t.tx;
    const std::int32_t G = m.groepen();
    const bool staaf = m.opties.populatiestaaf, box = m.opties.populatiebox;
    // b.y is the base line of group 0 and b.b the distance between groups, so group 2 stands at
    // b.y - 2 * b.b. The bars get b.i as their height.
    const tbanden b = bandgeometrie(H, th, tx, G, staaf, box);
    if (G > 1) {
        for (std::int32_t g = 0; g < G; ++g) {
            QString celnaam;
            ttelgeg::celnaam(*set, g, celnaam);
            p.setPen(kleur(dotkleuren[static_cast<std::size_t>(g % 3)]));
            tekst(p, W - 10 - p.fontMetrics().horizontalAdvance(celnaam), b.y - g * b.b - 3 * th, celnaam);
            const QString n = QStringLiteral("n = ") +
                              QString::number(m.populatiemat.groepen[static_cast<std::size_t>(g)]->aantal);
            tekst(p, W - 10 - p.fontMetrics().horizontalAdvance(n), b.y - g * b.b - 2 * th, n);
        }
    }
    QFont f = tekstfont();
    p.setFont(f);
    p.setPen(Qt::black);
    const int w = p.fontMetrics().horizontalAdvance(QStringLiteral("W"));
    t.xas.teksthoogte = tx;
    // Leaves a margin of four letters W on both sides. This has to precede maakschaal, which
    // copies the left and right ends that the layout sets.
    t.xas.maakindeling(4 * w, W - 4 * w, b.y, *m.indeling(), f, maat);
    t.xas.asy = t.xas.asyeind = b.y;
    t.schaal = maakschaal(t.xas, *m.indeling());
    for (std::int32_t g = 0; g < G; ++g) {
        const ttelgeg& P = *m.populatiemat.groepen[static_cast<std::size_t>(g)];
        const std::int32_t base = b.y - g * b.b;
        const QColor vulling = G == 1 ? kleur(zilver) : kleur(staafkleuren[static_cast<std::size_t>(g % 3)]);
        p.setPen(Qt::black);
        // Group 0 always gets its axis; higher groups need one only as a base for bars. The axis
        // is laid out once and shifted up by g * b.b.
        if (g == 0 || staaf)
            t.xas.teken(p, 0, -g * b.b, g == 0, maat);
        if (staaf) {
            for (std::int32_t c = 0; c < static_cast<std::int32_t>(P.tellingen.size()); ++c) {
                const std::int32_t n = P.tellingen[static_cast<std::size_t>(c)];
                if (n <= 0)
                    continue;
                const QRect r = t.schaal.staaf(c, base, n, b.i, m.maxklassetelling, 1);
                p.setPen(Qt::black);
                p.setBrush(vulling);
                p.drawRect(r);
                const QString s = QString::number(n);
                const QRect tr(t.schaal.tekstx(c, p.fontMetrics().horizontalAdvance(s)), r.top() - tx,
                               p.fontMetrics().horizontalAdvance(s), p.fontMetrics().height());
                // Clears the background behind the count, so that it stays readable over anything
                // already drawn there.
                p.fillRect(tr, knopvlak());
                tekst(p, tr.left(), tr.top(), s);
            }
        }
        if (box)
            tekenboxplot(p, P, populatieboxy(base, g, tx, staaf), tx, t.schaal, vulling, false);
    }
}

// Redraws the complete sample picture with the axis and scale from tekenverdeling. Without a set,
// variable or class division the old image is left untouched.
void tekensample(QImage& beeld, QSize grootte, const tsetup* set, tveelgrafmodel& m, tdanstekening& t)
{
    if (!set || !m.variabele() || !m.indeling())
        return;
    const int W = grootte.width(), H = grootte.height();
    const std::int32_t n = m.steekproefgrootte;
    // One top count for all groups and for the remembered samples, so that bar heights can be
    // compared with each other.
    const std::int32_t top = schaalmaximum(n, m.maxfractie);
    beeld = maakbitmap(grootte);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    tapparaatmaat maat(&beeld);
    p.setFont(danskopfont());
    p.setPen(kleur(blauw));
    tekst(p, 10, 0, QStringLiteral("Sample size ") + QString::number(n));
    const std::int32_t th = maat.hoogte(p.font());
    const std::int32_t tx = t.tx;
    const std::int32_t G = m.groepen();
    const bool staaf = m.opties.samplestaaf, dots = m.opties.dotplot, box = m.opties.samplebox;
    const tbanden b = bandgeometrie(H, th, tx, G, staaf || dots, box);
    t.samplebanden = b;
    // The colour tables are indexed below without a modulo, so more than three groups must stop
    // here. This return also leaves nieuwesteekproef set, so the dots are still placed at a later,
    // complete drawing.
    if (G > 3 || !m.populatieklaar || m.steekproefmat.groepen.size() < static_cast<std::size_t>(G))
        return;
    if (G == 1) {
        const QString naam = m.variabele()->naammetomschrijving();
        tekst(p, W - 10 - p.fontMetrics().horizontalAdvance(naam), 0, naam);
    } else if (m.stand.bezig) {
        for (std::int32_t g = 0; g < G; ++g) {
            QString celnaam;
            ttelgeg::celnaam(*set, g, celnaam);
            p.setPen(kleur(dotkleuren[static_cast<std::size_t>(g)]));
            tekst(p, W - 10 - p.fontMetrics().horizontalAdvance(celnaam), b.y - g * b.b - 2 * th, celnaam);
        }
    }
    p.setFont(tekstfont());
    p.setPen(Qt::black);
    const std::int32_t landed = m.geland();
    for (std::int32_t g = 0; g < G; ++g) {
        const ttelgeg& S = *m.steekproefmat.groepen[static_cast<std::size_t>(g)];
        const std::int32_t base = b.y - g * b.b;
        const QColor balk = kleur(staafkleuren[static_cast<std::size_t>(g)]);
        p.setPen(Qt::black);
        if (g == 0 || staaf || dots)
            t.xas.teken(p, 0, -g * b.b, g == 0, maat);
        // Bars and box plots wait until the drawing is complete, whereas dots appear as they land.
        if (staaf && m.tekeningklaar && S.aantal > 0) {
            for (std::int32_t c = 0; c < static_cast<std::int32_t>(S.tellingen.size()); ++c) {
                const std::int32_t k = S.tellingen[static_cast<std::size_t>(c)];
                if (k <= 0)
                    continue;
                const QRect r = t.schaal.staaf(c, base, k, b.i, top, 0);
                p.setPen(Qt::black);
                p.setBrush(balk);
                p.drawRect(r);
                const QString s = QString::number(k);
                tekst(p, t.schaal.tekstx(c, p.fontMetrics().horizontalAdvance(s)), r.top() - tx, s);
            }
        }
        if (dots) {
            // Places are computed only while the sample is new; later repaints reuse m.dots, so
            // landed dots stay where they are. The pile has the room from base up to base - b.i.
            if (m.nieuwesteekproef)
                m.legdotsuit(g, t.schaal, base, base - b.i);
            const auto& d = m.dots[static_cast<std::size_t>(g)];
            p.setPen(Qt::black);
            const QColor c = kleur(dotkleuren[static_cast<std::size_t>(g)]);
            // The landed count is shared by the groups, so a smaller group is capped at its own
            // size: with 12 landed and 8 dots in the group, 8 are drawn.
            const std::int32_t tot = std::min<std::int32_t>(static_cast<std::int32_t>(d.size()), landed);
            for (std::int32_t k = 0; k < tot; ++k)
                dot(p, d[static_cast<std::size_t>(k)].x, d[static_cast<std::size_t>(k)].y, c);
        }
        if (box && m.tekeningklaar)
            tekenboxplot(p, S, sampleboxy(base, g, tx, th, staaf || dots), tx, t.schaal, G == 1 ? kleur(blauw) : balk,
                         false);
    }
    if (m.opties.geheugen && m.geheugen.actief()) {
        const ttelgegmat* nieuwste = m.geheugen.slot(m.geheugen.index);
        // Older samples are compared with the newest one in memory, or with the current sample if
        // that slot is empty.
        const ttelgegmat& laatst = nieuwste ? *nieuwste : m.steekproefmat;
        p.setPen(kleur(zilver));
        m.geheugen.oudere([&](const ttelgegmat& oud) {
            for (std::int32_t g = 0; g < G && static_cast<std::size_t>(g) < oud.groepen.size(); ++g) {
                const ttelgeg& O = *oud.groepen[static_cast<std::size_t>(g)];
                const ttelgeg& L = *laatst.groepen[static_cast<std::size_t>(g)];
                const std::int32_t base = b.y - g * b.b;
                if (staaf) {
                    p.setPen(kleur(zilver));
                    for (std::size_t c = 0; c < O.tellingen.size() && c < L.tellingen.size(); ++c) {
                        // Marks only classes whose count changed: an old 6 against a latest 4
                        // gives a line at the height of 6, while 4 against 4 gives nothing.
                        if (O.tellingen[c] == L.tellingen[c])
                            continue;
                        const QRect r = t.schaal.staaf(static_cast<std::int32_t>(c), base, O.tellingen[c], b.i, top, 0);
                        p.drawLine(r.left(), r.top(), r.right(), r.top());
                    }
                }
                if (box)
                    tekenboxplot(p, O, sampleboxy(base, g, tx, th, staaf || dots), tx, t.schaal, QColor(), true);
            }
        });
    }
    // Cleared after the group loop, because each group's dots are placed under this flag.
    m.nieuwesteekproef = false;
}

// Adds the dots from index van up to the landed count without redrawing the rest: van 5 with 8
// landed paints dots 5, 6 and 7 of each group that has them. The places must already have been set
// by tekensample.
void tekengeland(QImage& beeld, const tveelgrafmodel& m, std::int32_t van)
{
    if (beeld.isNull())
        return;
    QPainter p(&beeld);
    p.setPen(Qt::black);
    const std::int32_t tot = m.geland();
    for (std::size_t g = 0; g < m.dots.size() && g < 3; ++g) {
        const auto& d = m.dots[g];
        for (std::int32_t k = std::max(van, 0); k < tot && k < static_cast<std::int32_t>(d.size()); ++k)
            dot(p, d[static_cast<std::size_t>(k)].x, d[static_cast<std::size_t>(k)].y, kleur(dotkleuren[g]));
    }
}

// Returns the picture with one falling dot per group, all with the same index. QImage copies on
// write, so painting on r leaves the caller's image as it was. When valindex is negative nothing
// is falling and the picture comes back unchanged.
QImage metvallendedots(const QImage& beeld, const tveelgrafmodel& m, const tdanstekening& t)
{
    QImage r = beeld;
    const std::int32_t j = m.valindex();
    if (j < 0 || r.isNull())
        return r;
    QPainter p(&r);
    p.setPen(Qt::black);
    // The frame within the current fall: a dotteller of 2 * dotframes + 3 leaves 3.
    const std::int32_t rest = m.dotteller % dotframes;
    for (std::size_t g = 0; g < m.dots.size() && g < 3; ++g) {
        const auto& d = m.dots[g];
        // Groups may differ in size; one that has run out of dots is skipped while the others go
        // on.
        if (j >= static_cast<std::int32_t>(d.size()))
            continue;
        const tdansdot& e = d[static_cast<std::size_t>(j)];
        // The dot already has its final x and only its height changes, with e.y as the place where
        // it will land.
        dot(p, e.x, valy(rest, t.tx, e.y), kleur(dotkleuren[g]));
    }
    return r;
}

} // namespace pm
