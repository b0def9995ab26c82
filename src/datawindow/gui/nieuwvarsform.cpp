#include "datawindow/gui/nieuwvarsform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/gui/knoppenrij.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ontwerplabelsform.h"
#include "datawindow/gui/ontwerpvarform.h"

namespace pm {

Tnieuwvarsform::Tnieuwvarsform(QWidget* parent) : Tvarontwerpbasis(parent)
{
    setWindowTitle(QStringLiteral("Definition of new variables"));
    setProperty("helpcontext", 1700);
    auto* lay = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Label3 = new QLabel(QStringLiteral("Names variables"), this);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    maaktyperijen(raster, 1);
    raster->setHorizontalSpacing(10);
    raster->addWidget(Label3, 0, 0);
    raster->addWidget(Label2, 0, 1);
    raster->setColumnMinimumWidth(1, 220);
    lay->addLayout(raster);
    // OK waits for a type, and Enter does not press it.
    maakknoppen(lay, false);
    OKBtn->setEnabled(false);
}

void Tnieuwvarsform::prepareform()
{
    if (!variabele)
        return;
    // As the one-variable dialog, but "Labels" is always offered and the decimals stay.
    vultypelijst(*ComboBox1, *variabele);
    oudtype = variabele->soort;
    typegewijzigd = 0;
    OKBtn->setEnabled(variabele->soort != 0);
    setbuttons();
}

// Labels of new variables for Integer too; the decimals a Number would show.
void Tnieuwvarsform::setbuttons()
{
    if (!variabele)
        return;
    const std::int32_t s = variabele->soort;
    zetknoppen(s == soortLabel || s == soortMultiple || s == soortInteger, variabele->decimalen());
}

} // namespace pm
