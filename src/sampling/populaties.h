#pragma once
// The populations of the sampling windows. Kinds 0..3 are parametric (normal, uniform discrete,
// uniform, exponential), kind 4 is a pool of green (1) and red (0) members, and kinds 5..9 are
// shaped: 81 bars of width 0.5 over 0..40.5 whose heights give a step density. A statistic that
// cannot be computed holds ongedefinieerd (1e100).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace pm {

namespace populatiesoort {
enum : std::int32_t {
    normaal = 0,
    discreet = 1,
    uniform = 2,
    exponentieel = 3,
    proporties = 4,
    linksscheef = 5,
    rechtsscheef = 6,
    tweetoppen = 7,
    vvorm = 8,
    eigen = 9,
};
}

inline constexpr int populatiebalken = 81;

// The built-in shapes, shared by both sampling windows: bars 0..79 (bar 80 is always 0).
using tvorm = std::array<std::int32_t, 80>;
const tvorm& linksscheefvorm();
const tvorm& tweetoppenvorm();
const tvorm& vvorm();
// The heights of a built-in shaped kind (5..8); Right skewed is Left skewed mirrored.
tvorm vormvan(std::int32_t soort);

// The parameters of the parametric kinds and of Proportions, as the controls hold them.
struct tpopulatieparameters {
    long double gemiddelde = 0, sd = 1;        // normal
    std::int32_t vangeheel = 1, totgeheel = 6; // uniform discrete
    long double vanreal = 0, totreal = 10;     // uniform
    long double lambda = 1;                    // exponential rate
    long double proportie = 0.3L;              // share of green
};

struct tpopulatiekentallen {
    long double gemiddelde = 0, sd = 0, scheefheid = 0, iqr = 0, mediaan = 0, q1 = 0, q3 = 0;
};

// The statistics of a parametric kind (0..3); none when the population cannot be drawn (see
// weigerreden), and none for the other kinds.
std::optional<tpopulatiekentallen> parametrischekentallen(std::int32_t soort, const tpopulatieparameters& p);

// Why a population cannot be drawn, naming the parameter; empty when it can. Its picture
// refuses such a population, and a run does not start on it.
QString weigerreden(std::int32_t soort, const tpopulatieparameters& p);

// The step density of bars 0..80, shared by both sampling windows whatever range their tables
// hold: the cumulative share and density of every bar, the mean, sd, skewness and median. An
// empty table (every height 0) counts its total as 1: density 0 everywhere, median 0.
using tbalkspan = std::span<const long double, populatiebalken>;
using tbalkuitvoer = std::span<long double, populatiebalken>;
void stapdichtheid(tbalkspan hoogten, tbalkuitvoer cumulatief, tbalkuitvoer dichtheid, tpopulatiekentallen& k,
                   bool& leeg);
// The inverse of the piecewise-linear cumulative share: the first bar reaching p, searched up
// to bar 80.
long double stapinvers(tbalkspan cumulatief, tbalkspan dichtheid, long double p);

// The table of a shaped population, its statistics and its height scale.
class tpopulatietabel {
public:
    std::array<long double, 82> hoogten{};
    std::array<long double, 82> cumulatief{};
    std::array<long double, 82> dichtheid{};
    tpopulatiekentallen kentallen;
    long double schaal = 100; // top of the picture's height scale
    bool leeg = false;        // every height 0

    // A built-in shape: the scale is 1.4 times the highest bar (at least 0.01).
    void vulvorm(std::int32_t soort);
    // An own distribution: the stored heights and scale.
    void vuleigen(const std::array<long double, populatiebalken>& eigen, long double eigenmaximum);
    void berekeningen();
    // The inverse of the piecewise-linear cumulative share, 0 <= p < 1. When no bar reaches p
    // (an empty population) the search ends at the last bar, so the result is 40.
    long double geefrandom(long double p) const;
};

// One value drawn from a population with the program generator.
long double trekwaarde(std::int32_t soort, const tpopulatieparameters& p, const tpopulatietabel& tabel);

// x with "%.2f", as every label of the window shows its statistics.
QString tweedecimalen(long double x);

// The texts of the population labels: mean, sd, variance, skewness and interquartile range
// with "%.2f", ".." for an undefined skewness or range.
struct tpopulatielabels {
    QString gemiddelde, sd, variantie, scheefheid, iqr;
};
tpopulatielabels populatielabels(const tpopulatiekentallen& k);
// "Label4" and "Label5": green p and red 1 - p.
std::pair<QString, QString> proportielabels(long double p);
// The "m = " and "s = " texts of a parameter page (read as mu and sigma in the Symbol font).
std::pair<QString, QString> parameterlabels(const tpopulatiekentallen& k);

// The layout of the population picture that the mouse edit needs.
struct tpopulatielayout {
    std::int32_t links = 0, rechts = 0; // ends of the horizontal axis
    std::int32_t boven = 0, onder = 0;  // top and bottom of the vertical axis
    std::int32_t balkbreedte = 1;
};

struct tbalkwijziging {
    std::int32_t balk = 0;
    long double hoogte = 0;
};

// The bar a mouse move edits and its new height; none outside the axis ends, while not drawing,
// during a run, for a kind that is not shaped, or when the height stays the same.
std::optional<tbalkwijziging> muiswijziging(std::int32_t x, std::int32_t y, bool tekenen, bool bezig,
                                            std::int32_t soort, const tpopulatietabel& tabel,
                                            const tpopulatielayout& l);

// Applies an edit. A built-in shape becomes the own distribution: every bar goes to hoogten and
// eigenmaximum takes the shape's scale. An own distribution changes only that bar and its entry.
// Then berekeningen. True when the kind became the own distribution.
bool pasbalktoe(const tbalkwijziging& w, std::int32_t& soort, tpopulatietabel& tabel,
                std::array<long double, populatiebalken>& hoogten, long double& eigenmaximum);

} // namespace pm
