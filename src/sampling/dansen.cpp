#include "sampling/dansen.h"

#include <algorithm>

#include "core/indeling.h"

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
    return geldig > boven ? veel : std::max<std::int32_t>(geldig / 3, 2);
}

void zetdansklassen(tindeling& indeling, std::int32_t aantal)
{
    if (indeling.vast.start == ongedefinieerd) indeling.vast.aantal = static_cast<std::int16_t>(aantal);
    indeling.klaarmaken();
}

} // namespace pm
