// A free-tree file read through a memory stream; a tree that reads must compute, lay out and
// draw, and what it writes must read back to the same bytes.
#include <QImage>
#include <QPainter>

#include "fuzzsupport.h"
#include "probability/freeboom.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tfreeboom& b)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { b.schrijf(w); });
}

std::unique_ptr<tfreeboom> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto b = tfreeboom::create();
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
    if (u != tleesuitkomst::gelezen) {
        if (boom->wortel)
            __builtin_trap(); // a failed read hands out no tree
        return 0;
    }
    QByteArray eerst = opgeslagen(*boom);
    herbereken(*boom);
    fontmaten(*boom);
    schikken(*boom);
    passen(*boom);
    zoomschaal(*boom);
    boom->zichtbarebreedte = 64;
    boom->zichtbarehoogte = 48;
    std::int32_t x = 0, y = 0;
    QImage beeld(64, 48, QImage::Format_RGB32);
    if (zichtbaarvak(*boom, 0, 0, x, y)) {
        QPainter p(&beeld);
        tekenboom(*boom, p, -x, -y);
    }
    raaktak(*boom, 10, 10);
    auto terug = lees(eerst, u);
    if (u != tleesuitkomst::gelezen || opgeslagen(*terug) != eerst)
        __builtin_trap();
    return 0;
}
