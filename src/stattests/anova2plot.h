#pragma once
// The geometry of the two-way window's plots of the fitted cell means, computed without
// painting: the value axis, the positions along the bottom, the point of each line at each
// position and its marker. Functions raise FloatError or RangeError where the drawing must stop.
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

struct tanova2resultaat;
class t_as;

enum class tanova2marker : std::uint8_t { cirkel, vierkant, ruit, geen };

struct tanova2indeling {
    std::int32_t links = 0, onder = 0, boven = 0;
    long double a = 0, b = 0;           // y(v) = round(a·v + b)
    std::vector<std::int32_t> posities; // x_k of positions 1..L (index k − 1)
    std::int32_t y(long double v) const;
};

// The value axis from the smallest and the largest cell mean: schaalbereik with 3 decimals.
void anova2waardeas(const tanova2resultaat& r, t_as& as);

// x_k := round((breedte − links) · k / (L + 1)) + links for k = 1..L.
std::vector<std::int32_t> anova2posities(std::int32_t breedte, std::int32_t links, std::int32_t L);

// Places the axis on a picture of breedte × hoogte (left = right = labelbreedte + 20, from th
// down to hoogte − 3·th) and the L positions.
tanova2indeling anova2layout(t_as& as, std::int32_t breedte, std::int32_t hoogte, std::int32_t th,
                             std::int32_t labelbreedte, std::int32_t L);

// With rijenlijnen the positions are the columns and the lines the rows; otherwise the reverse.
std::int32_t anova2posities(const tanova2resultaat& r, bool rijenlijnen);
std::int32_t anova2lijnen(const tanova2resultaat& r, bool rijenlijnen);
// The fitted value of line m at position k (both from 0).
long double anova2waarde(const tanova2resultaat& r, bool metinteractie, bool rijenlijnen, std::int32_t m,
                         std::int32_t k);
// The marker by its number from 1: circle, square, diamond, twice, then none.
tanova2marker anova2marker(std::int32_t nummer);
// The colour of index i, taken mod 13 past the table.
TColor anova2kleur(std::int32_t i);

} // namespace pm
