/*
 * Turns a Markov matrix into a picture of states and arrows in two stages, and answers which part
 * a point falls on. plaatstoestanden gives the states their positions and loop angles, and
 * diagramvorm then works out every shape and text, calling pijlvorm for each arrow with a nonzero
 * probability. tekendiagram only paints the result. The matrix is shared state: diagramvorm writes
 * label rectangles and hit areas back into it, so opnaam and inhitgebied answer for the last
 * computed diagram, not for later changes.
 */
#include "probability/markovtekening.h"

#include <QPainter>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numbers.h"
#include "core/vars.h"

namespace pm::varsmarkov {

namespace {

// States are numbered from 1 and index their arrays directly. A negative number would wrap to a
// huge index, so a caller that may hold one has to test the sign first, as diagramvorm does with
// the step.
std::size_t z(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// Out-of-range values stick at the nearest limit instead of wrapping, so a position that is far
// too large stays on its own side of the picture.
std::int32_t int32grens(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

struct tpuntf {
    long double x, y;
};

QPoint pixel(tpuntf p)
{
    return QPoint(pixelgrens(p.x), pixelgrens(p.y));
}
QPoint pixel(long double x, long double y)
{
    return QPoint(pixelgrens(x), pixelgrens(y));
}

long double rond(long double x)
{
    return std::nearbyintl(x);
}

// A text with its top-left corner at the point, on a white ground as the canvas writes it.
void tekstuit(QPainter& p, QPoint plek, const QString& tekst)
{
    const QFontMetrics fm = p.fontMetrics();
    p.fillRect(QRect(plek.x(), plek.y(), fm.horizontalAdvance(tekst), fm.height()), Qt::white);
    // The caller's pen is put back afterwards because tekendiagram sets the arrow's pen before the
    // probability text and draws the arrow's lines with it after.
    const QPen pen = p.pen();
    p.setPen(QPen(Qt::black));
    p.drawText(QPoint(plek.x(), plek.y() + fm.ascent()), tekst);
    p.setPen(pen);
}

// From (l, t) to (r, b) with the right and bottom edges outside, as the canvas draws them.
QRect vak(const QRect& r)
{
    return QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1));
}

QRect ellipsvak(long double x, long double y, long double rx, long double ry)
{
    QRect r;
    // setCoords keeps both corners as given, so right() and bottom() return the computed edges;
    // vak takes off the last pixel when drawing.
    r.setCoords(pixelgrens(x - rx), pixelgrens(y - ry), pixelgrens(x + rx), pixelgrens(y + ry));
    return r;
}

} // namespace

bool moetplaatsen(const tmatrix& m)
{
    // The dimension is tested first, so an empty matrix never has its state 1 read.
    return m.dimensie >= 1 && m.toestanden[1].x == nietgeplaatst;
}

void plaatstoestanden(tmatrix& m, std::int32_t W, std::int32_t H)
{
    const std::int32_t n = m.dimensie;
    const std::int64_t w = W, h = H;
    auto& t = m.toestanden;
    if (n == 2) {
        for (std::int32_t i = 1; i <= 2; ++i) {
            t[z(i)].x = int32grens(w * i / 4);
            t[z(i)].y = int32grens(h / 2);
        }
        t[1].lushoek = 180;
        t[2].lushoek = 0;
    } else if (n == 3) {
        for (std::int32_t i = 1; i <= 3; ++i) {
            t[z(i)].x = int32grens(w * i / 5);
            t[z(i)].y = int32grens(i == 2 ? h / 3 : 2 * h / 3);
        }
        t[1].lushoek = 90;
        t[2].lushoek = 270;
        t[3].lushoek = 0;
    } else if (n >= 1) {
        // The first half of the states fills the upper row from left to right and the rest the
        // lower row from right to left, so the numbers run clockwise. With n = 5 and W = 600 the
        // upper row stands at x = 200 and 400, and states 3, 4 and 5 at 450, 300 and 150.
        const std::int32_t helft = n / 2;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (i <= helft) {
                t[z(i)].x = int32grens(w * i / (helft + 1));
                t[z(i)].y = int32grens(h / 3);
            } else {
                t[z(i)].x = int32grens(w * (n - i + 1) / (n - helft + 1));
                t[z(i)].y = int32grens(2 * h / 3);
            }
        }
        // Angles are in degrees with y growing downwards, so 270 sends a loop up and 90 down. The
        // ends of each row are overwritten afterwards to point sideways, away from the row.
        for (std::int32_t i = 1; i <= helft; ++i)
            t[z(i)].lushoek = 270;
        // With one state the upper row is empty and there is no end to set. State 1 then gets 90,
        // 180 and 0 in turn from the lines below, and the last write, 0, stands.
        if (helft >= 1) {
            t[1].lushoek = 180;
            t[z(helft)].lushoek = 0;
        }
        for (std::int32_t i = helft + 1; i <= n; ++i)
            t[z(i)].lushoek = 90;
        t[z(n)].lushoek = 180;
        t[z(helft) + 1].lushoek = 0;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        tpunt& p = t[z(i)];
        const std::int64_t as = p.lushoek == 180 ? p.halvehoogte / 2 : p.halvebreedte / 2;
        p.lusgrootte = int32grens(as + 15);
    }
}

TColor tokenkleur(std::int32_t i)
{
    // For numbers below 1 the remainder could be negative and give an invalid index, so they take
    // entry 0. State 12 gives entry 12 and state 13 entry 1 again.
    if (i < 1)
        return kleuren[0];
    return kleuren[z((i - 1) % 12 + 1)];
}

QPoint tokenmidden(const tpunt& p, std::int32_t k)
{
    const std::int64_t s = tokengrootte;
    // Tokens stand in lines of five, r being the place in the line and g the line. The term k / 25
    // skips one line after every 25 tokens: token 24 has g = 4, token 25 has g = 6.
    const std::int64_t g = k / 5 + k / 25, r = k % 5;
    const std::int64_t x = p.x, y = p.y, rx = p.halvebreedte, ry = p.halvehoogte;
    std::int64_t cx = 0, cy = 0;
    // The block starts just outside the ellipse: below it for 0, above for 1, to the right for 3
    // and to the left otherwise. Its lines of five are vertical in each case, and further lines
    // are added sideways.
    switch (p.tokenkant) {
    case 0:
        cx = x + s + g * s;
        cy = y + ry + r * s;
        break;
    case 1:
        cx = x + g * s;
        cy = y - ry - s - r * s;
        break;
    case 3:
        cx = x + rx + s + g * s;
        cy = y - r * s;
        break;
    default:
        cx = x - rx - s - g * s;
        cy = y - r * s;
        break;
    }
    return pixel(static_cast<long double>(cx), static_cast<long double>(cy));
}

tpijlvorm pijlvorm(const tpunt& a, const tpunt& b, const tverbinding& v)
{
    tpijlvorm f;
    f.van = v.van;
    f.naar = v.naar;
    // A loop is recognised by address, so both arguments must refer to the same object; a copy of
    // the state would be taken for a second one.
    const bool lus = &a == &b;
    const long double ax = a.x, ay = a.y;
    long double d, co, si, ox, oy;
    int eindhoek;
    if (!lus) {
        const long double dx = static_cast<long double>(b.x) - ax, dy = static_cast<long double>(b.y) - ay;
        // d is half the distance between the centres, so the point d along the direction is the
        // middle of the arc. From (0, 0) to (30, 40) the distance is 50, d is 25 and the middle
        // (15, 20).
        d = rond(std::sqrt(dx * dx + dy * dy) / 2);
        // A vertical direction is set by hand because dy / dx would divide by zero. Below, atan
        // covers only directions to the right, so half a turn is added when b lies to the left.
        if (dx == 0) {
            co = 0;
            si = b.y > a.y ? 1 : -1;
        } else {
            long double theta = std::atan(dy / dx);
            if (dx < 0)
                theta += std::numbers::pi_v<long double>;
            co = std::cos(theta);
            si = std::sin(theta);
        }
        ox = ax;
        oy = ay;
        eindhoek = 90;
    } else {
        const long double theta = a.lushoek * std::numbers::pi_v<long double> / 180;
        co = std::cos(theta);
        si = std::sin(theta);
        d = a.lusgrootte;
        // A loop starts d / 2 from the centre and reaches 2.5 d at its far end. It needs the full
        // turn to 270 degrees to come back, where an arc between two states ends at 90.
        ox = rond(ax + d / 2 * co);
        oy = rond(ay + d / 2 * si);
        eindhoek = 270;
    }
    const long double c = v.breedte;
    const long double mx = rond(ox + d * co), my = rond(oy + d * si);
    // Takes u along the arrow and w across it, turns them to the arrow's direction and moves them
    // to the middle of the arc.
    auto draai = [&](long double u, long double w) { return tpuntf{mx + u * co - w * si, my + u * si + w * co}; };
    // The hit area is the whole rectangle around the ellipse, on both sides of the axis, so it
    // does not depend on flip.
    f.hitgebied = {pixel(draai(-d, -c)), pixel(draai(d, -c)), pixel(draai(d, c)), pixel(draai(-d, c))};

    tpuntf laatst{ax, ay};
    bool a_verlaten = false;
    for (int t = -90; t <= eindhoek; ++t) {
        const long double hoek = t * std::numbers::pi_v<long double> / 180;
        const long double u = d * std::sin(hoek);
        // The side is relative to the direction of travel, so with equal flip the arrows from a to
        // b and from b to a bow to opposite sides and do not cover each other.
        const long double w = (v.flip != 0 ? c : -c) * std::cos(hoek);
        tpuntf q = draai(u, w);
        if (t == 0)
            f.top = pixel(q);
        // Nothing is drawn while the arc is still inside a. For a loop this also keeps the test on
        // b, which is the same state, from ending the arc before it has left.
        if (!a_verlaten) {
            if (!a.binnen(q.x, q.y)) {
                f.lijnen.emplace_back(pixel(laatst), pixel(q));
                a_verlaten = true;
            }
            laatst = q;
            continue;
        }
        if (b.binnen(q.x, q.y)) {
            // The boundary of b between the last point and q, to within a pixel.
            for (int i = 0; i < 200 && std::fabs(q.x - laatst.x) + std::fabs(q.y - laatst.y) > 1; ++i) {
                // Halves the stretch between laatst, outside b, and q, inside it. A gap of 16
                // becomes 8, 4, 2 and 1 and then stops; the cap of 200 rounds ends the search even
                // if the midpoint no longer moves.
                const tpuntf mid{(laatst.x + q.x) / 2, (laatst.y + q.y) / 2};
                if (b.binnen(mid.x, mid.y)) {
                    q = mid;
                } else {
                    f.lijnen.emplace_back(pixel(laatst), pixel(mid));
                    laatst = mid;
                }
            }
            const long double dx = laatst.x - q.x, dy = laatst.y - q.y;
            const long double len = std::sqrt(dx * dx + dy * dy);
            // a tip on the last point has no direction to point in
            if (len > 0) {
                // (dx, dy) points back from the tip, and the outer lines end 15 pixels back and 10
                // to either side. For an arrow going right with its tip at (100, 50) the ends are
                // (85, 60), (85, 40) and (85, 50).
                const QPoint tip = pixel(q);
                f.kop.emplace_back(tip, pixel(q.x + (15 * dx + 10 * dy) / len, q.y + (15 * dy - 10 * dx) / len));
                f.kop.emplace_back(tip, pixel(q.x + (15 * dx - 10 * dy) / len, q.y + (15 * dy + 10 * dx) / len));
                f.kop.emplace_back(tip, pixel(q.x + 15 * dx / len, q.y + 15 * dy / len));
            }
            break;
        }
        if (!a.binnen(q.x, q.y))
            f.lijnen.emplace_back(pixel(laatst), pixel(q));
        laatst = q;
    }
    return f;
}

tdiagramvorm diagramvorm(tmatrix& m, const tdiagramparameters& p, const tboomcanvas& canvas)
{
    tdiagramvorm d;
    const std::int32_t n = m.dimensie;
    const std::int64_t th = canvas.hoogte();
    const tvector* stapvector = nullptr;
    // The sign is tested before z converts the step. A step that does not exist, or has another
    // dimension, leaves the pointer null, and the values then come from the first vector.
    if (p.lopen && p.stap >= 0 && z(p.stap) < toestandsreeks.size() && toestandsreeks[z(p.stap)].dimensie == n)
        stapvector = &toestandsreeks[z(p.stap)];
    for (std::int32_t i = 1; i <= n; ++i) {
        tpunt& pt = m.toestanden[z(i)];
        ttoestandvorm v;
        v.nummer = i;
        const long double x = pt.x, y = pt.y;
        v.rood = !p.lopen && (i == p.geselecteerdekolom || i == p.geselecteerderij);
        v.ellips = ellipsvak(x, y, pt.halvebreedte, pt.halvehoogte);

        v.naam = m.toestandnamen.value(i);
        const std::int64_t tw = canvas.breedte(v.naam);
        // The name stands directly above the centre line and the value directly below it. The
        // rectangle covers the name alone and is what opnaam tests.
        pt.labelrechthoek = {int32grens(pt.x - tw / 2), int32grens(pt.y - th), int32grens(pt.x + tw / 2), pt.y};
        v.naamplek = pixel(x - static_cast<long double>(tw / 2), y - static_cast<long double>(th));

        if (stapvector)
            v.waarde = geefgetal(4, stapvector->w[z(i)]);
        else if (m.eerstevector && z(i) < m.eerstevector->w.size())
            v.waarde = geefgetal(standaarddecimalen, m.eerstevector->w[z(i)]);
        const std::int64_t vw = canvas.breedte(v.waarde);
        v.waardeplek = pixel(x - static_cast<long double>(vw / 2), y);

        if (p.tokenweergave) {
            if (p.lopen && m.ismarkov) {
                std::int32_t k = 0;
                // k counts only the tokens now in this state, so the block fills without gaps. The
                // colour follows the state where the token started, so it stays with the token
                // during the walk.
                for (std::size_t t = 0; t < tokentoestanden.size(); ++t)
                    if (tokentoestanden[t] == i)
                        v.tokens.push_back({tokenmidden(pt, k++), tokenkleur(tokenstarttoestanden[t])});
            } else if (!p.lopen) {
                const std::int32_t aantal = std::min(pt.tokenaantal, aantaltokens);
                for (std::int32_t k = 0; k < aantal; ++k)
                    v.tokens.push_back({tokenmidden(pt, k), tokenkleur(i)});
            }
        }

        for (std::int32_t j = 1; j <= n; ++j) {
            // Arrows are stored with the state they enter: entry j of state i runs from j to i.
            // One with probability 0 is skipped before the writes below, so its hit area and
            // active flag keep what they held.
            tverbinding& pijl = pt.pijlen[z(j)];
            if (pijl.kans == 0)
                continue;
            pijl.actief = j == p.geselecteerdekolom && i == p.geselecteerderij && !p.lopen;
            tpijlvorm f = pijlvorm(m.toestanden[z(j)], pt, pijl);
            f.van = j;
            f.naar = i;
            pijl.hitgebied = f.hitgebied;
            f.rood = pijl.actief != 0;
            f.kanstekst = geefgetal(standaarddecimalen, pijl.kans);
            const std::int64_t kw = canvas.breedte(f.kanstekst);
            f.kansplek = QPoint(int32grens(f.top.x() - kw / 2), int32grens(f.top.y() - th));
            v.pijlen.push_back(std::move(f));
        }
        d.toestanden.push_back(std::move(v));
    }
    if (p.lopen)
        d.staptekst = QStringLiteral("Step ") + QString::number(p.stap);
    return d;
}

void tekendiagram(QPainter& p, const tdiagramvorm* d, int W, int H, const tboomcanvas& canvas)
{
    p.save();
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    if (!d) {
        p.restore();
        return;
    }
    p.setFont(canvas.font);
    const QPen zwart(Qt::black, 1);
    const QPen rood(QColor(255, 0, 0), 2);
    // Each ellipse is filled white, so a state drawn later covers arrows of earlier states that
    // run beneath it.
    for (const ttoestandvorm& t : d->toestanden) {
        p.setPen(t.rood ? rood : zwart);
        p.setBrush(Qt::white);
        p.drawEllipse(vak(t.ellips));
        p.setPen(zwart);
        tekstuit(p, t.naamplek, t.naam);
        for (const ttoken& k : t.tokens) {
            p.setBrush(tcolorToQColor(k.kleur));
            p.drawEllipse(
                vak(QRect(QPoint(k.midden.x() - 5, k.midden.y() - 5), QPoint(k.midden.x() + 5, k.midden.y() + 5))));
        }
        p.setBrush(Qt::white);
        tekstuit(p, t.waardeplek, t.waarde);
        for (const tpijlvorm& f : t.pijlen) {
            p.setPen(f.rood ? rood : zwart);
            tekstuit(p, f.kansplek, f.kanstekst);
            for (const QLine& l : f.lijnen)
                p.drawLine(l);
            for (const QLine& l : f.kop)
                p.drawLine(l);
            p.setPen(zwart);
        }
    }
    if (!d->staptekst.isEmpty()) {
        QFont f = canvas.font;
        f.setPointSize(f.pointSize() + 2);
        f.setBold(true);
        p.setFont(f);
        tekstuit(p, QPoint(0, 0), d->staptekst);
        p.setFont(canvas.font);
    }
    p.restore();
}

std::int32_t toestandop(const tmatrix& m, int x, int y)
{
    for (std::int32_t i = 1; i <= m.dimensie; ++i)
        if (m.toestanden[z(i)].binnen(x, y))
            return i;
    return 0;
}

bool opnaam(const tpunt& p, int x, int y)
{
    return p.labelrechthoek.binnen(x, y);
}

bool inhitgebied(const std::array<QPoint, 4>& hoeken, int x, int y)
{
    bool binnen = false;
    for (std::size_t i = 0; i < hoeken.size(); ++i) {
        const QPoint a = hoeken[i], b = hoeken[(i + 1) % hoeken.size()];
        // Each edge counts one end and not the other, so a corner exactly at y is not counted
        // twice. A horizontal edge never passes, which keeps the division below from dividing by
        // zero.
        if ((a.y() <= y && b.y() > y) || (b.y() <= y && a.y() > y)) {
            // For the square from (0, 0) to (10, 10) and the point (5, 5), the sides are crossed
            // at x = 10 and x = 0. Only the first lies to the right, so the result flips once, to
            // inside.
            const long double kruis = a.x() + static_cast<long double>(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (kruis > x)
                binnen = !binnen;
        }
    }
    return binnen;
}

} // namespace pm::varsmarkov
