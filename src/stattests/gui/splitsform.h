#pragma once
// The bounds dialog of two groups on a dividing variable. It only collects and parses the four
// numbers (stattests/tweegroepen.h, leesgrenzen); the caller proposes texts, reads `grenzen`
// after OK and applies them.
//
// Calling order: create; helpcontext := the caller's; zetvoorstel(min, max); exec(); on OK
// read grenzen.
#include <QDialog>
#include <array>
#include <cstdint>

#include "stattests/tweegroepen.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

class Tsplitsform : public QDialog {
    Q_OBJECT
public:
    explicit Tsplitsform(QWidget* parent = nullptr);

    std::array<QLabel*, 4> labels{};
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QPushButton *HelpBtn, *CancelBtn, *OKBtn;
    std::int32_t helpcontext = 1210;
    tgrenzen grenzen;

    // The four proposals in the default number format.
    void zetvoorstel(long double minimum, long double maximum);
    void OKBtnClick();
};

} // namespace pm
