#pragma once
// "Output of variables from file": a listing of the variables (numbers, names, types and, when
// asked, comments, labels and class bounds) to the text output. The file set-up opens it:
//
//   Tprinteropzetform f(this);
//   f.variabelen = &list;  // the list to be listed; not owned
//   f.prepareform();       // destination from uitvoernaar, "To" up to the last variable
//   f.exec();
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;

namespace pm {

class tvarlist;

class Tprinteropzetform : public QDialog {
    Q_OBJECT
public:
    explicit Tprinteropzetform(QWidget* parent = nullptr);

    QGroupBox* LMDGroupBox1;
    QLabel* Label2;
    QSpinBox* SpinEdit1;
    QLabel* Label3;
    QSpinBox* SpinEdit2;
    QGroupBox* LMDGroupBox2;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QGroupBox* RadioGroup1;
    QRadioButton* items[4];
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* BitBtn3;

    tvarlist* variabelen = nullptr;

    void prepareform();
    void FormActivate();
    void RadioGroup1Change();
    void OKBtnClick();
    void afdrukken();
    int itemindex() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QButtonGroup* knoppen_;
};

} // namespace pm
