// A two-way table file read through a memory stream; a table that reads must give its margins
// and cell texts, and what it writes must read back and write the same bytes again.

#include <algorithm>

#include "descriptive/vulmat.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tvulmat& t)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { t.schrijf(w); });
}

bool lees(QByteArray& bytes, tvulmat& t)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return t.lees(s); });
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
    tvulmat t(0, 0);
    if (!lees(bytes, t))
        return 0;
    t.berekentotalen();
    t.controleertotalen();
    // The grid asks for every cell, margins and headers included; a corner is enough here.
    const std::int32_t rijen = std::min(t.aantalrijen + 2, 12), kolommen = std::min(t.aantalkolommen + 2, 12);
    for (std::int32_t r = 0; r < rijen; ++r)
        for (std::int32_t c = 0; c < kolommen; ++c)
            for (std::int32_t modus = 0; modus < 4; ++modus) {
                QString tekst;
                t.geeftekst(r, c, tekst, t.omgedraaid != 0, modus);
            }
    if (t.aantalkolommen < 50 && t.aantalrijen < 50) {
        t.voegkolomtoe(1);
        t.voegrijtoe(t.aantalrijen + 1);
        t.verwijderkolom(1);
        t.verwijderrij(t.aantalrijen);
    }
    QByteArray eerst = opgeslagen(t);
    tvulmat terug(0, 0);
    if (!lees(eerst, terug) || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
