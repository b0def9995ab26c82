// Randomisation-test files read through a memory stream; what reads cleanly is written and read
// back to the same lists and run length.
#include "fuzzsupport.h"
#include "resampling/varsroll.h"

using namespace pm;

namespace {

tresamplinglezing lees(QByteArray& bytes, tRoll& r)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return r.lees(s); });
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
    tRoll r;
    if (lees(bytes, r) != tresamplinglezing::gelezen)
        return 0;
    QByteArray opgeslagen = fuzz::writtenBytes([&](BinaryStream& w) { r.schrijf(w); });
    tRoll terug;
    if (lees(opgeslagen, terug) != tresamplinglezing::gelezen || terug.lijstA != r.lijstA || terug.lijstB != r.lijstB
        || terug.toelichting != r.toelichting || terug.maxaantal != r.maxaantal)
        __builtin_trap();
    return 0;
}
