#pragma once
// "Import ASCII file": the options of a delimited-text import. Made for one import:
//
//   Tasciiform f(this);
//   if (f.exec() == QDialog::Accepted) read Edit1's file with scheiding(), Edit2 and kopregel().
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pm {

class Tasciiform : public QDialog {
    Q_OBJECT
public:
    explicit Tasciiform(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn7;
    QGroupBox* LMDCheckGroup1;
    QCheckBox* scheidingen[6];
    QLabel* Label2;
    QLineEdit* Edit2;
    QGroupBox* RadioGroup1;
    QRadioButton* items[2];
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void FormCreate();
    void Edit1Change();
    void BitBtn7Click();
    void HelpBtnClick();
    // The characters of the checked separators, in item order.
    QString scheiding() const;
    bool kopregel() const;
};

} // namespace pm
