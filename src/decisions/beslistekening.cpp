// Layout, drawing and hit test of the decision tree.
#include <QPainter>
#include <algorithm>

#include "core/instellingen.h"
#include "core/numbers.h"
#include "decisions/varsbeslis.h"

namespace pm {

tbeslispunt beslismarge;
// Set back to the origin by netteboom, as a fresh layout makes the old position meaningless.
tbeslispunt beslisscrollpositie;

namespace {

constexpr std::int32_t rood = 0x0000FF;
constexpr std::int32_t zilver = 0xC0C0C0;
constexpr std::int32_t geel = 0x00FFFF;

// The low byte is red and the third byte blue, so geel, 0x00FFFF, becomes red 255, green 255, blue
// 0.
QColor kleurvan(std::int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::int32_t rond(long double x)
{
    return pixelgrens(x);
}

QRect rechthoek(const tzone& z, std::int32_t ox, std::int32_t oy)
{
    // A zone's right and bottom lie just outside it, while QRect's two corner points both belong
    // to the rectangle; hence the - 1.
    return QRect(QPoint(z.left + ox, z.top + oy), QPoint(z.right + ox - 1, z.bottom + oy - 1));
}

// A text placed by its top left corner, as the zones give it.
void schrijf(QPainter& p, std::int32_t x, std::int32_t y, const QString& tekst)
{
    // drawText expects the baseline, which lies one ascent below the top.
    p.drawText(x, y + p.fontMetrics().ascent(), tekst);
}

// The picture is cut at the box: it holds the texts above and below a symbol too, or a lone
// root's EMV, which stands two text heights above its symbol, loses its top half.
void breidkaderuit(tzone& kader, const tbeslistak& t)
{
    kader.left = std::min(kader.left, t.x);
    kader.top = std::min({kader.top, t.symboolzone.top, t.emvzone.top + 1});
    kader.right = std::max(kader.right, t.symboolzone.right);
    kader.bottom = std::max(kader.bottom, t.symboolzone.bottom);
}

} // namespace

// ---------------------------------------------------------------------------------- nodes

std::int32_t tbeslistak::labelbreedte() const
{
    // The widest label of this node and its descendants; netteboom derives the column width from
    // it, so maaktekst must have run first.
    std::int32_t l = boom->breedte(naam);
    if (soort == kansknoop)
        l += boom->breedte(kanstekst);
    for (const auto& k : kinderen)
        l = std::max(l, k->labelbreedte());
    return l;
}

// Stacks the leaves from top to bottom, one band each, with lopend as the next free height. A
// parent is centred on the bands of its children. With bands of 60, two leaves get y 30 and 90 and
// their parent 60, so their dy becomes -30 and 30.
void tbeslistak::banden(std::int32_t kolomstap, std::int32_t bandhoogte, std::int32_t& lopend)
{
    bandboven = lopend;
    if (isblad()) {
        lopend += bandhoogte;
    } else {
        for (auto& k : kinderen) {
            k->dx = kolomstap;
            k->banden(kolomstap, bandhoogte, lopend);
        }
    }
    bandonder = lopend;
    y = (bandboven + bandonder) / 2;
    // Only possible now: the children's y came from the recursion, and this node's own y from the
    // band they filled. plaatsen later works from these offsets, not from the y set here.
    for (auto& k : kinderen)
        k->dy = k->y - y;
}

// Places the node relative to px, py, the right edge of the parent's symbol and the parent's y,
// and derives its zones from that. Because a position is the parent's plus an offset, moving one
// node carries its whole subtree along.
void tbeslistak::plaatsen(std::int32_t px, std::int32_t py)
{
    const tbeslisboom& b = *boom;
    const std::int32_t h = b.h, m = b.m;
    x = pixelgrens(static_cast<long double>(px) + dx);
    y = pixelgrens(static_cast<long double>(py) + dy);

    // A leaf is as wide as its result text; other symbols have a fixed width, whatever their
    // result.
    const std::int32_t w = b.breedte(isblad() ? resultaattekst : QStringLiteral("100"));
    symboolrechts = x + w + 2 * m;
    symboolzone = {x, y - h, symboolrechts, y + h + 1};

    const bool onderkans = ouder && ouder->soort == kansknoop;
    const std::int32_t nw = b.breedte(naam);
    // Under a chance node the name starts a tenth of the way along the branch, where tekenen bends
    // the line to horizontal, leaving the far end for the chance. From px 100 to x 200 that is
    // 110. Elsewhere the name is centred on the branch.
    const std::int32_t nx = onderkans ? rond(0.9L * px + 0.1L * x)
                                      : rond((static_cast<long double>(px) + x) / 2 - nw / 2.0L - m);
    naamzone = {nx, y - 2 * h, nx + nw + 2 * m, y + 1};
    // A strip ten pixels high around the horizontal part of the branch, for clicking on the line
    // itself.
    nadrukzone = {nx, y - 5, x, y + 5};

    if (onderkans) {
        const std::int32_t pw = b.breedte(kanstekst + QLatin1Char(' '));
        // Aligned to the symbol on the right; the extra space in the measured text keeps the
        // chance clear of it.
        const std::int32_t q = rond(static_cast<long double>(x) - pw - m);
        kanszone = {q, y - 2 * h, q + pw + 2 * m, y + 1};
    } else {
        kanszone = {};
        kanstekst = QStringLiteral("0");
    }

    const std::int32_t vw = b.breedte(waardetekst);
    const std::int32_t v = rond(px / 2.0L + x / 2.0L - vw / 2.0L - m);
    waardezone = {v, y + 2, v + vw + 2 * m, y + 2 + 2 * h + 1};

    if (isblad()) {
        // A leaf shows its result in the symbol itself, so both zones coincide. Other nodes have
        // it above the symbol, aligned to the right edge.
        emvzone = symboolzone;
        grijpzone = {x - b.breedte(QStringLiteral("100")), y, x, y + 3 * h};
    } else {
        const std::int32_t rw = b.breedte(resultaattekst);
        emvzone = {symboolrechts - rw - 2, symboolzone.top - 2 * h, symboolrechts, symboolzone.top + 1};
        grijpzone = {};
    }
    for (auto& k : kinderen) {
        // Must precede the call: plaatsen reads ouder to decide whether the child hangs under a
        // chance node.
        k->ouder = this;
        k->plaatsen(symboolrechts, y);
    }
}

void tbeslistak::grenzen(tzone& kader) const
{
    breidkaderuit(kader, *this);
    for (const auto& k : kinderen)
        k->grenzen(kader);
}

// Moves only the points; the zones keep their old place until plaatsen runs again, which
// tbeslisboom::verschuif sees to through positioneer.
void tbeslistak::verschuif(std::int32_t ddx, std::int32_t ddy)
{
    x = pixelgrens(static_cast<long double>(x) + ddx);
    y = pixelgrens(static_cast<long double>(y) + ddy);
    for (auto& k : kinderen)
        k->verschuif(ddx, ddy);
}

// Draws the subtree first, then the branches to the children with their texts, and the node's own
// symbol last. A branch and its name, chance and value are drawn by the parent, so those of the
// root are not drawn. ox and oy shift tree coordinates to those of the painter.
void tbeslistak::tekenen(QPainter& p, std::int32_t ox, std::int32_t oy)
{
    tbeslisboom& b = *boom;
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        tbeslistak& k = *kinderen[i];
        k.tekenen(p, ox, oy);

        QPen pen = p.pen();
        std::int32_t kleur = geldig ? lijnkleur : rood;
        // While stepping, the branches not chosen at a decision already shown turn silver, even
        // when the node is not valid. The current step is left out, as silver would give away its
        // answer.
        if (b.stappen && soort == beslissing && getoond && b.huidigestap != this &&
            static_cast<std::int32_t>(i) != gekozen)
            kleur = zilver;
        pen.setColor(kleurvan(kleur));
        const int breedte = pen.width();
        if (k.nadruk)
            pen.setWidth(breedte * 3);
        p.setPen(pen);
        // The line slopes over the first tenth and then runs level into the child: from 100 to 200
        // it bends at 110.
        const QPoint punten[] = {QPoint(symboolrechts + ox, y + oy),
                                 QPoint(rond(0.9L * symboolrechts + 0.1L * k.x) + ox, k.y + oy),
                                 QPoint(k.x + ox, k.y + oy)};
        p.drawPolyline(punten, 3);
        // Back to the normal width before the next child, which reads its width from the painter;
        // otherwise one emphasised branch would thicken all that follow.
        pen.setWidth(breedte);
        pen.setColor(Qt::black);
        p.setPen(pen);

        if (b.toonnamen)
            schrijf(p, k.naamzone.left + 2 + ox, k.naamzone.top + 1 + oy, k.naam);
        if (soort == kansknoop && b.toonkansen) {
            p.setPen(geldig ? Qt::black : kleurvan(rood));
            schrijf(p, k.kanszone.left + 2 + ox, k.kanszone.top + 1 + oy, k.kanstekst);
            p.setPen(pen);
        }
        if (b.tooncosten && !b.alleenuitbetaling)
            schrijf(p, k.waardezone.left + 2 + ox, k.waardezone.top + 1 + oy, k.waardetekst);
    }

    if (isblad()) {
        // A leaf is a vertical stroke over the middle 60% of its zone: from 10 to 40 when the zone
        // runs from 0 to 50.
        const long double boven = symboolzone.top, onder = symboolzone.bottom;
        p.drawLine(symboolzone.left + ox, rond(0.8L * boven + 0.2L * onder) + oy, symboolzone.left + ox,
                   rond(0.2L * boven + 0.8L * onder) + oy);
    } else {
        const QBrush oud = p.brush();
        p.setBrush(kleurvan(geel));
        if (soort == kansknoop)
            p.drawEllipse(rechthoek(symboolzone, ox, oy));
        else
            p.drawRect(rechthoek(symboolzone, ox, oy));
        p.setBrush(oud);
    }

    if (b.toonemv) {
        const std::int32_t tx = emvzone.left + 4 + ox, ty = emvzone.top + 1 + oy;
        if (!b.stappen) {
            schrijf(p, tx, ty, resultaattekst);
        } else if (b.huidigestap == this) {
            // Stored in tree coordinates, without ox and oy. It is set only while drawing with
            // toonemv on, so it is as recent as the last such drawing.
            b.oplichtvak = emvzone;
            if (getoond) {
                const QPen oud = p.pen();
                p.setPen(kleurvan(rood));
                schrijf(p, tx, ty, QStringLiteral("???"));
                p.setPen(oud);
            }
        } else {
            schrijf(p, tx, ty, getoond ? resultaattekst : QStringLiteral("emv"));
        }
    }
}

// Depth-first search in which the first hit wins, so the order of the tests decides where zones
// overlap, and a node goes before its children. The hit is left in raaktak and raakzone of the
// tree: 0 name, 1 symbol, 2 chance, 3 value, 4 result of a leaf, 6 branch line.
bool tbeslistak::raak(std::int32_t px, std::int32_t py)
{
    tbeslisboom& b = *boom;
    auto trof = [&](int zone) {
        b.raaktak = this;
        b.raakzone = zone;
        return true;
    };
    const bool uitbetaling = b.alleenuitbetaling;
    if (naamzone.binnen(px, py))
        return trof(0);
    if (symboolzone.binnen(px, py)) {
        if (!uitbetaling)
            return trof(1);
        // With alleenuitbetaling the symbol of an inner node gives no hit of its own; the search
        // goes on, and its emvzone answers as zone 1 instead.
        if (isblad())
            return trof(4);
    }
    if (uitbetaling && !isblad() && emvzone.binnen(px, py))
        return trof(1);
    if (b.toonkansen && kanszone.binnen(px, py))
        return trof(2);
    if (b.tooncosten && !uitbetaling && waardezone.binnen(px, py))
        return trof(3);
    // Without a settings object the option counts as on.
    if ((!instelling || instelling->aan(sw::selbol_fat_lines)) && nadrukzone.binnen(px, py))
        return trof(6);
    if (grijpzone.binnen(px, py))
        return trof(1);
    for (auto& k : kinderen)
        if (k->raak(px, py))
            return true;
    return false;
}

// Only widens the bounds passed in, so the caller must give them starting values. The right edge
// of the symbol counts for leaves only.
void tbeslistak::omvang(std::int32_t& minx, std::int32_t& miny, std::int32_t& maxx, std::int32_t& maxy) const
{
    minx = std::min(minx, x);
    miny = std::min(miny, y);
    maxx = std::max(maxx, isblad() ? symboolrechts : x);
    maxy = std::max(maxy, y);
    for (const auto& k : kinderen)
        k->omvang(minx, miny, maxx, maxy);
}

// ----------------------------------------------------------------------------------- tree

std::int32_t tbeslisboom::breedte(const QString& tekst) const
{
    if (maat)
        return maat->breedte(font, tekst);
    return tapparaatmaat().breedte(font, tekst);
}

std::int32_t tbeslisboom::teksthoogte() const
{
    if (maat)
        return maat->hoogte(font);
    return tapparaatmaat().hoogte(font);
}

// A text height of 16 gives h = 10, m = 5 and bands of 60 pixels. kolombreedte is also set back
// here, so the widening in netteboom does not build up over repeated calls.
void tbeslisboom::metrieken()
{
    hhoogte = teksthoogte();
    h = (hhoogte + 1) / 2 + 2;
    m = h / 2;
    bandhoogte = 6 * h;
    kolombreedte = breedte(QString(16, QLatin1Char('W')));
}

// Computes new offsets for all nodes below the root and so discards any manual placement. The
// zones are not updated here; that takes a call of positioneer.
void tbeslisboom::netteboom()
{
    metrieken();
    diepten();
    wortel->maaktekst();
    const std::int32_t d = pixelgrens(wortel->labelbreedte() * 1.1111111111111112L);
    kolombreedte = std::max(kolombreedte, breedte(QString(9, QLatin1Char('W'))) + d);
    std::int32_t lopend = 0;
    wortel->banden((2 * kolombreedte) / 3, bandhoogte, lopend);
    vuil = true;
    beslisscrollpositie = {};
}

void tbeslisboom::positioneer()
{
    diepten();
    wortel->maaktekst();
    // The root's offsets stay 0: dragging the root moves its point instead.
    const std::int32_t wx = wortel->x - wortel->dx, wy = wortel->y - wortel->dy;
    // plaatsen adds the offsets again, so the root comes out where it was.
    wortel->plaatsen(wx, wy);
    // Starts from the root's real bounds; starting from zero would stretch the frame to the
    // origin.
    kader = {wortel->x, wortel->symboolzone.top, wortel->symboolzone.right, wortel->symboolzone.bottom};
    wortel->grenzen(kader);
    const std::int32_t hh = teksthoogte();
    kader.top -= hh;
    kader.bottom += hh;
    kader.left -= 2 * breedte(QStringLiteral("W"));
    // The size is at least that of the client area, while kader itself keeps the bounds of the
    // tree.
    kaderbreedte = std::max(kader.right - kader.left, clientbreedte);
    kaderhoogte = std::max(kader.bottom - kader.top, clienthoogte);
    stappenlijst();
}

// Moves the tree when it comes too close to the left or top edge, to twice the margin: with margin
// 20 and left 5 the shift is 35, which puts left at 40. The shift comes first because it renews
// kader, from which the area is then enlarged: right 950 in a width of 1000 gives 1150.
void tbeslisboom::randen()
{
    std::int32_t ddx = 0, ddy = 0;
    if (kader.left < beslismarge.x)
        ddx = 2 * beslismarge.x - kader.left;
    if (kader.top < beslismarge.y)
        ddy = 2 * beslismarge.y - kader.top;
    if (ddx != 0 || ddy != 0)
        verschuif(ddx, ddy);
    if (kader.right > vlakbreedte - 100)
        vlakbreedte = kader.right + 200;
    if (kader.bottom > vlakhoogte - 100)
        vlakhoogte = kader.bottom + 200;
}

void tbeslisboom::verschuif(std::int32_t ddx, std::int32_t ddy)
{
    wortel->verschuif(ddx, ddy);
    positioneer();
}

// Intersects the window at the scroll position with the frame. bron is filled in either way, but
// is only usable when the result is true.
bool tbeslisboom::zichtbaardeel(std::int32_t scrollx, std::int32_t scrolly)
{
    const std::int32_t ox = std::max(scrollx, kader.left);
    const std::int32_t oy = std::max(scrolly, kader.top);
    const std::int32_t w = std::min(kader.right, scrollx + clientbreedte) - ox;
    const std::int32_t hg = std::min(kader.bottom, scrolly + clienthoogte) - oy;
    bron = {ox, oy, ox + w, oy + hg};
    return w > 0 && hg > 0;
}

void tbeslisboom::tekenen(std::int32_t ox, std::int32_t oy)
{
    if (beslisbitmap.isNull())
        return;
    beslisbitmap.fill(Qt::white);
    QPainter p(&beslisbitmap);
    tekenen(p, ox, oy);
}

void tbeslisboom::tekenen(QPainter& p, std::int32_t ox, std::int32_t oy)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    QPen pen(Qt::black);
    // Set once for the whole tree; the nodes take the normal line width from this pen.
    pen.setWidth(instelling ? instelling->selbol_lijndikte : 2);
    p.setPen(pen);
    p.setBrush(Qt::white);
    wortel->tekenen(p, ox, oy);
}

bool tbeslisboom::raak(std::int32_t x, std::int32_t y)
{
    // Cleared first, so a miss leaves no branch and zone -1 instead of the previous hit.
    raaktak = nullptr;
    raakzone = -1;
    return wortel->raak(x, y);
}

} // namespace pm
