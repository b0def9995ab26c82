// An answer file of the survey's web version read into a response data set of every type:
// every accepted record must be exactly one new case.
#include <memory>

#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "fuzzsupport.h"
#include "survey/webantwoorden.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tsetup set;
    for (std::int16_t soort : {soortText, soortText, soortInteger, soortMemo, soortLabel, soortMultiple, soortNumber,
                               soortLabel}) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QStringLiteral("v%1").arg(set.variabelen().Count());
        v->soort = soort;
        set.variabelen().Add(std::move(v));
    }
    set.variabelen().berekenposities();
    set.maakleegpersoon();
    const tantwoordimport uit =
        importeerantwoorden(set, fuzz::bytesOf(data, size), QStringLiteral("{x}"), (size & 1) != 0);
    if (uit.toegevoegd != set.personen().Count())
        __builtin_trap();
    return 0;
}
