// Ball-pool and spinner files read through a memory stream: what reads must parse its numbers,
// write, and read back to the same bytes.
#include "fuzzsupport.h"
#include "games/varsbal.h"

using namespace pm;

namespace {

template <class M> QByteArray opgeslagen(const M& m)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { m.schrijf(w); });
}

template <class M> void rondgang(QByteArray bytes, M& m, M& terug)
{
    if (fuzz::readBytes(bytes, [&](BinaryStream& s) { return m.lees(s); }) != tballlezing::gelezen)
        return;
    m.leesgetallen();
    m.bouwcumulatief();
    QByteArray eerst = opgeslagen(m);
    if (fuzz::readBytes(eerst, [&](BinaryStream& s) { return terug.lees(s); }) != tballlezing::gelezen
        || opgeslagen(terug) != eerst)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    {
        tball m, terug;
        rondgang(bytes, m, terug);
    }
    {
        tspinner m, terug;
        rondgang(bytes, m, terug);
    }
    return 0;
}
