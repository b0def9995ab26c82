#pragma once
// The batch cross-table dialog: several row and several column variables, and in one run the
// cross table of every row variable against every column variable, in list order, sent to the
// printer, a text file, the clipboard or Word. A hidden cross-table window is its engine; its
// prepareform never runs and its "Chi-square" stays unchecked, so the output has no chi-square
// lines.
//
// The picker is the two-list picker of datawindow/kiezers/lijstkiezer.h with two target lists
// that take copies: the available list never shrinks and a target holds each variable once.
// The opener (starttweebulk, for the views table) owns the dialog and frees it.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/summaries.h"
#include "datawindow/kiezers/lijstkiezer.h"
#include "descriptive/gui/bulkform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace pm {

struct toverdracht;

class Ttweebulkform : public QDialog {
    Q_OBJECT
public:
    static constexpr int rijen = 1, kolommen = 2; // the picker's target lists

    explicit Ttweebulkform(QWidget* parent = nullptr);
    ~Ttweebulkform() override;

    QLabel* SrcLabel;
    QListWidget* SrcList;
    QLabel* DstLabel;
    QListWidget* DstList; // row variables
    QLabel* Label2;
    QListWidget* dstlist1; // column variables
    QToolButton* IncludeBtn;
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QLabel* Label1;
    QGroupBox* RadioGroup1; // content
    QButtonGroup* inhoudknoppen;
    QWidget* Panel2;
    QGroupBox* RadioGroup2; // Divide
    QButtonGroup* groepknoppen;
    QCheckBox* CheckBox1; // Subtotals
    tuitvoergroep LMDRadioGroup1;
    QPushButton* Button3; // Original order
    QPushButton* Button4; // Alphabetic
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    std::int32_t uitvoersoort = 0;

    // The opener's steps after the lists are emptied: the source list, the split's panels, the
    // destination.
    void prepareer(bool gesplitst, const tnaamlijst& bron);
    tlijstkiezer& kiezer() { return kiezer_; }

    // ">", "<", ">>", "<<" towards or from target list doel (rijen or kolommen).
    void neemop(int doel);
    void laatvallen(int doel);
    void allesnaar(int doel);
    void allesterug(int doel);
    void Button3Click();
    void Button4Click();
    void SetButtons();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QListWidget* lijstwidget(int nr) const;
    void leeshighlight();
    void toonlijsten();
    tlijstkiezer kiezer_;
};

int starttweebulk(toverdracht& o);

} // namespace pm
