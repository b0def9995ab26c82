#pragma once
// A read-only table whose cells are computed when they are drawn: the owner hands in how many
// rows and columns there are and what a cell and a header hold, and calls ververs after its
// data changed. Models that only show what a window computes need nothing more.
#include <QAbstractTableModel>
#include <QFont>
#include <functional>

namespace pm {

class tfunctiemodel : public QAbstractTableModel {
public:
    std::function<int()> rijen;
    std::function<int()> kolommen;
    // The cell's value for a role (DisplayRole, TextAlignmentRole, FontRole, ...); an empty
    // QVariant leaves the view's default.
    std::function<QVariant(int rij, int kolom, int rol)> cel;
    std::function<QVariant(int kolom, int rol)> kop;

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || !rijen ? 0 : rijen(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() || !kolommen ? 0 : kolommen(); }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        return cel ? cel(i.row(), i.column(), rol) : QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override
    {
        return o == Qt::Horizontal && kop ? kop(s, rol) : QVariant();
    }
    void ververs()
    {
        beginResetModel();
        endResetModel();
    }
};

inline QFont vetfont()
{
    QFont f;
    f.setBold(true);
    return f;
}

} // namespace pm
