// The two graphs of the duopoly: where everything goes, then the painting of it.
#include <QPainter>

#include "core/assen.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/tekstmaat.h"
#include "decisions/duopolie.h"

namespace pm {

namespace {

// The column of the plane's vertical axis. It also serves as the right margin, and the arrow at
// the left is placed by counting back from it.
constexpr int aslinks = 60;

// Sets the scale only. The caller still has to give the axis its four pixel bounds before
// asafbeelding can turn it into a mapping.
void zetas(t_as& as, long double maximum, std::int32_t intervallen, bool horizontaal)
{
    as.minimum = 0;
    as.maximum = maximum;
    as.aantalintervallen = intervallen;
    as.horizontaal = horizontaal ? 1 : 0;
    as.gelijkeintervallen = 1;
}

// The rectangle from (links, boven) up to but not including (rechts, onder).
QRect vak(int links, int boven, int rechts, int onder)
{
    // QRect counts both corner points as inside, hence the - 1: vak(0, 0, 4, 4) covers the pixels
    // 0 to 3 each way.
    return QRect(QPoint(links, boven), QPoint(rechts - 1, onder - 1));
}

void tekentekst(QPainter& canvas, const tgrafiektekst& t, const QFont& font)
{
    canvas.setFont(t.groot ? grotefont(font) : font);
    canvas.setPen(t.kleur);
    // drawText wants the baseline while plek is the top left corner, so the ascent is added. It is
    // read after setFont because it belongs to the font just chosen.
    canvas.drawText(QPoint(t.plek.x(), t.plek.y() + canvas.fontMetrics().ascent()), t.tekst);
}

// A 1-pixel outline on the rectangle's own outer pixels.
void tekenkader(QPainter& canvas, const QRect& r)
{
    // With a 1-pixel pen drawRect reaches one pixel past the rectangle at the right and below;
    // shrinking it first keeps the outline inside.
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
}

// Needs d.hor and d.kader filled in. The arrow points up at the horizontal axis from below, its
// tip 5 pixels under the frame's bottom row.
tpijl pijlonder(const tcournot& m, const tvlakindeling& d, const QFont& groot, const ttekstmaat& tm)
{
    tpijl p;
    const int X = d.hor.pixel(m.x), Y = d.kader.bottom() + 30;
    p.kleur = Qt::blue;
    p.vorm << QPoint(X - 5, Y) << QPoint(X + 5, Y) << QPoint(X + 5, Y - 15) << QPoint(X + 10, Y - 15)
           << QPoint(X, Y - 25) << QPoint(X - 10, Y - 15) << QPoint(X - 5, Y - 15);
    const QString omlaag = richtingteken(m.xomlaag);
    // The sign for a step down stands left of the arrow, so its measured width is subtracted to
    // make it end 6 pixels before the centre.
    p.omlaag = {omlaag, QPoint(X - 6 - tm.breedte(groot, omlaag), Y - 10), p.kleur, true};
    p.omhoog = {richtingteken(m.xomhoog), QPoint(X + 8, Y - 10), p.kleur, true};
    p.raak = vak(X - 15, Y - 25, X + 15, Y);
    return p;
}

// The counterpart for y, needing d.vert. Its tip stops 5 pixels left of the axis, and the sign for
// a step down stands below the arrow because y grows upward.
tpijl pijllinks(const tcournot& m, const tvlakindeling& d, const QFont& groot, const ttekstmaat& tm)
{
    tpijl p;
    const int X = aslinks - 30, Y = d.vert.pixel(m.y);
    p.kleur = Qt::red;
    p.vorm << QPoint(X, Y - 5) << QPoint(X, Y + 5) << QPoint(X + 15, Y + 5) << QPoint(X + 15, Y + 10)
           << QPoint(X + 25, Y) << QPoint(X + 15, Y - 10) << QPoint(X + 15, Y - 5);
    p.omlaag = {richtingteken(m.yomlaag), QPoint(X, Y + 6), p.kleur, true};
    p.omhoog = {richtingteken(m.yomhoog), QPoint(X, Y - 6 - tm.hoogte(groot)), p.kleur, true};
    p.raak = vak(X, Y - 15, X + 25, Y + 15);
    return p;
}

void tekenpijl(QPainter& canvas, const tpijl& p, const QFont& font)
{
    canvas.setPen(p.kleur);
    canvas.setBrush(Qt::white);
    canvas.drawPolygon(p.vorm);
    tekentekst(canvas, p.omlaag, font);
    tekentekst(canvas, p.omhoog, font);
    canvas.setPen(Qt::black);
}

QString drie(long double x)
{
    return format(QStringLiteral("%.3f"), {x});
}

} // namespace

// Layout measures with this font and tekentekst paints with it, so measured widths hold only if
// both start from the same base font. That font must have its size in points, as pointSize() gives
// -1 for one sized in pixels.
QFont grotefont(const QFont& font)
{
    QFont f = font;
    f.setPointSize(font.pointSize() + 2);
    return f;
}

std::int32_t tasafbeelding::pixel(long double w) const
{
    return pixelgrens(w * factor + verschuiving);
}

long double tasafbeelding::waarde(long double p) const
{
    return p * terugfactor + terugverschuiving;
}

tasafbeelding asafbeelding(const t_as& as)
{
    tasafbeelding a;
    const long double bereik = as.maximum - as.minimum;
    if (as.horizontaal) {
        a.factor = (as.rechts - as.links) / bereik;
        a.verschuiving = as.links - as.minimum * a.factor;
    } else {
        // Pixel rows count downward, so the factor is negative and the minimum lies on the bottom
        // row.
        a.factor = -(as.onder - as.boven) / bereik;
        a.verschuiving = as.onder - as.minimum * a.factor;
    }
    a.terugfactor = 1 / a.factor;
    a.terugverschuiving = -a.verschuiving / a.factor;
    return a;
}

std::int32_t vlakmaximum(std::int32_t q0)
{
    // Rounds up to a multiple of 25, strictly above q0: 99 gives 100, but 100 gives 125.
    return ((q0 + 25) / 25) * 25;
}

// Sets up the axes in assen as well, so tekenvlak must get the same pair. The order matters:
// bounds, then mappings and frame, then the arrows that read them.
tvlakindeling vlakindeling(const tcournot& m, t_assen& assen, QSize maat, bool evenwichtspunten, const QFont& font,
                           const ttekstmaat& tm)
{
    tvlakindeling d;
    d.maat = maat;
    d.M = vlakmaximum(m.q0);
    const int h = tm.hoogte(font);
    const QFont groot = grotefont(font);

    t_as& v = assen.verticaal;
    zetas(v, d.M, 5, false);
    v.links = v.rechts = aslinks;
    v.boven = 3 * h;
    v.onder = maat.height() - 3 * h;
    t_as& x = assen.horizontaal;
    zetas(x, d.M, 5, true);
    x.links = aslinks;
    x.rechts = maat.width() - aslinks;
    x.boven = x.onder = v.onder;
    d.hor = asafbeelding(x);
    d.vert = asafbeelding(v);
    // The + 1 makes the frame's last row coincide with the horizontal axis, since vak leaves out
    // its lower edge.
    d.kader = vak(aslinks, v.boven, maat.width() - aslinks, v.onder + 1);

    d.pijlx = pijlonder(m, d, groot, tm);
    d.pijly = pijllinks(m, d, groot, tm);

    const int X = d.hor.pixel(m.x), Y = d.vert.pixel(m.y);
    d.hulplijnen = {QLine(X, v.onder, X, Y), QLine(X, Y, aslinks, Y)};

    const int links = aslinks + 7 * h;
    const int midden = (v.boven + v.onder) / 2;
    const int eerste = midden - 5 * h;
    // Beyond q0 the price line would fall below 0, so price, profits and reaction lines give way
    // to the warning. A sum of exactly q0 still counts as possible.
    d.tegroot = m.x + m.y > m.q0;
    if (d.tegroot) {
        d.teksten.push_back({format(QStringLiteral("Joined production is %.3f. This is too large"), {m.x + m.y}),
                             QPoint(links, eerste), Qt::red, true});
    } else {
        d.teksten = {
            {QStringLiteral("Price : ") + drie(m.winsten.p), QPoint(links, eerste), Qt::black},
            {QStringLiteral("x = ") + drie(m.x), QPoint(links, eerste + 2 * h), Qt::blue},
            {format(QStringLiteral("Profit 1: %.3f"), {m.winsten.P1}), QPoint(links, eerste + 3 * h), Qt::blue},
            {QStringLiteral("y = ") + drie(m.y), QPoint(links, midden + h), Qt::red},
            {format(QStringLiteral("Profit 2 : %.3f"), {m.winsten.P2}), QPoint(links, midden + 2 * h), Qt::red},
        };
        d.reactielijnen = {QLine(aslinks, d.vert.pixel(m.reactie2y), d.hor.pixel(m.reactie2x), v.onder),
                           QLine(aslinks, d.vert.pixel(m.reactie1y), d.hor.pixel(m.reactie1x), v.onder)};
    }
    // The equilibrium is marked by its two coordinates on the axes, not at the crossing, and also
    // when the current x + y is too large.
    if (evenwichtspunten)
        d.stippen = {{QPoint(aslinks, d.vert.pixel(m.yster)), Qt::red},
                     {QPoint(d.hor.pixel(m.xster), v.onder), Qt::blue}};
    return d;
}

void tekenvlak(QPainter& canvas, const tvlakindeling& d, t_assen& assen, const QFont& font)
{
    canvas.fillRect(QRect(QPoint(0, 0), d.maat), Qt::white);
    canvas.setPen(Qt::black);
    tekenkader(canvas, d.kader);
    assen.verticaal.teken(canvas, 1, 1, QStringLiteral("y"));
    assen.horizontaal.teken(canvas, 1, 1, QStringLiteral("x"));
    tekenpijl(canvas, d.pijlx, font);
    tekenpijl(canvas, d.pijly, font);
    for (const QLine& l : d.hulplijnen)
        canvas.drawLine(l);
    for (const tgrafiektekst& t : d.teksten)
        tekentekst(canvas, t, font);
    // The texts leave their own colour in the pen.
    canvas.setPen(Qt::black);
    for (const QLine& l : d.reactielijnen)
        canvas.drawLine(l);
    // Switched on after the straight lines, so that only the dots are smoothed.
    canvas.setRenderHint(QPainter::Antialiasing, true);
    for (const tstip& s : d.stippen) {
        canvas.setPen(s.kleur);
        canvas.setBrush(s.kleur);
        canvas.drawEllipse(s.midden, 5, 5);
    }
}

// The scales are fixed, price 0 to 30 and quantity 0 to 60, so a change of a or q0 moves the line
// and its handles instead of rescaling the graph.
taanbodindeling aanbodindeling(const tcournot& m, t_assen& assen, QSize maat, const QFont& font, const ttekstmaat& tm)
{
    taanbodindeling d;
    d.maat = maat;
    const int h = tm.hoogte(font);
    t_as& p = assen.verticaal;
    zetas(p, 30, 6, false);
    p.boven = h;
    p.onder = maat.height() - 3 * h;
    p.links = p.rechts = p.labelbreedte(asfont(font), tm) + 20;
    t_as& q = assen.horizontaal;
    zetas(q, 60, 6, true);
    q.links = p.links;
    // The row of capitals reserves room at the right for the formulas, which start 10 pixels past
    // the axis.
    q.rechts = maat.width() - tm.breedte(font, QStringLiteral("HHHHHHHHHHHHHHHHHHHHHHH"));
    q.boven = q.onder = p.onder;
    d.prijs = asafbeelding(p);
    d.hoeveelheid = asafbeelding(q);

    d.agreep = QPoint(p.links, d.prijs.pixel(m.a));
    d.q0greep = QPoint(d.hoeveelheid.pixel(m.q0), p.onder);
    d.lijn = QLine(d.agreep, d.q0greep);
    const auto greep = [](QPoint c) { return vak(c.x() - 2, c.y() - 2, c.x() + 2, c.y() + 2); };
    d.avak = greep(d.agreep);
    d.q0vak = greep(d.q0greep);

    const int links = q.rechts + 10;
    d.teksten.push_back({format(QStringLiteral("p = %d - %s q "), {m.a, m.hellingtekst}), QPoint(links, h), Qt::black});
    // A whole slope would read the same as a decimal, so the second formula appears only for a
    // real fraction: a = 30 and q0 = 60 give 1/2 and then 0.5.
    if (m.helling.noemer != 1)
        d.teksten.push_back(
            {format(QStringLiteral("p = %d - %s q"), {m.a, m.decimalehellingtekst}), QPoint(links, 4 * h), Qt::black});
    return d;
}

void tekenaanbod(QPainter& canvas, const taanbodindeling& d, t_assen& assen, const QFont& font)
{
    canvas.fillRect(QRect(QPoint(0, 0), d.maat), Qt::white);
    canvas.setPen(Qt::black);
    assen.verticaal.teken(canvas, 1, 1, QStringLiteral("Price: p"));
    assen.horizontaal.teken(canvas, 1, 1, QStringLiteral("Supply: q=x+y"));
    canvas.drawLine(d.lijn);
    for (const QRect& r : {d.avak, d.q0vak})
        canvas.fillRect(r, Qt::black);
    for (const tgrafiektekst& t : d.teksten)
        tekentekst(canvas, t, font);
}

} // namespace pm
