/*
 * Keeps one replaceable shower for the whole process; toonmodaal hands the dialog to it, or runs
 * exec() when it is empty.
 */
#include "core/gui/modaal.h"

#include <utility>

namespace pm {

namespace {
tmodaaltoner& toner()
{
    static tmodaaltoner t;
    return t;
}
} // namespace

tmodaaltoner zetmodaaltoner(tmodaaltoner t)
{
    return std::exchange(toner(), std::move(t));
}

int toonmodaal(QDialog& venster)
{
    if (toner())
        return toner()(venster);
    return venster.exec();
}

} // namespace pm
