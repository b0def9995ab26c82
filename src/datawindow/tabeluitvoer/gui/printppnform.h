#pragma once
// "Selection of variables for output": the user picks variables and their order, whether only
// the selected records take part, and the destination; OK sends the data table to the rich-text
// output window or the word processor and keeps the window open for more output.
//
// One instance, printppnform, made at program start. The data window fills it and shows it:
//
//   printppnform->vul(shown variables);  // empties both lists, destination from uitvoernaar
//   printppnform->exec();
#include <QDialog>
#include <QPointer>
#include <vector>

#include "datawindow/kiezers/lijstkiezer.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace pm {

class tvariabele;

class Tprintppnform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintppnform(QWidget* parent = nullptr);

    QLabel* SrcLabel;
    QListWidget* srclist;
    QLabel* DstLabel;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label6;
    QCheckBox* CheckBox1;
    QGroupBox* RadioGroup1;
    QRadioButton* items[4];
    QPushButton* BitBtn1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The total width in characters of the chosen columns.
    int totalebreedte = 0;

    // Empties both lists, shows uitvoernaar and puts the variables into "Variables" in order.
    void vul(const std::vector<tvariabele*>& variabelen);
    // The chosen variables in output order.
    std::vector<const tvariabele*> gekozen() const;
    int itemindex() const;
    int aantalrecords() const;

    void FormActivate();
    void RadioGroup1Change();
    void IncludeBtnClick();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    void SetButtons();
    void setlabels();
    void CheckBox1Click();
    void calculate_width();
    void BitBtn1Click();
    void OKBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The user's highlighting into the picker before a move, its lists back afterwards.
    void leeshighlight();
    void toonlijsten();
    tlijstkiezer kiezer_;
    QButtonGroup* knoppen_;
};

// The shared instance; made by the start, or by its first user.
extern QPointer<Tprintppnform> printppnform;
void maakprintppnform(QWidget* ouder);

} // namespace pm
