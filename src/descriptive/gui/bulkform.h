#pragma once
// The batch-output dialog: many variables picked at once, and in one run their descriptive
// statistics (one table of all, or one per variable while the data set is divided) or their
// frequency tables sent to the printer, a text file, the clipboard or Word. It drives a hidden
// descriptive-statistics or frequency-table view, which lives only during the run.
//
// The picker is the two-list picker of datawindow/kiezers/lijstkiezer.h; the list widgets only
// show its lists. The opener (startbulk, for the views table) owns the dialog and frees it.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/summaries.h"
#include "datawindow/kiezers/lijstkiezer.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace pm {

struct toverdracht;

// The "Output to" group of the batch dialogs: "Printer", "File" (with the known file's name),
// "Clipboard", "Word"; a click sets uitvoernaar.
struct tuitvoergroep {
    QGroupBox* groep = nullptr;
    QButtonGroup* knoppen = nullptr;
    QRadioButton* items[4] = {};
    int index() const;
    void zetindex(int i);
    void bestandstekst(); // "File " + the output file's name, or "File"
};
tuitvoergroep maakuitvoergroep(QWidget* ouder, const QString& naam);

// Steps before a batch run with destination d: the file chosen and opened for the file, the
// printing right for the printer. False (nothing to output, the dialog stays open) when the
// file question was cancelled or failed, or printing is not allowed.
bool bulkbestemmingklaar(int d, tuitvoergroep& groep);

// Closes the output file the run appended to.
void sluitbulkbestand();

// A variable's place in the current data set's list (from 0), for "Original order".
std::function<std::int32_t(const tvariabele*)> plekindataset();

class TBulkForm : public QDialog {
    Q_OBJECT
public:
    explicit TBulkForm(QWidget* parent = nullptr);
    ~TBulkForm() override;

    QLabel* SrcLabel;
    QLabel* DstLabel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QToolButton* IncludeBtn;
    QToolButton* IncAllBtn;
    QToolButton* ExcludeBtn;
    QToolButton* ExAllBtn;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button3; // Original order
    QPushButton* Button4; // Alphabetic
    QStackedWidget* Notebook1;
    QCheckBox* CheckBox1; // Standard deviation
    QCheckBox* CheckBox2; // Quartiles
    QCheckBox* CheckBox3; // Percentages
    QCheckBox* CheckBox4; // Cumulative
    tuitvoergroep RadioGroup1;
    QCheckBox* checkbox5; // Show comments variable
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    std::int32_t uitvoersoort = 0; // 0 descriptive statistics, 1 frequency tables

    // The opener's steps: caption, notebook page, lists emptied, the comments box, the source
    // list, the destination.
    void prepareer(std::int32_t soort, bool gesplitst, const tnaamlijst& bron);
    std::vector<tvariabele*> selectie() const;
    tlijstkiezer& kiezer() { return kiezer_; }

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExAllBtnClick();
    void Button3Click();
    void Button4Click();
    void SetButtons();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void leeshighlight();
    void toonlijsten();
    void setlabels();
    void beschrijvendestatistiek(int d);
    void frekwentietabellen(int d);
    tlijstkiezer kiezer_;
};

// The views table's entry for the two bulk items (kind 0 and 1); its modal result.
int startbulk(toverdracht& o);

} // namespace pm
