// A data file of either layout read through a memory stream; a data set that loads must store and
// load again.
#include <QBuffer>

#include "core/setup.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

std::unique_ptr<tsetup> laadbytes(QByteArray& bytes, bool& gelukt)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream s(buffer);
    return tsetup::load(s, &gelukt);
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
    bool gelukt = false;
    auto set = laadbytes(bytes, gelukt);
    if (!gelukt)
        return 0;
    QByteArray opgeslagen;
    {
        QBuffer out(&opgeslagen);
        out.open(QIODevice::WriteOnly);
        BinaryStream w(out);
        set->store(w);
    }
    auto terug = laadbytes(opgeslagen, gelukt);
    // What we wrote ourselves must read back, with every case.
    if (!gelukt || terug->personen().Count() != set->personen().Count()
        || terug->variabelen().Count() != set->variabelen().Count())
        __builtin_trap();
    return 0;
}
