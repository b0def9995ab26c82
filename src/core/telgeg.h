#pragma once
// The per-group count record of the dancing-samples window.
#include <QString>

namespace pm {

class tsetup;

class ttelgeg {
public:
    // Name of group i (from 0) as the cases and tables number the groups:
    // first-split class × classes of the second split + second-split class.
    static void celnaam(const tsetup& set, int i, QString& tekst);
};

} // namespace pm
