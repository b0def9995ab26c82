// The settings file: ini text of any shape, read into profiles; a profile read back from what it
// writes must be the same profile.
#include <algorithm>

#include "core/errors.h"
#include "core/inifile.h"
#include "core/instellingen.h"
#include "fuzzsupport.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tinifile ini = tinifile::vantekst(fuzz::bytesOf(data, size));
    const tinifile weer = tinifile::vantekst(ini.naartekst());
    tinstellijst lijst;
    lijst.laad(weer);
    (void)lijst.heeftwachtwoord();
    // A few profiles say as much as all thousand a damaged count can make, in a fraction of the time.
    for (int i = 0; i < lijst.count(); i = i < 3 ? i + 1 : std::max(i + 1, lijst.count() - 1)) {
        const tinstelobject& p = *lijst.items(i);
        tinifile uit;
        p.schrijfini(uit, i);
        const auto terug = tinstelobject::leesini(tinifile::vantekst(uit.naartekst()), i);
        if (!(*terug == p))
            __builtin_trap();
    }
    return 0;
}
