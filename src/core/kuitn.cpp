#include "core/kuitn.h"

#include "core/errors.h"

namespace pm {

t_k_uit_n::t_k_uit_n(std::int32_t n)
{
    if (n < 0)
        throw RangeError();
    gekozen.assign(static_cast<std::size_t>(n), 0);
    nhoog = n - 1;
}

void t_k_uit_n::start(std::int32_t k)
{
    if (k < 0 || k > nhoog + 1)
        throw RangeError();
    khoog = k - 1;
    for (std::int32_t i = 0; i <= nhoog; ++i)
        gekozen[i] = i < k ? 1 : 0;
}

bool t_k_uit_n::volgende()
{
    if (nhoog < 0)
        return false;
    std::int32_t i = nhoog;
    std::int32_t staart = 0;
    // A run of selected positions at the end cannot move right: move the last selected position
    // before it one step on and close the run up behind it.
    while (i >= 0 && gekozen[i] == 1) {
        ++staart;
        --i;
    }
    while (i >= 0 && gekozen[i] == 0)
        --i;
    if (i < 0)
        return false;
    gekozen[i] = 0;
    for (std::int32_t j = i + 1; j <= nhoog; ++j)
        gekozen[j] = j <= i + 1 + staart ? 1 : 0;
    return true;
}

void t_k_uit_n::eerste()
{
    const std::int32_t i = eerstgekozen();
    huidig = i < 0 ? nhoog + 1 : i;
}

bool t_k_uit_n::verder()
{
    const std::int32_t i = nagekozen(huidig);
    huidig = i < 0 ? nhoog + 1 : i;
    return i >= 0;
}

std::int32_t t_k_uit_n::nagekozen(std::int32_t i) const
{
    for (std::int32_t j = i < 0 ? 0 : i + 1; j <= nhoog; ++j)
        if (gekozen[j] == 1)
            return j;
    return -1;
}

std::int32_t t_k_uit_n::eerstgekozen() const
{
    return nagekozen(-1);
}

} // namespace pm
