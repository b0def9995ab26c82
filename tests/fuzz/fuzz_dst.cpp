// A list of distribution plots read through a memory stream; what reads must write, and what it
// wrote must read back to the same bytes.
#include <QBuffer>

#include "distributions/functielijst.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tfunctielijst& l)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream w(out);
    l.schrijf(w);
    return bytes;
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
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream s(buffer);
    tfunctielijst lijst;
    lijst.lees(s);
    if (static_cast<qint64>(lijst.count()) * tverdeling::recordgrootte > static_cast<qint64>(size))
        __builtin_trap();
    const QByteArray eerst = opgeslagen(lijst);
    QByteArray kopie = eerst;
    QBuffer terugbuffer(&kopie);
    terugbuffer.open(QIODevice::ReadOnly);
    BinaryStream t(terugbuffer);
    tfunctielijst terug;
    if (terug.lees(t) != tdstuitkomst::gelezen || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
