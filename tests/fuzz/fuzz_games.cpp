// A games file read through a memory stream; what reads is written and read again to the same
// bytes, and is laid out, hit and drawn.

#include <QPainter>

#include "decisions/varsgames.h"
#include "../decisions/vastemaat.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(tgamesarray& a)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { a.schrijf(w); });
}

std::unique_ptr<tgamesarray> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto a = std::make_unique<tgamesarray>();
        a->bestandsnaam = QStringLiteral("fuzz.games");
        uitkomst = a->lees(s);
        return a;
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    spelbitmap = QImage(64, 64, QImage::Format_RGB32);
    spelvenster.margex = 20;
    spelvenster.margey = 10;
    spelvenster.beeldbreedte = spelvenster.vlakbreedte = 64;
    spelvenster.beeldhoogte = spelvenster.vlakhoogte = 64;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    tleesuitkomst u;
    auto a = lees(bytes, u);
    if (u != tleesuitkomst::gelezen)
        return 0;
    if (a->spellen.empty())
        __builtin_trap();
    QByteArray eerst = opgeslagen(*a);
    auto terug = lees(eerst, u);
    if (u != tleesuitkomst::gelezen || terug->spellen.size() != a->spellen.size() || opgeslagen(*terug) != eerst)
        __builtin_trap();

    // Fixed measures: the layout does not depend on the fonts installed.
    auto maat = std::make_shared<test::Acht>();
    for (auto& g : terug->spellen) {
        g->maat = maat;
        g->inductiegetoond = g->wortel->kinderen.size() % 2 == 1;
        g->nashgetoond = !g->inductiegetoond;
        g->deelspelperfectie = true;
        g->herberekenen();
        g->weergeven();
        g->raak(g->wortel->x + 3, g->wortel->y);
        g->raakklik(g->wortel->x + 3, g->wortel->y);
        g->wortel->knoppenverbergen();
    }
    return 0;
}
