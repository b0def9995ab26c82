#pragma once
// The new-variables dialog: the type, decimals, classes and labels that several new variables
// share. It edits a template variable in place; the opener makes the variables from it.
//
// Calling order:
//
//   auto sjabloon = std::make_unique<tvariabele>();   // no type yet
//   Tnieuwvarsform f(this);
//   f.variabele = sjabloon.get();
//   f.setWindowTitle("Definition of " + n + " new variables");
//   f.Label2->setText(lijst.vrijenamen(n));
//   if (plotmodus) f.Button1->hide();
//   f.prepareform();
//   if (f.exec() == mrOk) { n copies of *sjabloon }
//
// OK stays disabled until a type is chosen.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pm {

class Tontwerpindelingsform;
class Tontwerplabelsform;
class tvariabele;

class Tnieuwvarsform : public QDialog {
    Q_OBJECT
public:
    explicit Tnieuwvarsform(QWidget* parent = nullptr);

    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QComboBox* ComboBox1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tvariabele* variabele = nullptr; // the template, changed in place
    Tontwerpindelingsform* indelingsform;
    Tontwerplabelsform* labelsform;
    std::int32_t oudtype = 0;
    std::uint8_t typegewijzigd = 0;

    void prepareform();
    void setbuttons();
    void ComboBox1Change();
    void SpinEdit1Change();
    void Button1Click();
    void Button2Click();
    void OKBtnClick();
    void HelpBtnClick();

private:
    bool vullen_ = false;
};

} // namespace pm
