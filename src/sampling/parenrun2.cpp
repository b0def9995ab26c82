/*
 * Draws pairs ahead of need, releases them in steps and animates the newest one. volgendestap and
 * turbobegin add requested pairs to wachtend_; toonuitvoer turns that count into shown pairs,
 * drawing more stock where it runs short. Below the fast speed it then starts Timer2, and no new
 * step is taken until that timer is off again. getoond_ divides uitkomsten_: pairs before that
 * index have been released, later ones are waiting. A burst runs from turbobegin through repeated
 * turbostap calls to herstelturbo, with the earlier settings kept in burst_.
 */
#include "sampling/parenrun2.h"

#include <algorithm>
#include <chrono>

#include "core/format.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

constexpr std::int32_t standaardvoorraad2 = 25;
constexpr std::int32_t statistiekinterval2 = 100;

bool isproporties2(const tparenbron& b)
{
    return b.soort == populatiesoort2::proporties;
}

// Clearing alone keeps the capacity, so shrink_to_fit asks for the memory back as well. The
// summaries and statistics in the pair itself remain, which is enough to plot it again after its
// elements are gone.
void vrijsteekproeven(tuitkomst2& p)
{
    p.paar->waarden.clear();
    p.paar->waarden.shrink_to_fit();
    p.paar->waarden2.clear();
    p.paar->waarden2.shrink_to_fit();
}

} // namespace

// An empty text means the start is allowed. The negated comparisons also refuse a NaN. A deviation
// of exactly 1e-8 is refused for population 1 and accepted for population 2.
QString weigerreden2(const tparenbron& b)
{
    if (b.soort != populatiesoort2::normaal)
        return QString();
    // the limits of the pictures, which alone hand their parameters to the sampling
    if (!(b.sd[0] > 1e-8L))
        return QStringLiteral("The standard deviation of population 1 must be above 0.");
    if (!(b.sd[1] >= 1e-8L))
        return QStringLiteral("The standard deviation of population 2 must be above 0.");
    return QString();
}

// The constructor already asks the hooks for bron(), so that object must be able to answer before
// the run is built. The run keeps a reference, so the hooks must also outlive it.
tparenrun2::tparenrun2(tparenhaken2& haken) : haken_(haken)
{
    kiesstatistiek();
}

// Sets the range back to the bare axis bounds, dropping any widening by earlier pairs. When pairs
// are kept, they have to widen it again, as herplotten does.
const tnulkeuze2& tparenrun2::kiesstatistiek()
{
    const tparenbron b = haken_.bron();
    nul_ = nulkeuze2(isproporties2(b), b.keuze, b.n1, b.n2);
    bereik_.laagste = nul_.asonder;
    bereik_.hoogste = nul_.asboven;
    return nul_;
}

void tparenrun2::schoonmaken()
{
    // huidige_ points into uitkomsten_ without owning the pair, so it has to be reset whenever the
    // pairs are destroyed.
    huidige_ = nullptr;
    gesorteerd_.leegmaken();
    kiesstatistiek();
    uitkomsten_.clear();
    wachtend_ = 0;
    getoond_ = 0;
    eerstebewaard_ = 0;
    bediening.nummerzichtbaar = false;
}

void tparenrun2::herplotten()
{
    const tparenbron b = haken_.bron();
    // Must come before herplotparen, which widens the range from the bounds set here.
    kiesstatistiek();
    herplotparen(uitkomsten_, getoond_, isproporties2(b), b.keuze, bereik_, gesorteerd_);
}

bool tparenrun2::startsimuleren()
{
    const tparenbron b = haken_.bron();
    // Tested before anything is changed, so a refused start leaves the earlier pairs and their
    // drawing data intact.
    if (const QString reden = weigerreden2(b); !reden.isEmpty()) {
        melding(reden);
        return false;
    }
    compleet1_ = geplaatst_ = false;
    vallend_ = vallend1_ = false;
    n1_ = b.n1;
    n2_ = b.n2;
    huidige_ = nullptr;
    // Has to be off before the first step, because below the fast speed volgendestap does nothing
    // while Timer2 runs.
    timer2.aan = false;
    uitkomsten_.clear();
    gesorteerd_.leegmaken();
    eerstebewaard_ = 0;
    wachtend_ = 0;
    kiesstatistiek();
    begin();
    getoond_ = 0;
    volgendestap();
    return true;
}

void tparenrun2::stopsimuleren()
{
    // Ending the burst first restores the normal stock size and speed, so the final toonuitvoer
    // below already works with those.
    if (burst_.actief) {
        burst_.actief = false;
        bediening.burst = false;
        voorraad_ = standaardvoorraad2;
        snelheid_ = burst_.snelheid;
    }
    // bezig_ is still true here, so steps that were asked for are drawn and shown in full. The
    // timers are switched off afterwards because toonuitvoer may switch Timer2 on.
    toonuitvoer();
    bezig_ = false;
    timer1.aan = timer2.aan = false;
    bediening.start = true;
    bediening.stop = bediening.onderbreken = bediening.doorgaan = false;
    bediening.instellingen = true;
}

void tparenrun2::zetwachttellen()
{
    // an idle window's timer does not tick, so a Turbo from idle leaves it off
    onderbreken(samplingwachttellen(snelheid_, timer1, bezig_));
    // Starts the fast clock at the moment of switching, otherwise the time spent at another speed
    // would count as steps to catch up.
    if (snelheid_ == samplingsnelheid::snel)
        snelklok_ = simklok();
}

void tparenrun2::Timer1Timer()
{
    if (!timer2.aan && bezig_ && onderbreking_ == 0 && !burst_.actief)
        volgendestap();
}

void tparenrun2::volgendestap()
{
    const bool snel = snelheid_ == samplingsnelheid::snel;
    if (timer2.aan && !snel)
        return;
    if (!snel) {
        wachtend_ += 1;
        // The falling statistic of the previous pair left the interval at 100, so it is set anew
        // for the elements. animsnelheid_ follows from it and must change along with it.
        timer2.interval = samplingdotinterval(n1_);
        animsnelheid_ = 1.0L / timer2.interval;
    } else {
        const std::int64_t nu = simklok();
        const long double tienden = static_cast<long double>(nu - snelklok_) / 100;
        // Fast speed catches up with elapsed time: after 250 ms, 2.5 rounds half to even to 2, and
        // one more makes 3 pairs. The cap limits a long delay to 11 pairs, and a clock that ran
        // backwards adds none.
        const std::int64_t k = std::min<std::int64_t>(10, roundHalfEven(tienden));
        if (k >= 0)
            wachtend_ += static_cast<std::int32_t>(k) + 1;
        snelklok_ = nu;
    }
    toonuitvoer();
}

// The range widens to pairs that are still waiting, so the axis need not change again when they
// are shown.
void tparenrun2::opvoorraad(std::int32_t k)
{
    trekparen(uitkomsten_, haken_.bron(), k, bereik_);
}

void tparenrun2::toonuitvoer()
{
    std::int32_t m = wachtend_;
    wachtend_ = 0;
    if (m <= 0)
        return;
    bool nieuw = nieuweindeling_;
    nieuweindeling_ = false;
    // With 25 drawn, 24 shown and 3 requested, one stock of 25 is added and the loop ends. The
    // lower limit of 1 in the call guarantees progress if the stock size is ever 0. Fresh stock
    // may have widened the range, hence the new class layout.
    while (bezig_ && static_cast<std::int64_t>(uitkomsten_.size()) - getoond_ < m) {
        opvoorraad(std::max(voorraad_, 1));
        nieuw = true;
    }
    // A stopped run shows only what is drawn already.
    m = std::min<std::int32_t>(m, static_cast<std::int32_t>(uitkomsten_.size()) - getoond_);
    if (m <= 0)
        return;
    const bool snel = snelheid_ == samplingsnelheid::snel;
    for (std::int32_t i = 0; i < m; ++i) {
        tuitkomst2& p = *uitkomsten_[static_cast<std::size_t>(getoond_ + i)];
        // Below the fast speed the newest pair stays hidden until its statistic has fallen. It
        // does enter the sorted statistics at once, while a pair without a statistic counts as
        // shown but is left out of them.
        p.zichtbaar = i < m - 1 || snel;
        if (heeftwaarde(p.waarde))
            gesorteerd_.invoegen(std::make_unique<tmysort>(p.waarde));
    }
    gesorteerd_.berekenkentallen();
    getoond_ += m;
    // The previous pair may have been cut off in mid-animation, so its statistic is made visible
    // here.
    if (huidige_)
        huidige_->zichtbaar = true;
    const std::int32_t nieuwste = getoond_ - 1;
    // eerstebewaard_ marks the first released pair that may still hold samples, so earlier ones
    // are not visited again.
    for (std::int32_t i = std::max(eerstebewaard_, 0); i < nieuwste; ++i)
        vrijsteekproeven(*uitkomsten_[static_cast<std::size_t>(i)]);
    eerstebewaard_ = nieuwste;
    // The raw pointer stays valid when the vector grows, since only the unique_ptr moves and not
    // the pair.
    huidige_ = uitkomsten_[static_cast<std::size_t>(nieuwste)].get();
    huidige_->zichtbaar = snel;
    for (auto* rij : {&huidige_->paar->waarden, &huidige_->paar->waarden2})
        for (tposition& w : *rij)
            w.zichtbaar = snel;
    bediening.nummer = QString::number(getoond_);
    haken_.statistieklabels();
    vallend_ = vallend1_ = true;
    haken_.tekenstatistieken(nieuw);
    haken_.tekensteekproef(true);
    if (snel) {
        timer2.aan = false;
    } else {
        s_ = 0;
        timer2.aan = true;
        animklok_ = simklok();
    }
    haken_.paarlabels();
}

void tparenrun2::Timer2Timer()
{
    if (snelheid_ == samplingsnelheid::snel || !huidige_) {
        timer2.aan = false;
        return;
    }
    // The statistic falls one step per tick, regardless of the time elapsed; the elements below
    // follow the clock instead.
    if (!vallend_) {
        s_ += 1;
        if (s_ >= 10) {
            timer2.aan = false;
            huidige_->zichtbaar = true;
            geplaatst_ = true;
            haken_.tekenstatistieken(false);
        } else {
            haken_.tekenvallendestatistiek(s_);
        }
        return;
    }
    auto& rij = vallend1_ ? huidige_->paar->waarden : huidige_->paar->waarden2;
    const auto n = static_cast<std::int32_t>(rij.size());
    const std::int64_t nu = simklok();
    const long double tikken = static_cast<long double>(nu - animklok_) * animsnelheid_;
    // Late ticks are made up for by elapsed time, and at least one step is taken so that the fall
    // cannot stall.
    const std::int64_t k = std::max<std::int64_t>(1, roundHalfEven(std::max(tikken, 0.0L)));
    animklok_ = nu;
    // s_ counts tenths of an element: 37 means three elements have landed and the fourth is in
    // phase 7. An empty sample has a limit of 0 and so finishes in this same tick.
    s_ = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{s_} + k, 10LL * n));
    for (std::int32_t i = 0; i < n && i < s_ / 10; ++i)
        rij[static_cast<std::size_t>(i)].zichtbaar = true;
    if (s_ < 10 * n) {
        haken_.tekensteekproef(false);
        haken_.tekenvallendelement(vallend1_ ? 0 : 1, s_ / 10, s_ % 10);
        return;
    }
    for (tposition& w : rij)
        w.zichtbaar = true;
    if (vallend1_) {
        compleet1_ = true;
        vallend1_ = false;
        // sample 2 falls from its first element on
        s_ = 0;
        haken_.tekensteekproef(false);
        return;
    }
    vallend_ = false;
    timer2.interval = statistiekinterval2;
    s_ = 0;
    haken_.tekensteekproef(false);
}

// The pair's own zichtbaar is left as it is; if its statistic was still falling, the next
// toonuitvoer makes it visible.
void tparenrun2::histogramsampleChange()
{
    timer2.aan = false;
    if (!huidige_)
        return;
    for (auto* rij : {&huidige_->paar->waarden, &huidige_->paar->waarden2})
        for (tposition& w : *rij)
            w.zichtbaar = true;
}

void tparenrun2::turbobegin()
{
    // A second call would overwrite the saved settings with those of the burst.
    if (burst_.actief)
        return;
    timer2.aan = false;
    burst_.timer1 = timer1.aan;
    timer1.aan = false;
    burst_.snelheid = snelheid_;
    burst_.onderbreking = onderbreking_;
    // Set before startsimuleren so that the first pair of a new run appears without animation. A
    // refused start puts the saved settings back.
    snelheid_ = samplingsnelheid::snel;
    if (!bezig_) {
        if (!startsimuleren()) {
            snelheid_ = burst_.snelheid;
            timer1.aan = burst_.timer1;
            onderbreking_ = burst_.onderbreking;
            return;
        }
        // startsimuleren has already taken a step of its own, so one pair fewer is requested than
        // for a run in progress.
        voorraad_ = 999;
    } else {
        voorraad_ = 1000;
    }
    timer1.aan = false;
    wachtend_ += voorraad_;
    burst_.actief = true;
    bediening.burst = true;
}

// Works in slices of about ms milliseconds, and a negative ms means no limit. The time is checked
// after each draw, so even a limit of 0 gains one pair per call. If time runs out on the last
// draw, showing the pairs is left to the next call.
void tparenrun2::turbostap(std::int64_t ms)
{
    if (!burst_.actief)
        return;
    using klok = std::chrono::steady_clock;
    const auto einde = klok::now() + std::chrono::milliseconds(std::max<std::int64_t>(ms, 0));
    const std::int64_t nodig = std::int64_t{getoond_} + wachtend_;
    while (static_cast<std::int64_t>(uitkomsten_.size()) < nodig) {
        opvoorraad(1);
        // Kept in a member because the drawing may be spread over several calls before toonuitvoer
        // reads it.
        nieuweindeling_ = true;
        // a pair shown within the burst is never drawn with its samples, but the newest
        if (static_cast<std::int64_t>(uitkomsten_.size()) < nodig)
            vrijsteekproeven(*uitkomsten_.back());
        if (ms >= 0 && klok::now() >= einde)
            return;
    }
    // Runs while the speed is still fast, so the newest pair is complete at once; restoring first
    // would start its animation.
    toonuitvoer();
    herstelturbo();
}

// Kept apart from the one-population run's: its own stock size, and Timer1 back as it was before.
void tparenrun2::herstelturbo()
{
    burst_.actief = false;
    bediening.burst = false;
    voorraad_ = standaardvoorraad2;
    snelheid_ = burst_.snelheid;
    // Reads the restored speed and may change both the pause state and Timer1, so an interrupted
    // run and the saved timer state are put back after it.
    zetwachttellen();
    if (bezig_ && burst_.onderbreking == 2)
        onderbreken(2);
    timer1.aan = burst_.timer1;
}

} // namespace pm
