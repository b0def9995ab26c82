#pragma once
// Descriptive statistics of one numeric variable, or of one split group of it, computed from a
// sorted list of its valid values over the selected cases; and the sums of products that the
// correlation and regression windows start from.
//
// These live beside the matrices and distributions (the confidence interval needs Student's t,
// the sums of products the matrices), which the core cannot link.
//
// A statistic that cannot be computed holds ongedefinieerd (1e100). A record owns its own value
// list when it describes a whole variable; records of split groups point into a list that the
// caller owns and shares between them. A record list owns its records.
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/kwartielen.h"
#include "core/smallrecords.h"
#include "core/vars.h"

namespace pm {

class tmatrix;
class tpersoon;
class tsetup;
class tvariabele;
class tvector;

using twaardenlijst = std::vector<tsort>;

class tbesstat {
public:
    // The sums must already hold the values of the stretch eerste..laatste of x.
    void bereken(const twaardenlijst& x);
    // Mean -/+ t s / sqrt(n) at the two-sided level (0.95 for 95 %); left as it was without a
    // defined n - 1 standard deviation or with fewer than two values. A level outside (0, 1) is
    // the MathError of the t quantile.
    void betrouwbaarheidsinterval(long double niveau);

    std::int32_t eerste = -1;
    std::int32_t laatste = -2;
    const tvariabele* variabele = nullptr;
    const tvariabele* tweedevariabele = nullptr; // owner of the second split, crossed groups only
    long double gemiddelde = 0;
    long double ondergrens = 0; // of the confidence interval
    long double bovengrens = 0;
    long double sdprofiel = 0; // divisor as the profile says
    long double sdsteekproef = 0;
    long double sdpopulatie = 0;
    long double sdgetoond = 0;
    long double mediaan = 0;
    long double kwartiel1 = 0;
    long double kwartiel3 = 0;
    long double modus = 0; // ongedefinieerd without a single most frequent value
    long double scheefheid = ongedefinieerd;
    long double kurtosis = ongedefinieerd;
    std::int32_t aantal = 0;
    long double minimum = 0;
    long double maximum = 0;
    long double som = 0;
    long double kwadratensom = 0;
    std::unique_ptr<twaardenlijst> waardenlijst; // null when the values lie in a shared list
};

// The two values of one case, for the rank correlation.
struct tpaar {
    long double x = 0;
    long double y = 0;
};

// One pair of the signed-rank test.
struct twilcpunt {
    long double verschil = 0;  // absolute difference
    std::uint8_t positief = 0; // 1 when the difference is positive
};

// The records with the names the windows show (variable name or class titles), in order.
class tbesstatlijst {
public:
    int Count() const { return static_cast<int>(regels_.size()); }
    // Index outside 0..Count()-1 is a RangeError.
    tbesstat& operator[](int i);
    const tbesstat& operator[](int i) const;
    const QString& naam(int i) const;
    tbesstat& Add(const QString& naam, std::unique_ptr<tbesstat> stat);
    void Clear() { regels_.clear(); }

private:
    std::vector<std::pair<QString, std::unique_ptr<tbesstat>>> regels_;
};

// The split of the data set is active and has its class definition.
bool gesplitstactief(const tsetup& set);

// Replaces the list by the valid values of v over the selected cases (within the split classes
// when the data set is split), sorted by value within (second class, first class). Without a
// split every selected case's first class becomes 0. A variable that is not numeric gives an
// empty list.
void maakwaardenlijst(tsetup& set, twaardenlijst& lijst, const tvariabele& v);

// Fills waarden with v's values and computes the records from them: without a split the record
// at groep (-1: the first), with one the record of each group.
void berekenbesstat(tsetup& set, tbesstatlijst& lijst, int groep, const tvariabele& v, twaardenlijst& waarden);

// Replaces the records: without a split one per variable of the list, each with its own value
// list; with a split one per group for v, in the shared waarden. minimum and maximum span the
// records without a split and are v's summary range with one (the caller refreshes it first).
void maakbesstats(tsetup& set, tbesstatlijst& lijst, const std::vector<tvariabele*>& variabelen, const tvariabele* v,
                  long double& minimum, long double& maximum, twaardenlijst& waarden);

// Replaces the records by new, not yet computed ones for v: one for the whole data set, or one
// per split group (first split outer) named by its class title(s).
void maaksplitsbesstats(tsetup& set, tbesstatlijst& lijst, const tvariabele& v);

// S[a] = sum of t[a] and M[a][b] = sum of t[a] t[b] with t = (1, x1 .. xk) over the selected cases
// that have a valid value on every variable; marks each case compleet. M and S must be at least
// k. False, after the warning "Not enough observations", when fewer than minimum cases count;
// M, S and aantal are filled all the same.
bool maaksommenmatrix(tsetup& set, tmatrix& M, tvector& S, const std::vector<tvariabele*>& variabelen,
                      std::int32_t minimum, std::int32_t& aantal);

} // namespace pm
