// A lesson book read through a memory stream: whatever a read keeps, damaged or not, must write,
// and what it wrote must read back cleanly to the same bytes and the same items.

#include "fuzzsupport.h"
#include "lessonbook/boek.h"

using namespace pm;
using namespace pm::lessonbook;

namespace {

QByteArray opgeslagen(const tstartplanning& b)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { b.schrijf(w); });
}

std::unique_ptr<tstartplanning> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto b = tstartplanning::leeg();
        uitkomst = b->leesstream(s);
        return b;
    });
}

QStringList titels(const tstartplanning& b)
{
    QStringList t;
    if (!b.wortel) return t;
    t << b.wortel->titel;
    for (const tstarter* k : b.wortel->kinderen)
        t << k->titel;
    return t;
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
    tleesuitkomst u;
    auto boek = lees(bytes, u);
    if (boek->geweigerd || !boek->wortel) return 0;
    (void)boek->onleesbareteksten();
    QByteArray eerst = opgeslagen(*boek);
    auto terug = lees(eerst, u);
    if (u != tleesuitkomst::gelezen || opgeslagen(*terug) != eerst || titels(*terug) != titels(*boek) ||
        terug->aantalitems() != boek->aantalitems() || terug->regel1 != boek->regel1 ||
        terug->beperkingen != boek->beperkingen)
        __builtin_trap();
    return 0;
}
