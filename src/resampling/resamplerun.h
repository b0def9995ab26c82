#pragma once
// What the randomisation-test run and the bootstrap run share, without widgets: the run states
// with the windows' row, the keys and the speed buttons, the step timer as the window should set
// it, the collected statistics and the state of the animation the window paints over its
// pictures (the falling ball, the flying dot). Each run adds its step, its animation and its
// read-outs.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/algprocs.h"
#include "core/simstand.h"

namespace pm {

// The windows' row: Next steps one at a time, Normal every 500 ms, Fast every 5 ms.
tsimsnelheden resamplesnelheden();
// The collected values shown as dots; beyond them the distribution panel draws a histogram.
inline constexpr std::int32_t resampledots = 250;
// The animation timer of both windows, in ms.
inline constexpr std::int32_t animatieinterval = 100;

// The read-outs both windows show, as their labels have them.
struct tresampleuitlezing {
    QString label42 = QStringLiteral("0");             // the number of resamples or reshuffles
    QString label64, label3, label7, label11, label17; // the statistics of the one on show
    QString label66, label38, label39;                 // the statistics of the collected values
    // Back to the start: a count of 0 and "...." everywhere else.
    void wis();
};

class tresamplerun : public tsimhaken {
public:
    tsimstand stand;
    std::int32_t snelheid() const { return stand.snelheid; }
    bool bezig() const { return stand.bezig; }
    tknopstand knoppen() const { return stand.knoppen(); }

    std::int32_t maxaantal = 5000;
    std::int32_t klaaraantal = 0;
    long double som = 0, kwadratensom = 0;
    // Grows with the run: the spin edit allows 20000 and 0 means no limit.
    std::vector<std::array<long double, 2>> uitkomsten;
    std::vector<tposition> dots = std::vector<tposition>(resampledots);

    // The timers as the window should set them.
    bool timer1aan;
    std::int32_t timer1interval;
    bool timer2aan = false;

    // The animation, in run-clock milliseconds.
    std::int32_t huidigebal = -1;
    std::int32_t gevallen = 0;
    std::int64_t starttijd = 0;
    std::int64_t valduur = 0, vliegstart = 0, vliegeind = 0;
    long double balduur = 0;
    // The ball falling over the middle picture (place, and its y), or place -1.
    std::int32_t valplek = -1;
    std::int32_t valy = 0;
    // The flying dot, or x -100 when none.
    std::int32_t dotx = -100, doty = 0;
    std::int32_t doelx = 0, doely = 0;
    // Set by the drawing: the text height and the axis of the distribution panel.
    std::int32_t regelhoogte = 12;
    long double asschaal = 1, asoffset = 0;
    std::int32_t aslijny = 0;

    // The statistic chosen of a collected pair.
    virtual long double statistiek(const std::array<long double, 2>& u) const = 0;
    // Clears the read-outs.
    virtual void maakschoon() = 0;
    // Start; false with the reason shown when the data cannot run.
    bool StartbuttonClick();
    void stopbuttonClick() { stand.stop(); }
    void onderbrbuttonClick() { stand.onderbrbuttonClick(); }
    void SpeedButton0Click(std::int32_t tag);
    // A key; true when it was handled (consumed).
    bool toets(int key, QChar teken);
    void Timer1Timer() { stand.tik(); }
    virtual void Timer2Timer() = 0;
    // The resample or reshuffle half on show is finished and the pictures redrawn.
    virtual void afrondenstap() = 0;

protected:
    tresamplerun(bool timer1aan, std::int32_t timer1interval);
    // Whether Start makes the first step at once, also at Step speed.
    virtual bool stapbijstart() const = 0;
    // After a speed button chose a new speed.
    virtual void snelheidgekozen(std::int32_t) {}
    // The speed is applied while idle too; the step timer only runs during a run.
    void zettimer1();
    static void roep(const std::function<void()>& f)
    {
        if (f)
            f();
    }
};

} // namespace pm
