#pragma once
// The grid diagram: every route of n steps right (success, p) or up (failure, q = 1 − p) is
// produced in turn from the start corner; the end points count the routes that reach them, and
// beside the grid a routes table, a probability table or a bar chart of the successes. The
// picture is the grid mode of tgalton; one step of a run is one route.
#include <QImage>
#include <memory>

#include "games/gui/galtonvak.h"
#include "games/gui/simframe.h"
#include "games/varsgalton.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace pm {

class TroosterForm : public tsimframe {
    Q_OBJECT
public:
    explicit TroosterForm(QWidget* parent = nullptr);
    ~TroosterForm() override;

    void prepareform();

    QImage bitmap;
    std::unique_ptr<tgalton> model;

    QLabel* Label1; // probability of success
    QLineEdit* Edit4;
    trijenspin* LMDSpinEdit2; // steps
    QGroupBox* LMDRadioGroup1;
    QButtonGroup* LMDRadioGroup1Knoppen; // ids 0 … 3: the views
    QScrollArea* ScrollBox1;
    QWidget* PaintBox3;

    bool lopend = false;
    bool bezigmettekenen = false, tekenenwacht = false;

    void updategalton();
    void tekengalton();
    void LMDSpinEdit2Change();
    void Edit4Change();
    void LMDRadioGroup1Click();

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

    // Output hands on the grid picture itself.
    QImage uitvoerbeeld() override { return bitmap; }

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace pm
