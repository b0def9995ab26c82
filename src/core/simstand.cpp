/*
 * Turns button presses, keys and timer ticks into run states and steps. Free functions hold the
 * decision tables and tsimstand applies them: a new speed or run state goes through zettoestand,
 * which renews the reference of a catching-up window and then calls the window's hook. A tick
 * makes either one step or a catch-up burst. Steps made through stap are counted in stappen, which
 * the catch-up compares with the clock.
 */
#include "core/simstand.h"

#include "core/format.h"
#include "core/simklok.h"

namespace pm {

// With a machine attached the drawn step goes through its stap, so it counts towards the catch-up;
// without one the hook is called directly.
void tsimhaken::inhaalslot()
{
    if (aandrijving)
        aandrijving->stap(true);
    else
        volgendestap(true);
}

tknopstand knoppenstand(std::uint8_t toestand, bool bezig, bool vooraf)
{
    tknopstand k;
    if (!bezig) {
        k.begin = true;
        k.interrupt = vooraf;
        return k;
    }
    k.stop = true;
    switch (toestand) {
    case 0: k.interrupt = true; break;
    default:
        k.verder = true;
        k.verderhint = verderhintvoor(toestand == 1 ? 1 : 2);
        break;
    }
    return k;
}

twachtstand wachtstand(std::int32_t snelheid, const tsimsnelheden& sn)
{
    switch (snelheid) {
    case 0:
        switch (sn.stap) {
        case tstapsoort::volgende: return {false, 0, 1};
        case tstapsoort::itemperitem: return {true, itemstapinterval, 0};
        case tstapsoort::bankinterval: return {true, bankstapinterval, 1};
        }
        break;
    case 1: return {true, sn.normaal, 0};
    default: break;
    }
    return {true, sn.snel, 0};
}

tpauzeactie pauzeactie(std::uint8_t toestand)
{
    switch (toestand) {
    case 0: return tpauzeactie::onderbreek;
    case 1: return tpauzeactie::stap;
    default: return tpauzeactie::verder;
    }
}

QString verderhintvoor(std::uint8_t toestand)
{
    if (toestand == 1)
        return QStringLiteral("Next");
    if (toestand == 2)
        return QStringLiteral("Continue");
    return {};
}

ttoetsactie simtoets(int toets, QChar teken, bool bezig, std::int32_t snelheid, ttoetsmodus modus)
{
    using A = ttoetsactie;
    if (modus == ttoetsmodus::geen)
        return {};
    if (!bezig)
        return {modus == ttoetsmodus::rustweg ? A::opvangen : A::doorlaten, 0};
    const bool spatie = toets == Qt::Key_Space || teken == QChar(' ');
    if (modus == ttoetsmodus::spatie)
        return {spatie ? A::onderbreken : A::doorlaten, 0};
    if (toets == Qt::Key_Escape)
        return {A::stoppen, 0};
    if (spatie)
        return {A::onderbreken, 0};
    // toLatin1 gives 0 for a character outside Latin-1, which ends in the default case.
    const char c = teken.toLatin1();
    switch (c) {
    case ',':
    case '<': return {A::kiessnelheid, snelheid > 0 ? snelheid - 1 : 0};
    case '.':
    case '>': return {A::kiessnelheid, snelheid < 2 ? snelheid + 1 : 2};
    case '1':
    case '2':
    case '3': return {A::kiessnelheid, c - '1'};
    default: return {};
    }
}

tsimstand::tsimstand(tsimhaken& haken, const tsimsnelheden& sn, std::int32_t startsnelheid)
    : snelheden(sn), snelheid(startsnelheid), vooraf(sn.interruptvooraf), haken_(haken)
{
    haken_.aandrijving = this;
}

void tsimstand::gewijzigd()
{
    haken_.standgewijzigd();
}

void tsimstand::zettoestand(std::uint8_t s)
{
    toestand = s;
    // The reference starts afresh, so time spent waiting or interrupted is not caught up
    // afterwards. It is set before the hook runs.
    if (snelheden.snelsoort == tsnelsoort::inhalen) {
        starttijd = simklok();
        startaantal = stappen;
    }
    gewijzigd();
}

void tsimstand::onderbreken(std::uint8_t s)
{
    const QString hint = verderhintvoor(s);
    if (!hint.isEmpty())
        verderhint = hint;
    zettoestand(s);
}

void tsimstand::zetwachttellen()
{
    const twachtstand w = wachtstand(snelheid, snelheden);
    if (w.timeraan)
        interval = w.interval;
    timeraan = w.timeraan;
    onderbreken(w.toestand);
}

// A new speed also sets the run state, so choosing Normal or Fast while interrupted resumes the
// run.
bool tsimstand::kiessnelheid(std::int32_t tag)
{
    if (tag == snelheid)
        return false;
    snelheid = tag;
    zetwachttellen();
    return true;
}

void tsimstand::onderbrbuttonClick()
{
    if (!bezig) {
        // Before a run an enabled Interrupt only disables itself.
        vooraf = false;
        gewijzigd();
        return;
    }
    switch (pauzeactie(toestand)) {
    case tpauzeactie::onderbreek: onderbreken(2); break;
    case tpauzeactie::stap: stap(true); break;
    case tpauzeactie::verder: onderbreken(0); break;
    }
}

bool tsimstand::begin()
{
    if (bezig)
        return false;
    if (!haken_.startsimuleren())
        return false;
    vooraf = false;
    // Set before zetwachttellen, whose hook call must already find the buttons of an active run.
    bezig = true;
    zetwachttellen();
    if (snelheden.eerstestap)
        stap(true);
    return true;
}

void tsimstand::stop()
{
    if (!bezig)
        return;
    // Cleared before the hook, so a stop called from within it returns at once.
    bezig = false;
    timeraan = false;
    haken_.stopsimuleren();
    gewijzigd();
}

void tsimstand::stap(bool getekend)
{
    ++stappen;
    haken_.volgendestap(getekend);
}

void tsimstand::tik()
{
    if (!bezig || toestand != 0)
        return;
    if (snelheid == 2 && snelheden.snelsoort == tsnelsoort::inhalen)
        inhalen();
    else
        stap(true);
}

void tsimstand::inhalen()
{
    const std::int64_t begintik = simklok();
    const long double verstreken = static_cast<long double>(begintik - starttijd);
    // At interval 100, with 1000 ms passed and 7 steps done, k is 10 - 7 = 3: the loop makes four
    // steps, i = 0 to 3, and inhaalslot follows. When the steps are ahead of the clock k is
    // negative and only inhaalslot acts.
    const std::int64_t k =
        roundHalfEven(verstreken / (interval > 0 ? interval : 1) - static_cast<long double>(stappen - startaantal));
    bool afgebroken = false;
    for (std::int64_t i = 0; i <= k && bezig; ++i) {
        // A step slower than the interval would make every tick's backlog longer than the last.
        if (simklok() - begintik >= inhaalgrens) {
            afgebroken = true;
            break;
        }
        stap(false);
    }
    // A step may have stopped the run, and then no closing step follows.
    if (!bezig)
        return;
    haken_.inhaalslot();
    // After a cut-off burst the reference moves to now, which drops the remaining backlog instead
    // of carrying it to the next tick.
    if (afgebroken) {
        starttijd = simklok();
        startaantal = stappen;
    }
}

} // namespace pm
