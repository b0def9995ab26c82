#pragma once
// Geometry of the random-numbers window's pictures, computed without painting: the histogram's
// class count and vertical maximum, its normal curve, the separators with their counts and
// shares, and the distribution preview of each parameter page.
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/assen.h"
#include "random/trekkingen.h"

namespace pm {

// The histogram's class count: 20 above 30 valid values, else max(values div 3, 2); a class
// count typed in the spin edit wins when it is above 1.
std::int32_t histogramklassen(std::int32_t geldig, bool spingelezen, std::int32_t spinwaarde);
// The vertical maximum for a largest class count m.
std::int32_t histogrammaximum(std::int32_t m);

// The 101 points of the normal curve over a histogram whose classes are w wide, in pixels:
// its area is n class widths in count units.
std::vector<QPoint> histogramnormaal(std::int32_t links, std::int32_t rechts, std::int32_t aslijn, long double minimum,
                                     long double maximum, long double n, long double w, std::int32_t plothoogte,
                                     long double vertmax, long double gem, long double sd);

// One bar of the histogram: its rectangle from the axis line up, and where its count is written
// (only when the count's text is narrower than the class).
struct thistogramstaaf {
    QRect rechthoek;
    bool metaantal = false;
    QPoint aantalplek; // top-left corner of the count's text
};
// klassen: the left and right pixel of each class; breedte gives a text's width in pixels.
std::vector<thistogramstaaf> histogramstaven(const std::vector<std::pair<std::int32_t, std::int32_t>>& klassen,
                                             const std::vector<std::int32_t>& aantallen, std::int32_t aslijn,
                                             std::int32_t plothoogte, std::int32_t vertmax, std::int32_t regel,
                                             const std::function<int(const QString&)>& breedte);

// pixel = value x pixelsperwaarde + pixelnul; waardebijnul is the value at pixel 0.
struct tbeeldschaal {
    long double pixelsperwaarde = 1;
    long double pixelnul = 0;
    long double waardebijnul = 0;
};
tbeeldschaal maakbeeldschaal(std::int32_t links, std::int32_t rechts, long double minimum, long double maximum);

// Orders, clamps and counts the two separators over the values: links.aantal1 counts the values
// at or below the left one, rechts.aantal2 those at or above the right one. With a normal curve
// (sd > 0) links.aandeel1 is the lower tail, rechts.aandeel2 the upper tail and links.aandeel2
// the share between. A drag in progress (sleep) keeps its role through an exchange.
void ordenschuiven(t_schuif& links, t_schuif& rechts, t_schuif*& sleep, const tbeeldschaal& schaal, long double minimum,
                   long double maximum, const std::vector<long double>& waarden, long double gem, long double sd);

// The distribution preview of a parameter page, in values: empty (getekend false) when the
// parameters are refused, and then only the frame is drawn.
struct tvoorbeeldpiek {
    long double x = 0;
    long double hoogte = 0;
};
struct tvoorbeeld {
    bool getekend = false;
    std::int32_t pagina = 0;
    long double hormin = 0, hormax = 1, vertmax = 1;
    std::vector<tvoorbeeldpiek> pieken;
    // A closed area under a density (normal, exponential, wild shot, uniform block, triangle),
    // as points (x, density) from the axis up and back down to it.
    std::vector<tvoorbeeldpiek> vlak;
    // The wild shot's two components, each scaled by its share; empty when its share is 0.
    std::vector<tvoorbeeldpiek> wit, rood;
    bool bernoulli = false; // "0" and "1" under the spikes
};
// p is the preview's own record: startparameters checks into it, and the binomial, wild-shot and
// hypergeometric pages store their value range there, the normal, wild-shot and exponential
// pages their decimals; the list page sorts its values there.
tvoorbeeld voorbeeldpagina(const ttrekinvoer& invoer, tparameters& p);
// The preview's two axes and their scales on a picture of W x H in the axis font: a line
// height of margin around the plot, widened on the left to what the vertical labels need.
void voorbeeldassen(t_assen& assen, const tvoorbeeld& v, int W, int H, const QFont& font, const ttekstmaat& maat);

// P(N = k): the r-th hit with chance q per throw falls on throw k.
long double gooitotkans(std::int32_t r, long double q, std::int32_t k);
// P(T = k) for k = 0 .. K: T draws until m different of N numbers have appeared, drawn with
// replacement; K as the preview chooses it.
std::vector<long double> uniekkansen(std::int32_t N, std::int32_t m, std::int32_t& K);

} // namespace pm
