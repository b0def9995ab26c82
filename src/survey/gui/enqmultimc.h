#pragma once
// The shape of a rank grid, questions by choices, with a preview of it. The designer builds
// and names the grid.
#include <QDialog>
#include <QWidget>

#include "survey/rangvoorbeeld.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace pm {

// Draws what rangvoorbeeld computed for the dialog's numbers.
class trangpaintbox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    int vragen = 3;
    int keuzes = 2;
    trangvoorbeeld voorbeeld() const;
    // Resizes the box to the preview when it differs.
    void pasaan();

protected:
    void paintEvent(QPaintEvent*) override;
};

class Tinsertmultimc : public QDialog {
    Q_OBJECT
public:
    explicit Tinsertmultimc(QWidget* parent = nullptr);

    int aantalvragen() const;
    int aantalkeuzes() const;
    int breedteeerstekolom() const;
    int breedteanderekolommen() const;

    QLabel* lblnCols;
    QSpinBox* rvspinedit2;
    QLabel* Label1;
    QSpinBox* RVSpinEdit1;
    QLabel* Label2;
    QSpinBox* RVSpinEdit3;
    QLabel* Label3;
    QSpinBox* RVSpinEdit4;
    QCheckBox* CheckBox1;
    QScrollArea* ScrollBox1;
    trangpaintbox* PaintBox1;
    QPushButton* BTNok;
    QPushButton* bTNCancel;

public slots:
    void RVSpinEdit1Change();
    void rvspinedit2Change();
};

} // namespace pm
