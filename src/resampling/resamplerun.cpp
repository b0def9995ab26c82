/*
 * Turns the windows' buttons and keys into changes of the run state in stand and into the timer
 * settings the window has to apply. Starting and choosing another speed copy stand's timer state
 * through zettimer1, so stand must have changed before that call. Stopping and pausing go to stand
 * alone.
 */
#include "resampling/resamplerun.h"

namespace pm {

tsimsnelheden resamplesnelheden()
{
    tsimsnelheden s;
    s.stap = tstapsoort::volgende;
    s.normaal = 500;
    s.snel = 5;
    s.snelsoort = tsnelsoort::interval;
    return s;
}

void tresampleuitlezing::wis()
{
    const QString leeg = QStringLiteral("....");
    label42 = QStringLiteral("0");
    label64 = label3 = label7 = label11 = label17 = leeg;
    label66 = label38 = label39 = leeg;
}

tresamplerun::tresamplerun(bool timer1aan, std::int32_t timer1interval)
    : stand(*this, resamplesnelheden(), 0), timer1aan(timer1aan), timer1interval(timer1interval)
{
}

void tresamplerun::zettimer1()
{
    timer1aan = stand.timeraan && stand.bezig;
    timer1interval = stand.interval;
}

bool tresamplerun::StartbuttonClick()
{
    if (!stand.begin())
        return false;
    zettimer1();
    if (stapbijstart())
        stand.stap(true);
    return true;
}

void tresamplerun::SpeedButton0Click(std::int32_t tag)
{
    if (tag == stand.snelheid) {
        // Acts as the pause button; the animation timer stays as it is, or a run at Normal
        // speed would stall with both timers off.
        stand.onderbrbuttonClick();
        return;
    }
    // The animation stops and the resample on show is finished while the old speed still holds;
    // with the animation timer off, a half-shown step would not be carried on.
    timer2aan = false;
    if (stand.bezig)
        afrondenstap();
    stand.kiessnelheid(tag);
    zettimer1();
    snelheidgekozen(tag);
}

bool tresamplerun::toets(int key, QChar teken)
{
    const ttoetsactie a = simtoets(key, teken, stand.bezig, stand.snelheid, ttoetsmodus::alle);
    switch (a.wat) {
    case ttoetsactie::doorlaten: return false;
    case ttoetsactie::opvangen: return true;
    case ttoetsactie::stoppen: stand.stop(); return true;
    case ttoetsactie::onderbreken: stand.onderbrbuttonClick(); return true;
    case ttoetsactie::kiessnelheid: SpeedButton0Click(a.snelheid); return true;
    }
    // An action without a case above leaves the key unhandled, as doorlaten does.
    return false;
}

} // namespace pm
