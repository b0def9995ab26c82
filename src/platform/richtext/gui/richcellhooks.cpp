/*
 * Finds the cells of all tables in a text document with their rectangles, and routes painting,
 * mouse presses and key moves through a RichCellHooks object. richCells is the base: richCellAt,
 * the painting functions and applyCellStrips walk its list, which is computed afresh from the
 * current layout each time. Rectangles are in document coordinates; presses arrive in viewport
 * coordinates and are shifted by the scroll bars first.
 */
#include "platform/richtext/gui/richcellhooks.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <map>

namespace pm {

namespace {

struct Padding {
    qreal left, top, right, bottom;
};

// A side set on the cell wins over the table's padding. The test is needed because an unset
// property reads as 0.
Padding paddingOf(const QTextTable& table, const QTextTableCell& cell)
{
    const QTextTableCellFormat cf = cell.format().toTableCellFormat();
    const qreal p = table.format().cellPadding();
    auto side = [&](int property) { return cf.hasProperty(property) ? cf.doubleProperty(property) : p; };
    return {side(QTextFormat::TableCellLeftPadding), side(QTextFormat::TableCellTopPadding),
            side(QTextFormat::TableCellRightPadding), side(QTextFormat::TableCellBottomPadding)};
}

// Blocks form one chain through the document, so the walk from first to last also takes in the
// blocks of tables nested in the cell.
QRectF contentRect(const QTextDocument& doc, const QTextTableCell& cell)
{
    QRectF r;
    const QTextBlock first = doc.findBlock(cell.firstPosition());
    const QTextBlock last = doc.findBlock(cell.lastPosition());
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        r = r.united(doc.documentLayout()->blockBoundingRect(b));
        if (b == last)
            break;
    }
    return r;
}

void collectTables(QTextFrame* frame, std::vector<QTextTable*>& out)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(child))
            out.push_back(t);
        collectTables(child, out);
    }
}

} // namespace

std::vector<RichCellRef> richCells(const QTextDocument& doc)
{
    std::vector<QTextTable*> tables;
    collectTables(doc.rootFrame(), tables);
    std::vector<RichCellRef> out;
    for (QTextTable* t : tables) {
        std::vector<RichCellRef> cells;
        // Tops are kept by a cell's first row and bottoms by its last, so a cell at row 1 spanning
        // two rows counts for the top of row 1 and the bottom of row 2. If two cells of a row end
        // at 40 and 55, both get 55.
        std::map<int, qreal> rowTop, rowBottom;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a merged cell
                const Padding p = paddingOf(*t, cell);
                const QRectF content = contentRect(doc, cell);
                const QRectF box = content.adjusted(-p.left, -p.top, p.right, p.bottom);
                const int lastRow = r + cell.rowSpan() - 1;
                rowTop[r] = rowTop.count(r) ? std::min(rowTop[r], box.top()) : box.top();
                rowBottom[lastRow] = rowBottom.count(lastRow) ? std::max(rowBottom[lastRow], box.bottom())
                                                              : box.bottom();
                cells.push_back({t, r, c, box});
            }
        // A cell is as tall as the tallest in its rows.
        for (RichCellRef& ref : cells) {
            const int lastRow = ref.row + ref.table->cellAt(ref.row, ref.column).rowSpan() - 1;
            ref.rect.setTop(rowTop[ref.row]);
            ref.rect.setBottom(rowBottom[lastRow]);
        }
        out.insert(out.end(), cells.begin(), cells.end());
    }
    return out;
}

RichCellRef richCellAt(const QTextDocument& doc, const QPointF& documentPoint)
{
    RichCellRef found;
    // Inner tables come after their outer ones: the last hit is the innermost.
    for (const RichCellRef& c : richCells(doc))
        if (c.rect.contains(documentPoint))
            found = c;
    return found;
}

namespace {

QPointF scrollOffset(QTextEdit& edit)
{
    return QPointF(edit.horizontalScrollBar()->value(), edit.verticalScrollBar()->value());
}

} // namespace

void paintCellHooks(QPainter& painter, QTextEdit& edit, RichCellHooks& hooks, const QRectF& documentClip)
{
    for (const RichCellRef& c : richCells(*edit.document()))
        if (c.rect.intersects(documentClip)) {
            // Keeps pen, clip or transform changes of one hook from reaching the next cell.
            painter.save();
            hooks.paintCell(painter, c, !edit.isReadOnly());
            painter.restore();
        }
}

bool pressCellHooks(QTextEdit& edit, RichCellHooks& hooks, const QPoint& viewportPoint, Qt::MouseButton button)
{
    // With the vertical bar at 300, a press at y 20 is at 320 in the document; in a cell starting
    // at 310 the hook sees y 10.
    const QPointF at = QPointF(viewportPoint) + scrollOffset(edit);
    const RichCellRef cell = richCellAt(*edit.document(), at);
    if (!cell)
        return false;
    const bool taken = hooks.cellPressed(cell, at - cell.rect.topLeft(), button, !edit.isReadOnly());
    if (taken)
        edit.viewport()->update();
    return taken;
}

// A format is written only when it differs, so a second run with the same strips changes nothing.
// A table padding of 4 with a strip of 20 gives 24; with no strip the cell's own left padding is
// removed and the table's applies again.
void applyCellStrips(QTextDocument& doc, RichCellHooks& hooks)
{
    for (const RichCellRef& ref : richCells(doc)) {
        QTextTableCell cell = ref.cell();
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        const qreal strip = hooks.stripWidth(ref);
        if (strip > 0) {
            const qreal padding = ref.table->format().cellPadding() + strip;
            if (f.doubleProperty(QTextFormat::TableCellLeftPadding) != padding ||
                !f.hasProperty(QTextFormat::TableCellLeftPadding)) {
                f.setLeftPadding(padding);
                cell.setFormat(f);
            }
        } else if (f.hasProperty(QTextFormat::TableCellLeftPadding)) {
            f.clearProperty(QTextFormat::TableCellLeftPadding);
            cell.setFormat(f);
        }
    }
}

// Repeats the key's own handling until the caret reaches a place where it may stay: outside
// tables, in the starting cell, in a cell the hook allows, or with a selection. Repeating base
// keeps the direction of travel.
void keyThroughCellHooks(QTextEdit& edit, RichCellHooks& hooks, const std::function<void()>& base)
{
    const QTextCursor before = edit.textCursor();
    QTextTable* fromTable = before.currentTable();
    const QTextTableCell fromCell = fromTable ? fromTable->cellAt(before) : QTextTableCell();
    base();
    for (int guard = 0; guard < 1000; ++guard) {
        const QTextCursor now = edit.textCursor();
        QTextTable* t = now.currentTable();
        if (!t || now.hasSelection())
            return;
        const QTextTableCell cell = t->cellAt(now);
        if (t == fromTable && cell == fromCell)
            return;
        if (hooks.caretMayEnter(RichCellRef{t, cell.row(), cell.column(), {}}))
            return;
        const int pos = now.position();
        base();
        // No movement means there is nothing further that way, so the caret returns to its start;
        // running into the loop bound ends the same way.
        if (edit.textCursor().position() == pos)
            break;
    }
    edit.setTextCursor(before);
}

void paintGridLines(QPainter& painter, const QTextDocument& doc, const QRectF& documentClip)
{
    QPen pen(QColor(160, 160, 160));
    pen.setStyle(Qt::DotLine);
    // A cosmetic pen keeps its width when the painter is scaled.
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const RichCellRef& c : richCells(doc))
        if (c.rect.intersects(documentClip))
            painter.drawRect(c.rect);
    painter.restore();
}

} // namespace pm
