#pragma once
// Randomised response on the simulation frame: the settings, the bars of the current
// experiment, the table of experiments, their statistics, the expected counts, the table
// handed to the table-and-tree tool, and saving. A run is made of experiments: at Step a step
// is one interview, at Normal and Fast one whole experiment.
#include <array>

#include "experiments/rr.h"
#include "games/gui/simframe.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace pm {

class tnumberedit;
class tfunctiemodel;

class Trrform : public tsimframe {
    Q_OBJECT
public:
    explicit Trrform(QWidget* parent = nullptr);
    ~Trrform() override;

    trr model;
    trrparameters par; // as the settings read now

    QGroupBox* instellingen;
    QSpinBox* SpinEdit1; // Number interviewed
    tnumberedit* Edit2;  // Probability of real Yes
    QLineEdit* Edit3;    // Percentage alternative questions
    tnumberedit* Edit4;  // Probability alternative Yes
    QGroupBox* experimentgroep;
    QWidget* PaintBox1;
    QTableView* DrawGrid1; // the experiments
    QGroupBox* statistiek;
    std::array<QLabel*, 4> statistieklabels{}; // Mean, SD, Minimum, Maximum
    QGroupBox* verwachtgroep;
    QTableView* DrawGrid2;     // the expected values
    QPushButton* Button1;      // Table and tree
    QToolButton* SpeedButton6; // Save

    void prepareform();
    void goedeparameters();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer1Timer() override;
    void onderbrbuttonClick() override;
    void maaklabels();
    void Button1Click();
    void SpeedButton6Click();

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tekenworpen(QPainter& p);
    void naondervraag();
    void instellingenaan(bool aan);
    tfunctiemodel* experimenten_;
    tfunctiemodel* verwacht_;
};

} // namespace pm
