#pragma once
// The grid diagram: every route of n steps right (success, p) or up (failure, q = 1 − p) is
// produced in turn from the start corner; the end points count the routes that reach them, and
// beside the grid a routes table, a probability table or a bar chart of the successes. The
// picture is the grid mode of tgalton; one step of a run is one route.
#include "games/gui/galtonvak.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace pm {

class TroosterForm : public tgaltonvenster {
    Q_OBJECT
public:
    explicit TroosterForm(QWidget* parent = nullptr);
    ~TroosterForm() override;

    // Edit4: probability of success; LMDSpinEdit2: steps
    QLabel* Label1; // probability of success
    QGroupBox* LMDRadioGroup1;
    QButtonGroup* LMDRadioGroup1Knoppen; // ids 0 … 3: the views

    void LMDSpinEdit2Change() override;
    void LMDRadioGroup1Click();

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

    // Output hands on the grid picture itself.
    QImage uitvoerbeeld() override { return bitmap; }

protected:
    std::vector<tinfohint> infohints() override;
    QSize zichtmaat() const override;
};

} // namespace pm
