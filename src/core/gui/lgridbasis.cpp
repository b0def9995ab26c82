/*
 * Turns column widths, one row height and the scroll origins topRow_ and leftCol_ into cell
 * rectangles and back, and keeps the editor on its cell. ensureVisible moves the origins after the
 * cursor and then has the derived grid refresh its bars; a bar that moves comes back through
 * scrollContentsBy, which overwrites the origins with the bars' values. Both axes lay out the same
 * way: fixed cells first, then cells from the origin on, with those in between hidden.
 */
#include "core/gui/lgridbasis.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pm {

// updateScrollBars must not be called from here: it is still pure virtual while this base is being
// built.
TGridBasis::TGridBasis(QWidget* parent, int kolommen, int rijen)
    : QAbstractScrollArea(parent), editor_(new QLineEdit(viewport())), rowCount_(rijen)
{
    colWidths_.assign(static_cast<std::size_t>(kolommen), 64);
}

int TGridBasis::ColWidth(int c) const
{
    return c >= 0 && c < ColCount() ? colWidths_[static_cast<std::size_t>(c)] : 0;
}

void TGridBasis::setDefaultRowHeight(int h)
{
    // At least 1, because cellAt and visibleRows divide by the row height.
    rowHeight_ = std::max(1, h);
    updateScrollBars();
    viewport()->update();
    placeEditor();
}

QRect TGridBasis::CellRect(int c, int r) const
{
    if (c < 0 || c >= ColCount() || r < 0 || r >= rowCount_)
        return {};
    if ((c >= fixedCols_ && c < leftCol_) || (r >= fixedRows_ && r < topRow_))
        return {};
    int x = 0;
    for (int i = 0; i < fixedCols_ && i < c; ++i)
        x += ColWidth(i);
    // Scrolled columns skipped before leftCol_ take no width. With one fixed column, leftCol_ 4
    // and widths of 64, column 5 starts at 64 + 64 = 128.
    if (c >= fixedCols_)
        for (int i = leftCol_; i < c; ++i) {
            x += ColWidth(i);
            if (knipbijbeeld_ && x > viewport()->width())
                return {};
        }
    // The product is made in 64 bits, so with clipping on a far row is refused before the cast to
    // int. One row of slack is left: height 240 and rows of 24 keep band 11 (264) and drop band 12
    // (288).
    const long long band = r < fixedRows_ ? r : fixedRows_ + (r - topRow_);
    if (knipbijbeeld_ && band * rowHeight_ > viewport()->height() + rowHeight_)
        return {};
    return QRect(x, static_cast<int>(band * rowHeight_), ColWidth(c), rowHeight_);
}

// Column and row are found separately, and either can be -1 alone. With one fixed row, topRow_ 10
// and rows of 24, y 50 falls in band 2, which is row 11.
QPoint TGridBasis::cellAt(const QPoint& pos) const
{
    int c = -1;
    int x = 0;
    for (int i = 0; i < ColCount(); ++i) {
        if (i >= fixedCols_ && i < leftCol_)
            continue;
        if (pos.x() >= x && pos.x() < x + ColWidth(i)) {
            c = i;
            break;
        }
        x += ColWidth(i);
        if (knipbijbeeld_ && x > viewport()->width())
            break;
    }
    const int band = pos.y() / rowHeight_;
    int r = band < fixedRows_ ? band : topRow_ + (band - fixedRows_);
    // The sign of y is tested itself, since -5 / 24 truncates to 0 and would pass for the first
    // row.
    if (pos.y() < 0 || r >= rowCount_)
        r = -1;
    return QPoint(c, r);
}

int TGridBasis::visibleRows() const
{
    // Counts whole rows only: 250 / 24 - 1 fixed row gives 9. The minimum of 1 keeps a page step
    // moving in a very low viewport.
    return std::max(1, viewport()->height() / rowHeight_ - fixedRows_);
}

int TGridBasis::visibleCols() const
{
    int w = viewport()->width();
    for (int i = 0; i < fixedCols_; ++i)
        w -= ColWidth(i);
    int n = 0;
    for (int i = leftCol_; i < ColCount() && w >= ColWidth(i); ++i, ++n)
        w -= ColWidth(i);
    return std::max(1, n);
}

bool TGridBasis::ensureVisible()
{
    const int oudtop = topRow_, oudleft = leftCol_;
    if (row_ >= fixedRows_) {
        if (row_ < topRow_)
            topRow_ = row_;
        else if (row_ >= topRow_ + visibleRows())
            topRow_ = row_ - visibleRows() + 1;
    }
    if (col_ >= fixedCols_) {
        if (col_ < leftCol_)
            leftCol_ = col_;
        // visibleCols counts from leftCol_, so it is asked again after each step. A column wider
        // than the free space ends the loop with leftCol_ on the column itself.
        while (col_ >= leftCol_ + visibleCols() && leftCol_ < col_)
            ++leftCol_;
    }
    updateScrollBars();
    return oudtop != topRow_ || oudleft != leftCol_;
}

void TGridBasis::zetrijbalk()
{
    // Both setRange and setValue can change the bar's value and so reenter scrollContentsBy, which
    // writes topRow_.
    verticalScrollBar()->setRange(fixedRows_, std::max(fixedRows_, rowCount_ - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setValue(topRow_);
}

void TGridBasis::zetkolommen(int n)
{
    colWidths_.resize(static_cast<std::size_t>(n), 64);
    // The fixed count goes first because it is the lower bound of both clamps. It needs n of at
    // least 1, and then one scrolling column remains.
    fixedCols_ = std::min(fixedCols_, n - 1);
    col_ = std::clamp(col_, fixedCols_, n - 1);
    leftCol_ = std::clamp(leftCol_, fixedCols_, n - 1);
}

void TGridBasis::scrollContentsBy(int, int)
{
    // The bars' absolute values are read, not the deltas. The inner max keeps the upper bound from
    // falling below the lower one, for which std::clamp is undefined.
    topRow_ = std::clamp(verticalScrollBar()->value(), fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    leftCol_ = std::clamp(horizontalScrollBar()->value(), fixedCols_, std::max(fixedCols_, ColCount() - 1));
    placeEditor();
    viewport()->update();
}

void TGridBasis::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    placeEditor();
}

void TGridBasis::placeEditor()
{
    if (!editorShown_)
        return;
    const QRect rect = CellRect(editorCol_, editorRow_);
    if (rect.isNull()) {
        // Only the widget is hidden; editorShown_ stays true, so the editor returns when its cell
        // scrolls back into sight.
        editor_->hide();
        return;
    }
    editor_->setGeometry(rect.marginsRemoved(editorinzet_));
    editor_->show();
}

// The target is not held inside the grid: PageUp from row 3 with a page of 9 gives row -6.
std::optional<QPoint> TGridBasis::navigatiedoel(int key, Qt::KeyboardModifiers mods) const
{
    const int page = visibleRows();
    const bool ctrl = mods & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up: return QPoint(col_, row_ - 1);
    case Qt::Key_Down: return QPoint(col_, row_ + 1);
    case Qt::Key_Left: return QPoint(col_ - 1, row_);
    case Qt::Key_Right: return QPoint(col_ + 1, row_);
    case Qt::Key_PageUp: return QPoint(col_, row_ - page);
    case Qt::Key_PageDown: return QPoint(col_, row_ + page);
    case Qt::Key_Home: return ctrl ? QPoint(col_, fixedRows_) : QPoint(fixedCols_, row_);
    case Qt::Key_End: return ctrl ? QPoint(col_, rowCount_ - 1) : QPoint(ColCount() - 1, row_);
    default: return std::nullopt;
    }
}

bool TGridBasis::gridtoets(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

QChar TGridBasis::teken(const QKeyEvent& e, bool metTab)
{
    const int key = e.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QChar('\r');
    if (key == Qt::Key_Escape)
        return QChar(27);
    if (key == Qt::Key_Backspace)
        return QChar('\b');
    if (metTab && key == Qt::Key_Tab)
        return QChar('\t');
    if (!e.text().isEmpty() && e.text()[0].isPrint() && !(e.modifiers() & Qt::ControlModifier))
        return e.text()[0];
    return {};
}

QChar TGridBasis::editorteken(const QKeyEvent& e)
{
    // Backspace is let in by its key because its text is not printable; Enter and Escape yield
    // null here.
    const bool backspace = e.key() == Qt::Key_Backspace;
    if (e.text().isEmpty() || !(e.text()[0].isPrint() || backspace) || (e.modifiers() & Qt::ControlModifier))
        return {};
    return backspace ? QChar('\b') : e.text()[0];
}

void TGridBasis::tekencel(QPainter& p, int c, int r, const QRect& rect, bool gekozen)
{
    const QPalette& pal = palette();
    const bool fixed = c < fixedCols_ || r < fixedRows_;
    const bool licht = gekozen && hasFocus() && !fixed;
    p.fillRect(rect, fixed ? pal.button() : (licht ? pal.highlight() : pal.base()));
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    // Set after the lines, so that the owner's drawing starts with the text colour.
    p.setPen(pal.color(licht ? QPalette::HighlightedText : QPalette::Text));
    eigencel(p, c, r, rect);
}

void TGridBasis::eigencel(QPainter& p, int c, int r, const QRect& rect)
{
    if (!OnDrawCell)
        return;
    // Save and restore keep the clip, and whatever pen or font the owner sets, from reaching the
    // next cell.
    p.save();
    p.setClipRect(rect);
    OnDrawCell(c, r, rect, p);
    p.restore();
}

} // namespace pm
