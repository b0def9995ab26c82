#pragma once
// A drawn grid in the manner of a draw grid: its owner paints every cell, hands out the text to
// edit and takes the finished text. Only the visible cells are painted, so a million rows cost
// no more than a screenful. Fixed columns and the fixed header row stay in place while the rest
// scrolls; columns can be resized by dragging a header border, never moved; rows keep one height.
//
// The in-place editor takes a typed text, red while it is longer than a case's text holds (the
// rest is not kept); the owner gets it (OnSetEditText) when the cell is
// left, by Enter, a move or a click elsewhere. OnKeyPress sees every character first and may
// consume it by clearing it.
#include <QString>
#include <functional>

#include "core/gui/lgridbasis.h"

namespace pm {
// Red, with the reason as its tool tip, while a text of lengte characters is more than a case's
// text holds; as it was otherwise.
void markeerlengte(QWidget& editor, qsizetype lengte);
} // namespace pm

namespace pm {

class TDrawGrid : public TGridBasis {
    Q_OBJECT
public:
    explicit TDrawGrid(QWidget* parent = nullptr);
    ~TDrawGrid() override;

    // At least two columns, and a row below the header rows.
    void setColCount(int n);
    void setRowCount(int n);
    void setFixedCols(int n);
    // 1 (a header row, the default), 0, or more header rows.
    void setFixedRows(int n);
    // Off: no background, lines or highlight of the grid's own; the owner draws it all on the
    // button face colour.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void setDefaultDrawing(bool aan);
    // Off: a header border does not resize its column; the owner's mouse hooks may.
    bool ColResizing() const { return colResizing_; }
    void setColResizing(bool aan) { colResizing_ = aan; }
    void setCol(int c) { moveTo(c, row_); }
    void setRow(int r) { moveTo(col_, r); }
    void setCell(int c, int r) { moveTo(c, r); }
    void setColWidth(int c, int w);
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void setTopRow(int r);
    void setLeftCol(int c);
    using TGridBasis::cellAt;

    bool editing() const { return editing_; }
    void setEditing(bool aan);
    // Ends editing: hands over the editor's text (commit) or drops it.
    void endEdit(bool commit);

    // Whole row or whole column selected (-1 none), drawn highlighted.
    int selectedRow = -1;
    int selectedCol = -1;

    std::function<void(Qt::MouseButton button, int col, int row, const QPoint& pos)> OnMouseDown;
    std::function<void(int col, int row)> OnDblClick;
    std::function<void()> OnTopLeftChanged;
    // Every key press first; true consumes it (the grid does not move).
    std::function<bool(int key)> OnKeyDown;
    std::function<void(Qt::MouseButtons buttons, const QPoint& pos)> OnMouseMove;
    std::function<void(Qt::MouseButton button, const QPoint& pos)> OnMouseUp;
    // Drawn over the cells, unclipped: a marker line while dragging.
    std::function<void(QPainter& p)> OnPaintOverlay;
    // A column width the user dragged.
    std::function<void(int col)> OnColumnResized;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void moveTo(int c, int r);
    void showEditor(const QString& start, bool replace);
    // No further than the first column from which the rest fits: all of it fitting hides the bar.
    void updateScrollBars() override;
    int resizeBorderAt(const QPoint& pos) const;
    void handleChar(QChar c);

    bool defaultDrawing_ = true;
    bool colResizing_ = true;
    bool editing_ = true;
    int dragCol_ = -1;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
};

} // namespace pm
