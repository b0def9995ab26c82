/*
 * Looks up the dialog texts for a purpose number and picks the slot for a double-clicked variable;
 * neither function keeps any changing state.
 */
#include "stattests/tweevarkeuze.h"

#include <array>

namespace pm {

const ttweevarmodus* tweevarmodus(std::int32_t modus)
{
    static const std::array<ttweevarmodus, 6> modi = {{
        {"Contingency table", "Row variable", "Column variable", 930},
        {"Scatter plot", "Horizontal variable", "Vertical variable", 1360},
        {"Time series", "Time-variable", "Vertical variable", 1620},
        {"Paired comparison (t-test+)", "Variable 1", "Variable 2", 1300},
        {"Kendall's tau and Spearman's rho", "Variable 1", "Variable 2", 900},
        {"X-bar Chart", "Sample Number", "Observations", 900},
    }};
    if (modus < 1 || modus > 6)
        return nullptr;
    // Purposes count from 1: modus 4 reads index 3, the paired comparison. The table is static, so
    // the pointer stays valid.
    return &modi[static_cast<std::size_t>(modus - 1)];
}

tslotkeuze dubbelklikslot(bool eerstegevuld, bool tweedegevuld, bool zelfdealseerste)
{
    if (!eerstegevuld)
        return tslotkeuze::eerste;
    // zelfdealseerste matters only here, while the second slot is empty.
    if (!tweedegevuld)
        return zelfdealseerste ? tslotkeuze::geen : tslotkeuze::tweede;
    return tslotkeuze::vol;
}

} // namespace pm
