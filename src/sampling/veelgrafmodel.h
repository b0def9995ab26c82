#pragma once
// The dancing-samples window without widgets: the population of one variable per group, the
// run of simple random samples drawn from it, the falling dots paced by the run clock, the dot
// layout, the geometry of both views and the memory of remembered samples. The window sets the
// options from its check boxes, calls the handlers below from its buttons and timers, then
// applies timer1aan, timer2aan, pauzeert and stand.knoppen() to its controls.
//
// The model works on the cases of one data set (set, not owned). Per case it keeps the data
// set's own selection as it found it (bewaardeselectie) and a scratch mark (geldig); the value
// goes into the case's werkwaarde1, which the count records read, and the dots' pixels into
// arrays beside each group's sample list.
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/indeling.h"
#include "core/telgeg.h"
#include "sampling/dansen.h"

namespace pm {

class tsetup;
class tvariabele;

inline constexpr std::int32_t maxdots = 1500;
inline constexpr std::int32_t dotframes = 10;       // frames per dot
inline constexpr std::int32_t landingspauze = 1000; // ms after the last dot has landed
inline constexpr std::int32_t dotdiameter = 8;

// The frame interval of the falling dots for samples of n: about 2, 4 or 6 seconds per fall.
std::int32_t dotinterval(std::int32_t n);
// The count at the top of the sample bars: the fullest class's binomial mean plus four
// standard deviations, plus 3, so that the scale stays put from sample to sample.
std::int32_t schaalmaximum(std::int32_t n, long double p);
// The y of a falling dot at frame rest r (0..9) of its fall: five frames at the top (2 tx), then
// a straight fall onto its place.
std::int32_t valy(std::int32_t rest, std::int32_t tx, std::int32_t doty);

// One dot of a sample: its centre and its height above the bottom.
struct tdansdot {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t hoogte = 0;
    bool geplaatst = false;
};
// Stacks the dots in list order between bottom (the axis line) and top. A dot rests on the
// bottom or on a placed dot less than a diameter away; the height limit grows by a radius until
// every dot fits, and the heights are scaled down when the room is lower than the limit.
// Returns the final limit.
std::int32_t zetdots(std::vector<tdansdot>& dots, std::int32_t onder, std::int32_t boven);

// The bands of one view: band height b, the axis line's y of group 0, the inner height i that
// the bars and the dots may fill.
struct tbanden {
    std::int32_t b = 0;
    std::int32_t y = 0;
    std::int32_t i = 0;
};
// hoogte is the view's height, th its header's text height, tx the axis text height. staaf: the
// bars (or, in the sample view, the bars or the dots) are on; box: the box plot.
tbanden bandgeometrie(std::int32_t hoogte, std::int32_t th, std::int32_t tx, std::int32_t groepen, bool staaf,
                      bool box);
// The centre y of a group's box plot with base (its axis line).
std::int32_t populatieboxy(std::int32_t base, std::int32_t g, std::int32_t tx, bool staaf);
std::int32_t sampleboxy(std::int32_t base, std::int32_t g, std::int32_t tx, std::int32_t th, bool staafofdots);

// The horizontal scale shared by both views: the axis ends and the value range of the classes.
struct tdansschaal {
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    long double minimum = 0;
    long double maximum = 1;
    std::int32_t klassen = 1;
    std::int32_t x(long double v) const;
    long double klassebreedte() const; // pixels per class
    // Bar of class c from base up to count × inner / top; the population's bars are one pixel
    // wider (extra 1).
    QRect staaf(std::int32_t c, std::int32_t base, std::int32_t telling, std::int32_t inner, std::int32_t top,
                std::int32_t extra) const;
    // The left end of a count's text of this width, centred over its bar.
    std::int32_t tekstx(std::int32_t c, std::int32_t tekstbreedte) const;
};

// The lines of one box plot centred at y.
struct tboxplot {
    QLine links, rechts;    // minimum to Q1, Q3 to maximum
    QLine eindmin, eindmax; // the end marks
    QRect doos;             // Q1..Q3, y - tx..y + tx
    QLine mediaan;
};
tboxplot boxplotlijnen(const ttelgeg& s, std::int32_t y, std::int32_t tx, const tdansschaal& schaal);

// The check boxes that the model reads.
struct tdansopties {
    bool populatiestaaf = true; // CheckBox2
    bool populatiebox = true;   // CheckBox3
    bool samplestaaf = false;   // CheckBox4
    bool samplebox = true;      // CheckBox5
    bool dotplot = true;        // CheckBox6
    bool geheugen = false;      // CheckBox1, checked and visible
};

class tveelgrafmodel : public tsimhaken {
public:
    explicit tveelgrafmodel(std::int32_t geheugenlengte);
    ~tveelgrafmodel() override;

    tsimstand stand;
    tdansopties opties;
    std::int32_t steekproefgrootte = 30; // LMDSpinEdit2

    // Takes the data set and keeps every case's selection as bewaardeselectie. No variable.
    void neemset(tsetup* s);
    tsetup* set() const { return set_; }
    // Every case of the data set gets back the selection it had when the model took it.
    void herstelselectie();
    // Every case's kept selection and the selection itself on (a newly opened file).
    void selecteeralles();

    // The variable and the model's own class definition (a prepared copy).
    void kiesvariabele(tvariabele* v, std::unique_ptr<tindeling> ind);
    tvariabele* variabele() const { return variabele_; }
    tindeling* indeling() const { return indeling_.get(); }
    // New classes: the selection back, the run cleared, the population recomputed, the memory
    // emptied.
    void nieuweklassen(std::unique_ptr<tindeling> ind);
    bool boxplotmogelijk() const; // Number and Integer variables

    void berekenpopulatie();
    std::int32_t groepen() const;
    bool populatieklaar = false;
    ttelgegmat populatiemat;
    ttelgegmat steekproefmat;
    tgevallenlijst populatielijst;
    std::int32_t maxklassetelling = 0;
    long double maxfractie = 0;
    // The dots of each group's sample, in the sample list's (shuffled) order.
    std::vector<std::vector<tdansdot>> dots;
    // Lays out group g's dots from their values between the axis line and top.
    void legdotsuit(std::int32_t g, const tdansschaal& schaal, std::int32_t onder, std::int32_t boven);

    tgeheugenring<ttelgegmat> geheugen;
    // Clears the memory (maakschoon without a redraw of its own).
    void maakschoon();

    bool nieuwesteekproef = false;
    bool tekeningklaar = true;
    std::int32_t dotteller = 0;
    std::int32_t omvang = 0;
    std::int32_t interval = 0; // ms per frame
    std::int64_t vorigetik = 0;
    // Dots of every group on the picture: the first geland entries of each sample list.
    std::int32_t geland() const;
    // The falling dot's list index, or -1.
    std::int32_t valindex() const;

    // The timers as the window should set them. pauzeert: the single-shot pause after a fall is
    // pending until the run clock reaches pauzetot.
    bool timer1aan = false;
    bool timer2aan = false;
    bool pauzeert = false;
    std::int64_t pauzetot = 0;

    // Drawing hooks: the sample view anew; the falling frame (the dots from van below geland()
    // have just landed).
    std::function<void()> tekensample;
    std::function<void(std::int32_t van)> tekenval;

    // Handlers. Start refuses with the reason shown.
    bool StartbuttonClick();
    void StopbuttonClick() { stand.stop(); }
    void onderbrbuttonClick() { stand.onderbrbuttonClick(); }
    void SpeedButton0Click(std::int32_t tag);
    // A tick queued before the timer went off waits for the fall like the timer does.
    void Timer1Timer()
    {
        if (!timer2aan && !pauzeert)
            stand.tik();
    }
    void Timer2Timer();
    // Ends a fall at once, as its last frame does (a changed way of drawing shows the sample whole).
    void rondvalaf();
    // The tick of the pause timer: Timer1 on once the pause is over; false while it is not.
    bool pauzetik();
    // Milliseconds of the pause left.
    std::int64_t pauzerest() const;

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

private:
    void zettimer1();
    static void roep(const std::function<void()>& f)
    {
        if (f)
            f();
    }

    tsetup* set_ = nullptr;
    tvariabele* variabele_ = nullptr;
    std::unique_ptr<tindeling> indeling_;
    std::vector<std::uint8_t> bewaardeselectie_;
};

} // namespace pm
