#pragma once
// How to insert a multiple-choice or check-box question table: the number of cells, their
// direction and the table's name text. The designer builds the table.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace pm {

class Tinsertmc : public QDialog {
    Q_OBJECT
public:
    explicit Tinsertmc(QWidget* parent = nullptr);

    // Set before prepareform: radio cells (true) or check cells.
    bool meerkeuze = true;
    // Built on OK.
    QString naamtekst;

    void prepareform();
    int aantalkeuzes() const;
    void setaantalkeuzes(int n);
    bool onderelkaar() const;

    QLabel* lblnCols;
    QSpinBox* seColumns;
    QGroupBox* RadioGroup2;
    QRadioButton* onder;
    QRadioButton* naast;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label12;
    QLineEdit* Edit1;
    QPushButton* BTNok;
    QPushButton* bTNCancel;

public slots:
    void btnOkClick();
};

} // namespace pm
