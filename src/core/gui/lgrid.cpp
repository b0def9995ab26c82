/*
 * Runs an editable grid over a list, with one line edit that is placed on the current cell.
 * GetEditText loads a cell's text, a change puts the new text in pending_ and sets geaccepteerd to
 * 0, and bevestig offers it to the owner through onendedit. If the flag is still 0 after that, the
 * text counts as refused and the move or Enter that asked for it is called off. With kolommodus 0
 * the list's items are rows, otherwise columns; slot 0 is the header, so items count from 1.
 */
#include "core/gui/lgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pm {

TListGrid::TListGrid(QWidget* parent) : TGridBasis(parent, 5, 5)
{
    editorinzet_ = QMargins(0, 0, 1, 1);
    beep = [] { QApplication::beep(); };
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Any change of the text makes it pending, also one that no character key made (Delete,
        // paste), so it cannot slip past the owner's check.
        geaccepteerd = 0;
        SetEditText(editorCol_, editorRow_, t);
    });
    connect(qApp, &QApplication::focusChanged, this, &TListGrid::focusChange);
    updateScrollBars();
}

TListGrid::~TListGrid()
{
    // Destroying the editor moves the focus; by then this is no grid any more.
    disconnect(qApp, nullptr, this, nullptr);
    editor_->removeEventFilter(this);
    editor_->disconnect(this);
}

void TListGrid::setColCount(int n)
{
    zetkolommen(std::max(1, n));
    if (editorShown_ && editorCol_ >= ColCount())
        hideEditor();
    updateScrollBars();
    viewport()->update();
}

// At least one row; the header rows give way to it.
void TListGrid::setRowCount(int n)
{
    rowCount_ = std::max(1, n);
    // fixedRows_ goes first because it is the lower bound of both clamps below. Going from 5 rows
    // with 3 fixed to n = 2, fixedRows_ becomes 1, and row_ and topRow_ both end at 1.
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rowCount_ - 1);
    if (editorShown_ && editorRow_ >= rowCount_)
        hideEditor();
    updateScrollBars();
    viewport()->update();
}

void TListGrid::setFixedCols(int n)
{
    const int oud = fixedCols_;
    fixedCols_ = std::clamp(n, 0, ColCount() - 1);
    col_ = std::max(col_, fixedCols_);
    // Unscrolled, the first scrolled column follows the fixed ones, also when there are fewer.
    leftCol_ = leftCol_ <= oud ? fixedCols_ : std::max(leftCol_, fixedCols_);
    viewport()->update();
}

void TListGrid::setFixedRows(int n)
{
    const int oud = fixedRows_;
    fixedRows_ = std::clamp(n, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    // The same rule as for the columns: when 1 fixed row becomes 2, a topRow_ of 1 becomes 2,
    // while one scrolled to 5 stays 5.
    topRow_ = topRow_ <= oud ? fixedRows_ : std::max(topRow_, fixedRows_);
    viewport()->update();
}

// Down to width 0; the draw grid keeps a border to take (4).
void TListGrid::setColWidth(int c, int w)
{
    if (c < 0 || c >= ColCount())
        return;
    colWidths_[static_cast<std::size_t>(c)] = std::max(0, w);
    placeEditor();
    viewport()->update();
}

void TListGrid::setOptions(unsigned o)
{
    if (o == options_)
        return;
    // Stored before the editor is touched, since showEditor reads goEditing from options_.
    options_ = o;
    // An editor the user is working in stays as it is.
    if (!editorShown_) {
        if (options_ & goAlwaysShowEditor)
            showEditor();
        else
            hideEditor();
    }
}

void TListGrid::updateScrollBars()
{
    zetrijbalk();
    // The bar counts columns, not pixels. The range is set before the value, because a scroll bar
    // clamps its value to the range it has.
    horizontalScrollBar()->setRange(fixedCols_, std::max(fixedCols_, ColCount() - 1));
    horizontalScrollBar()->setValue(leftCol_);
}

void TListGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < ColCount(); ++c) {
            const QRect rect = CellRect(c, r);
            if (rect.isNull() || !rect.intersects(viewport()->rect()))
                continue;
            tekencel(p, c, r, rect, c == col_ && r == row_);
        }
    }
    // Drawn after the cells so that it lies over them. A target below 0, or the dragged item
    // itself, gives no line.
    if (sleepvan_ >= 0 && sleepnaar_ >= 0 && sleepnaar_ != sleepvan_) {
        // Where the dragged item will land.
        const QRect doel = kolommodus == 0 ? CellRect(0, sleepnaar_) : CellRect(sleepnaar_, 0);
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        if (kolommodus == 0)
            p.drawLine(0, doel.top(), viewport()->width(), doel.top());
        else
            p.drawLine(doel.left(), 0, doel.left(), viewport()->height());
    }
}

void TListGrid::showEditor()
{
    // Header cells and a grid without goEditing get no editor, so a caller that needs one, as
    // ownKeyPress does, tests editorShown_ afterwards.
    if (!(options_ & goEditing) || col_ < fixedCols_ || row_ < fixedRows_)
        return;
    // Opening the same cell again would reload and select its text while the user is working in
    // it.
    if (editorShown_ && editorCol_ == col_ && editorRow_ == row_)
        return;
    editorCol_ = col_;
    editorRow_ = row_;
    editorShown_ = true;
    editor_->setText(GetEditText(col_, row_));
    editor_->selectAll();
    placeEditor();
    if (hasFocus() || editor_->hasFocus() || isActiveWindow())
        editor_->setFocus();
}

void TListGrid::hideEditor()
{
    if (!editorShown_)
        return;
    const bool hadFocus = editor_->hasFocus();
    editorShown_ = false;
    // The grid takes the focus before the editor is hidden; otherwise Qt would pass it on to
    // another widget, possibly outside the grid.
    if (hadFocus)
        setFocus();
    editor_->hide();
    viewport()->update();
}

void TListGrid::moveTo(int c, int r)
{
    c = std::clamp(c, fixedCols_, ColCount() - 1);
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    if (c == col_ && r == row_)
        return;
    // SelectCell may first commit a pending text and may say no. The editor is closed and the
    // cursor moved only after its yes, so a refusal leaves the cursor in place.
    if (!SelectCell(c, r))
        return;
    hideEditor();
    col_ = c;
    row_ = r;
    ensureVisible();
    if (options_ & goAlwaysShowEditor)
        showEditor();
    viewport()->update();
}

void TListGrid::moveToItem(int item, int field)
{
    // moveToItem(3, 1) means column 1, row 3 when items are rows, and column 3, row 1 when they
    // are columns.
    if (kolommodus == 0)
        moveTo(field, item);
    else
        moveTo(item, field);
}

void TListGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    const QPoint cel = cellAt(e->position().toPoint());
    sleepvan_ = -1;
    sleepnaar_ = -1;
    if ((options_ & goRowMoving) && e->button() == Qt::LeftButton && cel.x() >= 0 && cel.y() >= 0) {
        const int item = kolommodus == 0 ? cel.y() : cel.x();
        const int veld = kolommodus == 0 ? cel.x() : cel.y();
        const int vastevelden = kolommodus == 0 ? fixedCols_ : fixedRows_;
        const int vasteitems = kolommodus == 0 ? fixedRows_ : fixedCols_;
        // An item is dragged by its header field, or by any of its cells when there are no fixed
        // fields. The header item itself cannot be dragged.
        if (item >= vasteitems && (veld < vastevelden || vastevelden == 0))
            sleepvan_ = item;
    }
    if (cel.x() < fixedCols_ || cel.y() < fixedRows_)
        return;
    if (cel.x() == col_ && cel.y() == row_)
        showEditor();
    else
        moveTo(cel.x(), cel.y());
}

void TListGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (sleepvan_ < 0 || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint cel = cellAt(e->position().toPoint());
    const int item = kolommodus == 0 ? cel.y() : cel.x();
    if (item != sleepnaar_) {
        sleepnaar_ = item;
        viewport()->update();
    }
}

void TListGrid::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const int van = sleepvan_;
    sleepvan_ = -1;
    if (van < 0)
        return;
    const QPoint cel = cellAt(e->position().toPoint());
    const int naar = kolommodus == 0 ? cel.y() : cel.x();
    sleepnaar_ = -1;
    viewport()->update();
    verplaatsregel(van, naar);
}

void TListGrid::verplaatsregel(int van, int naar)
{
    // Slot 0 is the header, so both positions must lie in 1 to Count.
    if (!lijst_ || van == naar || van < 1 || naar < 1 || van > lijst_->Count() || naar > lijst_->Count())
        return;
    // A pending text belongs to the position where it was typed, so it is settled before the items
    // shift, and a refusal calls the move off. The list is not reordered here: onrowmoved gets
    // both positions.
    if (geaccepteerd == 0) {
        bevestig();
        if (geaccepteerd == 0)
            return;
    }
    hideEditor();
    if (onrowmoved)
        onrowmoved(van, naar);
    viewport()->update();
}

void TListGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint cel = cellAt(e->position().toPoint());
    // The first press of the double click has already tried to move here. If that was refused,
    // this cell is not the current one and no editor opens.
    if (cel.x() == col_ && cel.y() == row_)
        showEditor();
}

// The list protocol.

void TListGrid::zetlijst(tmylist* lijst)
{
    lijst_ = lijst;
    pasgrootteaan();
    // A text still pending from the previous list is dropped instead of being offered for the new
    // one; -1 stands for no cell loaded.
    geaccepteerd = 1;
    editRow_ = -1;
    editCol_ = -1;
}

void TListGrid::pasgrootteaan()
{
    if (!lijst_)
        return;
    // An empty list gets one item, so that there is always a cell to type in.
    if (lijst_->Count() == 0)
        lijst_->voegnieuwitemtoe();
    // One slot more than there are items, for the header: 3 items give 4 rows, with item 3 in row
    // 3. onrowschanged is called while the grid still has its old size.
    const int n = lijst_->Count() + 1;
    if (n != itemSlots() && onrowschanged)
        onrowschanged();
    if (kolommodus == 0) {
        // The count goes before the fixed rows, because setFixedRows allows at most one less than
        // the rows there are: in a grid of 1 row it would give 0.
        setRowCount(n);
        setFixedRows(1);
    } else {
        setColCount(n);
        setFixedCols(1);
    }
    onupdategrid ? onupdategrid() : void();
    placeEditor();
    viewport()->update();
}

void TListGrid::voegregelin(int p)
{
    if (!lijst_ || geaccepteerd != 1 || p < 1 || p > lijst_->Count())
        return;
    // The item at p must pass isgeldig before a new one is put in at its index, p - 1 in the list.
    if (!lijst_->isgeldig(p - 1)) {
        if (beep)
            beep();
        return;
    }
    if (oninsertregel)
        oninsertregel();
    hideEditor();
    lijst_->voegnieuwitemin(p - 1);
    pasgrootteaan();
}

void TListGrid::verwijderregel(int p)
{
    if (!lijst_ || p < 1 || p > lijst_->Count())
        return;
    // Drops any text still pending, or the moveToItem below would offer it to the owner after its
    // item is gone.
    geaccepteerd = 1;
    hideEditor();
    if (onverwijderregel)
        onverwijderregel();
    if (lijst_->Count() == 1) {
        lijst_->Delete(0);
        lijst_->voegnieuwitemtoe();
    } else {
        lijst_->Delete(p - 1);
        // itemSlots still gives the old size here. With 3 items there are 4 slots: deleting item 3
        // sends the cursor to 2, while deleting item 2 keeps it at 2, on what was the third item.
        if (p == itemSlots() - 1)
            --p;
    }
    pasgrootteaan();
    moveToItem(p, fieldPos());
    viewport()->update();
}

void TListGrid::bevestig()
{
    if (geaccepteerd != 0)
        return;
    // endedit only passes the text on. The owner's handler accepts it by changing geaccepteerd; a
    // flag still at 0 afterwards means the text was refused.
    endedit(editCol_, editRow_, pending_);
    if (geaccepteerd == 0) {
        if (editorShown_)
            editor_->setFocus();
        else
            setFocus();
        setOptions(options_ | goAlwaysShowEditor);
    } else {
        setOptions(options_ & ~goAlwaysShowEditor);
    }
}

void TListGrid::endedit(int col, int row, const QString& value)
{
    if (onendedit)
        onendedit(col, row, value);
}

bool TListGrid::SelectCell(int col, int row)
{
    if (geaccepteerd == 0) {
        bevestig();
        if (geaccepteerd == 0)
            return false;
    }
    const bool ok = OnSelectCell ? OnSelectCell(col, row) : true;
    // This also sets editCol_ and editRow_ to the new cell, so a text typed there is later offered
    // with the right position.
    if (ok)
        pending_ = GetEditText(col, row);
    return ok;
}

// More than a read: it records the cell as the one being edited and sets geaccepteerd to 1. A
// pending text is returned in place of the stored one, so a caller that has just changed the text
// must set the flag to 0 again.
QString TListGrid::GetEditText(int col, int row)
{
    QString t;
    if (geaccepteerd == 1)
        t = OnGetEditText ? OnGetEditText(col, row) : QString();
    else
        t = pending_;
    editRow_ = row;
    editCol_ = col;
    geaccepteerd = 1;
    return t;
}

// Runs at each change, so OnSetEditText also sees texts that are not accepted yet. The flag is
// left to the callers, which set it to 0 first.
void TListGrid::SetEditText(int col, int row, const QString& value)
{
    if (OnSetEditText)
        OnSetEditText(col, row, value);
    pending_ = value;
}

void TListGrid::DoEnter()
{
    // A text still pending from before the focus left is kept, not overwritten by the stored one.
    if (lijst_ && geaccepteerd == 1)
        pending_ = GetEditText(col_, row_);
    if (OnEnter)
        OnEnter();
}

void TListGrid::focusChange(QWidget* oud, QWidget* nieuw)
{
    // Focus going between the grid, its viewport and its editor is no entry, so DoEnter does not
    // run when the editor opens or closes.
    const auto binnen = [this](QWidget* w) { return w == this || w == editor_ || w == viewport(); };
    if (binnen(nieuw) && !binnen(oud))
        DoEnter();
    viewport()->update();
}

// Keys.

bool TListGrid::KeyDown(int key, Qt::KeyboardModifiers mods)
{
    // True lets ownKeyDown handle the key as well, false stops it. Without a list only that plain
    // handling is left.
    if (!lijst_)
        return true;
    const int p = itemPos();
    if (key == itemKey() && !(mods & Qt::ControlModifier)) {
        bevestig();
        // Moving on would only commit the refused text again and have the owner refuse it twice.
        if (geaccepteerd == 0)
            return false;
        if (p != itemSlots() - 1)
            return true;
        if (!lijst_->isgeldig(p - 1))
            return false;
        lijst_->voegnieuwitemtoe();
        pasgrootteaan();
        // Goes to the first field of the same item, not the new one: returning true leaves the
        // step onward to ownKeyDown. From item 3 of 3, item 4 is added and the key's own move
        // follows from item 3.
        moveToItem(p, firstField());
        if (oninsertregel)
            oninsertregel();
        return true;
    }
    if (key == Qt::Key_Insert && !(mods & (Qt::ControlModifier | Qt::ShiftModifier))) {
        voegregelin(p);
        return true;
    }
    if (key == Qt::Key_Delete && (mods & Qt::ControlModifier)) {
        verwijderregel(p);
        return true;
    }
    return true;
}

// True means the character may go on into the cell's text; false means it is used up. OnKeyPress
// can swallow a character by making it null.
bool TListGrid::KeyPress(QChar& c)
{
    if (OnKeyPress) {
        OnKeyPress(c);
        if (c.isNull())
            return false;
    }
    if (c == QChar('\r')) {
        const int p = itemPos();
        bevestig();
        if (geaccepteerd == 0) {
            c = QChar();
            return false;
        }
        // Closed here because the moves below may not happen: in the last field of an item that
        // fails isgeldig the cursor stays where it is.
        if (editorShown_ && !(options_ & goAlwaysShowEditor))
            hideEditor();
        // Enter walks through the fields and then on to the next item. In the last field of item 3
        // of 3, a valid item 3 leads to a new item 4 and its first field.
        if (fieldPos() == fieldSlots() - 1) {
            if (lijst_ && lijst_->isgeldig(p - 1)) {
                if (p == itemSlots() - 1) {
                    lijst_->voegnieuwitemtoe();
                    pasgrootteaan();
                }
                moveToItem(p + 1, firstField());
            }
        } else {
            moveToItem(p, fieldPos() + 1);
        }
        c = QChar();
        return false;
    }
    if (c == QChar(27)) {
        hideEditor();
        // A refused text given up is no reason to keep an editor on every cell.
        options_ &= ~goAlwaysShowEditor;
        // With the flag at 1 bevestig has nothing to offer, and the next showEditor asks
        // OnGetEditText for the text again.
        geaccepteerd = 1;
        editRow_ = -1;
        editCol_ = -1;
        return true;
    }
    geaccepteerd = 0;
    return true;
}

void TListGrid::ownKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (const auto doel = navigatiedoel(key, mods))
        moveTo(doel->x(), doel->y());
    else if (key == Qt::Key_F2)
        showEditor();
}

void TListGrid::ownKeyPress(QChar c)
{
    if (c.isNull() || c == QChar(27) || c == QChar('\r') || c == QChar('\t'))
        return;
    if (!(options_ & goEditing))
        return;
    if (editorShown_) {
        // The grid itself had the focus: the character still belongs in the editor.
        editor_->setFocus();
        if (c == QChar('\b'))
            editor_->backspace();
        else
            editor_->insert(QString(c));
        geaccepteerd = 0;
        SetEditText(editorCol_, editorRow_, editor_->text());
        return;
    }
    showEditor();
    if (!editorShown_)
        return;
    // The character replaces the cell's text, as typing over a selected cell does.
    if (c == QChar('\b'))
        editor_->clear();
    else
        editor_->insert(QString(c));
    // Opening the editor went through GetEditText, which set the flag to 1, so the new text is
    // made pending again. Typing 5 on a cell holding 12 loads 12 selected, replaces it by 5 and
    // leaves 5 in pending_.
    geaccepteerd = 0;
    SetEditText(editorCol_, editorRow_, editor_->text());
}

void TListGrid::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (KeyDown(key, mods))
        ownKeyDown(key, mods);
    // Tab moves the focus on, out of the grid.
    QChar c = teken(*e, false);
    // The character is handled even when KeyDown returned false; that answer only stops
    // ownKeyDown.
    if (!c.isNull() && KeyPress(c))
        ownKeyPress(c);
    e->accept();
}

bool TListGrid::eventFilter(QObject* o, QEvent* e)
{
    // While the editor has the focus its keys come here first. True keeps a key from the editor,
    // false lets the editor handle it as usual.
    if (o != editor_ || e->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    const Qt::KeyboardModifiers mods = k->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    bool naargrid = gridtoets(key);
    switch (key) {
    // Plain Insert adds an item and Ctrl+Delete removes one; with other modifiers these keys stay
    // with the editor for its own text.
    case Qt::Key_Insert: naargrid = !(mods & (Qt::ControlModifier | Qt::ShiftModifier)); break;
    case Qt::Key_Delete: naargrid = ctrl; break;
    case Qt::Key_Left:
    case Qt::Key_Home:
        // Past the start of the text the cursor leaves the cell.
        naargrid = ctrl || (editor_->cursorPosition() == 0 && !editor_->hasSelectedText());
        break;
    case Qt::Key_Right:
    case Qt::Key_End:
        // With the text 12 the cell is left only from cursor position 2. A selection, as
        // showEditor makes, keeps the first press in the editor.
        naargrid = ctrl || (editor_->cursorPosition() == editor_->text().size() && !editor_->hasSelectedText());
        break;
    default: break;
    }
    if (naargrid) {
        keyPressEvent(k);
        return true;
    }
    // Characters typed in the editor make its text pending before the editor takes them.
    QChar c = editorteken(*k);
    if (!c.isNull() && !KeyPress(c))
        return true;
    return false;
}

} // namespace pm
