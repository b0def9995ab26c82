// Layout, drawing and printing of the free tree. Positions come from files and from the
// user's drags, so sums are taken in 64 bits and kept within a range where later sums of
// sizes cannot overflow. Integer halving truncates; rounding is halves to even.
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format.h"
#include "core/instellingen.h"
#include "probability/freeboom.h"

namespace pm {

namespace {

// Two positions at this limit add up to 2,000,000,000, still below the 32-bit maximum of
// 2,147,483,647. That leaves room for the plain int sums further on, such as linksx + 10 or y + 5.
constexpr std::int64_t maxpositie = 1'000'000'000;
const QColor rood(255, 0, 0);
const QColor geel(255, 255, 0);

std::int32_t kap(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, -maxpositie, maxpositie));
}

// An infinity or NaN becomes 0, since neither can be converted to an integer. Clamping comes
// before rounding so that the rounded value fits; 2.5 gives 2 and 3.5 gives 4.
std::int32_t rond(long double x)
{
    if (!std::isfinite(x))
        return 0;
    x = std::clamp(x, static_cast<long double>(-maxpositie), static_cast<long double>(maxpositie));
    return kap(roundHalfEven(x));
}

// A rectangle or circle from (l, t) to (r, b), the right and bottom edges outside, as a canvas
// draws them.
QRect vak(int l, int t, int r, int b)
{
    // This QRect constructor counts both corner points as inside, hence the - 1: vak(0, 0, 10, 10)
    // is 10 wide and 10 high.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

void penkleur(QPainter& p, const QColor& kleur)
{
    QPen pen = p.pen();
    pen.setColor(kleur);
    p.setPen(pen);
}

void penbreedte(QPainter& p, int breedte)
{
    QPen pen = p.pen();
    pen.setWidth(breedte);
    p.setPen(pen);
}

// A text with its top-left corner at (x, y) in the font colour, opaque on a solid brush as a
// canvas writes it. The pen is left as it was.
void tekstuit(QPainter& p, int x, int y, const QString& tekst, const QColor& kleur = Qt::black)
{
    const QFontMetrics fm = p.fontMetrics();
    // The brush doubles as the text background: a solid one wipes what lies under the text, while
    // Qt::NoBrush lets it show through. Callers choose between the two by setting the brush first.
    if (p.brush().style() == Qt::SolidPattern)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(tekst), fm.height()), p.brush().color());
    const QPen pen = p.pen();
    p.setPen(QPen(kleur));
    // drawText takes the baseline, so the ascent is added to turn the top edge into one.
    p.drawText(QPoint(x, y + fm.ascent()), tekst);
    p.setPen(pen);
}

// Black where the branches of the node sum to 1 or probabilities are hidden.
QColor takkleur(const tfreeboom& b, const tfreetak& n)
{
    return n.geldig || b.geenkansen ? QColor(Qt::black) : rood;
}

// The value a leaf shows in the result table.
QString tabelwaarde(const tfreeboom& b, const tfreetak& n)
{
    if (!n.geldig)
        return QStringLiteral("...");
    // A padkans of 0.125 is passed on as 12.5 with 2 here, and as 0.125 with 4 below.
    if (b.procenten)
        return kortgetal(2, n.padkans * 100) + QStringLiteral(" %");
    return kortgetal(4, n.padkans);
}

// Widens the column of the node's level to its count text plus an inset on both sides, then
// descends. On the way it builds uitkomst from first letters, so "Ace" followed by "King" gives
// "AK". The vector must already have an entry for the deepest level.
void kolombreedtes(tfreeboom& b, tfreetak& n)
{
    auto& k = b.kolombreedtes[static_cast<std::size_t>(n.niveau)];
    k = std::max<std::int32_t>(k, kap(std::int64_t(b.canvas.breedte(n.aantaltekst)) + 2 * b.inzet));
    for (auto& t : n.takken) {
        // at(0) needs a character, so a nameless child is passed over together with its subtree.
        if (t->naam.isEmpty())
            continue;
        t->uitkomst = n.uitkomst + t->naam.at(0);
        kolombreedtes(b, *t);
    }
}

// The slack between this node's box and the widest box of its level. With a column of 60, a text
// of 30 and an inset of 8 it is 60 - 30 - 16 = 14. nettetakken adds it to the branch length, so
// that children of narrow and wide boxes start at the same x.
void ruimtes(tfreeboom& b, tfreetak& n)
{
    n.ruimte = b.toonaantallen ? kap(std::int64_t(b.kolombreedtes[static_cast<std::size_t>(n.niveau)]) -
                                     b.canvas.breedte(n.aantaltekst) - 2 * b.inzet)
                               : 0;
    for (auto& t : n.takken)
        ruimtes(b, *t);
}

// diepste is a running maximum shared by the whole recursion, so the caller must set it before the
// first call.
void niveaus(tfreetak& n, std::int32_t niveau, std::int32_t& diepste)
{
    n.niveau = niveau;
    diepste = std::max(diepste, niveau);
    for (auto& t : n.takken)
        niveaus(*t, niveau + 1, diepste);
}

// Tests the node before its children and stops at the first hit, so a parent wins where areas
// overlap. raakdeel becomes 0 for the name, 1 for the node box and 2 for the probability. Nothing
// is written on a miss.
bool raak(tfreeboom& b, tfreetak& n, int x, int y)
{
    int deel = -1;
    if (n.naamrechthoek.binnen(x, y))
        deel = 0;
    else if (n.knoopvak.binnen(x, y))
        deel = 1;
    else if (n.kansrechthoek.binnen(x, y))
        deel = 2;
    if (deel >= 0) {
        b.raaknode = &n;
        b.raakdeel = deel;
        return true;
    }
    for (auto& t : n.takken)
        if (raak(b, *t, x, y))
            return true;
    return false;
}

// A point of the drawing on the page.
struct tdruk {
    // Scales first and adds the page offset afterwards, so ox and oy are in page units. tx and ty
    // add their small text margin after scaling as well, which keeps it the same at every scale:
    // with sx = 2, a left of 50 gives 102 + ox.
    long double sx, sy;
    int ox, oy;
    int x(long double v) const { return kap(std::int64_t(rond(v * sx)) + ox); }
    int y(long double v) const { return kap(std::int64_t(rond(v * sy)) + oy); }
    int tx(long double left) const { return kap(std::int64_t(rond(left * sx + 2)) + ox); }
    int ty(long double top) const { return kap(std::int64_t(rond(top * sy + 1)) + oy); }
};

void cirkel(QPainter& p, const tdruk& d, const tfreetak& n)
{
    p.drawEllipse(vak(d.x(n.linksx), d.y(n.y - 5), d.x(n.linksx + 10), d.y(n.y + 5)));
}

} // namespace

// Derives the sizes used in layout from the canvas font: a text height of 17 gives h = 11, inzet =
// 5 and rijhoogte = 66. plaatsen and schikken read these values, so this has to run before them
// and again after a font change.
void fontmaten(tfreeboom& b)
{
    b.h = (b.canvas.hoogte() + 1) / 2 + 2;
    b.inzet = b.h / 2;
    b.breedwijd = b.canvas.breedte(QString(16, QLatin1Char('W')));
    b.rijhoogte = kap(6 * std::int64_t(b.h));
}

// Turns offsets into absolute positions, going down from (px, py), the right edge and y of the
// parent. The root is handed its own position, so its offsets must be 0 or each call would move
// it. Count, name and probability texts must be up to date, because their widths set the
// rectangles.
void plaatsen(tfreetak& n, std::int32_t px, std::int32_t py)
{
    if (!n.eigenaar)
        return;
    const tfreeboom& b = *n.eigenaar;
    n.linksx = kap(std::int64_t(px) + n.offsetx);
    n.y = kap(std::int64_t(py) + n.offsety);
    const std::int32_t h = b.h;
    if (b.toonaantallen) {
        n.rechtsx = kap(std::int64_t(n.linksx) + 12 + b.canvas.breedte(n.aantaltekst) + 2 * std::int64_t(b.inzet));
        n.knoopvak = {kap(std::int64_t(n.linksx) + 12), n.y - h, n.rechtsx, kap(std::int64_t(n.y) + h + 1)};
    } else {
        // Without counts the click area is just the circle, 10 wide and 10 high.
        n.rechtsx = n.linksx + 10;
        n.knoopvak = {n.linksx, n.y - 5, n.rechtsx, n.y + 5};
    }
    // With both labels shown, the name is centred a third of the way from parent to child and the
    // probability two thirds: between x = 0 and x = 90 they land at 30 and 60. A single label goes
    // halfway.
    const long double t = b.toonnamen && b.toonkansen ? 1.0L / 3 : 0.5L;
    // The label's bottom edge is 1 below the branch at its midpoint. A branch that is level or
    // runs down the page gets its label 5 lower.
    const int omlaag = n.y >= py ? 5 : 0;
    auto label = [&](long double midden, long double hoogte, const QString& tekst) {
        const int w = b.canvas.breedte(tekst);
        const std::int32_t l = rond(midden - w / 2.0L - b.inzet);
        const std::int32_t top = kap(std::int64_t(rond(hoogte - 2 * h)) + omlaag);
        return tklikvak{l, top, kap(std::int64_t(l) + w + 2 * std::int64_t(b.inzet)),
                        kap(std::int64_t(top) + 2 * std::int64_t(h) + 1)};
    };
    if (b.toonnamen)
        n.naamrechthoek = label(t * n.linksx + (1 - t) * px, t * n.y + (1 - t) * py, n.naam);
    if (b.toonkansen)
        n.kansrechthoek = label(t * px + (1 - t) * n.linksx, t * py + (1 - t) * n.y, n.kanstekst);
    // Children hang from the right edge of this box, so rechtsx and y must be final before the
    // descent.
    for (auto& k : n.takken)
        plaatsen(*k, n.rechtsx, n.y);
}

// Stretches g around the nodes and gathers the table's anchor points. It reads positions and
// boxes, so plaatsen must have run, and it follows eigenaar without a check, which relies on
// zeteigenaar.
void grenzenvan(tfreetak& n, tklikvak& g)
{
    tfreeboom& b = *n.eigenaar;
    g.left = std::min(g.left, n.linksx);
    g.top = std::min(g.top, n.knoopvak.top);
    g.bottom = std::max(g.bottom, n.knoopvak.bottom);
    if (n.takken.empty() && b.tabel) {
        g.right = std::max(g.right, n.linksx + 10);
        const std::int32_t links = b.toonaantallen ? kap(std::int64_t(n.linksx) + 25 + b.canvas.breedte(n.aantaltekst))
                                                   : n.linksx + 15;
        // The table starts to the right of the rightmost leaf, hence the maximum. Since y grows
        // downwards, laagsteblady is the top leaf and hoogsteblady the bottom one.
        b.tabellinks = std::max(b.tabellinks, links);
        b.laagsteblady = std::min(b.laagsteblady, n.y);
        b.hoogsteblady = std::max(b.hoogsteblady, n.y);
    } else {
        g.right = std::max(g.right, n.rechtsx);
    }
    for (auto& t : n.takken)
        grenzenvan(*t, g);
}

// Recomputes positions, table columns, bounds and sizes. The order matters: texts determine the
// boxes, boxes determine the bounds, and the bounds determine the sizes. It resets vakbreedte and
// vakhoogte, so extra room has to be added after this call, as passen does.
void omvang(tfreeboom& b)
{
    if (!b.wortel)
        return;
    zeteigenaar(*b.wortel, &b);
    maakkansteksten(*b.wortel);
    constexpr std::int32_t groot = std::numeric_limits<std::int32_t>::max();
    // The extremes start inverted so that the first node or leaf visited replaces them.
    b.laagsteblady = groot;
    b.hoogsteblady = -groot;
    b.tabellinks = -groot;
    b.grenzen = {groot, groot, -groot, -groot};
    plaatsen(*b.wortel, b.wortel->linksx, b.wortel->y);
    grenzenvan(*b.wortel, b.grenzen);
    const std::int64_t H = b.rijhoogte;
    if (b.tabel) {
        const int w = b.canvas.breedte(QStringLiteral("Probabilities"));
        // Both columns take the width of the longer heading plus 30. With tabellinks = 300 and a
        // heading of 80, tabelmidden is 410 and tabelrechts 520. Without probabilities tabelrechts
        // equals tabelmidden and the second column vanishes.
        b.tabelmidden = kap(std::int64_t(b.tabellinks) + w + 30);
        b.tabelrechts = b.geenkansen ? b.tabelmidden : kap(std::int64_t(b.tabelmidden) + w + 30);
        // Two rows above the top leaf make room for the table's heading, one row below the bottom
        // leaf for its lower edge.
        b.grenzen.top = kap(b.grenzen.top - 2 * H);
        b.grenzen.bottom = kap(b.grenzen.bottom + H);
        b.grenzen.right = b.tabelrechts;
    }
    const int th = b.canvas.hoogte();
    b.grenzen.top = kap(std::int64_t(b.grenzen.top) - th);
    b.grenzen.bottom = kap(std::int64_t(b.grenzen.bottom) + th);
    b.tekenhoogte = std::max(kap(std::int64_t(b.grenzen.bottom) - b.grenzen.top), b.minhoogte);
    b.tekenbreedte = std::max(kap(std::int64_t(b.grenzen.right) - b.grenzen.left), b.minbreedte);
    b.vakhoogte = b.tekenhoogte;
    b.vakbreedte = b.tekenbreedte;
}

void niveaus(tfreeboom& b)
{
    // Stays 0 without a root; the root itself is level 1.
    b.diepsteniveau = 0;
    if (b.wortel)
        niveaus(*b.wortel, 1, b.diepsteniveau);
}

// Levels come first because they index the columns, and the widths of a whole level must be known
// before ruimtes can work out the slack.
void schikken(tfreeboom& b)
{
    if (!b.wortel)
        return;
    zeteigenaar(*b.wortel, &b);
    niveaus(b);
    // Levels count from 1, so the vector needs one entry more than the depth; entry 0 stays
    // unused.
    b.kolombreedtes.assign(static_cast<std::size_t>(b.diepsteniveau) + 1, 0);
    b.wortel->uitkomst.clear();
    kolombreedtes(b, *b.wortel);
    b.wortel->ruimte = 0;
    ruimtes(b, *b.wortel);
}

// Replaces the offsets below the root, dragged ones included, with a regular layout. Font sizes
// and column slack must be ready before nettetakken uses them. It leaves the rectangles and bounds
// alone; omvang brings those up to date.
void netteboom(tfreeboom& b)
{
    if (!b.wortel)
        return;
    fontmaten(b);
    zeteigenaar(*b.wortel, &b);
    maakkansteksten(*b.wortel);
    schikken(b);
    std::int32_t y = 0;
    nettetakken(*b.wortel, 2 * b.breedwijd / 3, kap(4 * std::int64_t(b.h)), y);
    b.herschikken = true;
    freetekenstaat.scrollx = 0;
    freetekenstaat.scrolly = 0;
}

// y is a cursor running down the page: a leaf takes a strip of height stap, and a parent is
// centred on the strips of its subtree. With stap = 40 and two leaves, the leaves land at 20 and
// 60 and the parent at 40.
void nettetakken(tfreetak& n, std::int32_t lengte, std::int32_t stap, std::int32_t& y)
{
    n.spanboven = y;
    if (!n.takken.empty()) {
        for (auto& t : n.takken) {
            t->offsetx = kap(std::int64_t(lengte) + n.ruimte);
            nettetakken(*t, lengte, stap, y);
        }
        n.spanonder = y;
    } else {
        n.spanonder = kap(std::int64_t(y) + stap);
        y = n.spanonder;
    }
    n.y = static_cast<std::int32_t>((std::int64_t(n.spanboven) + n.spanonder) / 2);
    // Offsets are relative to the parent's y, which is known only after the children are placed.
    // In the example they become -20 and 20.
    for (auto& t : n.takken)
        t->offsety = kap(std::int64_t(t->y) - n.y);
}

// Moves the bare positions and leaves the rectangles behind, so plaatsen has to follow, as in
// verplaatsboom.
void verschuiftak(tfreetak& n, std::int32_t dx, std::int32_t dy)
{
    n.linksx = kap(std::int64_t(n.linksx) + dx);
    n.y = kap(std::int64_t(n.y) + dy);
    for (auto& t : n.takken)
        verschuiftak(*t, dx, dy);
}

void verplaatsboom(tfreeboom& b, std::int32_t dx, std::int32_t dy)
{
    if (!b.wortel)
        return;
    verschuiftak(*b.wortel, dx, dy);
    plaatsen(*b.wortel, b.wortel->linksx, b.wortel->y);
    omvang(b);
}

// Moves the tree inside the margins and then gives the drawing area spare room.
void passen(tfreeboom& b)
{
    if (!b.wortel)
        return;
    omvang(b);
    const std::int32_t mx = freetekenstaat.margex, my = freetekenstaat.margey;
    // A tree past the margin is brought to twice the margin: with mx = 20 and left = -30 the shift
    // is 70 and the new left edge 40. A tree already inside stays where it is.
    const std::int32_t dx = b.grenzen.left < mx ? kap(2 * std::int64_t(mx) - b.grenzen.left) : 0;
    const std::int32_t dy = b.grenzen.top < my ? kap(2 * std::int64_t(my) - b.grenzen.top) : 0;
    if (dx != 0 || dy != 0) {
        verplaatsboom(b, dx, dy);
        omvang(b);
    }
    // Fewer than 100 units to the right of the tree makes the area grow to 200 beyond it: a width
    // of 1000 with right = 950 becomes 1150. The height works the same way.
    if (std::int64_t(b.vakbreedte) - 100 < b.grenzen.right)
        b.vakbreedte = kap(std::int64_t(b.grenzen.right) + 200);
    if (std::int64_t(b.vakhoogte) - 100 < b.grenzen.bottom)
        b.vakhoogte = kap(std::int64_t(b.grenzen.bottom) + 200);
}

void zoomschaal(tfreeboom& b)
{
    // A percentage of 0 (a tree not made by the editor) or worse would leave no inverse.
    const long double z = std::isfinite(b.zoompercentage) && b.zoompercentage > 0 ? b.zoompercentage : 100;
    b.schaalx = b.schaaly = z / 100;
    b.offsetx = b.offsety = 0;
    b.invschaalx = 1 / b.schaalx;
    b.invschaaly = 1 / b.schaaly;
    // The inverse undoes X = x * schaal + offset, so it depends on the scale and offset set above.
    // At 150 percent schaalx is 1.5 and invschaalx 2/3.
    b.invoffsetx = -b.offsetx / b.schaalx;
    b.invoffsety = -b.offsety / b.schaaly;
}

// Intersects the visible area at (x, y) with the tree's bounds and returns the overlap's top-left
// corner in ox and oy. When there is no overlap it returns false with both rectangles untouched,
// and oy may not have been set.
bool zichtbaarvak(tfreeboom& b, std::int32_t x, std::int32_t y, std::int32_t& ox, std::int32_t& oy)
{
    ox = std::max(x, b.grenzen.left);
    const std::int64_t rechts = std::int64_t(x) + b.zichtbarebreedte;
    // With x = 0, a visible width of 500 and bounds from 40 to 300, ox is 40 and w is 260. The
    // width serves just to detect an empty overlap.
    const std::int64_t w = rechts <= b.grenzen.right ? rechts - ox : std::int64_t(b.grenzen.right) - ox;
    if (w <= 0)
        return false;
    oy = std::max(y, b.grenzen.top);
    const std::int64_t onder = std::int64_t(y) + b.zichtbarehoogte;
    const std::int64_t hh = onder <= b.grenzen.bottom ? onder - oy : std::int64_t(b.grenzen.bottom) - oy;
    if (hh <= 0)
        return false;
    // The picture is the size of the visible area.
    const std::int32_t bw = rond(b.zichtbarebreedte * b.schaalx);
    const std::int32_t bh = rond(b.zichtbarehoogte * b.schaaly);
    b.bronrechthoek = {0, 0, bw, bh};
    const std::int32_t l = rond(ox * b.schaalx + b.offsetx);
    const std::int32_t t = rond(oy * b.schaaly + b.offsety);
    b.doelrechthoek = {l, t, kap(std::int64_t(l) + bw), kap(std::int64_t(t) + bh)};
    return true;
}

// Clears the previous hit first. A miss leaves raakdeel at 0, which also means the name, so
// callers must go by the result or by raaknode.
bool raaktak(tfreeboom& b, std::int32_t x, std::int32_t y)
{
    b.raaknode = nullptr;
    b.raakdeel = 0;
    return b.wortel && raak(b, *b.wortel, x, y);
}

void tekenboom(tfreeboom& b, QPainter& p, int dx, int dy)
{
    // The white brush stays set for the tree, so tekstuit blanks the branch behind a label.
    p.setBrush(Qt::white);
    // Clearing comes before the root test, so a tree without a root leaves an empty white picture.
    p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), Qt::white);
    if (!b.wortel)
        return;
    p.setFont(b.canvas.font);
    QPen pen(Qt::black);
    pen.setWidth(instelling ? instelling->selbol_lijndikte : 2);
    p.setPen(pen);
    tekentak(b, *b.wortel, p, dx, dy);
    if (b.tabel) {
        // The table comes last, with a thin pen in place of the branch width.
        penbreedte(p, 1);
        tekentabel(b, p, dx, dy);
    }
}

void tekentak(const tfreeboom& b, const tfreetak& n, QPainter& p, int dx, int dy)
{
    penkleur(p, Qt::black);
    const QColor kleur = takkleur(b, n);
    for (const auto& bt : n.takken) {
        // The subtree is drawn before the branch leading to it, and the labels after that branch,
        // because their opaque background has to cover the line.
        tekentak(b, *bt, p, dx, dy);
        penkleur(p, kleur);
        p.drawLine(n.rechtsx + dx, n.y + dy, bt->linksx + dx, bt->y + dy);
        penkleur(p, Qt::black);
        if (b.toonnamen)
            tekstuit(p, bt->naamrechthoek.left + 2 + dx, bt->naamrechthoek.top + 1 + dy, bt->naam);
        if (b.toonkansen && b.toonteksten)
            tekstuit(p, bt->kansrechthoek.left + 2 + dx, bt->kansrechthoek.top + 1 + dy, bt->kanstekst, kleur);
    }
    if (b.toonaantallen) {
        // Yellow fills the box and also becomes the background of the count text. White must come
        // back afterwards, for the circles and for the labels the caller still draws.
        p.setBrush(geel);
        p.drawRect(vak(n.knoopvak.left + dx, n.knoopvak.top + dy, n.knoopvak.right + dx, n.knoopvak.bottom + dy));
        if (b.toonteksten)
            tekstuit(p, n.knoopvak.left + 2 + dx, n.knoopvak.top + 1 + dy, n.aantaltekst);
        p.setBrush(Qt::white);
    }
    if (b.tabel && n.takken.empty()) {
        penkleur(p, n.geldig ? QColor(Qt::black) : rood);
        p.drawEllipse(vak(n.linksx + dx, n.y - 5 + dy, n.linksx + 10 + dx, n.y + 5 + dy));
        penkleur(p, Qt::black);
        // The pen width is kept and put back because the caller goes on drawing branches with this
        // pen.
        const int breedte = p.pen().width();
        penbreedte(p, 1);
        const int ly = n.y + b.rijhoogte / 4 + dy;
        p.drawLine(b.tabellinks + dx, ly, b.tabelrechts + dx, ly);
        penbreedte(p, breedte);
        const int w = b.canvas.breedte(n.uitkomst);
        // An outcome too wide for the 15-unit margin is centred in its column instead. In a column
        // from 300 to 410, a width of 100 is at least 95, so x = (300 + 410 - 100) / 2 = 305.
        const int x = w >= b.tabelmidden - b.tabellinks - 15 ? (b.tabellinks + b.tabelmidden - w) / 2
                                                             : b.tabellinks + 15;
        tekstuit(p, x + dx, n.knoopvak.top + 1 + dy, n.uitkomst);
        if (b.geenkansen)
            return;
        if (b.toonteksten) {
            const QString waarde = tabelwaarde(b, n);
            tekstuit(p, b.tabelrechts - 10 - b.canvas.breedte(waarde) + dx, n.knoopvak.top + 1 + dy, waarde);
        }
    } else {
        p.drawEllipse(vak(n.linksx + dx, n.y - 5 + dy, n.linksx + 10 + dx, n.y + 5 + dy));
    }
}

void tekentabel(const tfreeboom& b, QPainter& p, int dx, int dy)
{
    if (!b.tabel)
        return;
    const int H = b.rijhoogte;
    // The rows are already there from tekentak, so the frame must not be filled.
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::black);
    pen.setWidth(1);
    p.setPen(pen);
    // With H = 66 the frame starts 99 above the top leaf and the line under the heading lies 33
    // above it; the heading text is centred between them at 66. The lower edge uses the same H / 4
    // as the line under the bottom leaf.
    const int boven = b.laagsteblady - (3 * H) / 2;
    p.drawRect(vak(b.tabellinks + dx, boven + dy, b.tabelrechts + dx, b.hoogsteblady + H / 4 + 1 + dy));
    const int kop = b.laagsteblady - H / 2 + dy;
    p.drawLine(b.tabellinks + dx, kop, b.tabelrechts + dx, kop);
    if (!b.geenkansen)
        p.drawLine(b.tabelmidden + dx, boven + dy, b.tabelmidden + dx, b.hoogsteblady + H / 4 + dy);
    const int ty = b.laagsteblady - H - b.canvas.hoogte() / 2 + dy;
    const QString result = QStringLiteral("Result");
    tekstuit(p, (b.tabellinks + b.tabelmidden - b.canvas.breedte(result)) / 2 + dx, ty, result);
    if (!b.geenkansen) {
        const QString kansen = QStringLiteral("Probabilities");
        tekstuit(p, (b.tabelmidden + b.tabelrechts - b.canvas.breedte(kansen)) / 2 + dx, ty, kansen);
    }
}

// Fits the drawing to the page width, derives the vertical scale from the two resolutions and cx /
// cy, and switches to the page height if the result is too tall. px, py, cx and cy are divisors
// and must not be 0.
void drukschaal(tfreeboom& b, long double px, long double py, long double cx, long double cy)
{
    b.printoffsetx = 0;
    b.printoffsety = 0;
    // A drawing that reaches no further than the origin has no scale; it prints at 1.
    const long double breedte = std::int64_t(b.grenzen.right) + b.grenzen.left;
    const long double hoogte = b.grenzen.bottom;
    b.printschaalx = breedte > 0 ? b.paginabreedte / breedte : 1;
    b.printschaaly = py * b.printschaalx / px * cx / cy;
    if (hoogte > 0 && b.paginahoogte < hoogte * b.printschaaly) {
        b.printschaaly = b.paginahoogte / hoogte;
        // The earlier formula solved for the horizontal scale, so proportions stay the same. Take
        // a 2000 by 1000 page with equal resolutions and cx = cy, and a drawing with left 50,
        // right 950, bottom 800: the width gives scale 2, the height 1600 does not fit, and both
        // scales become 1.25. The x offset is then (2000 - 1187.5) / 3, rounded to 271.
        b.printschaalx = px * b.printschaaly / py * cy / cx;
        b.printoffsetx = rond((b.paginabreedte - b.grenzen.right * b.printschaalx) / 3);
    } else {
        b.printoffsety = rond((b.paginahoogte - hoogte * b.printschaaly) / 2);
    }
}

// Uses the positions and bounds as they stand, so omvang must have run since the last change.
void drukboom(tfreeboom& b, QPainter& p, long double cx, long double cy)
{
    if (!b.wortel)
        return;
    QPaintDevice* d = p.device();
    drukschaal(b, d->logicalDpiX(), d->logicalDpiY(), cx, cy);
    p.setFont(b.canvas.font);
    QPen pen(Qt::black);
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(10);
    p.setPen(pen);
    // Without a brush tekstuit leaves out its background, so printed labels are transparent except
    // on the yellow boxes.
    p.setBrush(Qt::NoBrush);
    druktak(b, *b.wortel, p, b.printoffsetx, b.printoffsety);
    if (b.tabel)
        druktabel(b, p, b.printoffsetx, b.printoffsety);
}

void druktak(const tfreeboom& b, const tfreetak& n, QPainter& p, int ox, int oy)
{
    const tdruk d{b.printschaalx, b.printschaaly, ox, oy};
    penkleur(p, Qt::black);
    const QColor kleur = takkleur(b, n);
    for (const auto& bt : n.takken) {
        druktak(b, *bt, p, ox, oy);
        penkleur(p, kleur);
        p.drawLine(d.x(n.rechtsx), d.y(n.y), d.x(bt->linksx), d.y(bt->y));
        penkleur(p, Qt::black);
        if (b.toonnamen && b.toonteksten)
            tekstuit(p, d.tx(bt->naamrechthoek.left), d.ty(bt->naamrechthoek.top), bt->naam);
        if (b.toonkansen && b.toonaantallen)
            tekstuit(p, d.tx(bt->kansrechthoek.left), d.ty(bt->kansrechthoek.top), bt->kanstekst, kleur);
    }
    if (b.tabel && n.takken.empty()) {
        penkleur(p, n.geldig ? QColor(Qt::black) : rood);
        cirkel(p, d, n);
        penkleur(p, Qt::black);
        const int ly = kap(std::int64_t(rond(n.y * d.sy + (3.0L * b.rijhoogte) / 2)) + oy);
        p.drawLine(d.x(b.tabellinks), ly, d.x(b.tabelrechts), ly);
        const int ty = d.ty(n.knoopvak.top);
        if (b.toonnamen)
            tekstuit(p, d.x(b.tabellinks) + 15, ty, n.uitkomst);
        if (b.geenkansen)
            return;
        // An invalid leaf shows dots whatever the settings; after that a count takes precedence
        // over the probability.
        const QString waarde = !n.geldig ? QStringLiteral("...") : b.toonaantallen ? n.aantaltekst : tabelwaarde(b, n);
        if (b.toonkansen)
            tekstuit(p, d.x(b.tabelrechts - 10) - b.canvas.breedte(waarde), ty, waarde);
    } else {
        if (b.toonaantallen) {
            p.setBrush(geel);
            p.drawRect(vak(d.x(n.knoopvak.left), d.y(n.knoopvak.top), d.x(n.knoopvak.right), d.y(n.knoopvak.bottom)));
            tekstuit(p, d.tx(n.knoopvak.left), d.ty(n.knoopvak.top), n.aantaltekst);
            p.setBrush(Qt::NoBrush);
        }
        cirkel(p, d, n);
    }
}

void druktabel(const tfreeboom& b, QPainter& p, int ox, int oy)
{
    const tdruk d{b.printschaalx, b.printschaaly, ox, oy};
    // As a long double, H keeps its fractions until after scaling: a row height of 66 gives H / 4
    // = 16.5, where the integer division in tekentabel gives 16.
    const long double H = b.rijhoogte;
    p.setBrush(Qt::NoBrush);
    penkleur(p, Qt::black);
    penbreedte(p, 3);
    const long double boven = b.laagsteblady - 3 * H / 2, kop = b.laagsteblady - H / 2;
    p.drawRect(vak(d.x(b.tabellinks), d.y(boven), d.x(b.tabelrechts), d.y(kop)));
    penbreedte(p, 1);
    p.drawRect(vak(d.x(b.tabellinks), d.y(kop), d.x(b.tabelrechts), d.y(b.hoogsteblady + H / 4)));
    // Without probabilities tabelmidden equals tabelrechts, so this line falls on the right edge
    // of the frame.
    p.drawLine(d.x(b.tabelmidden), d.y(boven), d.x(b.tabelmidden), d.y(b.hoogsteblady + H / 4));
    const int ty = d.y(b.laagsteblady - H) - b.canvas.hoogte() / 2;
    auto midden = [&](long double l, long double r, const QString& t) {
        // The centre of the column is scaled but the text width is not. For a column from 300 to
        // 410, sx = 2 and a text of 100, x is 710 - 50 + ox.
        return kap(std::int64_t(rond((l + r) * d.sx / 2)) - b.canvas.breedte(t) / 2 + ox);
    };
    const QString result = QStringLiteral("Result");
    tekstuit(p, midden(b.tabellinks, b.tabelmidden, result), ty, result);
    if (!b.geenkansen) {
        const QString kansen = QStringLiteral("Probabilities");
        tekstuit(p, midden(b.tabelmidden, b.tabelrechts, kansen), ty, kansen);
    }
}

} // namespace pm
