#pragma once
// Smoking and life expectancy on the simulation frame: the two groups' settings, the
// stem-and-leaf plot of the ages at death, the survival chart with its legend, the statistics
// table and saving. A run is made of experiments: at Step a step is one person of each group,
// at Normal and Fast a whole experiment.
#include <array>

#include "experiments/sigaret.h"
#include "experiments/sigaretbeeld.h"
#include "games/gui/simframe.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace pm {

class Tsigaretform : public tsimframe {
    Q_OBJECT
public:
    explicit Tsigaretform(QWidget* parent = nullptr);
    ~Tsigaretform() override;

    tsigaret model;
    std::array<QSpinBox*, 2> sigaretten{};
    std::array<QRadioButton*, 4> geslacht{};                // group 1 male, female; group 2 male, female
    QWidget* stamblad;                                      // "Experimental results"
    QWidget* overlevingsvak;                                // the survival chart, the legend's check boxes on it
    std::array<QCheckBox*, sigaretlegendaposten> legenda{}; // green, lime, fuchsia, yellow
    QGroupBox* statistiekgroep;
    QWidget* statistiek;       // the statistics table
    QToolButton* SpeedButton6; // Save results experiment

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void Timer1Timer() override;
    void onderbrbuttonClick() override;
    void bewaar();
    void schiklegenda();

    // The pictures as the window lays them out for its current state and boxes.
    tsigaretstamvorm stamvorm(const ttekstmaat& maat) const;
    tsigaretoverlevingsvorm overlevingsvorm(const ttekstmaat& maat) const;
    tsigaretstatistiekvorm statistiekvorm(const ttekstmaat& maat) const;

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void instellinggewijzigd();
    void naexperiment();
    void schrijfstatistiek();
};

} // namespace pm
