/*
 * Turns a two-way table into two pictures, a three-level tree and a grouped bar diagram, working
 * out positions first and painting them afterwards. For the tree, bouwboom makes the nodes and
 * lets vulboom fill them, plaatsboom stores the box sizes in tboomtabel and the positions in the
 * nodes, and the recursive teken reads both. The placing must therefore come before the painting,
 * which is the order maakplaatje keeps. For the diagram, boomdiagramindeling returns a complete
 * layout that tekenboomdiagram paints. Both read table cells from index 1, with the margins one
 * past the last row and column.
 */
#include "descriptive/boomtabel.h"

#include <QPainter>
#include <algorithm>

#include "core/assen.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "descriptive/pixels.h"
#include "descriptive/vulmat.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

QString procent2(long double x)
{
    return format(QStringLiteral("%.2f"), {x});
}

// A picture coordinate clamped into what QPainter takes; nodes beyond the cap are skipped
// before this, so it only keeps branch ends to invisible nodes finite.
int naarint(std::int64_t v)
{
    // The bounds are -32767 and 65534, so the cast to int cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(v, -boommaximum, 2 * boommaximum));
}

// Tests the horizontal extent only, with x as the centre of a box w wide. In a picture 1000 wide
// with w 80, a centre at 1040 still counts and one at 1041 does not.
bool binnenbeeld(const QPainter& canvas, std::int64_t x, std::int64_t w)
{
    const QPaintDevice* d = canvas.device();
    const std::int64_t breedte = d ? d->width() : boommaximum;
    return x + w / 2 >= 0 && x - w / 2 <= breedte;
}

} // namespace

// The blanks are part of the measured text, so the white patch that teken paints behind it reaches
// past the letters.
QString knooplabeltekst(const tmybranch& knoop)
{
    return QStringLiteral("  ") + knoop.label + QStringLiteral("  ");
}

QString knooptellingtekst(const tmybranch& knoop)
{
    return QStringLiteral("  ") + geefgetal(standaarddecimalen, knoop.telling) + QStringLiteral("  ");
}

QString overgangstekst(const tmybranch& ouder, const tmybranch& kind)
{
    // The negated test catches a NaN count as well as zero, before the division below.
    if (!(ouder.telling > 0))
        return QString();
    return QStringLiteral(" ") + procent2(kind.telling / ouder.telling * 100) + QStringLiteral(" ") +
           QStringLiteral("%");
}

QString resultaattekst(const tmybranch& blad, const tmybranch& wortel)
{
    if (!(wortel.telling > 0))
        return QStringLiteral("...");
    // The share is taken of the root, not of the parent: a leaf of 30 under a parent of 120 and a
    // root of 200 gives 15 here, but 25 on its branch.
    return procent2(blad.telling / wortel.telling * 100) + QStringLiteral(" %");
}

// Measures the bare labels; the blanks added by knooplabeltekst are covered by the slack in
// berekenknoopbreedte.
int tmybranch::labelbreedte(const QFont& font, const ttekstmaat& maat) const
{
    int breedst = maat.breedte(font, label);
    for (const auto& t : takken)
        breedst = std::max(breedst, t->labelbreedte(font, maat));
    return breedst;
}

// Relies on plaatsboom having set the sizes in boom and the position of each node. A box outside
// the picture is skipped, but its children are still visited, since one of them may be visible.
void tmybranch::teken(QPainter& canvas, const tboomtabel& boom) const
{
    const std::int64_t w = boom.knoopbreedte, h = boom.knoophoogte, t = boom.teksthoogte;
    const tapparaatmaat maat(canvas.device());
    const QFont font = canvas.font();
    const bool zichtbaar = binnenbeeld(canvas, xpos, w);
    if (zichtbaar) {
        canvas.setPen(Qt::black);
        canvas.setBrush(tcolorToQColor(0x808080));
        canvas.drawRoundedRect(QRectF(naarint(xpos - w / 2), naarint(ypos), w, h), 10, 10);
        canvas.setBrush(Qt::white);
        const QString l = knooplabeltekst(*this), c = knooptellingtekst(*this);
        // Centres the text on xpos and paints a white patch of exactly its size, which hides the
        // grey of the box behind it.
        const auto tekst = [&](const QString& s, std::int64_t top) {
            const int bw = maat.breedte(font, s);
            const QRect vak(naarint(xpos - bw / 2), naarint(top), bw, maat.hoogte(font));
            canvas.fillRect(vak, Qt::white);
            canvas.drawText(vak, Qt::AlignLeft | Qt::AlignTop, s);
        };
        // With t 20 the box is 70 high: the label takes 10 to 30 from its top and the count 40 to
        // 60.
        tekst(l, ypos + t / 2);
        tekst(c, ypos + 2 * t);
    }
    if (!takken.empty()) {
        for (const auto& kind : takken) {
            const bool kindzichtbaar = binnenbeeld(canvas, kind->xpos, w);
            // One visible end is enough, otherwise a branch leaving the picture would vanish
            // together with its far node.
            if (zichtbaar || kindzichtbaar) {
                canvas.setPen(Qt::black);
                canvas.drawLine(naarint(xpos), naarint(ypos + h), naarint(kind->xpos), naarint(kind->ypos));
            }
            kind->teken(canvas, boom);
            // Written after the child's subtree and after the branch line, so the white patch
            // interrupts the line instead of being crossed by it.
            if (boom.overgangspercentages && (zichtbaar || kindzichtbaar)) {
                const QString s = overgangstekst(*this, *kind);
                const std::int64_t tw = maat.breedte(font, s);
                // Puts the middle of the text three quarters of the way to the child horizontally.
                // With the parent at 400, the child at 200 and tw 40, x is (600 + 400 - 80) / 4 =
                // 230 and the middle 250.
                const std::int64_t x = (3 * kind->xpos + xpos - 2 * tw) / 4;
                const QRect vak(naarint(x), naarint(ypos + 2 * h), static_cast<int>(tw), maat.hoogte(font));
                canvas.fillRect(vak, Qt::white);
                canvas.drawText(vak, Qt::AlignLeft | Qt::AlignTop, s);
            }
        }
    } else if (boom.resultaatpercentages && zichtbaar && boom.wortel) {
        // Reached only for a node without branches. The text starts 9t/2 below the top of the box,
        // one text height under its bottom edge at 7t/2.
        const QString s = resultaattekst(*this, *boom.wortel);
        const int tw = maat.breedte(font, s);
        const QRect vak(naarint(xpos - tw / 2), naarint(ypos + 9 * t / 2), tw, maat.hoogte(font));
        canvas.fillRect(vak, Qt::white);
        canvas.drawText(vak, Qt::AlignLeft | Qt::AlignTop, s);
    }
}

void tboomtabel::bouwboom(const tvulmat& tabel)
{
    // A table of 2 rows and 3 columns gives 3 nodes with 2 leaves each, or 2 nodes with 3 leaves
    // once flipped. Changing omgedraaid therefore calls for a new bouwboom, not just vulboom.
    const std::int32_t eerste = omgedraaid ? tabel.aantalrijen : tabel.aantalkolommen;
    const std::int32_t tweede = omgedraaid ? tabel.aantalkolommen : tabel.aantalrijen;
    wortel = std::make_unique<tmybranch>();
    for (std::int32_t k = 0; k < eerste; ++k) {
        auto knoop = std::make_unique<tmybranch>();
        for (std::int32_t l = 0; l < tweede; ++l)
            knoop->takken.push_back(std::make_unique<tmybranch>());
        wortel->takken.push_back(std::move(knoop));
    }
    vulboom(tabel);
}

void tboomtabel::vulboom(const tvulmat& tabel)
{
    if (!wortel)
        return;
    const std::int32_t R = tabel.aantalrijen, C = tabel.aantalkolommen;
    // A cell outside the table counts as 0 and a missing name becomes empty, because the loops
    // below follow the nodes that exist and not the size of the table.
    const auto cel = [&](std::int32_t i, std::int32_t j) {
        return i >= 0 && i < std::ssize(tabel.cellen) && j >= 0 && j < std::ssize(tabel.cellen[i]) ? tabel.cellen[i][j]
                                                                                                   : 0.0L;
    };
    const auto naam = [](const QStringList& l, std::int32_t i) { return i < l.size() ? l[i] : QString(); };
    wortel->label = QStringLiteral("Total");
    wortel->telling = cel(R + 1, C + 1);
    for (std::size_t a = 0; a < wortel->takken.size(); ++a) {
        tmybranch& k = *wortel->takken[a];
        const auto ka = static_cast<std::int32_t>(a + 1);
        k.label = omgedraaid ? naam(tabel.rijlabels, ka) : naam(tabel.kolomlabels, ka);
        // A first-level count is read from the margin: the row total in column C + 1 when flipped,
        // else the column total in row R + 1.
        k.telling = omgedraaid ? cel(ka, C + 1) : cel(R + 1, ka);
        for (std::size_t b = 0; b < k.takken.size(); ++b) {
            tmybranch& l = *k.takken[b];
            const auto lb = static_cast<std::int32_t>(b + 1);
            l.label = omgedraaid ? naam(tabel.kolomlabels, lb) : naam(tabel.rijlabels, lb);
            // The indices swap with the flip, so the first index into cellen stays the row.
            l.telling = omgedraaid ? cel(ka, lb) : cel(lb, ka);
        }
    }
}

// Among the counts only the root's is measured, so the width relies on no lower count being
// written wider than the total.
std::int32_t tboomtabel::berekenknoopbreedte(const QFont& font, const ttekstmaat& maat) const
{
    int breedst = 0;
    if (wortel) {
        breedst = std::max(wortel->labelbreedte(font, maat),
                           maat.breedte(font, geefgetal(standaarddecimalen, wortel->telling)));
    }
    // The four extra w's leave room for the two blanks on either side of each text.
    return breedst + 2 * maat.breedte(font, QStringLiteral("ww"));
}

QSize tboomtabel::plaatsboom(std::int64_t W, const QFont& font, const ttekstmaat& maat, std::int64_t* breedte,
                             std::int64_t* hoogte)
{
    knoopbreedte = berekenknoopbreedte(font, maat);
    teksthoogte = maat.hoogte(font);
    // The box is three and a half text lines high; the vertical places in teken are multiples of
    // the same text height and must change along with it.
    knoophoogte = teksthoogte * 7 / 2;
    const std::int64_t ww = maat.breedte(font, QStringLiteral("ww"));
    // The distance between the centres of neighbouring leaves: one box and a gap of "ww".
    const std::int64_t s = knoopbreedte + ww;
    std::int64_t bladeren = 0;
    if (wortel) {
        for (const auto& k : wortel->takken)
            bladeren += std::ssize(k->takken);
    }
    const std::int64_t nodig = s * bladeren;
    // Spare width is split over both sides. If the leaves need more than W, the margin is 0 and
    // the picture grows to fit them.
    const std::int64_t m = std::max<std::int64_t>((W - nodig) / 2, 0);
    const std::int64_t b = std::max(nodig, W);
    const std::int64_t hg = 10 * static_cast<std::int64_t>(knoophoogte);
    // The pointers receive the full size, while the returned size is clamped.
    if (breedte)
        *breedte = b;
    if (hoogte)
        *hoogte = hg;
    if (wortel) {
        wortel->xpos = b / 2;
        wortel->ypos = 5 * static_cast<std::int64_t>(teksthoogte);
        for (std::size_t k = 0; k < wortel->takken.size(); ++k) {
            tmybranch& knoop = *wortel->takken[k];
            const std::int64_t n = std::ssize(knoop.takken), kk = static_cast<std::int64_t>(k);
            // The offset counts n leaves for each earlier group, so it needs groups of equal size,
            // as bouwboom makes them. With knoopbreedte 80, ww 20, 3 groups of 2 leaves and W 800,
            // s is 100 and m is 100, which puts the first group at 220 and its leaves at 160 and
            // 260.
            knoop.xpos = n * (2 * kk + 1) * s / 2 + ww + m;
            knoop.ypos = 4 * static_cast<std::int64_t>(knoophoogte);
            for (std::size_t l = 0; l < knoop.takken.size(); ++l) {
                tmybranch& blad = *knoop.takken[l];
                blad.xpos = s * static_cast<std::int64_t>(l) + n * s * kk + ww + knoopbreedte / 2 + m;
                blad.ypos = 7 * static_cast<std::int64_t>(knoophoogte);
            }
        }
    }
    // The lower bound of 1 keeps an empty tree with no width from asking for a null image, which
    // cannot be painted on.
    return QSize(static_cast<int>(std::clamp<std::int64_t>(b, 1, boommaximum)),
                 static_cast<int>(std::clamp<std::int64_t>(hg, 1, boommaximum)));
}

void tboomtabel::maakplaatje(QImage& bitmap, std::int64_t W, const QFont& font)
{
    // The size of the bitmap depends on text measures, so a one-pixel image of the same kind
    // serves as the measuring device before the real one exists.
    QImage meetbeeld(1, 1, QImage::Format_RGB32);
    const QSize grootte = plaatsboom(W, font, tapparaatmaat(&meetbeeld));
    // A bitmap that already has the right size is reused; the fill below then wipes the previous
    // picture, also when there is no tree to draw.
    if (bitmap.size() != grootte || bitmap.isNull())
        bitmap = QImage(grootte, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    if (!wortel)
        return;
    QPainter p(&bitmap);
    p.setFont(font);
    wortel->teken(p, *this);
}

int legendakleur(int j)
{
    // Category 12 gets entry 12 and category 13 starts again at entry 1.
    return (j - 1) % 12 + 1;
}

tboomdiagram boomdiagramindeling(const tvulmat& tabel, bool boomomgedraaid, bool percentages, QSize vak, int t,
                                 const QFont& font, const ttekstmaat& maat)
{
    tboomdiagram d;
    const std::int32_t R = tabel.aantalrijen, C = tabel.aantalkolommen;
    const int ng = boomomgedraaid ? R : C;
    const int nb = boomomgedraaid ? C : R;
    const QStringList& groepnamen = boomomgedraaid ? tabel.rijlabels : tabel.kolomlabels;
    const QStringList& legendanamen = boomomgedraaid ? tabel.kolomlabels : tabel.rijlabels;
    const auto naam = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
    // Takes group and bar in the diagram's order and turns them into row and column, so the code
    // below need not know about the flip.
    const auto cel = [&](int groep, int staaf) {
        const int i = boomomgedraaid ? groep : staaf, j = boomomgedraaid ? staaf : groep;
        return i < std::ssize(tabel.cellen) && j < std::ssize(tabel.cellen[i]) ? tabel.cellen[i][j] : 0.0L;
    };
    // The group's margin: the row total, or the column total when not flipped.
    const auto groepstotaal = [&](int groep) { return cel(groep, boomomgedraaid ? C + 1 : R + 1); };

    d.titel = percentages ? QStringLiteral("Percentages") : QStringLiteral("Counts");
    d.grootste = percentages ? 100 * (boomomgedraaid ? tabel.grootsterijaandeel : tabel.grootstekolomaandeel)
                             : tabel.grootstecel;
    std::int32_t intervallen = 0;
    long double eerste = 0;
    // Fills start, the first tick and the number of intervals; the step is then the distance from
    // start to that first tick.
    schaalbereik(0, 0, d.grootste, d.start, eerste, intervallen);
    d.stap = eerste - d.start;
    d.intervallen = intervallen;
    d.asmaximum = intervallen * d.stap;

    // Serves only to measure the axis labels. The scale fields must equal those in
    // tekenboomdiagram, or the room reserved to the left would not fit the labels drawn.
    t_as as;
    as.minimum = 0;
    as.maximum = d.asmaximum;
    as.horizontaal = 0;
    as.gelijkeintervallen = 0;
    as.eerstestreep = d.start;
    as.stap = d.stap;
    as.aantalintervallen = intervallen;
    d.asx = as.labelbreedte(asfont(font), maat) + 50;
    d.asonder = vak.height() - 5 * t;
    // The legend has one line per bar category, from t down to just above (nb + 1) * t, so the
    // axis begins right below it.
    d.asboven = (nb + 1) * t;
    // Negative as long as the axis top lies above its bottom, since y runs downwards; adding value
    // times this to asonder moves up.
    d.pixelsperunit = deling(d.asboven - d.asonder, d.asmaximum);

    const int A = vak.width() - d.asx;
    // One slot per bar, an empty one after each group and one before the first. The 1 also keeps
    // the division below from a zero divisor.
    d.aantalslots = nb * ng + ng + 1;
    d.staafbreedte = std::max(0, std::min(3 * t, A / d.aantalslots));
    const int b = d.staafbreedte;
    // With 3 groups of 2 bars, A 420, asx 80 and t 12 there are 10 slots of 36 pixels, so x0 is 80
    // + 30 + 36 = 146 and the base line runs from 128 to 470.
    d.x0 = d.asx + (A - b * d.aantalslots) / 2 + b;
    d.lijnlinks = d.x0 - b / 2;
    d.lijnrechts = d.x0 + b * (d.aantalslots - 1);
    for (int i = 1; i <= intervallen; ++i)
        d.rasterlijnen.push_back(d.asonder + naarpixel(i * d.stap * d.pixelsperunit));

    int lw = 0;
    for (int j = 1; j <= nb; ++j)
        lw = std::max(lw, maat.breedte(font, naam(legendanamen, j)));
    const int lx = A - 3 * t - lw;
    for (int j = 1; j <= nb; ++j)
        d.legenda.push_back({QRect(QPoint(lx, j * t), QPoint(lx + t, (j + 1) * t - 2)), QPoint(lx + 2 * t, j * t),
                             naam(legendanamen, j), legendakleur(j)});

    int x = d.x0;
    for (int g = 1; g <= ng; ++g) {
        tboomgroep groep;
        groep.naam = naam(groepnamen, g);
        const int nw = maat.breedte(font, groep.naam);
        groep.naamplek = QPoint(x + (nb * b) / 2 - nw / 2, d.asonder + t);
        const long double totaal = groepstotaal(g);
        for (int j = 1; j <= nb; ++j) {
            tboomstaaf s;
            s.kleur = legendakleur(j);
            long double waarde = cel(g, j);
            if (percentages) {
                // A group without a total has no percentages; its bars are hidden but keep their
                // slots, so later groups do not shift.
                if (totaal > 0)
                    waarde = 100 * waarde / totaal;
                else
                    s.zichtbaar = false;
            }
            s.waarde = waarde;
            const int top = d.asonder + naarpixel(waarde * d.pixelsperunit);
            // The rectangle ends one pixel above asonder, which leaves the base line uncovered.
            s.vak = QRect(x, top, b, d.asonder - top);
            groep.staven.push_back(s);
            x += b;
        }
        x += b; // the empty slot after the group
        d.groepen.push_back(std::move(groep));
    }
    return d;
}

// Lays out in the painter's current font, so the caller must set that font first.
void tekenboomdiagram(QPainter& canvas, const tvulmat& tabel, bool boomomgedraaid, bool percentages, QSize vak, int t)
{
    const QFont font = canvas.font();
    const tapparaatmaat maat(canvas.device());
    const tboomdiagram d = boomdiagramindeling(tabel, boomomgedraaid, percentages, vak, t, font, maat);
    canvas.fillRect(QRect(QPoint(0, 0), vak), Qt::white);

    t_as as;
    as.minimum = 0;
    as.maximum = d.asmaximum;
    as.horizontaal = 0;
    as.gelijkeintervallen = 0;
    as.eerstestreep = d.start;
    as.stap = d.stap;
    as.aantalintervallen = d.intervallen;
    as.links = as.rechts = d.asx;
    as.boven = d.asboven;
    as.onder = d.asonder;
    canvas.setPen(Qt::black);
    as.teken(canvas, 1, 1, d.titel);

    canvas.setPen(Qt::black);
    canvas.drawLine(d.lijnlinks, d.asonder, d.lijnrechts, d.asonder);
    canvas.setPen(tcolorToQColor(0xC0C0C0));
    // The grid lines come before the bars, which then cover them.
    for (int y : d.rasterlijnen)
        canvas.drawLine(d.lijnlinks, y, d.lijnrechts, y);
    canvas.setPen(Qt::black);

    // Names must be written in the font they were measured in, whatever the axis drawing left set.
    canvas.setFont(font);
    for (const tboomlegendapost& l : d.legenda) {
        canvas.fillRect(l.vak, tcolorToQColor(kleuren[static_cast<std::size_t>(l.kleur)]));
        const QRect tekst(l.tekst, QSize(maat.breedte(font, l.naam), maat.hoogte(font)));
        canvas.fillRect(tekst, Qt::white);
        canvas.drawText(tekst, Qt::AlignLeft | Qt::AlignTop, l.naam);
    }
    for (const tboomgroep& g : d.groepen) {
        canvas.drawText(QRect(g.naamplek, QSize(maat.breedte(font, g.naam), maat.hoogte(font))),
                        Qt::AlignLeft | Qt::AlignTop, g.naam);
        for (const tboomstaaf& s : g.staven) {
            if (s.zichtbaar)
                canvas.fillRect(s.vak, tcolorToQColor(kleuren[static_cast<std::size_t>(s.kleur)]));
        }
    }
}

} // namespace pm
