/*
 * Draws random samples, reduces each to statistics and one plotted value, and paces their showing.
 * Batches go into uitkomsten_, of which the first getoond_ are shown; wachtend_ counts the steps
 * asked for, and toonuitvoer turns these into shown outcomes. startsimuleren resets and begins,
 * and volgendestap asks for more. Below the fast speed Timer2Timer reveals the sample value by
 * value, then Timer3Timer drops its statistic, and only then can Timer1Timer step again. The turbo
 * methods draw one large batch in time slices and show it in one go.
 */
#include "sampling/samplingrun.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

constexpr std::int32_t standaardvoorraad = 25;
constexpr std::size_t waardenbewaard = 14;
constexpr std::int32_t grootstesteekproef = 10000;

bool isproporties(const tsamplingkeuze& k)
{
    return k.soort == populatiesoort::proporties;
}

long double gedefinieerd(long double x)
{
    return heeftwaarde(x) ? x : ongedefinieerd;
}

} // namespace

// Stand 0 is a run that goes on by itself and offers the pause button; any other stand waits for
// the user, with "Next" for stand 1 and "Continue" otherwise. The two buttons are never enabled
// together, and neither is without a busy run.
void samplingonderbreken(tsamplingbediening& b, bool bezig, std::int32_t stand)
{
    if (stand == 0) {
        b.onderbreken = bezig;
        b.doorgaan = false;
    } else {
        b.doorgaanhint = stand == 1 ? QStringLiteral("Next") : QStringLiteral("Continue");
        b.doorgaan = bezig;
        b.onderbreken = false;
    }
}

// Returns the pause stand that belongs to the speed: step speed switches timer1 off and returns 1,
// so each sample waits for a click, while the other speeds return 0 and let timer1 run.
std::int32_t samplingwachttellen(std::int32_t snelheid, ttimerstand& timer1, bool aan)
{
    switch (snelheid) {
    case samplingsnelheid::stap: timer1.aan = false; return 1;
    case samplingsnelheid::normaal: timer1 = {aan, 500}; return 0;
    default: timer1 = {aan, 100}; return 0;
    }
}

void zetsamplingtimer(QTimer* t, const ttimerstand& stand)
{
    if (!stand.aan) {
        t->stop();
        return;
    }
    // Setting the interval of an active QTimer restarts its wait, so an unchanged interval is left
    // alone; otherwise frequent calls could keep the timer from firing.
    if (t->interval() != stand.interval)
        t->setInterval(stand.interval);
    if (!t->isActive())
        t->start();
}

// The interval shrinks as the sample grows: n = 5 gives 1000 / 50 = 20 and n = 50 gives 2000 / 500
// = 4. From n = 100 the quotient can round to 0, as 3000 / 20000 does for n = 2000, hence the
// lower bound of 1.
std::int32_t samplingdotinterval(std::int32_t n)
{
    const long double tiende = 10.0L * std::max(n, 1);
    if (n < 10)
        return static_cast<std::int32_t>(roundHalfEven(1000 / tiende));
    if (n < 100)
        return static_cast<std::int32_t>(roundHalfEven(2000 / tiende));
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(roundHalfEven(3000 / tiende)));
}

tsamplingrun::tsamplingrun(tsamplinghaken& haken) : haken_(haken)
{
    toetsverdeling_.soort = verdelingsoort::normaal;
    toetsverdeling_.reeel2 = 1;
}

void tsamplingrun::schoonmaken()
{
    bediening.verwijderen = false;
    // A plain pointer to an outcome that uitkomsten_ owns, so it must be dropped before that list
    // is cleared.
    huidige_ = nullptr;
    gesorteerd_.leegmaken();
    uitkomsten_.clear();
    wachtend_ = 0;
    getoond_ = 0;
    bediening.nummerzichtbaar = false;
    bediening.histogramaan = true;
    // Only a bar chart that forceerstaaf switched on is switched off again; one that was already
    // on stays.
    if (staafgeforceerd_) {
        bediening.histogram = false;
        staafgeforceerd_ = false;
    }
    bediening.histogramsampleaan = true;
}

void tsamplingrun::verdelingaanpassen()
{
    const tsamplingkeuze k = haken_.keuze();
    toetsverdeling_ = pm::toetsverdeling(isproporties(k), k.toets, k.omvang);
}

void tsamplingrun::grenzenbepalen()
{
    const tsamplingkeuze k = haken_.keuze();
    tgrenzenvraag v;
    v.toetspagina = k.toetspagina;
    v.proporties = isproporties(k);
    v.toets = k.toets;
    v.df = vrijheidsgraden(toetsverdeling_).value_or(0);
    v.n = k.omvang;
    v.p = k.parameters.proportie;
    v.proportiegroen = k.proportiegroen;
    grenzen_ = pm::grenzenbepalen(v, grenzen_);
    laagste_ = grenzen_.first;
    hoogste_ = grenzen_.second;
    if (!k.toetspagina)
        return;
    // The sorted list is rebuilt from the shown outcomes that have a value, so that it holds
    // exactly what is plotted.
    gesorteerd_.leegmaken();
    // On the test page the starting range is widened by shown outcomes only, although every
    // outcome, stock included, gets its new plot value.
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(std::max(getoond_, 0)), uitkomsten_.size());
    for (std::size_t i = 0; i < uitkomsten_.size(); ++i) {
        tuitkomst& u = *uitkomsten_[i];
        u.waarde = plotwaarde(u, k);
        if (i >= shown || !heeftwaarde(u.waarde))
            continue;
        laagste_ = std::min(laagste_, u.waarde);
        hoogste_ = std::max(hoogste_, u.waarde);
        gesorteerd_.add(std::make_unique<tmysort>(u.waarde));
    }
    gesorteerd_.sorteer();
    gesorteerd_.berekenkentallen();
}

long double tsamplingrun::plotwaarde(const tuitkomst& u, const tsamplingkeuze& k) const
{
    if (k.toetspagina) {
        if (isproporties(k))
            return u.ztoets;
        switch (k.toets) {
        case 1: return u.ttoets;
        case 2: return u.chitoets;
        default: return u.ztoets;
        }
    }
    if (isproporties(k))
        return k.proportiegroen ? u.gemiddelde : static_cast<long double>(u.successen);
    switch (k.kental) {
    case 1: return gedefinieerd(u.sd);
    // A missing standard deviation is passed on as undefined instead of being squared, so callers
    // testing with heeftwaarde leave the outcome out of the plot.
    case 2: return heeftwaarde(u.sd) ? u.sd * u.sd : ongedefinieerd;
    case 3: return u.mediaan;
    case 4: return u.q3 - u.q1;
    case 5: return u.minimum;
    case 6: return u.maximum;
    case 7: return gedefinieerd(u.scheefheid);
    case 8: return gedefinieerd(u.kurtosis);
    default: return u.gemiddelde;
    }
}

// Returns false with a message when the sample size is 10000 or more or the parameters are
// refused. The old outcomes are gone by then, since the clean-up comes first.
bool tsamplingrun::startsimuleren()
{
    schoonmaken();
    timer2.aan = timer3.aan = false;
    const tsamplingkeuze k = haken_.keuze();
    if (k.omvang >= grootstesteekproef) {
        melding(QStringLiteral("Sample too large"));
        return false;
    }
    if (const QString reden = weigerreden(k.soort, k.parameters); !reden.isEmpty()) {
        melding(reden);
        return false;
    }
    omvang_ = std::max(k.omvang, 1);
    // This order matters: grenzenbepalen takes its degrees of freedom from the test distribution
    // that is set here.
    verdelingaanpassen();
    grenzenbepalen();
    // The extremes start at the opposite ends, 0 and n, so the first Proportions sample sets both.
    hoogstegroen_ = 0;
    laagstegroen_ = omvang_;
    timer2.interval = grootstesteekproef / omvang_;
    // Sets bezig_, without which toonuitvoer draws nothing, so it must precede volgendestap.
    begin();
    if (omvang_ > 1000)
        bediening.histogramsample = true;
    getoond_ = 0;
    volgendestap();
    return true;
}

void tsamplingrun::stopsimuleren()
{
    if (burst_.actief) {
        burst_.actief = false;
        bediening.burst = false;
        voorraad_ = standaardvoorraad;
        snelheid_ = burst_.snelheid;
    }
    bediening.verwijderen = true;
    // Cleared before toonuitvoer runs below, so pending steps are met from stock and no new
    // samples are drawn.
    bezig_ = false;
    // An animation cut off halfway still ends with its whole sample on view.
    if (huidige_)
        for (tposition& w : huidige_->waarden)
            w.zichtbaar = 1;
    haken_.tekensteekproef();
    toonuitvoer();
    timer1.aan = timer2.aan = timer3.aan = false;
    bediening.instellingen = true;
    bediening.start = true;
    bediening.histogramaan = true;
    bediening.histogramsampleaan = true;
    bediening.stop = bediening.onderbreken = bediening.doorgaan = false;
}

void tsamplingrun::volgendestap()
{
    timer2.aan = false;
    if (snelheid_ == samplingsnelheid::snel) {
        const std::int64_t nu = simklok();
        const long double stappen = static_cast<long double>(nu - snelklok_) / 100;
        // Catches up on late ticks with one step per 100 clock units, at most 10, plus the step
        // itself. A gap of 350 gives 3.5, rounded to 4, so 5 steps; a long stall gives no more
        // than 11.
        const auto k = std::clamp<std::int64_t>(roundHalfEven(std::max(stappen, 0.0L)), 0, 10);
        wachtend_ += static_cast<std::int32_t>(k) + 1;
        snelklok_ = nu;
    } else {
        wachtend_ += 1;
        // Normal speed goes on even with both bar charts: Timer1 steps only while the
        // animation timers are off, so one sample is shown at a time all the same.
        if (snelheid_ == samplingsnelheid::normaal)
            timer1.aan = true;
        timer2.interval = samplingdotinterval(omvang_);
        // Counts per clock unit. A value takes 10 counts, so a sample of 300 needs 3000 counts at
        // speed 1, and other sizes take the same 3000 units, except where the minimum step in
        // Timer2Timer makes small samples quicker.
        dotsnelheid_ = static_cast<long double>(omvang_) / 300;
    }
    toonuitvoer();
    if (gesorteerd_.count() > 1000 && !bediening.histogram) {
        bediening.histogram = true;
        bediening.histogramaan = false;
    }
}

void tsamplingrun::toonuitvoer()
{
    std::int32_t k = wachtend_;
    wachtend_ = 0;
    if (k <= 0)
        return;
    bool partij = nieuwepartij_;
    nieuwepartij_ = false;
    // Draws whole batches until the stock covers the request. With 20 outcomes, 18 shown, k = 5
    // and a batch of 25, the target is 23, so one batch brings the stock to 45 and 22 remain for
    // later steps. An empty batch size would never reach the target, hence the test on voorraad_.
    while (bezig_ && voorraad_ > 0 && static_cast<std::int64_t>(uitkomsten_.size()) < std::int64_t{getoond_} + k) {
        opvoorraad(voorraad_);
        partij = true;
    }
    // A stopped run shows only what is in stock.
    k = std::min<std::int32_t>(k, static_cast<std::int32_t>(uitkomsten_.size()) - getoond_);
    if (k <= 0)
        return;
    const tsamplingkeuze keuze = haken_.keuze();
    const bool snel = snelheid_ == samplingsnelheid::snel;
    for (std::int32_t i = 0; i < k; ++i) {
        tuitkomst& u = *uitkomsten_[static_cast<std::size_t>(getoond_ + i)];
        // When several outcomes are shown at once, only the last can be animated; the earlier ones
        // appear directly.
        if (i < k - 1)
            u.zichtbaar = 1;
        u.waarde = plotwaarde(u, keuze);
        if (!heeftwaarde(u.waarde))
            continue;
        gesorteerd_.invoegen(std::make_unique<tmysort>(u.waarde));
        hoogste_ = std::max(hoogste_, u.waarde);
        laagste_ = std::min(laagste_, u.waarde);
    }
    // The order differs on purpose. Fast speed computes first, so the copy includes the new
    // outcomes. At the other speeds the copy is taken first and stays one step behind until
    // Timer3Timer renews it when the statistic lands; for the very first outcome there is nothing
    // earlier to copy, so it is marked invalid.
    if (snel) {
        gesorteerd_.berekenkentallen();
        gesorteerd_.kopieerkentallen();
        gesorteerd_.kentallenkopie->geldig = true;
    } else {
        gesorteerd_.kopieerkentallen();
        gesorteerd_.kentallenkopie->geldig = gesorteerd_.count() > 1;
        gesorteerd_.berekenkentallen();
    }
    getoond_ += k;
    // The previous outcome may still be hidden if its fall was cut short, so it is made visible
    // before the pointer moves on.
    if (huidige_)
        huidige_->zichtbaar = 1;
    huidige_ = uitkomsten_[static_cast<std::size_t>(getoond_ - 1)].get();
    huidige_->zichtbaar = snel ? 1 : 0;
    for (tposition& w : huidige_->waarden)
        w.zichtbaar = snel ? 1 : 0;
    bediening.nummer = QString::number(getoond_);
    haken_.verdelingslabels();
    if (uitkomsten_.size() > 1500)
        forceerstaaf(false);
    if (!snel && isproporties(keuze))
        haken_.tekenpopulatie();
    haken_.tekensteekproef();
    if (!snel) {
        dotteller_ = 0;
        dotklok_ = simklok();
        timer2.aan = true;
    } else {
        timer2.aan = false;
    }
    haken_.steekproeflabels();
    if (!keuze.toetspagina) {
        haken_.tekenverdeling(partij);
    } else {
        haken_.toetslabels();
        haken_.tekentest();
    }
}

void tsamplingrun::forceerstaaf(bool benadering)
{
    // Remembers that the run, not an earlier setting, switched the bar chart on, so that
    // schoonmaken can undo it.
    if (!bediening.histogram)
        staafgeforceerd_ = true;
    bediening.histogram = true;
    if (benadering)
        bediening.normalebenadering = true;
    bediening.histogramaan = false;
}

// First frees the sample values of all but the newest 14 outcomes, then draws. Their statistics
// stay, which is all that re-plotting needs. With 20 outcomes, indexes 0 to 5 are emptied; a count
// of 0 only frees.
void tsamplingrun::opvoorraad(std::int32_t aantal)
{
    if (uitkomsten_.size() > waardenbewaard)
        for (std::size_t i = 0; i + waardenbewaard < uitkomsten_.size(); ++i) {
            uitkomsten_[i]->waarden.clear();
            uitkomsten_[i]->waarden.shrink_to_fit();
        }
    const tsamplingkeuze k = haken_.keuze();
    for (std::int32_t i = 0; i < aantal; ++i)
        trekuitkomst(k);
}

// Each value is stored twice: in the outcome in the order drawn, and in waardenlijst_, a work list
// reused for each sample, which is sorted to compute the statistics.
void tsamplingrun::trekuitkomst(const tsamplingkeuze& k)
{
    auto u = std::make_unique<tuitkomst>();
    waardenlijst_.leegmaken();
    const std::int32_t n = omvang_;
    u->waarden.resize(static_cast<std::size_t>(n));
    for (std::int32_t j = 0; j < n; ++j) {
        const long double w = trekwaarde(k.soort, k.parameters, tabel);
        u->waarden[static_cast<std::size_t>(j)].waarde = w;
        waardenlijst_.add(std::make_unique<tmysort>(w));
    }
    waardenlijst_.sorteer();
    waardenlijst_.berekenkentallen();
    const tuitkomst& s = *waardenlijst_.kentallen;
    const long double wortel = std::sqrt(static_cast<long double>(n));
    const bool sdbekend = heeftwaarde(s.sd);
    if (isproporties(k)) {
        // p0 at 0 or 1 has no spread to divide by
        u->ztoets = zproportie(s.gemiddelde, k.p0, n);
        u->ttoets = u->chitoets = ongedefinieerd;
    } else {
        u->ztoets = k.zsigma > 0 ? (s.gemiddelde - k.zmu0) / (k.zsigma / wortel) : 0;
        u->ttoets = tstatistiek(s.gemiddelde, s.sd, n, k.tmu0);
        // With n 10, sd 3 and chisigma0 2 this is 9 * 9 / 4 = 20.25.
        u->chitoets = sdbekend && k.chisigma0 > 0 ? (n - 1) * s.sd * s.sd / (k.chisigma0 * k.chisigma0)
                                                  : ongedefinieerd;
    }
    u->aantal = s.aantal;
    u->gemiddelde = s.gemiddelde;
    u->sd = s.sd;
    u->mediaan = s.mediaan;
    u->q1 = s.q1;
    u->q3 = s.q3;
    u->minimum = s.minimum;
    u->maximum = s.maximum;
    u->scheefheid = s.scheefheid;
    u->kurtosis = s.kurtosis;
    u->successen = s.successen;
    u->waarde = plotwaarde(*u, k);
    if (isproporties(k)) {
        laagstegroen_ = std::min(laagstegroen_, u->successen);
        hoogstegroen_ = std::max(hoogstegroen_, u->successen);
    }
    // The range widens as soon as an outcome is drawn, so it already covers the stock that is yet
    // to be shown.
    if (heeftwaarde(u->waarde)) {
        laagste_ = std::min(laagste_, u->waarde);
        hoogste_ = std::max(hoogste_, u->waarde);
    }
    uitkomsten_.push_back(std::move(u));
}

void tsamplingrun::zetwachttellen()
{
    onderbreken(samplingwachttellen(snelheid_, timer1, true));
    // Restarts the catch-up clock, so time spent at another speed or before the start does not
    // count as missed steps.
    if (snelheid_ == samplingsnelheid::snel)
        snelklok_ = simklok();
    // Cuts a running animation short: the next Timer2Timer tick reaches the end for samples of up
    // to 1000 values, and a falling statistic lands on the next Timer3Timer tick.
    dotteller_ = 10000;
}

void tsamplingrunkern::begin()
{
    bediening.start = false;
    bediening.stop = true;
    bezig_ = true;
    zetwachttellen();
    bediening.nummer.clear();
    bediening.nummerzichtbaar = true;
    bediening.instellingen = false;
}

void tsamplingrunkern::Button3Click()
{
    turbobegin();
    // A negative time means no limit, so the batch is finished before the click returns.
    while (turbobezig())
        turbostap(-1);
}

void tsamplingrunkern::onderbreken(std::int32_t stand)
{
    onderbreking_ = stand;
    samplingonderbreken(bediening, bezig_, stand);
}

// One handler for three stands: a running run is paused, a run at step speed takes one step, and a
// paused run goes on. Clicks during a turbo batch are ignored.
void tsamplingrunkern::onderbrbuttonClick()
{
    if (turbobezig())
        return;
    switch (onderbreking_) {
    case 0: onderbreken(2); break;
    case 1: volgendestap(); break;
    default: onderbreken(0); break;
    }
}

void tsamplingrunkern::snelheidsknop(std::int32_t snelheid)
{
    if (turbobezig())
        return;
    // Pressing the speed already in use during a run acts as the pause button.
    if (snelheid == snelheid_ && bezig_) {
        onderbrbuttonClick();
        return;
    }
    snelheid_ = std::clamp(snelheid, 0, 2);
    zetwachttellen();
}

void tsamplingrun::Timer1Timer()
{
    // Steps only when both animations are over. The burst test is needed because starting a run
    // from turbobegin switches timer1 on again while the batch is still being drawn.
    if (!timer2.aan && !timer3.aan && bezig_ && onderbreking_ == 0 && !burst_.actief)
        volgendestap();
}

void tsamplingrun::Timer2Timer()
{
    if (snelheid_ == samplingsnelheid::snel || !huidige_) {
        timer2.aan = false;
        return;
    }
    const std::int64_t nu = simklok();
    const std::int32_t einde = 10 * static_cast<std::int32_t>(huidige_->waarden.size());
    const long double stap = static_cast<long double>(nu - dotklok_) * dotsnelheid_;
    // Progress follows the elapsed time, so late ticks catch up, and at least one count is added
    // so the animation surely ends.
    const std::int64_t vooruit = std::max<std::int64_t>(roundHalfEven(std::max(stap, 0.0L)), 1);
    dotteller_ = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{dotteller_} + vooruit, einde));
    dotklok_ = nu;
    // A counter of 37 shows three values, with the fourth still on its way.
    const std::size_t gevallen = static_cast<std::size_t>(dotteller_ / 10);
    for (std::size_t i = 0; i < huidige_->waarden.size() && i < gevallen; ++i)
        huidige_->waarden[i].zichtbaar = 1;
    if (dotteller_ >= einde) {
        for (tposition& w : huidige_->waarden)
            w.zichtbaar = 1;
        haken_.tekensteekproef();
        timer3.aan = true;
        timer2.aan = false;
        timer3start_ = nu;
        // The same counter now serves as the phase of the falling statistic in Timer3Timer.
        dotteller_ = 0;
    } else {
        haken_.tekensteekproef();
        haken_.tekenvallendedot();
    }
}

void tsamplingrun::Timer3Timer()
{
    if (!huidige_) {
        timer3.aan = false;
        return;
    }
    // With the distribution hidden there is no fall to show; the increment below makes 21 and the
    // outcome lands at once.
    if (!haken_.keuze().verdelingzichtbaar)
        dotteller_ = 20;
    ++dotteller_;
    if (dotteller_ < 20) {
        haken_.tekenvallendestatistiek();
        return;
    }
    timer2.aan = timer3.aan = false;
    huidige_->zichtbaar = 1;
    // The displayed statistics now catch up with the outcome that has just landed.
    gesorteerd_.kopieerkentallen();
    gesorteerd_.kentallenkopie->geldig = true;
    if (!haken_.keuze().toetspagina)
        haken_.tekenverdeling(false);
    else
        haken_.tekentest();
}

void tsamplingrun::turbobegin()
{
    if (burst_.actief)
        return;
    timer2.aan = false;
    // Speed, pause stand and timer state are kept because the batch runs at fast speed; they are
    // needed to go back after the batch or after a refused start.
    burst_.snelheid = snelheid_;
    burst_.onderbreking = onderbreking_;
    burst_.timer1 = timer1.aan;
    timer1.aan = false;
    snelheid_ = samplingsnelheid::snel;
    const tsamplingkeuze k = haken_.keuze();
    const std::int32_t turbo = std::max(k.turbo, 1);
    std::int32_t aantal = 0;
    if (bezig_) {
        voorraad_ = turbo;
        if (uitkomsten_.size() + static_cast<std::size_t>(turbo) > 1500)
            forceerstaaf(true);
        aantal = turbo;
    } else {
        if (!startsimuleren()) {
            snelheid_ = burst_.snelheid;
            timer1.aan = burst_.timer1;
            onderbreking_ = burst_.onderbreking;
            return;
        }
        // The start has already shown an outcome through volgendestap, so a turbo of 100 asks for
        // 99 more. The batch size stays at least 1, also for a turbo of 1.
        aantal = turbo - 1;
        voorraad_ = std::max(aantal, 1);
    }
    wachtend_ += aantal;
    burst_.k = aantal;
    burst_.tetrekken = 0;
    burst_.actief = true;
    bediening.burst = true;
}

// Draws for about ms milliseconds and returns with the batch unfinished when time runs out; the
// next call goes on from burst_.tetrekken.
void tsamplingrun::turbostap(std::int64_t ms)
{
    if (!burst_.actief)
        return;
    using klok = std::chrono::steady_clock;
    const auto einde = klok::now() + std::chrono::milliseconds(std::max<std::int64_t>(ms, 0));
    const tsamplingkeuze k = haken_.keuze();
    for (;;) {
        // The target is tested only between batches, so a batch is always completed. With 45
        // outcomes, 23 shown and a turbo of 100 the target is 123; one batch gives 145 and the
        // loop ends.
        if (burst_.tetrekken == 0) {
            if (static_cast<std::int64_t>(uitkomsten_.size()) >= std::int64_t{getoond_} + wachtend_)
                break;
            opvoorraad(0); // frees the values of all but the newest outcomes
            burst_.tetrekken = voorraad_;
            nieuwepartij_ = true;
        }
        trekuitkomst(k);
        --burst_.tetrekken;
        // Tested after the draw, so even a call with 0 ms makes progress by one sample.
        if (ms >= 0 && klok::now() >= einde)
            return;
    }
    burst_.tetrekken = 0;
    // Must run before herstelturbo, while the speed is still fast, so that the batch appears
    // without animation.
    toonuitvoer();
    herstelturbo();
}

// Kept apart from the two-population run's: its own stock size, and Timer1 stays as the speed sets it.
void tsamplingrun::herstelturbo()
{
    burst_.actief = false;
    bediening.burst = false;
    voorraad_ = standaardvoorraad;
    snelheid_ = burst_.snelheid;
    zetwachttellen();
    // zetwachttellen has just derived the stand from the speed, so a run that was paused before
    // the batch must be paused again here.
    if (bezig_ && burst_.onderbreking == 2)
        onderbreken(2);
}

} // namespace pm
