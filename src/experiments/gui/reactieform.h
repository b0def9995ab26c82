#pragma once
// The reaction-time experiment: a series of attempts, each waiting a random time for its target
// (a growing disc answered with Space, or a picture button clicked with the mouse), timed by
// the stopwatch. The results of all experiments stay until deleted.
#include <QImage>
#include <memory>

#include "experiments/reactie.h"
#include "experiments/gui/experimentknoppen.h"
#include "experiments/stopwatch.h"
#include "games/gui/simframe.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace pm {

class tsetup;

class TreactieForm : public tsimframe {
    Q_OBJECT
public:
    explicit TreactieForm(QWidget* parent = nullptr);
    ~TreactieForm() override;

    treactiemodel model;
    std::unique_ptr<tsetup> experimentset;
    TStopWatch stopwatch;
    bool actief = false;
    bool wachten = false;
    bool getoond = false;
    bool muispoging = false;
    std::int32_t tikken = 0, wachttikken = 0;
    std::int64_t verschijntijd = 0; // simklok
    std::int32_t straal = 8, middenx = 0, middeny = 0;

    QToolButton* wisbutton;    // "Delete results so far"
    QToolButton* bewaarbutton; // "Save results"
    QGroupBox* GroupBox1;      // Settings
    QLabel* Label1;            // "Number of plays"
    QSpinBox* SpinEdit1;
    QCheckBox* CheckBox1; // Space bar
    QCheckBox* CheckBox2; // Mouse
    QComboBox* spelerlijst;
    QLabel* pogingLabel;
    QLabel* klokpaneel;
    QPushButton* startknop;
    QTableWidget* StringGrid1;
    QPushButton* analyseknop;
    QPushButton* dataknop;
    QWidget* tekenpaneel;
    QWidget* PaintBox1;
    QToolButton* muisknop;
    QTimer* Timer2;
    // Redraws the disc and the clock while the target is shown, in place of an idle handler.
    QTimer* verversing;

    void prepareform();
    // "Start experiment"; the frame's Begin is hidden here.
    bool startsimuleren() override;
    void startvolgendeworp();
    void Timer1Timer() override;
    void toonstraal();
    // Space while an experiment runs.
    void spatie();
    void valsestart();
    void afrondenworp();
    void stopsimuleren() override;
    void volgendestap(bool) override {}
    void geefmelding();
    void wisresultaten();
    void schrijfgrid();
    void bewaarexperiment();
    void data();
    void analyse();
    // The drawing area's layout for its size.
    void schikken();

protected:
    std::vector<tinfohint> infohints() override;
    QWidget* hoofdfocus() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void tekenschijf();
    void nieuwbeeld();
    QImage beeld_; // the paint box's picture
    texperimentspatie spatietoets_;
};

} // namespace pm
