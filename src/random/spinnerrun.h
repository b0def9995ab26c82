#pragma once
// The spinner's run without widgets: the start checks, the result data set, the outcome of a
// needle position, one series as a case, the show of its spins as a state machine on the run
// clock, the texts of the results grid and the geometry of the results histogram.
//
// A needle position u is the clockwise fraction of a turn from twelve o'clock, 0 <= u < 1.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/setup.h"
#include "core/variabele.h"
#include "random/spinnerschijf.h"

namespace pm {

class RandomGenerator;
class tspinner;

// Decimals of a range or standard deviation w: max(0, round(-log10 w) + 3).
std::int32_t spinnerdecimalen(long double w);

// The checks of Begin on the model and the controls. Empty when the run may start; then the
// model holds the parsed numbers, the distribution's parameters, its all-integers flag and its
// decimals. Otherwise the message to show; the model's earlier values may have been replaced by
// what the controls hold.
QString spinnerstartcheck(tspinner& model, const tschijfinvoer& invoer, std::int32_t spins, std::int32_t series);

// Classes without balls move behind those with balls among the first four; the cumulative
// counts follow the new order.
void ordenklassen(tspinner& model);

// The result data set and where its variables lie. The data set is owned here until the caller
// takes it.
struct tspinnersetup {
    std::unique_ptr<tsetup> set;
    std::int32_t eerstespinvariabele = 0;
    tvariabele* variabeleuniek = nullptr;
    tvariabele* variabeleminimum = nullptr;
    tvariabele* variabelemaximum = nullptr;
    tvariabele* variabelesom = nullptr;
    tvariabele* variabelegemiddelde = nullptr;
    // Colour model: the count variable of each class with balls, and that class's index.
    std::vector<tvariabele*> kleurvariabelen;
    std::vector<std::int32_t> kleurklassen;
    bool kleurmodel = false;
};
tspinnersetup maakspinnersetup(const tspinner& model, bool kleurmodel, std::int32_t spins);
// False when one case of that layout is beyond the record limit.
bool pastincase(const tspinnersetup& s);

// What the outcome rule needs besides the model.
struct tspinnerregel {
    std::int32_t tab = 0;       // 0 colour, 1 number, 2 distribution model
    std::int32_t verdeling = 0; // 0 Uniform, 1 Uniform discrete, 2 Bernoulli, 3 Normal
    long double waardebereik = 0;
    std::int32_t aantalwaarden = 0;
};

struct tspinuitkomst {
    bool geheel = true;
    std::int32_t i = 0;
    long double x = 0;
    QString tekst; // empty in the colour model
};
tspinuitkomst spinuitkomst(const tspinner& model, const tspinnerregel& r, long double u);

// Steps 2 to 5 of a series: every spin decided, stored in a new case of set (the data set s
// laid out) and in the model's
// sample arrays, the series statistics computed and stored. posities and teksten get one entry
// per spin. "Normal" draws again at u = 0, where its quantile has no value.
void spinserie(tspinner& model, const tspinnerregel& r, const tspinnersetup& s, tsetup& set, RandomGenerator& g,
               std::vector<long double>& posities, QStringList& teksten);

// The show of one series in Step and Normal: each spin turns at one revolution per second until
// its duration less 20 ms, stops at 2 pi u with its outcome box, and holds until 1000 ms after
// the stop; then the next spin.
class tspinshow {
public:
    struct tbeeld {
        bool teken = false; // draw the needle at theta
        long double theta = 0;
        bool mettekst = false;
        QString tekst;
        bool spingetoond = false; // this frame stopped a spin
        bool klaar = false;       // the last spin has held: the series is shown
    };
    // Starts with the first spin; the first frame is the needle at twelve.
    tbeeld begin(std::vector<long double> posities, QStringList teksten, std::int64_t nu);
    tbeeld stap(std::int64_t nu);
    void stop() { actief_ = false; }
    bool actief() const { return actief_; }
    std::int32_t getoond() const { return getoond_; }
    std::int64_t starttik() const { return starttik_; }
    long double doelduur() const { return doelduur_; }

private:
    tbeeld draai(std::int64_t nu);
    std::vector<long double> posities_;
    QStringList teksten_;
    std::size_t spin_ = 0;
    bool draaien_ = true;
    bool actief_ = false;
    std::int32_t getoond_ = 0;
    std::int64_t starttik_ = 0;
    long double doelduur_ = 0;
};

// "**" for the missing real, else x with n decimals.
QString reeeltekst(std::int32_t n, long double x);

// What the results grid needs to know to fill a cell.
struct tspinnerrooster {
    const tspinnersetup* resultaat = nullptr; // none, or results that may not be shown
    const tsetup* set = nullptr;              // the results' data set
    const std::vector<tvariabele*>* toonlijst = nullptr;
    std::int32_t aantalkentallen = 0;
    bool kleurtab = true; // the colour model's tab is open
    bool bezig = false;
    std::int32_t getoondespins = 0;
};

struct tspinnercel {
    QString tekst;
    bool gecentreerd = false; // else right-aligned, 10 pixels from the right edge
    std::int32_t dy = 4;      // below the cell's top
    bool kental = false;      // light green, bold
    bool schijf = false;      // a disc of radius 10 in the class colour
    std::int32_t klasse = -1;
};
// The cell at column c and row r. The live statistics of the last row are computed over the
// spins shown, with the model's series statistics.
tspinnercel spinnercel(const tspinnerrooster& g, tspinner& model, std::int32_t c, std::int32_t r);

// The histogram's largest count in percentage mode is round(max / total x 100). Returns the axis
// top: (m div 5 + 1) x 5 below 30, (m div 25 + 1) x 25 below 80, else (m div 50 + 1) x 50.
std::int32_t spinnerastop(std::int32_t grootste, std::int32_t totaal, bool procent);

struct tspinnerbalk {
    QRect rechthoek;
    QString label;
    bool metlabel = false;
    QPoint labelplek;
};
// The bars over the classes laid out by the x axis, base the axis line, H the axis height in
// pixels and M its top; regel the line height.
std::vector<tspinnerbalk> spinnerbalken(const std::vector<std::pair<std::int32_t, std::int32_t>>& klassen,
                                        const std::vector<std::int32_t>& aantallen, std::int32_t totaal, bool procent,
                                        std::int32_t basis, std::int32_t H, std::int32_t M, std::int32_t regel,
                                        const std::function<int(const QString&)>& breedte);

} // namespace pm
