#pragma once
// A pass over all cases of a data set waits on memory for nearly every case: the cases are too
// many for the caches and the pointers to them scatter the hardware's own guesses across blocks.
// Asking for a case's lines some cases ahead lets the waits overlap.
#include <cstddef>

#include "core/persoon.h"

namespace pm {

// How many cases ahead of the one a pass works on its lines are asked for.
inline constexpr std::ptrdiff_t persoonvooruit = 16;

// Asks for the lines of the case persoonvooruit places after it in a pass from it to eind (the
// iterators of a case list); harmless near the end. Changes nothing in what the pass reads.
template <class I> inline void haalpersoonvoor(const I& it, const I& eind)
{
    if (eind.p - it.p <= persoonvooruit)
        return;
    const auto* q = reinterpret_cast<const char*>((it.p + persoonvooruit)->get());
    // The fields, then the record right behind them.
    __builtin_prefetch(q);
    __builtin_prefetch(q + 64);
    __builtin_prefetch(q + 128);
    __builtin_prefetch(q + sizeof(tpersoon) + 63);
}

// The same for a pass that takes its values from columns (tkolom) and reads only the case's
// selection and classes: their line alone. With alle, every line, as haalpersoonvoor.
template <class I> inline void haalveldenvoor(const I& it, const I& eind, bool alle)
{
    if (alle) {
        haalpersoonvoor(it, eind);
        return;
    }
    if (eind.p - it.p <= persoonvooruit)
        return;
    const tpersoon* q = (it.p + persoonvooruit)->get();
    __builtin_prefetch(&q->klasse1);
    __builtin_prefetch(&q->geselecteerd);
}

} // namespace pm
