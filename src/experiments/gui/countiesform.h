#pragma once
// The law of small numbers: the counties with their simulated cases, sortable by any column,
// and the three groups by percentage with their average populations.
#include "experiments/counties.h"
#include "games/gui/simframe.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace pm {

class tfunctiemodel;
class tkansedit;

class Tcountiesform : public tsimframe {
    Q_OBJECT
public:
    explicit Tcountiesform(QWidget* parent = nullptr);
    ~Tcountiesform() override;

    tcounties model;
    tkansedit* SpinEdit1;  // model percentage
    QSpinBox* SpinEdit2;   // T
    QPushButton* Button2;  // Simulate
    QTableView* DrawGrid1; // counties
    QTableView* DrawGrid2; // groups
    QLabel* geentabel;

    void prepareform();
    void Button2Click();
    void DrawGrid1MouseDown(int kolom);

    // No run of its own.
    bool startsimuleren() override { return false; }
    void stopsimuleren() override {}
    void volgendestap(bool) override {}

protected:
    std::vector<tinfohint> infohints() override;

private:
    void ververs();
    tfunctiemodel* counties_;
    tfunctiemodel* groepen_;
};

} // namespace pm
