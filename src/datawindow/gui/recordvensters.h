#pragma once
// The small modal windows of the data window's record commands: adding empty records, deleting
// a range of records, and editing one Memo value.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace pm {

class tsetup;

class Taddrecordsform : public QDialog {
    Q_OBJECT
public:
    explicit Taddrecordsform(QWidget* parent = nullptr);
    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* LMDSpinEdit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    const tsetup* gegevens = nullptr; // the data set whose size is shown; not owned
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;
};

class TDeleterecform : public QDialog {
    Q_OBJECT
public:
    explicit TDeleterecform(QWidget* parent = nullptr);
    QLabel* Label1;
    QSpinBox* RVSpinEdit1;
    QLabel* Label2;
    QSpinBox* RVSpinEdit2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

class Tmaakmemoform : public QDialog {
    Q_OBJECT
public:
    explicit Tmaakmemoform(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1; // holds at most maxtekstlengte characters
    QPushButton* Annuleren;
    QPushButton* OKBtn;
};

} // namespace pm
