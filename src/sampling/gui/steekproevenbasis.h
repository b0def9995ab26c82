#pragma once
// What the two many-samples windows share: the statistics page (sample size, number of samples,
// the variables and the twelve statistics) with its run, the dancing-samples page and the
// scatter-plot page, and the Info, Help and Close buttons. The population is huidigesetup as it
// is when the window works.
//
// A run of many samples goes in slices on a zero-interval timer, with the window's buttons
// disabled and the busy cursor; closing the window ends it without a result. The finished
// result is shown in a data window as the current data set and then freed, and the data set
// found before comes back with every case selected.
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "core/serienummer.h"
#include "core/variabele.h"
#include "output/gui/showedit.h"
#include "sampling/veelsteekproeven.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace pm {

class tballonhint;
class tsetup;

class tsteekproevenbasis : public TshoweditForm {
    Q_OBJECT
public:
    ~tsteekproevenbasis() override;

    // Components.
    QTabWidget* PageControl1;
    QWidget* TabSheet1; // dancing samples
    QWidget* TabSheet2; // dancing scatter plots
    QWidget* TabSheet3; // descriptive statistics
    QLabel* Label1;     // size of the population
    QLabel* Label2;     // "Sample size"
    QSpinBox* LMDSpinEdit1;
    QLabel* Label4; // "Number of samples"
    QSpinBox* LMDSpinEdit2;
    QLabel* Label5; // "Variables"
    QListWidget* SrcList;
    QLabel* Label6; // "Sample variable"
    QListWidget* dstList;
    QToolButton* SpeedButton1; // ">"
    QToolButton* IncAllBtn;    // ">>"
    QToolButton* ExcludeBtn;   // "<"
    QToolButton* ExAllBtn;     // "<<"
    QGroupBox* LMDCheckGroup1;
    std::array<QCheckBox*, aantalkentallen> kentalvakjes{};
    QPushButton* OKBtn;
    QLabel* Label7; // "Choose a variable"
    QListWidget* ListBox1;
    QLabel* Label8; // description of the dancing variable (first window only)
    QPushButton* BitBtn1;
    QLabel* Label9; // "Variables"
    QListWidget* ListBox2;
    QLabel* Label10; // description of the clicked variable (first window only)
    QLabel* Label12; // "Horizontal variable"
    QToolButton* IncludeBtn;
    QLabel* Label11;
    QLabel* Label13;
    QLabel* Label14; // "Vertical variable"
    QToolButton* SpeedButton2;
    QLabel* Label15;
    QLabel* Label16;
    QPushButton* BitBtn2;
    QToolButton* editorbutton;
    QToolButton* inforbutton;
    QToolButton* infobutton;
    QToolButton* BitBtn6;
    QWidget* knoppenbalk; // the bottom row; the twin adds its file buttons to it

    // The chosen variables of the dancing pages; references into huidigesetup, not owned.
    tverwijzing<tvariabele> dansvariabele;
    tverwijzing<tvariabele> horizontalevariabele;
    tverwijzing<tvariabele> verticalevariabele;
    tvariabele* dansvar() const;
    tvariabele* horizontaal() const;
    tvariabele* verticaal() const;

    virtual void prepareform();
    void setbuttons();
    void toonlabels();

    void OKBtnClick();
    void SpeedButton1Click();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    virtual void ListBox1Click();
    virtual void BitBtn1Click() = 0;
    virtual void BitBtn2Click() = 0;
    void IncludeBtnClick();
    void SpeedButton2Click();
    void ListBox2DblClick(QListWidgetItem* item);
    virtual void ListBox2Click() {}
    void inforbuttonClick();
    void infobuttonClick();
    void BitBtn6Click();

    // The statistics page as a widget, whichever place it has in the notebook.
    bool opstatistiekpagina() const;
    // While a run of many samples goes on.
    bool bezig() const { return run_ != nullptr; }
    QPointer<tballonhint> ballon;

    // The beep of a third double click on the scatter-plot list; tests count it.
    static std::function<void()>& beep();

protected:
    explicit tsteekproevenbasis(QWidget* parent);
    void FormCreate();
    // The part of prepareform on a current data set.
    void preparemetset();
    // The data set in a data window as the current data set for as long as it is shown; the data
    // set found before comes back afterwards, on every way out.
    void toonindatavenster(std::unique_ptr<tsetup> set, bool resultaat);
    void done(int result) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The twin's own buttons, off during a run.
    virtual void zetextraknoppen(bool) {}

private:
    void stapslice();
    void stoprun();
    void zetbediening(bool aan);

    std::unique_ptr<tveelsteekproeven> run_;
    QTimer runtimer_;
};

// The variable of huidigesetup an item of the windows' lists stands for; none when it is not
// (or no longer) one of its variables.
tvariabele* variabelevan(const QListWidgetItem* item);

} // namespace pm
