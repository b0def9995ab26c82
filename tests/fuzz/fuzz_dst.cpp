// A list of distribution plots read through a memory stream; what reads must write, and what it
// wrote must read back to the same bytes.
#include "distributions/functielijst.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tfunctielijst& l)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { l.schrijf(w); });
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
    tfunctielijst lijst;
    fuzz::readBytes(bytes, [&](BinaryStream& s) { return lijst.lees(s); });
    if (static_cast<qint64>(lijst.count()) * tverdeling::recordgrootte > static_cast<qint64>(size))
        __builtin_trap();
    QByteArray eerst = opgeslagen(lijst);
    tfunctielijst terug;
    if (fuzz::readBytes(eerst, [&](BinaryStream& t) { return terug.lees(t); }) != tleesuitkomst::gelezen
        || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
