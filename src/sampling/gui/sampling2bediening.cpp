// The run handlers of the two-population window and the run's hooks. The model does the work;
// the handlers call it and put its state back on the controls and the timers (toepassen).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "core/gui/kansedit.h"
#include "sampling/distsampling.h"
#include "sampling/gui/sampling2.h"
#include "sampling/gui/samplingbeeldvak.h"

namespace pm {

namespace {

constexpr std::int64_t burstplak2 = 15; // ms of work per slice of a Turbo burst

} // namespace

// Gathers the controls into one value for the model. A combo box without a selection reports -1,
// which is raised to 0. The populations go in as a pointer to the form's own member, so the result
// must not outlive the form.
tparenbron Tsampling2Form::bron() const
{
    tparenbron b;
    b.soort = std::max(ComboBox1->currentIndex(), 0);
    b.n1 = LMDSpinEdit5->value();
    b.n2 = LMDSpinEdit1->value();
    b.gemiddelde = {gemnormaal->value(), gemnormaal2->value()};
    b.sd = {sprnormaal->value(), sprnormaal2->value()};
    // The track bars count whole percents, so a position of 37 becomes the proportion 0.37.
    b.proportie = {TrackBar1->value() / 100.0L, TrackBar2->value() / 100.0L};
    b.populaties = &populaties_;
    b.keuze =
        std::max(b.soort == populatiesoort2::proporties ? ComboBox3->currentIndex() : ComboBox2->currentIndex(), 0);
    return b;
}

// Puts the model's state back on the controls after a handler has called it. During a burst Start,
// pause, continue, the speed buttons and Button3 are disabled, while Stop follows b.stop alone, so
// that a burst can still be broken off.
void Tsampling2Form::toepassen()
{
    if (!run_)
        return;
    const tsamplingbediening& b = run_->bediening;
    const bool vrij = !b.burst;
    Startbutton->setEnabled(b.start && vrij);
    Stopbutton->setEnabled(b.stop);
    onderbrbutton->setEnabled(b.onderbreken && vrij);
    doorgaanbutton->setEnabled(b.doorgaan && vrij);
    // Outside a run the texts stay as they were last set.
    if (run_->bezig()) {
        doorgaanbutton->setToolTip(b.doorgaanhint);
        doorgaanbutton->setText(b.doorgaanhint);
    }
    for (std::size_t i = 0; i < SpeedButton.size(); ++i) {
        SpeedButton[i]->setEnabled(vrij);
        SpeedButton[i]->setChecked(static_cast<std::int32_t>(i) == run_->snelheid());
    }
    Button3->setEnabled(vrij);
    // The form counts as running during a timed run and during a burst; zetlopend is called on a
    // change of that state and not at each tick.
    if (lopend_ != (run_->bezig() || b.burst))
        zetlopend(run_->bezig() || b.burst);
    if (run_->bezig()) {
        Label42->setText(b.nummer);
        Label42->setVisible(b.nummerzichtbaar);
        Label44->setVisible(b.nummerzichtbaar);
    }
    zetsamplingtimer(Timer1, run_->timer1);
    zetsamplingtimer(Timer2, run_->timer2);
}

void Tsampling2Form::StartbuttonClick()
{
    run_->startsimuleren();
    PaintBox2->update();
    toepassen();
}

// An active burstklok means that Button3Click has set the wait cursor. Qt stacks override cursors,
// so the cursor is restored here just when the clock was still running; burststap does the same
// for a burst that ends by itself.
void Tsampling2Form::StopbuttonClick()
{
    if (burstklok->isActive()) {
        burstklok->stop();
        QApplication::restoreOverrideCursor();
    }
    run_->stopsimuleren();
    toepassen();
}

void Tsampling2Form::onderbrbuttonClick()
{
    run_->onderbrbuttonClick();
    toepassen();
}

void Tsampling2Form::SpeedButton0Click(int snelheid)
{
    run_->snelheidsknop(snelheid);
    toepassen();
}

void Tsampling2Form::Timer1Timer()
{
    run_->Timer1Timer();
    toepassen();
}

void Tsampling2Form::Timer2Timer()
{
    run_->Timer2Timer();
    toepassen();
}

// A press during a burst is ignored, or a second wait cursor would go on Qt's stack with a single
// restore to follow. The state is asked again after turbobegin, so that the cursor and the clock
// are touched just when a burst has really begun.
void Tsampling2Form::Button3Click()
{
    if (run_->turbobezig())
        return;
    run_->turbobegin();
    if (run_->turbobezig()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        burstklok->start();
    }
    toepassen();
}

// Does one slice of the burst and returns, which gives the event loop a turn in which Stop or
// Escape can be handled.
void Tsampling2Form::burststap()
{
    run_->turbostap(burstplak2);
    if (!run_->turbobezig()) {
        burstklok->stop();
        QApplication::restoreOverrideCursor();
    }
    toepassen();
}

// Escape is taken just during a burst; otherwise it goes to the base class like the other keys.
void Tsampling2Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && run_ && run_->turbobezig()) {
        StopbuttonClick();
        event->accept();
        return;
    }
    TshoweditForm::keyPressEvent(event);
}

void Tsampling2Form::histogramsampleChange()
{
    run_->histogramsampleChange();
    if (histogramsample->isChecked())
        tekenhistogramsample();
    else
        tekensample(true);
    toepassen();
}

void Tsampling2Form::CheckBox6Click()
{
    drawsamples(false);
}

void Tsampling2Form::ComboBox2Change()
{
    zettitel();
    run_->herplotten();
    // The lower slider keeps its own value when the model says so with onderblijft; the upper one
    // is taken over regardless. A drag in progress is dropped, since its slider has just been
    // given a new value.
    if (!run_->nul().onderblijft)
        onderschuif_.waarde = run_->nul().onder;
    bovenschuif_.waarde = run_->nul().boven;
    gesleept_ = nullptr;
    drawsamples(true);
    tekenlabels();
    tekenlabelssample();
}

void Tsampling2Form::tekensteekproef(bool indelen)
{
    if (histogramsample->isChecked())
        tekenhistogramsample();
    else
        tekensample(indelen);
}

void Tsampling2Form::tekenstatistieken(bool nieuweindeling)
{
    drawsamples(nieuweindeling);
}

void Tsampling2Form::paarlabels()
{
    tekenlabels();
    tekenchikwadraat();
}

void Tsampling2Form::statistieklabels()
{
    tekenlabelssample();
}

} // namespace pm
