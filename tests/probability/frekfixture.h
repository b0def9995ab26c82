#pragma once
// The grid of 2 rows and 4 columns whose cells in linear order are Blue with a cross; Blue;
// Green with a circle; Green with both; White; White with a cross; Blue with both; an excluded
// Green.
#include <initializer_list>
#include <memory>

#include "probability/frektabel.h"

namespace pm::test {

inline std::unique_ptr<tfrektabel> raster(std::int32_t rijen, std::int32_t kolommen, std::initializer_list<int> codes)
{
    auto t = std::make_unique<tfrektabel>();
    t->nieuw(rijen, kolommen);
    int k = 0;
    for (int c : codes) {
        t->cel(k / rijen, k % rijen) = static_cast<std::uint8_t>(c);
        ++k;
    }
    t->tellen();
    return t;
}

inline std::unique_ptr<tfrektabel> vasteraster() { return raster(2, 4, {5, 4, 10, 11, 0, 1, 7, 24}); }

} // namespace pm::test
