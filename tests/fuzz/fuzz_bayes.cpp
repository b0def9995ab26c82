// A Bayes category file read through a memory stream; what reads must compute, fill its table,
// take insertions and deletions, write, and read back to the same bytes.
#include "fuzzsupport.h"
#include "probability/bayescat.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tbayescatlist& l)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { l.schrijf(w); });
}

tleesuitkomst lees(QByteArray& bytes, tbayescatlist& l)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) { return l.lees(s); });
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
    auto l = tbayescatlist::leeg();
    if (lees(bytes, *l) != tleesuitkomst::gelezen)
        return 0;
    const std::int32_t n = l->aantal();
    for (std::int32_t r = 0; r <= n + 1; ++r)
        for (std::int32_t k = 0; k < 6; ++k)
            (void)bayescel(*l, r, k);
    QByteArray eerst = opgeslagen(*l);
    auto terug = tbayescatlist::leeg();
    if (lees(eerst, *terug) != tleesuitkomst::gelezen || terug->aantal() != n || opgeslagen(*terug) != eerst)
        __builtin_trap();
    terug->invoegen(false, n - 1);
    terug->berekenen();
    terug->verwijderen(0);
    terug->berekenen();
    return 0;
}
