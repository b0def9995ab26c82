// Assignment texts as other files embed them: whatever reads must write back to the same bytes
// and read again to the same text.
#include <QBuffer>

#include "fuzzsupport.h"
#include "output/opdracht.h"
#include "platform/binstream.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer in;
    in.setData(fuzz::bytesOf(data, size));
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    std::unique_ptr<trtf> t;
    try {
        t = trtf::leesvanstroom(s);
    } catch (const StreamError&) {
        return 0;
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream w(out);
    t->schrijfnaarstroom(w);
    if (bytes.size() != 44 + t->inhoud.size())
        __builtin_trap();
    QBuffer terug;
    terug.setData(bytes);
    terug.open(QIODevice::ReadOnly);
    BinaryStream r(terug);
    const auto u = trtf::leesvanstroom(r);
    if (u->inhoud != t->inhoud || u->kop1 != t->kop1 || u->kop2 != t->kop2 || u->kop3 != t->kop3 || !r.atEnd())
        __builtin_trap();
    return 0;
}
