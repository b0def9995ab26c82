#pragma once
// The contingency table of a frequency grid as an output table: built from the grid and the
// characteristics placed in the rows and the columns (1 colour, 2 circle, 3 cross; the first is
// the outermost level), then filled for one of the four views. Nothing here paints.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "output/tabel.h"
#include "probability/frektabel.h"

namespace pm {

enum tkruisweergave : std::int32_t {
    weergaveaantallen = 0,
    weergaverijprocenten = 1,
    weergavekolomprocenten = 2,
    weergavetotaalprocenten = 3,
};

// [colour][circle][cross]: colour 0 to 2 the present colours in the order Blue, Green, White;
// circle and cross 0 with, 1 without; 3 in any place is the margin over that index.
using tteltkubus = std::array<std::array<std::array<std::int32_t, 4>, 4>, 4>;

// Null when neither list holds a characteristic. Sets the grid's layout fields.
std::unique_ptr<ttabel> bouwkruistabel(tfrektabel& rooster, const std::vector<std::int32_t>& rijcodes,
                                       const std::vector<std::int32_t>& kolomcodes);
// The values and texts of the table that bouwkruistabel made for the grid's current layout.
void vulkruistabel(ttabel& tabel, const tfrektabel& rooster, std::int32_t weergave, tteltkubus& kubus);

} // namespace pm
