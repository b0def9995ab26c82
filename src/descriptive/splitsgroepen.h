#pragma once
// The groups of a divided data set, as every view shows them. With p classes in the first
// division and q in the second (q = 1 without one), group g is class g div q of the first and
// class g mod q of the second, and is named by the first class's title, followed, with a second
// division, by a blank and the second class's title.
#include <QString>
#include <cstdint>
#include <vector>

namespace pm {

class tsetup;

struct tsplitsgroep {
    std::int32_t klasse1 = 0;
    std::int32_t klasse2 = 0;
    QString naam;
};

// None while the data set is not divided.
std::vector<tsplitsgroep> splitsgroepen(const tsetup& set);

} // namespace pm
