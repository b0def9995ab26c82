/*
 * Fills, reads and writes the settings of the sampling windows as a flat binary record whose
 * layout depends on the version number at its start. lees checks the version, compares the bytes
 * left with samplinglengte and then fills a copy, which replaces the record only when complete.
 * schrijf produces the newest layout, so its field order must match what lees expects for that
 * version. The two start functions share leesstart, which leaves a usable record in the slot even
 * after a failed read.
 */
#include "sampling/distsampling.h"

#include "core/taal.h"
#include "platform/random.h"
#include "core/modelbestand.h"

namespace pm {

std::int32_t leesversiesampling = 0;
std::unique_ptr<tdistsampling> huidigesampling;
std::unique_ptr<tdistsampling> huidigesampling2;

std::int64_t samplinglengte(std::int32_t versie)
{
    // Counted with 4 bytes per integer, 10 per real and 1 per flag. Version 1 holds 9 integers,
    // 171 reals and 12 flags: 36 + 1710 + 12 = 1758. Version 3 adds five reals and two integers to
    // version 2: 1759 + 58 = 1817. A version without a case here is rejected by lees as damaged.
    switch (versie) {
    case 1: return 1758;
    case 2: return 1759;
    case 3: return 1817;
    case 4: return 1819;
    case 5: return 1839;
    default: return 0;
    }
}

tdistsampling::tdistsampling()
{
    // Bars 0 to 79 get whole heights from 10 to 29, so creating a record also advances
    // programRandom; hoogten2 stays at zero.
    for (int i = 0; i < samplingbalken - 1; ++i)
        hoogten[static_cast<std::size_t>(i)] = static_cast<long double>(programRandom().below(20) + 10);
    hoogten[samplingbalken - 1] = 0;
}

// Kept apart from the .sim reader (simulatie.cpp): alike in manner, the two files share no field.
tleesuitkomst tdistsampling::lees(BinaryStream& s)
{
    try {
        const std::int32_t versie = s.readI32();
        // Set before the checks, so a rejected file leaves its version here too.
        leesversiesampling = versie;
        if (meldnieuwereversie(versie, samplingversie))
            return tleesuitkomst::nieuwereversie;
        // Every field of the version must be there: a file cut short would leave fields at zero.
        const std::int64_t lengte = samplinglengte(versie);
        // The 4 bytes of the version are already consumed, so a version 5 record needs 1835 more.
        if (lengte == 0 || s.bytesLeft() < lengte - 4)
            return tleesuitkomst::beschadigd;

        // Working on a copy keeps the record unchanged when a StreamError interrupts the reading.
        tdistsampling t = *this;
        t.populatiesoort = s.readI32();
        t.kental = s.readI32();
        t.toets = s.readI32();
        t.proportietoets = s.readI32();
        t.proportiegrootheid = s.readI32();
        t.schaalmaximum = s.readExtended();
        t.proportie = s.readExtended();
        t.proportie2 = s.readExtended();
        t.eigenmaximum = s.readExtended();
        t.steekproefomvang = s.readI32();
        t.steekproefomvang2 = s.readI32();
        t.zsigma = s.readExtended();
        t.zmu0 = s.readExtended();
        t.tmu0 = s.readExtended();
        t.chisigma0 = s.readExtended();
        t.p0 = s.readExtended();
        // The order of this list is the order in the file; moving an entry would swap flags
        // without any error.
        for (bool* b : {&t.histogramsteekproef, &t.histogramverdeling, &t.bijpopulatie, &t.bijsteekproef,
                        &t.bijverdeling, &t.toongemiddelde, &t.toonmediaan, &t.normalebenadering, &t.schuivenverdeling,
                        &t.schuiventoetsen, &t.toetspagina})
            *b = s.readBool();
        for (long double& h : t.hoogten)
            h = s.readExtended();
        for (long double& h : t.hoogten2)
            h = s.readExtended();
        t.spreiding = s.readI32();
        t.geenzoom = s.readBool();
        t.toonpopulatie = versie >= 2 ? s.readBool() : true;
        if (versie >= 3) {
            t.normaalgemiddelde = s.readExtended();
            t.normaalsd = s.readExtended();
            t.exponentieellambda = s.readExtended();
            t.discreetvan = s.readI32();
            t.discreettot = s.readI32();
            t.continuvan = s.readExtended();
            t.continutot = s.readExtended();
        } else {
            t.normaalgemiddelde = 0.0L;
            t.normaalsd = 1.0L;
            t.exponentieellambda = 1.0L;
            t.discreetvan = 1;
            t.discreettot = 6;
            t.continuvan = 0.0L;
            t.continutot = 10.0L;
            // Older files number the kinds of population differently.
            static constexpr std::int32_t nieuw[] = {2, 0, 4, 3, 5, 6, 7, 8, 9};
            // An old 0 becomes 2 and an old 1 becomes 0. The test keeps values outside 0 to 8 from
            // indexing past the table; they stay as read.
            if (t.populatiesoort >= 0 && t.populatiesoort <= 8)
                t.populatiesoort = nieuw[t.populatiesoort];
        }
        if (versie >= 4) {
            // toonverdeling comes first in the file, though the class declares it after
            // toonsteekproef.
            t.toonverdeling = s.readBool();
            t.toonsteekproef = s.readBool();
        } else {
            t.toonverdeling = t.toonsteekproef = true;
        }
        if (versie == 5) {
            t.normaalgemiddelde2 = s.readExtended();
            t.normaalsd2 = s.readExtended();
        } else {
            t.normaalgemiddelde2 = 0.0L;
            t.normaalsd2 = 1.0L;
        }
        *this = t;
        return tleesuitkomst::gelezen;
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    }
}

void tdistsampling::schrijf(BinaryStream& s) const
{
    // A field added to this layout also needs a higher samplingversie, its length in
    // samplinglengte and a default in lees for older files.
    s.writeI32(samplingversie);
    for (std::int32_t x : {populatiesoort, kental, toets, proportietoets, proportiegrootheid})
        s.writeI32(x);
    for (long double x : {schaalmaximum, proportie, proportie2, eigenmaximum})
        s.writeExtended(x);
    s.writeI32(steekproefomvang);
    s.writeI32(steekproefomvang2);
    for (long double x : {zsigma, zmu0, tmu0, chisigma0, p0})
        s.writeExtended(x);
    for (bool b : {histogramsteekproef, histogramverdeling, bijpopulatie, bijsteekproef, bijverdeling, toongemiddelde,
                   toonmediaan, normalebenadering, schuivenverdeling, schuiventoetsen, toetspagina})
        s.writeBool(b);
    for (long double h : hoogten)
        s.writeExtended(h);
    for (long double h : hoogten2)
        s.writeExtended(h);
    s.writeI32(spreiding);
    s.writeBool(geenzoom);
    s.writeBool(toonpopulatie);
    for (long double x : {normaalgemiddelde, normaalsd, exponentieellambda})
        s.writeExtended(x);
    s.writeI32(discreetvan);
    s.writeI32(discreettot);
    s.writeExtended(continuvan);
    s.writeExtended(continutot);
    s.writeBool(toonverdeling);
    s.writeBool(toonsteekproef);
    s.writeExtended(normaalgemiddelde2);
    s.writeExtended(normaalsd2);
}

namespace {

void leesstart(std::unique_ptr<tdistsampling>& slot, const QString& naam, bool adres)
{
    // Unlike the random-numbers slot, a failed read gives this one the defaults.
    if (!leesstartmodel(slot, naam, adres))
        slot = std::make_unique<tdistsampling>();
}

} // namespace

void leesstartsampling(const QString& naam, bool adres)
{
    leesstart(huidigesampling, naam, adres);
}
void leesstartsampling2(const QString& naam, bool adres)
{
    leesstart(huidigesampling2, naam, adres);
}

} // namespace pm
