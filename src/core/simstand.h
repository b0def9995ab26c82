#pragma once
// The run controls that the simulation windows share: the speed (Step, Normal, Fast), the run
// state and the catch-up of a Fast run with the clock. It owns no widgets and no timer: after
// each transition the window reads `timeraan`, `interval` and `knoppen()` and applies them.
//
// The run states:
//   no run       bezig false
//   running      toestand 0: ticks make steps
//   waiting      toestand 1: a press of Next makes one step (timer off)
//   interrupted  toestand 2: ticks do nothing until Continue
// What one step is, what Begin prepares and what Stop finishes belong to the window, through
// the hooks of tsimhaken.
#include <QChar>
#include <QString>
#include <cstdint>

namespace pm {

// What Step does.
enum class tstapsoort : std::uint8_t {
    volgende,    // one step per press of Next, timer off
    itemperitem, // runs of experiments: one item every 10 ms, then waiting for Next
    bankinterval // the timer stays on with an interval so long that it never fires
};

// What Fast does.
enum class tsnelsoort : std::uint8_t {
    interval, // only a short interval
    inhalen   // catches up with the clock: as many steps as the time since the reference asks
};

// The speeds of one window.
struct tsimsnelheden {
    tstapsoort stap = tstapsoort::volgende;
    std::int32_t normaal = 1000; // ms
    std::int32_t snel = 100;     // ms
    tsnelsoort snelsoort = tsnelsoort::interval;
    bool interruptvooraf = false; // Interrupt enabled before the first run
    bool eerstestap = false;      // Begin makes the first step at once
};

inline constexpr std::int32_t itemstapinterval = 10;
inline constexpr std::int32_t bankstapinterval = 1073741823;
// A Fast tick stops its catch-up steps once this much time has passed within it.
inline constexpr std::int64_t inhaalgrens = 250;

// Which of the run buttons are enabled, and the hint the Continue button shows (empty: the
// hint stays as it is).
struct tknopstand {
    bool begin = false, interrupt = false, verder = false, stop = false;
    QString verderhint;
};

// The state table: the buttons for a run state. `vooraf` is true before the first run of a
// window whose Interrupt starts enabled, until it is pressed.
tknopstand knoppenstand(std::uint8_t toestand, bool bezig, bool vooraf);

// The transitions of the run, for tsimstand and for the windows that keep their own state
// beside it (the regression simulation's tstapstand, the Bayes window's two pages on one timer).

// The timer and run state a speed asks for; the interval only counts while the timer is on.
struct twachtstand {
    bool timeraan = false;
    std::int32_t interval = 0;
    std::uint8_t toestand = 0;
};
twachtstand wachtstand(std::int32_t snelheid, const tsimsnelheden& snelheden);

// What a press of Interrupt, Continue or Next does in a run state: running, it interrupts (2);
// waiting, it makes a step; interrupted, it runs on (0).
enum class tpauzeactie : std::uint8_t { onderbreek, stap, verder };
tpauzeactie pauzeactie(std::uint8_t toestand);

// The Continue hint a new run state sets: "Next" while waiting, "Continue" when interrupted;
// empty when the hint stays as it is.
QString verderhintvoor(std::uint8_t toestand);

// Hooks of the window; the machine calls them at its transitions.
class tsimhaken {
public:
    virtual ~tsimhaken() = default;
    // Prepares a run; false refuses Begin (the window has told the user why).
    virtual bool startsimuleren() = 0;
    virtual void stopsimuleren() = 0;
    // One step of the window; undrawn steps are those a Fast catch-up makes in a burst.
    virtual void volgendestap(bool getekend) = 0;
    // After a catch-up burst: one drawn step (a window that redraws instead overrides it).
    virtual void inhaalslot();
    // The run state changed: apply the buttons and the timer.
    virtual void standgewijzigd() {}

    // Set by the machine that drives these hooks.
    class tsimstand* aandrijving = nullptr;
};

// What a key does to a run.
enum class ttoetsmodus : std::uint8_t {
    alle,    // every key of the window, its children's too
    spatie,  // only Space
    geen,    // no key handling
    rustweg, // as alle, and every key is discarded while no run is active
    eigen    // as alle, but only keys that reach the window itself (no preview)
};

struct ttoetsactie {
    enum soort : std::uint8_t { doorlaten, opvangen, stoppen, onderbreken, kiessnelheid } wat = doorlaten;
    std::int32_t snelheid = 0; // for kiessnelheid
};

// The mapping of a key (Qt key code and its text) to what the window does with it.
ttoetsactie simtoets(int toets, QChar teken, bool bezig, std::int32_t snelheid, ttoetsmodus modus);

class tsimstand {
public:
    tsimstand(tsimhaken& haken, const tsimsnelheden& snelheden, std::int32_t startsnelheid);

    const tsimsnelheden snelheden;
    std::int32_t snelheid = 0; // 0 Step, 1 Normal, 2 Fast
    std::uint8_t toestand = 0;
    bool bezig = false;
    bool vooraf = false;
    // The catch-up reference: the clock and the steps done when the speed or state last changed.
    std::int64_t starttijd = 0;
    std::int32_t startaantal = 0;
    std::int32_t stappen = 0; // steps done in this window's life
    // The timer as the window should set it.
    bool timeraan = false;
    std::int32_t interval = 0;
    QString verderhint = QStringLiteral("Continue");

    tknopstand knoppen() const { return knoppenstand(toestand, bezig, vooraf); }

    void zetwachttellen();
    void onderbreken(std::uint8_t stand);
    // Sets the state without touching the Continue hint (the dice window's end of an experiment).
    void zettoestand(std::uint8_t stand);
    // The speed of a speed button; false when it is the current speed (the button then acts
    // as Interrupt/Continue/Next).
    bool kiessnelheid(std::int32_t tag);
    void onderbrbuttonClick();
    // Begin; false when the window refused it.
    bool begin();
    void stop();
    // One tick of the timer.
    void tik();
    // One step through the hooks, counted for the catch-up.
    void stap(bool getekend);

private:
    void inhalen();
    void gewijzigd();
    tsimhaken& haken_;
};

} // namespace pm
