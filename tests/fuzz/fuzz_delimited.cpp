// Delimited text as the data window's import reads it: the first byte picks the separators and
// the header-row flag, the rest is the file. Every data set read is written out as the export
// does, so the values the reader stored are read back through the display too.
#include "fuzzsupport.h"
#include "core/errors.h"
#include "core/setup.h"
#include "datawindow/tekstbestand.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t keuze = data[0];
    QString scheiding;
    for (int i = 0; i < 6; ++i)
        if (keuze & (1u << i)) scheiding += scheidingstekens[i];
    if (scheiding.isEmpty()) scheiding = QStringLiteral(";");
    const bool kopregel = keuze & 0x40;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    try {
        auto set = leestekstbestand(bytes, scheiding, QStringLiteral("-"), kopregel);
        const tvarlist& l = set->variabelen();
        for (const tpersoon& p : set->personen())
            for (const tvariabele& v : l)
                if ((v.soort == soortText) && p.tekst(v).size() > maxtekstlengte) __builtin_trap();
        const QStringList regels = exportregels(*set, true);
        if (regels.size() != set->personen().Count() + 1) __builtin_trap();
    } catch (const RangeError&) {
        // more columns than a record holds: refused
    }
    return 0;
}
