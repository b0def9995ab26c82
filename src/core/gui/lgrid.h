#pragma once
// A drawn grid that edits a tmylist, one item per row below one fixed header row (or, in column
// mode, one item per column right of one fixed column). The grid paints and stores nothing of
// the items itself: its owner draws the cells (OnDrawCell), hands out the text to edit
// (OnGetEditText) and validates and stores a typed text (onendedit) by setting geaccepteerd to
// 1 (accept) or leaving it 0 (refuse). A refused text keeps the editor open on its cell and the
// cursor cannot leave it. Insert adds an empty item above the current one, Ctrl+Delete removes
// the current item, Down (Right in column mode) or Enter past the last complete item appends
// one. The grid always shows one row more than the list has items; the list is never empty.
//
// With goRowMoving an item can be dragged onto another: pressed on its fixed cell (on any of its
// cells when the grid has no fixed column) and released over the other item. The grid moves
// nothing itself: onrowmoved gets both grid positions and the owner rearranges its list.
//
// The list is not owned. Items the grid removes are freed by the list.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/gui/lgridbasis.h"
#include "core/mylist.h"

namespace pm {

class TListGrid : public TGridBasis {
    Q_OBJECT
public:
    enum Option : unsigned { goEditing = 1, goAlwaysShowEditor = 2, goRowMoving = 4 };

    explicit TListGrid(QWidget* parent = nullptr);
    ~TListGrid() override;

    // The draw grid underneath. The row and column counts keep at least one; the fixed counts
    // stay below them.
    void setColCount(int n);
    void setRowCount(int n);
    void setFixedCols(int n);
    void setFixedRows(int n);
    // Moves the cursor as a click would: through SelectCell, which may refuse.
    void setCol(int c) { moveTo(c, row_); }
    void setRow(int r) { moveTo(col_, r); }
    void setColWidth(int c, int w);
    unsigned Options() const { return options_; }
    void setOptions(unsigned o);

    std::function<void()> OnEnter;

    std::function<void(int col, int row, const QString& value)> onendedit;
    std::function<void()> onrowschanged;
    std::function<void()> oninsertregel;
    std::function<void()> onverwijderregel;
    std::function<void()> onupdategrid;
    // An item dragged onto another (grid positions, items van - 1 and naar - 1).
    std::function<void(int van, int naar)> onrowmoved;
    // The system beep of a refused insert.
    std::function<void()> beep;

    // 1 while no typed text is pending or after onendedit accepted it; 0 while pending.
    std::uint8_t geaccepteerd = 1;
    // 0: items in rows (every window); 1: items in columns. Set before zetlijst.
    std::int32_t kolommodus = 0;
    tmylist* lijst() const { return lijst_; }
    int editRow() const { return editRow_; }
    int editCol() const { return editCol_; }

    void zetlijst(tmylist* lijst);
    void pasgrootteaan();
    // p is a grid position: item p - 1.
    void voegregelin(int p);
    void verwijderregel(int p);
    void bevestig();
    void endedit(int col, int row, const QString& value);
    bool SelectCell(int col, int row);
    QString GetEditText(int col, int row);
    void SetEditText(int col, int row, const QString& value);
    // What a finished drag does: a pending text is confirmed first, and a refused one stops the
    // move; positions outside the items, or equal ones, do nothing.
    void verplaatsregel(int van, int naar);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The VCL split of a key press: KeyDown for the key, KeyPress for the character it makes.
    // Each returns false when it consumed the key.
    bool KeyDown(int key, Qt::KeyboardModifiers mods);
    bool KeyPress(QChar& c);
    void ownKeyDown(int key, Qt::KeyboardModifiers mods);
    void ownKeyPress(QChar c);
    void DoEnter();

    // Item axis: rows in row mode, columns in column mode.
    int itemPos() const { return kolommodus == 0 ? row_ : col_; }
    int fieldPos() const { return kolommodus == 0 ? col_ : row_; }
    int itemSlots() const { return kolommodus == 0 ? rowCount_ : ColCount(); }
    int fieldSlots() const { return kolommodus == 0 ? ColCount() : rowCount_; }
    int firstField() const { return kolommodus == 0 ? fixedCols_ : fixedRows_; }
    void moveToItem(int item, int field);
    int itemKey() const { return kolommodus == 0 ? Qt::Key_Down : Qt::Key_Right; }

    void moveTo(int c, int r);
    void showEditor();
    void hideEditor();
    // The horizontal bar runs to the last column; the draw grid's stops where the rest fits.
    void updateScrollBars() override;
    void focusChange(QWidget* oud, QWidget* nieuw);

    tmylist* lijst_ = nullptr;
    unsigned options_ = goEditing;
    int editRow_ = -1;
    int editCol_ = -1;
    QString pending_;
    int sleepvan_ = -1; // the item position being dragged
    int sleepnaar_ = -1;
};

} // namespace pm
