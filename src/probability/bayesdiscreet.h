#pragma once
// The discrete page of the Bayes window: a prior and a likelihood on the positions -80 … 160
// (position i is the value i/2), their shapes, the arrows that move and stretch them, the
// posterior and the bar chart. The program-wide tbayesdist holds the densities, the plot maxima
// and the own shapes; the working arrays and the normal parameters belong to the window.
#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "core/tekstmaat.h"
#include "probability/bayescat.h"

class QPainter;

namespace pm {

extern const std::array<std::int32_t, 80> scheeftabel;
extern const std::array<std::int32_t, 80> tweetoppentabel;
extern const std::array<std::int32_t, 80> vvormtabel;

// The indexes of the shape lists.
namespace bayesvorm {
enum : int { uniform = 0, normaal, exponentieel, linksscheef, rechtsscheef, tweetoppen, vvorm, eigen };
}

struct tdiscreet {
    tbayesreeks priorkansen;
    tbayesreeks likelihoodkansen;
    long double priorgemiddelde = 20, priorsd = 5;
    long double likelihoodgemiddelde = 15, likelihoodsd = 5;
};

// The cell probabilities of a normal distribution on [i/2, (i + 1)/2).
void normaalcellen(tbayesreeks& a, long double m, long double s);
// A read as a step function, C[j] on [j, j + 1).
long double integraal(const tbayesreeks& c, long double lo, long double hi);

// Fill the prior (likelihood) from a shape index and set its plot maximum, then compute; an index
// outside 0 … 7 leaves the array empty.
void vulgmat(tdiscreet& d, tbayesdist& b, int vorm);
void vulgmat2(tdiscreet& d, tbayesdist& b, int vorm);
// Densities, posterior and cumulative sums from the prior and likelihoodkopie. A prior whose
// product with the likelihood is not positive leaves the posterior and the sums as they were.
void berekeningen(const tdiscreet& d, tbayesdist& b);

// The arrows of one list; each recomputes. The horizontal one moves a "'Normal'" shape by one
// value unit and any other by one position; the vertical one divides the SD by f and stretches
// any other shape by f about its mean position.
void horizontalepijl(tdiscreet& d, tbayesdist& b, bool prior, int vorm, bool rechts);
void verticalepijl(tdiscreet& d, tbayesdist& b, bool prior, int vorm, bool omhoog);

// The chart of the last drawing.
struct tdiscreetindeling {
    std::int32_t breedte = 0, hoogte = 0; // the paint box
    std::int32_t tw = 0, th = 0;
    std::int32_t w = 0, links = 0, rechts = 0, onder = 0, boven = 0;
    long double sP = 0, sL = 0, sQ = 0;
    std::int32_t x(std::int32_t k) const { return links + (k + 1) * w; }
    // The top of the bar of a value on a scale.
    std::int32_t staaf(long double v, long double schaal) const;
};
tdiscreetindeling discreetindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t tw, std::int32_t th,
                                   const tbayesdist& b);

// The mouse on a bar (prior or likelihood): sets position k to the value under Y. Off the shape
// "Own distribution" the list switches to it (vorm becomes 7) and the own shape takes the
// current one. False when nothing changed.
bool staafaanpassen(tdiscreet& d, tbayesdist& b, const tdiscreetindeling& ind, bool prior, int& vorm, int X, int Y);

// Draws the legend, the axis, the three bar series and the baseline (from links to rechts) on a
// white picture of the layout's size.
void tekendiscreet(QPainter& p, const tdiscreetindeling& ind, const tdiscreet& d, const tbayesdist& b, int muismodus,
                   std::int32_t basislinks, std::int32_t basisrechts, const QFont& font, const ttekstmaat& maat);

} // namespace pm
