// Lesson files: whatever reads must give a tree whose question list holds every node below the
// root once, each page within the bytes it came from.
#include <QBuffer>

#include "fuzzsupport.h"
#include "output/les.h"
#include "platform/binstream.h"

using namespace pm;

namespace {

std::size_t knopen(const lesson::tquestion& v)
{
    std::size_t n = 0;
    for (const auto& k : v.kinderen) n += 1 + knopen(*k);
    return n;
}

} // namespace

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
    tles l;
    try {
        l.lees(s);
    } catch (const StreamError&) {
        return 0;
    } catch (const tles::NieuwereVersie&) {
        return 0;
    }
    if (!l.startvraag || l.vragenlijst.size() != knopen(*l.startvraag))
        __builtin_trap();
    for (const lesson::tquestion* v : l.vragenlijst)
        if (v->inhoud.inhoud.size() > qsizetype(size) || !v->nieuw)
            __builtin_trap();
    return 0;
}
