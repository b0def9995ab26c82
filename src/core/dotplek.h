#pragma once
// Where a dot diagram put one item: offset from the axis' left end, height above the axis line
// (both pixels) and whether it has been placed yet.
#include <cstdint>

namespace pm {

struct tdotplek {
    std::int32_t offset = 0;
    std::int32_t hoogte = 0;
    std::uint8_t geplaatst = 0;
};

} // namespace pm
