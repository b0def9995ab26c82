#pragma once
// "Recode multiple-response": recode rules from several yes/no variables to one
// Multiple-response variable (datawindow/multiomzetting.h does the work).
//
//   TomzetmuliForm f(this);
//   f.startmulti();
//   f.exec();
//   // f.gewijzigd tells whether the data set changed
#include <QDialog>
#include <cstdint>

#include "datawindow/multiomzetting.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace pm {

class tvariabele;

// The two pictures of the conversions, drawn here: a set of ticks to separate yes/no columns
// (vanmulti) or the other way round.
QPixmap multipuntplaatje(bool naarmulti);

class TomzetmuliForm : public QDialog {
    Q_OBJECT
public:
    explicit TomzetmuliForm(QWidget* parent = nullptr);

    QWidget* Panel2;
    QLabel* Image1;
    QPlainTextEdit* Memo3;
    QGroupBox* GroupBox3;
    QPushButton* Button1;
    QGroupBox* GroupBox4;
    QComboBox* ComboBox2;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;
    QWidget* Panel6;
    QTableWidget* DrawGrid1;
    QPushButton* okbtn;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    tregels regels;
    tvariabele* doelvariabele = nullptr;
    std::uint8_t gewijzigd = 0;

    void startmulti();
    void prepareform();
    void ComboBox2Change();
    void Button6Click();
    void Button2Click();
    void okbtnClick();

private:
    void vulcombo();
    void leesgrid();
    bool vullen_ = false;
};

} // namespace pm
