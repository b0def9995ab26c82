/*
 * Three separate calculations on plain numbers that share no state, each returning a small record
 * for the painting code.
 */
#include "descriptive/reeks.h"

#include <cmath>

namespace pm {

treeksvenster reeksvenster(std::int32_t breedte, std::int32_t gevallen)
{
    treeksvenster v;
    v.zichtbaar = (breedte / 50) * 5;
    v.schuifbalk = gevallen > v.zichtbaar;
    v.schuifmaximum = v.schuifbalk ? gevallen - v.zichtbaar + 1 : 0;
    return v;
}

treeksbereik reeksbereik(long double minimum, long double maximum)
{
    const long double marge = 0.1L * (maximum - minimum);
    return {minimum - marge, maximum + marge};
}

treeksstrepen vijfvoudstrepen(long double minimum, long double maximum)
{
    treeksstrepen s;
    s.aantalintervallen = static_cast<std::int32_t>(std::nearbyint((maximum - minimum) / 5));
    s.eerstestreep = std::nearbyint(minimum / 5) * 5;
    // Rounding can land below minimum: 12 gives 10, raised here to 15, while 13 gives 15 at once.
    if (s.eerstestreep < minimum)
        s.eerstestreep += 5;
    return s;
}

} // namespace pm
