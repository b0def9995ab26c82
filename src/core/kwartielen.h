#pragma once
// The quartile rule of the box plots and the dancing samples.
#include <cstdint>

#include "core/instellingen.h"

namespace pm {

struct tkwartielen {
    long double kwartiel1;
    long double mediaan;
    long double kwartiel3;
};

// The median and quartiles of the sorted values x(lo) .. x(hi), at least three. Each quartile
// is the median of a half; with metmediaan an odd count puts the middle value in both halves,
// without it in neither.
template <class X> tkwartielen kwartielen(std::int32_t lo, std::int32_t hi, X x, bool metmediaan)
{
    const auto med = [&x](std::int32_t a, std::int32_t b) { return (x((a + b) / 2) + x((a + b + 1) / 2)) / 2; };
    const std::int32_t m = (lo + hi) / 2;
    std::int32_t onderhoog = m;
    std::int32_t bovenlaag = (lo + hi + 1) / 2;
    if ((hi - lo + 1) % 2 == 1 && !metmediaan) {
        onderhoog = m - 1;
        bovenlaag = m + 1;
    }
    return {med(lo, onderhoog), med(lo, hi), med(bovenlaag, hi)};
}

// The current profile's quartile switch; on without a profile, as a new profile has it.
inline bool kwartielmetmediaan()
{
    return !instelling || instelling->aan(sw::selbol_kwartned);
}

} // namespace pm
