/*
 * Flattens the one or two divisions of a data set into a list of class pairs, in which the second
 * division runs fastest.
 */
#include "descriptive/splitsgroepen.h"

#include "core/indeling.h"
#include "core/setup.h"

namespace pm {

std::vector<tsplitsgroep> splitsgroepen(const tsetup& set)
{
    std::vector<tsplitsgroep> groepen;
    if (!set.gesplitst || !set.indeling1)
        return groepen;
    const QStringList& eerste = set.indeling1->titels;
    const QStringList tweede = set.indeling2 ? set.indeling2->titels : QStringList{};
    const auto p = static_cast<std::int32_t>(eerste.size());
    const std::int32_t q = set.indeling2 ? static_cast<std::int32_t>(tweede.size()) : 1;
    // A second division without titles would make g / q a division by zero. With q = 3, group 4 is
    // pair (1, 1).
    if (q == 0)
        return groepen;
    for (std::int32_t g = 0; g < p * q; ++g) {
        tsplitsgroep s;
        s.klasse1 = g / q;
        s.klasse2 = g % q;
        s.naam = eerste[s.klasse1];
        if (set.indeling2)
            s.naam += QChar(' ') + tweede[s.klasse2];
        groepen.push_back(s);
    }
    return groepen;
}

} // namespace pm
