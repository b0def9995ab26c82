/*
 * Fills the shared settings dialog with rows, columns and observations per cell, and hands them to
 * the two-factor check and model; the base class decides when each is called.
 */
#include "resampling/gui/anovasetup2.h"

#include <QSpinBox>

#include "core/gui/kansedit.h"
#include "resampling/anovaopzet.h"
#include "resampling/anovasimulatie.h"

namespace pm {

Tanovasetup2form::Tanovasetup2form(tanovasimulatie& sim, QWidget* parent) : tanovasetupbasis(sim, parent)
{
    setObjectName(QStringLiteral("anovasetup2form"));
    // The rows come first on screen although they live in SpinEdit3; each call of rij takes the
    // next grid row.
    SpinEdit3 = rij("SpinEdit3", QStringLiteral("Number of rows"));
    SpinEdit1 = rij("SpinEdit1", QStringLiteral("Number of columns"));
    SpinEdit2 = rij("SpinEdit2", QStringLiteral("Number of observations\nfor each cell"));
}

void Tanovasetup2form::prepareform()
{
    const t_twoanova& m = sim_.model2();
    SpinEdit3->setValue(m.rijen);
    SpinEdit1->setValue(m.kolommen);
    SpinEdit2->setValue(m.percel);
    zetmusigma(m.mu, m.sigma);
}

QString Tanovasetup2form::controle() const
{
    return anovasetup2controle(SpinEdit3->value(), SpinEdit1->value(), SpinEdit2->value(), RVSpinEdit2->value());
}

void Tanovasetup2form::vervang()
{
    // Here mu and sigma stand between the rows and the columns, unlike the order in controle.
    sim_.vervangmodel2(std::make_unique<t_twoanova>(SpinEdit3->value(), RVSpinEdit1->value(), RVSpinEdit2->value(),
                                                    SpinEdit1->value(), SpinEdit2->value()));
}

} // namespace pm
