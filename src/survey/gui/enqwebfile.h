#pragma once
// "Import data": the answers of the survey's web version, from its site or a local copy of the
// answer file, added to the survey's response data set.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pm {

class tenquete;

class Tenqwebfileform : public QDialog {
    Q_OBJECT
public:
    Tenqwebfileform(tenquete& enquete, QWidget* parent = nullptr);

    QLabel* Label1;
    QRadioButton* RadioButton2; // "File on web"
    QLabel* Label3;
    QLineEdit* Edit1;
    QRadioButton* RadioButton1; // "Local file"
    QLabel* Label2;
    QLineEdit* LMDFileOpenEdit1;
    QToolButton* LMDFileOpenEdit1Knop; // browses for the file
    QCheckBox* CheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void RadioButton1Click();
    void bladeren();
    // The import; false keeps the dialog open for another try.
    bool FormCloseQuery();

    void accept() override;

private:
    tenquete& enquete_;
};

// Opens the dialog on the survey modally; true when answers were imported (OK).
bool importeerwebdata(tenquete& enquete, QWidget* parent = nullptr);

} // namespace pm
