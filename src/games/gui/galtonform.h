#pragma once
// The Galton board window: balls fall from "START" through the rows of pins into the bins;
// counts, percentages and theory as a table under the bins or as a bar chart. The board is
// the board mode of tgalton; p there is the chance of falling to the left.
#include "games/gui/galtonvak.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace pm {

class Tgaltonform : public tgaltonvenster {
    Q_OBJECT
public:
    explicit Tgaltonform(QWidget* parent = nullptr);
    ~Tgaltonform() override;

    // LMDSpinEdit2: rows; Edit4: probability of falling to the right
    QSpinBox* LMDSpinEdit1;     // balls
    QRadioButton* RadioButton1; // Count
    QRadioButton* RadioButton2; // Graph
    QCheckBox* CheckBox1;       // Theory
    QPushButton* foutbutton;    // the red error button

    void updategalton() override;
    void tekengalton() override;
    void LMDSpinEdit2Change() override;
    void LMDSpinEdit1Change();
    void RadioButton1Click();
    void CheckBox1Click();

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

protected:
    std::vector<tinfohint> infohints() override;
    long double kansvan(long double getoond) const override;
    QSize zichtmaat() const override;
    void nagrootte() override;
};

} // namespace pm
