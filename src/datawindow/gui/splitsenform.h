#pragma once
// "Divide file": divides the current data set into subgroups by the classes of one variable,
// and optionally further by a second one. The dialog edits copies; the data set changes only
// on OK (OKBtnClick, through datawindow/splitsing.h).
//
// Calling order, the same in every caller:
//
//   Tsplitsenform f(this);
//   f.prepareform();                  // takes copies of huidigesetup's divisions
//   const int r = f.exec();           // OK has handed the divisions to huidigesetup
//   // then, in the data window: enable "Undo division" exactly when huidigesetup->gesplitst,
//   // and refresh the caption (maakcaption); other callers retitle from geefcaption().
//
// Any caller may use toonsplitsen(parent) instead, which does the first three steps.
#include <QDialog>
#include <memory>

#include "core/indeling.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace pm {

class Tsplitsenform : public QDialog {
    Q_OBJECT
public:
    explicit Tsplitsenform(QWidget* parent = nullptr);
    ~Tsplitsenform() override;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QTableWidget* StringGrid1;
    QPushButton* Button1;
    QPushButton* Button6;
    QPushButton* Button2;
    QGroupBox* LMDGroupBox1;
    QLabel* Label3;
    QComboBox* ComboBox2;
    QLabel* Label4;
    QTableWidget* StringGrid2;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The working divisions, owned by the dialog until OK hands them to the data set.
    std::unique_ptr<tindeling> indeling1;
    std::unique_ptr<tindeling> indeling2;

    void prepareform();
    void vulstringgrid1();
    void vulstringgrid2();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button1Click();
    void Button4Click();
    void Button6Click();
    void Button5Click();
    void Button2Click();
    void OKBtnClick();
    void HelpBtnClick();

private:
    void vulgrid(std::unique_ptr<tindeling>& d, QComboBox* combo, QTableWidget* grid, QLabel* kop, QPushButton* klassen,
                 QPushButton* opheffen);
    void kies(std::unique_ptr<tindeling>& d, QComboBox* combo, bool eerste);
    void ontwerp(std::unique_ptr<tindeling>& d, bool eerste);
};

// Creates, prepares and shows the dialog on huidigesetup; its modal result.
int toonsplitsen(QWidget* parent);

} // namespace pm
