#pragma once
// Class definitions for the summary and table tests.
#include "core/setup.h"

namespace pm::test {

// Equal classes of the given width from start, made the way the class window makes them.
inline tindeling& gelijkeklassen(tsetup& set, tvariabele& v, long double start, long double breedte,
                                 std::int16_t aantal)
{
    tindeling& d = v.indeling();
    d.soort = 0;
    d.vast.start = start;
    d.vast.breedte = breedte;
    d.vast.aantal = aantal;
    set.bijwerkenvariabele(v);
    d.klaarmaken();
    return d;
}

} // namespace pm::test
