#pragma once
// The one quicksort of the system's lists: the middle item's key is the pivot, taken before any
// exchange, and items are exchanged in place. It is not stable, and which of two equal items
// ends first is part of what users see (the first of two equal class bounds survives), so every
// list that the user sorts goes through this routine instead of std::sort.
//
// sleutel(i) gives the key of item i (any type with <), wissel(i, j) exchanges two items.
#include <utility>

namespace pm {

template <class Sleutel, class Wissel> void quicksortByKey(int lo, int hi, Sleutel&& sleutel, Wissel&& wissel)
{
    while (lo < hi) {
        const auto pivot = sleutel((lo + hi) / 2);
        int i = lo;
        int j = hi;
        do {
            while (sleutel(i) < pivot)
                ++i;
            while (pivot < sleutel(j))
                --j;
            if (i <= j) {
                if (i != j)
                    wissel(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // The smaller side recursively, the larger one in this loop: the depth stays logarithmic.
        if (j - lo < hi - i) {
            if (lo < j)
                quicksortByKey(lo, j, sleutel, wissel);
            lo = i;
        } else {
            if (i < hi)
                quicksortByKey(i, hi, sleutel, wissel);
            hi = j;
        }
    }
}

// A whole tlijst (or anything with Count and Exchange) on the key of its items.
template <class Lijst, class Sleutel> void quicksortList(Lijst& lijst, Sleutel&& sleutel)
{
    if (lijst.Count() <= 1)
        return;
    quicksortByKey(
        0, lijst.Count() - 1, [&](int i) { return sleutel(lijst[i]); }, [&](int i, int j) { lijst.Exchange(i, j); });
}

} // namespace pm
