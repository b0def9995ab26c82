/*
 * Orders a list by integer keys while a callback mirrors each exchange, and finds the place of a
 * name in a sorted list.
 */
#include "datawindow/kiezers/volgorde.h"

#include <utility>

namespace pm {

void sleutelquicksort(std::vector<std::int32_t>& sleutels, int lo, int hi, const std::function<void(int, int)>& wissel)
{
    int i = lo;
    int j = hi;
    // Copied, since the exchanges may move the pivot; it is read before any range test, so the
    // range must not be empty.
    const std::int32_t pivot = sleutels[static_cast<std::size_t>((lo + hi) / 2)];
    do {
        while (sleutels[static_cast<std::size_t>(i)] < pivot)
            ++i;
        while (sleutels[static_cast<std::size_t>(j)] > pivot)
            --j;
        // Also true for i == j, so wissel must accept two equal positions.
        if (i <= j) {
            std::swap(sleutels[static_cast<std::size_t>(i)], sleutels[static_cast<std::size_t>(j)]);
            if (wissel)
                wissel(i, j);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        sleutelquicksort(sleutels, lo, j, wissel);
    if (i < hi)
        sleutelquicksort(sleutels, i, hi, wissel);
}

int alfabetischeplek(const std::vector<QString>& namen, const QString& naam)
{
    int plek = 0;
    while (plek < static_cast<int>(namen.size()) &&
           QString::compare(namen[static_cast<std::size_t>(plek)], naam, Qt::CaseInsensitive) <= 0)
        ++plek;
    return plek;
}

} // namespace pm
