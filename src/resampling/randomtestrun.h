#pragma once
// The run of the randomisation-test window without widgets: the resampling run with the step
// that reshuffles and collects the statistic, and the animation of a reshuffle paced by the run
// clock. The window calls the handlers below from its buttons,
// keys and timers, then applies timer1aan/timer1interval, timer2aan, knoppen() and the
// read-outs to its controls. The falling ball and the flying dot are state for its paint event.
//
// A step does nothing while no run is active: the pause state stays 1 after a run at speed 0,
// and a press of the current speed button must not reshuffle under editable lists.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "resampling/resamplerun.h"
#include "resampling/varsroll.h"

namespace pm {

// The window's model when it opens: huidigeroll as it is, else read from the pending start
// file (an address or a file name), else the example. A start file that cannot be read or is
// damaged is reported once, naming it; a newer one only by the model's own warning.
tRoll& randomtestmodel();

// Open: reads the file into a new model, which replaces huidigeroll only when it read cleanly.
// Otherwise the file is named in a message and huidigeroll stays as it was.
bool openroll(const QString& naam);
// Save: the maximum into the model, then the file through its temporary file; a failure is
// reported, naming the file, and the old file stays.
bool bewaarroll(tRoll& model, std::int32_t maxaantal, const QString& naam);

// The "Statistics" group of the data panel, filled after each drawing of it.
struct tstatistieklabels {
    QString label15, label16, label20, label21, label81, label23;
};
// The median shows one decimal more than the values were typed with; the mean toondecimalen.
tstatistieklabels statistieklabels(const tRoll& m);

// The read-outs of a run, as the labels show them.
using trandomtestuitlezing = tresampleuitlezing;

class trandomtestrun : public tresamplerun {
public:
    // The model must outlive the run; setmodel replaces it (after Open).
    explicit trandomtestrun(tRoll* model);
    void setmodel(tRoll* model) { model_ = model; }
    tRoll* model() const { return model_; }

    // What the window draws; called where the pictures' inputs change. Empty by default.
    std::function<void()> tekendata, tekenschud, tekenverdeling;

    std::uint8_t wachtstand() const { return stand.toestand; }

    std::int32_t aantalschud = 0;
    bool schudtekenen = false;
    trandomtestuitlezing uitlezing;

    // Balls of new group I drawn in the reshuffle picture (places below this count).
    std::int32_t getekendI = 0;

    // The statistic chosen by the model.
    long double statistiek(const std::array<long double, 2>& u) const override;

    void maakschoon() override;
    void Timer2Timer() override;
    void afrondenstap() override;
    // Mean (0) or median (1).
    void kiescentrummaat(std::int32_t c);

    // tsimhaken
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

private:
    // At Step speed Start waits for the first Next: the lists stay on show until then.
    bool stapbijstart() const override { return stand.snelheid > 0; }
    // Fast shows no falling balls: they are all in their new groups.
    void snelheidgekozen(std::int32_t tag) override;
    void startgooien();
    void ballvallen();
    void gooien();
    void toonverschillen();
    void alleballen(bool geplaatst);
    QString getal(long double x) const;

    tRoll* model_;
};

} // namespace pm
