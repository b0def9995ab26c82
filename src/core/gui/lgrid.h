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
#include <QAbstractScrollArea>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/mylist.h"

class QLineEdit;

namespace pm {

class TListGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum Option : unsigned { goEditing = 1, goAlwaysShowEditor = 2, goRowMoving = 4 };

    explicit TListGrid(QWidget* parent = nullptr);
    ~TListGrid() override;

    // The draw grid underneath.
    int ColCount() const { return colCount_; }
    void setColCount(int n);
    int RowCount() const { return rowCount_; }
    void setRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the cursor as a click would: through SelectCell, which may refuse.
    void setCol(int c) { moveTo(c, row_); }
    void setRow(int r) { moveTo(col_, r); }
    int ColWidth(int c) const;
    void setColWidth(int c, int w);
    int DefaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int h);
    unsigned Options() const { return options_; }
    void setOptions(unsigned o);
    bool EditorMode() const;
    QLineEdit* InplaceEditor() const { return editor_; }
    QRect CellRect(int c, int r) const;

    std::function<void(int col, int row, const QRect& rect, QPainter& p)> OnDrawCell;
    std::function<QString(int col, int row)> OnGetEditText;
    std::function<void(int col, int row, const QString& value)> OnSetEditText;
    std::function<bool(int col, int row)> OnSelectCell;
    std::function<void()> OnEnter;
    // Every character key of the grid and its editor, before either acts on it; a handler that
    // sets key to a null QChar drops it.
    std::function<void(QChar& key)> OnKeyPress;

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
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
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
    int itemSlots() const { return kolommodus == 0 ? rowCount_ : colCount_; }
    int fieldSlots() const { return kolommodus == 0 ? colCount_ : rowCount_; }
    int firstField() const { return kolommodus == 0 ? fixedCols_ : fixedRows_; }
    void moveToItem(int item, int field);
    int itemKey() const { return kolommodus == 0 ? Qt::Key_Down : Qt::Key_Right; }

    void moveTo(int c, int r);
    void showEditor();
    void hideEditor();
    void placeEditor();
    void ensureVisible();
    void updateScrollBars();
    int visibleRows() const;
    int visibleCols() const;
    QPoint cellAt(const QPoint& pos) const;
    void focusChange(QWidget* oud, QWidget* nieuw);

    tmylist* lijst_ = nullptr;
    QLineEdit* editor_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;  // first scrolled row shown below the fixed rows
    int leftCol_ = 1; // first scrolled column shown right of the fixed columns
    int rowHeight_ = 24;
    std::vector<int> colWidths_;
    unsigned options_ = goEditing;
    bool editorShown_ = false;
    int editorCol_ = -1; // the cell the editor is placed on
    int editorRow_ = -1;
    int editRow_ = -1;
    int editCol_ = -1;
    QString pending_;
    int sleepvan_ = -1; // the item position being dragged
    int sleepnaar_ = -1;
};

} // namespace pm
