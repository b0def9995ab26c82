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
#include "output/gui/showedit.h"
#include "sampling/gui/dansvenster.h"
#include "sampling/veelplotsbeeld.h"
#include "sampling/veelplotsmodel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace pm {

class Dataplotwissel;
class tvariabele;
struct toverdracht;

class Tveelplotsform : public TshoweditForm, public tsimhaken {
    Q_OBJECT
public:
    explicit Tveelplotsform(QWidget* parent = nullptr);
    ~Tveelplotsform() override;

    static constexpr std::int32_t helpcontext = 312;

    QWidget* Panel2;
    QWidget* Panel7;
    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* doorgaanbutton;
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* Stopbutton;
    QButtonGroup* snelheidsknoppen;
    QPushButton* toonButton; // "Show file"
    QToolButton* BitBtn9;    // Open file and select variables
    QToolButton* BitBtn4;    // Output
    QToolButton* BitBtn2;    // Word
    QToolButton* editorbutton;
    QToolButton* HelpBtn;
    QToolButton* OKBtn; // Close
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
    void StartbuttonClick();
    void StopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn5Click();
    void toonButtonClick();
    void BitBtn9Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void HelpBtnClick();

    // The run frame's hooks.
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void standgewijzigd() override;

    bool houdtdataplotset() const { return wissel_ != nullptr; }

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormCreate();
    void FormResize();
    void FormClose();
    void pasbedieningtoe();
    bool varinset(const tvariabele* v) const;
    tveelplotsopties opties() const;
    bool veeldecimalen() const;

    std::unique_ptr<Dataplotwissel> wissel_;
    tvariabele* gegevenx_ = nullptr;
    tvariabele* gegeveny_ = nullptr;
    bool gesloten_ = false;
};

// The data window's command: a pair of the current data set in the two-variable chooser, then
// the window, modal.
int dansendeplotsstart(toverdracht& o);

} // namespace pm
