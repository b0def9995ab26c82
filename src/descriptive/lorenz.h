#pragma once
// The Lorenz curve of one group and the grid spacings of its cells.
#include <QPoint>
#include <cstdint>
#include <vector>

namespace pm {

class t_assen;

// From the cell's origin (links, onder) through (k / n, C / S) for k = 1..n, C the sum of the k
// smallest values and S their total, mapped onto the cell. Empty (only the axes are drawn) for
// a group without values or whose values add up to 0.
std::vector<QPoint> lorenzpunten(const std::vector<long double>& oplopend, std::int32_t links, std::int32_t rechts,
                                 std::int32_t boven, std::int32_t onder);

// The spacings of the cells before plotraster: several groups get a row of labels above each
// cell, a single one extra room below when the data set is divided.
void lorenzraster(t_assen& assen, std::int32_t breedte, std::int32_t hoogte, std::int32_t labelhoogte,
                  std::int32_t labelbreedte, std::int32_t titelhoogte, std::int32_t groepen, bool gesplitst);

} // namespace pm
