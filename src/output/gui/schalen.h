#pragma once
// The axis-scale form: an axis's maximum, minimum and increment, each with its automatic box,
// and the whole scale automatic. The chart editor's "Change..." button opens a fresh one each
// time (installeerschaalbewerking); one instance exists from the start of the program.
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

struct ChartAxis;

class Tschalen : public QDialog {
    Q_OBJECT
public:
    explicit Tschalen(QWidget* parent = nullptr);

    QLineEdit* Edit1; // maximum
    QCheckBox* CBAutoMax;
    QLineEdit* Edit2; // minimum
    QCheckBox* CBAutoMin;
    QLineEdit* Edit3; // increment
    QCheckBox* CBautoinc;
    QLabel* L5;
    QLabel* L8;
    QLabel* L6;
    QCheckBox* CBAutomatics;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

    double maximum = 0;
    double minimum = 0;
    double increment = 0;
    // OK refuses bounds at or below 0 on a logarithmic axis.
    bool logaritmisch = false;

    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void CBAutoMaxClick();
    void CBAutoMinClick();
    void CBAutomaticsClick();
    void FormCreate() {}

    // Steps of the editor's "Change...": the axis and the editor's "Automatic" box in, and after
    // OK back out.
    void neemover(const ChartAxis& as, bool automatisch);
    void geefterug(ChartAxis& as, bool& automatisch) const;

public slots:
    void accept() override;

private:
    void wijzig(QLineEdit* edit, QCheckBox* auto_, double& veld);
};

extern QPointer<Tschalen> schalen;

// Makes the program-wide instance and installs the form as the chart editor's scale editor.
void maakschalen(QWidget* eigenaar);
// The scale editor of the chart editor: a fresh form, owned by the editor, for each use.
void installeerschaalbewerking();

} // namespace pm
