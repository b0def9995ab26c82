#pragma once
// The confidence-interval simulation without widgets: one sample from a normal population or a
// population of violet and yellow members, its z, t, exact or Wilson interval, whether it holds
// the true parameter, the texts of the interval table, and the run that collects the intervals
// and recomputes them all when the level changes.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pm {

// One sample and its interval.
struct tintervalwaarde {
    std::int32_t xonder = 0, xboven = 0, xschatting = 0; // pixel columns on the picture
    long double ondergrens = 0, bovengrens = 0;
    long double schattingkopie = 0;
    long double schatting = 0;    // the sample mean, or the share of violet
    long double steekproefsd = 0; // divisor n - 1
    bool goed = false;
};

struct ttrouwpopulatie {
    bool proportie = false;
    long double mu = 0, sigma = 1; // normal
    bool sigmabekend = false;
    long double p = 0.5; // share of violet
    long double waarde() const { return proportie ? p : mu; }
};

struct tintervalconstanten {
    long double onderfactor = 0, bovenfactor = 0; // q of the normal interval
    long double zfactor = 0;                      // for the Wilson interval
    std::array<long double, 22> exactonder{}, exactboven{};
};

// The exact (Clopper-Pearson) bounds for k successes in n at the level niveau (by zoekgrens).
std::pair<long double, long double> exactegrenzen(std::int32_t n, std::int32_t k, long double niveau);

// niveau strictly between 0 and 1; n >= 2 for the normal population with sigma unknown.
tintervalconstanten berekenconstanten(const ttrouwpopulatie& pop, std::int32_t n, long double niveau);

// Draws n values from the program generator into waarden; fills schatting and steekproefsd.
tintervalwaarde treksteekproef(const ttrouwpopulatie& pop, std::int32_t n, std::vector<long double>& waarden);
// Fills the bounds, the copy of the estimate and goed.
void berekeninterval(const ttrouwpopulatie& pop, std::int32_t n, const tintervalconstanten& c, tintervalwaarde& w);

// Texts of the interval table.
QString schattingtekst(long double schatting);
QString sdtekst(long double sd);
QString intervaltekst(long double onder, long double boven);

// A level text with or without "%" as a fraction; none when it is no number or not strictly
// between 0 % and 100 %.
std::optional<long double> leesniveau(const QString& tekst);

// The intervals of one run, oldest first.
class ttrouwreeks {
public:
    // False (and nothing changes) when the settings give no interval; melding says why.
    bool start(const ttrouwpopulatie& pop, std::int32_t omvang, long double niveau, QString& melding);
    const tintervalwaarde& volgende();
    // A new level: every interval and the count again, from the same samples.
    void herbereken(long double niveau);
    // The same, also switching between the z interval (sigma known) and the t interval.
    void herbereken(long double niveau, bool sigmabekend);
    void wis();

    const std::vector<tintervalwaarde>& steekproeven() const { return steekproeven_; }
    const std::vector<long double>& steekproefwaarden() const { return waarden_; }
    const tintervalwaarde* laatste() const { return steekproeven_.empty() ? nullptr : &steekproeven_.back(); }
    tintervalwaarde* laatste() { return steekproeven_.empty() ? nullptr : &steekproeven_.back(); }
    std::int32_t aantalgoed() const { return aantalgoed_; }
    std::int32_t omvang() const { return omvang_; }
    long double niveau() const { return niveau_; }
    const ttrouwpopulatie& populatie() const { return pop_; }
    const tintervalconstanten& constanten() const { return c_; }

private:
    ttrouwpopulatie pop_;
    std::int32_t omvang_ = 0;
    long double niveau_ = 0.95;
    tintervalconstanten c_;
    std::vector<tintervalwaarde> steekproeven_;
    std::vector<long double> waarden_;
    std::int32_t aantalgoed_ = 0;
};

} // namespace pm

namespace pm {

// Row r (1 .. 199) of the 200-row interval table shows the interval of index count - r, the
// newest at the top, numbered count - r + 1; none beyond the count or the table.
std::optional<std::int32_t> tabelindex(std::int32_t aantal, std::int32_t rij);

namespace trouwsnelheid {
enum : std::int32_t { stap = 0, normaal = 1, snel = 2 };
}

// The run's speeds and interruptions; stap makes one interval. The window mirrors the button
// and timer fields into its widgets.
class ttrouwbesturing {
public:
    explicit ttrouwbesturing(std::function<void()> stap) : stap_(std::move(stap)) {}

    // A run starts: the timer follows the speed, then the run goes on and makes its first step.
    void start();
    void stop() { bezig = false; }
    // Each tick of the timer.
    void volgendestap();
    // The shared handler of the interrupt and next/continue buttons.
    void doorgaan();
    // A speed button: a new speed sets it, the current one acts like doorgaan.
    void snelheidknop(std::int32_t nieuw);
    // The timer and the buttons for the current speed (on activation and at a start).
    void zetwachttellen();

    bool bezig = false;
    std::int32_t snelheid = trouwsnelheid::stap;
    std::int32_t onderbroken = 0; // 0 running, 1 waiting for Next, 2 interrupted
    bool timeractief = false;
    std::int32_t timerinterval = 2000;
    bool onderbrkan = false, doorgaankan = false;
    QString doorgaanhint;

private:
    void onderbreken(std::int32_t toestand);
    std::function<void()> stap_;
};

} // namespace pm

namespace pm {

class tsetup;

// The data set of the intervals, oldest first: "Mean", "SD", "Left", "Right" (Number) and
// "Result" (Label 0 "False", 1 "Good").
std::unique_ptr<tsetup> maakresultaten(const std::vector<tintervalwaarde>& steekproeven);

} // namespace pm

namespace pm {

// The picture's horizontal scale: a value v lies at pixel column round(v × pixelsperwaarde +
// pixelnul), from links to rechts.
struct ttrouwschaal {
    long double minimum = 0, maximum = 1;
    long double stap = 0.1;
    std::int32_t aantal = 10;
    std::int32_t links = 0, rechts = 0;
    long double pixelsperwaarde = 0, pixelnul = 0;
    std::int32_t kolom(long double v) const;
};

// Normal page: the rounded scale of [mu - 3 sigma, mu + 3 sigma] from pixel 40 to breedte - 20;
// proportion page: 0 to 1 in 10 steps from 80 to breedte - 60.
ttrouwschaal normaleschaal(long double mu, long double sigma, std::int32_t breedte);
ttrouwschaal proportieschaal(std::int32_t breedte);
// The pixel columns of an interval on the scale.
void zetkolommen(const ttrouwschaal& s, tintervalwaarde& w);

} // namespace pm
