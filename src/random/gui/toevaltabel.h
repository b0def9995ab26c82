#pragma once
// The pieces of the random-numbers window that Qt needs as classes: the results table's model
// (row 0 is the header row, as in a grid with a fixed row), its cell drawing, and the paint
// boxes of the picture and the preview.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

namespace pm {

class Ttoevalform;

class ttoevaltabel : public QAbstractTableModel {
public:
    ttoevaltabel(Ttoevalform& venster, QObject* ouder) : QAbstractTableModel(ouder), venster_(venster) {}
    int rowCount(const QModelIndex& = {}) const override { return rijen_; }
    int columnCount(const QModelIndex& = {}) const override { return kolommen_; }
    QVariant data(const QModelIndex& index, int rol) const override;
    // New row and column counts, and everything drawn again.
    void herteken(int rijen, int kolommen);

private:
    Ttoevalform& venster_;
    int rijen_ = 200;
    int kolommen_ = 11;
};

// Text 2 pixels below the cell's top; left-aligned 5 pixels in, or right-aligned 5 pixels from
// the right edge.
class ttoevalcel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
};

// A paint box: its owner paints it and follows its mouse.
class tverfvlak : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> verf;
    std::function<void(int x)> omlaag, beweeg;
    std::function<void()> omhoog;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace pm
