/*
 * Creates the default settings of the proportion simulation and carries them to and from their
 * binary form. Reading and writing are two hand-kept sequences that must name the same fields in
 * the same order and widths, since the format has no tags. Values read from a file are collected
 * in a separate object, held to their ranges and only then taken over, so a failed read leaves the
 * settings as they were.
 */
#include "sampling/varsprop.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "core/taal.h"
#include "platform/random.h"
#include "core/modelbestand.h"

namespace pm {

namespace {

std::int32_t binnen(std::int32_t x, std::int32_t lo, std::int32_t hi)
{
    return std::clamp(x, lo, hi);
}

// NaN goes to the lower end, so a control never gets a value it cannot show.
long double binnen(long double x, long double lo, long double hi)
{
    // Written as a negation because every comparison with NaN is false: x < lo would let NaN
    // through.
    if (!(x >= lo))
        return lo;
    return x > hi ? hi : x;
}

} // namespace

long double niveauvanitem(std::int32_t item)
{
    static constexpr long double niveaus[] = {0.90L, 0.95L, 0.99L, 0.995L, 0.999L};
    // An item outside the list takes the nearest end: -1 gives 0.90, 7 gives 0.999.
    return niveaus[std::clamp(item, 0, 4)];
}

std::unique_ptr<tprop> tprop::create()
{
    auto p = std::make_unique<tprop>();
    const long double r = programRandom().uniform();
    // Rounded to whole percents: a draw of 0.33 gives 0.432, stored as 0.43.
    p->proportie = std::nearbyint(100.0L * (0.4L * r + 0.3L)) / 100.0L;
    p->toonpopulatie = p->toonsteekproef = p->toonverdeling = true;
    p->steekproefomvang = 200;
    p->populatieomvang = 1000;
    p->clustering = 3;
    p->betrouwbaarheidsniveau = 0.95L;
    p->alfa = 0.05L;
    // Item 1 of niveauvanitem is 0.95, so this has to agree with betrouwbaarheidsniveau above.
    p->niveaukeuze = 1;
    p->tabblad = 0;
    p->nulhypothese = 0.5L;
    return p;
}

tleesuitkomst tprop::lees(BinaryStream& s)
{
    try {
        if (s.bytesLeft() < 4)
            return tleesuitkomst::beschadigd;
        const std::int32_t versie = s.readI32();
        if (meldnieuwereversie(versie, propversie))
            return tleesuitkomst::nieuwereversie;
        // The version's 4 bytes are already consumed, so 77 must remain. Testing this after the
        // version lets a newer file with another length still be reported as newer.
        if (s.bytesLeft() < proplengte - 4)
            return tleesuitkomst::beschadigd;
        tprop t;
        // The name is not in the stream; without this copy the assignment at the end would blank
        // it.
        t.bestandsnaam = bestandsnaam;
        t.proportie = s.readExtended();
        t.reserve = s.readI32();
        t.toonpopulatie = s.readBool();
        t.toonsteekproef = s.readBool();
        t.toonverdeling = s.readBool();
        t.steekproefomvang = s.readI32();
        t.populatieomvang = s.readI32();
        t.clustering = s.readI32();
        t.zfactor = s.readExtended();
        t.betrouwbaarheidsniveau = s.readExtended();
        t.alfa = s.readExtended();
        t.nulhypothese = s.readExtended();
        t.niveaukeuze = s.readI32();
        t.tabblad = s.readI32();

        t.populatieomvang = binnen(t.populatieomvang, 0, 1000000);
        t.steekproefomvang = binnen(t.steekproefomvang, 1, 10000);
        t.clustering = binnen(t.clustering, 0, 5);
        t.niveaukeuze = binnen(t.niveaukeuze, 0, 4);
        t.tabblad = binnen(t.tabblad, 0, 2);
        t.proportie = binnen(t.proportie, 0.0L, 1.0L);
        t.betrouwbaarheidsniveau = binnen(t.betrouwbaarheidsniveau, 0.0L, 1.0L);
        t.alfa = binnen(t.alfa, 0.0L, 1.0L);
        t.nulhypothese = binnen(t.nulhypothese, 0.0L, 1.0L);
        *this = t;
        return tleesuitkomst::gelezen;
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    }
}

void tprop::schrijf(BinaryStream& s) const
{
    // Writes the current version, also for settings read from a version 1 file.
    s.writeI32(propversie);
    s.writeExtended(proportie);
    s.writeI32(reserve);
    s.writeBool(toonpopulatie);
    s.writeBool(toonsteekproef);
    s.writeBool(toonverdeling);
    s.writeI32(steekproefomvang);
    s.writeI32(populatieomvang);
    s.writeI32(clustering);
    for (long double x : {zfactor, betrouwbaarheidsniveau, alfa, nulhypothese})
        s.writeExtended(x);
    s.writeI32(niveaukeuze);
    s.writeI32(tabblad);
}

bool tprop::bewaar(const QString& naam) const
{
    return bewaarmodelofmeld(naam, [this](BinaryStream& s) { schrijf(s); });
}

std::unique_ptr<tprop> tprop::laadvanbestand(const QString& naam, tleesuitkomst& uitkomst)
{
    return laadmodelbestand<tprop>(naam, uitkomst);
}


} // namespace pm
