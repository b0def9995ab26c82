#pragma once
// Random rain on the simulation frame: the settings, the field with its cells and drops, the
// table of showers with its means row and the analyses in the shared views. One step is one
// shower.
#include <QImage>

#include "experiments/regen.h"
#include "games/gui/simframe.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace pm {

class tfunctiemodel;

class Tregenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tregenform(QWidget* parent = nullptr);
    ~Tregenform() override;

    tregen model;

    QSpinBox* LMDSpinEdit1; // rows
    QSpinBox* LMDSpinEdit2; // columns
    QSpinBox* SpinEdit3;    // drops
    QSpinBox* LMDSpinEdit4; // showers
    QLabel* cellenlabel;
    std::array<QCheckBox*, 3> kleurcellen{}; // empty, 1 point, >1 point
    std::array<QToolButton*, 3> analyseknoppen{};
    QToolButton* SpeedButton4; // a column less
    QToolButton* SpeedButton5; // a column more
    QTableView* DrawGrid1;
    QTableView* DrawGrid2;
    QWidget* PaintBox1;
    QImage veld; // the empty field

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void SpeedButton7Click(int tag);
    void tekenregen();

protected:
    std::vector<tinfohint> infohints() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void tekenstap(QPainter& p);
    void kolomgewijzigd();
    void veldgewijzigd();
    tfunctiemodel* buien_;
    tfunctiemodel* gemiddelden_;
};

} // namespace pm
