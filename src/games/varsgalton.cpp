/*
 * Builds, lays out and paints a triangle of branching steps in two views: a grid whose steps go
 * right or up, and a board whose steps fall to the left or right. knopen owns the nodes row by
 * row; kind1, kind2 and volgende only point into it. bouwbord makes the nodes and their chances
 * and ends in plaatsbord, which sets sizes and positions, and tekenbord paints from those. A route
 * is a row of flags in stappen, which zetroute turns into the volgende links that telroute counts
 * along and tekenbord draws thick.
 */
#include "games/varsgalton.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "maths/rekkans.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

// Limits the board to n = 12, which takes 91 nodes; n = 13 would take 105.
constexpr int maxknopen = 100;

// Rows 0 to n hold 1 to n + 1 nodes, so n = 3 gives 4 * 5 / 2 = 10.
std::int32_t knoopaantal(std::int32_t n)
{
    return (n + 1) * (n + 2) / 2;
}

// A text with its top-left corner at (x, y), transparent.
void schrijf(QPainter& c, const ttekstmaat& maat, int x, int y, const QString& t)
{
    // drawText places the baseline at y, hence the ascent added to the top edge.
    c.drawText(QPoint(x, y + maat.ascent(c.font())), t);
}

// The width is measured in the painter's current font, so setFont has to come before the call or
// the text lands off centre.
void schrijfmidden(QPainter& c, const ttekstmaat& maat, int midden, int y, const QString& t)
{
    schrijf(c, maat, midden - maat.breedte(c.font(), t) / 2, y, t);
}

void schrijfrechts(QPainter& c, const ttekstmaat& maat, int rechts, int y, const QString& t)
{
    schrijf(c, maat, rechts - maat.breedte(c.font(), t), y, t);
}

// Takes the arrow by its position in the Symbol font and maps it to Unicode, so it can be drawn in
// the ordinary text font.
QString pijl()
{
    return QString(symbolToUnicode(char16_t(174)));
}

} // namespace

// Counts this node as well as those after it. Called on the start node, it leaves in each end node
// the number of routes that finished there, which the tables and charts read.
void tgat::telroute()
{
    for (tgat* k = this; k; k = k->volgende)
        ++k->aantal;
}

void tgat::wisroute()
{
    // Follows the chain only as far as it is linked. The next pointer is read before it is
    // cleared; otherwise the walk would stop after one node and leave stale links behind.
    tgat* k = this;
    while (k) {
        tgat* volgende = k->volgende;
        k->volgende = nullptr;
        k = volgende;
    }
}

tgalton::tgalton(QImage* bitmap, std::shared_ptr<const ttekstmaat> maat, QFont font)
    : bitmap(bitmap), font_(std::move(font)), maat_(std::move(maat))
{
    // The text measurements below go through maat_, so a stand-alone measurer has to exist before
    // the first of them.
    if (!maat_)
        maat_ = std::make_shared<tapparaatmaat>(bitmap);
    if (bitmap) {
        beeldbreedte = bitmap->width();
        beeldhoogte = bitmap->height();
    }
    // h, half a text height, and w, the width of a full percentage cell, are the units of the
    // whole layout. They must be set before bouwbord, because plaatsbord computes in them.
    h = teksthoogte() / 2;
    bovenafstand = 4 * h;
    w = tekstbreedte(QStringLiteral(" 99.99% "));
    rijhoogte = w;
    bouwbord();
}

int tgalton::tekstbreedte(const QString& t) const
{
    return maat_->breedte(font_, t);
}
int tgalton::teksthoogte() const
{
    return maat_->hoogte(font_);
}

// The last row starts after the n * (n + 1) / 2 nodes above it, and j counts the kind2 steps taken
// to get there: with n = 3, j = 1 is node 7. The result is null when the index falls past the
// nodes that were built.
tgat* tgalton::eindknoop(std::int32_t j) const
{
    const std::size_t i = static_cast<std::size_t>(n) * (n + 1) / 2 + j;
    return i < knopen.size() ? knopen[i].get() : nullptr;
}

void tgalton::bouwbord()
{
    // A board that is too large returns before anything is rebuilt: the earlier nodes and stappen
    // stay, and geldig and fouttekst tell the caller that they do not belong to this n.
    if (knoopaantal(n) > maxknopen) {
        geldig = 0;
        fouttekst = QStringLiteral("Too many branches");
        routetekst.clear();
        aantalop = 0;
        return;
    }
    geldig = 1;
    fouttekst.clear();
    route.clear(); // held pointers into the old nodes
    knopen.clear();
    const std::int32_t aantal = knoopaantal(n);
    knopen.reserve(aantal);
    // All nodes are made before any are linked, since a node points forward into the next row.
    // Their addresses stay fixed because the vector holds pointers, not the nodes themselves.
    for (std::int32_t i = 0; i < aantal; ++i)
        knopen.push_back(std::make_unique<tgat>(this));
    stappen.assign(n + 1, 0);
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t j = 0; j <= r; ++j) {
            // Node j of row r leads to nodes j and j + 1 of the next row. For r = 2, j = 1 this is
            // node 4, with children 7 and 8; node 8 is also the first child of node 5, so inner
            // nodes have two parents.
            tgat& k = *knopen[r * (r + 1) / 2 + j];
            k.index1 = (r + 1) * (r + 2) / 2 + j;
            k.index2 = k.index1 + 1;
            k.kind1 = knopen[k.index1].get();
            k.kind2 = knopen[k.index2].get();
        }
    knopen[0]->bereikkans = 1;
    knopen[0]->routekans = 1;
    // Parents come before their children in knopen, so a node's chance is complete by the time it
    // is passed on.
    for (auto& k : knopen) {
        if (!k->kind1)
            continue;
        k->kind1->bereikkans += p * k->bereikkans;
        k->kind2->bereikkans += (1 - p) * k->bereikkans;
        // bereikkans adds up over both parents, while routekans is assigned, as every route to a
        // node has the same product. For n = 2 the middle end node gets bereikkans 2 * p * (1 - p)
        // and routekans p * (1 - p).
        k->kind1->routekans = p * k->routekans;
        k->kind2->routekans = (1 - p) * k->routekans;
    }
    plaatsbord();
    routetekst.clear();
    aantalop = 0;
}

// Works from sizes to positions: row height, picture width and height with their margins, the
// bitmap, then the nodes outward from the start. It leaves chances, counts and the route alone, so
// it can be repeated when only the view or the visible size changes.
void tgalton::plaatsbord()
{
    if (knopen.empty())
        return;
    const int start = tekstbreedte(QStringLiteral("START"));
    // Reads the current rijhoogte, so it is called again after the rows are made lower. In board
    // view it also puts grafiekhoogte back to 25 * h, which undoes a reduction from an earlier
    // layout.
    auto nodighoogte = [&] {
        if (roostermodus)
            return (n + 1) * rijhoogte + 15 * h;
        grafiekhoogte = 25 * h;
        return (n + 5) * rijhoogte + 4 * h + (grafiekweergave ? grafiekhoogte : 0);
    };

    // Starting from w each time keeps the reductions from piling up over repeated layouts. With w
    // = 60 the rows become 30 high if the board does not fit the present picture height, and 40 if
    // it takes more than five sixths of it.
    rijhoogte = w;
    if (!roostermodus) {
        const int nodig = nodighoogte();
        if (nodig > beeldhoogte)
            rijhoogte = w / 2;
        else if (nodig > 5 * beeldhoogte / 6)
            rijhoogte = 2 * w / 3;
    }

    // The grid needs room beside the start node for its bold label and the q text; the board is
    // centred and needs only a little on both sides.
    int nodigbreed = (roostermodus ? 8 : 2) * start + n * w;
    // The side view starts (n + 1) columns right of the start node; without this it could
    // be cut off at the picture's right edge.
    if (roostermodus && zijbreedte() > 0)
        nodigbreed = std::max(nodigbreed, start + (n + 1) * w + zijbreedte() + h);
    // A picture narrower than the visible area is widened to fill it; a wider one keeps its needed
    // size and loses the margin. The grid gets its 8 * h margin only if the content still fits
    // with it.
    if (nodigbreed < zichtbreedte) {
        beeldbreedte = zichtbreedte;
        if (roostermodus)
            linksmarge = 8 * h + nodigbreed > zichtbreedte ? 0 : 8 * h;
        else
            linksmarge = (zichtbreedte - nodigbreed) / 2;
    } else {
        beeldbreedte = nodigbreed;
        linksmarge = 0;
    }

    const int nodighoog = nodighoogte();
    if (nodighoog < zichthoogte) {
        beeldhoogte = zichthoogte;
        if (roostermodus)
            bovenmarge = 3 * h + nodighoog > zichthoogte ? 0 : 3 * h;
        else
            bovenmarge = 5 * h;
    } else {
        beeldhoogte = nodighoog;
        bovenmarge = h;
        // The height was reserved with a graph of 25 * h, so drawing it at 20 * h leaves 5 * h
        // spare below it.
        if (!roostermodus)
            grafiekhoogte = 20 * h;
    }
    // A new bitmap is made only when the size differs, and it loses the old picture, so tekenbord
    // has to follow.
    if (bitmap && (bitmap->width() != beeldbreedte || bitmap->height() != beeldhoogte))
        *bitmap = maakbitmap(beeldbreedte, beeldhoogte);

    tgat& s = *knopen[0];
    if (roostermodus) {
        s.x = start + linksmarge;
        // Places the start so that the end node after n up steps lies 9 * h below the top margin.
        // tekenbord subtracts the same 9 * h to find the top of the side tables.
        s.y = n * rijhoogte + bovenmarge + 9 * h;
    } else {
        s.y = bovenafstand + bovenmarge;
        // In board view x is the left edge of a cell w wide, not its middle, so half a cell is
        // taken off to centre the start.
        s.x = beeldbreedte / 2 - w / 2;
    }
    for (auto& k : knopen) {
        if (!k->kind1)
            continue;
        // The same links mean different directions in the two views: kind1 goes right in the grid
        // but down to the left on the board, and kind2 goes up or down to the right. Nodes with
        // two parents are placed twice, at the same point.
        if (roostermodus) {
            k->kind1->x = k->x + w;
            k->kind1->y = k->y;
            k->kind2->x = k->x;
            k->kind2->y = k->y - rijhoogte;
        } else {
            k->kind1->x = k->x - w / 2;
            k->kind1->y = k->y + rijhoogte;
            k->kind2->x = k->x + w / 2;
            k->kind2->y = k->y + rijhoogte;
        }
    }
}

void tgalton::zetroute()
{
    if (knopen.empty())
        return;
    // The old chain must be cleared while its links still lead from the start; relinking first
    // would leave thick lines on the part that is no longer reached.
    knopen[0]->wisroute();
    tgat* k = knopen[0].get();
    aantalop = 0;
    QString tekst;
    // The test on kind1 stops the walk at an end node even if n is larger than the board that was
    // built.
    for (std::int32_t i = 0; i < n && k && k->kind1; ++i) {
        const bool op = stappen[i] != 0;
        k->volgende = op ? k->kind2 : k->kind1;
        k = k->volgende;
        if (op)
            ++aantalop;
        tekst += op ? QLatin1Char('U') : QLatin1Char('R');
    }
    // The letters are kept only for the route table; aantalop is set in every view.
    routetekst = roosterweergave == 1 ? tekst : QString();
}

// Starts the enumeration at the route with right steps only. Counts in the nodes are not reset
// here.
void tgalton::eersteroute()
{
    stappen.assign(n + 1, 0);
    meerroutes = n > 0 ? 1 : 0;
    zetroute();
}

// Steps through the routes ordered by their number of up steps, and within one number as rising
// binary patterns. For n = 2 the calls after eersteroute give 01, 10 and 11. The call that sets
// the all-up route already returns false, so a caller must still handle that last route.
bool tgalton::volgenderoute()
{
    if (!meerroutes || n < 1)
        return false;
    int laatste = -1;
    for (int i = n - 1; i >= 0; --i)
        if (stappen[i]) {
            laatste = i;
            break;
        }
    int L = 0;
    int s = -1;
    // Finds the last run of up steps: L is its length and s the right step just before it. With no
    // up step at all, L stays 0 and s stays -1.
    if (laatste >= 0) {
        int i = laatste;
        while (i >= 0 && stappen[i])
            --i;
        L = laatste - i;
        s = i; // -1: the run starts the route
    }
    bool uitkomst;
    if (s >= 0) {
        // Moves one up step a place forward and pushes the rest of the run to the end, which keeps
        // the count the same: 0110 has s = 0 and L = 2 and becomes 1001.
        stappen[s] = 1;
        for (int i = s + 1; i < n; ++i)
            stappen[i] = i >= n - (L - 1) ? 1 : 0;
        uitkomst = true;
    } else {
        // The up steps all stand in front, so this count is exhausted and the next one begins with
        // L + 1 up steps at the end: 1100 becomes 0111. Once L + 1 equals n only the all-up route
        // is left, and meerroutes turns off.
        for (int i = 0; i < n; ++i)
            stappen[i] = i >= n - (L + 1) ? 1 : 0;
        uitkomst = n - 1 >= L + 1;
        meerroutes = uitkomst ? 1 : 0;
    }
    zetroute();
    return uitkomst;
}

long double tgalton::grootstekans() const
{
    if (n < 1)
        return 1;
    const long double nn = n;
    const std::int32_t m = static_cast<std::int32_t>(std::trunc(nn * p));
    // I(a, n - a + 1) is the chance of at least a successes, so the difference of two neighbours
    // is the chance of exactly one value. The separate cases at 0 and n avoid calling it with a
    // zero argument.
    auto I = [&](long double a, long double b) { return betai(p, a, b); };
    long double P0;
    if (m == 0)
        P0 = 1 - I(1, nn);
    else if (m < n)
        P0 = I(m, nn - m + 1) - I(m + 1, nn - m);
    else
        P0 = I(m, nn - m + 1);
    if (m >= n)
        return P0;
    long double P1;
    if (m < n - 1)
        P1 = I(m + 1, nn - m) - I(m + 2, nn - m - 1);
    else
        P1 = I(m + 1, nn - m);
    return std::max(P0, P1);
}

// Depends on the node positions from plaatsbord and has to run before grafiekbalk, which reads the
// scale and base line set here.
void tgalton::zetgrafiekschaal()
{
    const tgat* bin0 = eindknoop(0);
    if (!bin0)
        return;
    grafieklinks = bin0->x;
    grafiekboven = bin0->y;
    const long double P = grootstekans();
    const long double M = 1.4L * P * ballen;
    grafiekas = t_as();
    grafiekas.minimum = 0;
    grafiekas.maximum = M;
    grafiekas.horizontaal = 0;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 5;
    if (ballen > 0 && P > 0)
        schaalbereik(4, 0, 1.2L * P * ballen, lo, tweede, aantal);
    grafiekas.aantalintervallen = std::max<std::int32_t>(aantal, 1);
    grafiekas.links = grafiekas.rechts = grafieklinks;
    grafiekas.boven = grafiekboven;
    grafiekas.onder = grafiekboven + grafiekhoogte;
    // Negative because y grows downwards, and limited to 40 pixels a ball. With a graph of 250
    // pixels, P = 0.375 and 100 balls, M is 52.5 and a ball takes about 4.8 pixels. With no balls
    // M is 0 and the division is skipped.
    grafiekschaal = M > 0 ? std::max(-40.0L, -grafiekhoogte / M) : -40.0L;
    grafiekbasis = grafiekboven + grafiekhoogte;
}

// Bars run from the value down to the base line, with both ends included, so an empty bin still
// gives a line one pixel high. The yellow bar shows the expected count for all balls, not for
// those that have fallen so far. A missing node gives two null rectangles.
tgaltonbalk tgalton::grafiekbalk(std::int32_t j) const
{
    tgaltonbalk b;
    const tgat* k = eindknoop(j);
    if (!k)
        return b;
    const int basis = static_cast<int>(roundHalfEven(grafiekbasis));
    const int rood = static_cast<int>(roundHalfEven(k->aantal * grafiekschaal + grafiekbasis));
    if (theorie) {
        const int geel = static_cast<int>(roundHalfEven(ballen * k->bereikkans * grafiekschaal + grafiekbasis));
        b.geel = QRect(QPoint(k->x + 2, geel), QPoint(k->x + w / 2 - 1, basis));
        b.rood = QRect(QPoint(k->x + w / 2 + 1, rood), QPoint(k->x + w - 2, basis));
    } else {
        b.rood = QRect(QPoint(k->x + 2, rood), QPoint(k->x + w - 2, basis));
    }
    return b;
}

std::vector<tkansrij> tgalton::kanstabel() const
{
    std::vector<tkansrij> rijen;
    for (std::int32_t i = 0; i <= n; ++i) {
        // i successes: i right steps, so the end node reached after n - i up steps.
        const tgat* k = eindknoop(n - i);
        if (!k)
            break;
        // One route's chance times the number of routes counted at the node. With n = 3 and p =
        // 0.5, three routes of 0.125 give 0.375; the value is the binomial chance once each route
        // has been counted once.
        rijen.push_back({i, k->aantal, k->aantal * k->routekans});
    }
    return rijen;
}

// Reaches 1, apart from rounding, when all routes have been counted, and shows the share covered
// until then.
long double tgalton::kanstotaal() const
{
    long double som = 0;
    for (const tkansrij& r : kanstabel())
        som += r.waarde;
    return som;
}

void tgalton::tekenbord()
{
    if (!bitmap || bitmap->isNull() || knopen.empty())
        return;
    // Everything is painted afresh over white, in the order lines, then counts and side view,
    // since later parts cover earlier ones.
    QPainter c(bitmap);
    c.setFont(font_);
    c.fillRect(bitmap->rect(), Qt::white);
    const tgat& s = *knopen[0];
    const int sx = knoopx(s), sy = s.y;
    const ttekstmaat& m = *maat_;

    if (roostermodus) {
        QFont vet = font_;
        vet.setBold(true);
        c.setFont(vet);
        schrijfrechts(c, m, sx - 2 * h, sy, QStringLiteral("START"));
        c.setFont(font_);
        c.setPen(Qt::black);
        c.setBrush(Qt::black);
        c.drawEllipse(QPoint(sx, sy), h / 2, h / 2);
        c.setBrush(Qt::NoBrush);
        if (roosterweergave == 2 || roosterweergave == 3) {
            const QString ptekst = format(QStringLiteral("p = %.2f"), {p});
            schrijf(c, m, sx + h, sy + h / 2, ptekst);
            schrijf(c, m, sx + h + m.breedte(font_, ptekst) + 2 * h, sy + h / 2, pijl());
            const QString qtekst = format(QStringLiteral("q = %.2f"), {1 - p});
            tekenschuin(c, sx - 3 * h, sy - h, 90, qtekst);
            tekenschuin(c, sx - 3 * h, sy - m.breedte(font_, qtekst) - 2 * h, 90, pijl());
        }
    } else {
        schrijfmidden(c, m, sx, sy - 3 * h, QStringLiteral("START"));
        if (s.volgende) {
            c.setPen(QPen(Qt::black, 2));
            c.drawLine(sx, sy - 2 * h, sx, sy);
        }
    }

    for (const auto& k : knopen) {
        const QPoint punt(knoopx(*k), k->y);
        if (k->kind1) {
            c.setPen(Qt::black);
            c.setBrush(Qt::black);
            c.drawEllipse(punt, 2, 2);
            c.setBrush(Qt::NoBrush);
            // Each node draws the lines to its own children, so no line is drawn twice; the child
            // that volgende points to gets the thick black one.
            for (const tgat* kind : {k->kind1, k->kind2}) {
                if (kind == k->volgende)
                    c.setPen(QPen(Qt::black, 2));
                else
                    c.setPen(QPen(QColor(192, 192, 192), 1));
                c.drawLine(punt, QPoint(knoopx(*kind), kind->y));
            }
        }
    }
    if (roostermodus) {
        c.setPen(Qt::black);
        for (std::int32_t j = 0; j <= n; ++j) {
            const tgat& k = *eindknoop(j);
            const QString t = QString::number(k.aantal);
            const int x = knoopx(k) + h, y = k.y - 2 * h;
            // The white box hides the grid lines behind the number.
            c.fillRect(QRect(x, y, m.breedte(font_, t), m.hoogte(font_)), Qt::white);
            schrijf(c, m, x, y, t);
        }
        // Matches the (n + 1) * w that plaatsbord reserved, so the two have to change together.
        const int x0 = s.x + (n + 1) * w;
        const tgat* linksboven = eindknoop(n); // all steps up: the top-left end node
        if (roosterweergave == 1)
            tekenroostertabel(c, x0, linksboven->y - 9 * h);
        else if (roosterweergave == 2)
            tekenkanstabel(c, x0, linksboven->y - 9 * h);
        else if (roosterweergave == 3)
            tekenstaafdiagram(c, x0, sy);
    } else if (grafiekweergave) {
        tekengrafiek(c);
    } else {
        tekentabel(c);
    }
}

std::vector<ttelkolom> tgalton::teltabel() const
{
    auto procent = [&](long double a) {
        // Percentages are of all balls to be dropped, not of those done: with 30 of 100 fallen, a
        // bin holding 6 shows 6 percent and the Total column 30.
        return ballen > 0 ? geefgetal(2, a / ballen * 100) + QLatin1Char('%') : QStringLiteral("0%");
    };
    std::vector<ttelkolom> kolommen;
    for (std::int32_t j = 0; j <= n; ++j) {
        const tgat* k = eindknoop(j);
        // An incomplete row gives an empty table, which tekentabel takes as nothing to draw.
        if (!k)
            return {};
        kolommen.push_back(
            {QString::number(k->aantal), procent(k->aantal),
             theorie ? format(QStringLiteral("%.2f"), {k->bereikkans * 100}) + QLatin1Char('%') : QString()});
    }
    kolommen.push_back({QString::number(gedaan), procent(gedaan), theorie ? QStringLiteral("100 %") : QString()});
    return kolommen;
}

void tgalton::tekentabel(QPainter& c)
{
    const ttekstmaat& m = *maat_;
    const std::vector<ttelkolom> kolommen = teltabel();
    if (kolommen.empty())
        return;
    c.setPen(QPen(Qt::black, 2));
    auto vak = [&](int x, int y1, int y2, const QColor& kleur, const QString& t) {
        c.setBrush(kleur);
        c.drawRect(QRect(QPoint(x, y1), QPoint(x + w, y2)));
        schrijfmidden(c, m, x + w / 2, y1 + h, t);
    };
    // Bins 0..n under their cells, then the Total column right of bin n.
    const tgat& bn = *eindknoop(n);
    for (std::int32_t j = 0; j <= n + 1; ++j) {
        const ttelkolom& t = kolommen[j];
        // The list holds n + 2 columns; the last one, the total, has no node and is placed one
        // cell right of bin n.
        const int x = j <= n ? eindknoop(j)->x : bn.x + w;
        const int y = j <= n ? eindknoop(j)->y : bn.y;
        vak(x, y, y + 5 * h, Qt::white, t.aantal);
        vak(x, y + 5 * h, y + 10 * h, Qt::white, t.procent);
        if (theorie)
            vak(x, y + 10 * h, y + 15 * h, j <= n ? QColor(Qt::yellow) : QColor(Qt::white), t.theorie);
    }
    const tgat& b0 = *eindknoop(0);
    schrijfrechts(c, m, b0.x - h, b0.y + h, QStringLiteral("Count"));
    schrijfrechts(c, m, b0.x - h, b0.y + 6 * h, QStringLiteral("Percentage"));
    if (theorie)
        schrijfrechts(c, m, b0.x - h, b0.y + 11 * h, QStringLiteral("Theory"));
    schrijfmidden(c, m, bn.x + w + w / 2, bn.y - 4 * h, QStringLiteral("Total"));
    c.setBrush(Qt::NoBrush);
}

void tgalton::tekengrafiek(QPainter& c)
{
    const ttekstmaat& m = *maat_;
    // Has to come first: the axis, the labels and each bar below use what it sets.
    zetgrafiekschaal();
    const int H = grafiekhoogte;
    const QColor zilver(192, 192, 192);
    c.setPen(zilver);
    grafiekas.teken(c, 0, 1, QString());
    c.setPen(Qt::black);
    schrijfrechts(c, m, grafieklinks - 3, grafiekboven + H, QStringLiteral("Number of times"));
    schrijfrechts(c, m, grafieklinks - 3, grafiekboven + H + m.hoogte(font_), QStringLiteral("to the right"));
    QFont vet = font_;
    vet.setBold(true);
    for (std::int32_t j = 0; j <= n; ++j) {
        const tgat& k = *eindknoop(j);
        c.setPen(QPen(zilver, 2));
        c.setBrush(Qt::NoBrush);
        // Three sides only, so that the bin stays open at the top where the steps enter.
        c.drawPolyline(
            QPolygon({QPoint(k.x, k.y), QPoint(k.x, k.y + H), QPoint(k.x + w, k.y + H), QPoint(k.x + w, k.y)}));
        c.setBrush(Qt::white);
        c.drawRect(QRect(QPoint(k.x, k.y + H), QPoint(k.x + w, k.y + H + 5 * h)));
        c.setFont(vet);
        c.setPen(Qt::black);
        schrijfmidden(c, m, k.x + w / 2, k.y + H + h, QString::number(j));
        c.setFont(font_);
        c.setPen(QPen(zilver, 1));
        const tgaltonbalk b = grafiekbalk(j);
        if (!b.geel.isNull())
            c.fillRect(b.geel.normalized(), Qt::yellow);
        c.fillRect(b.rood.normalized(), Qt::red);
    }
    c.setBrush(Qt::NoBrush);
}

// Both plaatsbord, through zijbreedte, and the drawing code use these widths, so the room reserved
// equals the room drawn. The route column is measured with n + 1 letters, one more than a route
// has.
std::array<int, 5> tgalton::roostertabelkolommen() const
{
    const ttekstmaat& m = *maat_;
    const int drie = m.breedte(font_, QStringLiteral("   "));
    auto breed = [&](const QString& a, const QString& b = {}) {
        return std::max(m.breedte(font_, a), m.breedte(font_, b)) + drie;
    };
    return {breed(QStringLiteral("Number of"), QStringLiteral("Steps")),
            breed(QStringLiteral("to the"), QStringLiteral("Right")), breed(QStringLiteral("Up")),
            breed(QStringLiteral("Number of"), QStringLiteral("Routes")),
            std::max(breed(QStringLiteral("Route")), m.breedte(font_, QString(n + 1, QLatin1Char('R'))) + drie)};
}

// Widths come from sample texts rather than the actual values, so the columns keep their place
// while the counts grow.
std::array<int, 3> tgalton::kanstabelkolommen() const
{
    auto tb = [&](const QString& t) { return maat_->breedte(font_, t); };
    const int drie = tb(QStringLiteral("   "));
    return {std::max(tb(QStringLiteral("Count")), tb(QStringLiteral("Successes"))) + drie,
            tb(QStringLiteral("9999.p10.q10")) + drie,
            std::max(std::max(tb(QStringLiteral("Value")), tb(QStringLiteral("0.99999"))) + drie,
                     tb(QStringLiteral("0.9999")))};
}

int tgalton::staafaslengte() const
{
    return n > 3 ? 5 * w : n * w;
}

// Only the grid has a side view; a display without one gives 0, and plaatsbord then reserves
// nothing extra.
int tgalton::zijbreedte() const
{
    int som = 0;
    switch (roosterweergave) {
    case 1:
        for (int b : roostertabelkolommen())
            som += b;
        return som;
    case 2:
        for (int b : kanstabelkolommen())
            som += b;
        return som;
    case 3: return staafaslengte();
    default: return 0;
    }
}

void tgalton::tekenroostertabel(QPainter& c, int x0, int top)
{
    const ttekstmaat& m = *maat_;
    const int drie = m.breedte(font_, QStringLiteral("   "));
    const std::array<int, 5> b = roostertabelkolommen();
    int xs[6];
    xs[0] = x0;
    for (int i = 0; i < 5; ++i)
        xs[i + 1] = xs[i] + b[i];
    const int hoogte = n * w + 10 * h;
    c.setPen(Qt::black);
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(QPoint(xs[0], top), QPoint(xs[5], top + hoogte)));
    for (int i = 1; i < 5; ++i)
        c.drawLine(xs[i], top, xs[i], top + hoogte);
    c.drawLine(xs[0], top + 5 * h, xs[5], top + 5 * h);
    auto midden = [&](int kol) { return (xs[kol] + xs[kol + 1]) / 2; };
    schrijfmidden(c, m, midden(0), top + 1, QStringLiteral("Number of"));
    schrijfmidden(c, m, midden(0), top + 2 * h, QStringLiteral("Steps"));
    schrijfmidden(c, m, midden(1), top + 1, QStringLiteral("to the"));
    schrijfmidden(c, m, midden(1), top + 2 * h, QStringLiteral("Right"));
    schrijfmidden(c, m, midden(2), top + h, QStringLiteral("Up"));
    schrijfmidden(c, m, midden(3), top + 1, QStringLiteral("Number of"));
    schrijfmidden(c, m, midden(3), top + 2 * h, QStringLiteral("Routes"));
    schrijfmidden(c, m, midden(4), top + h, QStringLiteral("Route"));
    for (std::int32_t i = 0; i <= n; ++i) {
        // Row i lines up with the end node reached by i right steps: both are w apart, and this is
        // the same height as the count beside that node.
        const int y = top + 5 * h + i * w + 2 * h;
        schrijfmidden(c, m, midden(0), y, QString::number(n));
        schrijfmidden(c, m, midden(1), y, QString::number(i));
        schrijfmidden(c, m, midden(2), y, QString::number(n - i));
        schrijfrechts(c, m, xs[4] - drie / 2, y, QString::number(eindknoop(n - i)->aantal));
        // The current route appears in the row for its number of right steps: with n = 4, RRUU has
        // aantalop 2 and stands in row 2.
        if (i == n - aantalop)
            schrijfmidden(c, m, midden(4), y, routetekst);
    }
}

void tgalton::tekenkanstabel(QPainter& c, int x0, int top)
{
    const ttekstmaat& m = *maat_;
    auto tb = [&](const QString& t) { return m.breedte(font_, t); };
    const int drie = tb(QStringLiteral("   "));
    const auto [b0, b1, b2] = kanstabelkolommen();
    const int xs[4] = {x0, x0 + b0, x0 + b0 + b1, x0 + b0 + b1 + b2};
    const int hoogte = n * w + 10 * h;
    c.setPen(Qt::black);
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(QPoint(xs[0], top), QPoint(xs[3], top + hoogte)));
    c.drawLine(xs[1], top, xs[1], top + hoogte);
    c.drawLine(xs[2], top, xs[2], top + hoogte);
    c.drawLine(xs[0], top + 5 * h, xs[3], top + 5 * h);
    schrijfmidden(c, m, (xs[0] + xs[1]) / 2, top + 1, QStringLiteral("Count"));
    schrijfmidden(c, m, (xs[0] + xs[1]) / 2, top + 2 * h, QStringLiteral("Successes"));
    schrijfmidden(c, m, (xs[1] + xs[2]) / 2, top + h, QStringLiteral("Formulas"));
    schrijfmidden(c, m, (xs[2] + xs[3]) / 2, top + h, QStringLiteral("Value"));
    const std::vector<tkansrij> rijen = kanstabel();
    // Kept outside the loop because the total is placed 4 * h below the last row, just under the
    // frame.
    int y = top;
    for (const tkansrij& r : rijen) {
        y = top + 5 * h + r.successen * w + 2 * h;
        schrijfmidden(c, m, (xs[0] + xs[1]) / 2, y, QString::number(r.successen));
        // Right to left: c·p^i·q^(n−i).
        int x = xs[2] - drie;
        // Each call first moves x left by the width of its text, so the parts have to be given
        // from last to first. dy raises the exponents and lowers the stars.
        auto links = [&](const QString& t, int dy, int dx = 0) {
            x -= tb(t);
            schrijf(c, m, x + dx, y + dy, t);
        };
        links(QString::number(n - r.successen), -h);
        links(QStringLiteral("q"), 0);
        links(QStringLiteral("*"), 3, 2);
        links(QString::number(r.successen), -h);
        links(QStringLiteral("p"), 0);
        links(QStringLiteral("*"), 3, 2);
        links(QString::number(r.aantal), 0);
        schrijfrechts(c, m, xs[3] - drie / 2, y, format(QStringLiteral("%.5f"), {r.waarde}));
    }
    y += 4 * h;
    schrijfrechts(c, m, xs[2] - drie / 2, y, QStringLiteral("Total"));
    schrijfrechts(c, m, xs[3] - drie / 2, y, format(QStringLiteral("%.5f"), {kanstotaal()}));
}

void tgalton::tekenstaafdiagram(QPainter& c, int x0, int y0)
{
    const ttekstmaat& m = *maat_;
    const int lengte = staafaslengte();
    const long double P = grootstekans();
    c.setPen(Qt::black);
    c.drawLine(x0, y0, x0 + lengte, y0);
    // The axis has n + 1 equal slots, but a bar is lengte / (n + 2) wide, which leaves gaps. With
    // n = 4 and a length of 300, slots are 60 wide and bars 50, centred at 30, 90 and so on.
    const int halfbreed = static_cast<int>(roundHalfEven(0.5L / (n + 2) * lengte));
    for (std::int32_t k = 0; k <= n; ++k) {
        const int cx = static_cast<int>(roundHalfEven(x0 + (2.0L * k + 1) / (2.0L * n + 2) * lengte));
        c.setPen(Qt::black);
        c.drawLine(cx, y0, cx, y0 + 5);
        schrijfmidden(c, m, cx, y0 + 5, QString::number(k));
        const tgat& e = *eindknoop(n - k);
        // The full height of 4 * w stands for 1.2 * P, so the highest bar ends at five sixths of
        // it when all routes are counted. A value of 0 gives top = y0 and no bar.
        const int top = P > 0 ? static_cast<int>(roundHalfEven(y0 - e.aantal * e.routekans * 4 * w / (1.2L * P))) : y0;
        if (top < y0) {
            c.setBrush(tcolorToQColor(groepskleur(k)));
            c.drawRect(QRect(QPoint(cx - halfbreed, top), QPoint(cx + halfbreed, y0)));
        }
    }
    // The brush of the last bar gives the outline its raised look.
    tekenblok(x0, y0 - 4 * w, x0 + lengte, y0, c);
    c.setBrush(Qt::NoBrush);
    schrijfrechts(c, m, x0 + lengte, y0 + 3 * h, QStringLiteral("Number of successes"));
    c.setPen(Qt::black);
    // The right edge and the axis are drawn again in black, over the raised outline.
    c.drawLine(x0 + lengte, y0 - 4 * w, x0 + lengte, y0);
    c.drawLine(x0, y0, x0 + lengte, y0);
}

} // namespace pm
