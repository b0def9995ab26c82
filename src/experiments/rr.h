#pragma once
// Randomised response: each person answers, by a random device, either the sensitive question
// (Yes with probability pi) or an alternative one (Yes with the known probability p); only the
// pooled Yes share is seen, and pi is estimated from it. A run is a series of experiments of
// n interviews each.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/vars.h"

namespace pm {

class RandomGenerator;
class t_as;
class tsetup;
class ttekstmaat;
class tvulmat;

inline constexpr long double rrondergrens = 1e-06L;
inline constexpr long double rrbovengrens = 0.999999999L;
// Rows of the experiments table, the header row included.
inline constexpr int rrmaxrijen = 199;

// The counters of an experiment record.
enum trrteller : int { rrechtja = 0, rrechtnee = 1, ralternatiefja = 2, ralternatiefnee = 3 };

struct trrinstellingen {
    std::int32_t n = 100;
    long double pi = 0.5L;
    QString percentage = QStringLiteral("30");
    long double p = 0.6L;
};

// The parameters read from the settings; f is the percentage's hundredth part.
struct trrparameters {
    bool geldig = false;
    QString reden; // why they are not, naming the setting and its range
    std::int32_t n = 0;
    long double pi = 0, f = 0, p = 0;
};
trrparameters goedeparameters(const trrinstellingen& s);

// The picture's vertical maximum for n interviews.
std::int32_t asmaximum(std::int32_t n, long double pi);

class trr {
public:
    trrparameters par;
    std::int32_t experiment = 0; // completed experiments
    std::int32_t interview = 0;  // persons interviewed in the current one
    std::vector<ttelsom> records;
    long double som = 0, kwadratensom = 0;
    long double minimum = 1e100L, maximum = -1e100L;
    std::int32_t geschat = 0; // estimates in the sums

    void start(const trrparameters& p);
    // One interview; true when it completed the experiment.
    bool ondervraag(RandomGenerator& toeval);
    // The remaining interviews of the current experiment (Normal and Fast).
    void heelexperiment(RandomGenerator& toeval);
    bool experimentklaar() const { return interview >= par.n; }

    static std::int32_t ja(const ttelsom& r) { return r.tellers[rrechtja] + r.tellers[ralternatiefja]; }
    static std::int32_t nee(const ttelsom& r) { return r.tellers[rrechtnee] + r.tellers[ralternatiefnee]; }
    bool compleet(const ttelsom& r) const { return ja(r) + nee(r) == par.n; }
    // e = (Y/n - f p) / (1 - f) of a complete record.
    std::optional<long double> schatting(const ttelsom& r) const;
    const ttelsom* huidig() const { return records.empty() ? nullptr : &records.back(); }

    // Mean, SD, Minimum, Maximum.
    QStringList labels() const;
    // The experiments table: rows shown (header included) and the text of a cell.
    int tabelrijen() const;
    QString cel(int kolom, int rij) const;

    std::unique_ptr<tsetup> maaksetup() const;
};

QString rrkop(int kolom, int regel);

// The expected-value table's cell texts (row and column 0 to 3), valid parameters only.
QString verwachtcel(const trrparameters& p, int rij, int kolom);
// The 2 x 2 table of expected counts for the table-and-tree tool.
std::unique_ptr<tvulmat> verwachtetabel(const trrparameters& p);

} // namespace pm
