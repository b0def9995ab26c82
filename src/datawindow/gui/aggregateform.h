#pragma once
// "Aggregation of the data": the choices of datawindow/aggregatie.h. OK builds the aggregated
// data set into tweedesetup, after the launcher's save question for a changed one there.
#include <QDialog>
#include <vector>

#include "datawindow/aggregatie.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pm {

class tvariabele;

// The candidate grid: column widths 34, 102, 70 ×5, rows of 24 pixels, drawn check boxes.
class TAggregateGrid : public QWidget {
    Q_OBJECT
public:
    explicit TAggregateGrid(std::vector<tkandidaat>& kandidaten, QWidget* parent = nullptr);
    static constexpr int rijhoogte = 24;
    QRect celrect(int col, int row) const;
    void DrawGrid1MouseDown(int col, int row);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::vector<tkandidaat>& kandidaten_;
};

class Taggregateform : public QDialog {
    Q_OBJECT
public:
    explicit Taggregateform(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button1;
    TAggregateGrid* DrawGrid1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    std::vector<tkandidaat> kandidaten;
    tvariabele* aggregatievariabele = nullptr;

    // Fills the candidates and the drop-down list from huidigesetup.
    void prepareform();
    void ComboBox1Change();
    void Button1Click();
    // Builds the result; false (nothing built, the dialog stays) after Cancel or a failed save
    // of a changed data-plot set.
    bool bouw();
    void OKBtnClick();
};

// The data window's "Aggregation": shows the dialog; after a build, asks whether to look at
// the result; its modal result is 30 (the other data set) on Yes.
int toonaggregatie(QWidget* parent);

} // namespace pm
