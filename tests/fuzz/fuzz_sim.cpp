// Random-numbers settings read through a memory stream; what reads cleanly is written and read
// back to the same bytes.
#include "fuzzsupport.h"
#include "random/simulatie.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tsimulatie& d)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { d.schrijf(w); });
}

tleesuitkomst lees(QByteArray& bytes, tsimulatie& d)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return d.lees(s); });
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
    tsimulatie d;
    if (lees(bytes, d) != tleesuitkomst::gelezen)
        return 0;
    QByteArray eerst = opgeslagen(d);
    tsimulatie terug;
    if (lees(eerst, terug) != tleesuitkomst::gelezen || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
