// The companion's program-paths file as a hand may leave it: any bytes are read, saved and read
// again, and every value read the first time comes back from what was saved.
#include <QFile>

#include "fuzzsupport.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"

using namespace pm;
using namespace pm::lessonbook;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fuzz::scratchFile(QStringLiteral("config"))));
    zetprogrammabestand(fuzz::scratchFile(QStringLiteral("coursefolio")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile::remove(gebruikerspadenini());
    fuzz::writeFile(programmapadenini(), fuzz::bytesOf(data, size));
    leespadenini();
    const tpaden eerst = paden;
    if (!bewaarpadenini())
        __builtin_trap();
    paden = tpaden();
    leespadenini();
    if (paden.opgeslagen != eerst.opgeslagen || paden.menu != eerst.menu ||
        paden.bewaarrelatief != eerst.bewaarrelatief || paden.auteurwoord != eerst.auteurwoord ||
        paden.updatemap != eerst.updatemap || paden.sommenhuisadres != eerst.sommenhuisadres ||
        paden.algebrawerkadres != eerst.algebrawerkadres || paden.wiskundepleinadres != eerst.wiskundepleinadres ||
        paden.vragenbestand != eerst.vragenbestand)
        __builtin_trap();
    return 0;
}
