// Bootstrap files read through a memory stream; what reads cleanly is written and read back to
// the same lists and run length.
#include "fuzzsupport.h"
#include "resampling/varsbootstrap.h"

using namespace pm;

namespace {

tresamplinglezing lees(QByteArray& bytes, tBoot& b)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return b.lees(s); });
}

bool gelijk(const tBoot& a, const tBoot& b)
{
    return a.lijst1 == b.lijst1 && a.lijstA == b.lijstA && a.lijstB == b.lijstB && a.lijstX == b.lijstX
           && a.lijstY == b.lijstY && a.toelichting1 == b.toelichting1 && a.toelichting2 == b.toelichting2
           && a.toelichting3 == b.toelichting3 && a.maxaantal == b.maxaantal;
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
    tBoot b;
    if (lees(bytes, b) != tresamplinglezing::gelezen)
        return 0;
    QByteArray opgeslagen = fuzz::writtenBytes([&](BinaryStream& w) { b.schrijf(w); });
    tBoot terug;
    if (lees(opgeslagen, terug) != tresamplinglezing::gelezen || !gelijk(terug, b))
        __builtin_trap();
    return 0;
}
