// The stepping of the Bayes window: the decision page's strips and the normal page's
// construction, on one timer and one speed.
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "core/simstand.h"
#include "core/taal.h"
#include "probability/gui/bayesform.h"

namespace pm {

namespace {

// Builds a row of stepping buttons for the decision page and one for the normal page, and runs
// both on a single timer. The pages share bezig, snelheid and onderbroken, and the page in front
// decides which run a tick or a pause button steps. A start sets bezig, lets zetwachttellen
// arrange the timer and takes the first step itself. Further steps come from Timer1Timer or
// onderbrbuttonClick, until the step limit or the Stop button ends the run in stopsimuleren or
// stopsimuleren1.
constexpr int beslispagina = 3;
// Step waits for Next. The window keeps its own run state beside core's machine: one state for
// two pages of buttons, which also moves while no run is on.
const tsimsnelheden bayessnelheden{tstapsoort::volgende, 2000, 100};

// A given text replaces the icon, so the speed buttons' SP_CustomBase is only a filler and is not
// looked up.
QToolButton* stapknop(QWidget* ouder, QHBoxLayout* rij, QStyle::StandardPixmap beeld, const char* hint,
                      const char* tekst = nullptr)
{
    auto* k = new QToolButton(ouder);
    if (tekst)
        k->setText(QString::fromUtf8(tekst));
    else
        k->setIcon(ouder->style()->standardIcon(beeld));
    k->setToolTip(QString::fromLatin1(hint));
    rij->addWidget(k);
    return k;
}

} // namespace

// GroupBox7 and GroupBox17 must exist by now. The lambda takes the member pointers by reference,
// so one recipe fills both sets.
void Tbayesform::maakstapknoppen()
{
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Tbayesform::Timer1Timer);
    const auto maak = [this](QGroupBox* groepvak, QToolButton*& start, QToolButton*& onderbr, QToolButton*& door,
                             QToolButton*& s0, QToolButton*& s1, QToolButton*& s2, QToolButton*& stop) {
        auto* rij = new QHBoxLayout(groepvak);
        rij->setSpacing(1);
        start = stapknop(groepvak, rij, QStyle::SP_MediaPlay, "Start");
        onderbr = stapknop(groepvak, rij, QStyle::SP_MediaPause, "Onderbreken");
        door = stapknop(groepvak, rij, QStyle::SP_MediaSkipForward, "Doorgaan");
        s0 = stapknop(groepvak, rij, QStyle::SP_CustomBase, "Stap", "1");
        s1 = stapknop(groepvak, rij, QStyle::SP_CustomBase, "Normaal", "\u203A");
        s2 = stapknop(groepvak, rij, QStyle::SP_CustomBase, "Snel", "\u00BB");
        stop = stapknop(groepvak, rij, QStyle::SP_MediaStop, "Stop");
        auto* snelheden = new QButtonGroup(groepvak);
        int tag = 0;
        for (QToolButton* s : {s0, s1, s2}) {
            s->setCheckable(true);
            snelheden->addButton(s, tag);
            // tag is captured by value, so the three buttons keep 0, 1 and 2 while the counter
            // runs on.
            connect(s, &QToolButton::clicked, this, [this, tag] { SpeedButton0Click(tag); });
            ++tag;
        }
        // Matches the initial snelheid of 2. setChecked does not emit clicked, so
        // SpeedButton0Click does not run here.
        s2->setChecked(true);
        for (QToolButton* k : {onderbr, door, stop})
            k->setEnabled(false);
        connect(onderbr, &QToolButton::clicked, this, &Tbayesform::onderbrbuttonClick);
        connect(door, &QToolButton::clicked, this, &Tbayesform::onderbrbuttonClick);
    };
    maak(GroupBox7, Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton1, SpeedButton2, Stopbutton);
    maak(GroupBox17, startbutton1, onderbrbutton1, doorgaanbutton1, SpeedButton01, SpeedButton11, SpeedButton21,
         Stopbutton1);
    connect(Startbutton, &QToolButton::clicked, this, &Tbayesform::startsimuleren);
    connect(Stopbutton, &QToolButton::clicked, this, &Tbayesform::stopsimuleren);
    connect(startbutton1, &QToolButton::clicked, this, &Tbayesform::startsimuleren1);
    connect(Stopbutton1, &QToolButton::clicked, this, &Tbayesform::stopsimuleren1);
}

// Any page other than the decision page yields the normal page's button; doorgaanknop follows the
// same rule.
QToolButton* Tbayesform::onderbrknop() const
{
    return PageControl1->currentIndex() == beslispagina ? onderbrbutton : onderbrbutton1;
}

QToolButton* Tbayesform::doorgaanknop() const
{
    return PageControl1->currentIndex() == beslispagina ? doorgaanbutton : doorgaanbutton1;
}

void Tbayesform::zetwachttellen()
{
    const twachtstand w = wachtstand(snelheid, bayessnelheden);
    if (!w.timeraan) {
        onderbreken(w.toestand);
        Timer1->stop();
        return;
    }
    // Set even when idle; only the start of the timer depends on bezig.
    Timer1->setInterval(w.interval);
    // An idle window has nothing to step.
    if (bezig)
        Timer1->start();
    onderbreken(w.toestand);
}

// The buttons change only during a run, or an idle page would get a live pause button. The state
// itself is stored in either case, and an empty hint leaves the old tooltip in place.
void Tbayesform::onderbreken(std::int32_t s)
{
    QToolButton* const onderbr = onderbrknop();
    QToolButton* const door = doorgaanknop();
    const QString hint = verderhintvoor(static_cast<std::uint8_t>(s));
    if (!hint.isEmpty())
        door->setToolTip(hint);
    if (bezig) {
        const tknopstand k = knoppenstand(static_cast<std::uint8_t>(s), true, false);
        onderbr->setEnabled(k.interrupt);
        door->setEnabled(k.verder);
    }
    onderbroken = s;
}

void Tbayesform::startsimuleren()
{
    Startbutton->setEnabled(false);
    Stopbutton->setEnabled(true);
    doorgaanbutton->setEnabled(snelheid == 0);
    onderbrbutton->setEnabled(snelheid > 0);
    // Has to precede zetwachttellen, which starts the timer and lets onderbreken set the buttons
    // only when bezig is true.
    bezig = true;
    zetwachttellen();
    stapbeslis = 0;
    volgendestap();
}

void Tbayesform::volgendestap()
{
    ++stapbeslis;
    // The count starts at 0 and is raised first, so steps 1 to 199 are drawn. At 200 stopsimuleren
    // puts it back to -1, and the drawing below shows the page at rest.
    if (stapbeslis >= 200)
        stopsimuleren();
    tekenbeslis();
}

void Tbayesform::stopsimuleren()
{
    bezig = false;
    Timer1->stop();
    Startbutton->setEnabled(true);
    for (QToolButton* k : {Stopbutton, onderbrbutton, doorgaanbutton})
        k->setEnabled(false);
    // Reset before the drawing, which would otherwise still find the last step.
    stapbeslis = -1;
    tekenbeslis();
}

void Tbayesform::startsimuleren1()
{
    startbutton1->setEnabled(false);
    Stopbutton1->setEnabled(true);
    doorgaanbutton1->setEnabled(snelheid == 0);
    onderbrbutton1->setEnabled(snelheid > 0);
    bezig = true;
    zetwachttellen();
    stapnormaal = 0;
    volgendestap1();
}

void Tbayesform::volgendestap1()
{
    ++stapnormaal;
    // Steps 1 to 148 are laid over the page; reaching 149 ends the run with the prompt.
    if (stapnormaal >= 149) {
        // Off before the prompt, so that no step arrives while it is open.
        Timer1->stop();
        // bezig is still true here, so a click on another speed could start the timer again
        // through zetwachttellen. stopsimuleren1 gives the speed buttons back.
        for (QToolButton* k : {SpeedButton01, SpeedButton11, SpeedButton21, doorgaanbutton1, onderbrbutton1})
            k->setEnabled(false);
        melding(QStringLiteral("press ENTER to continue"), QString(), mtWarning, mbOK, 0);
        stopsimuleren1();
        return;
    }
    tekennormaalextra(stapnormaal);
}

void Tbayesform::stopsimuleren1()
{
    bezig = false;
    Timer1->stop();
    startbutton1->setEnabled(true);
    for (QToolButton* k : {Stopbutton1, onderbrbutton1, doorgaanbutton1})
        k->setEnabled(false);
    for (QToolButton* k : {SpeedButton01, SpeedButton11, SpeedButton21})
        k->setEnabled(true);
    stapbeslis = -1;
    stapnormaal = -1;
    // Also clears extrastap, which takes the last construction step off the page.
    tekennormaal();
}

// Serves the pause and continue buttons of both pages and a click on the current speed;
// onderbroken decides what the click means. Pausing with 2 leaves Timer1 running, and Timer1Timer
// ignores its ticks until the state is 0 again.
void Tbayesform::onderbrbuttonClick()
{
    switch (pauzeactie(static_cast<std::uint8_t>(onderbroken))) {
    case tpauzeactie::onderbreek: onderbreken(2); break;
    case tpauzeactie::stap:
        if (PageControl1->currentIndex() == beslispagina)
            volgendestap();
        else
            volgendestap1();
        break;
    case tpauzeactie::verder: onderbreken(0); break;
    }
}

// A click on the speed already in use acts as the pause button. Another one, say 1 while snelheid
// is 2, takes effect at once, also in the middle of a run.
void Tbayesform::SpeedButton0Click(std::int32_t tag)
{
    if (tag == snelheid) {
        onderbrbuttonClick();
        return;
    }
    snelheid = tag;
    zetwachttellen();
}

void Tbayesform::Timer1Timer()
{
    if (!bezig || onderbroken != 0)
        return;
    if (PageControl1->currentIndex() == beslispagina)
        volgendestap();
    else
        volgendestap1();
}

} // namespace pm
