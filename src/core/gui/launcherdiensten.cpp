/*
 * Passes each request to a function in one shared table, looked up anew at every call, so
 * functions filled in later take effect; an empty entry gives a null pointer, a null image or no
 * action.
 */
#include "core/gui/launcherdiensten.h"

namespace pm {

tlauncherdiensten& launcherdiensten()
{
    static tlauncherdiensten d;
    return d;
}

QDialog* startshowall(tvariabele* variabele)
{
    const auto& f = launcherdiensten().startshowall;
    return f ? f(variabele) : nullptr;
}

QDialog* startnormaalplot()
{
    const auto& f = launcherdiensten().startnormaalplot;
    return f ? f() : nullptr;
}

void zetppnvenster(Tppnform* venster)
{
    if (const auto& f = launcherdiensten().zetppnvenster)
        f(venster);
}

QImage metronoomplaatje()
{
    const auto& f = launcherdiensten().metronoomplaatje;
    return f ? f() : QImage();
}

} // namespace pm
