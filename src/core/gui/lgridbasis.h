#pragma once
// What the two drawn grids share (the list grid of the dialogs and the data window's draw
// grid): the cell layout of column widths and one row height, fixed rows and columns that stay
// while the rest scrolls from TopRow and LeftCol, the cursor cell, the in-place editor placed on
// its cell, the keys that move the cursor and the default look of a cell. Editing, the mouse and
// the scroll bars' range stay with each grid.
#include <QAbstractScrollArea>
#include <QMargins>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;

namespace pm {

class TGridBasis : public QAbstractScrollArea {
    Q_OBJECT
public:
    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    int Col() const { return col_; }
    int Row() const { return row_; }
    int ColWidth(int c) const;
    int DefaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int h);
    bool EditorMode() const { return editorShown_; }
    QLineEdit* InplaceEditor() const { return editor_; }
    // The cell's rectangle on the viewport; empty when it is scrolled out of sight.
    QRect CellRect(int c, int r) const;

    std::function<void(int col, int row, const QRect& rect, QPainter& p)> OnDrawCell;
    std::function<QString(int col, int row)> OnGetEditText;
    std::function<void(int col, int row, const QString& value)> OnSetEditText;
    std::function<bool(int col, int row)> OnSelectCell;
    // Every character key of the grid and its editor, before either acts on it; a handler that
    // sets key to a null QChar drops it.
    std::function<void(QChar& key)> OnKeyPress;

protected:
    // rijen: the row count to start with; every column is 64 wide.
    TGridBasis(QWidget* parent, int kolommen, int rijen);

    QPoint cellAt(const QPoint& pos) const;
    int visibleRows() const;
    int visibleCols() const;
    // Scrolls the cursor cell into sight; true when TopRow or LeftCol moved.
    bool ensureVisible();
    virtual void updateScrollBars() = 0;
    // The vertical bar: from the fixed rows to the last screenful.
    void zetrijbalk();
    // The new column count n (already at its minimum) with the fixed columns, cursor and LeftCol
    // kept inside it.
    void zetkolommen(int n);
    void placeEditor();
    // Where Up, Down, Left, Right, PageUp, PageDown, Home and End (Ctrl: the first or last row)
    // move the cursor; nothing for other keys.
    std::optional<QPoint> navigatiedoel(int key, Qt::KeyboardModifiers mods) const;
    // The keys the editor leaves to the grid, whatever its text: up, down, page, Enter, Escape.
    static bool gridtoets(int key);
    // The character a key press types into a cell: Enter, Escape and Backspace as control
    // characters, Tab only when asked; null for others and with Ctrl.
    static QChar teken(const QKeyEvent& e, bool metTab);
    // A character typed in the editor (Backspace too) that the owner's key filter sees first.
    static QChar editorteken(const QKeyEvent& e);
    // The default look: a fixed cell on the button face, a chosen one highlighted while the grid
    // has the focus, lines right and below, then the owner's drawing clipped to the cell.
    void tekencel(QPainter& p, int c, int r, const QRect& rect, bool gekozen);
    void eigencel(QPainter& p, int c, int r, const QRect& rect);

    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

    QLineEdit* editor_;
    std::vector<int> colWidths_;
    int rowCount_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;  // first scrolled row shown below the fixed rows
    int leftCol_ = 1; // first scrolled column shown right of the fixed columns
    int rowHeight_ = 24;
    bool editorShown_ = false;
    int editorCol_ = -1; // the cell the editor is placed on
    int editorRow_ = -1;
    // The editor's inset from its cell's rectangle.
    QMargins editorinzet_;
    // Cells past the viewport's right or bottom edge have no rectangle and no position, so that a
    // grid of a million rows walks no further than a screenful.
    bool knipbijbeeld_ = false;
};

} // namespace pm
