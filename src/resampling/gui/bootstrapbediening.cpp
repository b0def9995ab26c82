// The handlers of the bootstrap window. The run does the work; each handler calls it and puts
// its state back on the controls and the timers (toepassen).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/help.h"
#include "core/vars.h"
#include "resampling/gui/bootstrap.h"

namespace pm {

namespace {

const QString bootextensie = QStringLiteral("boot");

} // namespace

void Tbootstrapform::toepassen()
{
    const bool bezig = run_->bezig();
    toonrunknoppen();
    ComboBox2->setEnabled(!bezig);
    // Open would replace the model whose balls the run moves.
    SpeedButton5->setEnabled(!bezig);
    if (telkolom_ != bezig) {
        // The count column comes with Start and goes with Stop; a reset also closes an editor.
        telkolom_ = bezig;
        herlaadgrids();
    }
    const tbootstrapuitlezing& u = run_->uitlezing;
    const std::pair<QLabel*, const QString*> rijen[] = {
        {Label36, &u.label36}, {Label40, &u.label40}, {Label47, &u.label47},
        {Label49, &u.label49}, {Label51, &u.label51},
    };
    for (const auto& [label, t] : rijen)
        label->setText(*t);
    toonuitlezing(u);
    toonrunklokken();
}

void Tbootstrapform::zetcel(tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst)
{
    if (run_->bezig())
        return;
    tBoot& m = model();
    bootgridzet(m, g, rij, kolom, tekst);
    grid(g)->cellen()->volgrijen(rij);
    const std::int32_t modus = g == tbootgrid::een ? 0 : g == tbootgrid::regressie ? 2 : 1;
    bootstrapverwerk(m, modus);
    if (modus == 1) {
        // Which line of the groups is no number can change with any line.
        DrawGrid2->viewport()->update();
        DrawGrid3->viewport()->update();
    }
    tekendotplot();
    tekenshuffle();
    tekensample();
}

void Tbootstrapform::ComboBox2Change()
{
    if (run_->bezig())
        return;
    run_->kiesmodus(ComboBox2->currentIndex());
    toonmodus();
    toepassen();
}

void Tbootstrapform::RadioButtonClick(std::int32_t m)
{
    const QRadioButton* eerste = m == 0 ? RadioButton1 : m == 1 ? RadioButton3 : RadioButton5;
    const std::int32_t keuze = eerste->isChecked() ? 0 : 1;
    tBoot& b = model();
    (m == 1 ? b.keuzetwee : m == 2 ? b.keuzeregressie : b.keuzeeen) = keuze;
    zetkeuzeteksten(m);
    run_->kieskeuze(m, keuze);
    if (m != run_->modus) {
        // The panels show the mode on show; its statistic's name comes back under them.
        tekendotplot();
        tekenshuffle();
        tekensample();
    }
    toepassen();
}

void Tbootstrapform::Timer2Timer()
{
    const std::int32_t geplaatst = geplaatsteballen();
    run_->Timer2Timer();
    // A point that landed joins the resample's picture.
    if (geplaatsteballen() != geplaatst)
        tekenshuffle();
    toepassen();
}

void Tbootstrapform::CheckBox1Click()
{
    tekendotplot();
}

void Tbootstrapform::CheckBox3Click()
{
    tekendotplot();
    tekenshuffle();
}

void Tbootstrapform::SpeedButton5Click()
{
    if (run_->bezig())
        return;
    QString naam;
    if (!kiesbestand(false, bootextensie, naam))
        return;
    const std::int32_t getrokken = run_->modus;
    // Only a clean read replaces the model; otherwise what was typed stays.
    if (!openboot(naam))
        return;
    bestandsnaam_ = naam;
    run_->setmodel(huidigeboot.get());
    // The collected resamples stay on show until the next Start, but only under the mode whose
    // statistic they are: a file opens in its own mode.
    setform();
    if (run_->modus != getrokken)
        maakschoon();
}

void Tbootstrapform::SpeedButton1Click()
{
    QString naam;
    if (!kiesbestand(true, bootextensie, naam))
        return;
    if (bewaarboot(model(), LMDSpinEdit2->value(), naam))
        bestandsnaam_ = naam;
}

void Tbootstrapform::Button1Click()
{
    // Each mode keeps comments of its own.
    tBoot& m = model();
    bewerktoelichting(run_->modus == 1 ? m.toelichting2 : run_->modus == 2 ? m.toelichting3 : m.toelichting1);
}

void Tbootstrapform::infobuttonClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
