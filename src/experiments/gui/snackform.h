#pragma once
// The fast-food shop on the simulation frame: the settings, the two walk-on grids, the
// counters with their bars and the clock. One step is one simulated minute.
#include <array>

#include "experiments/snackbar.h"
#include "games/gui/simframe.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace pm {

class Tshowsnackform : public tsimframe {
    Q_OBJECT
public:
    explicit Tshowsnackform(QWidget* parent = nullptr);
    ~Tshowsnackform() override;

    tsnackbar model;

    QSpinBox* SpinEdit1; // customers per 5 minutes
    QSpinBox* SpinEdit2; // service time
    QSpinBox* SpinEdit3; // staff
    std::array<QTableWidget*, 2> grids{};
    QLabel* rijlabel;
    QLabel* werklabel;
    QLabel* vrijlabel;
    std::array<QWidget*, 3> balken{}; // queue, at work, not at work
    QWidget* klokpaneel;
    QLabel* lengtelabel;
    QLabel* geholpenlabel;
    QLabel* wachtlabel;
    QLabel* doorgelopenlabel;
    QLabel* gewerktlabel;
    QLabel* nietgewerktlabel;

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void schrijflabels();
    void tekenklok();

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void instellingenaan(bool aan);
    void cellgewijzigd(int grid, int rij, int kolom);
};

} // namespace pm
