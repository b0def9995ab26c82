#pragma once
// Smoking and life expectancy on the simulation frame: the two groups' settings, the
// stem-and-leaf plot of the ages at death, the survival chart with its legend, the statistics
// table and saving. A run is made of experiments: at Step a step is one person of each group,
// at Normal and Fast a whole experiment.
#include <array>

#include "experiments/sigaret.h"
#include "games/gui/simframe.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace pm {

class Tsigaretform : public tsimframe {
    Q_OBJECT
public:
    explicit Tsigaretform(QWidget* parent = nullptr);
    ~Tsigaretform() override;

    tsigaret model;
    std::array<QSpinBox*, 2> sigaretten{};
    std::array<QRadioButton*, 4> geslacht{}; // group 1 male, female; group 2 male, female
    QWidget* stamblad;   // "Experimental results"
    QWidget* overlevingsvak; // the survival chart
    std::array<QCheckBox*, 4> legenda{}; // green, lime, fuchsia, yellow
    QGroupBox* statistiekgroep;
    QTableWidget* statistiek;
    QToolButton* SpeedButton6; // Save results experiment

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer1Timer() override;
    void onderbrbuttonClick() override;
    void bewaar();
    void schiklegenda();

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void instellinggewijzigd();
    void naexperiment();
    void tekenstamblad(QPainter& p);
    void tekenoverleving(QPainter& p);
    void schrijfstatistiek();
};

} // namespace pm
