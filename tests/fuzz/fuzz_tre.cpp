// A regular-tree file read through a memory stream; a tree that reads must write, and what it
// wrote must read back to the same bytes.

#include "fuzzsupport.h"
#include "probability/varsboom.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tboom& b)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { b.schrijf(w); });
}

std::unique_ptr<tboom> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto b = tboom::create(nullptr);
        uitkomst = b->lees(s);
        return b;
    });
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
    auto boom = lees(bytes, u);
    if (u != tleesuitkomst::gelezen)
        return 0;
    // What the drawing does with it must not fault either.
    boom->teksthoogte = 13;
    boom->beschikbarebreedte = 800;
    boom->beschikbarehoogte = 600;
    if (boom->geldig) {
        boom->bepaalafmetingen();
        boom->plaats(0, 0);
    }
    QByteArray eerst = opgeslagen(*boom);
    auto terug = lees(eerst, u);
    if (u != tleesuitkomst::gelezen || opgeslagen(*terug) != eerst || terug->geldig != boom->geldig
        || terug->wortel->kinderen.size() != boom->wortel->kinderen.size())
        __builtin_trap();
    return 0;
}
