#pragma once
// The run of the sampling-distribution window as a state machine without widgets. Samples are
// drawn ahead in batches (the stock) and shown one or more at a time:
//   idle          bezig() false
//   running       onderbreking() 0: Timer1 ticks make steps
//   stepping      onderbreking() 1: each Next makes one step
//   interrupted   onderbreking() 2: ticks do nothing until Continue
// and, in Step and Normal speed, two animation phases after each step: the values of the sample
// fall (Timer2), then its statistic falls (Timer3). Timer1 steps only while both are off.
//
// The window reads what the run needs through tsamplinghaken::keuze when it needs it, and
// after every transition applies bediening() and the three timers to its controls. The
// drawings are the hooks' (empty until the bands exist). Time comes from simklok.
//
// An outcome whose plotted value is undefined (heeftwaarde) is not put in the sorted list, does
// not widen the range and is not counted by the sliders.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "maths/verdeling.h"
#include "sampling/populaties.h"
#include "sampling/varssampling.h"

class QTimer;

namespace pm {

// What the run reads of the window's controls.
struct tsamplingkeuze {
    std::int32_t soort = 0;
    tpopulatieparameters parameters;
    std::int32_t kental = 0;     // 0 mean .. 8 kurtosis
    std::int32_t toets = 0;      // 0 z, 1 t, 2 chi-square
    bool proportiegroen = false; // "Proportion Green" rather than "Count Green"
    bool toetspagina = false;
    bool verdelingzichtbaar = true; // the sampling-distribution band is shown
    std::int32_t omvang = 6;
    long double zmu0 = 0, zsigma = 1, tmu0 = 0, chisigma0 = 1, p0 = 0.3L;
    std::int32_t turbo = 1000;
};

class tsamplinghaken {
public:
    virtual ~tsamplinghaken() = default;
    virtual tsamplingkeuze keuze() const = 0;
    // The drawings of the bands.
    virtual void tekenpopulatie() {}
    virtual void tekensteekproef() {}
    virtual void tekenvallendedot() {}
    virtual void tekenvallendestatistiek() {}
    virtual void tekenverdeling(bool /*nieuwepartij*/) {}
    virtual void tekentest() {}
    virtual void steekproeflabels() {}
    virtual void verdelingslabels() {}
    virtual void toetslabels() {}
};

// The run's controls as the window shows them.
struct tsamplingbediening {
    bool start = true, stop = false, onderbreken = false, doorgaan = false;
    QString doorgaanhint = QStringLiteral("Continue");
    bool instellingen = true; // TrackBar1, LMDSpinEdit5, ComboBox1 and the parameter edits
    bool verwijderen = false; // SpeedButton4
    bool histogram = false, histogramaan = true;
    bool histogramsample = false, histogramsampleaan = true;
    bool normalebenadering = false; // CheckBox1, shown with the bar chart
    bool nummerzichtbaar = false;   // Label42 and Label44
    QString nummer;                 // Label42
    bool burst = false;             // a Turbo burst goes: every run control but Stop is off
};

struct ttimerstand {
    bool aan = false;
    std::int32_t interval = 0;
};

// The buttons of interrupt state `stand` (0 running, 1 stepping, 2 interrupted), in a run or not.
void samplingonderbreken(tsamplingbediening& b, bool bezig, std::int32_t stand);
// The step timer of a speed (Step off, Normal 500 ms, Fast 100 ms; on only when `aan`), and the
// interrupt state the speed starts in (Step 1, else 0).
std::int32_t samplingwachttellen(std::int32_t snelheid, ttimerstand& timer1, bool aan);

// Puts a timer in the state the run asks for, restarting it only when it was off.
void zetsamplingtimer(QTimer* t, const ttimerstand& stand);

// The interval of the falling values' timer for a sample of n: ten steps per value, so that the
// whole sample takes about 1, 2 or 3 seconds (n below 10, below 100, above); 1 ms at least.
std::int32_t samplingdotinterval(std::int32_t n);

namespace samplingsnelheid {
enum : std::int32_t { stap = 0, normaal = 1, snel = 2 };
}

// What the one- and two-population runs share: the run state the buttons see, Interrupt, Next
// and Continue, and the speed buttons. The steps, the stock drawn ahead and the turbo stay each
// run's own: one sample with a falling statistic against a pair of samples falling in turn.
class tsamplingrunkern {
public:
    virtual ~tsamplingrunkern() = default;

    tsamplingbediening bediening;
    ttimerstand timer1, timer2;

    virtual void volgendestap() = 0;
    virtual void zetwachttellen() = 0;
    virtual bool turbobezig() const = 0;
    // Turbo in slices: begin, then steps of about `ms` of work (below 0: all) until it is done.
    virtual void turbobegin() = 0;
    virtual void turbostap(std::int64_t ms) = 0;
    // Turbo at once.
    void Button3Click();
    void onderbreken(std::int32_t stand);
    void onderbrbuttonClick();
    // SpeedButton0..2; the button of the current speed acts as Interrupt/Continue in a run.
    void snelheidsknop(std::int32_t snelheid);

    bool bezig() const { return bezig_; }
    std::int32_t snelheid() const { return snelheid_; }
    std::int32_t onderbreking() const { return onderbreking_; }

protected:
    // A run begins: Stop instead of Start, the settings locked, the sample number shown anew.
    void begin();

    bool bezig_ = false;
    std::int32_t snelheid_ = samplingsnelheid::stap;
    std::int32_t onderbreking_ = 1;
};

class tsamplingrun : public tsamplingrunkern {
public:
    explicit tsamplingrun(tsamplinghaken& haken);

    // The table of a shaped population, filled by the window.
    tpopulatietabel tabel;
    ttimerstand timer3{false, 200};

    void schoonmaken();
    // False, with a message, for a size of 10000 or more or a population that cannot be drawn.
    bool startsimuleren();
    void stopsimuleren();
    void volgendestap() override;
    void toonuitvoer();
    void opvoorraad(std::int32_t aantal);
    void zetwachttellen() override;
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    void turbobegin() override;
    void turbostap(std::int64_t ms) override;
    bool turbobezig() const override { return burst_.actief; }

    // The test distribution for the chosen test and size.
    void verdelingaanpassen();
    // The starting range, and on the test page the plotted test values of the shown outcomes.
    void grenzenbepalen();
    // The test values of every outcome from the current test settings, then grenzenbepalen.
    void verschuiftest();
    // Another statistic: every outcome plotted again and the sorted list rebuilt from the shown
    // ones, its marker summary's valid flag kept.
    void herplotten();
    // The value an outcome is plotted at under the current choices.
    long double plotwaarde(const tuitkomst& u, const tsamplingkeuze& k) const;

    std::int32_t getoond() const { return getoond_; }
    std::int32_t omvang() const { return omvang_; }
    std::int32_t dotteller() const { return dotteller_; }
    std::int32_t voorraad() const { return voorraad_; }
    tuitkomst* huidige() const { return huidige_; }
    const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten() const { return uitkomsten_; }
    const tsortlist& gesorteerd() const { return gesorteerd_; }
    const tverdeling& toetsverdeling() const { return toetsverdeling_; }
    long double laagste() const { return laagste_; }
    long double hoogste() const { return hoogste_; }
    std::int32_t laagstegroen() const { return laagstegroen_; }
    std::int32_t hoogstegroen() const { return hoogstegroen_; }
    bool staafgeforceerd() const { return staafgeforceerd_; }

private:
    void trekuitkomst(const tsamplingkeuze& k);
    void forceerstaaf(bool benadering);
    void herstelturbo();

    tsamplinghaken& haken_;
    std::int32_t getoond_ = 0;
    std::int32_t omvang_ = 0;
    std::int32_t wachtend_ = 0; // the pending-steps list: only its count matters
    std::int32_t voorraad_ = 25;
    std::int32_t dotteller_ = 0;
    std::int64_t dotklok_ = 0;
    long double dotsnelheid_ = 0; // tenths of a value per ms
    std::int64_t snelklok_ = 0;
    std::int64_t timer3start_ = 0;
    bool nieuwepartij_ = false;
    bool staafgeforceerd_ = false;
    long double laagste_ = 0, hoogste_ = 0;
    std::pair<long double, long double> grenzen_{-3, 3};
    std::int32_t laagstegroen_ = 0, hoogstegroen_ = 0;
    tuitkomst* huidige_ = nullptr;
    std::vector<std::unique_ptr<tuitkomst>> uitkomsten_;
    tsortlist gesorteerd_;
    tsortlist waardenlijst_;
    tverdeling toetsverdeling_;

    struct tburst {
        bool actief = false;
        std::int32_t k = 0;         // samples to show
        std::int32_t tetrekken = 0; // outcomes still to draw ahead
        std::int32_t snelheid = 0, onderbreking = 0;
        bool timer1 = false;
    } burst_;
};

} // namespace pm
