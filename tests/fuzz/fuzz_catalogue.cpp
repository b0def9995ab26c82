// The exercise-catalogue table: its lines read and placed as each of the three services places
// them; the paths and addresses of every record built.
#include "fuzzsupport.h"
#include "lessonbook/catalogi.h"

using namespace pm;
using namespace pm::lessonbook;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (tcatalogus c : {tcatalogus::algebrawerk, tcatalogus::sommenhuis, tcatalogus::wiskundeplein}) {
        std::vector<tcatalogusrecord> records;
        leescatalogusregels(bytes, records);
        plaatsrecords(c, records);
        for (int i = -1; i <= int(records.size()); ++i) {
            const tcatalogusrecord* r =
                i >= 0 && i < int(records.size()) ? &records[std::size_t(i)] : nullptr;
            if (r && r->ouder >= i) __builtin_trap(); // a parent always comes first
            (void)cataloguspad(records, i);
            (void)sommenhuisadres(QStringLiteral("b/"), records, i);
            (void)algebrawerkadres(QStringLiteral("a?"), records, i);
            (void)wiskundepleinadres(QStringLiteral("w/"), records, i);
        }
    }
    return 0;
}
