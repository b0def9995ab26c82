#pragma once
// Dot piles: round dots of radius r stacked over a number line. A dot's height is the pixel
// distance of its centre above the base line; square roots and x places are rounded halves to
// even. A dot rests on the line or on a placed dot less than 2r away horizontally; each such
// neighbour, taken in index order, sets the height anew, so a later, more distant neighbour can
// lower it again. A pile higher than the room is squeezed so that its limit fits, and every
// dot's y becomes base line - height.
#include <cstdint>
#include <vector>

#include "core/algprocs.h"

namespace pm {

// Stacks the dots eerste..laatste of the array by their x under a limit that starts at 2r and
// rises by r until every dot fits; only dots of that range are neighbours.
void stapeldots(std::int32_t basislijn, std::int32_t hoogte, std::int32_t eerste, std::int32_t laatste,
                std::vector<tposition>& plekken, std::int32_t r);

// x := round(waarde * schaal + offset) for every item, then radius 4: the items 0..n under a
// limit that starts at 8 and grows by 4 (a list of at most n items takes n := count - 1), the
// rest from index max(n, 0) on without a limit at the largest height they reach.
void stapeldotslijst(std::vector<tposition*>& lijst, std::int32_t basislijn, std::int32_t hoogte,
                     long double schaal, long double offset, std::int32_t n);

} // namespace pm
