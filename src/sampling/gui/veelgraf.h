#pragma once
// The dancing-samples window (menu code 5051): a population of one variable of the data-plot
// set as bars and box plots per group, and one simple random sample after another, whose dots
// fall into place. While it is open the data-plot set is the current data set; the window holds
// the launcher's guard from prepareform to its close, and every case gets back the selection it
// had when the window took the data set.
//
// An opener that hands a variable calls neemvariabele before prepareform; the variable is used
// only when it belongs to the data set the window works on.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "sampling/gui/dansform.h"
#include "sampling/gui/dansvenster.h"
#include "sampling/veelgrafbeeld.h"
#include "sampling/veelgrafmodel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace pm {

class tsetup;
class tvariabele;
class Tppnform;
struct toverdracht;

// Its run lives in the model, with a second timer and a pause for the falling dots, where the
// scatter-plots window steps a plain tsimstand; so the run handlers stay in each window.
class Tveelgrafform : public Tdansform {
    Q_OBJECT
public:
    explicit Tveelgrafform(QWidget* parent = nullptr);
    ~Tveelgrafform() override;

    static constexpr std::int32_t helpcontext = 310;

    QPushButton* Button1;      // "Variable"
    QPushButton* Speedbutton1; // "Classes"
    QPushButton* Button5;      // "Divide"
    QToolButton* helpbtn;
    QToolButton* okbtn;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox2; // population bars
    QCheckBox* CheckBox3; // population box plot
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QSpinBox* LMDSpinEdit2;
    QCheckBox* CheckBox4; // sample bars
    QCheckBox* CheckBox5; // sample box plot
    QCheckBox* CheckBox6; // dot plot
    QCheckBox* CheckBox1; // Show memory
    tdansvak* PaintBox1;
    tdansvak* PaintBox2;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* pauzetimer; // the second after a fall, single-shot

    tveelgrafmodel model;
    tdanstekening tekening;

    void neemvariabele(tvariabele* v, std::unique_ptr<tindeling> indeling);
    void prepareform();

    // Handlers.
    void StartbuttonClick() override;
    void StopbuttonClick() override;
    void onderbrbuttonClick() override;
    void SpeedButton0Click(std::int32_t tag) override;
    void Timer1Timer();
    void Timer2Timer();
    void pauzetimerTimer();
    void Button1Click();
    void SpeedButton1Click();
    void Button5Click();
    void toonButtonClick() override;
    void BitBtn9Click() override;
    void BitBtn4Click() override;
    void BitBtn2Click() override;
    void CheckBoxClick();

    void knoppenaan();
    void knoppenuit();
    void zetknoppen();
    // Draws the views into their bitmaps and onto the paint boxes.
    void tekenverdeling();
    void tekensample();
    // The client area as a picture (Output).
    QImage momentopname();

protected:
    void sluitrun() override;

private:
    void FormCreate();
    void pasbedieningtoe();
    void dataknoppen();
    void pastimerstoe();
    void leesopties();
    void boxplotkeuze();
    void nieuwevariabele(tvariabele* v, std::unique_ptr<tindeling> ind);
    bool varinset(const tvariabele* v) const;

    tvariabele* gegeven_ = nullptr;
    std::unique_ptr<tindeling> gegevenindeling_;
    QImage steekproefbeeld_; // the sample picture with the dots landed so far
};

// A prepared copy of the variable's class definition, its count for classes never designed by
// the given rule.
std::unique_ptr<tindeling> dansindeling(tsetup& set, tvariabele& v, std::int32_t (*regel)(std::int32_t));

// The data window's command: a variable of the current data set in the chooser, then the
// window with it, modal.
int dansendestart(toverdracht& o);

} // namespace pm
