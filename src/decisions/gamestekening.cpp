// Layout, hit test and drawing of game trees: the root at the left, one column per level, the
// leaves at a fixed pitch and every inner node centred on its children.
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/format.h"
#include "core/instellingen.h"
#include "decisions/varsgames.h"
#include "platform/tcolor.h"

namespace pm {

// The window measures that layout and drawing share: inpassen reads its margins and view size,
// zichtbaardeel its view size, and tgamestak::tekenen the height of the stepper.
tspelvenster spelvenster;

namespace {

constexpr std::int32_t wit = 0xFFFFFF;
constexpr std::int32_t zwart = 0x000000;
constexpr std::int32_t zilver = 0xC0C0C0;
// These values hold red in the lowest byte and blue in the third, the reverse of the usual RGB
// notation; kleur() turns them into a QColor.
constexpr std::int32_t rood = 0x0000FF;

// Offsets come from files and drags: positions are summed in 64 bits and held far inside the
// int32 range, so that the rectangles around them cannot overflow.
constexpr std::int64_t pixelmax = 1'000'000'000;

// Sums are formed in 64 bits by the caller and narrowed here: 3,000,000,000 becomes 1,000,000,000.
// That leaves over a thousand million of room for the small additions made afterwards without a
// check, such as x + s.
std::int32_t pix(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -pixelmax, pixelmax));
}

std::int32_t rond(long double v)
{
    // NaN passes through a clamp unchanged and has no integer value, so it is caught first;
    // infinities are clamped to the limits.
    if (std::isnan(v))
        return 0;
    return pix(roundHalfEven(std::clamp<long double>(v, -pixelmax, pixelmax)));
}

// Where a branch from a (the parent's right x) into b turns horizontal: 0.9 a + 0.1 b, in
// tenths so that a half stays a half.
std::int32_t buigpunt(std::int32_t a, std::int32_t b)
{
    // With a = 100 and b = 200 this is (900 + 200) / 10 = 110: the slanted piece takes the first
    // tenth of the gap, the horizontal piece the rest.
    return rond(static_cast<long double>(9 * std::int64_t{a} + b) / 10);
}

QColor kleur(std::int32_t c)
{
    return tcolorToQColor(static_cast<TColor>(c));
}

template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

// The edges themselves do not count, so a box reset to {} contains no point. Clearing a box is
// therefore enough to make it impossible to hit.
bool binnen(const tbreukrechthoek& v, std::int32_t x, std::int32_t y)
{
    return v.left < x && x < v.right && v.top < y && y < v.bottom;
}

template <class R> QRect rechthoek(const R& r, std::int32_t ox, std::int32_t oy)
{
    // The right and bottom of a box lie just outside it, while a QRect built from two corners
    // includes both; hence the - 1. A box from 10 to 20 becomes 10 pixels wide.
    return QRect(QPoint(r.left + ox, r.top + oy), QPoint(r.right + ox - 1, r.bottom + oy - 1));
}

// A text by its top left corner in the colour given; the pen is left as it was.
void schrijf(QPainter& p, std::int32_t x, std::int32_t y, const QString& tekst, std::int32_t c)
{
    const QPen oud = p.pen();
    p.setPen(kleur(c));
    // drawText wants the baseline, so the ascent is added to the top edge.
    p.drawText(x, y + p.fontMetrics().ascent(), tekst);
    p.setPen(oud);
}

// Right-aligned in its label, as payoffs and mixed probabilities stand. A label that was never
// placed (chance's payoff) is no place to write.
void rechtslijnen(const tgamesboom& g, QPainter& p, const tbreuk& b, std::int32_t c, std::int32_t ox, std::int32_t oy)
{
    if (b.vak.right <= b.vak.left)
        return;
    schrijf(p, b.vak.right - 5 - g.breedte(b.toontekst) + ox, b.vak.top + 1 + oy, b.toontekst, c);
}

int lijndikte()
{
    return instelling ? instelling->selbol_lijndikte : 2;
}

std::int32_t spelerkleur(const tgamesboom& g, std::size_t i)
{
    // A node may hold more payoffs than the game has players; those beyond the list are written in
    // black.
    return i < g.spelers.size() ? g.spelers[i]->kleur : zwart;
}

} // namespace

// ---------------------------------------------------------------------------------- nodes

void tgamestak::bladbanden(const tgamesboom& g, std::int32_t gap, std::int32_t afstand, std::int32_t& lopend)
{
    // lopend is the first free height and runs through the whole recursion. A leaf takes one
    // pitch, an inner node the span of its children. With pitch 60, three leaves under the root
    // get the bands 0-60, 60-120 and 120-180 and y 30, 90 and 150; the root gets 0-180 and y 90.
    bandboven = lopend;
    if (kinderen.empty()) {
        bandonder = pix(std::int64_t{lopend} + afstand);
        lopend = bandonder;
    } else {
        for (auto& k : kinderen) {
            k->dx = gap;
            k->bladbanden(g, gap, afstand, lopend);
        }
        bandonder = lopend;
    }
    y = pix((std::int64_t{bandboven} + bandonder) / 2);
    // Only now are both heights known, as the recursion has set those of the children. In the
    // example above the offsets become -60, 0 and 60; plaatsen rebuilds the positions from them.
    for (auto& k : kinderen)
        k->dy = pix(std::int64_t{k->y} - y);
}

// Payoff boxes stand in a row to the right of the node, each at least wwbreedte wide with a
// quarter of that between them. From rechtsx 100, halveknoop 5 and width 24, short texts get
// 105-129, then 135-159.
void tgamestak::uitbetalingsvakken(const tgamesboom& g)
{
    const std::int32_t s = g.knoopgrootte, w = g.wwbreedte;
    std::int64_t x0 = std::int64_t{rechtsx} + g.halveknoop;
    for (std::size_t i = 0; i < uitbetalingen.size(); ++i) {
        tbreuk& u = uitbetalingen[i];
        if (i == 0) {
            // Entry 0 belongs to chance: its empty box keeps it from being written, and it takes
            // up no room in the row.
            u.vak = {};
            continue;
        }
        const std::int32_t b = std::max(w, g.breedte(u.toontekst));
        u.vak = {pix(x0), y - s, pix(x0 + b), y + s};
        x0 = std::int64_t{u.vak.right} + w / 4;
    }
}

// The probabilities of a mixed branch stand side by side from the bend, starting 8 pixels below
// the line; a text wider than wwbreedte pushes the later ones right.
void tgamestak::gemengdevakken(const tgamesboom& g, std::int32_t x0, std::int32_t y0)
{
    const std::int32_t s = g.knoopgrootte, w = g.wwbreedte;
    std::int64_t links = x0;
    for (tbreuk& b : gemengdekansen) {
        const std::int32_t breed = std::max(w, g.breedte(b.toontekst));
        b.vak = {pix(links), y0 + 8, pix(links + breed), y0 + 8 + 2 * s};
        links = std::int64_t{b.vak.right} + w / 4;
    }
}

// Turns the offsets dx and dy into positions, parent before children, and derives the boxes that
// hit test and drawing use. px is the right edge of the parent and py its height. For the root the
// callers pass its own position less its offset, so it stays where it is however often this runs.
void tgamestak::plaatsen(const tgamesboom& g, std::int32_t px, std::int32_t py)
{
    const std::int32_t s = g.knoopgrootte, h = g.halveknoop, w = g.wwbreedte;
    x = pix(std::int64_t{px} + dx);
    y = pix(std::int64_t{py} + dy);
    rechtsx = x + s;
    symboolvak = {x, y - h, rechtsx, y + h};
    if (uitbetalingen.empty()) {
        onbepaaldvak = {rechtsx + s, y - s, rechtsx + w + 10, y + s};
    } else {
        onbepaaldvak = {};
        uitbetalingsvakken(g);
    }
    // Wider than the symbol by a whole knoopgrootte on every side; raakknoop uses this box,
    // raakdeel the exact symbol.
    klikvak = {symboolvak.left - s, symboolvak.top - s, symboolvak.right + s, symboolvak.bottom + s};
    const std::int32_t bocht = buigpunt(px, x);
    std::int32_t labelboven = y - 2 * s;
    if (gemengd)
        gemengdevakken(g, bocht, y);
    lijnvak = {bocht, y - 3, x + 100, y + 6};
    labelvak = {bocht, labelboven, pix(std::int64_t{bocht} + g.breedte(naam) + 2 * h), labelboven + 2 * s + 1};
    if (ouder) {
        // A probability belongs to a branch only when chance moves at the parent. Otherwise its
        // box is emptied, so that one left from an earlier placing cannot be hit.
        if (!ouder->iskans()) {
            kans.vak = {};
        } else {
            const QString t = kans.toontekst + QLatin1Char(' ');
            kans.vak = {bocht, y, pix(std::int64_t{bocht} + g.breedte(t) + 2 * h), y + 2 * s + 1};
            labelboven = y;
        }
    }
    waardevak = {x - 2 * w, labelboven, x, y};
    for (auto& k : kinderen)
        k->plaatsen(g, rechtsx, y);
}

// The coarse test, for the node as a whole. A node is tried before its children, so where the
// enlarged boxes overlap the one nearer the root wins.
bool tgamestak::raakknoop(tgamesboom& g, std::int32_t px, std::int32_t py)
{
    if (klikvak.binnen(px, py)) {
        g.raakknoop = this;
        g.raakdeel = 1;
        return true;
    }
    for (auto& k : kinderen)
        if (k->raakknoop(g, px, py))
            return true;
    return false;
}

bool tgamestak::raakdeel(tgamesboom& g, std::int32_t px, std::int32_t py)
{
    // Stores the hit in the game and returns true, which ends the search at every level of the
    // recursion. The index is -1 for parts that are not one of a row.
    auto trof = [&](std::int32_t deel, std::int32_t index = -1) {
        g.raakknoop = this;
        g.raakdeel = deel;
        g.raakindex = index;
        return true;
    };
    // The order of the tests is the priority where boxes overlap. The root has no branch leading
    // to it, so its label and line are skipped.
    if (ouder && labelvak.binnen(px, py))
        return trof(0);
    if (symboolvak.binnen(px, py))
        return trof(1);
    if (binnen(kans.vak, px, py))
        return trof(2);
    if (g.inductiegetoond && waardevak.binnen(px, py))
        return trof(8);
    if (!uitbetalingen.empty()) {
        // Payoffs can be hit at leaves only, although tekenen also writes them at inner nodes. The
        // else below belongs to the outer test: the undetermined box counts only for a node
        // without payoffs.
        if (kinderen.empty())
            for (std::size_t i = 1; i < uitbetalingen.size(); ++i)
                if (binnen(uitbetalingen[i].vak, px, py))
                    return trof(5, static_cast<std::int32_t>(i));
    } else if (onbepaaldvak.binnen(px, py)) {
        return trof(4);
    }
    if (gemengd)
        for (std::size_t i = 0; i < gemengdekansen.size(); ++i)
            if (binnen(gemengdekansen[i].vak, px, py))
                return trof(7, static_cast<std::int32_t>(i));
    // Tried after the node's other parts, because this box runs on to 100 pixels past x and so
    // covers the symbol and whatever stands just right of it. Without settings the line can be
    // hit.
    if (ouder && (!instelling || instelling->aan(sw::selbol_fat_lines)) && lijnvak.binnen(px, py))
        return trof(6);
    for (auto& k : kinderen)
        if (k->raakdeel(g, px, py))
            return true;
    return false;
}

// Hides the steppers of the whole subtree; the next tekenen decides again for each node it draws
// that has one.
void tgamestak::knoppenverbergen()
{
    overal(*this, [](tgamestak& t) { t.stapper.zichtbaar = false; });
}

void tgamestak::omvang(std::int32_t& links, std::int32_t& boven, std::int32_t& rechts, std::int32_t& onder) const
{
    // The bounds are only ever widened, so the caller must start them at a point of the tree or at
    // inverted extremes, as berekengrenzen does with its own.
    links = std::min(links, x);
    boven = std::min(boven, y);
    rechts = std::max(rechts, rechtsx);
    onder = std::max(onder, y);
    if (kinderen.empty() && !uitbetalingen.empty())
        rechts = std::max(rechts, uitbetalingen.back().vak.right);
    for (const auto& k : kinderen)
        k->omvang(links, boven, rechts, onder);
}

// Paints from the boxes that plaatsen left, which must be in place for the whole tree beforehand,
// since set lines run to nodes not yet drawn. ox and oy are added only while painting; the boxes
// stay in tree coordinates.
void tgamestak::tekenen(tgamesboom& g, QPainter& p, std::int32_t ox, std::int32_t oy)
{
    const std::int32_t s = g.knoopgrootte, w = g.wwbreedte;
    if (!speler && kinderen.empty()) {
        const QPen oud = p.pen();
        p.setPen(kleur(zwart));
        p.setBrush(kleur(zwart));
        p.drawEllipse(rechthoek(symboolvak, ox, oy));
        p.setBrush(kleur(wit));
        if (!uitbetalingen.empty()) {
            onbepaaldvak = {};
            for (std::size_t i = 1; i < uitbetalingen.size(); ++i)
                rechtslijnen(g, p, uitbetalingen[i], spelerkleur(g, i), ox, oy);
        } else {
            QFont f = p.font();
            f.setItalic(true);
            p.setFont(f);
            schrijf(p, onbepaaldvak.left + 2 + ox, onbepaaldvak.top + 1 + oy, QStringLiteral(" (u) "), zilver);
            // The recursion shares one painter, so the slant is taken off again; otherwise the
            // texts drawn after this leaf would be italic too.
            f.setItalic(false);
            p.setFont(f);
        }
        p.setPen(oud);
        return;
    }

    // A node with branches but without a player (never after koppelen) is drawn in black.
    const std::int32_t sk = speler ? speler->kleur : zwart;
    // This local hides the member kans: it tells whether chance moves here, while c.kans below is
    // the probability of a child's branch.
    const bool kans = iskans();
    QPen pen(kleur(sk));
    pen.setWidth(lijndikte());
    p.setPen(pen);
    // While the induction is shown, only roots of subgames are filled; the other nodes are hollow.
    p.setBrush(kleur(g.inductiegetoond && !deelspelwortel ? wit : sk));

    QRect r = rechthoek(symboolvak, ox, oy);
    const QRect buiten = r;
    if (g.deelspelperfectie && g.nashgetoond)
        r.adjust(3, 3, -3, -3);
    auto vorm = [&](const QRect& v) {
        if (speler && speler->index == 0)
            p.drawEllipse(v);
        else
            p.drawRect(v);
    };
    // In this display ordinary nodes are drawn 3 pixels smaller on each side. A consistent subgame
    // root gets the full size; an inconsistent one stays small and gets a cross through the
    // corners of the full size.
    if (g.deelspelperfectie && deelspelwortel && g.nashgetoond) {
        if (consistent) {
            vorm(buiten);
        } else {
            vorm(r);
            p.drawLine(buiten.topLeft(), buiten.bottomRight());
            p.drawLine(buiten.topRight(), buiten.bottomLeft());
        }
    } else {
        vorm(r);
    }
    p.setBrush(kleur(wit));

    if (speler) {
        // infosetnummer counts from 0 and -1 means no number: player 2 in set 0 is labelled 2:1,
        // without a number just 2.
        const QString label = infosetnummer == -1 ? QString::number(speler->index)
                                                  : QStringLiteral("%1:%2").arg(speler->index).arg(infosetnummer + 1);
        schrijf(p, symboolvak.right - g.breedte(label) + ox, symboolvak.bottom + oy, label, sk);
    }

    if (!infosetlinks.empty()) {
        QPen stip = pen;
        stip.setWidth(1);
        stip.setStyle(Qt::DotLine);
        p.setPen(stip);
        const std::int32_t ym = (symboolvak.top + symboolvak.bottom) / 2;
        // Two dotted lines, along the left and right edges of the symbols, go to each partner. As
        // links are symmetric, a pair is drawn twice, once from either end, at the same place.
        for (const tgamestak* m : infosetlinks) {
            const std::int32_t mm = (m->symboolvak.top + m->symboolvak.bottom) / 2;
            p.drawLine(symboolvak.left + ox, ym + oy, m->symboolvak.left + ox, mm + oy);
            p.drawLine(symboolvak.right + ox, ym + oy, m->symboolvak.right + ox, mm + oy);
        }
    }

    // The step counter is compared with the subgame number. With the counter at 2, a node of
    // subgame 3 shows its chosen branch and payoffs, one of subgame 2 shows question marks for its
    // payoffs, and one of subgame 1 shows neither.
    const bool stapstand = g.stapteller <= deelspelnummer;
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        tgamestak& c = *kinderen[i];
        // The child's subtree is painted before the branch that leads to it. The branch is drawn
        // here, at the parent, because its colour and style depend on the parent's player and
        // choice.
        c.tekenen(g, p, ox, oy);

        const bool gekozenhier = static_cast<std::int32_t>(i) == gekozentak;
        std::int32_t lijnkleur = sk;
        if (g.nashgetoond)
            lijnkleur = gekozenhier || kans ? sk : zilver;
        // Comes after the equilibrium colouring and overrides it when both displays are on.
        // Branches of chance are not a choice and keep their colour.
        if (g.inductiegetoond && !kans)
            lijnkleur = gekozenhier && deelspelnummer > g.stapteller ? sk : zilver;
        QPen lijn = pen;
        lijn.setColor(kleur(lijnkleur));
        if (c.gekozen)
            lijn.setWidth(pen.width() * 3);
        p.setPen(lijn);

        // The same formula and arguments as in plaatsen, so the bend meets the left edge of the
        // label and line boxes.
        const std::int32_t bocht = buigpunt(rechtsx, c.x);
        p.drawLine(rechtsx + ox, y + oy, bocht + ox, c.y + oy);
        const bool twijfel = g.inductiegetoond && !kans && !gekozenhier && c.optimaletak && meeroptima && stapstand;
        if (!twijfel) {
            p.drawLine(bocht + ox, c.y + oy, c.x + ox, c.y + oy);
        } else {
            // Another best branch: the line in pieces, first silver, then in turn the player's
            // colour and silver, and the question marks at its end.
            const std::int32_t stuk = std::max(1, w / 2);
            bool grijs = true;
            // From 100 to 130 in pieces of 12: 100-112 silver, 112-124 coloured, 124-130 silver.
            // The piece is at least 1 long, or the loop would not end, and the 64-bit counter
            // cannot overflow on the last step.
            for (std::int64_t a = bocht; a < c.x; a += stuk) {
                const std::int32_t b = pix(std::min<std::int64_t>(a + stuk, c.x));
                lijn.setColor(kleur(grijs ? zilver : sk));
                p.setPen(lijn);
                p.drawLine(pix(a) + ox, c.y + oy, b + ox, c.y + oy);
                grijs = !grijs;
            }
            const QString vraag = QStringLiteral("???  ");
            schrijf(p, c.x - g.breedte(vraag) + ox, c.y - 2 * s + oy, vraag, sk);
        }

        schrijf(p, c.labelvak.left + 2 + ox, c.labelvak.top + 1 + oy, c.naam, sk);
        if (kans) {
            schrijf(p, c.kans.vak.left + 2 + ox, c.kans.vak.top + 1 + oy, c.kans.toontekst,
                    c.kans.geldig ? zwart : rood);
        } else if (c.gemengd) {
            // Completeness is a property of the branch, so the whole row turns red, not a single
            // number.
            for (const tbreuk& b : c.gemengdekansen)
                rechtslijnen(g, p, b, c.gemengdcompleet ? zwart : rood, ox, oy);
        }
    }

    if (stapper.aanwezig) {
        // The stepper's place is taken less the scroll position, whereas its number is painted
        // into the drawing with ox and oy. The position counts from 0 and is shown from 1.
        stapper.boven = symboolvak.top - spelvenster.stapperhoogte - 5 - spelschuify;
        stapper.links = symboolvak.left - spelschuifx;
        stapper.zichtbaar = heeftinfosets && profielen.size() > 1 && g.inductiegetoond;
        if (stapper.zichtbaar) {
            const QString nummer = QString::number(std::int64_t{stapper.positie} + 1);
            const std::int32_t boven = symboolvak.top - spelvenster.stapperhoogte - 5 - g.teksthoogte();
            schrijf(p, symboolvak.left + 10 - g.breedte(nummer) + ox, boven + oy, nummer, sk);
        }
    }

    if (g.inductiegetoond && stapstand && uitbetalingen.size() > 1) {
        if (g.stapteller != deelspelnummer) {
            for (std::size_t i = 1; i < uitbetalingen.size(); ++i)
                rechtslijnen(g, p, uitbetalingen[i], spelerkleur(g, i), ox, oy);
        } else {
            // The marks stand where the first player's payoff would begin, measured by that
            // payoff's text, but in the colour of player 0.
            const tbreuk& u = uitbetalingen[1];
            schrijf(p, u.vak.right - 5 - g.breedte(u.toontekst) + ox, u.vak.top + 1 + oy, QStringLiteral("???"),
                    spelerkleur(g, 0));
        }
    }
    if (g.nashgetoond)
        for (std::size_t i = 0; i < uitbetalingen.size(); ++i)
            rechtslijnen(g, p, uitbetalingen[i], spelerkleur(g, i), ox, oy);
}

// ----------------------------------------------------------------------------------- sets

std::unique_ptr<TLIJST> TLIJST::create(tgamestak& eerste)
{
    // bezocht means "not yet in a list" here: the caller sets it on the whole tree and every node
    // taken loses it. So each node ends up in one list, and a node without links forms a list of
    // its own.
    auto l = std::make_unique<TLIJST>();
    l->x = eerste.x;
    l->kleinstey = l->grootstey = eerste.y;
    eerste.bezocht = false;
    l->knopen.push_back(&eerste);
    for (tgamestak* m : eerste.infosetlinks)
        if (m->bezocht) {
            m->bezocht = false;
            l->knopen.push_back(m);
        }
    for (const tgamestak* t : l->knopen) {
        l->kleinstey = std::min(l->kleinstey, t->y);
        l->grootstey = std::max(l->grootstey, t->y);
        // One node outside the column of the first is enough to clear the flag, and herberekenen
        // then leaves the set where it is.
        l->eenkolom = l->eenkolom && t->x == l->x;
    }
    return l;
}

// Moves the nodes of the set sideways but not their subtrees: with d = 12 a node's offset goes
// from 200 to 212 and its children's from 200 to 188. The nodes' own x changes only at the next
// plaatsen; the list's x moves at once, so that the next comparison sees it.
void TLIJST::verschuiven(std::int32_t d)
{
    x = pix(std::int64_t{x} + d);
    for (tgamestak* t : knopen) {
        t->dx = pix(std::int64_t{t->dx} + d);
        for (auto& k : t->kinderen)
            k->dx = pix(std::int64_t{k->dx} - d);
    }
}

// ----------------------------------------------------------------------------------- game

std::int32_t tgamesboom::breedte(const QString& tekst) const
{
    // A measure that has been set goes before the canvas. Box widths rest on this font, which is
    // also the one tekenen gives the painter.
    if (maat)
        return maat->breedte(font, tekst);
    return tapparaatmaat(const_cast<QImage*>(canvas)).breedte(font, tekst);
}

std::int32_t tgamesboom::teksthoogte() const
{
    if (maat)
        return maat->hoogte(font);
    return tapparaatmaat(const_cast<QImage*>(canvas)).hoogte(font);
}

void tgamesboom::lettermaten()
{
    // A text height of 15 gives (15 + 1) / 2 + 2 = 10 for the node, 5 for its half and a leaf
    // pitch of 60. The column width is a minimum that herberekenen raises for long names.
    knoopgrootte = (teksthoogte() + 1) / 2 + 2;
    halveknoop = knoopgrootte / 2;
    kolombreedte = breedte(QString(16, QLatin1Char('W')));
    bladafstand = 6 * knoopgrootte;
    legendahoogte = 50;
}

void tgamesboom::herberekenen()
{
    if (!wortel)
        return;
    lettermaten();
    wwbreedte = breedte(QStringLiteral("WW"));
    std::int32_t langste = 0;
    overal(*wortel, [&](tgamestak& t) { langste = std::max(langste, breedte(t.naam)); });
    // A longest name of 90 counts for 100, as only nine tenths of a branch are horizontal. If nine
    // W's measure 90, the column becomes 190 and the gap between levels two thirds of it, 126.
    kolombreedte = std::max(kolombreedte, breedte(QString(9, QLatin1Char('W'))) + rond(10.0L / 9.0L * langste));
    wortel->koppelen();
    diepten();
    std::int32_t lopend = 0;
    wortel->bladbanden(*this, (2 * kolombreedte) / 3, bladafstand, lopend);
    wortel->plaatsen(*this, pix(std::int64_t{wortel->x} - wortel->dx), pix(std::int64_t{wortel->y} - wortel->dy));

    // Information sets sharing a column with overlapping ranges are pushed apart, the later one
    // right, the earlier one left, until no two overlap. The chain may be older than the tree.
    ketenmaken();
    // Marks every node as not yet in a list; the walk along the chain just built then starts a
    // list only at nodes no earlier set has taken.
    wortel->markeren(true);
    std::vector<std::unique_ptr<TLIJST>> sets;
    for (tgamestak* t = wortel.get(); t; t = t->volgende)
        if (t->bezocht)
            sets.push_back(TLIJST::create(*t));
    const std::int32_t d = wwbreedte / 2;
    // Each round that moves a set spreads the sets of its column further; the bound only keeps
    // a pathological file from keeping the layout busy.
    const std::size_t rondes = 4 * sets.size() + 16;
    for (std::size_t ronde = 0; ronde < rondes; ++ronde) {
        bool overlap = false;
        for (std::size_t a = 0; a < sets.size() && !overlap; ++a) {
            TLIJST& la = *sets[a];
            for (std::size_t b = a + 1; b < sets.size(); ++b) {
                TLIJST& lb = *sets[b];
                if (la.x != lb.x || !la.eenkolom || !lb.eenkolom)
                    continue;
                // Negative exactly when the ranges overlap. For 30-150 and 90-210 it is (30 - 210)
                // * (150 - 90) = -10,800; for 30-90 and 150-210 both factors are negative and the
                // product positive. Ranges that merely touch give 0. With positions held to a
                // thousand million the product fits in 64 bits.
                const std::int64_t kruis = (std::int64_t{la.kleinstey} - lb.grootstey) *
                                           (std::int64_t{la.grootstey} - lb.kleinstey);
                if (kruis < 0) {
                    lb.verschuiven(d);
                    overlap = true;
                }
            }
            // One step left, however many sets went right. The next round starts from the first
            // set again, because a move can cause a new overlap in another column.
            if (overlap)
                la.verschuiven(-d);
        }
        if (!overlap)
            break;
    }
    // The pushing apart changed offsets only. This flag makes weergeven fit the tree again, and
    // the placing in there turns them into positions.
    hertekenen = true;
    spelschuifx = 0;
    spelschuify = 0;
}

void tgamesboom::berekengrenzen()
{
    if (!wortel)
        return;
    wortel->koppelen();
    // Inverted extremes, so that the first node sets all four sides; the root is always there to
    // do so.
    grenzen = {INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    wortel->plaatsen(*this, pix(std::int64_t{wortel->x} - wortel->dx), pix(std::int64_t{wortel->y} - wortel->dy));
    overal(*wortel, [this](tgamestak& t) {
        grenzen.left = std::min(grenzen.left, t.x);
        grenzen.top = std::min(grenzen.top, t.symboolvak.top);
        grenzen.right = std::max(grenzen.right, t.rechtsx);
        grenzen.bottom = std::max(grenzen.bottom, t.symboolvak.bottom);
    });
    const std::int32_t hh = teksthoogte();
    grenzen.top -= hh;
    grenzen.bottom += hh;
    grenzen.left -= 2 * breedte(QStringLiteral("W"));
    ketenmaken();
}

void tgamesboom::verschuiven(std::int32_t ddx, std::int32_t ddy)
{
    if (!wortel)
        return;
    // Only the shift of the root lasts by itself: berekengrenzen places the other nodes again from
    // their unchanged offsets.
    overal(*wortel, [&](tgamestak& t) {
        t.x = pix(std::int64_t{t.x} + ddx);
        t.y = pix(std::int64_t{t.y} + ddy);
    });
    berekengrenzen();
}

void tgamesboom::inpassen()
{
    berekengrenzen();
    const std::int64_t mx = spelvenster.margex, my = spelvenster.margey;
    const std::int64_t breed = std::int64_t{grenzen.right} - grenzen.left;
    // With margin 20 and left edge 5, a tree that fits moves 35 right, to 40, and one too wide
    // moves 5, to 10. A fitting tree that already clears the margin stays put.
    const std::int64_t sx = spelvenster.beeldbreedte - 2 * mx >= breed ? (grenzen.left < mx ? 2 * mx - grenzen.left : 0)
                                                                       : mx / 2 - grenzen.left;
    const std::int64_t sy = grenzen.top < my ? 2 * my - grenzen.top : 0;
    if (sx != 0 || sy != 0)
        verschuiven(pix(sx), pix(sy));
    // verschuiven has renewed the bounds by now. On a surface 2000 wide, a right edge at 1950
    // comes within 100 of the end and the scroll width becomes 2150.
    schuifbreedte = spelvenster.vlakbreedte - 100 < grenzen.right ? pix(std::int64_t{grenzen.right} + 200)
                                                                  : spelvenster.vlakbreedte;
    schuifhoogte = spelvenster.vlakhoogte - 100 < grenzen.bottom ? pix(std::int64_t{grenzen.bottom} + 200)
                                                                 : spelvenster.vlakhoogte;
}

void tgamesboom::schalen()
{
    // A zoom that is not a size would divide by zero below.
    const long double z = std::isfinite(zoom) && zoom > 0 ? zoom : 100.0L;
    // Zoom 150 gives scale 1.5. The inverse values are derived from the scale and the offsets, so
    // they come last, and naartekening is valid only after this has run.
    schaal = z / 100.0L;
    offsetx = offsety = 0;
    inverse = 1.0L / schaal;
    inverseoffsetx = -offsetx / schaal;
    inverseoffsety = -offsety / schaal;
    geschaaldebreedte = rond(tekenbreedte * schaal);
    geschaaldehoogte = rond(tekenhoogte * schaal);
}

std::pair<std::int32_t, std::int32_t> tgamesboom::naartekening(std::int32_t px, std::int32_t py) const
{
    // At zoom 150 a mouse point at 300 lies at 200 in the drawing.
    return {rond(px * inverse + inverseoffsetx), rond(py * inverse + inverseoffsety)};
}

bool tgamesboom::zichtbaardeel(std::int32_t sx, std::int32_t sy, std::int32_t& links, std::int32_t& boven)
{
    // Cleared first, so that after a return of false afbeelden paints only the background.
    bronvak = doelvak = {};
    links = std::max(sx, grenzen.left);
    const std::int64_t breed = std::min<std::int64_t>(std::int64_t{sx} + spelvenster.beeldbreedte, grenzen.right) -
                               links;
    if (breed <= 0)
        return false;
    boven = std::max(sy, grenzen.top);
    const std::int64_t hoog = std::min<std::int64_t>(std::int64_t{sy} + spelvenster.beeldhoogte, grenzen.bottom) -
                              boven;
    if (hoog <= 0)
        return false;
    // The whole bitmap is the source: weergeven draws the tree shifted by -links and -boven, which
    // puts the visible corner at the bitmap's origin.
    bronvak = {0, 0, spelbitmap.width(), spelbitmap.height()};
    const std::int32_t l = rond(links * schaal + offsetx), t = rond(boven * schaal + offsety);
    // The copy is zoomed as the mouse points are: the bitmap's size times the scale.
    doelvak = {l, t, pix(l + std::int64_t{rond(spelbitmap.width() * schaal)}),
               pix(t + std::int64_t{rond(spelbitmap.height() * schaal)})};
    return true;
}

void tgamesboom::tekenen(std::int32_t ox, std::int32_t oy)
{
    if (spelbitmap.isNull())
        return;
    QPainter p(&spelbitmap);
    tekenen(p, ox, oy);
}

void tgamesboom::tekenen(QPainter& p, std::int32_t ox, std::int32_t oy)
{
    if (!wortel)
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setBrush(kleur(wit));
    // Measured again because the nodes use it for the pieces of a doubtful branch, also when no
    // layout went before.
    wwbreedte = breedte(QStringLiteral("WW"));
    if (p.device())
        p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), kleur(wit));
    QPen pen(kleur(zwart));
    pen.setWidth(lijndikte());
    p.setPen(pen);
    wortel->tekenen(*this, p, ox, oy);
}

bool tgamesboom::raak(std::int32_t x, std::int32_t y)
{
    // Reset before the search, so that a miss leaves no node and -1, not the previous hit.
    raakknoop = nullptr;
    raakdeel = -1;
    raakindex = -1;
    return wortel && wortel->raakdeel(*this, x, y);
}

bool tgamesboom::raakklik(std::int32_t x, std::int32_t y)
{
    raakknoop = nullptr;
    raakdeel = -1;
    raakindex = -1;
    return wortel && wortel->raakknoop(*this, x, y);
}

bool tgamesboom::weergeven()
{
    if (!wortel)
        return false;
    // Checking and fitting run only after a change; scrolling and zooming just repaint with the
    // existing positions.
    if (hertekenen) {
        controleren();
        wortel->koppelen();
        // Fitting starts with the bounds.
        inpassen();
        hertekenen = false;
    }
    schalen();
    std::int32_t links = 0, boven = 0;
    // The scroll position is in zoomed pixels and goes through the inverse scale to tree
    // coordinates, so schalen must come first.
    if (!zichtbaardeel(rond(spelschuifx * inverse), rond(spelschuify * inverse), links, boven))
        return false;
    tekenen(-links, -boven);
    return true;
}

void tgamesboom::afbeelden(QPainter& vlak, std::int32_t breedte, std::int32_t hoogte) const
{
    vlak.fillRect(QRect(0, 0, breedte, hoogte), kleur(wit));
    if (doelvak.right > doelvak.left && !spelbitmap.isNull())
        vlak.drawImage(QRect(QPoint(doelvak.left, doelvak.top), QPoint(doelvak.right - 1, doelvak.bottom - 1)),
                       spelbitmap,
                       QRect(QPoint(bronvak.left, bronvak.top), QPoint(bronvak.right - 1, bronvak.bottom - 1)));
}

} // namespace pm
