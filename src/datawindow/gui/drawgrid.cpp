/*
 * Draws a cell grid, keeps its current cell and runs one in-place editor, while the texts come and
 * go through callbacks of the owner. Clicks, navigation keys and setCell all end in moveTo, which
 * commits an open editor, asks OnSelectCell and only then moves and scrolls. A typed character
 * goes through keyPressEvent and handleChar to showEditor, which fetches the text with
 * OnGetEditText; endEdit hands it back with OnSetEditText. While the editor has the focus, its
 * keys pass eventFilter first. The setters clamp the shared indexes before they renew the scroll
 * bars and repaint.
 */
#include "datawindow/gui/drawgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "core/persoon.h"
#include "datawindow/rasterindeling.h"

namespace pm {

void markeerlengte(QWidget& editor, qsizetype lengte)
{
    const bool telang = lengte > maxtekstlengte;
    // The property remembers the last state, so the palette and tool tip change only when the text
    // crosses the limit. A property not yet set reads as false, which suits a new editor with a
    // short text.
    if (telang == editor.property("telang").toBool())
        return;
    editor.setProperty("telang", telang);
    QPalette p = editor.palette();
    // The normal colour comes from the application's palette, because the editor's own Base is
    // still red at this point.
    p.setColor(QPalette::Base, telang ? QColor(Qt::red) : QApplication::palette(&editor).color(QPalette::Base));
    editor.setPalette(p);
    editor.setToolTip(
        telang ? QStringLiteral("A text holds at most %1 characters: the rest is not kept.").arg(maxtekstlengte)
               : QString());
}

TDrawGrid::TDrawGrid(QWidget* parent) : TGridBasis(parent, 5, 2)
{
    editorinzet_ = QMargins(1, 1, 2, 2);
    knipbijbeeld_ = true;
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
    viewport()->setMouseTracking(true);
    rowHeight_ = rijhoogte;
    editor_->setFrame(false);
    // No length cap: a cap cuts a pasted text without a word.
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString& t) { markeerlengte(*editor_, t.size()); });
    editor_->hide();
    editor_->installEventFilter(this);
    updateScrollBars();
}

TDrawGrid::~TDrawGrid()
{
    // The editor still exists here; without the filter, events sent while it is torn down no
    // longer come to this grid.
    editor_->removeEventFilter(this);
}

void TDrawGrid::setColCount(int n)
{
    n = std::max(2, n);
    zetkolommen(n);
    // An editor in a column that is gone drops its text, as there is no cell left to take it.
    // Going from 5 to 3 columns ends an edit in column 3 but leaves one in column 2 open.
    if (editorShown_ && editorCol_ >= n)
        endEdit(false);
    updateScrollBars();
    viewport()->update();
}

// Always a row below the header rows, which stay as they are.
void TDrawGrid::setRowCount(int n)
{
    rowCount_ = std::max(fixedRows_ + 1, n);
    // Clamping needs a low bound no higher than the high one, which the line above ensures. With
    // one header row and n = 0, rowCount_ becomes 2 and row_ and topRow_ both become 1.
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    if (editorShown_ && editorRow_ >= rowCount_)
        endEdit(false);
    updateScrollBars();
    viewport()->update();
}

// LeftCol stays where it was unless the fixed columns now cover it.
void TDrawGrid::setFixedCols(int n)
{
    // At least one column stays outside the fixed ones, so col_ and leftCol_ have a valid place.
    fixedCols_ = std::clamp(n, 0, ColCount() - 1);
    col_ = std::max(col_, fixedCols_);
    leftCol_ = std::max(leftCol_, fixedCols_);
    updateScrollBars();
    viewport()->update();
}

// The rows grow to keep one below the header rows.
void TDrawGrid::setFixedRows(int n)
{
    fixedRows_ = std::max(n, 0);
    // This must come before the clamps, which need a row below the headers. Three header rows in a
    // grid of 2 rows give 4 rows, with row_ and topRow_ at 3.
    rowCount_ = std::max(rowCount_, fixedRows_ + 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    updateScrollBars();
    viewport()->update();
}

void TDrawGrid::setDefaultDrawing(bool aan)
{
    defaultDrawing_ = aan;
    viewport()->update();
}

// Never narrower than a border a mouse can take again.
void TDrawGrid::setColWidth(int c, int w)
{
    if (c < 0 || c >= ColCount())
        return;
    colWidths_[static_cast<std::size_t>(c)] = std::max(4, w);
    updateScrollBars();
    // An open editor has to follow its cell, which may have moved or changed width.
    placeEditor();
    viewport()->update();
}

void TDrawGrid::setTopRow(int r)
{
    topRow_ = std::clamp(r, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void TDrawGrid::setLeftCol(int c)
{
    const int oud = leftCol_;
    leftCol_ = std::clamp(c, fixedCols_, std::max(fixedCols_, ColCount() - 1));
    updateScrollBars();
    placeEditor();
    viewport()->update();
    // updateScrollBars blocks the signals of the bars, so the owner hears of this move here. A
    // request that is clamped back to the old column reports nothing.
    if (oud != leftCol_ && OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::setEditing(bool aan)
{
    editing_ = aan;
    if (!aan && editorShown_)
        endEdit(false);
}

void TDrawGrid::updateScrollBars()
{
    // Setting the bars is no scroll: only a move of the user's tells the owner (OnTopLeftChanged).
    const QSignalBlocker b1(verticalScrollBar()), b2(horizontalScrollBar());
    zetrijbalk();
    int ruimte = viewport()->width();
    for (int c = 0; c < fixedCols_; ++c)
        ruimte -= ColWidth(c);
    int verste = ColCount() - 1;
    int som = 0;
    // Adds widths from the last column leftwards for as long as they fit. With room for 300 pixels
    // and columns 1 to 4 of 100 each, column 2 brings the sum to 300 and still fits, column 1
    // makes it 400, so verste is 2. A last column wider than the room stays reachable, as verste
    // starts there.
    for (int c = ColCount() - 1; c >= fixedCols_; --c) {
        som += ColWidth(c);
        if (som > ruimte)
            break;
        verste = c;
    }
    horizontalScrollBar()->setRange(fixedCols_, std::max(fixedCols_, verste));
    horizontalScrollBar()->setValue(leftCol_);
}

void TDrawGrid::scrollContentsBy(int dx, int dy)
{
    TGridBasis::scrollContentsBy(dx, dy);
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), defaultDrawing_ ? pal.base() : pal.button());
    // One row extra, for a row that is cut off at the bottom edge.
    const int rijen = visibleRows() + 1;
    std::vector<int> rows;
    for (int r = 0; r < fixedRows_; ++r)
        rows.push_back(r);
    for (int r = topRow_; r < rowCount_ && r < topRow_ + rijen; ++r)
        rows.push_back(r);
    std::vector<int> cols;
    for (int c = 0; c < fixedCols_; ++c)
        cols.push_back(c);
    int x = 0;
    for (int c = 0; c < fixedCols_; ++c)
        x += ColWidth(c);
    // Starting x after the fixed columns ends the loop at the right edge of the viewport, so the
    // work depends on what shows and not on the number of columns.
    for (int c = leftCol_; c < ColCount() && x < viewport()->width(); ++c) {
        cols.push_back(c);
        x += ColWidth(c);
    }
    for (int r : rows) {
        for (int c : cols) {
            const QRect rect = CellRect(c, r);
            if (rect.isNull())
                continue;
            if (defaultDrawing_)
                tekencel(p, c, r, rect, r == selectedRow || c == selectedCol || (c == col_ && r == row_));
            else
                eigencel(p, c, r, rect);
        }
    }
    if (OnPaintOverlay)
        OnPaintOverlay(p);
}

void TDrawGrid::showEditor(const QString& start, bool replace)
{
    // Header cells and a grid with editing switched off never open the editor.
    if (!editing_ || col_ < fixedCols_ || row_ < fixedRows_)
        return;
    // The owner is asked for the text only on opening; a second call, such as F2 during an edit,
    // keeps what was typed. The cell is stored apart from col_ and row_, so that endEdit knows
    // where the text belongs.
    if (!editorShown_) {
        editorCol_ = col_;
        editorRow_ = row_;
        editorShown_ = true;
        editor_->setText(OnGetEditText ? OnGetEditText(col_, row_) : QString());
    }
    if (replace)
        editor_->setText(start);
    placeEditor();
    editor_->setFocus();
    editor_->end(false);
}

void TDrawGrid::endEdit(bool commit)
{
    if (!editorShown_)
        return;
    // Cleared before the editor is hidden: losing the focus reaches eventFilter, and a callback
    // may call endEdit again, and neither may hand over the text twice.
    editorShown_ = false;
    const QString tekst = editor_->text();
    const int c = editorCol_, r = editorRow_;
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    // The focus returns to the grid only if the editor had it, so a click in another widget keeps
    // the focus there.
    if (hadFocus)
        setFocus();
    if (commit && OnSetEditText)
        OnSetEditText(c, r, tekst);
    viewport()->update();
}

void TDrawGrid::moveTo(int c, int r)
{
    c = std::clamp(c, fixedCols_, ColCount() - 1);
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    // Comes before the tests below, so the text is handed over even when the cell stays the same
    // or OnSelectCell refuses the move.
    endEdit(true);
    if (c == col_ && r == row_)
        return;
    if (OnSelectCell && !OnSelectCell(c, r))
        return;
    col_ = c;
    row_ = r;
    selectedRow = selectedCol = -1;
    if (ensureVisible() && OnTopLeftChanged)
        OnTopLeftChanged();
    viewport()->update();
}

int TDrawGrid::resizeBorderAt(const QPoint& pos) const
{
    if (!colResizing_ || pos.y() >= rowHeight_)
        return -1;
    const QPoint cel = cellAt(pos);
    if (cel.x() < 0)
        return -1;
    const QRect rect = CellRect(cel.x(), 0);
    // The grip is a few pixels on either side of a border. For a header cell from x = 100 to 179,
    // a position from 176 on gives this column and one from 100 to 103 the column shown before it.
    if (pos.x() >= rect.right() - 3)
        return cel.x();
    if (pos.x() <= rect.left() + 3 && cel.x() > 0) {
        // The border on the left belongs to the column shown before it.
        const QPoint links = cellAt(QPoint(rect.left() - 2, pos.y()));
        return links.x();
    }
    return -1;
}

void TDrawGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        // A border goes before the cell under it: starting a drag neither moves the current cell
        // nor ends an edit.
        const int rand = resizeBorderAt(pos);
        if (rand >= 0) {
            dragCol_ = rand;
            dragStartX_ = pos.x();
            dragStartWidth_ = ColWidth(rand);
            return;
        }
    }
    const QPoint cel = cellAt(pos);
    if (cel.x() < 0 || cel.y() < 0)
        return;
    if (e->button() == Qt::LeftButton && cel.x() >= fixedCols_ && cel.y() >= fixedRows_)
        moveTo(cel.x(), cel.y());
    else
        endEdit(true);
    // Called after the move, so the owner already finds the new current cell, unless OnSelectCell
    // refused it.
    if (OnMouseDown)
        OnMouseDown(e->button(), cel.x(), cel.y(), pos);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (dragCol_ >= 0) {
        // Reckoned from the start of the drag and not from the last move, so the minimum width
        // causes no drift. From width 80 at x = 200, x = 100 gives -20 and so 4, and going back to
        // x = 230 gives 110.
        setColWidth(dragCol_, dragStartWidth_ + pos.x() - dragStartX_);
        return;
    }
    if (!colResizing_) {
        if (OnMouseMove)
            OnMouseMove(e->buttons(), pos);
        return;
    }
    viewport()->setCursor(resizeBorderAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragCol_ >= 0) {
        const int c = dragCol_;
        // Reset before the callback, so that the owner's handler runs with the drag already over.
        dragCol_ = -1;
        updateScrollBars();
        if (OnColumnResized)
            OnColumnResized(c);
        return;
    }
    if (OnMouseUp)
        OnMouseUp(e->button(), e->position().toPoint());
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint cel = cellAt(e->position().toPoint());
    if (cel.x() < 0 || cel.y() < 0)
        return;
    if (OnDblClick)
        OnDblClick(cel.x(), cel.y());
}

void TDrawGrid::handleChar(QChar c)
{
    if (OnKeyPress)
        OnKeyPress(c);
    // Tested after OnKeyPress, which consumes a character by clearing it.
    if (c.isNull())
        return;
    if (c == QChar(27)) {
        endEdit(false);
        return;
    }
    if (c == QChar('\r')) {
        endEdit(true);
        return;
    }
    // Tab comes this far only for the owner's OnKeyPress; it is never put into a text.
    if (c == QChar('\t'))
        return;
    if (editorShown_) {
        if (c == QChar('\b'))
            editor_->backspace();
        else
            editor_->insert(QString(c));
        return;
    }
    // The first character replaces the cell's text, as typing over a selected cell does.
    showEditor(c == QChar('\b') ? QString() : QString(c), true);
}

void TDrawGrid::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    // The order counts: the owner may take a key before it navigates, and navigation goes before
    // typing. A move also commits an open editor, through moveTo.
    if (OnKeyDown && OnKeyDown(key)) {
        e->accept();
        return;
    }
    if (const auto doel = navigatiedoel(key, e->modifiers())) {
        moveTo(doel->x(), doel->y());
        return;
    }
    if (key == Qt::Key_F2) {
        showEditor(QString(), false);
        return;
    }
    // The editor hands Tab over, so that it ends nowhere else.
    const QChar c = teken(*e, true);
    if (!c.isNull())
        handleChar(c);
    e->accept();
}

bool TDrawGrid::eventFilter(QObject* o, QEvent* e)
{
    if (o != editor_)
        return QAbstractScrollArea::eventFilter(o, e);
    if (e->type() == QEvent::FocusOut && editorShown_) {
        auto* f = static_cast<QFocusEvent*>(e);
        // A popup or the window losing focus is no end of editing.
        if (f->reason() == Qt::MouseFocusReason || f->reason() == Qt::TabFocusReason)
            endEdit(true);
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    if (gridtoets(key) || key == Qt::Key_Tab) {
        // The grid handles these keys itself, and returning true keeps the editor from acting on
        // them too.
        keyPressEvent(k);
        return true;
    }
    // Every character passes the owner's key filter before the editor takes it.
    QChar c = editorteken(*k);
    // A key without a character, or one the owner lets through, goes on to the editor as the
    // original event.
    if (!c.isNull()) {
        if (OnKeyPress)
            OnKeyPress(c);
        if (c.isNull())
            return true;
    }
    return false;
}

} // namespace pm
