#pragma once
// The two-factor settings dialog of the ANOVA simulation: rows, columns and observations per
// cell, mu and sigma (see anovasetup.h for how the dialogs behave).
#include "resampling/gui/anovasetup.h"

namespace pm {

class Tanovasetup2form : public tanovasetupbasis {
    Q_OBJECT
public:
    Tanovasetup2form(tanovasimulatie& sim, QWidget* parent);
    void prepareform();

    QSpinBox *SpinEdit3 = nullptr, *SpinEdit1 = nullptr, *SpinEdit2 = nullptr; // rows, columns, per cell

protected:
    QString controle() const override;
    void vervang() override;
};

} // namespace pm
