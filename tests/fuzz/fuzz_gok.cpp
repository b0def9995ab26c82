// Game settings read through a memory stream; what reads must parse its pools and build its
// value table, then write and read back to the same bytes.
#include "fuzzsupport.h"
#include "games/gok.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tgok& g)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { g.schrijf(w); });
}

tleesuitkomst lees(QByteArray& bytes, tgok& g)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return g.lees(s); });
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
    tgok g;
    if (lees(bytes, g) != tleesuitkomst::gelezen)
        return 0;
    if (g.maakgetallen()) {
        g.maakwaarden();
        for (int k = 0; k < 2; ++k)
            for (std::int32_t i : g.index[k])
                if (i < 0 || static_cast<std::size_t>(i) >= g.waardetabel.size())
                    __builtin_trap();
        g.wissimulaties();
        g.simuleerpotten();
    }
    QByteArray eerst;
    try {
        eerst = opgeslagen(g);
    } catch (const std::exception&) {
        return 0; // a text the code page lacks cannot have been read
    }
    tgok terug;
    if (lees(eerst, terug) != tleesuitkomst::gelezen || terug.pot != g.pot || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
