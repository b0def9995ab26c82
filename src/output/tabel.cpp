/*
 * Lays out a table of text cells, paints it, and exports it as tab-separated lines or as a word
 * processor table. meten computes the row and column sizes and positions that tekenen uses, so it
 * must run first, with the same font and device, and again after a change to cells, lines or
 * groups. naartekst and naarword use no measured sizes. Lines and groups that fail geldig are
 * skipped by measuring, painting and export alike.
 */
#include "output/tabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cassert>

#include "output/woordform.h"
#include "platform/office/officedocument.h"

namespace pm {

void legeactie() {}

tfonttabelmaat::tfonttabelmaat(const QFont& font, QPaintDevice* apparaat) : font_(font), apparaat_(apparaat) {}

// The metrics are taken for the device, so sizes match its resolution, for instance on a printer.
int tfonttabelmaat::regelhoogte() const
{
    const QFontMetrics fm(font_, apparaat_);
    return fm.height() + fm.leading();
}

int tfonttabelmaat::breedte(const QString& tekst) const
{
    return QFontMetrics(font_, apparaat_).horizontalAdvance(tekst);
}

// Negative sizes count as 0. Members are initialised in the order of their declaration, so both
// counts must be declared before cellen_, which uses them. The position arrays have one entry more
// than there are rows or columns, because they hold edges; even an empty table has edge 0.
ttabel::ttabel(std::int32_t rijen, std::int32_t kolommen)
    : aantalrijen_(std::max(rijen, 0)), aantalkolommen_(std::max(kolommen, 0)),
      cellen_(std::size_t(aantalrijen_) * std::size_t(aantalkolommen_))
{
    rijhoogte.assign(aantalrijen_, 0);
    rijpositie.assign(aantalrijen_ + 1, 0);
    rijtekstboven.assign(aantalrijen_, 0);
    kolombreedte.assign(aantalkolommen_, 0);
    kolompositie.assign(aantalkolommen_ + 1, 0);
    kolomlinks.assign(aantalkolommen_, 0);
    kolomrechts.assign(aantalkolommen_, 0);
}

// Cells are stored row by row. at() only guards the whole vector: with 4 columns, cel(1, 5) is
// index 9 and thus cell (2, 1), so the caller must keep kolom in range.
tinfo& ttabel::cel(std::int32_t rij, std::int32_t kolom)
{
    return cellen_.at(std::size_t(rij) * std::size_t(aantalkolommen_) + std::size_t(kolom));
}

const tinfo& ttabel::cel(std::int32_t rij, std::int32_t kolom) const
{
    return cellen_.at(std::size_t(rij) * std::size_t(aantalkolommen_) + std::size_t(kolom));
}

// All four bounds are inclusive. A bad group stops a debug build at the assert; with asserts
// disabled the caller gets false and skips it.
bool ttabel::geldig(const tsamenvoeging& g) const
{
    const bool goed = g.links >= 0 && g.links <= g.rechts && g.rechts < aantalkolommen_ && g.boven >= 0 &&
                      g.boven <= g.onder && g.onder < aantalrijen_;
    assert(goed && "a group reaches outside the table");
    return goed;
}

// For a vertical line a is the column and b to d are the rows; for a horizontal one b is the row
// and a to c are the columns. Only inner edges pass: with 4 columns lijnrechts takes columns 0 to
// 2 and lijnlinks 1 to 3. meten relies on this when it widens the neighbour at a + 1 or a - 1.
bool ttabel::geldig(const tlijn& l) const
{
    bool goed = false;
    switch (l.soort) {
    case lijnrechts:
    case lijnlinks: {
        const int eerste = l.soort == lijnrechts ? 0 : 1;
        const int laatste = l.soort == lijnrechts ? aantalkolommen_ - 2 : aantalkolommen_ - 1;
        goed = l.a >= eerste && l.a <= laatste && l.b >= 0 && l.b <= l.d && l.d < aantalrijen_;
        break;
    }
    case lijnonder:
    case lijnboven: {
        const int eerste = l.soort == lijnonder ? 0 : 1;
        const int laatste = l.soort == lijnonder ? aantalrijen_ - 2 : aantalrijen_ - 1;
        goed = l.b >= eerste && l.b <= laatste && l.a >= 0 && l.a <= l.c && l.c < aantalkolommen_;
        break;
    }
    default: break;
    }
    assert(goed && "a line lies outside the table");
    return goed;
}

void ttabel::meten(QPainter& canvas)
{
    meten(tfonttabelmaat(canvas.font(), canvas.device()));
}

// Sizes are built up first, from text, outer margins and lines, then columns are made equal, and
// only then are positions summed; anything that changes a size must come before that sum.
void ttabel::meten(const ttabelmaat& maat)
{
    const int R = aantalrijen_, K = aantalkolommen_;
    regelhoogte = maat.regelhoogte();
    // Halved with integer division: a "W" of 15 pixels gives a marge of 7 and a halvemarge of 3.
    marge = maat.breedte(QStringLiteral("W")) / 2;
    halvemarge = marge / 2;
    const int m = marge, h = halvemarge;

    // Marks every cell of a group, the top left one included, before the columns are measured, so
    // a long group text does not widen its first column. The mark replaces the cell's own
    // alignment and is not undone; tekenen uses it to leave these cells to its group loop.
    for (const tsamenvoeging& g : samenvoegingen) {
        if (!geldig(g))
            continue;
        for (int i = g.boven; i <= g.onder; ++i)
            for (int j = g.links; j <= g.rechts; ++j)
                cel(i, j).uitlijning = uitlijningbedekt;
    }
    for (int i = 0; i < R; ++i) {
        rijhoogte[i] = regelhoogte;
        rijtekstboven[i] = h;
    }
    for (int j = 0; j < K; ++j) {
        kolomlinks[j] = m;
        kolomrechts[j] = m;
        // The text area is at least 4 margins wide, so with a marge of 7 an empty inner column is
        // 28 + 14 = 42 pixels.
        int breed = 4 * m;
        for (int i = 0; i < R; ++i)
            if (cel(i, j).uitlijning != uitlijningbedekt)
                breed = std::max(breed, maat.breedte(cel(i, j).tekst));
        kolombreedte[j] = breed + 2 * m;
    }
    // The outer columns get an extra margin on the side of the frame. A single column is both
    // first and last and gets it twice.
    if (K > 0) {
        kolombreedte[0] += m;
        kolomlinks[0] += m;
        kolomrechts[K - 1] += m;
        kolombreedte[K - 1] += m;
    }
    if (R > 0) {
        rijhoogte[0] += h;
        rijtekstboven[0] += h;
        rijhoogte[R - 1] += h;
    }
    // With a line height of 20 and a halvemarge of 3, an inner row is 26 high, the first or last
    // of several 29, and a single row 32.
    for (int i = 0; i < R; ++i)
        rijhoogte[i] += 2 * h;

    // Each line makes room on both of its sides, whatever its style, so an invisible line still
    // separates. Two lines on the same edge add their room twice.
    for (const tlijn& l : lijnen) {
        if (!geldig(l))
            continue;
        const auto kolommen = [&](int links, int rechts) {
            kolombreedte[links] += m;
            kolombreedte[rechts] += m;
            kolomrechts[links] += m;
            kolomlinks[rechts] += m;
        };
        // Only the lower row moves its text down; the upper row's extra height falls below its
        // text, which is placed from the top.
        const auto rijen = [&](int boven, int onder) {
            rijhoogte[boven] += h;
            rijhoogte[onder] += h;
            rijtekstboven[onder] += h;
        };
        switch (l.soort) {
        case lijnrechts: kolommen(l.a, l.a + 1); break;
        case lijnlinks: kolommen(l.a - 1, l.a); break;
        case lijnonder: rijen(l.b, l.b + 1); break;
        case lijnboven: rijen(l.b - 1, l.b); break;
        }
    }

    // A negative gelijkvan turns this off. The end is cut to the last column, and an empty range
    // changes nothing. It follows the margin steps so that the widest column is taken with its
    // margins included.
    if (gelijkvan >= 0) {
        const int van = std::min(gelijkvan, K), tot = std::min(gelijktot, K - 1);
        int grootste = 0;
        for (int j = van; j <= tot; ++j)
            grootste = std::max(grootste, kolombreedte[j]);
        for (int j = van; j <= tot; ++j)
            kolombreedte[j] = grootste;
    }

    // Each entry is the left edge of a column, and the last one is the right edge of the table.
    // With a dikkepen of 2 and widths 42 and 50 the edges are 2, 44 and 94, and totalebreedte is
    // 96.
    kolompositie[0] = dikkepen;
    for (int j = 0; j < K; ++j)
        kolompositie[j + 1] = kolompositie[j] + kolombreedte[j];
    // A title reserves a line and a third above the table; a line height of 20 gives 80 / 3 = 26
    // pixels. Multiplying first keeps the integer division from losing the third.
    rijpositie[0] = titel.isEmpty() ? dikkepen : regelhoogte * 4 / 3 + dikkepen;
    for (int i = 0; i < R; ++i)
        rijpositie[i + 1] = rijpositie[i] + rijhoogte[i];
    totalebreedte = kolompositie[K] + dikkepen;
    totalehoogte = rijpositie[R] + dikkepen;
}

namespace {
// As a canvas's TextOut: (x, y) is the top-left corner of the text.
void tekstop(QPainter& p, int x, int y, const QString& tekst)
{
    // drawText takes the baseline as its y, so the ascent is added to the top.
    p.drawText(QPoint(x, y + QFontMetrics(p.font(), p.device()).ascent()), tekst);
}
} // namespace

// x and y are the corner of the whole area, title included. The painter's state is saved and
// restored, so pen and brush changes do not reach the caller.
void ttabel::tekenen(std::int32_t x, std::int32_t y, QPainter& canvas) const
{
    const int R = aantalrijen_, K = aantalkolommen_;
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, dikkepen, Qt::SolidLine, Qt::FlatCap);
    canvas.setPen(pen);
    const int dp = dikkepen / 2;

    // The frame lies half a thick pen outside the outer edges. A QRect made from two points
    // includes both, and drawRect draws its far sides one pixel past them, which the - 1 makes up
    // for.
    if (!zonderranden)
        canvas.drawRect(QRect(QPoint(x + kolompositie[0] - dp, y + rijpositie[0] - dp),
                              QPoint(x + kolompositie[K] + dp - 1, y + rijpositie[R] + dp - 1)));
    if (!titel.isEmpty())
        tekstop(canvas, x, y, titel);

    for (const tlijn& l : lijnen) {
        if (!geldig(l))
            continue;
        switch (l.stijl) {
        case lijndik: pen = QPen(Qt::black, dikkepen, Qt::SolidLine, Qt::FlatCap); break;
        case lijnstippel: pen = QPen(Qt::black, dunnepen, Qt::DotLine, Qt::FlatCap); break;
        case lijndun: pen = QPen(Qt::black, dunnepen, Qt::SolidLine, Qt::FlatCap); break;
        // This continue belongs to the loop over the lines, so nothing is drawn.
        case lijnonzichtbaar: continue;
        default: break;
        }
        canvas.setPen(pen);
        switch (l.soort) {
        case lijnrechts:
        case lijnlinks: {
            // The right side of column a and the left side of column a + 1 are the same edge. The
            // ends use d + 1 and c + 1 because the last row or column is included in the line.
            const int lx = x + kolompositie[l.soort == lijnrechts ? l.a + 1 : l.a];
            canvas.drawLine(lx, y + rijpositie[l.b], lx, y + rijpositie[l.d + 1]);
            break;
        }
        case lijnonder:
        case lijnboven: {
            const int ly = y + rijpositie[l.soort == lijnonder ? l.b + 1 : l.b];
            canvas.drawLine(x + kolompositie[l.a], ly, x + kolompositie[l.c + 1], ly);
            break;
        }
        }
    }

    // Inner edges only; the frame covers the outer ones.
    if (raster) {
        for (int i = 1; i < R; ++i)
            canvas.drawLine(x + kolompositie[0], y + rijpositie[i], x + kolompositie[K], y + rijpositie[i]);
        for (int j = 1; j < K; ++j)
            canvas.drawLine(x + kolompositie[j], y + rijpositie[0], x + kolompositie[j], y + rijpositie[R]);
    }

    canvas.setPen(Qt::black);
    const QFontMetrics fm(canvas.font(), canvas.device());
    const auto tekstbegin = [&](int j) { return x + kolompositie[j] + kolomlinks[j]; };
    const auto teksteind = [&](int j) { return x + kolompositie[j + 1] - kolomrechts[j]; };
    for (int i = 0; i < R; ++i) {
        const int top = y + rijpositie[i] + rijtekstboven[i];
        for (int j = 0; j < K; ++j) {
            const tinfo& c = cel(i, j);
            if (c.tekst.isEmpty())
                continue;
            const int w = fm.horizontalAdvance(c.tekst);
            switch (c.uitlijning) {
            case uitlijninglinks: tekstop(canvas, tekstbegin(j), top, c.tekst); break;
            case uitlijningrechts: tekstop(canvas, teksteind(j) - w, top, c.tekst); break;
            // Centred between the margins rather than the edges: from 10 to 60, a text 20 wide
            // starts at 25.
            case uitlijninggecentreerd: tekstop(canvas, (tekstbegin(j) + teksteind(j) - w) / 2, top, c.tekst); break;
            default: break;
            }
        }
    }
    // The text of the top left cell stands for the whole group; texts in its other cells are not
    // painted. It is centred across the columns but stays on the first row's text line, however
    // many rows the group spans.
    for (const tsamenvoeging& g : samenvoegingen) {
        if (!geldig(g))
            continue;
        const QString& t = cel(g.boven, g.links).tekst;
        const int w = fm.horizontalAdvance(t);
        tekstop(canvas, (tekstbegin(g.links) + teksteind(g.rechts) - w) / 2,
                y + rijpositie[g.boven] + rijtekstboven[g.boven], t);
    }
    canvas.restore();
}

// The title takes the first line even when it is empty, so row i is always regels[i + 1]. Cells
// inside a group are written with their own text.
void ttabel::naartekst()
{
    regels.clear();
    regels << titel;
    for (int i = 0; i < aantalrijen_; ++i) {
        QStringList rij;
        for (int j = 0; j < aantalkolommen_; ++j)
            rij << cel(i, j).tekst;
        regels << rij.join(QChar('\t'));
    }
}

// Orders by top row and, within a row, from right to left: groups starting at (0, 1), (0, 4) and
// (2, 0) become (0, 4), (0, 1), (2, 0). Merging in that order leaves the column numbers of groups
// further left unchanged. The member itself is reordered.
void ttabel::sorteersamenvoegingen()
{
    if (samenvoegingen.size() <= 1)
        return;
    std::stable_sort(samenvoegingen.begin(), samenvoegingen.end(), [](const tsamenvoeging& p, const tsamenvoeging& q) {
        if (p.boven != q.boven)
            return p.boven < q.boven;
        return p.links > q.links;
    });
}

// The form is created on first use and kept for later exports. Borders are applied in layers,
// default, frame, grid and then separate lines, and a later layer replaces an earlier one, so the
// order of the blocks decides what shows.
bool ttabel::naarword()
{
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    if (!woordform->endkey())
        return false;
    const int R = aantalrijen_, K = aantalkolommen_;
    // Without cells only the title is sent; without a title there is nothing to send and that
    // counts as success.
    if (R == 0 || K == 0)
        return titel.isEmpty() || woordform->lijstnaarword({titel});
    OfficeTable t(R, K);
    const OfficeBorder geen{OfficeBorder::None, 0};
    const OfficeBorder dun{OfficeBorder::Single, 0.25};
    const OfficeBorder dik{OfficeBorder::Single, 1.5};
    // Without zonderranden a word processor would show its own default grid, which the table
    // does not give: a thin grid on every cell is what the user expects to see.
    const OfficeBorder standaard = zonderranden ? geen : OfficeBorder{OfficeBorder::Single, 0.5};
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < K; ++j) {
            OfficeTable::Cell& w = t.cell(i, j);
            w.top = w.left = w.bottom = w.right = standaard;
            const tinfo& c = cel(i, j);
            if (!c.tekst.isEmpty())
                w.text = c.tekst;
            w.underline = c.onderstreept;
            if (c.uitlijning == uitlijningrechts)
                w.alignment = Qt::AlignRight;
            else if (c.uitlijning == uitlijninggecentreerd || c.uitlijning == uitlijningbedekt)
                w.alignment = Qt::AlignHCenter;
        }
    if (kader && R > 0 && K > 0) {
        for (int j = 0; j < K; ++j) {
            t.cell(0, j).top = dik;
            t.cell(R - 1, j).bottom = dik;
        }
        for (int i = 0; i < R; ++i) {
            t.cell(i, K - 1).right = dik;
            t.cell(i, 0).left = dik;
        }
    }
    if (raster) {
        // Stops before the last row, so the bottom border set above is kept.
        for (int i = 0; i + 1 < R; ++i)
            for (int j = 0; j < K; ++j)
                t.cell(i, j).bottom = dun;
        // The line between the first and the second column is not part of this grid.
        for (int j = 1; j + 1 < K; ++j)
            for (int i = 0; i < R; ++i)
                t.cell(i, j).right = dun;
    }
    // A line replaces the border on one side of its cells; an invisible one removes what the grid
    // or the default put there. The facing side of the neighbouring cells is left as it was.
    for (const tlijn& l : lijnen) {
        if (!geldig(l))
            continue;
        OfficeBorder rand;
        switch (l.stijl) {
        case lijndik: rand = dik; break;
        case lijndun: rand = dun; break;
        case lijnstippel: rand = {OfficeBorder::Dashed, zonderranden ? 0.25 : 0.5}; break;
        case lijnonzichtbaar: rand = geen; break;
        default: continue;
        }
        // Along column a or row b, as on a canvas.
        switch (l.soort) {
        case lijnrechts:
            for (int i = l.b; i <= l.d; ++i)
                t.cell(i, l.a).right = rand;
            break;
        case lijnlinks:
            for (int i = l.b; i <= l.d; ++i)
                t.cell(i, l.a).left = rand;
            break;
        case lijnonder:
            for (int j = l.a; j <= l.c; ++j)
                t.cell(l.b, j).bottom = rand;
            break;
        case lijnboven:
            for (int j = l.a; j <= l.c; ++j)
                t.cell(l.b, j).top = rand;
            break;
        }
    }
    sorteersamenvoegingen();
    // Only groups within one row are merged: columns 1 to 3 of row 2 become {2, 1, 3}. A group
    // over several rows stays as separate cells. The first cell is centred here explicitly,
    // because its mark from meten may not have been set.
    for (const tsamenvoeging& g : samenvoegingen) {
        if (!geldig(g) || g.boven != g.onder)
            continue;
        t.merges.push_back({g.boven, g.links, g.rechts});
        t.cell(g.boven, g.links).alignment = Qt::AlignHCenter;
    }
    return woordform->voeg(t, titel);
}

} // namespace pm
