#pragma once
// What a table-cell extension (the survey's answer cells) needs of the views: the cell under a
// point, the cell's rectangle, painting over a cell, and a say in mouse presses and in caret
// moves between cells. Cell properties themselves are the cells' named properties, which
// editing, copying and storing keep.
#include <QPainter>
#include <QRectF>
#include <QTextTable>
#include <functional>
#include <vector>

class QTextEdit;

namespace pm {

struct RichCellRef {
    QTextTable* table = nullptr;
    int row = -1, column = -1;
    QRectF rect; // the cell's border box, in document coordinates
    explicit operator bool() const { return table != nullptr; }
    QTextTableCell cell() const { return table ? table->cellAt(row, column) : QTextTableCell(); }
};

// Every cell of every table in the document, merged-away cells skipped, with its rectangle.
std::vector<RichCellRef> richCells(const QTextDocument& doc);
RichCellRef richCellAt(const QTextDocument& doc, const QPointF& documentPoint);

class RichCellHooks {
public:
    virtual ~RichCellHooks() = default;
    // Paints over the cell after the text has been drawn; `editable` tells a design view.
    virtual void paintCell(QPainter& painter, const RichCellRef& cell, bool editable) = 0;
    // True when the press was taken (the view then does nothing else with it).
    virtual bool cellPressed(const RichCellRef& cell, const QPointF& pointInCell, Qt::MouseButton button,
                             bool editable) = 0;
    // Whether the caret may move into the cell by the keyboard.
    virtual bool caretMayEnter(const RichCellRef& cell) = 0;
    // A strip (pixels) kept free at the cell's left for what paintCell draws there; the text
    // starts that much further right.
    virtual qreal stripWidth(const RichCellRef&) { return 0; }
};

// Helpers the views share: painting and mouse handling through the hooks of `edit`.
void paintCellHooks(QPainter& painter, QTextEdit& edit, RichCellHooks& hooks, const QRectF& documentClip);
bool pressCellHooks(QTextEdit& edit, RichCellHooks& hooks, const QPoint& viewportPoint, Qt::MouseButton button);
// Gives every cell the left padding its strip needs (run after loading and after a change of
// what decides the strips). The padding is derived, not stored.
void applyCellStrips(QTextDocument& doc, RichCellHooks& hooks);
// A key press through the hooks: `base` runs the view's own handling; a move that lands in a
// cell the hooks keep the caret out of goes on past it, or is undone.
void keyThroughCellHooks(QTextEdit& edit, RichCellHooks& hooks, const std::function<void()>& base);
void paintGridLines(QPainter& painter, const QTextDocument& doc, const QRectF& documentClip);

} // namespace pm
