// Proportion settings read through a memory stream; what reads cleanly is written and read back
// to the same bytes.
#include "fuzzsupport.h"
#include "sampling/varsprop.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tprop& p)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { p.schrijf(w); });
}

tleesuitkomst lees(QByteArray& bytes, tprop& p)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return p.lees(s); });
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
    tprop p;
    if (lees(bytes, p) != tleesuitkomst::gelezen)
        return 0;
    QByteArray eerst = opgeslagen(p);
    if (eerst.size() != proplengte)
        __builtin_trap();
    tprop terug;
    if (lees(eerst, terug) != tleesuitkomst::gelezen || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
