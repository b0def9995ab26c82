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
    if (telang == editor.property("telang").toBool())
        return;
    editor.setProperty("telang", telang);
    QPalette p = editor.palette();
    p.setColor(QPalette::Base, telang ? QColor(Qt::red) : QApplication::palette(&editor).color(QPalette::Base));
    editor.setPalette(p);
    editor.setToolTip(
        telang ? QStringLiteral("A text holds at most %1 characters: the rest is not kept.").arg(maxtekstlengte)
               : QString());
}

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent), editor_(new QLineEdit(viewport()))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
    viewport()->setMouseTracking(true);
    rowHeight_ = rijhoogte;
    editor_->setFrame(false);
    // No length cap: a cap cuts a pasted text without a word.
    connect(editor_, &QLineEdit::textChanged, this, [this](const QString& t) { markeerlengte(*editor_, t.size()); });
    editor_->hide();
    editor_->installEventFilter(this);
    colWidths_.assign(5, 64);
    updateScrollBars();
}

TDrawGrid::~TDrawGrid()
{
    editor_->removeEventFilter(this);
}

void TDrawGrid::setColCount(int n)
{
    n = std::max(2, n);
    colWidths_.resize(static_cast<std::size_t>(n), 64);
    fixedCols_ = std::min(fixedCols_, n - 1);
    col_ = std::clamp(col_, fixedCols_, n - 1);
    leftCol_ = std::clamp(leftCol_, fixedCols_, n - 1);
    if (editorShown_ && editorCol_ >= n)
        endEdit(false);
    updateScrollBars();
    viewport()->update();
}

void TDrawGrid::setRowCount(int n)
{
    rowCount_ = std::max(fixedRows_ + 1, n);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    if (editorShown_ && editorRow_ >= rowCount_)
        endEdit(false);
    updateScrollBars();
    viewport()->update();
}

void TDrawGrid::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, ColCount() - 1);
    col_ = std::max(col_, fixedCols_);
    leftCol_ = std::max(leftCol_, fixedCols_);
    updateScrollBars();
    viewport()->update();
}

void TDrawGrid::setDefaultRowHeight(int h)
{
    rowHeight_ = std::max(h, 1);
    updateScrollBars();
    viewport()->update();
    placeEditor();
}

void TDrawGrid::setFixedRows(int n)
{
    fixedRows_ = std::max(n, 0);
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

int TDrawGrid::ColWidth(int c) const
{
    return c >= 0 && c < ColCount() ? colWidths_[static_cast<std::size_t>(c)] : 0;
}

void TDrawGrid::setColWidth(int c, int w)
{
    if (c < 0 || c >= ColCount())
        return;
    colWidths_[static_cast<std::size_t>(c)] = std::max(4, w);
    updateScrollBars();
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
    if (oud != leftCol_ && OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::setEditing(bool aan)
{
    editing_ = aan;
    if (!aan && editorShown_)
        endEdit(false);
}

QRect TDrawGrid::CellRect(int c, int r) const
{
    if (c < 0 || c >= ColCount() || r < 0 || r >= rowCount_)
        return {};
    if ((c >= fixedCols_ && c < leftCol_) || (r >= fixedRows_ && r < topRow_))
        return {};
    int x = 0;
    for (int i = 0; i < fixedCols_ && i < c; ++i)
        x += ColWidth(i);
    if (c >= fixedCols_)
        for (int i = leftCol_; i < c; ++i) {
            x += ColWidth(i);
            if (x > viewport()->width())
                return {};
        }
    const long long band = r < fixedRows_ ? r : fixedRows_ + (r - topRow_);
    if (band * rowHeight_ > viewport()->height() + rowHeight_)
        return {};
    return QRect(x, static_cast<int>(band * rowHeight_), ColWidth(c), rowHeight_);
}

QPoint TDrawGrid::cellAt(const QPoint& pos) const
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
        if (x > viewport()->width())
            break;
    }
    const int band = pos.y() / rowHeight_;
    int r = band < fixedRows_ ? band : topRow_ + (band - fixedRows_);
    if (pos.y() < 0 || r >= rowCount_)
        r = -1;
    return QPoint(c, r);
}

int TDrawGrid::visibleRows() const
{
    return std::max(1, viewport()->height() / rowHeight_ - fixedRows_);
}

int TDrawGrid::visibleCols() const
{
    int w = viewport()->width();
    for (int i = 0; i < fixedCols_; ++i)
        w -= ColWidth(i);
    int n = 0;
    for (int i = leftCol_; i < ColCount() && w >= ColWidth(i); ++i, ++n)
        w -= ColWidth(i);
    return std::max(1, n);
}

void TDrawGrid::updateScrollBars()
{
    const QSignalBlocker b1(verticalScrollBar()), b2(horizontalScrollBar());
    verticalScrollBar()->setRange(fixedRows_, std::max(fixedRows_, rowCount_ - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setValue(topRow_);
    // No further than the first column from which the rest fits: all of it fitting hides the bar.
    int ruimte = viewport()->width();
    for (int c = 0; c < fixedCols_; ++c)
        ruimte -= ColWidth(c);
    int verste = ColCount() - 1;
    int som = 0;
    for (int c = ColCount() - 1; c >= fixedCols_; --c) {
        som += ColWidth(c);
        if (som > ruimte)
            break;
        verste = c;
    }
    horizontalScrollBar()->setRange(fixedCols_, std::max(fixedCols_, verste));
    horizontalScrollBar()->setValue(leftCol_);
}

void TDrawGrid::scrollContentsBy(int, int)
{
    topRow_ = std::clamp(verticalScrollBar()->value(), fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    leftCol_ = std::clamp(horizontalScrollBar()->value(), fixedCols_, std::max(fixedCols_, ColCount() - 1));
    placeEditor();
    viewport()->update();
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::ensureVisible()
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
        while (col_ >= leftCol_ + visibleCols() && leftCol_ < col_)
            ++leftCol_;
    }
    updateScrollBars();
    if ((oudtop != topRow_ || oudleft != leftCol_) && OnTopLeftChanged)
        OnTopLeftChanged();
}

void TDrawGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    placeEditor();
}

void TDrawGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), defaultDrawing_ ? pal.base() : pal.button());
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
    for (int c = leftCol_; c < ColCount() && x < viewport()->width(); ++c) {
        cols.push_back(c);
        x += ColWidth(c);
    }
    for (int r : rows) {
        for (int c : cols) {
            const QRect rect = CellRect(c, r);
            if (rect.isNull())
                continue;
            if (!defaultDrawing_) {
                if (!OnDrawCell)
                    continue;
                p.save();
                p.setClipRect(rect);
                OnDrawCell(c, r, rect, p);
                p.restore();
                continue;
            }
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            const bool gekozen = !fixed && (r == selectedRow || c == selectedCol || (c == col_ && r == row_));
            p.fillRect(rect, fixed ? pal.button() : (gekozen && hasFocus() ? pal.highlight() : pal.base()));
            p.setPen(pal.color(QPalette::Mid));
            p.drawLine(rect.topRight(), rect.bottomRight());
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            p.setPen(pal.color(gekozen && hasFocus() ? QPalette::HighlightedText : QPalette::Text));
            if (OnDrawCell) {
                p.save();
                p.setClipRect(rect);
                OnDrawCell(c, r, rect, p);
                p.restore();
            }
        }
    }
    if (OnPaintOverlay)
        OnPaintOverlay(p);
}

void TDrawGrid::placeEditor()
{
    if (!editorShown_)
        return;
    const QRect rect = CellRect(editorCol_, editorRow_);
    if (rect.isNull()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(rect.adjusted(1, 1, -2, -2));
    editor_->show();
}

void TDrawGrid::showEditor(const QString& start, bool replace)
{
    if (!editing_ || col_ < fixedCols_ || row_ < fixedRows_)
        return;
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
    editorShown_ = false;
    const QString tekst = editor_->text();
    const int c = editorCol_, r = editorRow_;
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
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
    endEdit(true);
    if (c == col_ && r == row_)
        return;
    if (OnSelectCell && !OnSelectCell(c, r))
        return;
    col_ = c;
    row_ = r;
    selectedRow = selectedCol = -1;
    ensureVisible();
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
    if (OnMouseDown)
        OnMouseDown(e->button(), cel.x(), cel.y(), pos);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (dragCol_ >= 0) {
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
    if (OnKeyDown && OnKeyDown(key)) {
        e->accept();
        return;
    }
    const auto mods = e->modifiers();
    const int page = visibleRows();
    switch (key) {
    case Qt::Key_Up: moveTo(col_, row_ - 1); return;
    case Qt::Key_Down: moveTo(col_, row_ + 1); return;
    case Qt::Key_Left: moveTo(col_ - 1, row_); return;
    case Qt::Key_Right: moveTo(col_ + 1, row_); return;
    case Qt::Key_PageUp: moveTo(col_, row_ - page); return;
    case Qt::Key_PageDown: moveTo(col_, row_ + page); return;
    case Qt::Key_Home: (mods & Qt::ControlModifier) ? moveTo(col_, fixedRows_) : moveTo(fixedCols_, row_); return;
    case Qt::Key_End: (mods & Qt::ControlModifier) ? moveTo(col_, rowCount_ - 1) : moveTo(ColCount() - 1, row_); return;
    case Qt::Key_F2: showEditor(QString(), false); return;
    default: break;
    }
    QChar c;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        c = QChar('\r');
    else if (key == Qt::Key_Escape)
        c = QChar(27);
    else if (key == Qt::Key_Backspace)
        c = QChar('\b');
    else if (key == Qt::Key_Tab)
        c = QChar('\t');
    else if (!e->text().isEmpty() && e->text()[0].isPrint() && !(mods & Qt::ControlModifier))
        c = e->text()[0];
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
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab: keyPressEvent(k); return true;
    default: break;
    }
    // Every character passes the owner's key filter before the editor takes it.
    if (!k->text().isEmpty() && (k->text()[0].isPrint() || key == Qt::Key_Backspace) &&
        !(k->modifiers() & Qt::ControlModifier)) {
        QChar c = key == Qt::Key_Backspace ? QChar('\b') : k->text()[0];
        if (OnKeyPress)
            OnKeyPress(c);
        if (c.isNull())
            return true;
    }
    return false;
}

} // namespace pm
