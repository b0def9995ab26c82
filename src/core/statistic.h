#pragma once
// The summary of one group of a split: count, sums, mean and standard deviation. The ANOVA
// windows derive their group records from it.
#include <cstdint>

#include "core/vars.h"

namespace pm {

class tstatistic {
public:
    virtual ~tstatistic() = default;
    void wis() { *this = tstatistic(); }

    std::int32_t aantal = 0;
    long double som = 0;
    long double kwadratensom = 0;
    long double gemiddelde = ongedefinieerd;
    long double standaardafwijking = ongedefinieerd;
};

} // namespace pm
