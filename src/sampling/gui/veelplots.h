#pragma once
// The dancing-scatter-plots window (menu code 5052): the pairs of two variables of the data-plot
// set as a population with its least-squares line, and one simple random sample of pairs after
// another with its own line, over the grey lines of the last samples on request. Every step
// writes a row of regression results into the run's data set, which "Data analysis" shows.
//
// While it is open the data-plot set is the current data set: the window holds the launcher's
// guard from prepareform to its close (nested inside the launcher's own for code 5052), and
// every case gets back the selection it had when the window took the data set. An opener that
// hands a pair calls neempaar before prepareform; the pair is used only when both variables
// belong to the data set the window works on.
#include <QImage>
#include <memory>

#include "core/assen.h"
#include "core/simstand.h"
#include "sampling/gui/dansform.h"
#include "sampling/gui/dansvenster.h"
#include "sampling/veelplotsbeeld.h"
#include "sampling/veelplotsmodel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace pm {

class tvariabele;
struct toverdracht;

// Steps a plain tsimstand through its hooks, where the dancing-samples window's run lives in its
// model with falling dots; so the run handlers stay in each window.
class Tveelplotsform : public Tdansform, public tsimhaken {
    Q_OBJECT
public:
    explicit Tveelplotsform(QWidget* parent = nullptr);
    ~Tveelplotsform() override;

    static constexpr std::int32_t helpcontext = 312;

    QToolButton* HelpBtn;
    QToolButton* OKBtn;   // Close
    QGroupBox* GroupBox4; // horizontal variable
    QComboBox* ComboBox1;
    QGroupBox* GroupBox1; // vertical variable
    QComboBox* ComboBox2;
    QGroupBox* GroupBox2; // the population's regression
    QLabel* Label2;       // its equation
    QLabel* Label22;      // "Number of pairs "
    QLabel* Label25;      // the number
    QCheckBox* CheckBox2; // "Regression line"
    QGroupBox* GroupBox5; // the simulation
    QLabel* Label7;       // "Sample size"
    QSpinBox* LMDSpinEdit2;
    QLabel* Label1;       // the sample's equation
    QCheckBox* CheckBox1; // "Show memory"
    QGroupBox* GroupBox3; // analysis
    QPushButton* BitBtn5; // "Data analysis"
    tdansvak* PaintBox2;
    QTimer* Timer1;

    tveelplotsmodel model;
    tsimstand stand;
    t_assen assen;
    tveelplotsbeeld tekening; // what the last drawing placed
    QImage beeld;

    void neempaar(tvariabele* x, tvariabele* y);
    void prepareform();
    void soortscherm();
    void enablescherm();
    void disablescherm();
    void berekenpopulatie();
    void tekensample();

    // Handlers.
    void ComboBox1Change();
    void ComboBox2Change();
    void StartbuttonClick() override;
    void StopbuttonClick() override;
    void onderbrbuttonClick() override;
    void SpeedButton0Click(std::int32_t tag) override;
    void Timer1Timer();
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn5Click();
    void toonButtonClick() override;
    void BitBtn9Click() override;
    void BitBtn2Click() override;
    void BitBtn4Click() override;

    // The run frame's hooks.
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void standgewijzigd() override;

protected:
    void sluitrun() override;

private:
    void FormCreate();
    void pasbedieningtoe();
    bool varinset(const tvariabele* v) const;
    tveelplotsopties opties() const;
    bool veeldecimalen() const;

    tvariabele* gegevenx_ = nullptr;
    tvariabele* gegeveny_ = nullptr;
};

// The data window's command: a pair of the current data set in the two-variable chooser, then
// the window, modal.
int dansendeplotsstart(toverdracht& o);

} // namespace pm
