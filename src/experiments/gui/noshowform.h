#pragma once
// Overbooking on the simulation frame: the settings, the flights table, the totals and the
// expected-loss graph. One step is one flight.
#include <array>

#include "experiments/noshow.h"
#include "games/gui/simframe.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace pm {

class tfunctiemodel;

class Tshownoshowform : public tsimframe {
    Q_OBJECT
public:
    explicit Tshownoshowform(QWidget* parent = nullptr);
    ~Tshownoshowform() override;

    tnoshow model;

    QSpinBox* LMDSpinEdit1; // k, tickets beyond the seats
    QSpinBox* LMDSpinEdit2; // no-show percentage
    QSpinBox* LMDSpinEdit3; // compensation
    QSpinBox* LMDSpinEdit4; // revenue
    QSpinBox* LMDSpinEdit5; // seats
    QGroupBox* instellingen;
    QGroupBox* resultaten;
    std::array<QLabel*, 5> resultaatlabels{};
    QTableView* DrawGrid1;
    QWidget* PaintBox1;

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void afsluitensimuleren() { StopbuttonClick(); }
    void schrijflabels();

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void instellingenaan(bool aan);
    void instellinggewijzigd();
    tfunctiemodel* vluchten_;
};

} // namespace pm
