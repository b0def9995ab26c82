// The run's re-plotting: the test values after a change of hypothesis, and every outcome after
// a change of statistic.
#include <algorithm>
#include <cmath>

#include "core/vars.h"
#include "sampling/samplingrun.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

// Recomputes the test values from each outcome's stored mean and standard deviation, so a changed
// hypothesis re-plots the same samples without drawing new ones. grenzenbepalen must come last: on
// the test page it rebuilds the range and the sorted list from these values.
void tsamplingrun::verschuiftest()
{
    const tsamplingkeuze k = haken_.keuze();
    const bool proporties = k.soort == populatiesoort::proporties;
    for (const auto& p : uitkomsten_) {
        tuitkomst& u = *p;
        const std::int32_t n = u.aantal > 0 ? u.aantal : std::max(k.omvang, 1);
        if (proporties) {
            u.ztoets = zproportie(u.gemiddelde, k.p0, n);
            u.waarde = u.ztoets;
            continue;
        }
        const long double wortel = std::sqrt(static_cast<long double>(n));
        // A mean of 52 with zmu0 50, zsigma 10 and n 25 gives (52 - 50) / (10 / 5) = 1; without a
        // positive zsigma the result is 0.
        u.ztoets = k.zsigma > 0 ? (u.gemiddelde - k.zmu0) / (k.zsigma / wortel) : 0;
        u.ttoets = tstatistiek(u.gemiddelde, u.sd, n, k.tmu0);
        u.chitoets = heeftwaarde(u.sd) && k.chisigma0 > 0 ? u.sd * u.sd * (n - 1) / (k.chisigma0 * k.chisigma0)
                                                          : ongedefinieerd;
        u.waarde = plotwaarde(u, k);
    }
    grenzenbepalen();
}

void tsamplingrun::herplotten()
{
    const tsamplingkeuze k = haken_.keuze();
    if (!uitkomsten_.empty()) {
        laagste_ = ongedefinieerd;
        hoogste_ = -ongedefinieerd;
    }
    // Read before the list is emptied and put back after the copy, so re-plotting leaves the flag
    // as the run set it.
    const bool geldig = gesorteerd_.kentallenkopie->geldig;
    gesorteerd_.leegmaken();
    const auto getoond = std::min<std::size_t>(static_cast<std::size_t>(std::max(getoond_, 0)), uitkomsten_.size());
    for (std::size_t i = 0; i < uitkomsten_.size(); ++i) {
        tuitkomst& u = *uitkomsten_[i];
        u.waarde = plotwaarde(u, k);
        if (!heeftwaarde(u.waarde))
            continue;
        laagste_ = std::min(laagste_, u.waarde);
        hoogste_ = std::max(hoogste_, u.waarde);
        // The range covers the stock still to be shown as well; the sorted list holds shown
        // outcomes only.
        if (i < getoond)
            gesorteerd_.add(std::make_unique<tmysort>(u.waarde));
    }
    gesorteerd_.sorteer();
    gesorteerd_.berekenkentallen();
    gesorteerd_.kopieerkentallen();
    gesorteerd_.kentallenkopie->geldig = geldig;
}

} // namespace pm
