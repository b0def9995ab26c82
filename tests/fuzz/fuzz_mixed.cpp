// A 2x2 game file read through a memory stream; what reads is computed, its texts made, and
// it is written and read again to the same bytes.

#include "decisions/varsmixed.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tmixed& m)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { m.schrijf(w); });
}

std::unique_ptr<tmixed> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto m = tmixed::create();
        uitkomst = m->lees(s);
        return m;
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
    auto m = lees(bytes, u);
    // A damaged file still gives a game that is computed and drawn.
    m->bereken();
    m->verwachtingen();
    m->richtingen(m->kansx.waarde, m->kansy.waarde);
    for (int p = 1; p <= 2; ++p) {
        m->somtekst(p);
        m->uitgewerktetekst(p);
        m->vereenvoudigdetekst(p);
    }
    if (u != tleesuitkomst::gelezen)
        return 0;
    QByteArray eerst = opgeslagen(*m);
    auto terug = lees(eerst, u);
    terug->bereken();
    if (u != tleesuitkomst::gelezen || opgeslagen(*terug) != eerst)
        __builtin_trap();
    return 0;
}
