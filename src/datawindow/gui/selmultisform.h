#pragma once
// "Recode multiple-response": the two conversions between one Multiple-response variable and
// yes/no variables, offered as two large buttons. The data window opens it:
//
//   Tselmultisform f(this);
//   f.prepareform();                  // BitBtn1 only with a Multiple-response variable
//   f.exec();
//   if (f.gewijzigd) { rebuild the shown variables and the empty-case template }
#include <QDialog>
#include <cstdint>

class QToolButton;

namespace pm {

class Tselmultisform : public QDialog {
    Q_OBJECT
public:
    explicit Tselmultisform(QWidget* parent = nullptr);

    QToolButton* BitBtn1;
    QToolButton* BitBtn2;
    QToolButton* BitBtn3;
    QToolButton* BitBtn4;
    std::uint8_t gewijzigd = 0;

    void prepareform();
    void BitBtn1Click();
    void BitBtn2Click();
};

} // namespace pm
