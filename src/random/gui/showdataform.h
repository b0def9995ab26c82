#pragma once
// The experiment data view: the current data set as a plain grid, record numbers down the left
// and variable names along the top, no editing.
#include <QDialog>

class QTableWidget;

namespace pm {

class Tshowdataform : public QDialog {
    Q_OBJECT
public:
    explicit Tshowdataform(QWidget* parent = nullptr);
    ~Tshowdataform() override;

    QTableWidget* DrawGrid1;

    // Sizes the grid to the current data set: a header row and column besides its cells.
    void prepareform();
};

} // namespace pm
