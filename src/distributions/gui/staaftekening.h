#pragma once
// The bar chart that the hypergeometric and Poisson pages draw the binomial page's way: the
// vertical axis and grid, the bars or sticks, the normal curve, the frame, the axis and the box
// plot.
#include <functional>

#include "distributions/discreet.h"

class QPainter;

namespace pm {

struct tstaafinstel {
    long double ymax = 1;    // the vertical axis runs from 0 to ymax
    long double tickmax = 1; // ticks from schaalbereik over 0 .. tickmax
    std::int32_t kmax = 0;
    bool cumulatief = false, boxplot = false, normaal = false, staven = false;
    long double mu = 0, sd = 1;
    QString rechtstekst; // its width is kept free right of the axis
    int regelhoogte = 0;
};

// Draws the whole chart; balken gives the bars on the laid-out plot. Throws when the picture is
// too small.
tstaafplot tekenstaafgrafiek(QPainter& p, int breedte, int hoogte, const tstaafinstel& in,
                             const std::function<tbinbalken(const tstaafplot&)>& balken);
// The bars and sticks (with their dots) and, with normaal, the curve over them: what a table
// click redraws.
void tekenbalken(QPainter& p, const tstaafplot& plot, const tbinbalken& b, const tstaafinstel& in);

} // namespace pm
