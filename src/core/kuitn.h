#pragma once
// Walks through every way of choosing k of n positions (the supports of mixed strategies), in
// the order 1100, 1010, 1001, 0110, 0101, 0011 for k = 2 of n = 4.
#include <cstdint>
#include <vector>

namespace pm {

class t_k_uit_n {
public:
    // n positions, none selected; a negative n is a RangeError.
    explicit t_k_uit_n(std::int32_t n);

    std::vector<std::int32_t> gekozen; // 1 = selected
    std::int32_t khoog = -1;           // k - 1
    std::int32_t nhoog = -1;           // n - 1
    std::int32_t huidig = 0;

    // Selects positions 0 .. k - 1; k outside 0 .. n is a RangeError.
    void start(std::int32_t k);
    // The next selection; false, and the selection unchanged, after the last.
    bool volgende();
    // huidig := the first selected position, or n when none is.
    void eerste();
    // huidig := the next selected position (n after the last); true while it is one.
    bool verder();
    // The first selected position after i, or -1.
    std::int32_t nagekozen(std::int32_t i) const;
    std::int32_t eerstgekozen() const;
};

} // namespace pm
