// A Markov file read through a memory stream; what reads must lay out as a diagram, compute its
// powers and vectors, write, and read back to the same bytes.
#include "fuzzsupport.h"
#include "probability/markovtekening.h"
#include "probability/varsmarkov.h"

using namespace pm;
using namespace pm::varsmarkov;

namespace {

QByteArray opgeslagen(const tmatricen& l)
{
    return fuzz::writtenBytes([&](BinaryStream& w) { l.schrijf(w); });
}

tleesuitkomst lees(QByteArray& bytes, tmatricen& l)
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
    tmatricen l;
    if (lees(bytes, l) != tleesuitkomst::gelezen)
        return 0;
    tboomcanvas canvas;
    // At most four matrices are laid out, which bounds the work per input; the round trip below
    // still covers the whole list.
    for (std::size_t k = 0; k < l.matrices.size() && k < 4; ++k) {
        auto& m = l.matrices[k];
        if (moetplaatsen(*m))
            plaatstoestanden(*m, 800, 300);
        m->bereid();
        tdiagramparameters p;
        p.tokenweergave = true;
        // For a matrix of dimension 3 this selects row 1 and column 3.
        p.geselecteerderij = 1;
        p.geselecteerdekolom = m->dimensie;
        diagramvorm(*m, p, canvas);
    }
    // A file can read cleanly and hold no matrices, so element 0 needs this check.
    if (!l.matrices.empty()) {
        std::vector<std::unique_ptr<tmatrix>> machten;
        berekenmachten(*l.matrices[0], machten);
        berekentoestanden(*l.matrices[0]);
    }
    // Written after the layout and the computing, so what these changed in the stored data must
    // survive the reading too.
    QByteArray eerst = opgeslagen(l);
    tmatricen terug;
    // The second writing is compared with the first, not with the input, which may differ from
    // both.
    if (lees(eerst, terug) != tleesuitkomst::gelezen || terug.matrices.size() != l.matrices.size()
        || opgeslagen(terug) != eerst)
        __builtin_trap();
    return 0;
}
