// The population, test and run handlers of the sampling window. The model does the work; the
// handlers read the controls (keuze), call it, and put its state back on the controls and the
// timers (toepassen).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "core/gui/kansedit.h"
#include "core/instellingen.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

// burststap hands this to turbostap on a tick of burstklok, whose interval is 0. The event loop
// runs between two slices, so a click on Stop or an Escape gets its turn during a long burst.
constexpr std::int64_t burstplak = 15; // ms of work per slice of a Turbo burst

} // namespace

// Collects the population settings from the controls, whichever population is chosen. The discrete
// bounds come from edits with 0 decimals, so the casts drop no fraction. The slider counts whole
// percents, so 37 becomes a proportion of 0.37.
tpopulatieparameters TsamplingForm::parameters() const
{
    tpopulatieparameters p;
    p.gemiddelde = gemnormaal->value();
    p.sd = sprnormaal->value();
    p.vangeheel = static_cast<std::int32_t>(vangeheel->value());
    p.totgeheel = static_cast<std::int32_t>(totgeheel->value());
    p.vanreal = vanreal->value();
    p.totreal = totreal->value();
    p.lambda = lambda->value();
    p.proportie = TrackBar1->value() / 100.0L;
    return p;
}

tsamplingkeuze TsamplingForm::keuze() const
{
    tsamplingkeuze k;
    k.soort = ComboBox1->currentIndex();
    k.parameters = parameters();
    k.kental = ComboBox2->currentIndex();
    k.toets = ComboBox3->currentIndex();
    k.proportiegroen = ComboBox5->currentIndex() == 0;
    k.toetspagina = Notebook2->currentIndex() == 1;
    k.verdelingzichtbaar = !huidigesampling || huidigesampling->toonverdeling;
    k.omvang = LMDSpinEdit5->value();
    k.zmu0 = RVSpinEdit3->value();
    k.zsigma = RVSpinEdit2->value();
    k.tmu0 = RVSpinEdit4->value();
    k.chisigma0 = RVSpinEdit6->value();
    k.p0 = RVSpinEdit1->value();
    // prepareform uses the same fallback of 1000 for the text on Button3. The two must stay equal,
    // or the button would announce another number than is passed on.
    k.turbo = instelling ? instelling->selbol_turbo_sampling : 1000;
    return k;
}

// Copies the run's bediening, speed and timer states to the window. Handlers that change the run
// call it last, so the controls show what the run decided and not merely what was clicked. During
// a burst vrij is false, and Stop is the one run button that can still be enabled.
void TsamplingForm::toepassen()
{
    const tsamplingbediening& b = run_->bediening;
    const bool vrij = !b.burst;
    Startbutton->setEnabled(b.start && vrij);
    Stopbutton->setEnabled(b.stop);
    onderbrbutton->setEnabled(b.onderbreken && vrij);
    doorgaanbutton->setEnabled(b.doorgaan && vrij);
    doorgaanbutton->setToolTip(b.doorgaanhint);
    doorgaanbutton->setText(b.doorgaanhint);
    // The speed buttons are checkable and a click flips them by itself, so the check is set again
    // from the run: at speed 1, button 1 is checked and 0 and 2 are not.
    for (std::size_t i = 0; i < SpeedButton.size(); ++i) {
        SpeedButton[i]->setEnabled(vrij);
        SpeedButton[i]->setChecked(static_cast<std::int32_t>(i) == run_->snelheid());
    }
    Button3->setEnabled(vrij);
    SpeedButton4->setEnabled(b.verwijderen && vrij);
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, LMDSpinEdit5, ComboBox1, gemnormaal, sprnormaal,
                                                      vangeheel, totgeheel, vanreal, totreal, lambda})
        w->setEnabled(b.instellingen && vrij);
    {
        // Without the blockers setChecked would emit toggled, whose slots write into
        // run_->bediening, the very object that b refers to and that is being copied here. The
        // braces end the blocking before the labels are set.
        const QSignalBlocker a(histogram), c(Histogramsample), d(CheckBox1);
        histogram->setChecked(b.histogram);
        histogram->setEnabled(b.histogramaan && vrij);
        Histogramsample->setChecked(b.histogramsample);
        Histogramsample->setEnabled(b.histogramsampleaan && vrij);
        CheckBox1->setChecked(b.normalebenadering);
        CheckBox1->setVisible(b.histogram);
    }
    Label42->setText(b.nummer);
    Label42->setVisible(b.nummerzichtbaar);
    Label44->setVisible(b.nummerzichtbaar);
    zetsamplingtimer(Timer1, run_->timer1);
    zetsamplingtimer(Timer2, run_->timer2);
    zetsamplingtimer(Timer3, run_->timer3);
}

// --- The population ---

void TsamplingForm::vulpopulatie()
{
    // The index of ComboBox1 is the population kind. The shapes from linksscheef up to eigen are
    // generated by the table, while the own distribution is rebuilt from the heights and maximum
    // kept in huidigesampling.
    const std::int32_t soort = ComboBox1->currentIndex();
    if (soort >= populatiesoort::linksscheef && soort < populatiesoort::eigen) {
        run_->tabel.vulvorm(soort);
        if (huidigesampling)
            huidigesampling->schaalmaximum = run_->tabel.schaal;
    } else if (soort == populatiesoort::eigen && huidigesampling) {
        run_->tabel.vuleigen(huidigesampling->hoogten, huidigesampling->eigenmaximum);
        huidigesampling->schaalmaximum = huidigesampling->eigenmaximum;
    } else {
        // Kinds below linksscheef have no table to fill, and an own distribution without a
        // sampling has no heights. The table and populatiekentallen_ keep their earlier contents.
        return;
    }
    populatiekentallen_ = run_->tabel.kentallen;
    populatielabels();
}

void TsamplingForm::populatielabels()
{
    if (ComboBox1->currentIndex() == populatiesoort::proporties) {
        const auto [groen, rood] = proportielabels(TrackBar1->value() / 100.0L);
        Label4->setText(groen);
        Label5->setText(rood);
        return;
    }
    // The pm:: is needed: inside the class the plain name finds this method, which hides the free
    // function that makes the texts.
    const tpopulatielabels l = pm::populatielabels(populatiekentallen_);
    Label19->setText(l.gemiddelde);
    Label20->setText(l.sd);
    Label21->setText(l.variantie);
    Label22->setText(l.scheefheid);
    Label23->setText(l.iqr);
}

void TsamplingForm::lambdaChange()
{
    if (!formklaar_)
        return;
    tekenpopulatie();
    schoonmaken();
}

void TsamplingForm::TrackBar1Change()
{
    if (!formklaar_)
        return;
    if (huidigesampling)
        huidigesampling->proportie = TrackBar1->value() / 100.0L;
    schoonmaken();
    populatielabels();
    tekenpopulatie();
}

// Drawing starts on the shaped populations only. eventFilter sends a move right after this press,
// so a click without a drag reaches muiswijziging as well.
void TsamplingForm::PaintBox1MouseDown()
{
    if (ComboBox1->currentIndex() >= populatiesoort::linksscheef)
        tekenen_ = true;
}

void TsamplingForm::PaintBox1MouseUp()
{
    tekenen_ = false;
}

void TsamplingForm::PaintBox1MouseMove(int x, int y)
{
    if (!huidigesampling)
        return;
    std::int32_t soort = ComboBox1->currentIndex();
    const auto w = muiswijziging(x, y, tekenen_, run_->bezig(), soort, run_->tabel, populatielayout);
    if (!w)
        return;
    // True means that the population becomes the own distribution: the box goes to its last entry,
    // index 9 of the ten, and the kind is stored by hand because the blocked signal runs no
    // handler.
    if (pasbalktoe(*w, soort, run_->tabel, huidigesampling->hoogten, huidigesampling->eigenmaximum)) {
        // ComboBox1Change would refill the table from the stored heights and lose the shape
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
        huidigesampling->populatiesoort = soort;
    }
    populatiekentallen_ = run_->tabel.kentallen;
    populatielabels();
    tekenpopulatie();
}

// Redraws a paint box after a resize and turns mouse events into calls of the handlers. Returning
// true consumes the mouse event; a resize goes on to the base class, as the box itself still needs
// it.
bool TsamplingForm::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize && formklaar_) {
        if (object == PaintBox1)
            tekenpopulatie();
        else if (object == PaintBox2)
            drawsample(true, true);
        else if (object == PaintBox3)
            drawsamples(true);
        else if (object == PaintBox11)
            tekenentest();
    }
    if (object == PaintBox3 || object == PaintBox11) {
        const bool test = object == PaintBox11;
        // The cast is valid for mouse events only, so it sits in a lambda that is called in the
        // mouse cases and not for other event types.
        const auto x = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint().x(); };
        switch (event->type()) {
        case QEvent::MouseButtonPress: test ? PaintBox11MouseDown(x()) : PaintBox3MouseDown(x()); return true;
        case QEvent::MouseMove: test ? PaintBox11MouseMove(x()) : PaintBox3MouseMove(x()); return true;
        case QEvent::MouseButtonRelease: test ? PaintBox11MouseUp() : PaintBox3MouseUp(); return true;
        default: break;
        }
    }
    if (object == PaintBox1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            PaintBox1MouseDown();
            PaintBox1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x(),
                               static_cast<QMouseEvent*>(event)->position().toPoint().y());
            return true;
        case QEvent::MouseButtonRelease: PaintBox1MouseUp(); return true;
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            PaintBox1MouseMove(p.x(), p.y());
            return true;
        }
        default: break;
        }
    }
    return TshoweditForm::eventFilter(object, event);
}

// --- The tests ---

void TsamplingForm::paginabepalen()
{
    // The result is a page index of Notebook3, so it depends on the order in which maakbesturing
    // adds the four formula panels.
    Notebook3->setCurrentIndex(
        toetspagina(ComboBox1->currentIndex() == populatiesoort::proporties, ComboBox3->currentIndex()));
}

void TsamplingForm::schuivenbepalen()
{
    const auto [onder, boven] = toetsschuiven(ComboBox3->currentIndex(), LMDSpinEdit5->value());
    toetsonder_.waarde = onder;
    toetsboven_.waarde = boven;
}

void TsamplingForm::Button1Click()
{
    gesleept_ = nullptr;
    paginabepalen();
    schuivenbepalen();
    // The range is that of the page about to be shown.
    Notebook2->setCurrentIndex(1);
    LMDGroupBox7->hide();
    LMDGroupBox9->show();
    LMDGroupBox9->setTitle(QStringLiteral("Statistics: %1").arg(ComboBox3->currentText().toLower()));
    run_->verdelingaanpassen();
    run_->grenzenbepalen();
    tekenpaintbox10();
    tekenpaintbox6();
    tekenPaintBox7();
    tekenpaintbox8();
    tekenentest();
    tekenlabelstest(run_->getoond() > 0);
}

void TsamplingForm::Button2Click()
{
    Notebook2->setCurrentIndex(0);
    LMDGroupBox9->hide();
    LMDGroupBox7->show();
    gesleept_ = nullptr;
    // Called directly, because going back to the first page changes no combo box and so emits no
    // signal.
    ComboBox2Change();
}

void TsamplingForm::RVSpinEdit2Change()
{
    if (!formklaar_ || !huidigesampling)
        return;
    huidigesampling->zmu0 = RVSpinEdit3->value();
    huidigesampling->zsigma = RVSpinEdit2->value();
    tekenpaintbox10();
    run_->verdelingaanpassen();
    verschuiftest();
    tekenlabelstest(run_->getoond() > 0);
}

void TsamplingForm::RVSpinEdit1Change()
{
    if (!formklaar_ || !huidigesampling)
        return;
    huidigesampling->p0 = RVSpinEdit1->value();
    tekenpaintbox8();
    run_->verdelingaanpassen();
    verschuiftest();
}

void TsamplingForm::RVSpinEdit6Change()
{
    if (!formklaar_ || !huidigesampling)
        return;
    huidigesampling->chisigma0 = RVSpinEdit6->value();
    tekenPaintBox7();
    run_->verdelingaanpassen();
    verschuiftest();
    tekenlabelstest(run_->getoond() > 0);
}

// --- The run ---

void TsamplingForm::StartbuttonClick()
{
    run_->startsimuleren();
    toepassen();
}

void TsamplingForm::StopbuttonClick()
{
    // burstklok runs as long as the wait cursor is set. Override cursors are stacked, so one
    // setOverrideCursor needs exactly one restoreOverrideCursor, and this test keeps the two in
    // balance.
    if (burstklok->isActive()) {
        burstklok->stop();
        QApplication::restoreOverrideCursor();
    }
    run_->stopsimuleren();
    toepassen();
}

// Serves the Interrupt and the Continue button alike; the run is not told which of them was
// clicked.
void TsamplingForm::onderbrbuttonClick()
{
    run_->onderbrbuttonClick();
    toepassen();
}

void TsamplingForm::SpeedButtonClick(int snelheid)
{
    run_->snelheidsknop(snelheid);
    toepassen();
}

void TsamplingForm::Button3Click()
{
    // A second start during a burst would set a second override cursor, and a single restore would
    // then leave the wait cursor on.
    if (run_->turbobezig())
        return;
    run_->turbobegin();
    if (run_->turbobezig()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        burstklok->start();
    }
    toepassen();
}

// One tick of burstklok. The burst ends here when its work is done, or in StopbuttonClick or
// closeEvent when it is cut short; those three places stop the clock and restore the cursor
// together.
void TsamplingForm::burststap()
{
    run_->turbostap(burstplak);
    if (!run_->turbobezig()) {
        burstklok->stop();
        QApplication::restoreOverrideCursor();
    }
    toepassen();
}

// The three timer slots are alike: the run takes its step, and toepassen then sets the timers
// again from the run's own timer states.
void TsamplingForm::Timer1Timer()
{
    run_->Timer1Timer();
    toepassen();
}

void TsamplingForm::Timer2Timer()
{
    run_->Timer2Timer();
    toepassen();
}

void TsamplingForm::Timer3Timer()
{
    run_->Timer3Timer();
    toepassen();
}

void TsamplingForm::keyPressEvent(QKeyEvent* event)
{
    // Escape during a run (a Turbo burst included) ends the run, not the window.
    if (event->key() == Qt::Key_Escape && run_->bezig()) {
        StopbuttonClick();
        event->accept();
        return;
    }
    TshoweditForm::keyPressEvent(event);
}

} // namespace pm
