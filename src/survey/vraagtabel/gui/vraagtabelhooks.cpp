/*
 * Paints answer cells and turns mouse presses into cell flags. Two flags carry an answer: checked
 * marks the right one and selected the one chosen, while controlled lets the right and wrong
 * colours show outside design mode. The editable argument means design mode, where a press on a
 * radio or check cell writes both flags; when filling in it writes selected alone. Separately,
 * each command added to the document's undo stack schedules strokenbijwerk, which repairs missing
 * or outdated strips once the edit is over.
 */
#include "survey/vraagtabel/gui/vraagtabelhooks.h"

#include <QPainterPath>
#include <QTextFrame>
#include <QTimer>
#include <map>
#include <optional>

namespace pm {

namespace {

const QColor kGroen(0, 255, 0);
const QColor kRood(255, 0, 0);

QImage teken(const std::function<void(QPainter&)>& f)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    f(p);
    return img;
}

std::map<QString, QImage> maakglyphs()
{
    const QPen rand(QColor(64, 64, 64), 1.2);
    const QColor vulling(20, 20, 20);
    std::map<QString, QImage> g;
    auto cirkel = [&](bool vol) {
        return teken([&](QPainter& p) {
            p.setPen(rand);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            if (vol) {
                p.setPen(Qt::NoPen);
                p.setBrush(vulling);
                p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
            }
        });
    };
    auto vakje = [&](bool aan) {
        return teken([&](QPainter& p) {
            p.setPen(rand);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            if (aan) {
                QPainterPath v;
                v.moveTo(4, 8);
                v.lineTo(7, 11.5);
                v.lineTo(12.5, 4.5);
                p.setPen(QPen(vulling, 2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(v);
            }
        });
    };
    auto ruit = [&](bool vol) {
        return teken([&](QPainter& p) {
            QPainterPath r;
            r.moveTo(8, 1.5);
            r.lineTo(14.5, 8);
            r.lineTo(8, 14.5);
            r.lineTo(1.5, 8);
            r.closeSubpath();
            p.setPen(rand);
            p.setBrush(vol ? vulling : QColor(Qt::white));
            p.drawPath(r);
        });
    };
    g[QStringLiteral("RVRANDCIRCLE")] = cirkel(false);
    g[QStringLiteral("RVSOLIDCIRCLE")] = cirkel(true);
    g[QStringLiteral("RVUNCHECKED")] = vakje(false);
    g[QStringLiteral("RVCHECKED")] = vakje(true);
    g[QStringLiteral("RVMULTIRAND")] = ruit(false);
    g[QStringLiteral("RVMULTISOLID")] = ruit(true);
    return g;
}

// The colour a cell shows over its own, or none.
std::optional<QColor> celkleur(const QTextTableCell& c, bool ontwerp)
{
    const trvcelloptions soort = celsoort(c);
    const bool checked = celvlag(c, celprop::checked);
    const bool selected = celvlag(c, celprop::selected);
    // In design mode only the selected radio cell is coloured; check cells show their state by the
    // glyph alone.
    if (ontwerp)
        return soort == rvcRadio && selected ? std::optional<QColor>(kGroen) : std::nullopt;
    if (!celvlag(c, celprop::controlled))
        return std::nullopt;
    // Only the chosen radio cell is coloured. A right answer that was not chosen stays plain, so
    // the colours do not point it out.
    if (soort == rvcRadio && selected)
        return checked ? kGroen : kRood;
    // Check cells are coloured even when left empty: an empty box that should be empty turns
    // green, an empty box that should be ticked turns red.
    if (soort == rvcCheck)
        return selected == checked ? kGroen : kRood;
    return std::nullopt;
}

void verzameltabellen(QTextFrame* frame, std::vector<QTextTable*>& out)
{
    // A table is itself a frame, so the recursion also enters tables and finds those nested in
    // cells.
    for (QTextFrame* kind : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(kind))
            out.push_back(t);
        verzameltabellen(kind, out);
    }
}

} // namespace

tvraagtabelhooks::tvraagtabelhooks(QTextEdit* view) : view_(view)
{
    if (!view)
        return;
    // The timer belongs to the view, which may outlive the hooks. The weak pointer expires with
    // levend_, so a call still waiting then does not touch a destroyed object.
    std::weak_ptr<int> levend = levend_;
    wijziging_ = QObject::connect(view->document(), &QTextDocument::undoCommandAdded, view, [this, levend] {
        // After the edit has ended, not inside it.
        QTimer::singleShot(0, view_, [this, levend] {
            if (!levend.expired())
                strokenbijwerk();
        });
    });
}

tvraagtabelhooks::~tvraagtabelhooks()
{
    // Stops new calls; those already queued are stopped by the expired levend_.
    QObject::disconnect(wijziging_);
}

void tvraagtabelhooks::strokenbijwerk()
{
    if (!view_)
        return;
    QTextDocument& doc = *view_->document();
    std::vector<QTextTable*> tabellen;
    verzameltabellen(doc.rootFrame(), tabellen);
    bool nodig = false;
    for (QTextTable* t : tabellen) {
        for (const QTextTableCell& c : tabelcellen(*t)) {
            const QTextTableCellFormat f = c.format().toTableCellFormat();
            const bool heeft = f.hasProperty(QTextFormat::TableCellLeftPadding);
            const bool wil = celsoort(c) != rvcCDefault;
            // A strip is the table's cell padding plus 25: with padding 4 an answer cell needs a
            // left padding of 29. A changed cell padding therefore counts as outdated too.
            if (heeft != wil || (wil && f.leftPadding() != t->format().cellPadding() + antwoordstrook))
                nodig = true;
        }
    }
    // Laying out strips is itself an edit and could bring this method back through the signal;
    // stopping when all paddings fit ends that cycle.
    if (!nodig)
        return;
    // applyCellStrips must run between the join and endEditBlock, or its changes become an undo
    // step of their own.
    QTextCursor c(&doc);
    c.joinPreviousEditBlock();
    applyCellStrips(doc, *this);
    c.endEditBlock();
    view_->viewport()->update();
}

QImage antwoordglyph(const QString& naam)
{
    // Drawn once, at the first call, and kept. An unknown name gives a null image.
    static const std::map<QString, QImage> glyphs = maakglyphs();
    const auto it = glyphs.find(naam);
    return it == glyphs.end() ? QImage() : it->second;
}

void tvraagtabelhooks::paintCell(QPainter& painter, const RichCellRef& ref, bool editable)
{
    const QTextTableCell c = ref.cell();
    const trvcelloptions soort = celsoort(c);
    if (const auto kleur = celkleur(c, editable)) {
        // Multiplied over what is drawn: the background takes the colour, the text stays dark.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(ref.rect, *kleur);
        painter.restore();
    }
    if (soort == rvcCDefault)
        return;
    // The designer sees the right answers, the respondent the chosen ones.
    const bool aan = editable ? celvlag(c, celprop::checked) : celvlag(c, celprop::selected);
    const char* naam = soort == rvcRadio   ? (aan ? "RVSOLIDCIRCLE" : "RVRANDCIRCLE")
                       : soort == rvcCheck ? (aan ? "RVCHECKED" : "RVUNCHECKED")
                                           : (aan ? "RVMULTISOLID" : "RVMULTIRAND");
    // Centres the 16-pixel glyph: in a cell 30 high it starts 7 below the top.
    const qreal top = ref.rect.top() + (ref.rect.height() - 16) / 2;
    // Rank glyphs sit near the middle, at 40 in a cell 100 wide; the others start 3 pixels in and
    // end at 19, inside the strip. Rounding down puts the image on whole coordinates.
    const qreal left = soort == rvcmulti ? (ref.rect.left() + ref.rect.right()) / 2 - 10 : ref.rect.left() + 3;
    painter.drawImage(QPointF(std::floor(left), std::floor(top)), antwoordglyph(QLatin1String(naam)));
}

bool tvraagtabelhooks::inselectie(const RichCellRef& ref) const
{
    if (!view_)
        return false;
    const QTextCursor c = view_->textCursor();
    if (!c.hasSelection())
        return false;
    int r0 = -1, nr = 0, c0 = -1, nc = 0;
    c.selectedTableCells(&r0, &nr, &c0, &nc);
    // A block of cells is compared by row and column, because its start and end positions would
    // also take in cells beside the block. Any other selection falls through to the position test.
    if (r0 >= 0 && c.currentTable() == ref.table)
        return ref.row >= r0 && ref.row < r0 + nr && ref.column >= c0 && ref.column < c0 + nc;
    const QTextTableCell cell = ref.cell();
    // Overlap is enough: a selection that only touches the cell counts.
    return c.selectionStart() <= cell.lastPosition() && c.selectionEnd() >= cell.firstPosition();
}

bool tvraagtabelhooks::cellPressed(const RichCellRef& ref, const QPointF& at, Qt::MouseButton button, bool editable)
{
    QTextTableCell cel = ref.cell();
    const trvcelloptions soort = celsoort(cel);
    if (soort == rvcCDefault)
        return false;
    // A right press acts like a left one, except inside the selection, where it changes nothing.
    if (button == Qt::RightButton) {
        if (inselectie(ref))
            return false;
    } else if (button != Qt::LeftButton) {
        return false;
    }
    // Radio and check cells react only in their strip, leaving their text free for the caret; a
    // rank cell reacts over its whole area.
    if (soort != rvcmulti && at.x() >= antwoordstrook)
        return false;

    // All flag writes of one press form one undo step. There must be no return before
    // endEditBlock, or the block stays open.
    QTextCursor blok(ref.table->document());
    blok.beginEditBlock();
    auto beide = [](QTextTableCell& c, bool aan) {
        zetcelvlag(c, celprop::checked, aan);
        zetcelvlag(c, celprop::selected, aan);
    };
    switch (soort) {
    case rvcmulti:
        // Rank cells treat both modes alike and keep the two flags equal. A second press clears
        // the cell; otherwise the rank cells of its row are cleared first, so each row holds at
        // most one choice.
        if (celvlag(cel, celprop::checked)) {
            beide(cel, false);
        } else {
            for (QTextTableCell c : tabelcellen(*ref.table))
                if (c.row() == cel.row() && celsoort(c) == rvcmulti)
                    beide(c, false);
            beide(cel, true);
        }
        break;
    case rvcRadio:
        if (editable) {
            if (celvlag(cel, celprop::checked)) {
                beide(cel, false);
                break;
            }
            // Marking the right radio clears both flags of all answer cells in the table, check
            // and rank cells included.
            for (QTextTableCell c : tabelcellen(*ref.table))
                if (celsoort(c) != rvcCDefault)
                    beide(c, false);
            beide(cel, true);
        } else if (!celvlag(cel, celprop::controlled) && !celvlag(cel, celprop::selected)) {
            // While filling in, only the radio cells' selected flag moves; checked must stay,
            // since it holds the right answer. Pressing the chosen radio again does not clear it,
            // and a controlled cell ignores the press, though the method still returns true.
            for (QTextTableCell c : tabelcellen(*ref.table))
                if (celsoort(c) == rvcRadio)
                    zetcelvlag(c, celprop::selected, false);
            zetcelvlag(cel, celprop::selected, true);
        }
        break;
    case rvcCheck:
        if (editable) {
            const bool aan = !celvlag(cel, celprop::checked);
            beide(cel, aan);
        } else if (!celvlag(cel, celprop::controlled)) {
            zetcelvlag(cel, celprop::selected, !celvlag(cel, celprop::selected));
        }
        break;
    case rvcCDefault: break;
    }
    blok.endEditBlock();
    return true;
}

bool tvraagtabelhooks::caretMayEnter(const RichCellRef& ref)
{
    return celsoort(ref.cell()) != rvcmulti;
}

qreal tvraagtabelhooks::stripWidth(const RichCellRef& ref)
{
    return celsoort(ref.cell()) == rvcCDefault ? 0 : antwoordstrook;
}

void tvraagtabelhooks::vernieuw()
{
    if (!view_)
        return;
    // Unlike strokenbijwerk this applies the strips without testing whether any are outdated.
    applyCellStrips(*view_->document(), *this);
    view_->viewport()->update();
}

} // namespace pm
