#pragma once
// "Import Excel file": reads a spreadsheet through the office export, shows each column's name
// and guessed type, lets the user change a type and the order of labels and answer parts, and
// on OK builds the data set (resultaat). Made for one import:
//
//   Texcelform f(this);
//   if (f.exec() == QDialog::Accepted) take f.resultaat;
#include <QDialog>
#include <memory>
#include <vector>

#include "core/smallrecords.h"
#include "datawindow/excelbestand.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace pm {

class tsetup;

class Texcelform : public QDialog {
    Q_OBJECT
public:
    explicit Texcelform(QWidget* parent = nullptr);
    ~Texcelform() override;

    QLabel* Label1;
    QLineEdit* LMDFileOpenEdit1;
    QToolButton* bladerknop; // the file picker's browse button
    QTableWidget* DrawGrid1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;

    texcelblad blad;
    std::vector<Tpoll> onderzoeken;
    int gekozenkolom = 1; // from 1
    bool laden = false;
    std::unique_ptr<tsetup> resultaat;

    void LMDFileOpenEdit1Change();
    void bladeren();
    void vertaal();
    void vulgrid();
    void vulmemo(int kolom);
    void DrawGrid1SelectCell(int rij, int kolom);
    void ComboBox1Change();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void OKBtnClick();
    void HelpBtnClick();

private:
    void plaatstypebox(int rij);
    void wissel(int d);
};

} // namespace pm
