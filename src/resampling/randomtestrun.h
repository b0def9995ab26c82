#pragma once
// The run of the randomisation-test window without widgets: the frame's run states with this
// window's row, the step that reshuffles and collects the statistic, and the animation of a
// reshuffle paced by the run clock. The window calls the handlers below from its buttons,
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

#include "core/simstand.h"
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

// The frame's row of this window.
tsimsnelheden randomtestsnelheden();
inline constexpr ttoetsmodus randomtesttoetsen = ttoetsmodus::alle;
inline constexpr std::int32_t randomtestdots = 250;
inline constexpr std::int32_t animatieinterval = 100;

// The read-outs of a run, as the labels show them.
struct trandomtestuitlezing {
    QString label42 = QStringLiteral("0"); // number of reshuffles
    QString label64, label3, label7, label11, label17; // statistics of the reshuffle
    QString label66, label38, label39;                 // statistics of the differences
};

class trandomtestrun : public tsimhaken {
public:
    // The model must outlive the run; setmodel replaces it (after Open).
    explicit trandomtestrun(tRoll* model);
    void setmodel(tRoll* model) { model_ = model; }
    tRoll* model() const { return model_; }

    // What the window draws; called where the pictures' inputs change. Empty by default.
    std::function<void()> tekendata, tekenschud, tekenverdeling;

    tsimstand stand;
    std::int32_t snelheid() const { return stand.snelheid; }
    std::uint8_t wachtstand() const { return stand.toestand; }
    bool bezig() const { return stand.bezig; }
    tknopstand knoppen() const { return stand.knoppen(); }

    std::int32_t maxaantal = 5000;
    std::int32_t aantalschud = 0;
    std::int32_t klaaraantal = 0;
    std::int32_t gevallen = 0;
    std::int32_t huidigebal = -1;
    bool schudtekenen = false;
    long double som = 0, kwadratensom = 0;
    // Grows with the run: the spin edit allows 20000 and 0 means no limit.
    std::vector<std::array<long double, 2>> uitkomsten;
    std::vector<tposition> dots = std::vector<tposition>(randomtestdots);
    trandomtestuitlezing uitlezing;

    // The timers as the window should set them.
    bool timer1aan = false;
    std::int32_t timer1interval = 0;
    bool timer2aan = false;

    // The animation, in run-clock milliseconds.
    std::int64_t starttijd = 0;
    std::int64_t valduur = 0, vliegstart = 0, vliegeind = 0;
    long double balduur = 0;
    // Balls of new group I drawn in the reshuffle picture (places below this count).
    std::int32_t getekendI = 0;
    // The ball falling over the picture (place, and its y), or place -1.
    std::int32_t valplek = -1;
    std::int32_t valy = 0;
    // The flying dot, or x -100 when none.
    std::int32_t dotx = -100, doty = 0;
    std::int32_t doelx = 0, doely = 0;
    // Set by the drawing: the text height and the axis of the distribution panel.
    std::int32_t regelhoogte = 12;
    long double asschaal = 1, asoffset = 0;
    std::int32_t aslijny = 0;

    // The statistic chosen by the model.
    long double statistiek(const std::array<long double, 2>& u) const;

    // Clears the read-outs (maakschoon).
    void maakschoon();
    // Start; false with the reason shown when the lists cannot run.
    bool StartbuttonClick();
    void stopbuttonClick() { stand.stop(); }
    void onderbrbuttonClick() { stand.onderbrbuttonClick(); }
    void SpeedButton0Click(std::int32_t tag);
    // A key; true when it was handled (consumed).
    bool toets(int key, QChar teken);
    void Timer1Timer() { stand.tik(); }
    void Timer2Timer();
    void afrondenstap();
    // Mean (0) or median (1).
    void kiescentrummaat(std::int32_t c);

    // tsimhaken
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

private:
    void startgooien();
    void ballvallen();
    void gooien();
    void toonverschillen();
    void zettimer1();
    void alleballen(bool geplaatst);
    QString getal(long double x) const;
    static void roep(const std::function<void()>& f)
    {
        if (f)
            f();
    }

    tRoll* model_;
};

} // namespace pm
