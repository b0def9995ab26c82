#pragma once
// The geometry of the one-way dot graph: the value axis, the group columns and the place of each
// dot, computed without painting so that it can be checked on its own. Every function raises
// FloatError or RangeError where the drawing must stop (no cases, no groups).
#include <cstdint>

namespace pm {

struct tanovaresultaat;
class t_as;

struct tanovagrafiek {
    std::int32_t links = 0, boven = 0, onder = 0; // the axis line's x and its ends
    long double a = 0, b = 0;                     // y(v) = round(a·v + b)
    std::int32_t w = 0;                           // column width
    std::int32_t M = 0;                           // the largest group count
    long double stap = 0;                         // between the dots of a column

    std::int32_t y(long double v) const;
    // The x of the n-th dot (from 1) of group g.
    std::int32_t x(std::int32_t g, std::int32_t n) const;
    // The mean line of group g runs from lijnlinks to lijnrechts.
    std::int32_t lijnlinks(std::int32_t g) const;
    std::int32_t lijnrechts(std::int32_t g) const;
    // The left edge of a title of that width under column g.
    std::int32_t titellinks(std::int32_t g, std::int32_t titelbreedte) const;
};

// The value axis from the smallest and the largest value (the first and last case of the
// value-ordered list): schaalbereik with the dependent variable's decimals, 5 intervals or as
// many as the scale gives, vertical.
void anovawaardeas(const tanovaresultaat& r, t_as& as);

// The layout on a picture of breedte × hoogte, with th the text height, the axis' label width
// and the width of "W". Places the axis (left = right = labelbreedte + 10, from th down to
// hoogte − 2·th).
tanovagrafiek anovaindeling(const tanovaresultaat& r, t_as& as, std::int32_t breedte, std::int32_t hoogte,
                            std::int32_t th, std::int32_t labelbreedte, std::int32_t breedteW);

} // namespace pm
