/*
 * Computes the run settings and class counts of the dancing windows and saves a data set's
 * selection marks by position, so a kept list fits only while the cases keep their order.
 */
#include "sampling/dansen.h"

#include <algorithm>

#include "core/indeling.h"
#include "core/setup.h"

namespace pm {

tsimsnelheden danssnelheden()
{
    tsimsnelheden s;
    s.stap = tstapsoort::volgende;
    s.normaal = 500;
    s.snel = 150;
    s.snelsoort = tsnelsoort::interval;
    s.eerstestap = true;
    return s;
}

std::int32_t klassenaantalregel(std::int32_t geldig, std::int32_t boven, std::int32_t veel)
{
    // With boven 20 and veel 10, 21 valid values give 10, 20 give 6 and 5 give 2.
    return geldig > boven ? veel : std::max<std::int32_t>(geldig / 3, 2);
}

void zetdansklassen(tindeling& indeling, std::int32_t aantal)
{
    if (indeling.vast.start == ongedefinieerd)
        indeling.vast.aantal = static_cast<std::int16_t>(aantal);
    indeling.klaarmaken();
}

void bewaarselectie(std::vector<std::uint8_t>& bewaard, const tsetup* s)
{
    bewaard.clear();
    if (!s)
        return;
    bewaard.reserve(static_cast<std::size_t>(s->personen().Count()));
    for (const tpersoon& p : s->personen())
        bewaard.push_back(p.geselecteerd);
}

void herstelselectie(const std::vector<std::uint8_t>& bewaard, tsetup& s)
{
    std::size_t i = 0;
    for (tpersoon& p : s.personen()) {
        // Cases beyond the kept list keep their present mark, so an empty list, as kept without a
        // data set, changes none.
        if (i < bewaard.size())
            p.geselecteerd = bewaard[i];
        ++i;
    }
    s.wisstatistiek();
}

void selecteeralles(std::vector<std::uint8_t>& bewaard, tsetup& s)
{
    for (tpersoon& p : s.personen())
        p.geselecteerd = 1;
    bewaard.assign(static_cast<std::size_t>(s.personen().Count()), 1);
    s.wisstatistiek();
}

} // namespace pm
