#pragma once
// The series view's arithmetic: which cases its window shows, the scroll bar's range, the
// vertical range around the summary's extremes and the ticks at multiples of 5 along the case
// axis. Painting only draws what these give.
#include <cstdint>

namespace pm {

struct treeksvenster {
    std::int32_t zichtbaar = 0;     // cases visible at a time
    bool schuifbalk = false;        // more cases than that
    std::int32_t schuifmaximum = 0; // the scroll bar runs from 0 to this
};

// m = (width div 50) * 5 cases; the scroll bar while the data set holds more than m.
treeksvenster reeksvenster(std::int32_t breedte, std::int32_t gevallen);

struct treeksbereik {
    long double minimum = 0;
    long double maximum = 0;
};

// From min - 0.1 (max - min) to max + 0.1 (max - min).
treeksbereik reeksbereik(long double minimum, long double maximum);

// Explicit ticks at the multiples of 5 within [minimum, maximum].
struct treeksstrepen {
    std::int32_t aantalintervallen = 0;
    long double eerstestreep = 0;
    long double stap = 5;
};

treeksstrepen vijfvoudstrepen(long double minimum, long double maximum);

} // namespace pm
