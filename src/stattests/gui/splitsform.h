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

class tvariabele;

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

// The bounds of v's two groups: its two value labels where it has them (labelgrenzen), else
// those typed in the dialog, proposed from v's range. An empty titel keeps the dialog's own.
// False on Cancel.
bool vraaggrenzen(QWidget* ouder, tvariabele& v, bool labelsoorttoegestaan, std::int32_t helpcontext,
                  const QString& titel, tgrenzen& g);

} // namespace pm
