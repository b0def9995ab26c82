/*
 * Prepares working divisions and hands them to the data set, which takes ownership and regroups
 * its cases.
 */
#include "datawindow/splitsing.h"

#include "core/setup.h"

namespace pm {

std::unique_ptr<tindeling> nieuwesplitsing(tsetup& set, tvariabele& v)
{
    set.bijwerkenvariabele(v);
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    d->klaarmaken();
    d->titelsmetnaam();
    return d;
}

void zetsplitsing(tsetup& set, std::unique_ptr<tindeling> eerste, std::unique_ptr<tindeling> tweede)
{
    // The move leaves tweede empty, so a lone second division is not stored twice.
    if (!eerste)
        eerste = std::move(tweede);
    set.indeling2 = std::move(tweede);
    set.indeling1 = std::move(eerste);
    set.gesplitst = set.indeling1 ? 1 : 0;
    set.vernieuwsplitsing();
}

} // namespace pm
