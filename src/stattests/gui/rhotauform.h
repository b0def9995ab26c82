#pragma once
// The rank correlation window: Spearman's rho and Kendall's tau as memo lines. The numbers and
// lines are stattests/rangcorrelatie.h.
//
// Calling order (the views entry, starttrhotauform, after the chooser in mode 5): create;
// xvariabele, yvariabele := the chooser's; prepareform(); exec().
#include <QDialog>
#include <cstdint>

#include "stattests/rangcorrelatie.h"

class QPlainTextEdit;
class QPushButton;

namespace pm {

class tvariabele;
struct toverdracht;

class Trhotauform : public QDialog {
    Q_OBJECT
public:
    explicit Trhotauform(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; // read-only: typed text is discarded
    QPushButton *Button1, *BitBtn4, *HelpBtn, *OKBtn;
    std::int32_t helpcontext = 900;

    tvariabele* xvariabele = nullptr;
    tvariabele* yvariabele = nullptr;
    trangcorrelatie resultaat;

    void prepareform();
    void Button1Click();
    void BitBtn4Click();
    void HelpBtnClick();
};

int starttrhotauform(toverdracht& o);

} // namespace pm
