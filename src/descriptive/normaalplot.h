#pragma once
// The normal probability plot as geometry: the k-th smallest of N sorted values stands at the
// standard normal quantile of k / (N + 1), against the value itself; the fitted line is
// mean + SD × z. The layout sets the axes of a t_assen pair and gives every point and the line
// in pixels, so the window only paints.
//
// A variable without valid values has no horizontal range (the quantile of 1 / (n + 1) would be
// asked for p = 1): the plot is then an empty white area under its caption.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "core/tekstmaat.h"

namespace pm {

struct tnormaalplotinvoer {
    std::int32_t breedte = 0, hoogte = 0;       // the paint box
    std::int32_t n = 0;                         // valid values in the variable's summary
    std::vector<long double> waarden;           // sorted, smallest first
    long double ondergrens = 0, bovengrens = 0; // first and last class bound
    int decimalen = 0;                          // the variable's stored decimals
    QString naam;
    long double gemiddelde = 0, sd = 0; // ongedefinieerd when unknown
    bool lijn = false;                  // "Best fitting normal distribution" checked
};

struct tnormaalplot {
    bool leeg = false;          // no axes: the variable has no valid values
    QRect wit;                  // the white plot area, inside the axes
    std::vector<QPoint> punten; // the centre of each point's square, smallest value first
    std::optional<QLine> lijn;  // already clipped to the vertical axis's band
    QString caption;
};

// Lays out assen (both axes' ranges, intervals and pixel lines) and computes the picture; font
// is the axes' font, in which the measures are taken.
tnormaalplot normaalplot(const tnormaalplotinvoer& in, t_assen& assen, const QFont& font, const ttekstmaat& maat);

} // namespace pm
