// A decision-tree file read through a memory stream; a tree that reads must write, what it wrote
// must read back to the same bytes, and the editing and stepping on it must not fault.

#include "decisions/varsbeslis.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QByteArray opgeslagen(const tbeslisboom& b)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { b.schrijf(w); });
}

std::unique_ptr<tbeslisboom> lees(QByteArray& bytes, tleesuitkomst& uitkomst)
{
    return fuzz::readBytes(bytes, [&](BinaryStream& s) {
        auto b = tbeslisboom::create(1, 0, false);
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
    boom->kansencontrole();
    boom->stappenlijst();
    boom->zettoon(false);
    boom->wortel->maaktekst();
    QByteArray eerst = opgeslagen(*boom);
    auto terug = lees(eerst, u);
    if (u != tleesuitkomst::gelezen || opgeslagen(*terug) != eerst || terug->maxdiepte != boom->maxdiepte
        || terug->alleenuitbetaling != boom->alleenuitbetaling)
        __builtin_trap();
    // Editing the first leaf and the root of what was read.
    tbeslistak* blad = terug->wortel.get();
    while (!blad->isblad())
        blad = blad->kinderen.back().get();
    terug->copyNode(*terug->wortel);
    terug->setProbability(*blad, QStringLiteral("?"));
    terug->addBranchAfter(*blad, QStringLiteral("n"));
    terug->addBranchBefore(*terug->wortel, QStringLiteral("r"));
    terug->paste(*terug->wortel);
    terug->herbereken();
    beslisklembord.reset();
    return 0;
}
