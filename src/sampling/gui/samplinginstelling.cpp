// The transfer between the window's controls and huidigesampling. A value a control cannot
// show is put into its range: an index outside its list becomes item 0, a size 1..10000. What
// the control then holds is what getform writes back.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/gui/kansedit.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingform.h"

namespace pm {

namespace {

// The index is checked against the list as it stands now, so the combo boxes must hold their items
// before setform runs. With five items, 4 is kept while 5 and -1 both select item 0.
void zetindex(QComboBox* c, std::int32_t i)
{
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

// Turns a fraction into a whole percentage for the slider: 0.37 gives 37, 1.7 is held at 100 and
// -0.2 at 0.
std::int32_t procent(long double p)
{
    // std::clamp passes NaN through unchanged, and converting NaN to an integer is undefined. An
    // infinite value also ends here and gives 0, not 100.
    if (!std::isfinite(p))
        return 0;
    return static_cast<std::int32_t>(roundHalfEven(std::clamp(p * 100, 0.0L, 100.0L)));
}

} // namespace

void TsamplingForm::setform()
{
    // Qt setters emit their change signals at once; the flag marks that the controls are still
    // being filled until the last line sets it again.
    formklaar_ = false;
    const tdistsampling& d = *huidigesampling;
    LMDSpinEdit5->setValue(std::clamp(d.steekproefomvang, 1, 10000));
    zetindex(ComboBox1, d.populatiesoort);
    zetindex(ComboBox2, d.kental);
    zetindex(ComboBox3, d.toets);
    zetindex(ComboBox4, d.proportietoets);
    zetindex(ComboBox5, d.proportiegrootheid);
    // The slider holds whole percentages, so a proportion of 0.337 is shown as 34 and getform then
    // stores 0.34.
    TrackBar1->setValue(procent(d.proportie));
    RVSpinEdit2->setValue(d.zsigma);
    RVSpinEdit3->setValue(d.zmu0);
    RVSpinEdit4->setValue(d.tmu0);
    RVSpinEdit6->setValue(d.chisigma0);
    RVSpinEdit1->setValue(d.p0);
    Histogramsample->setChecked(d.histogramsteekproef);
    histogram->setChecked(d.histogramverdeling);
    CheckBox1->setVisible(d.histogramverdeling);
    CheckBox2->setChecked(d.bijpopulatie);
    CheckBox3->setChecked(d.bijsteekproef);
    CheckBox4->setChecked(d.bijverdeling);
    gemiddelde->setChecked(d.toongemiddelde);
    mediaan->setChecked(d.toonmediaan);
    CheckBox1->setChecked(d.normalebenadering);
    CheckBox5->setChecked(d.schuivenverdeling);
    CheckBox6->setChecked(d.schuiventoetsen);
    Notebook2->setCurrentIndex(d.toetspagina ? 1 : 0);
    // Button positions count from 0 and spreiding from 1: a spreiding of 2 checks the button at
    // index 1.
    for (std::size_t i = 0; i < LMDRadioButton.size(); ++i)
        LMDRadioButton[i]->setChecked(d.spreiding == static_cast<std::int32_t>(i) + 1);
    LMDCheckBox1->setChecked(!d.geenzoom);
    gemnormaal->setValue(d.normaalgemiddelde);
    sprnormaal->setValue(d.normaalsd);
    lambda->setValue(d.exponentieellambda);
    vangeheel->setValue(d.discreetvan);
    totgeheel->setValue(d.discreettot);
    vanreal->setValue(d.continuvan);
    totreal->setValue(d.continutot);
    Notebook1->setVisible(d.toonpopulatie);
    populatietonen();
    sampletonen();
    samplestonen();
    formklaar_ = true;
}

// Mirrors setform field by field. A setting added to one belongs in the other too, or it is lost
// or overwritten with a stale control value.
void TsamplingForm::getform()
{
    tdistsampling& d = *huidigesampling;
    d.steekproefomvang = LMDSpinEdit5->value();
    d.populatiesoort = ComboBox1->currentIndex();
    d.kental = ComboBox2->currentIndex();
    d.toets = ComboBox3->currentIndex();
    d.proportietoets = ComboBox4->currentIndex();
    d.proportiegrootheid = ComboBox5->currentIndex();
    // The long double divisor keeps the fraction: 37 gives 0.37, where an integer division would
    // give 0.
    d.proportie = TrackBar1->value() / 100.0L;
    d.zsigma = RVSpinEdit2->value();
    d.zmu0 = RVSpinEdit3->value();
    d.tmu0 = RVSpinEdit4->value();
    d.chisigma0 = RVSpinEdit6->value();
    d.p0 = RVSpinEdit1->value();
    d.histogramsteekproef = Histogramsample->isChecked();
    d.histogramverdeling = histogram->isChecked();
    d.bijpopulatie = CheckBox2->isChecked();
    d.bijsteekproef = CheckBox3->isChecked();
    d.bijverdeling = CheckBox4->isChecked();
    d.toongemiddelde = gemiddelde->isChecked();
    d.toonmediaan = mediaan->isChecked();
    d.normalebenadering = CheckBox1->isChecked();
    d.schuivenverdeling = CheckBox5->isChecked();
    d.schuiventoetsen = CheckBox6->isChecked();
    d.toetspagina = Notebook2->currentIndex() == 1;
    // When no button is checked, spreiding keeps the value it had.
    for (std::size_t i = 0; i < LMDRadioButton.size(); ++i)
        if (LMDRadioButton[i]->isChecked())
            d.spreiding = static_cast<std::int32_t>(i) + 1;
    d.geenzoom = !LMDCheckBox1->isChecked();
    d.normaalgemiddelde = gemnormaal->value();
    d.normaalsd = sprnormaal->value();
    d.exponentieellambda = lambda->value();
    d.discreetvan = static_cast<std::int32_t>(vangeheel->value());
    d.discreettot = static_cast<std::int32_t>(totgeheel->value());
    d.continuvan = vanreal->value();
    d.continutot = totreal->value();
    // isHidden reports the notebook's own state. isVisible would also be false while the window
    // around it is not shown, and the setting would be lost.
    d.toonpopulatie = !Notebook1->isHidden();
}

} // namespace pm
