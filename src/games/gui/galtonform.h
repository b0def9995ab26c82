#pragma once
// The Galton board window: balls fall from "START" through the rows of pins into the bins;
// counts, percentages and theory as a table under the bins or as a bar chart. The board is
// the board mode of tgalton; p there is the chance of falling to the left.
#include <QImage>
#include <memory>

#include "games/gui/galtonvak.h"
#include "games/gui/simframe.h"
#include "games/varsgalton.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace pm {

class Tgaltonform : public tsimframe {
    Q_OBJECT
public:
    explicit Tgaltonform(QWidget* parent = nullptr);
    ~Tgaltonform() override;

    void prepareform();

    QImage bitmap;
    std::unique_ptr<tgalton> model;

    trijenspin* LMDSpinEdit2;   // rows
    QSpinBox* LMDSpinEdit1;     // balls
    QLineEdit* Edit4;           // probability of falling to the right
    QRadioButton* RadioButton1; // Count
    QRadioButton* RadioButton2; // Graph
    QCheckBox* CheckBox1;       // Theory
    QPushButton* foutbutton;    // the red error button
    QScrollArea* ScrollBox1;
    QWidget* PaintBox3;

    bool lopend = false;
    bool bezigmettekenen = false, tekenenwacht = false;

    void updategalton();
    void tekengalton();
    void LMDSpinEdit2Change();
    void LMDSpinEdit1Change();
    void Edit4Change();
    void RadioButton1Click();
    void CheckBox1Click();

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace pm
