#pragma once
// The paired-samples window: the signed-rank test and the t-test for matched pairs. The numbers
// and label texts are stattests/tweegroepen.h; this window lays them out and outputs them.
//
// Calling order (the views entry, starttwilctekform, after the chooser in mode 4): create;
// variabele1, variabele2 := the chooser's; calculate(); exec().
#include <QDialog>
#include <cstdint>

#include "stattests/tweegroepen.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace pm {

class tvariabele;
struct toverdracht;

class Twilctekform : public QDialog {
    Q_OBJECT
public:
    explicit Twilctekform(QWidget* parent = nullptr);

    QLabel *Label4, *Label1, *Label2, *Label3, *Label14, *Label15;
    QGroupBox *GroupBox5, *GroupBox8, *GroupBox3, *GroupBox4;
    QPushButton *Button2, *HelpBtn, *BitBtn4, *OKBtn;
    std::int32_t helpcontext = 1300;

    tvariabele* variabele1 = nullptr;
    tvariabele* variabele2 = nullptr;
    tgepaard resultaat;

    void calculate();
    void refreshcalculations() { calculate(); }
    // The Variables button: the chooser in mode 4 again; on OK the pair is taken and recomputed.
    void Button1Click();
    QStringList uitvoerregels() const;
    void BitBtn4Click();
    void HelpBtnClick();
};

int starttwilctekform(toverdracht& o);

} // namespace pm
