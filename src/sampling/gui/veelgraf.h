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

#include "output/gui/showedit.h"
#include "sampling/gui/dansvenster.h"
#include "sampling/veelgrafbeeld.h"
#include "sampling/veelgrafmodel.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace pm {

class Dataplotwissel;
class tsetup;
class tvariabele;
class Tppnform;
struct toverdracht;

class Tveelgrafform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tveelgrafform(QWidget* parent = nullptr);
    ~Tveelgrafform() override;

    static constexpr std::int32_t helpcontext = 310;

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
    QPushButton* Button1;      // "Variable"
    QPushButton* Speedbutton1; // "Classes"
    QPushButton* Button5;      // "Divide"
    QPushButton* toonButton;   // "Show file"
    QToolButton* BitBtn9;      // Open file and select variable
    QToolButton* BitBtn4;      // Output
    QToolButton* BitBtn2;      // Word
    QToolButton* editorbutton;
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
    void StartbuttonClick();
    void StopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    void Timer2Timer();
    void pauzetimerTimer();
    void Button1Click();
    void SpeedButton1Click();
    void Button5Click();
    void toonButtonClick();
    void BitBtn9Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void helpbtnClick();
    void CheckBoxClick();

    void knoppenaan();
    void knoppenuit();
    void zetknoppen();
    // Draws the views into their bitmaps and onto the paint boxes.
    void tekenverdeling();
    void tekensample();
    // The client area as a picture (Output).
    QImage momentopname();

    // The guard that holds the data-plot set current; none before prepareform and after close.
    bool houdtdataplotset() const { return wissel_ != nullptr; }

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormCreate();
    void FormResize();
    void FormClose();
    void pasbedieningtoe();
    void dataknoppen();
    void pastimerstoe();
    void leesopties();
    void boxplotkeuze();
    void nieuwevariabele(tvariabele* v, std::unique_ptr<tindeling> ind);
    bool varinset(const tvariabele* v) const;

    std::unique_ptr<Dataplotwissel> wissel_;
    tvariabele* gegeven_ = nullptr;
    std::unique_ptr<tindeling> gegevenindeling_;
    bool gesloten_ = false;
    QImage steekproefbeeld_; // the sample picture with the dots landed so far
};

// A prepared copy of the variable's class definition, its count for classes never designed by
// the given rule.
std::unique_ptr<tindeling> dansindeling(tsetup& set, tvariabele& v, std::int32_t (*regel)(std::int32_t));

// The data window's command: a variable of the current data set in the chooser, then the
// window with it, modal.
int dansendestart(toverdracht& o);

} // namespace pm
