// A survey file read through a memory stream, and its response data set built; a survey that loads must write and read again, and
// from then on read and write to the same bytes (the first read may normalise: an empty root
// caption takes the second name, which is then always "Startvraag").
#include <QBuffer>

#include "fuzzsupport.h"
#include "survey/enqvars.h"
#include "survey/maakenquete.h"

using namespace pm;

namespace {

QByteArray geschreven(tenquete& e)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    e.schrijf(s);
    return bytes;
}

tenquete::tleesuitkomst lees(tenquete& e, QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream s(buffer);
    return e.lees(s);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    tenquete e;
    if (lees(e, bytes) != tenquete::tleesuitkomst::gelezen)
        return 0;
    QByteArray eerst = geschreven(e);
    tenquete terug;
    if (lees(terug, eerst) != tenquete::tleesuitkomst::gelezen)
        __builtin_trap();
    QByteArray tweede = geschreven(terug);
    tenquete nogmaals;
    if (lees(nogmaals, tweede) != tenquete::tleesuitkomst::gelezen || geschreven(nogmaals) != tweede)
        __builtin_trap();
    // The response data set of whatever the pages hold; the survey with it must read again.
    maakenquete(e);
    QByteArray gebouwd = geschreven(e);
    tenquete metgegevens;
    if (lees(metgegevens, gebouwd) != tenquete::tleesuitkomst::gelezen)
        __builtin_trap();
    return 0;
}
