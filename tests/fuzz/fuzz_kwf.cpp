// A frequency-grid file read through a memory stream; what reads must count, sort, build its
// tree and a contingency layout, write, and read back to the same bytes.
#include "fuzzsupport.h"
#include "probability/frektabel.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tfrektabel& t)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { t.schrijf(w); });
}

tkwfuitkomst lees(QByteArray& bytes, tfrektabel& t)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return t.loadstream(s); });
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
    tfrektabel t;
    if (lees(bytes, t) != tkwfuitkomst::gelezen)
        return 0;
    // The stored tree order of an empty grid is built from as it stands.
    t.telbladeren();
    t.maakboom();
    t.telboom();
    t.tellen();
    t.zetvolgorde();
    t.maakboom();
    t.telboom();
    t.zetrijen(kenmerkkleur, kenmerkcirkel, kenmerkkruis);
    t.zetkolommen(kenmerkgeen, kenmerkgeen, kenmerkgeen);
    t.maakindeling();
    QByteArray eerst = opgeslagen(t);
    t.sorteer();
    tfrektabel terug;
    if (lees(eerst, terug) != tkwfuitkomst::gelezen || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
