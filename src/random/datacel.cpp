/*
 * Shifts a grid position down by one past the header column and row to find a variable and a
 * record, and chooses a cell's form from measured widths.
 */
#include "random/datacel.h"

#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"

namespace pm {

tdatacel datacel(const tsetup& set, int kolom, int rij)
{
    tdatacel c;
    if (kolom == 0) {
        c.tekst = rij == 0 ? QStringLiteral("No.") : QString::number(rij);
        return c;
    }
    const int v = kolom - 1;
    if (v >= set.variabelen().Count())
        return c;
    const tvariabele& var = set.variabelen()[v];
    if (rij == 0) {
        c.tekst = var.naam;
        c.vast = true;
        return c;
    }
    const int p = rij - 1;
    if (p >= set.personen().Count())
        return c;
    set.geeftekst(&var, set.personen()[p], c.tekst, c.numeriek, c.vast);
    return c;
}

tcelvorm celvorm(const tdatacel& cel, int tekstbreedte, int celbreedte)
{
    // The 10 is the 5 pixel inset at both sides: in a cell of 64 a text of 54 fits, one of 55 does
    // not.
    if (tekstbreedte <= celbreedte - 10)
        return cel.vast ? tcelvorm::rechts : tcelvorm::links;
    return cel.numeriek ? tcelvorm::pijl : tcelvorm::afgekapt;
}

} // namespace pm
