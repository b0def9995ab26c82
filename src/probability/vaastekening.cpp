// Layout and drawing of the urn model. Positions are in the bitmap's coordinates: the bitmap
// shows the part of the paint area that begins at the scroll position.
#include <QPainter>
#include <algorithm>
#include <limits>

#include "core/format.h"
#include "core/tekstmaat.h"
#include "probability/vaas.h"

namespace pm {

namespace {

// The largest paint-area height that canvas coordinates carry safely.
constexpr std::int64_t maxhoogte = 16000;

std::int32_t int32grens(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

int tekstbreedte(const tvaas& v, const QFont& font, const QString& tekst)
{
    if (v.canvas.maat)
        return v.canvas.maat->breedte(font, tekst);
    return tapparaatmaat(v.bitmap).breedte(font, tekst);
}

int teksthoogte(const tvaas& v, const QFont& font)
{
    if (v.canvas.maat)
        return v.canvas.maat->hoogte(font);
    return tapparaatmaat(v.bitmap).hoogte(font);
}

// A text with its top-left corner at (x, y), on the brush's colour unless the brush is clear.
void schrijf(QPainter& p, const tvaas& v, int x, int y, const QString& tekst)
{
    const int b = tekstbreedte(v, p.font(), tekst);
    const int h = teksthoogte(v, p.font());
    if (p.brush().style() != Qt::NoBrush)
        p.fillRect(QRect(x, y, b, h), p.brush().color());
    // The slack of 1000 and 100 pixels keeps the text from being cut off when the painter sets it
    // a little larger than it was measured.
    p.drawText(QRect(x, y, b + 1000, h + 100), Qt::AlignLeft | Qt::AlignTop, tekst);
}

// A filled circle in the box from (x1, y1) to (x2, y2), the right and bottom edges outside.
void bol(QPainter& p, const QColor& kleur, int x1, int y1, int x2, int y2)
{
    // Pen and brush stay in the ball's colour afterwards. Callers set them back before the next
    // text, since schrijf fills its background with the brush.
    p.setPen(QPen(kleur, p.pen().widthF()));
    p.setBrush(kleur);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// Nodes on level l of the combined tree.
std::int64_t niveaugrootte(const tvaas& v, std::int64_t l)
{
    if (v.terugleggen)
        return l + 1;
    // Without replacement, compositions that ask for more balls than a colour has drop out. With 3
    // and 4 balls, level 5 has 6 - 2 - 1 = 3 nodes: 1, 2 or 3 of the first colour. Past the last
    // ball the result falls to zero or below, so callers take a maximum with 1.
    return (l + 1) - std::max<std::int64_t>(0, l - v.aantal1) - std::max<std::int64_t>(0, l - v.aantal2);
}

// What the probability texts need beside the counts, in the normal font.
struct ttekstruimte {
    std::int64_t tussen = 0; // gap between two levels
    std::int64_t hoogte = 0; // height of the band (combined tree)
    std::int64_t rechts = 0; // right of the leaves: their yellow boxes
};

ttekstruimte tekstruimte(const tvaas& v)
{
    ttekstruimte r;
    const QFont f = v.normaal();
    // tak is the widest branch text, geel the widest yellow box on a node that has branches. With
    // 40 and 100 the gap below becomes max(126, 153) = 153: its first two thirds, 102, clear the
    // box and the last 51 hold the text.
    std::int64_t tak = 0, geel = 0;
    for (const auto& k : v.takken) {
        if (v.kanstak)
            for (int kleur = 1; kleur <= 2; ++kleur)
                if (kleur == 1 ? k->tak1 : k->tak2)
                    tak = std::max<std::int64_t>(tak, tekstbreedte(v, f, k->taktekst(kleur)));
        // With the table on, leaves show no yellow box, so their width is left out. The 10 is the
        // margin of five pixels on either side of the text in tedge::teken.
        if (v.kansknoop && (!v.tabel || !k->blad())) {
            const std::int64_t b = tekstbreedte(v, f, k->kanstekst()) + 10;
            (k->blad() ? r.rechts : geel) = std::max(k->blad() ? r.rechts : geel, b);
        }
    }
    // A branch's text stands in the last third of its gap and ends before the child's counts;
    // it begins two thirds along, past its parent's yellow box.
    if (tak > 0)
        r.tussen = std::max(3 * (tak + 2), geel > 0 ? (3 * (geel + 2) + 1) / 2 : 0);
    else if (geel > 0)
        r.tussen = geel + 2;
    // In the combined tree the texts of two branches that meet in one child stand one third of
    // the parents' distance apart.
    if (v.samen && tak > 0) {
        std::int64_t meeste = 1;
        // Without replacement a level can be smaller than the one before it, so the largest level
        // of parents is searched for. The limit of 400 bounds the loop for huge numbers of draws.
        for (std::int64_t l = 0; l < v.trekkingen && l < 400; ++l)
            meeste = std::max(meeste, niveaugrootte(v, l));
        r.hoogte = 3 * (teksthoogte(v, f) + 2) * meeste;
    }
    return r;
}

} // namespace

// Fixes the size of the paint area first, then the bands and columns, then the middles. It works
// from breedte, hoogte and halfhoogte, so these must be set before the call; hpos and vpos are
// subtracted to turn paint-area positions into bitmap ones.
void tvaas::plaatsboom(std::int32_t hpos, std::int32_t vpos)
{
    const std::int64_t th = halfhoogte;
    const std::int32_t w = breedte, h = hoogte;
    // A QImage without width or height is null and cannot be painted on, hence at least one pixel
    // each way.
    if (bitmap && (bitmap->width() != w || bitmap->height() != h))
        *bitmap = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);

    // 2^trekkingen overflows long before a split tree could be drawn: the band is capped.
    std::int64_t rijen;
    if (!samen)
        rijen = trekkingen >= 40 ? (std::int64_t{1} << 40) : (std::int64_t{1} << std::max(trekkingen, 0));
    else if (!terugleggen)
        rijen = std::min<std::int64_t>(std::int64_t{trekkingen} + 1, totaal);
    else
        // With replacement every level holds one node more than the one before, whatever the urn
        // holds.
        rijen = std::int64_t{trekkingen} + 1;
    const ttekstruimte ruimte = tekstruimte(*this);
    const std::int64_t extra = tabel ? 3 * th : 0;
    // A node's two counts reach 2 * th above and below its middle, so 4 * th a row is the least
    // that keeps neighbours apart. With th 8 and 8 rows the minimum is 256 and the preferred
    // height 512, plus 24 for the header of a table.
    const std::int64_t hmin = std::min(std::max(4 * th * rijen, ruimte.hoogte) + extra, maxhoogte);
    const std::int64_t hpref = std::min(std::max(8 * th * rijen, ruimte.hoogte) + extra, maxhoogte);

    labelbreedte =
        tekstbreedte(*this, vet(), QString::number(aantal1) + QString::number(aantal2) + QStringLiteral(" "));
    knoopbreedte = labelbreedte + halfhoogte * 2;
    const std::int64_t kb = knoopbreedte, niveaus = std::int64_t{trekkingen} + 1;
    const std::int64_t t = tabel ? 5 * kb : 0;
    const std::int64_t wmin = (w / 15 + kb) * niveaus + t;
    const std::int64_t wpref = (w / 10 + kb) * niveaus + t;

    // With hmin 256 and hpref 512, a viewport of 200 gets a paint area of 256, one of 400 is
    // filled entirely, and one of 700 gets a band of 512 that starts at 94.
    if (h < hmin) {
        gebruikthoogte = static_cast<std::int32_t>(hmin);
        tekenhoogte = static_cast<std::int32_t>(hmin);
        boven = 0;
    } else {
        tekenhoogte = h;
        if (hpref < h) {
            gebruikthoogte = static_cast<std::int32_t>(hpref);
            boven = static_cast<std::int32_t>((h - hpref) / 2);
        } else {
            gebruikthoogte = h;
            boven = 0;
        }
    }
    if (w < wmin) {
        links = 0;
        tussenruimte = w / 15;
        tekenbreedte = int32grens(wmin);
    } else {
        tekenbreedte = w;
        if (wpref < w) {
            tussenruimte = int32grens((w - t) / 10);
            links = int32grens((w - wpref) / 2);
        } else {
            links = 0;
            tussenruimte = int32grens((w - niveaus * kb - t) / niveaus);
        }
    }
    if (ruimte.tussen > tussenruimte) {
        // The texts need more room than the viewport gives: the tree widens, centred while it
        // fits, and the paint area grows with it.
        tussenruimte = int32grens(ruimte.tussen);
        // The final 20 is the right margin that teken(QPainter&) also demands.
        const std::int64_t nodig = niveaus * kb + (niveaus - 1) * ruimte.tussen + std::max(t, ruimte.rechts) + 20;
        // links is not negative here, so the bounds of the clamp are in order. The tree can move
        // left to gain room, but not right.
        links = int32grens(std::clamp<std::int64_t>((w - nodig) / 2, 0, links));
        tekenbreedte = int32grens(std::max<std::int64_t>(tekenbreedte, links + nodig));
    }
    if (takken.empty())
        return;

    tedge& wortel = *takken.front();
    wortel.boven = int32grens(std::int64_t{boven} - vpos + extra);
    wortel.onder = int32grens(std::int64_t{boven} + gebruikthoogte - vpos);
    wortel.x = int32grens(std::int64_t{links} - hpos);
    const std::int64_t stap = kb + tussenruimte;
    if (!samen) {
        // Each node halves its band for its children, so a parent must stand before its children
        // in takken. A band of 0 to 400 gives 0 to 200 and 200 to 400, even when one of the two
        // children is absent.
        for (const auto& k : takken) {
            const std::int32_t midden = int32grens((std::int64_t{k->boven} + k->onder) / 2);
            if (k->tak1) {
                k->tak1->boven = k->boven;
                k->tak1->onder = midden;
            }
            if (k->tak2) {
                k->tak2->boven = midden;
                k->tak2->onder = k->onder;
            }
            for (tedge* kind : {k->tak1, k->tak2})
                if (kind)
                    kind->x = int32grens(k->x + stap);
        }
    } else {
        // The table's header stands above the top leaf: every band begins below it, as the
        // root's does.
        const std::int64_t band = gebruikthoogte - extra, top = std::int64_t{boven} + extra - vpos;
        // The root already has its band. Here a node's band follows from its place in its level
        // alone, not from its parents, of which it can have two.
        for (std::size_t i = 1; i < takken.size(); ++i) {
            tedge& k = *takken[i];
            const std::int64_t n = std::max<std::int64_t>(niveaugrootte(*this, terugleggen ? k.niveau : k.genomen), 1);
            // Multiplying before dividing makes the bottom of one place and the top of the next
            // the same number, so the bands join without gaps. With a band of 300 and n 3, place 1
            // runs from 100 to 200 below top.
            k.boven = int32grens(k.plaats * band / n + top);
            k.onder = int32grens((k.plaats + 1) * band / n + top);
        }
        for (const auto& k : takken)
            for (tedge* kind : {k->tak1, k->tak2})
                if (kind)
                    kind->x = int32grens(k->x + stap);
    }
    for (const auto& k : takken) {
        k->ymidden = int32grens((std::int64_t{k->boven} + k->onder) / 2);
        k->xrechts = int32grens(std::int64_t{k->x} + knoopbreedte);
    }
}

void tvaas::teken()
{
    if (!bitmap || bitmap->isNull())
        return;
    // A pass that runs past the paint area widens it and asks for another. The drawing does not
    // depend on tekenbreedte, so the second pass ends at the same right edge and is accepted. Each
    // pass has its own painter, ended before the next one opens the bitmap.
    for (;;) {
        QPainter p(bitmap);
        if (teken(p))
            return;
    }
}

bool tvaas::teken(QPainter& p)
{
    const int h = p.device() ? p.device()->height() : 0;
    if (p.device())
        p.fillRect(QRect(0, 0, p.device()->width(), h), Qt::white);
    // Start values for the minimum and maximum that the leaves keep while they are drawn. They are
    // reset on each pass, because tekentabel moves them outwards.
    bladboven = h;
    bladonder = 0;
    kansbreedte = tekstbreedte(*this, vet(), QStringLiteral("Probabilities"));
    rechtergrens = 0;
    for (const auto& k : takken)
        k->teken(p);
    // The table comes last: its place, height and column width are gathered from the leaves by the
    // loop above.
    if (tabel)
        tekentabel(p);
    if (rechtergrens > tekenbreedte - 20) {
        tekenbreedte = rechtergrens + 20;
        return false;
    }
    return true;
}

// Draws the counts and balls first, then the branches, then the yellow box, which thereby covers
// the start of the branches. Along the way the node reports to its owner what the table and the
// margin check need.
void tedge::teken(QPainter& p)
{
    tvaas& v = *eigenaar;
    const int th = v.halfhoogte, l = v.labelbreedte;
    p.setFont(v.vet());
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));

    const QString s1 = QString::number(aantal1), s2 = QString::number(aantal2);
    schrijf(p, v, x + l - 2 - tekstbreedte(v, p.font(), s1), ymidden - 2 * th, s1);
    bol(p, v.kleur1, x + l + 1, ymidden - 2 * th + 1, x + l + 2 * th - 1, ymidden - 1);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    schrijf(p, v, x + l - 2 - tekstbreedte(v, p.font(), s2), ymidden, s2);
    bol(p, v.kleur2, x + l + 1, ymidden + 1, x + l + 2 * th - 1, ymidden + 2 * th - 1);
    v.rechtergrens = std::max(v.rechtergrens, x + l + 2 * th - 1);

    p.setFont(v.normaal());
    for (int kleur = 1; kleur <= 2; ++kleur) {
        const tedge* kind = kleur == 1 ? tak1 : tak2;
        if (!kind)
            continue;
        const QColor c = kleur == 1 ? v.kleur1 : v.kleur2;
        p.setPen(QPen(c, 3));
        p.setBrush(c);
        // A third of the way along the branch: from xrechts 100 to a child at 190 the ball's
        // centre falls at 130. The text begins at two thirds, 160.
        const int cx = (2 * xrechts + kind->x) / 3, cy = (2 * ymidden + kind->ymidden) / 3;
        p.drawEllipse(QRect(cx - (th - 1), cy - (th - 1), 2 * (th - 1), 2 * (th - 1)));
        p.drawLine(QPoint(xrechts, ymidden), QPoint(kind->x, kind->ymidden));
        if (v.kanstak) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            schrijf(p, v, (2 * kind->x + xrechts) / 3, (2 * kind->ymidden + ymidden) / 3, taktekst(kleur));
        }
        p.setPen(QPen(Qt::black, 1));
    }

    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.setPen(QPen(Qt::black, 1));
    const QString tekst = kanstekst();
    const int b = tekstbreedte(v, p.font(), tekst);
    // A leaf that shows no yellow box reports where the table can begin instead.
    if (v.kansknoop && (!v.tabel || !blad())) {
        p.drawRect(QRect(xrechts, ymidden - th, b + 10 - 1, 2 * th + 3 - 1));
        schrijf(p, v, xrechts + 5, ymidden - th + 1, tekst);
        v.rechtergrens = std::max(v.rechtergrens, xrechts + b + 10);
    } else if (blad())
        v.tabelx = xrechts + 5;
    if (blad()) {
        v.bladboven = std::min(v.bladboven, ymidden);
        v.bladonder = std::max(v.bladonder, ymidden);
        v.kansbreedte = std::max(v.kansbreedte, b);
    }
    // tekentabel measures with the font it finds on the painter, so the bold one is put back.
    p.setBrush(Qt::white);
    p.setFont(v.vet());
}

void tvaas::tekentabel(QPainter& p)
{
    const int th = halfhoogte;
    // The counts of a leaf reach 2 * th from its middle, so the frame is widened to enclose the
    // top and bottom ones.
    bladboven -= 2 * th;
    bladonder += 2 * th;
    int resultaat = samen ? tekstbreedte(*this, p.font(), QString::number(aantal1) + QString::number(aantal2)) +
                                4 * th + 10
                          : trekkingen * 2 * th;
    // A row's two counts, balls and gaps, measured as they are written ("%3d" in the normal
    // font), must stay right of the column's left edge.
    if (samen)
        for (const auto& t : takken)
            if (t->blad()) {
                const auto [s1, s2] = t->getrokkentekst();
                // tekenregel starts the first count at both widths plus 4 * th + 15 left of
                // scheidingx; 17 leaves two pixels to spare.
                resultaat = std::max(resultaat, tekstbreedte(*this, normaal(), s1) +
                                                    tekstbreedte(*this, normaal(), s2) + 4 * th + 17);
            }
    resultaat = std::max(resultaat, tekstbreedte(*this, vet(), QStringLiteral("Result")) + 10) + 10;
    scheidingx = tabelx + resultaat;
    tabelrechts = scheidingx + kansbreedte + 10;

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(QRect(tabelx, bladboven - 3 * th, tabelrechts - tabelx - 1, 3 * th - 2));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(tabelx, bladboven, tabelrechts - tabelx - 1, bladonder - bladboven - 1));
    p.drawLine(QPoint(scheidingx, bladboven - 3 * th), QPoint(scheidingx, bladonder));

    p.setFont(vet());
    const QString r = QStringLiteral("Result"), k = QStringLiteral("Probabilities");
    schrijf(p, *this, (tabelx + scheidingx - tekstbreedte(*this, p.font(), r)) / 2, bladboven - 3 * th + 2, r);
    schrijf(p, *this, (scheidingx + tabelrechts - tekstbreedte(*this, p.font(), k)) / 2, bladboven - 3 * th + 2, k);
    for (const auto& t : takken)
        if (t->blad())
            t->tekenregel(p);
    rechtergrens = tabelrechts;
}

std::pair<QString, QString> tedge::getrokkentekst() const
{
    const tvaas& v = *eigenaar;
    // Without replacement the urn itself shows what was taken: starting with 3 and 4, a node with
    // 1 and 3 left has drawn 2 and 1. With replacement the node's own tallies are used, as the urn
    // stays the same.
    const std::int32_t g1 = v.terugleggen ? getrokken1 : v.aantal1 - aantal1;
    const std::int32_t g2 = v.terugleggen ? getrokken2 : v.aantal2 - aantal2;
    return {format(QStringLiteral("%3d"), {g1}), format(QStringLiteral("%3d"), {g2})};
}

void tedge::tekenregel(QPainter& p)
{
    tvaas& v = *eigenaar;
    const int th = v.halfhoogte;
    p.setFont(v.normaal());
    const int y = ymidden - th;
    if (!v.samen) {
        // One ball a draw, each 2 * th further on. With th 8 the second runs from tabelx + 21 to
        // tabelx + 35, two pixels clear of the first.
        for (int i = 1; i <= pad.size(); ++i)
            bol(p, pad.at(i - 1) == QLatin1Char('R') ? v.kleur1 : v.kleur2, v.tabelx + (i - 1) * 2 * th + 5,
                ymidden - th, v.tabelx + i * 2 * th + 3, ymidden + th);
    } else {
        const auto [s1, s2] = getrokkentekst();
        const int w1 = tekstbreedte(v, p.font(), s1), w2 = tekstbreedte(v, p.font(), s2);
        const int sx = v.scheidingx;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // Positions are counted back from the divider, so the second ball ends at the same place
        // in each row, however wide the counts are.
        schrijf(p, v, sx - w1 - w2 - 4 * th - 15, y, s1);
        bol(p, v.kleur1, sx - w2 - 4 * th - 10, ymidden - th, sx - w2 - 2 * th - 10, ymidden + th);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        schrijf(p, v, sx - w2 - 2 * th - 8, y, s2);
        bol(p, v.kleur2, sx - 2 * th - 4, ymidden - th, sx - 6, ymidden + th);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QString tekst = kanstekst();
    schrijf(p, v, v.tabelrechts - 5 - tekstbreedte(v, p.font(), tekst), y, tekst);
    v.rechtergrens = std::max(v.rechtergrens, v.tabelrechts);
}

} // namespace pm
