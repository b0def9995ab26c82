// Variable lists, variables, class definitions and labels as a data file holds them, in every
// layout a file version selects; a record that loads must also lay out, design its classes and
// store again.
#include <QBuffer>
#include <stdexcept>

#include "core/errors.h"
#include "core/indeling.h"
#include "core/labels.h"
#include "core/variabele.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

// The static pointer owns the stream: the caller must not delete it, and the next call replaces
// it. The buffer must outlive its use.
BinaryStream* openStream(QBuffer& buffer)
{
    buffer.open(QIODevice::ReadOnly);
    static std::unique_ptr<BinaryStream> s;
    s = std::make_unique<BinaryStream>(buffer);
    return s.get();
}

void gebruik(tvariabele& v)
{
    (void)v.decimalen();
    (void)v.minimumtekst();
    (void)v.maximumtekst();
    (void)v.kolombreedte();
    (void)v.naammetomschrijving();
    (void)v.maxlabelwaarde();
    (void)v.minlabelwaarde();
    tindeling& ind = v.indeling();
    // Class texts are only asked for once the division reports itself ready.
    if (ind.klaarmaken()) {
        (void)ind.geefklassentekst();
        ind.titelsmetnaam();
        (void)ind.splitstekst();
    }
}

// Stores the item and loads it from those bytes, without comparing the two. Callers set leesversie
// to the current format first, since the load has to match what store writes.
template <class T> void opnieuw(T& item)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream w(out);
    item.store(w);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryStream r(in);
    (void)T::load(r);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // Versions -1 (fixed text fields) to -4.
    leesversie = static_cast<std::int16_t>(-1 - (data[0] & 3));
    // The low two bits chose the version, the rest choose the record: byte 13 gives version -2
    // and, as 13 >> 2 is 3, a label list.
    const int soort = (data[0] >> 2) % 5;
    QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    // The buffer works directly on bytes, so both must stay alive while the stream reads.
    QBuffer buffer(&bytes);
    BinaryStream& s = *openStream(buffer);
    // These three exceptions count as a refusal of damaged input; another type would leave the
    // function and end the run.
    try {
        switch (soort) {
        case 0: {
            auto lijst = tvarlist::load(s);
            lijst->berekenposities();
            for (tvariabele& v : *lijst)
                gebruik(v);
            (void)lijst->vrijenaam();
            // Switched only after loading, because the input is in the layout its first byte
            // chose. The setting is global, and the next input sets it anew.
            leesversie = formaatversie;
            opnieuw(*lijst);
            break;
        }
        case 1: {
            auto v = tvariabele::load(s);
            gebruik(*v);
            // The copy is stored, not the original, so a copy that misses something store needs
            // shows up here.
            auto kopie = tvariabele::createcopy(*v);
            leesversie = formaatversie;
            opnieuw(*kopie);
            break;
        }
        case 2: {
            auto ind = tindeling::load(s);
            (void)ind->geldig(); // without an owner: must say no, not fail
            leesversie = formaatversie;
            opnieuw(*ind);
            break;
        }
        case 3: {
            auto l = tlabellist::load(s);
            l->sorteer();
            (void)l->maakgrenzen();
            (void)l->geefall_tekst();
            leesversie = formaatversie;
            opnieuw(*l);
            break;
        }
        case 4: {
            auto l = tmultipuntlist::load(s);
            (void)l->maakgrenzen();
            (void)l->geefall_tekst();
            leesversie = formaatversie;
            opnieuw(*l);
            break;
        }
        }
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    } catch (const ConvertError&) {
    }
    return 0;
}
